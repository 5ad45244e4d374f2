/*
 * Exercises a dataset through its cursor: movement, editing and posting, bookmarks, clones and the
 * signals sent to views. Most tests fill a small two-field dataset and read the outcome back by
 * walking it. Records belong to a store that several cursors may share, while position, index and
 * filter belong to each cursor. Much of the checking therefore asks whether an operation still
 * means the same record after another cursor, a new order or an emptied dataset has moved things.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/dataset/ClientDataSet.h"

using namespace zefra;

namespace {

// Gives each test a fresh, open and empty dataset, since the framework builds a new fixture object
// every time.
class Items : public ::testing::Test {
protected:
    TClientDataSet ds;
    void SetUp() override {
        ds.setObjectName("CDSItem");
        ds.FieldDefs().Add("codigo", ftString, 20);
        ds.FieldDefs().Add("qtd", ftInteger);
        ds.CreateDataSet();
    }
    void add(const char* code, int qtd) { ds.AppendRecord({code, qtd}); }
    // Lists the codes in view order and returns to the record that was current, so tests can check
    // the cursor afterwards. Call it after Post or Cancel: its First() would post or drop a record
    // still being edited. On an empty dataset there is no bookmark to return to.
    QStringList codes() {
        QStringList out;
        TBookmark here = ds.GetBookmark();
        for (ds.First(); !ds.Eof(); ds.Next()) out << ds.FieldByName("codigo").AsString();
        if (!here.isEmpty() && ds.BookmarkValid(here)) ds.GotoBookmark(here);
        return out;
    }
};

}  // namespace

TEST_F(Items, CursorMovesAndReportsItsEnds) {
    // With no records both ends are true at once and RecNo is -1 rather than 0.
    EXPECT_TRUE(ds.Bof());
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), -1);
    EXPECT_TRUE(ds.IsEmpty());
    add("A", 1);
    add("B", 2);
    add("C", 3);
    EXPECT_EQ(ds.RecNo(), 3);  // on the record just posted
    EXPECT_FALSE(ds.Eof());
    ds.First();
    EXPECT_TRUE(ds.Bof());
    EXPECT_FALSE(ds.Eof());
    EXPECT_EQ(ds.FieldByName("codigo").AsString(), "A");
    ds.Next();
    EXPECT_FALSE(ds.Bof());
    EXPECT_EQ(ds.RecNo(), 2);
    ds.Next();
    ds.Next();  // past the last: Eof, still on the last record
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.FieldByName("codigo").AsString(), "C");
    // The cursor had stayed on record 3 at Eof, so one step back lands on 2, not on 3.
    ds.Prior();
    EXPECT_FALSE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 2);
    ds.Last();
    EXPECT_TRUE(ds.Eof());
    // MoveBy returns the distance really covered: from record 3 just two steps back are possible,
    // so -5 yields -2 and sets Bof.
    EXPECT_EQ(ds.MoveBy(-5), -2);
    EXPECT_TRUE(ds.Bof());
    ds.setRecNo(2);
    EXPECT_EQ(ds.FieldByName("qtd").AsInteger(), 2);
    EXPECT_EQ(ds.RecordCount(), 3);
}

TEST_F(Items, EditingThroughTheRecordBuffer) {
    add("A", 1);
    add("B", 2);
    ds.First();
    // Browse mode refuses a value.
    EXPECT_THROW(ds.FieldByName("qtd").setAsInteger(5), EDatabaseError);
    ds.Edit();
    EXPECT_EQ(ds.State(), dsEdit);
    ds.FieldByName("qtd").setAsInteger(10);
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName("qtd").AsInteger(), 1);
    ds.Edit();
    ds.FieldByName("qtd").setAsInteger(10);
    ds.Next();  // moving away posts a modified record
    ds.First();
    EXPECT_EQ(ds.FieldByName("qtd").AsInteger(), 10);

    // Insert goes before the current record; Append at the end.
    ds.setRecNo(2);
    // Record 2 is B, so the new record takes its place and B moves to 3.
    ds.Insert();
    ds.FieldByName("codigo").setAsString("X");
    ds.Post();
    EXPECT_EQ(codes(), QStringList({"A", "X", "B"}));
    EXPECT_EQ(ds.FieldByName("codigo").AsString(), "X");
    ds.Append();
    ds.First();  // an untouched new record is dropped when the cursor moves
    EXPECT_EQ(ds.RecordCount(), 3);
    // Setting a field is what makes the difference from the case above: this record is modified,
    // so First() posts it instead of dropping it.
    ds.Append();
    ds.FieldByName("codigo").setAsString("Z");
    ds.First();
    EXPECT_EQ(codes(), QStringList({"A", "X", "B", "Z"}));

    // Delete leaves the cursor on the next record, or the new last one.
    ds.setRecNo(2);
    // Deletes X, between A and B, so the cursor takes B, which moved up. Deleting the last record
    // Z below has nothing after it and falls back to B.
    ds.Delete();
    EXPECT_EQ(ds.FieldByName("codigo").AsString(), "B");
    ds.Last();
    ds.Delete();
    EXPECT_EQ(ds.FieldByName("codigo").AsString(), "B");
    EXPECT_EQ(codes(), QStringList({"A", "B"}));
    // Delete while inserting drops the new record only.
    ds.Append();
    ds.FieldByName("codigo").setAsString("N");
    ds.Delete();
    EXPECT_EQ(ds.RecordCount(), 2);
}

TEST_F(Items, EditOnAnEmptyDataSetInsertsAndEmptyDeleteRefuses) {
    ds.Edit();
    EXPECT_EQ(ds.State(), dsInsert);
    ds.Cancel();
    EXPECT_THROW(ds.Delete(), EDatabaseError);
    ds.Close();
    // A closed dataset refuses movement and counting, yet Eof still answers true, so a loop that
    // tests it first simply does not run.
    EXPECT_THROW(ds.First(), EDatabaseError);
    EXPECT_THROW(ds.RecordCount(), EDatabaseError);
    EXPECT_TRUE(ds.Eof());
    ds.Open();  // fields defined: opens empty
    EXPECT_TRUE(ds.Active());
    // Without field definitions there is nothing to open or create, so both calls must throw.
    TClientDataSet none;
    EXPECT_THROW(none.Open(), EDatabaseError);
    EXPECT_THROW(none.CreateDataSet(), EDatabaseError);
}

TEST_F(Items, RequiredReadOnlyAndEvents) {
    ds.FieldByName("codigo").setRequired(true);
    ds.Append();
    ds.FieldByName("qtd").setAsInteger(1);
    try {
        ds.Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.text(), QString::fromUtf8("O campo 'codigo' precisa ter um valor"));
    }
    // A refused Post leaves the state as it was, so the caller can fill the field and post again,
    // or cancel.
    EXPECT_EQ(ds.State(), dsInsert);  // the record is still being inserted
    ds.Cancel();
    ds.FieldByName("codigo").setRequired(false);
    ds.FieldByName("qtd").setReadOnly(true);
    ds.Append();
    EXPECT_THROW(ds.FieldByName("qtd").setAsInteger(2), EDatabaseError);
    ds.Cancel();
    ds.FieldByName("qtd").setReadOnly(false);

    int scrolls = 0, posts = 0;
    // Values set by OnNewRecord are defaults and leave Modified false, so a record holding nothing
    // else still counts as untouched.
    ds.OnNewRecord = [](TClientDataSet& d) { d.FieldByName("qtd").setAsInteger(1); };
    ds.AfterPost = [&](TClientDataSet&) { ++posts; };
    ds.AfterScroll = [&](TClientDataSet&) { ++scrolls; };
    ds.Append();
    EXPECT_EQ(ds.FieldByName("qtd").AsInteger(), 1);
    EXPECT_FALSE(ds.Modified());
    ds.FieldByName("codigo").setAsString("A");
    ds.Post();
    add("B", 2);
    ds.First();
    ds.Next();
    // Both ways of adding a record, Append with Post and AppendRecord, run AfterPost.
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(scrolls, 2);
}

TEST_F(Items, EmptyDataSetAndAutoIncrement) {
    add("A", 1);
    add("B", 2);
    ds.EmptyDataSet();
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_TRUE(ds.Eof());
    TClientDataSet auto_;
    auto_.FieldDefs().Add("id", ftAutoInc);
    auto_.FieldDefs().Add("nome", ftString, 10);
    auto_.CreateDataSet();
    // A null in the auto-increment field asks for the next number, so the second record gets 2.
    auto_.AppendRecord({FieldValue(), "a"});
    auto_.AppendRecord({FieldValue(), "b"});
    EXPECT_EQ(auto_.FieldByName("id").AsInteger(), 2);
}

TEST_F(Items, BookmarksNameRecordsNotPositions) {
    add("C", 3);
    add("A", 1);
    add("B", 2);
    ds.First();
    // C is first in posting order and third under the index, so a bookmark that stored a position
    // would land on A.
    TBookmark c = ds.GetBookmark();
    ds.setIndexFieldNames("codigo");
    ds.First();
    EXPECT_EQ(ds.FieldByName("codigo").AsString(), "A");
    ASSERT_TRUE(ds.BookmarkValid(c));
    ds.GotoBookmark(c);
    EXPECT_EQ(ds.FieldByName("codigo").AsString(), "C");
    EXPECT_EQ(ds.RecNo(), 3);
    // Hidden by the filter or deleted: not valid any more.
    ds.setFilter("qtd < 3");
    ds.setFiltered(true);
    EXPECT_FALSE(ds.BookmarkValid(c));
    EXPECT_THROW(ds.GotoBookmark(c), EDatabaseError);
    // Hiding a record makes its bookmark invalid for a while; the same bookmark works again once
    // the filter is off. Deletion below is final.
    ds.setFiltered(false);
    ds.GotoBookmark(c);
    ds.Delete();
    EXPECT_FALSE(ds.BookmarkValid(c));
    TClientDataSet other;
    other.FieldDefs().Add("x", ftInteger);
    other.CreateDataSet();
    EXPECT_FALSE(other.BookmarkValid(ds.GetBookmark()));
}

TEST_F(Items, ClonesShareTheRecordsButNotTheCursor) {
    add("B", 2);
    add("A", 1);
    ds.setIndexFieldNames("codigo");
    TClientDataSet clone;
    // False carries the index over to the clone; true, used for the next one, starts in natural
    // order.
    clone.CloneCursor(ds, false);
    EXPECT_EQ(clone.IndexFieldNames(), "codigo");
    clone.First();
    EXPECT_EQ(clone.FieldByName("codigo").AsString(), "A");
    TClientDataSet plain;
    plain.CloneCursor(ds, true);
    plain.First();
    EXPECT_EQ(plain.FieldByName("codigo").AsString(), "B");  // natural order
    // A change through one cursor is seen by the others.
    plain.Append();
    plain.FieldByName("codigo").setAsString("0");
    plain.Post();
    EXPECT_EQ(ds.RecordCount(), 3);
    clone.First();
    EXPECT_EQ(clone.FieldByName("codigo").AsString(), "0");
    // ds is sorted by codigo, so its first record is the "0" just added. In natural order that
    // same record is last, which is why plain.Last() must show the 99.
    ds.First();
    ds.Edit();
    ds.FieldByName("qtd").setAsInteger(99);
    ds.Post();
    plain.Last();
    EXPECT_EQ(plain.FieldByName("qtd").AsInteger(), 99);
    // The source closing leaves the clone working on the records.
    ds.Close();
    EXPECT_EQ(clone.RecordCount(), 3);
    EXPECT_THROW(clone.CloneCursor(ds, false), EDatabaseError);
}

TEST_F(Items, AnEditNeverLandsOnAnotherRecord) {
    add("A", 1);
    add("B", 2);
    add("C", 3);
    TClientDataSet clone;
    clone.CloneCursor(ds, true);
    // The other cursor deletes the record being edited: Post refuses and
    // changes nothing, neither the neighbour nor anything else.
    ds.First();
    ds.Edit();
    ds.FieldByName("qtd").setAsInteger(100);
    // Without index or filter the clone's first record is the very A that ds is editing.
    clone.First();
    clone.Delete();
    EXPECT_THROW(ds.Post(), EDatabaseError);
    // Post threw and the edit is still open, so it has to be cancelled before the cursor can be
    // used for reading.
    ds.Cancel();
    EXPECT_EQ(codes(), QStringList({"B", "C"}));
    ds.First();
    EXPECT_EQ(ds.FieldByName("qtd").AsInteger(), 2);

    // The other cursor empties the dataset, and fills it again: the edit
    // refuses whether the records are gone or new ones stand where they were.
    for (bool refilled : {false, true}) {
        ds.First();
        ds.Edit();
        ds.FieldByName("qtd").setAsInteger(100);
        clone.EmptyDataSet();
        // N now stands at the position the edited record had. A Post that went by position would
        // write 100 over its 7.
        if (refilled) clone.AppendRecord({"N", 7});
        EXPECT_THROW(ds.Post(), EDatabaseError) << refilled;
        ds.Cancel();
        EXPECT_EQ(ds.RecordCount(), refilled ? 1 : 0);
        if (refilled) {
            EXPECT_EQ(clone.FieldByName("qtd").AsInteger(), 7);
        } else {
            clone.AppendRecord({"B", 2});
        }
    }

    // An edit of a record the other cursor left alone goes through.
    ds.First();
    ds.Edit();
    ds.FieldByName("qtd").setAsInteger(8);
    // Adding another record must not disturb the open edit: the 8 goes to N, the first record, and
    // Z keeps its 9.
    clone.AppendRecord({"Z", 9});
    ds.Post();
    clone.First();
    EXPECT_EQ(clone.FieldByName("qtd").AsInteger(), 8);
}

TEST_F(Items, BookmarksFromBeforeTheRecordsWereEmptiedAreRefused) {
    add("A", 1);
    add("B", 2);
    ds.Last();
    // Marks the second of two records. The refill again has two, so a bookmark compared by
    // position or count alone would wrongly land on Y.
    const TBookmark before = ds.GetBookmark();
    ds.EmptyDataSet();
    add("X", 1);
    add("Y", 2);
    EXPECT_FALSE(ds.BookmarkValid(before));
    EXPECT_THROW(ds.GotoBookmark(before), EDatabaseError);

    ds.Last();
    const TBookmark beforeClose = ds.GetBookmark();
    ds.Close();
    // The field definitions survive Close, so the dataset can be created again, and bookmarks from
    // its earlier life must be refused here too.
    ds.CreateDataSet();
    add("P", 1);
    add("Q", 2);
    EXPECT_FALSE(ds.BookmarkValid(beforeClose));
    EXPECT_THROW(ds.GotoBookmark(beforeClose), EDatabaseError);
    ds.First();
    EXPECT_EQ(ds.FieldByName("codigo").AsString(), "P");
}

TEST_F(Items, DisabledControlsTellViewsOnceAtTheEnd) {
    QSignalSpy changed(&ds, &TClientDataSet::dataSetChanged);
    QSignalSpy moved(&ds, &TClientDataSet::cursorMoved);
    // Disabling nests: two calls need two EnableControls, and the first of them must send nothing.
    ds.DisableControls();
    ds.DisableControls();
    for (int i = 0; i < 10; ++i) add("X", i);
    ds.First();
    ds.EnableControls();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(ds.ControlsDisabled());
    ds.EnableControls();
    // Ten posts and a move collapse into one signal of each kind. Once controls are enabled, a
    // single post is announced at once and brings the count to 2.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_FALSE(ds.ControlsDisabled());
    add("Y", 1);
    EXPECT_EQ(changed.count(), 2);
}
