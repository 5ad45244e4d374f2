/*
 * Builds small workbooks in a temporary folder, reads them with XlsxReader and compares the size,
 * kinds and texts of the resulting SheetGrid. Most workbooks come from Python snippets run with
 * openpyxl, some of which then patch the XML to get forms or damage that plain cell assignments do
 * not give. The closing tests read back what XlsxWriter saved and check the conversion from serial
 * day numbers to dates on its own. Failures are expected as ESheetError, with the path or the
 * cause in the text.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/sheet/XlsxNumberFormat.h"
#include "platform/sheet/XlsxReader.h"
#include "platform/sheet/XlsxWriter.h"
#include "support/OpenpyxlWorkbook.h"
#include "support/TestSupport.h"

using namespace zefra;

namespace {

// The test framework makes a new fixture object for each test, so every test has its own folder,
// which is removed with the object. File names may repeat between tests but must differ within
// one.
class XlsxReaderTest : public ::testing::Test {
protected:
    // Only composes the path and creates nothing, which the test for a file that does not exist
    // relies on.
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(XlsxReaderTest, ValuesReadAsTheSpreadsheetGivesThem) {
    const QString path = file(QStringLiteral("valores.xlsx"));
    // E2 and F2 hold the bare number 46084, so nothing but their number format makes them dates.
    // The texts listed in shared_strings go to the shared string table and the others stay inline
    // in the sheet, so both ways of storing text are read here.
    ZEFRA_OPENPYXL_WORKBOOK(path, QStringLiteral(R"(
ws['A1'] = 'Código'
ws['B1'] = '   '
ws['C1'] = 2.5
ws['D1'] = 1234.56
ws['E1'] = 7
ws['F1'] = -0.125
ws['A2'] = datetime.datetime(2026, 3, 3)
ws['B2'] = datetime.datetime(2026, 3, 3, 14, 30)
ws['C2'] = datetime.time(8, 5, 9)
ws['D2'] = datetime.date(2026, 2, 28)
ws['E2'] = 46084
ws['E2'].number_format = 'dd/mm/yyyy'
ws['F2'] = 46084
ws['F2'].number_format = '[$-416]d-mmm-yy'
ws['A3'] = 0.25
ws['A3'].number_format = '0.00%'
ws['B3'] = 12
ws['B3'].number_format = '#,##0 "dias"'
ws['C3'] = 3
ws['C3'].number_format = '[Red]0.00'
ws['D3'] = True
ws['E3'] = False
ws['F3'] = '=1+1'
ws['A4'] = 'Zé & "Filhos" <Ltda>'
ws['B4'] = 'R$ 10,00'
shared_strings(['Código', 'R$ 10,00'])
)"));
    const SheetGrid grid = XlsxReader::readFirstSheet(path);
    // The size is asserted first, so a grid that is too small ends the test before the loop asks
    // for its cells.
    ASSERT_EQ(grid.rowCount(), 4);
    ASSERT_EQ(grid.columnCount(), 6);
    struct Case {
        int row, column;
        SheetCellKind kind;
        const char* text;
    };
    // Rows and columns count from 0, so {1, 4} is E2. The text is built from the value and its
    // kind, not from the cell's own pattern: '#,##0 "dias"' on 12 gives "12", 'd-mmm-yy' still
    // gives "03/03/2026", and 1234.56 has a decimal comma but no grouping.
    const Case cases[] = {
        {0, 0, SheetCellKind::Text, "Código"},
        {0, 1, SheetCellKind::Text, "   "},  // blanks are a value
        {0, 2, SheetCellKind::Number, "2,5"},
        {0, 3, SheetCellKind::Number, "1234,56"},
        {0, 4, SheetCellKind::Number, "7"},
        {0, 5, SheetCellKind::Number, "-0,125"},
        {1, 0, SheetCellKind::Date, "03/03/2026"},  // midnight: no time
        {1, 1, SheetCellKind::Date, "03/03/2026 14:30:00"},
        {1, 2, SheetCellKind::Date, "08:05:09"},  // a time of day alone
        {1, 3, SheetCellKind::Date, "28/02/2026"},
        {1, 4, SheetCellKind::Date, "03/03/2026"},
        {1, 5, SheetCellKind::Date, "03/03/2026"},
        {2, 0, SheetCellKind::Number, "0,25"},  // the value, not the percentage shown
        {2, 1, SheetCellKind::Number, "12"},
        {2, 2, SheetCellKind::Number, "3"},  // "[Red]" holds a d but is no date
        {2, 3, SheetCellKind::Boolean, "VERDADEIRO"},
        {2, 4, SheetCellKind::Boolean, "FALSO"},
        {2, 5, SheetCellKind::Empty, ""},  // a formula never calculated has no value
        {3, 0, SheetCellKind::Text, "Zé & \"Filhos\" <Ltda>"},
        {3, 1, SheetCellKind::Text, "R$ 10,00"},
    };
    for (const Case& c : cases) {
        const SheetCell& cell = grid.cell(c.row, c.column);
        EXPECT_EQ(cell.kind, c.kind) << c.row << "," << c.column;
        EXPECT_EQ(cell.text, QString::fromUtf8(c.text)) << c.row << "," << c.column;
    }
    // Beside the text, a cell keeps the typed value, so callers need not parse the text again.
    EXPECT_EQ(grid.cell(1, 1).dateTime, QDateTime(QDate(2026, 3, 3), QTime(14, 30)));
    EXPECT_DOUBLE_EQ(grid.cell(0, 3).number, 1234.56);
}

TEST_F(XlsxReaderTest, InlineAndRichTextsAndEscapedCharacters) {
    const QString path = file(QStringLiteral("textos.xlsx"));
    // The one-letter texts are marks for the patches to find. B1 becomes two runs, "ri" and "co",
    // plus a phonetic hint "FON" that must not end up in the text. C1 becomes the stored text
    // result of a formula, where _x000D_ is the escape for a carriage return. D1 becomes a shared
    // string of two runs, whose second starts with a space that has to survive the joining.
    ZEFRA_OPENPYXL_WORKBOOK(path, QStringLiteral(R"(
ws['A1'] = 'em linha'
ws['B1'] = 'y'
ws['C1'] = 'z'
ws['D1'] = 'w'
patch_sheet('<is><t>y</t></is>',
            '<is><r><t>ri</t></r><r><rPr><b/></rPr><t>co</t></r>'
            '<rPh sb="0" eb="1"><t>FON</t></rPh></is>')
patch_sheet('t="inlineStr"><is><t>z</t></is>', 't="str"><f>A1</f><v>linha_x000D_nova</v>')
shared_strings(['w'])
patch('xl/sharedStrings.xml', '<t xml:space="preserve">w</t>',
      '<r><t>com</t></r><r><t xml:space="preserve"> runs</t></r>')
)"));
    const SheetGrid grid = XlsxReader::readFirstSheet(path);
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("em linha"));
    EXPECT_EQ(grid.text(0, 1), QStringLiteral("rico"));
    EXPECT_EQ(grid.text(0, 2), QStringLiteral("linha\rnova"));
    EXPECT_EQ(grid.text(0, 3), QStringLiteral("com runs"));
}

TEST_F(XlsxReaderTest, GridReachesFromA1ToTheLastUsedCell) {
    struct Case {
        const char* name;
        const char* body;
        int rows, columns;
    };
    // The last row and the last column are found separately: C5 gives the five rows and E2 the
    // five columns, though E5 itself is unused. A cell with formatting but no value counts as
    // used, so D9 stretches the grid to 9 by 4. An empty sheet still gives one cell, not a grid of
    // size zero.
    const Case cases[] = {
        {"vazia", "", 1, 1},
        {"uma", "ws['A1'] = 'só'", 1, 1},
        {"longe", "ws['C5'] = 1\nws['E2'] = 'x'", 5, 5},
        {"formatada", "ws['A1'] = 1\nws['D9'].font = Font(bold=True)", 9, 4},
    };
    for (const Case& c : cases) {
        const QString path = file(QString::fromUtf8(c.name) + QStringLiteral(".xlsx"));
        ZEFRA_OPENPYXL_WORKBOOK(path, QString::fromUtf8(c.body));
        const SheetGrid grid = XlsxReader::readFirstSheet(path);
        EXPECT_EQ(grid.rowCount(), c.rows) << c.name;
        EXPECT_EQ(grid.columnCount(), c.columns) << c.name;
        // The row index equals the row count, one past the last row, and the answer is an empty
        // text instead of an error.
        EXPECT_EQ(grid.text(grid.rowCount(), 0), QString()) << "outside the grid";
    }
}

TEST_F(XlsxReaderTest, TheFirstWorksheetInTabOrderIsRead) {
    const QString path = file(QStringLiteral("abas.xlsx"));
    // The tabs end up as Grafico, Primeira, Segunda. The right sheet is thus neither the first one
    // created, nor the first tab, which is a chart sheet without cells, nor the active one, which
    // is Segunda.
    ZEFRA_OPENPYXL_WORKBOOK(path, QStringLiteral(R"(
ws.title = 'Segunda'
ws['A1'] = 'segunda'
first = wb.create_sheet('Primeira', 0)
first['A1'] = 'primeira'
wb.create_chartsheet('Grafico', 0)
wb.active = 2
)"));
    EXPECT_EQ(XlsxReader::readFirstSheet(path).text(0, 0), QStringLiteral("primeira"));
}

TEST_F(XlsxReaderTest, DatesOfThe1904System) {
    const QString path = file(QStringLiteral("mac.xlsx"));
    // In this system day 0 is 1904-01-01, so the stored number is 1462 lower than in the 1900
    // system: 44622 instead of 46084 for this day. Read without regard to the workbook's setting,
    // it would come out as 02/03/2022.
    ZEFRA_OPENPYXL_WORKBOOK(path, QStringLiteral(R"(
from openpyxl.utils.datetime import CALENDAR_MAC_1904
wb.epoch = CALENDAR_MAC_1904
ws['A1'] = datetime.datetime(2026, 3, 3, 9, 0)
)"));
    EXPECT_EQ(XlsxReader::readFirstSheet(path).text(0, 0), QStringLiteral("03/03/2026 09:00:00"));
}

TEST_F(XlsxReaderTest, AFileThatIsNoWorkbookIsReportedByName) {
    const QString texto = file(QStringLiteral("texto.xlsx"));
    zefra::test::writeFile(texto, "isto não é uma planilha");
    const QString planilha = file(QStringLiteral("boa.xlsx"));
    ZEFRA_OPENPYXL_WORKBOOK(planilha, QStringLiteral("ws['A1'] = 'x'"));
    const QByteArray boa = zefra::test::readFile(planilha);
    const QString cortada = file(QStringLiteral("cortada.xlsx"));
    // A zip archive has its directory at the end, so the first half still begins like a workbook
    // but cannot be opened as an archive.
    zefra::test::writeFile(cortada, boa.left(boa.size() / 2));
    struct Case {
        QString path;
        const char* message;
    };
    // For the missing file only the start of the message is fixed, since a reason follows the
    // colon, which is why the check below uses startsWith.
    const Case cases[] = {
        {texto, "O arquivo %1 não é uma pasta de trabalho do Excel (.xlsx)."},
        {cortada, "O arquivo %1 não é uma pasta de trabalho do Excel (.xlsx)."},
        {file(QStringLiteral("nenhum.xlsx")), "Não foi possível abrir a planilha %1: "},
    };
    for (const Case& c : cases) {
        try {
            XlsxReader::readFirstSheet(c.path);
            ADD_FAILURE() << c.path.toStdString();
        } catch (const ESheetError& e) {
            EXPECT_TRUE(e.text().startsWith(QString::fromUtf8(c.message).arg(c.path)))
                << e.text().toStdString();
        }
    }
}

TEST_F(XlsxReaderTest, ADamagedPartIsReportedAsSuch) {
    struct Case {
        const char* old;
        const char* replacement;
        const char* why;
    };
    // In order: a row left open, so the XML does not parse; index 99 where the table holds one
    // string, at index 0; a column of four letters, beyond the last column XFD; and row 1048577,
    // one past the last row a sheet can have.
    const Case cases[] = {
        {"<sheetData>", "<sheetData><row>", "não é XML válido"},
        {"<v>0</v>", "<v>99</v>", "texto inexistente"},
        {"<c r=\"A1\"", "<c r=\"AAAA1\"", "referência de célula inválida: AAAA1"},
        {"<c r=\"A1\"", "<c r=\"A1048577\"", "referência de célula inválida"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = file(QStringLiteral("danificada%1.xlsx").arg(n++));
        // Passing both texts to a single arg call fills %1 and %2 in one go, so a percent sign
        // within the first text would not be taken for a placeholder.
        ZEFRA_OPENPYXL_WORKBOOK(
            path, QStringLiteral("ws['A1'] = 'x'\nshared_strings(['x'])\n"
                                 "patch_sheet('%1', '%2')")
                      .arg(QString::fromUtf8(c.old), QString::fromUtf8(c.replacement)));
        try {
            XlsxReader::readFirstSheet(path);
            ADD_FAILURE() << c.why;
        } catch (const ESheetError& e) {
            // The message must open with the reading failure, not with the text for a file that is
            // no workbook: the archive opened and a part inside it is at fault.
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("Não foi possível ler a planilha ")))
                << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.why))) << e.text().toStdString();
        }
    }
}

TEST_F(XlsxReaderTest, ReadsFromBytesAsFromTheFile) {
    const QString path = file(QStringLiteral("bytes.xlsx"));
    ZEFRA_OPENPYXL_WORKBOOK(path, QStringLiteral("ws['B2'] = 'b'\nws['A1'] = 1.5"));
    const SheetGrid grid =
        XlsxReader::readFirstSheet(zefra::test::readFile(path), QStringLiteral("memória"));
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("b"));
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("1,5"));
    // "PK" is how a zip archive starts, so the first bytes look right and the failure has to come
    // from the missing rest.
    EXPECT_THROW(XlsxReader::readFirstSheet(QByteArray("PK"), QStringLiteral("memória")),
                 ESheetError);
}

TEST_F(XlsxReaderTest, ReadsWhatTheProgramWrites) {
    const QString path = file(QStringLiteral("nossa.xlsx"));
    XlsxWriter writer(path);
    writer.writeText(0, 0, QStringLiteral("Cliente"), true);
    // The writer takes row and column from 0, in the same order as the grid. The number format
    // does not carry over into the text read back: 10.5 with two decimals gives "10,5", and
    // midnight gives the date without a time.
    writer.writeNumber(1, 0, 10.5, QStringLiteral("#,##0.00"));
    writer.writeDateTime(1, 1, QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                         QStringLiteral("dd/mm/yyyy"));
    // The writer is still alive while the file is read below, so save() itself must leave a
    // complete workbook on disk.
    writer.save();
    const SheetGrid grid = XlsxReader::readFirstSheet(path);
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("Cliente"));
    EXPECT_EQ(grid.text(1, 0), QStringLiteral("10,5"));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("01/03/2026"));
}

// The second argument picks the 1904 system. In the 1900 system, serial 60 is 29 February 1900, a
// day that did not exist, so 59 and 61 are neighbouring real dates and the conversion has to shift
// by one day between them.
TEST(XlsxSerialDays, TheSpreadsheetsCalendar) {
    using xlsx::serialToDateTime;
    EXPECT_EQ(serialToDateTime(1, false)->date(), QDate(1900, 1, 1));
    EXPECT_EQ(serialToDateTime(59, false)->date(), QDate(1900, 2, 28));
    EXPECT_EQ(serialToDateTime(61, false)->date(), QDate(1900, 3, 1));
    EXPECT_EQ(serialToDateTime(2958465, false)->date(), QDate(9999, 12, 31));
    // The fraction falls less than a tenth of a millisecond short of midnight, so rounding the
    // time alone would give 24:00 on the old date. The carry has to reach the day: 46084 is 3
    // March and the result is 4 March.
    EXPECT_EQ(*serialToDateTime(46084.999999999, false),
              QDateTime(QDate(2026, 3, 4), QTime(0, 0)));  // rounds into the next day
    // Numbers outside the calendar give an empty optional rather than a wrapped date. 2958466 is
    // one past 31/12/9999.
    EXPECT_FALSE(serialToDateTime(-1, false));
    EXPECT_FALSE(serialToDateTime(2958466, false));
    EXPECT_EQ(serialToDateTime(0, true)->date(), QDate(1904, 1, 1));
}
