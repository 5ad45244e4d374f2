/*
 * Draws prepared views with a QPainter in report units, whatever the device. BeginUnits sets the
 * scale for a page, PaintPage goes through the views in stored order, so later ones cover earlier
 * ones, and PaintView picks the routine for the view's kind. The routines keep their painter
 * changes between save and restore, so a pen, clip or rotation does not reach the next view.
 */
#include "platform/report/ReportRenderer.h"

#include <QPaintDevice>

#include "platform/report/Barcode.h"
#include "platform/report/ReportText.h"

namespace zefra::report {

namespace {

// The remainder keeps its sign in C++, hence the added 360: -90 gives 270 and 450 gives 90. Angles
// that are not quarter turns, such as 45, count as 0.
int normalRotation(int rotation) {
    const int r = ((rotation % 360) + 360) % 360;
    return r % 90 == 0 ? r : 0;
}

// An invalid colour means no fill, so what lies beneath stays visible.
void paintFill(QPainter& p, const QRectF& box, const QColor& fill) {
    if (fill.isValid()) p.fillRect(box, fill);
}

void paintFrame(QPainter& p, const QRectF& box, const Frame& frame) {
    if (!frame.any() || frame.width <= 0) return;
    // Square caps run half the pen's width past each end, so sides drawn as separate lines still
    // fill the corner where they meet.
    QPen pen(frame.colour, frame.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (frame.left && frame.top && frame.right && frame.bottom) {
        p.drawRect(box);
    } else {
        if (frame.left) p.drawLine(box.topLeft(), box.bottomLeft());
        if (frame.top) p.drawLine(box.topLeft(), box.topRight());
        if (frame.right) p.drawLine(box.topRight(), box.bottomRight());
        if (frame.bottom) p.drawLine(box.bottomLeft(), box.bottomRight());
    }
    p.restore();
}

int alignmentFlags(const TextView& v) {
    int flags = 0;
    switch (v.hAlign) {
        case HAlign::Left:
            flags |= Qt::AlignLeft;
            break;
        case HAlign::Center:
            flags |= Qt::AlignHCenter;
            break;
        case HAlign::Right:
            flags |= Qt::AlignRight;
            break;
        case HAlign::Justify:
            flags |= Qt::AlignJustify;
            break;
    }
    switch (v.vAlign) {
        case VAlign::Top:
            flags |= Qt::AlignTop;
            break;
        case VAlign::Center:
            flags |= Qt::AlignVCenter;
            break;
        case VAlign::Bottom:
            flags |= Qt::AlignBottom;
            break;
    }
    if (v.wordWrap) flags |= Qt::TextWordWrap;
    return flags;
}

// Pairs go first; otherwise "\r\n" would turn into two line breaks.
QString lineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The fill goes below the text and the frame on top. Both use the unrotated box; only the text
// turns.
void paintText(QPainter& p, const TextView& v, const QString& content, const QRectF& box) {
    paintFill(p, box, v.fill);
    if (!content.isEmpty() && v.font.sizePt > 0) {
        p.save();
        // The clip comes before RotateInto because box is in unrotated coordinates.
        if (v.clipped) p.setClipRect(box, Qt::IntersectClip);
        const QRectF local = RotateInto(p, box, v.rotation);
        // The gaps follow the turned text: at 90 degrees gapX runs vertically on the paper.
        const QRectF inner = local.adjusted(v.gapX, v.gapY, -v.gapX, -v.gapY);
        UnitText text(p);
        text.setFont(v.font);
        text.draw(inner, alignmentFlags(v), lineBreaks(content));
        p.restore();
    }
    paintFrame(p, box, v.frame);
}

void paintBarcodeView(QPainter& p, const BarcodeView& v, const QString& content,
                      const QRectF& box) {
    paintFill(p, box, v.fill);
    p.save();
    const QRectF local = RotateInto(p, box, v.rotation);
    PaintBarcode(p, local, v.type, content, v.showText, v.colour);
    p.restore();
}

void paintPicture(QPainter& p, const PictureView& v, const QRectF& box) {
    paintFill(p, box, v.fill);
    if (!v.picture.isNull() && box.width() > 0 && box.height() > 0) {
        // Unstretched, one pixel takes one unit. Stretched with its aspect kept, a 200 x 100
        // picture in a 50 x 50 box becomes 50 x 25; without it, the picture fills the box. It sits
        // at the top left unless centred.
        QRectF target = box;
        const QSizeF natural(v.picture.width(), v.picture.height());
        if (!v.stretch) {
            target.setSize(natural);
        } else if (v.keepAspect) {
            target.setSize(natural.scaled(box.size(), Qt::KeepAspectRatio));
        }
        if (v.center) target.moveCenter(box.center());
        p.save();
        // An unstretched picture can be larger than its box.
        p.setClipRect(box, Qt::IntersectClip);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, v.picture);
        p.restore();
    }
    paintFrame(p, box, v.frame);
}

// Draws the box's diagonal, so height 0 gives a horizontal line and width 0 a vertical one.
void paintLine(QPainter& p, const LineView& v, const QRectF& box) {
    if (v.width <= 0) return;
    p.save();
    p.setPen(QPen(v.colour, v.width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.restore();
}

void paintShape(QPainter& p, const ShapeView& v, const QRectF& box) {
    p.save();
    p.setBrush(v.fill.isValid() ? QBrush(v.fill) : QBrush(Qt::NoBrush));
    // Qt draws a pen of width 0 as a one-pixel line, so having no outline takes NoPen.
    if (v.lineWidth > 0)
        p.setPen(QPen(v.lineColour, v.lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        p.setPen(Qt::NoPen);
    if (v.shape == ShapeView::Ellipse)
        p.drawEllipse(box);
    else
        p.drawRect(box);
    p.restore();
}

}  // namespace

// Scales on top of the current transform, so call it once per page, inside a save and restore.
void BeginUnits(QPainter& painter) {
    QPaintDevice* d = painter.device();
    if (!d) return;
    painter.scale(d->logicalDpiX() / kUnitsPerInch, d->logicalDpiY() / kUnitsPerInch);
}

// Moves the painter so that the returned rectangle covers the box, and leaves it moved: the caller
// must save and restore. For 90, a box at (10, 20) sized 100 x 30 puts the origin at (10, 50),
// with text running upwards in a 30 x 100 rectangle.
QRectF RotateInto(QPainter& p, const QRectF& box, int rotation) {
    switch (normalRotation(rotation)) {
        case 90:
            p.translate(box.left(), box.bottom());
            p.rotate(-90);
            return QRectF(0, 0, box.height(), box.width());
        case 180:
            p.translate(box.right(), box.bottom());
            p.rotate(180);
            return QRectF(0, 0, box.width(), box.height());
        case 270:
            p.translate(box.right(), box.top());
            p.rotate(90);
            return QRectF(0, 0, box.height(), box.width());
        default:
            return box;
    }
}

void PaintView(QPainter& p, const ReportView& view, const QString& content, const QPointF& origin) {
    const ViewBase& base = viewBase(view);
    if (!base.visible) return;
    const QRectF box = base.rect.translated(origin);
    // The last branch takes whatever kind is not named above it, so a new view type needs a branch
    // of its own.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, TextView>)
                paintText(p, v, content, box);
            else if constexpr (std::is_same_v<T, BarcodeView>)
                paintBarcodeView(p, v, content, box);
            else if constexpr (std::is_same_v<T, PictureView>)
                paintPicture(p, v, box);
            else if constexpr (std::is_same_v<T, LineView>)
                paintLine(p, v, box);
            else
                paintShape(p, v, box);
        },
        view);
}

void PaintPage(QPainter& p, const PreparedPage& page) {
    for (const PreparedView& v : page.views) PaintView(p, v.view, v.content, v.origin);
}

}  // namespace zefra::report
