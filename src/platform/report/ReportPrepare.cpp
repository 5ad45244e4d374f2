#include "platform/report/ReportPrepare.h"

#include <algorithm>

#include "platform/report/ReportError.h"

namespace zefra::report {

namespace {

class CurrentRow : public ReportRow {
public:
    explicit CurrentRow(const Report& report) : report_(report) {}

    QVariant value(const FieldRef& f) const override { return source(f).value(f.field); }
    QString displayText(const FieldRef& f) const override { return source(f).displayText(f.field); }

private:
    ReportDataSource& source(const FieldRef& f) const {
        ReportDataSource* ds = report_.findDataSource(f.dataSource);
        if (!ds)
            throw EReportError(QStringLiteral("A fonte de dados \"%1\" não faz parte do relatório.")
                                   .arg(f.dataSource));
        return *ds;
    }
    const Report& report_;
};

// Names the view in errors, so the user can find the faulty item.
[[noreturn]] void rethrowFor(const ViewBase& view, const EReportError& e) {
    if (view.name.isEmpty()) throw e;
    throw EReportError(QStringLiteral("%1: %2").arg(view.name, e.text()));
}

PreparedView prepareView(const BandObject& object, const ReportRow& row, const QPointF& origin,
                         bool& printed) {
    PreparedView out{object.view, QString(), origin};
    printed = false;
    try {
        for (const BeforePrint& hook : object.beforePrint) hook(out.view, row);
        if (!viewBase(out.view).visible) return out;
        if (const auto* text = std::get_if<TextView>(&out.view)) {
            out.content = ResolveText(*text, row);
        } else if (const auto* code = std::get_if<BarcodeView>(&out.view)) {
            out.content = code->field ? row.displayText(*code->field) : code->text;
        }
    } catch (const EReportError& e) {
        rethrowFor(viewBase(out.view), e);
    }
    printed = true;
    return out;
}

}  // namespace

QString ResolveText(const TextView& view, const ReportRow& row) {
    QString out;
    for (const TextPart& part : view.parts) {
        if (!part.field) {
            out += part.literal;
        } else if (view.format.kind == DisplayFormat::None) {
            out += row.displayText(*part.field);
        } else {
            out += FormatValue(view.format, row.value(*part.field));
        }
    }
    return out;
}

namespace {

// Where the next band goes on the pages of one report page: the column and
// the height used in it, and the new pages it opens.
class PageLayout {
public:
    PageLayout(const ReportPage& page, PreparedReport& prepared, const ReportRow& row)
        : page_(page),
          prepared_(prepared),
          row_(row),
          columns_(std::max(1, page.columns)),
          printable_(unitsFromMm(page.paperHeightMm - page.marginTopMm - page.marginBottomMm)) {
        newPage();
    }

    // Prints the band's views for the current row where it fits: below the
    // last band, or at the top of the next column or page. A row `across`
    // units to the right of the first of its line shares that line; the
    // line ends with `endsLine`.
    void place(const Band& band, double across = 0, bool endsLine = true) {
        constexpr double kSlack = 0.01;  // units; rounding of millimetre conversions
        if (across == 0 && y_ > 0 && y_ + band.rect.height() > printable_ + kSlack) {
            y_ = 0;
            if (++column_ >= columns_) newPage();
        }
        const QPointF origin(
            unitsFromMm(page_.marginLeftMm) + columnX(column_) + band.rect.left() + across,
            unitsFromMm(page_.marginTopMm) + y_ + band.rect.top());
        std::vector<PreparedView>& views = prepared_.pages.back().views;
        for (const BandObject& object : band.objects) {
            bool printed = false;
            PreparedView view = prepareView(object, row_, origin, printed);
            if (printed) views.push_back(std::move(view));
        }
        if (endsLine) y_ += band.rect.height();
        pageUsed_ = true;
    }
    // Ends a line of side-by-side rows before it is full.
    void endLine(const Band& band) { y_ += band.rect.height(); }

    // The next band begins a page, unless nothing was printed on this one.
    void breakPage() {
        if (pageUsed_) newPage();
    }

private:
    double columnX(int c) const {
        if (c < page_.columnPositionsMm.size()) return unitsFromMm(page_.columnPositionsMm[c]);
        return unitsFromMm(c * page_.columnWidthMm);
    }
    void newPage() {
        prepared_.pages.push_back(PreparedPage{page_.paperWidthMm, page_.paperHeightMm, {}});
        column_ = 0;
        y_ = 0;
        pageUsed_ = false;
    }

    const ReportPage& page_;
    PreparedReport& prepared_;
    const ReportRow& row_;
    const int columns_;
    const double printable_;
    int column_ = 0;
    double y_ = 0;
    bool pageUsed_ = false;
};

// The values of the group conditions at the current row, outermost first.
QStringList groupValues(const MasterDataBand& band, const ReportRow& row) {
    QStringList values;
    for (const GroupHeaderBand& header : band.groupHeaders)
        values << row.displayText(header.condition);
    return values;
}

void prepareBand(const MasterDataBand& band, PageLayout& layout, const ReportRow& row) {
    const int rows = band.dataSource ? band.dataSource->rowCount() : 1;
    const int across = std::max(1, band.columns);
    const double step =
        (band.columnWidth > 0 ? band.columnWidth : band.rect.width()) + band.columnGap;
    int place = 0;  // the row's place in its line of side-by-side rows
    QStringList previous;
    for (int r = 0; r < rows; ++r) {
        if (band.dataSource) band.dataSource->moveTo(r);
        const QStringList values = groupValues(band, row);
        // The outermost group that changes here, and with it every inner one.
        int first = 0;
        if (r > 0)
            while (first < values.size() && values[first] == previous[first]) ++first;
        if (first < values.size() && place > 0) {  // a group begins on a line of its own
            layout.endLine(band);
            place = 0;
        }
        for (int g = first; g < values.size(); ++g) {
            const GroupHeaderBand& header = band.groupHeaders[g];
            if (header.startNewPage && r > 0) layout.breakPage();
            layout.place(header);
        }
        layout.place(band, place * step, place + 1 == across || r + 1 == rows);
        place = (place + 1) % across;
        previous = values;
    }
}

}  // namespace

PreparedReport PrepareReport(const Report& report) {
    PreparedReport prepared;
    prepared.name = report.name;
    prepared.printerName = report.printerName;
    prepared.pdf = report.pdf;
    const CurrentRow row(report);
    for (const ReportPage& page : report.pages) {
        PageLayout layout(page, prepared, row);
        for (const MasterDataBand& band : page.bands) prepareBand(band, layout, row);
    }
    return prepared;
}

}  // namespace zefra::report
