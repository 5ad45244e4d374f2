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

PreparedReport PrepareReport(const Report& report) {
    PreparedReport prepared;
    prepared.name = report.name;
    prepared.printerName = report.printerName;
    const CurrentRow row(report);
    constexpr double kSlack = 0.01;  // units; rounding of millimetre conversions

    for (const ReportPage& page : report.pages) {
        const int columns = std::max(1, page.columns);
        const double printable =
            unitsFromMm(page.paperHeightMm - page.marginTopMm - page.marginBottomMm);
        auto columnX = [&](int c) {
            if (c < page.columnPositionsMm.size()) return unitsFromMm(page.columnPositionsMm[c]);
            return unitsFromMm(c * page.columnWidthMm);
        };
        auto newPage = [&] {
            prepared.pages.push_back(PreparedPage{page.paperWidthMm, page.paperHeightMm, {}});
        };
        newPage();
        int column = 0;
        double y = 0;

        for (const MasterDataBand& band : page.bands) {
            const int rows = band.dataSource ? band.dataSource->rowCount() : 1;
            const int across = std::max(1, band.columns);
            const double step =
                (band.columnWidth > 0 ? band.columnWidth : band.rect.width()) + band.columnGap;
            int place = 0;  // the row's place across the band
            for (int r = 0; r < rows; ++r) {
                if (band.dataSource) band.dataSource->moveTo(r);
                if (place == 0 && y > 0 && y + band.rect.height() > printable + kSlack) {
                    y = 0;
                    if (++column >= columns) {
                        column = 0;
                        newPage();
                    }
                }
                const QPointF origin(unitsFromMm(page.marginLeftMm) + columnX(column) +
                                         band.rect.left() + place * step,
                                     unitsFromMm(page.marginTopMm) + y + band.rect.top());
                std::vector<PreparedView>& views = prepared.pages.back().views;
                for (const BandObject& object : band.objects) {
                    bool printed = false;
                    PreparedView view = prepareView(object, row, origin, printed);
                    if (printed) views.push_back(std::move(view));
                }
                if (++place >= across) {
                    place = 0;
                    y += band.rect.height();
                }
            }
            if (place > 0) y += band.rect.height();
        }
    }
    return prepared;
}

}  // namespace zefra::report
