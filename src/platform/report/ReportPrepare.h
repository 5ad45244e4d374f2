#pragma once

#include <QPointF>
#include <QString>
#include <vector>

#include "platform/report/ReportModel.h"

namespace zefra::report {

// One view as it prints on one page: this row's copy of the view, with its
// content resolved (text and barcode views), and the band's origin.
struct PreparedView {
    ReportView view;
    QString content;  // text of a text view, data of a barcode view
    QPointF origin;   // units from the paper's top-left corner
};

struct PreparedPage {
    double widthMm = 0;
    double heightMm = 0;
    std::vector<PreparedView> views;
};

// A report with its rows laid out into pages, ready for any device.
struct PreparedReport {
    QString name;
    QString printerName;
    PdfOptions pdf;
    std::vector<PreparedPage> pages;
};

// Runs the report over its data: every band once per row of its data source,
// each row preceded by the group headers whose group begins there, filling
// each page column from top to bottom, then the next column, then a new page
// (a group header that starts a new page ends the page it would follow).
// Hooks run per row on copies of the views. A page that gets no band still
// prints, empty. Throws EReportError (unknown field, bad format).
PreparedReport PrepareReport(const Report& report);

// The text a text view shows for a row: its literal parts and its field
// values through the view's display format.
QString ResolveText(const TextView& view, const ReportRow& row);

}  // namespace zefra::report
