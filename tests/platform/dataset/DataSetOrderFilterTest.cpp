/*
 * Checks which records of a TClientDataSet are visible and in what order: index order, filter
 * expressions, the filter callback and Locate, together with the text comparison and LIKE matching
 * under them. A fixture supplies five items chosen for their ties, nulls, accents and mixed case,
 * and its helpers read the visible codes from first to last. Index and filter are state of the
 * dataset that lasts until replaced, even through CreateDataSet, so the steps inside a test depend
 * on the ones before. Post puts a record where its key belongs or drops it from the view.
 */
#include <gtest/gtest.h>

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Collation.h"
#include "platform/dataset/FilterExpression.h"

using namespace zefra;

namespace {

// Item rows as the label window holds them.
class Products : public ::testing::Test {
protected:
    TClientDataSet ds;
    void SetUp() override {
        ds.setObjectName("CDSProduto");
        ds.FieldDefs().Add("PROcodigo", ftString, 60);
        ds.FieldDefs().Add("PROdescricao", ftString, 200);
        ds.FieldDefs().Add("QtdEtq", ftInteger);
        ds.FieldDefs().Add("PROvalor_unitario", ftCurrency);
        ds.FieldDefs().Add("PROauxFABRICACAO", ftDate);
        ds.FieldDefs().Add("ITEcodtab", ftString, 30);
        ds.CreateDataSet();
        // C-10 and A-50 share price and date, so they show how ties are handled. B-30 has no date
        // and A-50 no table code, for the null rules, and the codes mix upper and lower case.
        add("C-10", "Caneta azul", 0, 250, QDate(2024, 1, 10), "100");
        add("a-20", "Água mineral", 3, 199, QDate(2024, 2, 1), "200");
        add("B-30", "agua com gás", 1, 1050, {}, "100");
        add("c-40", "Caderno O'Brien", 0, 2500, QDate(2023, 12, 31), "300");
        add("A-50", "Abacate", 2, 250, QDate(2024, 1, 10), {});
    }
    // Prices come in cents and Currency counts ten-thousandths, hence the factor 100: 250 becomes
    // raw 25000, which is 2.50. An empty QDate or a null table pointer ends up as a null field.
    void add(const char* code, const char* desc, int qtd, int cents, QDate made,
             const char* table) {
        ds.AppendRecord({code, QString::fromUtf8(desc), qtd, Currency::fromRaw(cents * 100LL), made,
                         table ? FieldValue(table) : FieldValue()});
    }
    // Reads the field over the visible records, in the current order. It leaves the cursor at the
    // end, so a test that cares about the cursor must check it before calling this.
    QStringList column(const char* field = "PROcodigo") {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next()) out << ds.FieldByName(field).AsString();
        return out;
    }
    // The filter is switched off while options and text change, so no half-changed pair is
    // applied; a bad expression then raises when it is switched on. It is off again on return,
    // which keeps the cases independent.
    QStringList filtered(const QString& expr, TFilterOptions opts = 0) {
        ds.setFiltered(false);
        ds.setFilterOptions(opts);
        ds.setFilter(expr);
        ds.setFiltered(true);
        QStringList out = column();
        ds.setFiltered(false);
        return out;
    }
};

}  // namespace

TEST(Collation, SortsAsAPortugueseReaderExpects) {
    QStringList words = {"banana", "Água",     "agua",   "Abacate", "açúcar", "acido",
                         "Zebra",  "1º lugar", "-traço", "éter",    "Ética"};
    std::sort(words.begin(), words.end(),
              [](const QString& a, const QString& b) { return collate(a, b, false) < 0; });
    // Signs come before digits and digits before letters. Accents decide between words whose
    // letters are otherwise equal: "agua" goes before "Água", yet "açúcar" follows "acido" because
    // u comes after i.
    EXPECT_EQ(words, QStringList({"-traço", "1º lugar", "Abacate", "acido", "açúcar", "agua",
                                  "Água", "banana", "éter", "Ética", "Zebra"}));
    // Words that differ in case alone are still ordered, lower case first, so a case-sensitive
    // sort has one definite result.
    EXPECT_LT(collate(u"abc", u"ABC", false), 0);
    EXPECT_EQ(collate(u"abc", u"ABC", true), 0);
    // Ignoring case does not mean ignoring accents: these two remain different words.
    EXPECT_NE(collate(u"agua", u"água", true), 0);
    EXPECT_TRUE(sameTextIgnoringCase(u"ETIQUETA.FR3", u"Etiqueta.fr3"));
    EXPECT_TRUE(startsWithText(u"Caneta azul", u"CAN", true));
    EXPECT_FALSE(startsWithText(u"Caneta azul", u"CAN", false));
}

TEST_F(Products, IndexFieldNamesAndIndexDefinitions) {
    ds.setIndexFieldNames("QtdEtq;PROdescricao");
    // C-10 and c-40 both have quantity 0, so the second key decides: "Caderno" comes before
    // "Caneta". The rest follow with 1, 2 and 3.
    EXPECT_EQ(column(), QStringList({"c-40", "C-10", "B-30", "A-50", "a-20"}));
    // DescFields limits the descending option to the price. The codes still rise, so A-50 comes
    // before C-10 at the shared price of 2.50.
    ds.IndexDefs().Add("Desc", "PROvalor_unitario;PROcodigo", ixDescending).DescFields =
        "PROvalor_unitario";
    ds.setIndexName("desc");
    // Choosing an index by name, whatever its case, replaces the field list, so the two settings
    // do not compete.
    EXPECT_TRUE(ds.IndexFieldNames().isEmpty());
    EXPECT_EQ(column(), QStringList({"c-40", "B-30", "A-50", "C-10", "a-20"}));
    ds.IndexDefs().Add("CodCI", "PROcodigo", ixCaseInsensitive);
    ds.setIndexName("CodCI");
    EXPECT_EQ(column(), QStringList({"a-20", "A-50", "B-30", "C-10", "c-40"}));
    ds.IndexDefs().Add("CodInv", "PROcodigo", ixDescending | ixCaseInsensitive);
    // No DescFields here, so the descending option applies to the code itself, and the list is the
    // exact reverse of the one before.
    ds.setIndexName("CodInv");
    EXPECT_EQ(column(), QStringList({"c-40", "C-10", "B-30", "A-50", "a-20"}));
    // Nulls sort first; equal keys keep the order they were added in.
    ds.setIndexFieldNames("PROauxFABRICACAO");
    // B-30 has no date and leads, c-40 is from 2023, and C-10 and A-50 share a day and stay as
    // added.
    EXPECT_EQ(column(), QStringList({"B-30", "c-40", "C-10", "A-50", "a-20"}));
    // Unknown names refuse and keep the order in force.
    EXPECT_THROW(ds.setIndexFieldNames("nada"), EDatabaseError);
    EXPECT_EQ(ds.IndexFieldNames(), "PROauxFABRICACAO");
    EXPECT_THROW(ds.setIndexName("nada"), EDatabaseError);
    // Clearing the index brings back the order of insertion, so sorting must not lose that order.
    ds.setIndexFieldNames("");
    EXPECT_EQ(column(), QStringList({"C-10", "a-20", "B-30", "c-40", "A-50"}));
}

TEST_F(Products, PostedRecordsTakeTheirPlaceInTheOrder) {
    ds.setIndexFieldNames("QtdEtq;PROcodigo");
    ds.First();  // C-10 (0)
    ds.Edit();
    // Quantity 9 is the highest, so the record goes from first to fifth when it is posted.
    ds.FieldByName("QtdEtq").setAsInteger(9);
    ds.Post();
    EXPECT_EQ(ds.RecNo(), 5);  // the cursor follows the record
    EXPECT_EQ(ds.FieldByName("PROcodigo").AsString(), "C-10");
    ds.Append();
    ds.FieldByName("PROcodigo").setAsString("Z");
    ds.FieldByName("QtdEtq").setAsInteger(2);
    ds.Post();
    // Z has quantity 2 like A-50 and a later code, so it lands between A-50 and a-20, in fourth
    // place, although it was appended.
    EXPECT_EQ(ds.RecNo(), 4);
    EXPECT_EQ(column(), QStringList({"c-40", "B-30", "A-50", "Z", "a-20", "C-10"}));
    // Records posted with the key of others stay in order, whichever way
    // they come (appended, edited, several in a row).
    ds.setIndexFieldNames("QtdEtq");
    // 2, 0 and 9 are already present as keys, so each new record meets equals, at the start, in
    // the middle and at the end of the order.
    for (int qtd : {2, 0, 2, 9}) {
        ds.Append();
        ds.FieldByName("PROcodigo").setAsString(QStringLiteral("N%1").arg(qtd));
        ds.FieldByName("QtdEtq").setAsInteger(qtd);
        ds.Post();
        EXPECT_EQ(ds.FieldByName("QtdEtq").AsInteger(), qtd);  // the cursor follows it
    }
    // The first record has quantity 0; raising it to 2 drops it among several records with that
    // key.
    ds.First();
    ds.Edit();
    ds.FieldByName("QtdEtq").setAsInteger(2);
    ds.Post();
    QStringList keys = column("QtdEtq");
    // The list is compared with a sorted copy of itself, so the test fixes the order of the keys
    // but not which record comes first among equals.
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(keys, sorted);
    EXPECT_EQ(keys.size(), 10);
    // An index survives the dataset being re-created.
    ds.CreateDataSet();
    // CreateDataSet left no records but kept the quantity index, so 1 must come before 2 although
    // it is added second.
    add("2", "", 2, 0, {}, nullptr);
    add("1", "", 1, 0, {}, nullptr);
    EXPECT_EQ(column(), QStringList({"1", "2"}));
}

// No index is set, so the expected codes stand in the order of insertion. Numbers in an expression
// use a decimal point, while quoted dates are day-first.
TEST_F(Products, FilterExpressions) {
    // A few rows need a second look. 'C*' matches by beginning unless foNoPartialCompare is given.
    // Quantity 1 times the highest 64-bit integer equals it and fails the "greater" test, while 2
    // and 3 pass. '%ÁGUA%' misses "agua com gás", whose capitals carry no accent.
    struct Case {
        const char* expr;
        QStringList expected;
        TFilterOptions opts = 0;
    } cases[] = {
        {"QTDETQ > 0", {"a-20", "B-30", "A-50"}},
        {"QtdEtq = 0 or QtdEtq >= 3", {"C-10", "a-20", "c-40"}},
        {"NOT (QtdEtq = 0) AND PROvalor_unitario < 10", {"a-20", "A-50"}},
        {"PROvalor_unitario = 2.5", {"C-10", "A-50"}},
        {"PROvalor_unitario <> 2.5", {"a-20", "B-30", "c-40"}},
        {"ITEcodtab = 100", {"C-10", "B-30"}},  // a text field against a number
        {"ITEcodtab = '100'", {"C-10", "B-30"}},
        {"ITEcodtab IS NULL", {"A-50"}},
        {"ITEcodtab IS NOT NULL and ITEcodtab <> '100'", {"a-20", "c-40"}},
        {"PROdescricao = 'Caderno O''Brien'", {"c-40"}},
        {"PROdescricao like 'Ca%'", {"C-10", "c-40"}},
        {"PROdescricao like '%a_ul'", {"C-10"}},
        {"PROdescricao not like '%a%'", {}},
        {"PROcodigo like 'c%'", {"c-40"}},
        {"PROcodigo like 'c%'", {"C-10", "c-40"}, foCaseInsensitive},
        {"PROcodigo = 'C*'", {"C-10"}},
        {"PROcodigo = 'C*'", {}, foNoPartialCompare},
        {"PROcodigo in ('A-50', 'B-30')", {"B-30", "A-50"}},
        {"PROauxFABRICACAO = '10/01/2024'", {"C-10", "A-50"}},
        {"PROauxFABRICACAO < '01/01/2024'", {"c-40"}},
        {"year(PROauxFABRICACAO) = 2024 and month(PROauxFABRICACAO) = 2", {"a-20"}},
        {"[PROcodigo] = 'B-30'", {"B-30"}},
        {"substring(PROcodigo, 3, 1) = '5'", {"A-50"}},
        {"QtdEtq * 2 + 1 = 7", {"a-20"}},
        {"QtdEtq <= 2", {"C-10", "B-30", "c-40", "A-50"}},  // 2 itself stays
        {"QtdEtq >= 3", {"a-20"}},
        // Past 64 bits whole numbers go on as real ones.
        {"QtdEtq * 9223372036854775807 > 9223372036854775807", {"a-20", "A-50"}},
        {"-(QtdEtq - 9223372036854775807 - 2) > 0", {"C-10", "a-20", "B-30", "c-40", "A-50"}},
        {"upper(PROdescricao) like '%ÁGUA%'", {"a-20"}},
    };
    // The expression is printed with a failure, since the rows of the table have no names of their
    // own.
    for (const auto& c : cases) EXPECT_EQ(filtered(c.expr, c.opts), c.expected) << c.expr;
}

TEST(FilterOnTexts, AGreaterTextAgreesWithTheIndexOrder) {
    TClientDataSet ds;
    ds.FieldDefs().Add("Nome", ftString, 20);
    ds.CreateDataSet();
    // "Ana" and "ana" are both present because their order is the delicate point: by character
    // codes "ana" would be the greater, by collation it comes first.
    for (const char* nome : {"Anabela", "Ana", "Ab", "Zé", "ana", "Bia"})
        ds.AppendRecord({QString::fromUtf8(nome)});
    ds.setFilter("Nome > 'Ana'");
    ds.setFiltered(true);
    QStringList kept;
    for (ds.First(); !ds.Eof(); ds.Next()) kept << ds.FieldByName("Nome").AsString();
    // "ana" is left out, as lower case sorts before "Ana", and so is "Ab". The survivors stand in
    // the order they were added.
    EXPECT_EQ(kept, QStringList({"Anabela", "Zé", "Bia"}));
    // The same records, in the same relation, as the index orders them.
    ds.setFiltered(false);
    ds.setIndexFieldNames("Nome");
    QStringList ordered;
    for (ds.First(); !ds.Eof(); ds.Next()) ordered << ds.FieldByName("Nome").AsString();
    // What follows "Ana" in index order must be exactly what the filter kept.
    const QStringList after = ordered.mid(ordered.indexOf("Ana") + 1);
    QStringList keptInOrder = kept;
    // The kept names are put in index order by their positions in the indexed list, since the two
    // lists were read in different orders.
    std::sort(keptInOrder.begin(), keptInOrder.end(), [&](const QString& a, const QString& b) {
        return ordered.indexOf(a) < ordered.indexOf(b);
    });
    EXPECT_EQ(after, keptInOrder);
}

TEST_F(Products, TheItemSearchFilterOfTheLabelWindow) {
    // The four conditions the label window joins, with the typed text upper-cased.
    auto search = [](const QString& typed) {
        // A quote in the typed text is doubled, or it would end the quoted pattern early: o'n
        // becomes '%O''N%'.
        QString p =
            QStringLiteral("'%") + typed.toUpper().replace("'", "''") + QStringLiteral("%'");
        // arg is applied to each piece before they are joined. A typed 1 makes the pattern '%1%',
        // and a later arg over the joined text would take that %1 for a placeholder.
        return QStringLiteral("   ( upper(PROcodigo)            like %1 ) ").arg(p) +
               QStringLiteral("or ( upper(PROdescricao)         like %1 ) ").arg(p) +
               QStringLiteral("or ( upper(PROdescricao_familia) like %1 ) ").arg(p) +
               QStringLiteral("or ( upper(PROean)               like %1 ) ").arg(p);
    };
    // The new fields take effect with the next CreateDataSet, which also discards the five items
    // of the fixture.
    ds.Close();
    ds.FieldDefs().Add("PROdescricao_familia", ftString, 50);
    ds.FieldDefs().Add("PROean", ftString, 14);
    ds.CreateDataSet();
    ds.AppendRecord({"X1", "Caneta", 1});
    ds.AppendRecord({"X2", "Borracha"});  // family and EAN null
    ds.AppendRecord({"X3", "Lápis O'Neil"});
    EXPECT_EQ(filtered(search("can")), QStringList({"X1"}));
    EXPECT_EQ(filtered(search("")), QStringList({"X1", "X2", "X3"}));  // null texts match '%%'
    // The quote doubled by the search is read back as a single one, so it matches O'Neil.
    EXPECT_EQ(filtered(search("o'n")), QStringList({"X3"}));
}

TEST_F(Products, FilterRulesAndCallback) {
    ds.setFilter("QtdEtq > 0");
    ds.setFiltered(true);
    EXPECT_EQ(ds.RecordCount(), 3);
    // A record that stops passing leaves the view when posted.
    ds.First();
    // The first visible record is a-20. At quantity 0 it fails the filter, and the cursor goes on
    // to B-30, which took its place.
    ds.Edit();
    ds.FieldByName("QtdEtq").setAsInteger(0);
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.FieldByName("PROcodigo").AsString(), "B-30");
    // A bad expression is refused with a message and the old filter stays.
    try {
        ds.setFilter("QtdEtq > ");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.text().startsWith(QString::fromUtf8("Expressão de filtro inválida")))
            << e.text().toStdString();
    }
    EXPECT_EQ(ds.Filter(), "QtdEtq > 0");
    EXPECT_EQ(ds.RecordCount(), 2);
    // An unknown field and an unclosed text are refused at once because the filter is on.
    EXPECT_THROW(ds.setFilter("nada = 1"), EDatabaseError);
    EXPECT_THROW(ds.setFilter("PROcodigo = 'aberto"), EDatabaseError);
    // The filter stays in force on the re-created dataset.
    ds.CreateDataSet();
    add("N0", "", 0, 0, {}, nullptr);
    add("N1", "", 1, 0, {}, nullptr);
    // N0 has quantity 0 and stays hidden, although it was added after the dataset was emptied.
    EXPECT_EQ(column(), QStringList({"N1"}));
    // The callback and the expression both have to accept.
    ds.setOnFilterRecord(
        [](TClientDataSet& d) { return d.FieldByName("PROcodigo").AsString() != "N1"; });
    // The expression rejects N0 and the callback rejects N1, so nothing is left.
    EXPECT_EQ(ds.RecordCount(), 0);
    ds.setFilter("");
    // With the expression cleared the callback still decides alone, and switching Filtered off
    // below suspends it too.
    EXPECT_EQ(column(), QStringList({"N0"}));
    ds.setFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 2);
    // A filter set while off is checked when it is switched on.
    ds.setFilter("((");
    EXPECT_THROW(ds.setFiltered(true), EDatabaseError);
    // The failed switch leaves the filter off, so the dataset does not claim a filter it cannot
    // apply.
    EXPECT_FALSE(ds.Filtered());
}

TEST_F(Products, Locate) {
    ds.First();
    EXPECT_TRUE(ds.Locate("PROdescricao", "caneta azul", loCaseInsensitive));
    EXPECT_EQ(ds.FieldByName("PROcodigo").AsString(), "C-10");
    // The same search without the option fails, because the stored text begins with a capital C.
    EXPECT_FALSE(ds.Locate("PROdescricao", "caneta azul"));
    EXPECT_EQ(ds.RecNo(), 1);  // not found: the cursor stays
    EXPECT_TRUE(ds.Locate("PROdescricao", "AGUA", loCaseInsensitive | loPartialKey));
    EXPECT_EQ(ds.FieldByName("PROcodigo").AsString(), "B-30");  // accents count: Água is not agua
    // The values are texts for an integer and a money field. They are converted first, with the
    // decimal comma, and both keys must match: C-10 also costs 2.50 but has quantity 0.
    EXPECT_TRUE(ds.Locate("QtdEtq;PROvalor_unitario", {FieldValue("2"), FieldValue("2,5")}));
    EXPECT_EQ(ds.FieldByName("PROcodigo").AsString(), "A-50");
    EXPECT_TRUE(ds.Locate("qtdetq", 3));
    EXPECT_EQ(ds.RecNo(), 2);
    // A null as the sought value finds a null field, here the missing table code of A-50.
    EXPECT_TRUE(ds.Locate("ITEcodtab", FieldValue()));
    EXPECT_EQ(ds.FieldByName("PROcodigo").AsString(), "A-50");
    EXPECT_FALSE(ds.Locate("QtdEtq", "muitos"));  // cannot be an integer: nothing matches
    // Two fields and one value is a mistake of the caller, so it raises instead of reporting "not
    // found".
    EXPECT_THROW(ds.Locate("QtdEtq;PROcodigo", 1), EDatabaseError);
    EXPECT_EQ(ds.Lookup("PROcodigo", {"B-30"}, "QtdEtq"), FieldValue(1));
    // Lookup gives a null when no record matches. A match whose result field is null would look
    // the same.
    EXPECT_TRUE(ds.Lookup("PROcodigo", {"nada"}, "QtdEtq").isNull());
    // Locate sees only what the filter lets through, in the current order.
    ds.setFilter("QtdEtq = 0");
    ds.setFiltered(true);
    // B-30 is still in the dataset, but its quantity of 1 keeps it outside the filter.
    EXPECT_FALSE(ds.Locate("PROcodigo", "B-30"));
    ds.setIndexFieldNames("PROvalor_unitario");
    EXPECT_TRUE(ds.Locate("PROcodigo", "c", loPartialKey | loCaseInsensitive));
    // C-10 and c-40 both begin with c when case is ignored; C-10 is the cheaper one and so the
    // first in price order.
    EXPECT_EQ(ds.FieldByName("PROcodigo").AsString(), "C-10");
}

TEST(LikeMatch, Patterns) {
    EXPECT_TRUE(likeMatch(u"abc", u"a%", false));
    EXPECT_TRUE(likeMatch(u"abc", u"%c", false));
    EXPECT_TRUE(likeMatch(u"abc", u"%b%", false));
    EXPECT_TRUE(likeMatch(u"abc", u"a_c", false));
    // The first b cannot end the match, since two characters would remain after its c. The percent
    // sign has to stretch to the second b.
    EXPECT_TRUE(likeMatch(u"abcbc", u"a%b_", false));
    // The pattern must cover the whole text: a_ stands for two characters and "abc" has three.
    EXPECT_FALSE(likeMatch(u"abc", u"a_", false));
    EXPECT_TRUE(likeMatch(u"", u"%", false));
    EXPECT_TRUE(likeMatch(u"ÁGUA", u"%gua", true));
    // The percent sign takes the accented letter in both calls, so it is the case of "gua" that
    // makes this one fail.
    EXPECT_FALSE(likeMatch(u"ÁGUA", u"%gua", false));
    EXPECT_TRUE(likeMatch(u"a%b", u"a%b", false));
}
