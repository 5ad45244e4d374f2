#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <memory>

#include "platform/report/ReportModel.h"

namespace zefra::report {

// A barcode encoded by zint, as vectors in zint's own units.
struct EncodedSymbol {
    struct Label {
        QString text;
        QPointF baseline;
        double size = 0;  // font pixel size
        int hAlign = 0;   // 0 centre, 1 left, 2 right
    };
    QString error;  // empty when encoded
    double width = 0;
    double height = 0;
    QList<QRectF> bars;
    QList<Label> labels;
    bool matrix = false;  // 2D: keeps its proportions

    bool ok() const { return error.isEmpty(); }
};

// The data a symbology is given: EAN/UPC digits shorter than the symbol's
// data length are padded with leading zeros; a full length with check digit
// is kept (and checked).
QString BarcodeData(BarcodeType type, const QString& data);
// Whether the barcode library can make QR codes.
bool QrCodeAvailable();
// Encodes (results are cached, so a preview repaints without re-encoding).
std::shared_ptr<const EncodedSymbol> EncodeBarcode(BarcodeType type, const QString& data,
                                                   bool showText);
// Draws the symbol filling the box (a QR code as the largest centred square);
// empty data draws nothing, data the symbology refuses draws a short notice.
void PaintBarcode(QPainter& painter, const QRectF& box, BarcodeType type, const QString& data,
                  bool showText, const QColor& colour);

}  // namespace zefra::report
