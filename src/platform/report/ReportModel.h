#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <variant>

#include "platform/report/DisplayFormat.h"
#include "platform/report/ReportData.h"

namespace zefra::report {

// Report units: view geometry is in screen units of 96 per inch; paper,
// margins and columns are in millimetres.
inline constexpr double kUnitsPerInch = 96.0;
inline constexpr double kUnitsPerMm = 3.7795275591;  // 96 / 25.4
inline constexpr double unitsFromMm(double mm) {
    return mm * kUnitsPerMm;
}
inline constexpr double mmFromUnits(double units) {
    return units / kUnitsPerMm;
}

struct ReportFont {
    QString family = QStringLiteral("Arial");
    double sizePt = 10;
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::black;
    bool operator==(const ReportFont&) const = default;
};

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

// Lines on the sides of a view's box, centred on its edges.
struct Frame {
    bool left = false, top = false, right = false, bottom = false;
    double width = 1;  // units
    QColor colour = Qt::black;

    static Frame all(double width, const QColor& colour) {
        return {true, true, true, true, width, colour};
    }
    bool any() const { return left || top || right || bottom; }
    bool operator==(const Frame&) const = default;
};

// What every view has. The rectangle is in units, relative to its band.
struct ViewBase {
    QString name;
    QRectF rect;
    bool visible = true;
    QColor fill;  // invalid: no fill
};

// One piece of a text view: literal text, or a field's value.
struct TextPart {
    QString literal;
    std::optional<FieldRef> field;

    static TextPart text(const QString& t) { return {t, std::nullopt}; }
    static TextPart value(const QString& dataSource, const QString& field) {
        return {QString(), FieldRef{dataSource, field}};
    }
    bool operator==(const TextPart&) const = default;
};

struct TextView : ViewBase {
    QList<TextPart> parts;
    ReportFont font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = false;
    bool clipped = true;  // never draw outside the box
    int rotation = 0;     // degrees counter-clockwise: 0, 90, 180, 270
    Frame frame;
    DisplayFormat format;  // applied to every field value of the text
    double gapX = 2;       // inner padding, units
    double gapY = 1;

    void setText(const QString& t) { parts = {TextPart::text(t)}; }
};

enum class BarcodeType { EAN13, EAN8, Code128B, Code39, Interleaved2of5, UPCA, QRCode };

// A one-dimensional barcode or a QR code, drawn to fill its box.
struct BarcodeView : ViewBase {
    BarcodeType type = BarcodeType::Code128B;
    QString text;                   // fixed content, used without a field
    std::optional<FieldRef> field;  // content read per row
    bool showText = true;           // human-readable text under the bars (1D only)
    int rotation = 0;
    QColor colour = Qt::black;
};

struct PictureView : ViewBase {
    QImage picture;
    bool stretch = true;     // scaled to the box...
    bool keepAspect = true;  // ...keeping its proportions...
    bool center = true;      // ...and centred in it
    Frame frame;
};

// A straight line from the rectangle's top-left corner to its bottom-right
// one; width or height 0 gives a vertical or horizontal line.
struct LineView : ViewBase {
    double width = 1;  // units
    QColor colour = Qt::black;
};

struct ShapeView : ViewBase {
    enum Shape { Rectangle, Ellipse };
    Shape shape = Rectangle;
    double lineWidth = 1;
    QColor lineColour = Qt::black;
};

using ReportView = std::variant<TextView, BarcodeView, PictureView, LineView, ShapeView>;
ViewBase& viewBase(ReportView& view);
const ViewBase& viewBase(const ReportView& view);

// The current row while a band is printed.
class ReportRow {
public:
    virtual ~ReportRow() = default;
    // Throws EReportError for an unknown data source or field.
    virtual QVariant value(const FieldRef& field) const = 0;
    virtual QString displayText(const FieldRef& field) const = 0;
};

// Runs before a view is printed for a row, on that row's own copy of the
// view: it may change anything (text, picture, font, visibility) for this
// row only. Hooks run in the order they were added.
using BeforePrint = std::function<void(ReportView& view, const ReportRow& row)>;

struct BandObject {
    ReportView view;
    QList<BeforePrint> beforePrint;
};

// What every band has: a height (its rectangle) and the views it prints.
struct Band {
    QString name;
    QRectF rect;                     // units; left/top are offsets within a column
    std::deque<BandObject> objects;  // in drawing order

    // Adds a view; the reference stays valid while the band lives.
    template <typename View>
    View& add(View view) {
        objects.push_back(BandObject{ReportView(std::move(view)), {}});
        return std::get<View>(objects.back().view);
    }
    BandObject& last() { return objects.back(); }
};

// A band that heads a group of rows of its data band: it prints before the
// first row and again before every row whose condition differs from the row
// before (the values compared as the source shows them), its views reading
// that row. With startNewPage every group but the first begins on a page of
// its own.
struct GroupHeaderBand : Band {
    FieldRef condition;
    bool startNewPage = false;
};

// A band printed once per row of its data source (once without one), after
// the group headers whose group begins at that row.
struct MasterDataBand : Band {
    ReportDataSource* dataSource = nullptr;  // not owned
    // Rows side by side: each row takes the next of `columns` places across,
    // `columnWidth` + `columnGap` units apart, before the band moves down.
    int columns = 1;
    double columnWidth = 0;  // units; 0: the band's width
    double columnGap = 0;    // units
    // Outermost first: a group that begins also begins every inner one.
    std::deque<GroupHeaderBand> groupHeaders;

    // Adds a group header on a field of the band's rows, inside those added
    // before; the reference stays valid while the band lives.
    GroupHeaderBand& addGroupHeader(const FieldRef& condition, bool startNewPage = false);
};

// What a PDF export writes into the document's properties and how.
struct PdfOptions {
    QString title;  // the report's name when empty
    QString subject;
    QString author;
    QString creator = QStringLiteral("Zefra");
    int resolution = 1200;
};

struct ReportPage {
    QString name;
    double paperWidthMm = 210;
    double paperHeightMm = 297;
    double marginLeftMm = 10, marginTopMm = 10, marginRightMm = 10, marginBottomMm = 10;
    int columns = 1;
    double columnWidthMm = 0;
    QList<double> columnPositionsMm;  // from the left margin; empty: multiples of the width
    std::deque<MasterDataBand> bands;
};

// A data source as a report knows it: field references name it by this name.
struct ReportSource {
    ReportDataSource* source = nullptr;  // not owned
    QString name;
};

// A report: pages of bands of views, and the data sources they read.
class Report {
public:
    QString name;
    QString printerName;  // empty: the system's default printer
    PdfOptions pdf;       // how the preview's and the program's PDF exports write it
    QList<ReportSource> dataSources;
    std::deque<ReportPage> pages;

    // Under the given name, or the source's own user name when none is given.
    void addDataSource(ReportDataSource* source, const QString& name = QString());
    // Everything removed; the printer stays.
    void clear();
    ReportPage& addPage();
    MasterDataBand& addBand(ReportPage& page);
    // Base followed by the first number not yet handed out for it ("Memo1").
    QString uniqueName(const QString& base);
    // By the name the report gives it, ignoring case; nullptr when absent.
    ReportDataSource* findDataSource(const QString& name) const;

private:
    QHash<QString, int> nameCounters_;
};

}  // namespace zefra::report
