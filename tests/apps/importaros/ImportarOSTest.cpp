// The service-order import over workbooks another program wrote.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "apps/importaros/ImportarOS.h"
#include "apps/importaros/StringGrid.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/sheet/SheetError.h"
#include "support/OpenpyxlWorkbook.h"

namespace zefra {
namespace {

// Follows a workbook from file to service-order lines: fXlsToStringGrid turns the sheet into a
// grid of texts, and pProcessarXLS turns the grid's rows into records of arq. Both steps write
// into objects the caller keeps, so the tests reuse one grid and one dataset over several reads to
// see what is replaced and what stays. The last two tests call the amount and date conversions and
// the grid directly.
class ImportarOSTest : public ::testing::Test {
protected:
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // The lines as "field=value" texts joined by "|", null values as "-".
    QStringList lines() {
        QStringList out;
        for (arq.First(); !arq.Eof(); arq.Next()) {
            QStringList values;
            for (const char* f : {"arqCNPJ", "arqPEDIDO", "arqSERVCod", "arqSERVDescr", "arqQTD",
                                  "arqVALORunit", "arqVALORtotal", "arqVENCTO"}) {
                const TField& field = arq.FieldByName(QString::fromUtf8(f));
                // The mark keeps a null apart from an empty text: an order without a number gives
                // an empty field, while one without a usable due date gives a null.
                values << (field.IsNull() ? QStringLiteral("-") : field.AsString());
            }
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    QTemporaryDir dir;
    TStringGrid grid;
    TClientDataSet arq;
};

// Headings in rows 1 to 5 of the sheet; from row 6 on, the service orders.
const char* const kOrdens = R"(
for r in range(1, 6):
    ws.cell(row=r, column=1, value='Cabeçalho %d' % r)
ws['F5'] = 'CNPJ'
ws['F6'] = '12.345.678/0001-90'
ws['G6'] = 'PED-1'
ws['H6'] = 'S01'
ws['J6'] = 'Manutenção preventiva'
ws['M6'] = 150.5
ws['N6'] = datetime.datetime(2026, 3, 10)
ws['O6'] = 2.5
ws['P6'] = 60.2
ws['R6'] = 'primeira'
ws['G7'] = 'sem CNPJ'
ws['F8'] = '   '
ws['G8'] = 'só brancos'
ws['F9'] = '98.765.432/0001-10'
ws['M9'] = '1.234,56'
ws['N9'] = datetime.datetime(2026, 3, 10, 14, 30)
ws['O9'] = 1
ws['P9'] = 'R$ 10,00'
ws['R9'] = 'x' * 600
)";

TEST_F(ImportarOSTest, RowsFromTheSixthWithACnpjBecomeLines) {
    const QString path = file("ordens.xlsx");
    ZEFRA_OPENPYXL_WORKBOOK(path, QString::fromUtf8(kOrdens));
    ASSERT_TRUE(fXlsToStringGrid(grid, path));
    // The size comes from the furthest cell in use, here R9: nine rows and eighteen columns.
    EXPECT_EQ(grid.RowCount(), 9);
    EXPECT_EQ(grid.ColCount(), 18);
    EXPECT_EQ(grid.Cells(0, 0), "Cabeçalho 1");
    // The grid takes column before row and counts from 0, so this is N9 and the next is O6.
    // Numbers and dates are already regional text at this stage, which is the form the conversions
    // expect.
    EXPECT_EQ(grid.Cells(13, 8), "10/03/2026 14:30:00");
    EXPECT_EQ(grid.Cells(14, 5), "2,5");

    pProcessarXLS(grid, arq);
    // Blank and blanks-only CNPJs give no line; a value with a currency
    // symbol or thousands separators is 0; a date with a time is no due date.
    EXPECT_EQ(lines(), (QStringList{"12.345.678/0001-90|PED-1|S01|Manutenção "
                                    "preventiva|2,5|60,2|150,5|10/03/2026",
                                    "98.765.432/0001-10||||1|0|0|-"}));
    EXPECT_EQ(arq.RecNo(), 2);  // the last line
    arq.Last();
    // Column R held 600 characters; the field keeps the first 512.
    EXPECT_EQ(arq.FieldByName(QStringLiteral("arqOBS")).AsString(), QString(512, QLatin1Char('x')));
    EXPECT_TRUE(arq.FieldByName(QStringLiteral("Status")).IsNull());
}

TEST_F(ImportarOSTest, SmallSheetsGiveNoLinesAndNothingSurvivesTheNextRead) {
    const QString big = file("grande.xlsx");
    ZEFRA_OPENPYXL_WORKBOOK(big, QString::fromUtf8(kOrdens));
    const QString small = file("pequena.xlsx");
    ZEFRA_OPENPYXL_WORKBOOK(small,
                            QStringLiteral("ws['A1'] = 'a'\nws['B3'] = 'b'\nws['F3'] = 'f'"));
    const QString single = file("uma.xlsx");
    ZEFRA_OPENPYXL_WORKBOOK(single, QStringLiteral("ws['A1'] = 42"));

    fXlsToStringGrid(grid, big);
    pProcessarXLS(grid, arq);
    // Two lines must be there first, or the empty list after the small sheet would prove nothing.
    ASSERT_EQ(arq.RecordCount(), 2);
    fXlsToStringGrid(grid, small);
    pProcessarXLS(grid, arq);
    // F3 sets the size to three rows by six columns. It lies in the CNPJ column but above the
    // sixth row, so it makes no line.
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.ColCount(), 6);
    EXPECT_EQ(grid.Cells(0, 0), "a");
    EXPECT_EQ(grid.Cells(1, 2), "b");
    EXPECT_EQ(grid.Cells(13, 8), "");  // nothing of the first sheet
    EXPECT_EQ(arq.RecordCount(), 0);
    // A sheet without orders leaves the dataset open and empty, not closed.
    EXPECT_TRUE(arq.Active());

    fXlsToStringGrid(grid, single);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.Cells(0, 0), "42");
}

TEST_F(ImportarOSTest, AFileThatIsNoWorkbookLeavesTheGridClearedAndTheLines) {
    const QString good = file("boa.xlsx");
    ZEFRA_OPENPYXL_WORKBOOK(good, QString::fromUtf8(kOrdens));
    fXlsToStringGrid(grid, good);
    pProcessarXLS(grid, arq);
    const QString bad = file("texto.xlsx");
    test::writeFile(bad, "CNPJ;PEDIDO\n1;2\n");
    // The extension does not matter; the content is plain text and is refused. The grid is cleared
    // before the failure, whereas arq is changed by pProcessarXLS, which is not reached, so its
    // two lines remain.
    EXPECT_THROW(fXlsToStringGrid(grid, bad), ESheetError);
    EXPECT_EQ(grid.Cells(5, 5), "");
    EXPECT_EQ(grid.Cells(0, 0), "Cabeçalho 1");  // the first row stays, as LimpaGrid leaves it
    EXPECT_EQ(arq.RecordCount(), 2);
}

TEST(ImportarOSConversions, AmountsAndDatesInTheRegionalForm) {
    struct Amount {
        const char* text;
        double value;
    };
    // Text that is not a regional number gives 0 instead of an exception, even "2.5" with a point.
    // Spaces around a number are ignored, and the result has four decimals, so 0,00006 rounds up
    // to 0,0001.
    for (const Amount& a :
         {Amount{"2,5", 2.5}, Amount{" -3 ", -3}, Amount{"1,5E2", 150}, Amount{"0,00006", 0.0001},
          Amount{"R$ 10,00", 0}, Amount{"1.234,56", 0}, Amount{"2.5", 0}, Amount{"", 0}})
        EXPECT_EQ(fStrToCurr(QString::fromUtf8(a.text)), Currency::fromDouble(a.value)) << a.text;
    // A valid date comes back padded to two-digit day and month. Anything else gives an empty
    // text, including a day that does not exist, such as 31/02.
    EXPECT_EQ(fStrToDate(QStringLiteral("10/03/2026")), "10/03/2026");
    EXPECT_EQ(fStrToDate(QStringLiteral("1/3/2026")), "01/03/2026");
    for (const char* no : {"10/03/2026 14:30:00", "31/02/2026", "amanhã", ""})
        EXPECT_EQ(fStrToDate(QString::fromUtf8(no)), "") << no;
}

TEST(StringGrid, ClearingKeepsTheFirstRowAndTheSize) {
    TStringGrid grid;
    grid.setRowCount(3);
    grid.setColCount(2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) grid.setCells(c, r, QStringLiteral("x"));
    // One row is always left free to scroll: 5 asked for over 3 rows gives 2, and shrinking to a
    // single row below brings it to 0.
    grid.setFixedRows(5);  // never as many as the rows
    EXPECT_EQ(grid.FixedRows(), 2);
    LimpaGrid(grid);
    EXPECT_EQ(grid.Cells(1, 0), "x");
    EXPECT_EQ(grid.Cells(1, 2), "");
    EXPECT_EQ(grid.RowCount(), 3);
    grid.setRowCount(1);
    EXPECT_EQ(grid.FixedRows(), 0);
    // Writing outside the grid is ignored: it neither fails nor makes the grid grow.
    grid.setCells(5, 5, QStringLiteral("fora"));
    EXPECT_EQ(grid.Cells(5, 5), "");
}

}  // namespace
}  // namespace zefra
