/*
 * Feeds JSON texts to pLoadJSONGenerica and checks its two results together: the name=value list
 * it returns and the rows it writes to a client dataset. The le helpers load a text, then walk the
 * dataset and join each row's five cells with pipes, so that a test compares plain strings. The
 * cases cover which part of a document becomes the records, how nested values are named and
 * numbered, and what happens to invalid text or a dataset that is already open.
 */
#include <gtest/gtest.h>

#include "OmieTestEnv.h"
#include "platform/dataset/ClientDataSet.h"

using namespace zefra;

namespace {

struct Lido {
    ListaNomeValor lista;
    QStringList linhas;  // "linha|id|id_sub|variavel|valor" per row
};

Lido le(const QString& texto, TClientDataSet& ds) {
    Lido r;
    r.lista = pLoadJSONGenerica(texto, ds);
    // Invalid text leaves a new dataset closed, so there are no rows to walk and only the list is
    // returned.
    if (!ds.Active()) return r;
    ds.First();
    while (!ds.Eof()) {
        QStringList cells;
        for (const char* f : {"linha", "id", "id_sub", "variavel", "valor"})
            cells << fCDSValor(&ds, QString::fromUtf8(f));
        r.linhas << cells.join(QLatin1Char('|'));
        ds.Next();
    }
    return r;
}

Lido le(const char* texto) {
    // Only the latest dataset is kept. Lido holds its own strings, so results of earlier calls
    // stay usable after the delete.
    static TClientDataSet* ds = nullptr;
    delete ds;  // a fresh dataset per reading
    ds = new TClientDataSet;
    return le(QString::fromUtf8(texto), *ds);
}

}  // namespace

TEST(OmieJSONGenerica, ATopLevelArrayIsTheRecords) {
    const Lido r =
        le(R"([{"data":"01/02/2026","valor":5.2010},{"data":"02/02/2026","valor":5.3}])");
    // linha runs on across the records while id counts them. Numbers keep the text they had in the
    // JSON, so 5.2010 does not lose its last zero.
    EXPECT_EQ(r.linhas, (QStringList{"1|1|0|data|01/02/2026", "2|1|0|valor|5.2010",
                                     "3|2|0|data|02/02/2026", "4|2|0|valor|5.3"}));
    EXPECT_EQ(r.lista.lines(), (QStringList{"[1].data=01/02/2026", "[1].valor=5.2010",
                                            "[2].data=02/02/2026", "[2].valor=5.3"}));
}

TEST(OmieJSONGenerica, TheFirstArrayMemberIsTheRecords) {
    const Lido r = le(
        R"({"@odata.context":"x","count":2,"value":[{"cotacaoCompra":5.1,"itens":["a","b","c"]},)"
        R"({"cotacaoCompra":5.2,"n":[[1],[2]]}],"fim":{"ok":true}})");
    // Members outside the records array get id 0. id_sub numbers the array values within one
    // record and starts again at the next, running on through nested arrays: n[1][1] is 1 and
    // n[2][1] is 2.
    EXPECT_EQ(r.linhas,
              (QStringList{"1|0|0|@odata.context|x", "2|0|0|count|2", "3|1|0|cotacaoCompra|5.1",
                           "4|1|1|itens[1]|a", "5|1|2|itens[2]|b", "6|1|3|itens[3]|c",
                           "7|2|0|cotacaoCompra|5.2", "8|2|1|n[1][1]|1", "9|2|2|n[2][1]|2",
                           "10|0|0|fim.ok|true"}));
    // The list carries the full path, value[1] included, where the dataset's variavel starts
    // inside the record.
    EXPECT_EQ(r.lista.name(2), QStringLiteral("value[1].cotacaoCompra"));
    EXPECT_EQ(r.lista.name(3), QStringLiteral("value[1].itens[1]"));
    EXPECT_EQ(r.lista.name(9), QStringLiteral("fim.ok"));
}

TEST(OmieJSONGenerica, ObjectsWithoutArraysScalarsAndEmptyLeaves) {
    // With no array, the whole object is record 1. The row keeps the real line break, while the
    // list stores it as a backslash and an n.
    EXPECT_EQ(le(R"({"a":1,"b":{"c":"x\ny"}})").linhas,
              (QStringList{"1|1|0|a|1", "2|1|0|b.c|x\ny"}));
    EXPECT_EQ(le(R"({"a":1,"b":{"c":"x\ny"}})").lista.value(QStringLiteral("b.c")),
              QStringLiteral("x\\ny"));
    EXPECT_EQ(le("  \r\n 12.50 \t").linhas, QStringList{"1|1|0|valor|12.50"});
    EXPECT_EQ(le("  \r\n 12.50 \t").lista.lines(), QStringList{"valor=12.50"});
    EXPECT_EQ(le(R"({"n":null,"o":{},"r":[{"l":[]}]})").linhas,
              (QStringList{"1|0|0|n|", "2|0|0|o|", "3|1|0|l|"}));
    // An empty records array gives no row of its own.
    EXPECT_EQ(le(R"({"n":1,"r":[]})").linhas, QStringList{"1|0|0|n|1"});
}

TEST(OmieJSONGenerica, InvalidJsonLeavesTheDataSetAlone) {
    test::ScopedOmieGlobais globais;
    TClientDataSet ds;
    const Lido r = le(QStringLiteral("{nao e json"), ds);
    EXPECT_EQ(r.lista.lines(), QStringList{QStringLiteral("erro=JSON invalido")});
    EXPECT_EQ(pubOmieUltimoErro, QStringLiteral("JSON invalido"));
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(ds.FieldDefs().Count(), 0);
    EXPECT_EQ(le(QString(), ds).lista.value(QStringLiteral("erro")),
              QStringLiteral("JSON invalido"));
}

TEST(OmieJSONGenerica, AnOpenDataSetKeepsItsRowsAndMissingFieldsAreSkipped) {
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("linha"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("variavel"), ftWideString, 5);
    ds.FieldDefs().Add(QStringLiteral("valor"), ftWideString, 3);
    ds.CreateDataSet();
    // The second load adds to the first one's row and restarts linha at 1. Text is cut to the
    // field size: 12345 becomes 123 in a field of 3.
    le(QStringLiteral(R"({"a":"12345"})"), ds);
    const Lido r = le(QStringLiteral(R"({"longo_nome":"abcdef"})"), ds);
    EXPECT_EQ(r.linhas, (QStringList{"1|||a|123", "1|||longo|abc"}));
    EXPECT_EQ(r.lista.lines(),
              QStringList{QStringLiteral("longo_nome=abcdef")});  // whole in the list

    TClientDataSet novo;
    EXPECT_EQ(pLoadJSONGenerica(QStringLiteral("[1,\n2]"), novo).lines(),
              (QStringList{"[1]=1", "[2]=2"}));
    EXPECT_EQ(novo.FieldByName(QStringLiteral("valor")).Size(), 2000);
    EXPECT_EQ(novo.FieldByName(QStringLiteral("variavel")).Size(), 250);
    EXPECT_EQ(novo.FieldByName(QStringLiteral("id")).DataType(), ftInteger);
}
