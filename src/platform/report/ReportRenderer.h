#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "platform/report/ReportModel.h"
#include "platform/report/ReportPrepare.h"

namespace zefra::report {

// The one renderer of reports: screen, preview, printer, PDF and the layout
// editor's canvas all paint through these, so they agree.

// Scales the painter so that one unit is 1/96 inch on its device.
void BeginUnits(QPainter& painter);
// The painter turned so that the returned local rectangle (0, 0, w, h) maps
// onto the box, for a rotation of 90, 180 or 270 degrees counter-clockwise
// (width and height exchanged for 90 and 270). Call inside save/restore.
QRectF RotateInto(QPainter& painter, const QRectF& box, int rotation);
// One view at the given band origin; content is the resolved text of a text
// view or the data of a barcode view.
void PaintView(QPainter& painter, const ReportView& view, const QString& content,
               const QPointF& origin = QPointF());
// A prepared page, the painter in units with the origin at the paper's corner.
void PaintPage(QPainter& painter, const PreparedPage& page);

}  // namespace zefra::report
