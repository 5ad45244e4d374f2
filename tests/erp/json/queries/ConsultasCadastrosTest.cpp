/*
 * Checks the queries for price tables, projects, sellers and product families against a simulated
 * ERP. Price tables are read in two stages: first the list of tables, then the items of each table
 * that the status filter lets through, and the two results go into a pair of datasets. Projects
 * and sellers are looked up by code and come back as name and value lists that also carry a fault,
 * while the list queries show a fault in a dialog. Where the simulator's own data is not enough,
 * tests queue single replies or install a responder for a method.
 */
#include <gtest/gtest.h>

#include "ConsultasTeste.h"

using namespace zefra;
using namespace zefra::erpsim;

namespace {

class ConsultasCadastros : public ::testing::Test, public test::ConsultasTeste {
protected:
    // Both start out null and are set by pGetTabelasPrecoJSON, which gives them new contents on
    // each call, so a test can pass them again without clearing them.
    std::unique_ptr<TClientDataSet> tabelas, itens;

    // Gives the codes of the tables whose items were asked for, in the order of the requests,
    // leaving out the list requests. The code is taken as JSON, so one sent as a string would show
    // its quotes and not match.
    QStringList itensPedidos() const {
        QStringList out;
        for (const auto& r : requests())
            if (r.call == QLatin1String("ListarTabelaItens"))
                out << QString::fromUtf8(r.param->member(u"nCodTabPreco")->toJson());
        return out;
    }
};

// Two pages made to overlap: table 10 is on both with a blank flag, one entry has no code, and
// table 11 is inactive with a small "n".
SimReply tabelasDuasPaginas(const RecordedRequest& r) {
    const QString pagina = r.param->member(u"nPagina")->text();
    const char* page1 =
        R"({"nPagina":1,"nTotPaginas":2,"listaTabelasPreco":[)"
        R"({"nCodTabPreco":10,"cNome":"Dez","cAtiva":""},{"nCodTabPreco":"","cNome":"sem código"}]})";
    const char* page2 =
        R"({"nPagina":2,"nTotPaginas":2,"listaTabelasPreco":[)"
        R"({"nCodTabPreco":10,"cNome":"Dez de novo","cAtiva":" "},)"
        R"({"nCodTabPreco":11,"cNome":"Onze","cCodIntTabPreco":"T11","cAtiva":"n"}]})";
    return jsonReply(QByteArray(pagina == QLatin1String("1") ? page1 : page2));
}

// Items of any table: the data without flag or name, an item naming another table.
SimReply itensQualquer(const RecordedRequest& r) {
    // Puts the requested code into the reply just as it was sent, so that one responder serves all
    // tables.
    const QByteArray codigo = r.param->member(u"nCodTabPreco")->toJson();
    return jsonReply(
        QByteArray(R"({"nPagina":1,"nTotPaginas":1,"listaTabelaPreco":{"nCodTabPreco":)") + codigo +
        R"(,"cNome":"","itensTabela":[{"nCodTabPreco":999,"nCodProd":1,"nValorTabela":2.5}]}})");
}

}  // namespace

// --- Price tables

TEST_F(ConsultasCadastros, PriceTablesInTwoStages) {
    // Without a filter argument only active tables are read: the items of 2486301, which is
    // inactive, are not requested.
    pGetTabelasPrecoJSON(tabelas, itens, kKey, kSecret);
    EXPECT_EQ(
        sent(),
        (QStringList{
            QStringLiteral(R"(ListarTabelasPreco {"nPagina":1,"nRegPorPagina":200})"),
            QStringLiteral(
                R"(ListarTabelaItens {"nPagina":1,"nRegPorPagina":200,"nCodTabPreco":2486300})"),
            QStringLiteral(
                R"(ListarTabelaItens {"nPagina":1,"nRegPorPagina":200,"nCodTabPreco":2486302})")}));
    EXPECT_EQ(requests()[1].path, "/api/v1/produtos/tabelaprecos/");
    // Table 2486302 has no items (the "no records" fault): no row.
    EXPECT_EQ(test::campos(*tabelas),
              (QStringList{QStringLiteral("nCodTabPreco"), QStringLiteral("cCodIntTabPreco"),
                           QStringLiteral("cNome"), QStringLiteral("cOrigem"),
                           QStringLiteral("cAtiva")}));
    EXPECT_EQ(test::coluna(*tabelas, QStringLiteral("cNome")),
              QStringList{QStringLiteral("Varejo")});
    EXPECT_EQ(test::coluna(*tabelas, QStringLiteral("cCodIntTabPreco")),
              QStringList{QStringLiteral("VAREJO")});
    EXPECT_EQ(test::coluna(*itens, QStringLiteral("cCodigoProduto")),
              (QStringList{QStringLiteral("PRD00001"), QStringLiteral("PRD00002")}));
    // Values are compared as text, so the final zero of 11.90 has to survive.
    EXPECT_EQ(test::coluna(*itens, QStringLiteral("nValorTabela")),
              (QStringList{QStringLiteral("11.90"), QStringLiteral("27.50")}));
    EXPECT_EQ(test::coluna(*itens, QStringLiteral("nCodTabPreco")),
              QStringList(2, QStringLiteral("2486300")));
    EXPECT_TRUE(env.dialogs.messages().isEmpty());

    env.sim.clearRequests();
    // The filter turned round: only the inactive table 2486301 is asked for, and it has one item.
    pGetTabelasPrecoJSON(tabelas, itens, kKey, kSecret, psInativos);
    EXPECT_EQ(itensPedidos(), QStringList{QStringLiteral("2486301")});
    EXPECT_EQ(test::coluna(*tabelas, QStringLiteral("cAtiva")), QStringList{QStringLiteral("N")});
    EXPECT_EQ(itens->RecordCount(), 1);

    env.sim.clearRequests();
    pGetTabelasPrecoJSON(tabelas, itens, kKey, kSecret, psTodos);
    EXPECT_EQ(test::coluna(*tabelas, QStringLiteral("nCodTabPreco")),
              (QStringList{QStringLiteral("2486300"), QStringLiteral("2486301")}));
    // Two items of table 2486300 and one of 2486301. Table 2486302 has none and so gets no row
    // under this filter either.
    EXPECT_EQ(itens->RecordCount(), 3);
}

TEST_F(ConsultasCadastros, TablesListedTwiceAndFlagsFromEitherStage) {
    env.sim.json().setResponder(QStringLiteral("/api/v1/produtos/tabelaprecos/"),
                                QStringLiteral("ListarTabelasPreco"), tabelasDuasPaginas);
    env.sim.json().setResponder(QStringLiteral("/api/v1/produtos/tabelaprecos/"),
                                QStringLiteral("ListarTabelaItens"), itensQualquer);
    pGetTabelasPrecoJSON(tabelas, itens, kKey, kSecret, psAtivos);
    // Table 10 is asked for once although it is listed twice, the entry without a code is skipped,
    // and the small "n" already rules out table 11.
    EXPECT_EQ(itensPedidos(), QStringList{QStringLiteral("10")});
    // The name falls back to the one of the list; the item keeps its table's code.
    EXPECT_EQ(test::coluna(*tabelas, QStringLiteral("cNome")), QStringList{QStringLiteral("Dez")});
    EXPECT_EQ(test::coluna(*itens, QStringLiteral("nCodTabPreco")),
              QStringList{QStringLiteral("10")});
    EXPECT_EQ(test::coluna(*itens, QStringLiteral("nValorTabela")),
              QStringList{QStringLiteral("2.5")});

    // A table without a flag in both stages is an active one.
    env.sim.clearRequests();
    pGetTabelasPrecoJSON(tabelas, itens, kKey, kSecret, psInativos);
    // A blank flag in the list decides nothing yet, so the items of table 10 are requested too, in
    // case the second stage brings the flag.
    EXPECT_EQ(itensPedidos(), (QStringList{QStringLiteral("10"), QStringLiteral("11")}));
    // The item replies have no flag. Table 10 is then taken as active and dropped, while table 11
    // keeps the "n" from the list and stays, in the case in which it was sent.
    EXPECT_EQ(test::coluna(*tabelas, QStringLiteral("nCodTabPreco")),
              QStringList{QStringLiteral("11")});
    EXPECT_EQ(test::coluna(*tabelas, QStringLiteral("cCodIntTabPreco")),
              QStringList{QStringLiteral("T11")});
    EXPECT_EQ(test::coluna(*tabelas, QStringLiteral("cAtiva")), QStringList{QStringLiteral("n")});
}

TEST_F(ConsultasCadastros, PriceTableFailuresAndStops) {
    env.sim.useFixturesWithScript();  // scripted faults among the fixtures' tables
    // A fault on the list aborts everything.
    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Client-71"), QStringLiteral("sem param")),
                    QStringLiteral("ListarTabelasPreco"));
    pGetTabelasPrecoJSON(tabelas, itens, kKey, kSecret);
    EXPECT_EQ(env.sim.requestCount(), 1);
    EXPECT_EQ(env.dialogs.messages(), QStringList{QStringLiteral("Omie: sem param")});
    EXPECT_EQ(tabelas->RecordCount(), 0);
    // The item dataset exists even though the second stage was never reached, with the table code
    // as its only field.
    EXPECT_EQ(test::campos(*itens), QStringList{QStringLiteral("nCodTabPreco")});

    // A fault on the first table's items: no further table.
    env.sim.clearRequests();
    env.dialogs.clear();
    // Unlike the "no records" fault, which only skips its table, this one ends the run: table
    // 2486302 is not asked for.
    env.sim.enqueue(brokenResponseFault(), QStringLiteral("ListarTabelaItens"));
    pGetTabelasPrecoJSON(tabelas, itens, kKey, kSecret);
    EXPECT_EQ(itensPedidos(), QStringList{QStringLiteral("2486300")});
    EXPECT_EQ(env.dialogs.messages(),
              QStringList{QStringLiteral("Omie: Broken response from Application Server")});

    // Stopping during the first table's items goes on with the next one.
    env.sim.clearRequests();
    int call = 0;
    // The first call belongs to the list and the second to the items of table 2486300. As that
    // table is missing from the requests below, the callback runs before its request is sent. The
    // flag is false again on the third call, so the next table is read. The lambda refers to the
    // local counter and must not outlive this test.
    pubOmieProgresso = [&](int, int, bool& stop) { stop = ++call == 2; };
    pGetTabelasPrecoJSON(tabelas, itens, kKey, kSecret);
    EXPECT_EQ(itensPedidos(), QStringList{QStringLiteral("2486302")});
    EXPECT_EQ(tabelas->RecordCount(), 0);

    // No reply to the list: nothing more is asked.
    pubOmieProgresso = nullptr;
    pubOmieMostraErros = false;
    env.sim.clearRequests();
    // One empty 502 for each of the three attempts of a read, so that the list fails for good.
    env.sim.enqueue(std::vector<SimReply>(3, emptyReply(502)),
                    QStringLiteral("ListarTabelasPreco"));
    pGetTabelasPrecoJSON(tabelas, itens, kKey, kSecret);
    EXPECT_EQ(env.sim.requestCount(), 3);
    // The dataset is open even after a total failure, so a caller may read it and find no rows.
    EXPECT_TRUE(tabelas->Active());
}

// --- Project and seller

TEST_F(ConsultasCadastros, ProjectAndSellerByCode) {
    ListaNomeValor p = fGetProjetoJSON(2486400, kKey, kSecret);
    ListaNomeValor v = fGetVendedorJSON(2486010, kKey, kSecret);
    EXPECT_EQ(sent(), (QStringList{QStringLiteral(R"(ConsultarProjeto {"codigo":2486400})"),
                                   QStringLiteral(R"(ConsultarVendedor {"codigo":2486010})")}));
    EXPECT_EQ(requests()[0].path, "/api/v1/geral/projetos/");
    EXPECT_EQ(requests()[1].path, "/api/v1/geral/vendedores/");
    EXPECT_EQ(p.value(QStringLiteral("nome")), QStringLiteral("Obra Residencial Alfa"));
    EXPECT_EQ(p.value(QStringLiteral("info_data_inc")), QStringLiteral("05/06/2026"));
    EXPECT_EQ(v.value(QStringLiteral("nome")), QStringLiteral("Marcos Antônio Vendas"));
    EXPECT_EQ(v.value(QStringLiteral("comissao")), QStringLiteral("3.50"));

    env.sim.clearRequests();
    // A code of zero or below gives a list with nothing in it, not even an "erro" item, and sends
    // no request.
    EXPECT_TRUE(fGetProjetoJSON(0, kKey, kSecret).isEmpty());
    EXPECT_TRUE(fGetVendedorJSON(-3, kKey, kSecret).isEmpty());
    EXPECT_EQ(env.sim.requestCount(), 0);

    // For an unknown seller the list holds the fault instead of the record, so callers have to
    // check for "erro" before they read "nome". No dialog opens.
    v = fGetVendedorJSON(1, kKey, kSecret);
    EXPECT_EQ(v.value(QStringLiteral("faultcode")), QStringLiteral("SOAP-ENV:Client-105"));
    EXPECT_FALSE(v.value(QStringLiteral("erro")).isEmpty());
    EXPECT_FALSE(v.contains(QStringLiteral("nome")));
    EXPECT_TRUE(env.dialogs.messages().isEmpty());
}

// --- Families

TEST_F(ConsultasCadastros, FamiliesOrderedByNameWithoutRegardToCase) {
    auto ds = fGetFamiliasJSON(kKey, kSecret);
    EXPECT_EQ(sent(), QStringList{QStringLiteral(
                          R"(PesquisarFamilias {"pagina":1,"registros_por_pagina":200})")});
    // The request asks for no order, so the sorting is done on the client by this index.
    EXPECT_EQ(ds->IndexName(), QStringLiteral("idxNomeFamilia"));
    // The cursor has to be on the first row of the sorted order, ready for a caller that reads
    // from the current record on.
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("nomeFamilia")),
              (QStringList{QStringLiteral("Acessórios"), QStringLiteral("Cabos e fios"),
                           QStringLiteral("tomadas e interruptores")}));
    // The codes move along with their names: sorted by name they read 102, 100, 101 in their last
    // digits.
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("codigo")),
              (QStringList{QStringLiteral("2486102"), QStringLiteral("2486100"),
                           QStringLiteral("2486101")}));

    // An empty result is built like a full one, with the same index and the five fixed fields, and
    // without a message.
    env.sim.enqueue(noRecordsFault(1), QStringLiteral("PesquisarFamilias"));
    ds = fGetFamiliasJSON(kKey, kSecret);
    EXPECT_EQ(ds->RecordCount(), 0);
    EXPECT_EQ(ds->IndexName(), QStringLiteral("idxNomeFamilia"));
    EXPECT_EQ(test::campos(*ds),
              (QStringList{QStringLiteral("codigo"), QStringLiteral("codInt"),
                           QStringLiteral("codFamilia"), QStringLiteral("nomeFamilia"),
                           QStringLiteral("inativo")}));
    EXPECT_TRUE(env.dialogs.messages().isEmpty());

    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Client-6"), QStringLiteral("falha X")),
                    QStringLiteral("PesquisarFamilias"));
    ds = fGetFamiliasJSON(kKey, kSecret);
    // Any fault other than "no records" is shown, and exactly once.
    EXPECT_EQ(env.dialogs.messages(), QStringList{QStringLiteral("Omie: falha X")});
}
