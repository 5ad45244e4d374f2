/*
 * Checks what PrepareReport makes of a report before anything is drawn: which views land on which
 * page, at what position and with what content. Most tests run a table from numbers() through a
 * single data band whose view comes from valueOf(), so row 7 shows up as "#7" and can be followed
 * through the pages. The others cover hooks, bands without rows and references that cannot be
 * resolved, which are reported when preparing and not when the view is added.
 */
#include <gtest/gtest.h>

#include "platform/report/ReportError.h"
#include "platform/report/ReportModel.h"
#include "platform/report/ReportPrepare.h"

using namespace zefra::report;

namespace {

// Rows count from 1, so a printed number is also the row's position. With rows = 0 the table keeps
// its field but has nothing to print.
ReportTable numbers(int rows) {
    ReportTable t(QStringLiteral("dados"), {QStringLiteral("n")});
    for (int i = 1; i <= rows; ++i) t.addRow({i});
    return t;
}

// The view sits at the band's top left corner, so its prepared origin is the place where the band
// was printed.
TextView valueOf(const QString& field) {
    TextView v;
    v.name = QStringLiteral("Texto");
    v.rect = QRectF(0, 0, 20, 10);
    v.parts = {TextPart::text(QStringLiteral("#")),
               TextPart::value(QStringLiteral("dados"), field)};
    return v;
}

}  // namespace

TEST(ReportPrepare, ColumnsFillDownwardThenAcrossThenNewPages) {
    ReportTable data = numbers(11);
    Report report;
    report.addDataSource(&data);
    ReportPage& page = report.addPage();
    page.paperWidthMm = 100;
    page.paperHeightMm = 2 + 2 * 10 + 0.05;  // two rows of 10 mm under a 2 mm margin
    page.marginLeftMm = 1;
    page.marginTopMm = 2;
    page.marginRightMm = page.marginBottomMm = 0;
    page.columns = 3;
    // Column positions count from the left margin: row 3 opens the second column at 1 + 32 = 33
    // mm.
    page.columnWidthMm = 30;
    page.columnPositionsMm = {0, 32, 64};
    MasterDataBand& band = report.addBand(page);
    band.dataSource = &data;
    band.rect = QRectF(0, 0, unitsFromMm(30), unitsFromMm(10));
    band.add(valueOf(QStringLiteral("n")));

    const PreparedReport prepared = PrepareReport(report);
    // Two rows in each of three columns make 6 views a page, so 11 rows give 6 and 5. Row 11 is
    // the fifth on page 2: third column, first row, at 65 and 2 mm.
    ASSERT_EQ(prepared.pages.size(), 2u);
    ASSERT_EQ(prepared.pages[0].views.size(), 6u);
    ASSERT_EQ(prepared.pages[1].views.size(), 5u);
    // Row 1 and 2 in the first column, 3 and 4 in the second...
    const struct {
        int page, index;
        QString text;
        double xMm, yMm;
    } expected[] = {
        {0, 0, "#1", 1, 2},   {0, 1, "#2", 1, 12}, {0, 2, "#3", 33, 2},
        {0, 5, "#6", 65, 12}, {1, 0, "#7", 1, 2},  {1, 4, "#11", 65, 2},
    };
    for (const auto& e : expected) {
        const PreparedView& v = prepared.pages[e.page].views[e.index];
        EXPECT_EQ(v.content, e.text);
        EXPECT_NEAR(mmFromUnits(v.origin.x()), e.xMm, 1e-6) << e.text.toStdString();
        EXPECT_NEAR(mmFromUnits(v.origin.y()), e.yMm, 1e-6) << e.text.toStdString();
    }
    EXPECT_DOUBLE_EQ(prepared.pages[1].widthMm, 100);
}

TEST(ReportPrepare, HooksChangeOnlyTheirRowsCopy) {
    ReportTable data = numbers(3);
    Report report;
    report.addDataSource(&data);
    ReportPage& page = report.addPage();
    MasterDataBand& band = report.addBand(page);
    band.dataSource = &data;
    band.rect = QRectF(0, 0, 100, 20);
    band.add(valueOf(QStringLiteral("n")));
    // The hook gets the view made for the current row and has to take the text by reference, or
    // its changes would be lost.
    band.last().beforePrint.append([](ReportView& view, const ReportRow& row) {
        auto& text = std::get<TextView>(view);
        // The names differ in letter case from the table's own, and the value must still be found.
        if (row.value({QStringLiteral("DADOS"), QStringLiteral("N")}).toInt() == 2) {
            text.font.sizePt = 30;
            text.setText(QStringLiteral("dois"));
        }
        if (row.value({QStringLiteral("dados"), QStringLiteral("n")}).toInt() == 3)
            text.visible = false;
    });

    const PreparedReport prepared = PrepareReport(report);
    ASSERT_EQ(prepared.pages.size(), 1u);
    const auto& views = prepared.pages[0].views;
    ASSERT_EQ(views.size(), 2u);  // the third row's view was hidden
    EXPECT_EQ(views[0].content, QStringLiteral("#1"));
    // Row 1 keeps the default size of 10; the 30 set for row 2 belongs to that row alone.
    EXPECT_EQ(std::get<TextView>(views[0].view).font.sizePt, 10);
    EXPECT_EQ(views[1].content, QStringLiteral("dois"));
    EXPECT_EQ(std::get<TextView>(views[1].view).font.sizePt, 30);
    // The design view is untouched.
    EXPECT_EQ(std::get<TextView>(band.objects[0].view).parts.size(), 2);
}

TEST(ReportPrepare, BandWithoutDataPrintsOnceAndEmptyDataGivesOneEmptyPage) {
    Report report;
    ReportPage& page = report.addPage();
    MasterDataBand& band = report.addBand(page);
    band.rect = QRectF(0, 0, 100, 20);
    TextView fixed;
    fixed.setText(QStringLiteral("uma vez"));
    band.add(fixed);
    PreparedReport prepared = PrepareReport(report);
    ASSERT_EQ(prepared.pages.size(), 1u);
    ASSERT_EQ(prepared.pages[0].views.size(), 1u);
    EXPECT_EQ(prepared.pages[0].views[0].content, QStringLiteral("uma vez"));

    ReportTable empty = numbers(0);
    // A null source and a source without rows differ: the first prints the band once, the second
    // not at all, though the page remains.
    band.dataSource = &empty;
    prepared = PrepareReport(report);
    ASSERT_EQ(prepared.pages.size(), 1u);
    EXPECT_TRUE(prepared.pages[0].views.empty());
}

TEST(ReportPrepare, UnknownFieldOrSourceIsAnErrorNamingTheView) {
    ReportTable data = numbers(1);
    Report report;
    report.addDataSource(&data);
    ReportPage& page = report.addPage();
    MasterDataBand& band = report.addBand(page);
    band.dataSource = &data;
    band.rect = QRectF(0, 0, 100, 20);
    // The name given here replaces the one set by valueOf() and must appear at the front of the
    // error message.
    band.add(valueOf(QStringLiteral("PROnada"))).name = QStringLiteral("Etq3");
    try {
        PrepareReport(report);
        FAIL();
    } catch (const EReportError& e) {
        EXPECT_EQ(
            e.text(),
            QStringLiteral("Etq3: O campo \"PROnada\" não existe na fonte de dados \"dados\"."));
    }
    // The failing view has to go first, or the next run could stop at its error instead of
    // reaching the unknown source.
    band.objects.clear();
    TextView other;
    other.name = QStringLiteral("Etq0");
    other.parts = {TextPart::value(QStringLiteral("outra"), QStringLiteral("n"))};
    band.add(other);
    try {
        PrepareReport(report);
        FAIL();
    } catch (const EReportError& e) {
        EXPECT_EQ(e.text(),
                  QStringLiteral("Etq0: A fonte de dados \"outra\" não faz parte do relatório."));
    }
}
