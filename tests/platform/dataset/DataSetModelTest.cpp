/*
 * Puts a DataSetModel over a TClientDataSet and checks that grid and dataset stay in step in both
 * directions. Values flow out through the fields' labels, formats and visibility; edits flow back
 * through setData into the fields and are posted. The cursor is shared state: a row picked in the
 * view moves it, and moving it selects a row. The tests count model resets to see when the grid is
 * told to reload.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTableView>

#include "platform/dataset/view/DataSetModel.h"
#include "support/RecordingUserInterface.h"

using namespace zefra;

namespace {

// GoogleTest builds a new fixture for each test, so edits in one test do not reach another. One of
// the four fields is hidden and the third record has a null amount, which the column and sorting
// checks rely on.
class Grid : public ::testing::Test {
protected:
    // The models get this dataset's address. They are locals of the test bodies, so they are
    // destroyed before the fixture's members.
    TClientDataSet ds;
    void SetUp() override {
        ds.setObjectName("CDSParcelas");
        ds.FieldDefs().Add("numero", ftInteger);
        ds.FieldDefs().Add("vencimento", ftDate);
        ds.FieldDefs().Add("valor", ftCurrency);
        ds.FieldDefs().Add("interno", ftString, 10);
        ds.CreateDataSet();
        ds.FieldByName("numero").setDisplayLabel("Parcela");
        ds.FieldByName("vencimento").setDisplayLabel("Vencimento");
        ds.FieldByName("valor").setDisplayLabel("Valor");
        ds.FieldByName("valor").setDisplayFormat("#,0.00");
        ds.FieldByName("interno").setVisible(false);
        ds.AppendRecord({1, QDate(2024, 5, 10), Currency::fromRaw(12345000), "x"});
        ds.AppendRecord({2, QDate(2024, 6, 10), Currency::fromRaw(500000), "y"});
        ds.AppendRecord({3, QDate(2024, 7, 10), FieldValue(), "z"});
        // Appending leaves the cursor on the last record; going back to the first gives the view a
        // known starting row.
        ds.First();
    }
};

}  // namespace

TEST_F(Grid, ShowsVisibleFieldsWithTheirLabelsAndFormats) {
    DataSetModel model(&ds);
    // Four fields are defined, but "interno" is not visible, so the default columns are three.
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Parcela");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Valor");
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), "1.234,50");
    EXPECT_EQ(model.data(model.index(0, 2), Qt::EditRole).toString(), "1.234,50");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "10/06/2024");
    EXPECT_EQ(model.data(model.index(2, 2)).toString(), "");
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_EQ(model.fieldNameAt(1), "vencimento");

    // A grid's own columns, titles and colours.
    model.setColumns({{"valor", "Valor R$", 80, QColor(Qt::yellow)},
                      {"interno", "", 0, {}},
                      {"sumiu", "X", 0, {}}});
    // The third column names a field the dataset does not have; it still counts, so the positions
    // of the others do not shift.
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Valor R$");
    // An empty title falls back to the field name. Naming a hidden field explicitly is enough to
    // show it.
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "interno");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "y");
    EXPECT_EQ(model.data(model.index(0, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::yellow));
    EXPECT_FALSE(
        model.data(model.index(0, 2)).isValid());  // a column whose field is gone stays empty

    // Sorting and filtering the dataset reorders the grid.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    ds.setIndexFieldNames("valor");
    // A new order must cost exactly one reset, after which rows are read again from the start.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "");  // the null value first
    ds.setFilter("numero > 1");
    ds.setFiltered(true);
    // The filter leaves instalments 2 and 3 in the view, and the row count follows.
    EXPECT_EQ(model.rowCount(), 2);
    ds.Close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(Grid, TheViewAndTheCursorFollowEachOther) {
    DataSetModel model(&ds);
    QTableView view;
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    model.attachView(&view);
    EXPECT_EQ(view.currentIndex().row(), 0);
    view.setCurrentIndex(model.index(2, 1));
    // Model rows count from zero and RecNo from one, so row 2 is record 3.
    EXPECT_EQ(ds.RecNo(), 3);
    ds.First();
    EXPECT_EQ(view.currentIndex().row(), 0);
    ds.Locate("numero", 2);
    EXPECT_EQ(view.currentIndex().row(), 1);
    // Controls disabled: the grid waits for the end.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    ds.DisableControls();
    // Six short records join the three of the fixture, which gives the nine rows checked below.
    // Fields without a value stay null.
    for (int i = 4; i < 10; ++i) ds.AppendRecord({i});
    ds.Last();
    EXPECT_EQ(reset.count(), 0);
    ds.EnableControls();
    // The six appends and the move to the end are reported together as a single reset.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 9);
    EXPECT_EQ(view.currentIndex().row(), 8);
}

TEST_F(Grid, EditsGoBackThroughTheFields) {
    // Collects the message a refused edit gives, so the test can read it through lastMessage.
    ScopedRecordingUi dialogs;
    DataSetModel model(&ds);
    ASSERT_TRUE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
    // setData does the whole edit: it moves the cursor to the row, writes through the field and
    // posts, so the state is back to browsing afterwards.
    EXPECT_TRUE(model.setData(model.index(1, 2), "2.000,75"));
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.FieldByName("valor").AsCurrency(), Currency::fromRaw(20007500));
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), "2.000,75");
    // A value the field cannot take: a message, and nothing changes.
    EXPECT_FALSE(model.setData(model.index(0, 1), "31/02/2024"));
    EXPECT_TRUE(dialogs.lastMessage().contains("31/02/2024"))
        << dialogs.lastMessage().toStdString();
    // The refused edit has to be cancelled as well; left open, it would hold the record in edit
    // state.
    EXPECT_EQ(ds.State(), dsBrowse);
    ds.First();
    EXPECT_EQ(ds.FieldByName("vencimento").AsDate(), QDate(2024, 5, 10));
    // Read-only grids and fields refuse edits.
    ds.FieldByName("numero").setReadOnly(true);
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    model.setReadOnly(true);
    // The amount column was editable above, so this refusal comes from the model's own read-only
    // switch.
    EXPECT_FALSE(model.setData(model.index(0, 2), "1"));
}
