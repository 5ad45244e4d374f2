/*
 * Checks how group headers split a report's rows over pages, and that an exported PDF carries the
 * report's properties. GroupedReport builds a one-band report over a small table; a test adds its
 * groups, then compares the prepared texts with one inner list per page. Groups have to be added
 * before preparing, which reads the report as it stands at that moment.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "PdfCheck.h"
#include "platform/report/ReportModel.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPrepare.h"

using namespace zefra::report;

namespace {

// Rows of (seller, region, order); 10 mm bands on a page with room for
// `bandsPerPage` of them.
struct GroupedReport {
    // The report and its band point to this object's own table, so a copied or moved fixture would
    // still refer to the original. Build it in place.
    explicit GroupedReport(const QList<QVariantList>& rows, int bandsPerPage = 20)
        : data(QStringLiteral("dados"),
               {QStringLiteral("vendedor"), QStringLiteral("regiao"), QStringLiteral("pedido")}) {
        for (const QVariantList& r : rows) data.addRow(r);
        report.addDataSource(&data);
        ReportPage& page = report.addPage();
        // For bandsPerPage = 2 the paper is 40.05 mm high: 20 mm for the bands and 20.05 mm for
        // the margins, which keep their defaults.
        page.paperHeightMm = 10.0 * bandsPerPage + 20.05;
        band = &report.addBand(page);
        band->dataSource = &data;
        band->rect = QRectF(0, 0, unitsFromMm(100), unitsFromMm(10));
        band->add(text(QStringLiteral("pedido")));
    }

    // Call order sets the nesting: the first group added is the outer one. A header is as high as
    // the data band, so it uses up one of the page's places.
    GroupHeaderBand& group(const QString& field, bool newPage) {
        GroupHeaderBand& h = band->addGroupHeader({QStringLiteral("dados"), field}, newPage);
        h.rect = QRectF(0, 0, unitsFromMm(100), unitsFromMm(10));
        h.add(text(field));
        return h;
    }

    static TextView text(const QString& field) {
        TextView v;
        v.rect = QRectF(0, 0, unitsFromMm(100), unitsFromMm(10));
        v.parts = {TextPart::text(field + QLatin1Char(':')),
                   TextPart::value(QStringLiteral("dados"), field)};
        return v;
    }

    // The texts of each page, in printing order.
    QList<QStringList> pages() const {
        QList<QStringList> out;
        // The report is prepared afresh on each call. Binding the data member pages in the
        // range-for keeps the returned result alive for the loop.
        for (const PreparedPage& p : PrepareReport(report).pages) {
            QStringList texts;
            for (const PreparedView& v : p.views) texts << v.content;
            out << texts;
        }
        return out;
    }

    ReportTable data;
    Report report;
    MasterDataBand* band = nullptr;
};

}  // namespace

TEST(ReportGroups, AGroupBeginsWhereItsFieldChanges) {
    // Seller A comes back after B and gets a new header: a row is compared with the one before it,
    // and equal values further apart are not merged.
    GroupedReport r({{"A", "Sul", 1}, {"B", "Sul", 2}, {"A", "Sul", 3}, {"A", "Sul", 4}});
    r.group(QStringLiteral("vendedor"), true);
    EXPECT_EQ(r.pages(), (QList<QStringList>{{"vendedor:A", "pedido:1"},
                                             {"vendedor:B", "pedido:2"},
                                             {"vendedor:A", "pedido:3", "pedido:4"}}));

    GroupedReport same({{"A", "Sul", 1}, {"B", "Sul", 2}, {"A", "Sul", 3}});
    same.group(QStringLiteral("vendedor"), false);
    EXPECT_EQ(same.pages(), (QList<QStringList>{{"vendedor:A", "pedido:1", "vendedor:B", "pedido:2",
                                                 "vendedor:A", "pedido:3"}}));
}

TEST(ReportGroups, AnOuterGroupRestartsTheInnerOnes) {
    // Row 3 keeps row 2's region but changes the seller, and that alone prints the region header
    // again.
    GroupedReport r({{"A", "Sul", 1}, {"A", "Norte", 2}, {"B", "Norte", 3}, {"B", "Norte", 4}});
    r.group(QStringLiteral("vendedor"), false);
    r.group(QStringLiteral("regiao"), false);
    EXPECT_EQ(r.pages(), (QList<QStringList>{{"vendedor:A", "regiao:Sul", "pedido:1",
                                              "regiao:Norte", "pedido:2", "vendedor:B",
                                              "regiao:Norte", "pedido:3", "pedido:4"}}));
}

TEST(ReportGroups, NewPagesOnlyBetweenGroupsAndWhereTheBandsOverflow) {
    // Two bands a page: the first group fills page 1; the second group must
    // not leave an empty page behind; the third overflows onto a page of its own.
    GroupedReport r({{"A", "", 1}, {"B", "", 2}, {"B", "", 3}, {"B", "", 4}}, 2);
    // Seller B needs a header and three orders, 4 bands, hence pages 2 and 3. The header is not
    // repeated on the page that continues the group.
    r.group(QStringLiteral("vendedor"), true);
    EXPECT_EQ(r.pages(), (QList<QStringList>{{"vendedor:A", "pedido:1"},
                                             {"vendedor:B", "pedido:2"},
                                             {"pedido:3", "pedido:4"}}));

    GroupedReport empty({});
    empty.group(QStringLiteral("vendedor"), true);
    EXPECT_EQ(empty.pages(), (QList<QStringList>{{}}));
}

TEST(ReportGroups, PdfCarriesTheReportsDocumentProperties) {
    QTemporaryDir dir;
    GroupedReport r({{"A", "", 1}, {"B", "", 2}});
    r.group(QStringLiteral("vendedor"), true);
    r.report.name = QStringLiteral("Comissões");
    r.report.pdf.subject = QStringLiteral("Relatório & resumo");
    r.report.pdf.author = QStringLiteral("Autor");
    const QString pdf = dir.filePath(QStringLiteral("grupos.pdf"));
    ExportPdf(PrepareReport(r.report), pdf);
    EXPECT_EQ(zefra::test::pdfPageSizes(pdf).size(), 2);
    const QString text = zefra::test::pdfText(pdf);
    // Extracted text has a form feed after each page, so what comes before the first one belongs
    // to page 1.
    EXPECT_LT(text.indexOf(QStringLiteral("vendedor:A")), text.indexOf(QStringLiteral("\f")));
    const QString meta =
        zefra::test::runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
    EXPECT_TRUE(meta.contains(QStringLiteral("Relatório &amp; resumo"))) << meta.toStdString();
    EXPECT_TRUE(meta.contains(QStringLiteral("<rdf:li>Autor</rdf:li>")));
    const QString info = zefra::test::runTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("Comissões")));
    // Every font is embedded.
    const QString fonts = zefra::test::runTool(QStringLiteral("pdffonts"), {pdf});
    const QStringList lines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // pdffonts prints two heading lines first; without at least one font after them the loop would
    // check nothing.
    ASSERT_GT(lines.size(), 2);
    for (const QString& line : lines.mid(2)) EXPECT_TRUE(line.contains(QStringLiteral(" yes ")));
}
