// The structures that keep a dataset's costs growing no faster than n·log n
// (the blocked record sequence, the lookup indexes kept in step with the
// view) checked against plain models: a vector, and a walk over the dataset.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <algorithm>
#include <vector>

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Collation.h"
#include "platform/dataset/RecordSequence.h"

using namespace zefra;

// Applies each random operation to the sequence and to a plain vector, then compares them. The
// seed is fixed, so a failure repeats with the same operations.
TEST(RecordSequence, BehavesAsAVectorAcrossBlockSplitsAndMerges) {
    QRandomGenerator rng(42);
    RecordSequence seq;
    std::vector<int> model;
    int next = 0;
    // Compares size, bulk copy and iterator walk separately, since each reads the blocks in its
    // own way. An ASSERT in here returns from the lambda alone, so the test goes on after
    // recording the failure.
    auto same = [&] {
        ASSERT_EQ(seq.size(), static_cast<int>(model.size()));
        ASSERT_EQ(seq.toVector(), model);
        std::vector<int> walked;
        for (int id : seq) walked.push_back(id);
        ASSERT_EQ(walked, model);
    };
    // Grows well past several blocks, then shrinks to nothing, twice.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 6000; ++i) {
            // Seven draws in ten add an id and three remove one, so a round gains about 0.4 ids
            // per step and reaches roughly 2,400 after 6,000 steps.
            const int op = static_cast<int>(rng.bounded(10));
            if (op < 2) {
                seq.push_back(next);
                model.push_back(next++);
            } else if (op < 7 || model.empty()) {
                // The bound is exclusive, so the extra one allows insertion at the very end: with
                // 3 ids, at runs from 0 to 3.
                const int at = static_cast<int>(rng.bounded(static_cast<int>(model.size()) + 1));
                seq.insert(at, next);
                model.insert(model.begin() + at, next++);
            } else {
                const int at = static_cast<int>(rng.bounded(static_cast<int>(model.size())));
                seq.erase(at);
                model.erase(model.begin() + at);
            }
            if (!model.empty()) {
                // Reads one random position after each operation, which catches an index left
                // stale by the change just made, long before the full comparison.
                const int at = static_cast<int>(rng.bounded(static_cast<int>(model.size())));
                ASSERT_EQ(seq[at], model[static_cast<size_t>(at)]);
            }
        }
        same();
        while (!model.empty()) {
            const int at = static_cast<int>(rng.bounded(static_cast<int>(model.size())));
            seq.erase(at);
            model.erase(model.begin() + at);
            // A full comparison costs a walk, so it runs just when the size is a multiple of 997.
            // From about 2,400 ids that means 1994, 997 and 0.
            if (model.size() % 997 == 0) same();
        }
        same();
    }
    // A bulk assignment of sorted ids, then binary searches over it.
    std::vector<int> sorted(5000);
    // The ids are the even numbers 0 to 9998, so odd targets fall between two ids. Searching 4097
    // passes 4096 at index 2048 and must give 2049; -1 gives 0, and 9999 or 20000 gives 5000, one
    // past the last.
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = static_cast<int>(2 * i);
    seq.assign(sorted);
    for (int want : {-1, 0, 1, 2, 4097, 9998, 9999, 20000}) {
        const int at = seq.lowerBound([&](int id) { return id < want; });
        EXPECT_EQ(at, std::lower_bound(sorted.begin(), sorted.end(), want) - sorted.begin())
            << want;
    }
    seq.clear();
    EXPECT_TRUE(seq.empty());
    // With no ids the answer is 0 even for a predicate that accepts everything.
    EXPECT_EQ(seq.lowerBound([](int) { return true; }), 0);
}

namespace {

// A dataset changed at random while lookups, locates and bookmarks are
// checked against a walk over what it shows.
class LookupModel : public ::testing::Test {
protected:
    TClientDataSet ds;
    QRandomGenerator rng{20240611};
    int serial = 0;

    // One shown record as walk() read it. Its index in the vector plus one is the RecNo expected
    // for it.
    struct Seen {
        QString codigo, grupo;
        int qtd;
        TBookmark mark;
    };

    // The index "desc" differs from the others used here in both ways at once: it ignores case,
    // and DescFields names qtd alone as the descending field.
    void SetUp() override {
        ds.FieldDefs().Add("codigo", ftString, 20);
        ds.FieldDefs().Add("grupo", ftString, 20);
        ds.FieldDefs().Add("qtd", ftInteger);
        ds.FieldDefs().Add("preco", ftFloat);
        ds.CreateDataSet();
        auto& desc = ds.IndexDefs().Add("desc", "grupo;qtd", ixDescending | ixCaseInsensitive);
        desc.DescFields = "qtd";
    }

    // The texts collide on purpose: some differ by case alone, some by an accent, one is empty,
    // and one extends another with a character outside Latin-1.
    QString group() {
        static const char* groups[] = {"Ábaco", "abaco", "ABACO", "bola",
                                       "Bola",  "",      "caixa", "bola€"};
        return QString::fromUtf8(groups[rng.bounded(8)]);
    }
    void setFields() {
        ds.FieldByName("codigo").setAsString(QStringLiteral("C%1").arg(rng.bounded(400)));
        const QString g = group();
        if (g.isEmpty() && rng.bounded(2))
            ds.FieldByName("grupo").Clear();  // null beside empty texts
        else
            ds.FieldByName("grupo").setAsString(g);
        ds.FieldByName("qtd").setAsInteger(static_cast<int>(rng.bounded(30)));
        // Stores zeros of both signs: one draw in three gives -0.0, and the others give 0, 1.5, 3,
        // 4.5 or 6.
        ds.FieldByName("preco").setAsFloat(rng.bounded(3) == 0 ? -0.0 : rng.bounded(5) * 1.5);
    }

    // Reads the records in the current order and under the current filter. It moves the cursor and
    // leaves it at Eof, so callers must position it again before relying on the current record.
    std::vector<Seen> walk() {
        std::vector<Seen> out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out.push_back({ds.FieldByName("codigo").AsString(), ds.FieldByName("grupo").AsString(),
                           ds.FieldByName("qtd").AsInteger(), ds.GetBookmark()});
        return out;
    }

    // Makes one random change. Out of 100 draws, 45 append, 15 insert, 20 edit, 12 delete, 4
    // switch the index and 4 toggle the filter, so the dataset grows overall. When no record is
    // shown the step appends whatever was drawn, because the other record operations need a
    // position to go to.
    void change() {
        const int op = static_cast<int>(rng.bounded(100));
        const int n = ds.RecordCount();
        if (op < 45 || n == 0) {
            ds.Append();
            setFields();
            ds.Post();
        } else if (op < 60) {
            // RecNo counts from 1 while bounded(n) gives 0 to n - 1.
            ds.setRecNo(1 + static_cast<int>(rng.bounded(n)));
            ds.Insert();
            setFields();
            ds.Post();
        } else if (op < 80) {
            ds.setRecNo(1 + static_cast<int>(rng.bounded(n)));
            ds.Edit();
            if (rng.bounded(2))
                setFields();
            else
                ds.FieldByName("preco").setAsFloat(99);  // a field no index holds
            ds.Post();
        } else if (op < 92) {
            ds.setRecNo(1 + static_cast<int>(rng.bounded(n)));
            ds.Delete();
        } else if (op < 96) {
            switch (rng.bounded(4)) {
                case 0:
                    ds.setIndexFieldNames("");
                    break;
                case 1:
                    ds.setIndexFieldNames("codigo");
                    break;
                case 2:
                    ds.setIndexName("desc");
                    break;
                default:
                    ds.setIndexFieldNames("qtd;codigo");
            }
        } else {
            // The filter text stays the same and Filtered flips, so records with qtd from 0 to 8
            // disappear and later come back. That exercises lookups and bookmarks on records that
            // are hidden but not deleted.
            ds.setFilter("qtd > 8");
            ds.setFiltered(!ds.Filtered());
        }
    }

    // Works out each expected position from the snapshot, then asks the dataset. The snapshot must
    // come from walk() with no change in between, or the positions no longer match.
    void checkLookups(const std::vector<Seen>& shown) {
        // Exact, without regard to case, several fields, and a partial key.
        const QString codigo = QStringLiteral("C%1").arg(rng.bounded(400));
        const QString grupo = group();
        const int qtd = static_cast<int>(rng.bounded(30));
        // Gives the 1-based position of the first match, in the form RecNo uses, or -1 when
        // nothing matches.
        auto first = [&](auto pred) {
            for (size_t i = 0; i < shown.size(); ++i)
                if (pred(shown[i])) return static_cast<int>(i) + 1;
            return -1;
        };
        const int byCode = first([&](const Seen& s) { return s.codigo == codigo; });
        const int byGroup = first([&](const Seen& s) { return s.grupo == grupo; });
        // Folding ignores case but keeps accents: "abaco" matches "ABACO" and not "Ábaco".
        const int byGroupCi = first([&](const Seen& s) {
            return s.grupo.size() == grupo.size() && s.grupo.toCaseFolded() == grupo.toCaseFolded();
        });
        const int byBoth = first([&](const Seen& s) { return s.grupo == grupo && s.qtd == qtd; });
        // A prefix can match several codes: "C1" accepts C1, C10 to C19 and C100 to C199, and the
        // first one shown is expected.
        const int byPrefix = first([&](const Seen& s) { return s.codigo.startsWith(codigo); });

        // Lookup returns the qtd of the first match, and null when there is none. setFields()
        // gives every posted record a qtd, so null cannot be mistaken for a stored value.
        const FieldValue looked = ds.Lookup("codigo", {FieldValue(codigo)}, "qtd");
        if (byCode < 0)
            EXPECT_TRUE(looked.isNull());
        else
            EXPECT_EQ(looked, FieldValue(shown[static_cast<size_t>(byCode - 1)].qtd));
        auto locate = [&](const QString& fields, std::vector<FieldValue> values,
                          TLocateOptions options, int expected) {
            // Locate must agree on whether there is a match and, if so, stop on the first one in
            // view order. The position is not checked after a miss.
            const bool found = ds.Locate(fields, values, options);
            ASSERT_EQ(found, expected > 0) << fields.toStdString() << " " << expected;
            if (found) {
                ASSERT_EQ(ds.RecNo(), expected) << fields.toStdString();
            }
        };
        locate("codigo", {FieldValue(codigo)}, 0, byCode);
        locate("grupo", {FieldValue(grupo)}, 0, byGroup);
        locate("grupo", {FieldValue(grupo)}, loCaseInsensitive, byGroupCi);
        locate("grupo;qtd", {FieldValue(grupo), FieldValue(qtd)}, 0, byBoth);
        locate("codigo", {FieldValue(codigo)}, loPartialKey, byPrefix);
        // A float zero finds the negative zeros too, as a walk does.
        const int byZero = [&] {
            // Seen holds no preco, so this expectation needs its own walk. The comparison with 0.0
            // accepts -0.0 as well, and the lookup must do the same although the two differ in
            // their bits.
            ds.First();
            for (int i = 1; !ds.Eof(); ds.Next(), ++i)
                if (!ds.FieldByName("preco").IsNull() && ds.FieldByName("preco").AsFloat() == 0.0)
                    return i;
            return -1;
        }();
        locate("preco", {FieldValue(0.0)}, 0, byZero);
    }
};

}  // namespace

// Runs 1,500 random changes and checks every fifth one, so several changes can pile up before the
// dataset is asked for a position. That tests indexes brought up to date after a batch as well as
// after a single change.
TEST_F(LookupModel, LookupsLocatesAndBookmarksAgreeWithAWalk) {
    std::vector<TBookmark> marks;
    for (int step = 0; step < 1500; ++step) {
        change();
        if (step % 5 != 0) continue;
        const std::vector<Seen> shown = walk();
        ASSERT_EQ(ds.RecordCount(), static_cast<int>(shown.size()));
        checkLookups(shown);
        // Bookmarks taken earlier: valid exactly while their record is shown.
        for (const TBookmark& m : marks) {
            auto it = std::find_if(shown.begin(), shown.end(),
                                   [&](const Seen& s) { return s.mark == m; });
            // A mark whose record is filtered out must be refused now and accepted again once the
            // filter is lifted, so refused marks stay in the list.
            ASSERT_EQ(ds.BookmarkValid(m), it != shown.end());
            if (it != shown.end()) {
                ds.GotoBookmark(m);
                ASSERT_EQ(ds.RecNo(), static_cast<int>(it - shown.begin()) + 1);
            }
        }
        // Adds one random mark per check until there are 40. They are kept to the end, so they
        // live through later edits, deletions and changes of order.
        if (!shown.empty() && marks.size() < 40)
            marks.push_back(shown[rng.bounded(static_cast<int>(shown.size()))].mark);
    }
}

TEST(DataSetAtScale, AFillUnderAnIndexComesOutInOrder) {
    // Posts under an index find their places when positions are asked for:
    // now and then during the fill, and all at once at its end.
    QRandomGenerator rng(7);
    TClientDataSet ds;
    ds.FieldDefs().Add("n", ftInteger);
    ds.FieldDefs().Add("grupo", ftString, 10);
    ds.FieldDefs().Add("qtd", ftInteger);
    ds.CreateDataSet();
    ds.setIndexFieldNames("grupo;qtd");
    ds.setFilter("qtd > 5");
    ds.setFiltered(true);
    TClientDataSet all;
    // Cloning with true drops the index and the filter, so this cursor shows the records that ds
    // hides.
    all.CloneCursor(ds, true);
    struct Kept {
        QString grupo;
        int qtd, n;
    };
    std::vector<Kept> kept;
    static const char* groups[] = {"b", "a", "C", "á", "c"};
    for (int n = 0; n < 3000; ++n) {
        const QString g = QString::fromUtf8(groups[rng.bounded(5)]);
        const int qtd = static_cast<int>(rng.bounded(20));
        ds.AppendRecord({n, g, qtd});
        // Mirrors the filter by hand: kept holds just the records that ds should show, in the
        // order they were posted.
        if (qtd > 5) kept.push_back({g, qtd, n});
        // Asks for positions about once in 50 posts, so the pending records are placed in batches
        // of uneven size.
        if (rng.bounded(50) == 0) {
            // A record with qtd of 5 or less is hidden as soon as it is posted, so there is no
            // current position to check for it.
            if (qtd > 5) {
                ASSERT_EQ(ds.FieldByName("n").AsInteger(), n);  // on the record just posted
                ASSERT_GE(ds.RecNo(), 1);
            }
            ASSERT_EQ(ds.RecordCount(), static_cast<int>(kept.size()));
        }
    }
    // The expected order is spelled out as a list so that the test does not lean on the collation
    // it checks. The sort is stable, so records with equal grupo and qtd must stay in posting
    // order.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        auto rank = [](const QString& g) {
            return QStringList{"a", "á", "b", "c", "C"}.indexOf(g);
        };
        if (rank(a.grupo) != rank(b.grupo)) return rank(a.grupo) < rank(b.grupo);
        return a.qtd < b.qtd;
    });
    std::vector<int> walked;
    for (ds.First(); !ds.Eof(); ds.Next()) walked.push_back(ds.FieldByName("n").AsInteger());
    // The sizes must match before the loop below indexes both vectors.
    ASSERT_EQ(walked.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(walked[i], kept[i].n) << i;
    EXPECT_EQ(all.RecordCount(), 3000);  // the clone sees every record
}

TEST(DataSetAtScale, LargeSortsAndLookupsAgreeWithAPlainSort) {
    // Above 65,536 entries an index sort first spreads them into buckets,
    // and walks read ahead: the order must be the one a plain sort gives.
    constexpr int kRecords = 70000;
    QRandomGenerator rng(99);
    static const char* words[] = {"maçã", "Maca", "maca", "ábaco", "abaco", "Zebra", "Ωmega", ""};
    struct Rec {
        QString nome;
        int qtd, n;
    };
    std::vector<Rec> model;
    TClientDataSet ds;
    ds.FieldDefs().Add("nome", ftString, 40);
    ds.FieldDefs().Add("qtd", ftInteger);
    ds.FieldDefs().Add("n", ftInteger);
    ds.CreateDataSet();
    for (int n = 0; n < kRecords; ++n) {
        // Eight words and 30 numbers give 240 names, so many records share a name and some share
        // name and qtd. Those ties show whether the large sort keeps posting order.
        const QString nome =
            QString::fromUtf8(words[rng.bounded(8)]) + QString::number(rng.bounded(30));
        const int qtd = static_cast<int>(rng.bounded(1000)) - 500;
        ds.AppendRecord({nome, qtd, n});
        model.push_back({nome, qtd, n});
    }
    auto& def = ds.IndexDefs().Add("ordem", "nome;qtd", ixDescending);
    def.DescFields = "qtd";
    ds.setIndexName("ordem");
    // Same keys as the index: nome ascending, then qtd descending because DescFields names it.
    // Being stable, it leaves ties in order of n.
    std::stable_sort(model.begin(), model.end(), [](const Rec& a, const Rec& b) {
        const int c = collate(a.nome, b.nome, false);
        if (c != 0) return c < 0;
        return a.qtd > b.qtd;
    });
    int i = 0;
    // The field is fetched once and follows the cursor, which saves a search by name for each of
    // the 70,000 records.
    TField& n = ds.FieldByName("n");
    for (ds.First(); !ds.Eof(); ds.Next(), ++i)
        ASSERT_EQ(n.AsInteger(), model[static_cast<size_t>(i)].n) << i;
    // Catches a walk that ends early, which the comparisons inside the loop would not notice.
    EXPECT_EQ(i, kRecords);
    // The lookup index over all of them (built on the second lookup).
    for (int k = 0; k < 50; ++k) {
        // The keys come from an existing record, so Locate must succeed. Where duplicates exist,
        // the answer is the first of them in index order, not the record drawn.
        const Rec& want = model[rng.bounded(kRecords)];
        const auto first = std::find_if(model.begin(), model.end(), [&](const Rec& r) {
            return r.nome == want.nome && r.qtd == want.qtd;
        });
        ASSERT_TRUE(ds.Locate("nome;qtd", {FieldValue(want.nome), FieldValue(want.qtd)}));
        EXPECT_EQ(ds.RecNo(), static_cast<int>(first - model.begin()) + 1);
    }
}
