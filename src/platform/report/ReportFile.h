#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/report/ReportModel.h"

namespace zefra::report {

// Report layout files ("*.fr3"): the XML form of a report designed in the
// report designer. What label layouts use is read: the pages (paper,
// orientation, margins, columns), the master-data bands with their data
// source and columns, and on them text, barcode, QR code, picture, line and
// shape views with their font, colours, alignment, wrap, rotation and frame.
// A text view's "[source."FIELD"]" parts become field references, looked up
// by name when the report is prepared; nothing else in a file is ever
// evaluated: other bracketed expressions print nothing, scripts are not run,
// and other bands and objects are skipped.

// A data source the file may name: `component` is the name of the report
// component that publishes it (the file's DataSet attribute), and the source's
// user name is the one its field references use. Two components may share a
// user name; a band then takes the one its DataSet attribute names, or else
// the first that has every field the band reads.
struct ReportFileSource {
    QString component;
    ReportDataSource* source = nullptr;  // not owned; must outlive the report's preparation
};

// Replaces the report's pages and data sources with the file's (its name and
// printer stay). Throws EReportError, naming the file, when it is missing,
// cannot be read or is no report layout.
void LoadReportFile(Report& report, const QString& path, const QList<ReportFileSource>& sources);
// The same from the file's bytes; `name` names it in the messages.
void LoadReportXml(Report& report, const QByteArray& bytes, const QString& name,
                   const QList<ReportFileSource>& sources);

}  // namespace zefra::report
