/*
 * Draws text in device pixels while callers keep giving report units. The constructor takes the
 * scale from the painter's world transform and divides it out of that transform, keeping rotation
 * and position; the drawing methods multiply coordinates by the same scale. The painter's earlier
 * state comes back in the destructor, so font and colour last as long as the object.
 */
#include "platform/report/ReportText.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <cmath>

namespace zefra::report {

UnitText::UnitText(QPainter& painter) : p_(painter) {
    const QTransform w = p_.worldTransform();
    scale_ = std::hypot(w.m11(), w.m12());
    // A zero or NaN scale becomes 1, because the transform below divides by it.
    if (!(scale_ > 0)) scale_ = 1;
    p_.save();
    // From here on coordinates are units × scale_, i.e. device pixels.
    p_.setWorldTransform(QTransform::fromScale(1 / scale_, 1 / scale_) * w);
}

UnitText::~UnitText() {
    p_.restore();
}

void UnitText::setFont(const ReportFont& font) {
    setFont(font.family, font.sizePt * kUnitsPerInch / 72.0, font.bold, font.italic);
    setColour(font.colour);
}

void UnitText::setFont(const QString& family, double sizeUnits, bool bold, bool italic) {
    QFont f(family);
    const int dpi = p_.device() ? p_.device()->logicalDpiY() : 96;
    const double pixels = sizeUnits * scale_;
    // At scale 6.25 on a 600 dpi device, 16 units are 100 pixels, hence 12 points.
    f.setPointSizeF(std::max(0.01, pixels * 72.0 / dpi));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    p_.setFont(f);
}

void UnitText::setColour(const QColor& colour) {
    p_.setPen(colour);
}

void UnitText::draw(const QRectF& box, int flags, const QString& text) {
    const QRectF device(box.left() * scale_, box.top() * scale_, box.width() * scale_,
                        box.height() * scale_);
    p_.drawText(device, flags, text);
}

void UnitText::drawAt(const QPointF& baseline, int hAlign, const QString& text) {
    const QFontMetricsF fm(p_.font(), p_.device());
    const double w = fm.horizontalAdvance(text);
    double x = baseline.x() * scale_;
    if (hAlign == 0) x -= w / 2;
    if (hAlign == 2) x -= w;
    p_.drawText(QPointF(x, baseline.y() * scale_), text);
}

}  // namespace zefra::report
