/*
 * Checks the grid helpers against an in-memory dataset shown in a table view: filtering keys,
 * sorting from title clicks, keeping column widths and exporting to a spreadsheet, then the
 * read-only memo window. The grid tests start from the same three records, and the view follows
 * the dataset's cursor, so moving the cursor changes what the helpers see. The export is judged by
 * opening the written .xlsx as a zip archive and reading its XML, which keeps the checks
 * independent of the code that wrote it. Global hooks replaced during a test are put back by that
 * same test.
 */
#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <pugixml.hpp>

#include "core/UFuncoesGrid.h"
#include "core/UFuncoesIni.h"
#include "platform/dataset/view/DataSetModel.h"
#include "platform/sheet/XlsxWriter.h"
#include "support/TestSupport.h"

using namespace zefra;

namespace {

// The records are entered as B, A, C, an order that differs from both the ascending and the
// descending sort. The member order matters: destruction runs backwards, so the view goes before
// its model and the model before its dataset.
class Grids : public ::testing::Test {
protected:
    TClientDataSet ds;
    std::unique_ptr<DataSetModel> model;
    QTableView grid;
    QTemporaryDir dir;
    void SetUp() override {
        ds.setObjectName("CDSProduto");
        ds.FieldDefs().Add("PROcodigo", ftString, 60);
        ds.FieldDefs().Add("PROdescricao", ftString, 200);
        ds.FieldDefs().Add("QtdEtq", ftInteger);
        ds.FieldDefs().Add("PROvalor_unitario", ftCurrency);
        ds.FieldDefs().Add("PROauxFABRICACAO", ftDate);
        ds.CreateDataSet();
        ds.FieldByName("PROcodigo").setDisplayLabel(QString::fromUtf8("Código"));
        ds.FieldByName("PROvalor_unitario").setDisplayFormat("#,0.00");
        // Raw currency counts ten-thousandths: 12345000 is 1234.50 and the 25000 below is 2.50.
        ds.AppendRecord({"B", QString::fromUtf8("Régua 30 cm"), 2, Currency::fromRaw(12345000),
                         QDate(2024, 3, 1)});
        // Four values for five fields leave the date of this record unset; the next record has a
        // null price instead.
        ds.AppendRecord({"A", "Caneta", 0, Currency::fromRaw(25000)});
        ds.AppendRecord({"C", "Borracha", 5, FieldValue(), QDate(2023, 12, 31)});
        ds.First();
        model = std::make_unique<DataSetModel>(&ds);
        model->attachView(&grid);
    }
    // Lists the codes in the current sort order. It walks the dataset's own cursor and ends on the
    // first record, so a caller loses its earlier position.
    QStringList codes() {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next()) out << ds.FieldByName("PROcodigo").AsString();
        ds.First();
        return out;
    }
};

// The cells of the first sheet of an .xlsx: reference ("A1") -> shown value
// (shared strings resolved), and the number format of numeric cells.
struct Sheet {
    std::map<QString, QString> value;
    std::map<QString, QString> numberFormat;
};

// Returns the unpacked bytes of one archive entry, or an empty array when the archive, the entry
// or the read cannot be opened.
QByteArray zipEntry(const QString& file, const QString& entry) {
    QuaZip zip(file);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(entry)) return {};
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Joins three parts of the workbook: the cells hold indexes into the shared strings and into the
// cell styles, and a style in turn names a number format by id.
Sheet readSheet(const QString& file) {
    Sheet sheet;
    pugi::xml_document strings, cells, styles;
    QByteArray s = zipEntry(file, "xl/sharedStrings.xml"),
               c = zipEntry(file, "xl/worksheets/sheet1.xml"), st = zipEntry(file, "xl/styles.xml");
    strings.load_buffer(s.constData(), s.size());
    cells.load_buffer(c.constData(), c.size());
    styles.load_buffer(st.constData(), st.size());
    std::vector<QString> shared;
    // Order is what matters here, since cells refer to a string by its position. A plain text
    // child is read; an entry made of formatted runs would come out empty.
    for (auto si : strings.child("sst").children("si"))
        shared.push_back(QString::fromUtf8(si.child("t").text().get()));
    std::map<int, QString> formats;
    for (auto f : styles.child("styleSheet").child("numFmts").children("numFmt"))
        formats[f.attribute("numFmtId").as_int()] =
            QString::fromUtf8(f.attribute("formatCode").value());
    // The position in this list is the style number found in a cell's s attribute, so no xf may be
    // skipped.
    std::vector<int> xfs;
    for (auto x : styles.child("styleSheet").child("cellXfs").children("xf"))
        xfs.push_back(x.attribute("numFmtId").as_int());
    for (auto row : cells.child("worksheet").child("sheetData").children("row")) {
        for (auto cell : row.children("c")) {
            QString ref = QString::fromUtf8(cell.attribute("r").value());
            QString v = QString::fromUtf8(cell.child("v").text().get());
            // Type "s" means that v holds an index, not the text: a 3 stands for the fourth shared
            // string.
            if (QString::fromUtf8(cell.attribute("t").value()) == "s")
                v = shared[static_cast<size_t>(v.toInt())];
            sheet.value[ref] = v;
            int style = cell.attribute("s").as_int(0);
            // Style 0 is the default and gets no entry. An id without a numFmt element is a
            // built-in format and is reported as its number.
            if (style > 0 && style < static_cast<int>(xfs.size())) {
                int id = xfs[static_cast<size_t>(style)];
                sheet.numberFormat[ref] = formats.count(id) ? formats[id] : QString::number(id);
            }
        }
    }
    return sheet;
}

}  // namespace

// The helper returns the key to let it through and 0 to swallow it. What it answers depends on the
// edit triggers, the dataset position and the current column.
TEST_F(Grids, KeysThatWouldAddRowsAreSwallowed) {
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int key : {int(Qt::Key_Insert), int(Qt::Key_Down), int(Qt::Key_Tab), int(Qt::Key_A)})
        EXPECT_EQ(NaoInsereDBGrid(&grid, &ds, key), key);  // a read-only grid keeps every key
    grid.setEditTriggers(QAbstractItemView::DoubleClicked);
    EXPECT_EQ(NaoInsereDBGrid(&grid, &ds, Qt::Key_Insert), 0);
    EXPECT_EQ(NaoInsereDBGrid(&grid, &ds, Qt::Key_Down), Qt::Key_Down);  // not the last record
    ds.Last();
    EXPECT_EQ(NaoInsereDBGrid(&grid, &ds, Qt::Key_Down), 0);
    // Column 1 still has visible columns to its right, so Tab passes even on the last record.
    grid.setCurrentIndex(model->index(2, 1));
    EXPECT_EQ(NaoInsereDBGrid(&grid, &ds, Qt::Key_Tab), Qt::Key_Tab);
    // Hiding column 4 makes column 3 the last visible one, which shows that hidden columns do not
    // count.
    grid.setColumnHidden(4, true);
    grid.setCurrentIndex(model->index(2, 3));  // the last visible column
    EXPECT_EQ(NaoInsereDBGrid(&grid, &ds, Qt::Key_Tab), 0);
    EXPECT_EQ(NaoInsereDBGrid(&grid, &ds, Qt::Key_Up), Qt::Key_Up);
}

// The two directions use different properties: ascending sets IndexFieldNames, descending selects
// a named index made of the upper-case field name and _INV. Setting one has to clear the other.
TEST_F(Grids, TitleClicksSortUpThenDown) {
    DoubleClickTitleGrid(&grid, 0);
    EXPECT_EQ(ds.IndexFieldNames(), "PROcodigo");
    EXPECT_EQ(codes(), QStringList({"A", "B", "C"}));
    DoubleClickTitleGrid(&grid, 0);
    EXPECT_EQ(ds.IndexName(), "PROCODIGO_INV");
    EXPECT_TRUE(ds.IndexFieldNames().isEmpty());
    EXPECT_EQ(codes(), QStringList({"C", "B", "A"}));
    DoubleClickTitleGrid(&grid, 0);
    EXPECT_EQ(codes(), QStringList({"A", "B", "C"}));
    DoubleClickTitleGrid(&grid, 0);
    EXPECT_EQ(ds.IndexDefs().Count(), 1);  // the descending index is added once
    // Another column starts ascending again. The quantities 2, 0 and 5 of B, A and C put A first.
    DoubleClickTitleGrid(&grid, 2);
    EXPECT_EQ(ds.IndexFieldNames(), "QtdEtq");
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(ds.FieldByName("PROcodigo").AsString(), "A");
    QTableView other;
    DoubleClickTitleGrid(&other, 0);  // a grid without a dataset: nothing happens
}

// Widths 50, 60, 70, 80 and 90 are stored under the column index as key. They are then changed to
// 33, so a restored column can be told from one left alone.
TEST_F(Grids, ColumnWidthsAreSavedAndRestored) {
    const QString ini = dir.filePath("CONFIG_APPS.ini");
    for (int c = 0; c < 5; ++c) grid.setColumnWidth(c, 50 + 10 * c);
    pSizeDBGrid(&grid, ini, "GRAVAR");
    EXPECT_EQ(fLerINI(ini, "PICKING_COLUNAS", "0"), "50");
    EXPECT_EQ(fLerINI(ini, "PICKING_COLUNAS", "4"), "90");
    fGravarINI(ini, "PICKING_COLUNAS", "2", "largo");
    for (int c = 0; c < 5; ++c) grid.setColumnWidth(c, 33);
    pSizeDBGrid(&grid, ini, "gravar");  // the mode is compared exactly: nothing
    EXPECT_EQ(fLerINI(ini, "PICKING_COLUNAS", "0"), "50");
    pSizeDBGrid(&grid, ini, "LER");
    EXPECT_EQ(grid.columnWidth(0), 50);
    EXPECT_EQ(grid.columnWidth(2), 33);  // not an integer: unchanged
    EXPECT_EQ(grid.columnWidth(4), 90);
    // Painting must be on again after the widths are loaded, or the grid would stay frozen.
    EXPECT_TRUE(grid.updatesEnabled());
}

TEST_F(Grids, SpreadsheetExportHoldsWhatTheGridShows) {
    QStringList opened;
    // The hook is global and the replacement refers to a local list, so it must be restored before
    // the test ends.
    auto saved = pubAbrirPlanilha;
    pubAbrirPlanilha = [&](const QString& f) { opened << f; };
    ds.Last();
    // A name without an extension gets .xlsx, and the returned path is the one handed to the hook.
    const QString file = pExpXLS(ds, dir.filePath("itens"));
    pubAbrirPlanilha = saved;
    EXPECT_EQ(file, dir.filePath("itens.xlsx"));
    EXPECT_EQ(opened, QStringList({file}));
    EXPECT_EQ(ds.RecNo(), 3);  // the cursor is back where it was
    EXPECT_FALSE(ds.ControlsDisabled());
    Sheet sheet = readSheet(file);
    EXPECT_EQ(sheet.value["A1"], QString::fromUtf8("Código"));
    EXPECT_EQ(sheet.value["B1"], "PROdescricao");
    EXPECT_EQ(sheet.value["D1"], "PROvalor_unitario");
    EXPECT_EQ(sheet.value["A2"], "B");
    EXPECT_EQ(sheet.value["B2"], QString::fromUtf8("Régua 30 cm"));
    EXPECT_EQ(sheet.value["C2"], "2");
    EXPECT_EQ(sheet.value["D2"].toDouble(), 1234.5);
    // The field's display format "#,0.00" is written in the spreadsheet's own form.
    EXPECT_EQ(sheet.numberFormat["D2"], "#,##0.00");
    // Spreadsheet dates count days from 30/12/1899: 1 January 2024 is 45292, and 60 days later
    // gives 45352.
    EXPECT_EQ(sheet.value["E2"].toDouble(), 45352.0);  // 01/03/2024 as a spreadsheet date
    EXPECT_EQ(sheet.numberFormat["E2"], "dd/mm/yyyy");
    EXPECT_EQ(sheet.value["D3"].toDouble(), 2.5);
    EXPECT_EQ(sheet.value.count("D4"), 0u);  // null stays empty
    EXPECT_EQ(sheet.value.count("A5"), 0u);

    // A file that cannot be written raises and opens nothing.
    opened.clear();
    pubAbrirPlanilha = [&](const QString& f) { opened << f; };
    EXPECT_THROW(pExpXLS(ds, dir.filePath("falta/pasta/x.xlsx")), ESheetError);
    EXPECT_THROW(pExpXLS(ds, ""), ESheetError);
    pubAbrirPlanilha = saved;
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(ds.ControlsDisabled());
}

// The exception comes from the dataset in the middle of the walk, when the controls are disabled.
// They have to be enabled again on that path too.
TEST_F(Grids, AnExportThatFailsHalfWayLeavesTheGridLive) {
    int moves = 0;
    // The first move passes and the second throws, so the export has begun before it fails.
    ds.AfterScroll = [&](TClientDataSet&) {
        if (++moves == 2) throw EDatabaseError("falha ao ler o registro");
    };
    EXPECT_THROW(pExpXLS(ds, dir.filePath("itens")), EDatabaseError);
    ds.AfterScroll = nullptr;
    EXPECT_FALSE(ds.ControlsDisabled());
    // The grid follows the dataset again.
    ds.Last();
    // Rows count from 0, so the third record is row 2.
    EXPECT_EQ(grid.currentIndex().row(), 2);
}

TEST(MostrarMemo, ShowsACopyOfTheLinesReadOnly) {
    QPlainTextEdit source;
    source.setPlainText("linha 1\nlinha 2 com um texto longo");
    std::unique_ptr<QDialog> window = fJanelaMemo(source.toPlainText());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Informação"));
    EXPECT_EQ(window->size(), QSize(640, 480));
    EXPECT_TRUE(window->windowFlags() & Qt::Tool);
    auto* memo = window->findChild<QPlainTextEdit*>("Memo");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->toPlainText(), source.toPlainText());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->font().family(), "Fixedsys");
    // Modal: it returns when the user closes it.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    // This call blocks in an event loop of its own, where the timer queued above fires. Queued
    // after the call, the timer would never get its turn.
    MostrarMemo(&source);
    SUCCEED();
}
