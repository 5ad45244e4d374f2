#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "platform/report/ReportModel.h"

namespace zefra::report {

// Text in report units at its true size on any device. The painter's world
// transform maps units to device pixels (uniformly scaled, maybe rotated);
// fonts are sized for the device itself rather than scaled up from a tiny
// size, so glyph advances, wrapping and justification come out the same on
// screen, paper and PDF.
class UnitText {
public:
    explicit UnitText(QPainter& painter);
    ~UnitText();
    UnitText(const UnitText&) = delete;
    UnitText& operator=(const UnitText&) = delete;

    // A font whose size in points is a size in points of the printed page.
    void setFont(const ReportFont& font);
    // The same with the size given in units (1/96 inch) as a pixel size.
    void setFont(const QString& family, double sizeUnits, bool bold = false, bool italic = false);
    void setColour(const QColor& colour);
    // Qt alignment and wrap flags.
    void draw(const QRectF& boxUnits, int flags, const QString& text);
    // A line of text on a baseline; hAlign 0 centre, 1 left, 2 right of x.
    void drawAt(const QPointF& baselineUnits, int hAlign, const QString& text);

private:
    QPainter& p_;
    double scale_;
};

}  // namespace zefra::report
