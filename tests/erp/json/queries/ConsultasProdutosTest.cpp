/*
 * Checks the product search, which can take up to three passes over the simulated ERP for one
 * description. It asks with the text as typed, then in upper case, then reads the list without a
 * description and compares each record itself. The first pass that finds something ends the
 * search, and so does a fault or an unreadable reply. Records are checked again on arrival,
 * whatever was asked. The globals pubOmieProdBuscaLocal, pubOmieProdBuscaLocalMaxPag and
 * pubOmieProgresso steer the last pass or watch the pages, and are set before the call.
 */
#include <gtest/gtest.h>

#include "ConsultasTeste.h"

using namespace zefra;
using namespace zefra::erpsim;

namespace {

class ConsultasProdutos : public ::testing::Test, public test::ConsultasTeste {
protected:
    // What each ListarProdutos request asked for by description ("<none>" for none).
    QStringList descricoes() const { return param("filtrar_apenas_descricao"); }

    // `n` products on the ERP, their descriptions made by `descricao`.
    void produtos(int n, const std::function<QString(int)>& descricao) {
        PagedList list = test::lista("produto_servico_cadastro");
        // Product i gets code 5000 + i and the text code "P" followed by i, so product 2 is 5002
        // and P2. The tests rely on this numbering.
        for (int i = 1; i <= n; ++i) {
            JsonValue p = JsonValue::object();
            p.insert(QStringLiteral("codigo_produto"), JsonValue::number(5000 + i));
            p.insert(QStringLiteral("codigo"), JsonValue::string(QStringLiteral("P%1").arg(i)));
            p.insert(QStringLiteral("descricao"), JsonValue::string(descricao(i)));
            // The products are all active, because a search that names no situation drops inactive
            // ones.
            p.insert(QStringLiteral("inativo"), JsonValue::string(QStringLiteral("N")));
            list.records.push_back(p);
        }
        // Installing a list again replaces the one before it under the same path and call.
        env.sim.json().setPagedList(QStringLiteral("/api/v1/geral/produtos/"),
                                    QStringLiteral("ListarProdutos"), list);
    }
};

}  // namespace

TEST_F(ConsultasProdutos, DescriptionAsTypedThenUpperCaseThenTheLocalScan) {
    // The log is switched on before the search so that the last check, which expects a line to be
    // missing, has something to read.
    env.logTo(QStringLiteral("omie.log"));
    auto ds = fGetProdutosJSON(QString(), QStringLiteral(" %cabo% "), QString(), QString(), 0);
    // The three passes in order: spaces cut, then upper case, then no description at all. The
    // percent signs typed at the ends are not doubled.
    EXPECT_EQ(descricoes(), (QStringList{QStringLiteral("%cabo%"), QStringLiteral("%CABO%"),
                                         QStringLiteral("<none>")}));
    EXPECT_EQ(
        sent().first(),
        QStringLiteral(R"(ListarProdutos {"pagina":1,"registros_por_pagina":200,)"
                       R"("apenas_importado_api":"N","filtrar_apenas_omiepdv":"N",)"
                       R"("exibir_caracteristicas":"S","exibir_tabelas_preco":"N",)"
                       R"("exibir_obs":"S","inativo":"N","filtrar_apenas_descricao":"%cabo%"})"));
    // The local scan matches without regard to case or accents and keeps active ones.
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("codigo")), QStringList{QStringLiteral("PRD00001")});
    EXPECT_EQ(fCDSValor(ds.get(), QStringLiteral("caract_1_nome")), QStringLiteral("Cor"));
    EXPECT_EQ(fCDSValor(ds.get(), QStringLiteral("qtde_imagens")), QStringLiteral("2"));
    EXPECT_EQ(fCDSValor(ds.get(), QStringLiteral("valor_unitario")), QStringLiteral("10.50"));
    EXPECT_TRUE(env.dialogs.messages().isEmpty());
    // The local scan reached the end of the list by itself. A line is logged when the page limit
    // cuts it short.
    EXPECT_FALSE(env.log().contains(QStringLiteral("Varredura local")));
}

TEST_F(ConsultasProdutos, PassesStopAtTheFirstThatFindsAndUpperCaseIsNotRepeated) {
    // Percent signs are added at both ends when missing, and the one in the middle is kept:
    // "Cabo%Flex" goes out as "%Cabo%Flex%".
    auto ds = fGetProdutosJSON(QString(), QStringLiteral("Cabo%Flex"), QString(), QString(), 0,
                               kKey, kSecret, psTodos);
    // The first pass found the product, so neither the upper-case pass nor the local scan ran.
    EXPECT_EQ(descricoes(), QStringList{QStringLiteral("%Cabo%Flex%")});
    // psTodos leaves the member out of the request, so no situation is asked for.
    EXPECT_EQ(param("inativo"), QStringList{QStringLiteral("<none>")});
    EXPECT_EQ(ds->RecordCount(), 1);

    env.sim.clearRequests();
    // With the local scan switched off, just the passes that ask by description remain.
    pubOmieProdBuscaLocal = false;
    ds = fGetProdutosJSON(QString(), QStringLiteral("%%TOMADA 9%"), QString(), QString(), 0);
    // The two leading percent signs shrink to one. The text is in upper case already, so the
    // second pass would repeat the first and is skipped.
    EXPECT_EQ(descricoes(), QStringList{QStringLiteral("%TOMADA 9%")});
    EXPECT_EQ(ds->RecordCount(), 0);
}

TEST_F(ConsultasProdutos, TheLocalScanIsBoundedAndLogged) {
    env.logTo(QStringLiteral("omie.log"));
    // The limit counts pages of the local scan; the two requests made by description do not use it
    // up.
    pubOmieProdBuscaLocalMaxPag = 2;
    produtos(450,
             [](int i) { return i == 430 ? QStringLiteral("Cabo PP") : QStringLiteral("Fio"); });
    // The ERP finds nothing by description; product 430 lies on page 3 of the whole list.
    env.sim.enqueue({noRecordsFault(1), noRecordsFault(1)}, QStringLiteral("ListarProdutos"));
    auto ds = fGetProdutosJSON(QString(), QStringLiteral("%cabo%"), QString(), QString(), 0);
    EXPECT_EQ(descricoes(), (QStringList{QStringLiteral("%cabo%"), QStringLiteral("%CABO%"),
                                         QStringLiteral("<none>"), QStringLiteral("<none>")}));
    // Requests one and two are the passes by description. The scan then reads pages 1 and 2 and
    // stops, since page 3, with records 401 to 450, lies beyond the limit.
    EXPECT_EQ(param("pagina"), (QStringList{QStringLiteral("1"), QStringLiteral("1"),
                                            QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(ds->RecordCount(), 0);
    // The log line is how one can tell that the empty result came from an unfinished scan.
    EXPECT_TRUE(env.log().contains(
        QStringLiteral("Varredura local de produtos encerrada no limite de 2 paginas")));

    // Limit 0: no bound.
    env.sim.clearRequests();
    pubOmieProdBuscaLocalMaxPag = 0;
    produtos(450,
             [](int i) { return i == 430 ? QStringLiteral("Cabo PP") : QStringLiteral("Fio"); });
    // The two faults queued before were used up by the first search, so the passes by description
    // need new ones.
    env.sim.enqueue({noRecordsFault(1), noRecordsFault(1)}, QStringLiteral("ListarProdutos"));
    ds = fGetProdutosJSON(QString(), QStringLiteral("cabo"), QString(), QString(), 0);
    // Two requests by description, then the three pages that 450 products take at 200 a page.
    EXPECT_EQ(param("pagina").size(), 2 + 3);
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("codigo")), QStringList{QStringLiteral("P430")});
}

TEST_F(ConsultasProdutos, CancellingEndsOnlyThePassUnderWay) {
    produtos(450, [](int) { return QStringLiteral("Fio"); });
    env.sim.enqueue({noRecordsFault(1), noRecordsFault(1)}, QStringLiteral("ListarProdutos"));
    std::vector<std::pair<int, int>> calls;
    // The callback runs before each request, in all passes, and stops the reading by setting its
    // third argument.
    pubOmieProgresso = [&](int pagina, int total, bool& cancelar) {
        calls.emplace_back(pagina, total);
        cancelar = pagina == 2;
    };
    auto ds = fGetProdutosJSON(QString(), QStringLiteral("cabo"), QString(), QString(), 0);
    // Page 2 was announced but not requested, because the callback cancelled it first.
    EXPECT_EQ(param("pagina"),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
    // Each pass starts again at page 1 with an unknown total, given as 0. After the scan's first
    // reply the total is known: 450 products make 3 pages.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 0}, {1, 0}, {1, 0}, {2, 3}}));
    EXPECT_TRUE(pubOmieCancelado);
    EXPECT_EQ(ds->RecordCount(), 0);
}

TEST_F(ConsultasProdutos, FiltersGoOutAndEveryRecordIsCheckedAgain) {
    // The ERP may answer more than was asked: the record filter drops the rest.
    produtos(3, [](int) { return QStringLiteral("Fio"); });
    // All filters go into one request. The family is all digits once trimmed, so it is sent as a
    // number; the id and the text code share one object of produtosPorCodigo.
    auto ds = fGetProdutosJSON(QStringLiteral(" 2486100 "), QString(), QStringLiteral(" 789 "),
                               QStringLiteral("p2"), 5002, kKey, kSecret, psAtivos);
    EXPECT_EQ(params(), QStringList{QStringLiteral(
                            R"({"pagina":1,"registros_por_pagina":200,"apenas_importado_api":"N",)"
                            R"("filtrar_apenas_omiepdv":"N","exibir_caracteristicas":"S",)"
                            R"("exibir_tabelas_preco":"N","exibir_obs":"S","inativo":"N",)"
                            R"("filtrar_apenas_familia":2486100,"ean":"789",)"
                            R"("produtosPorCodigo":[{"codigo_produto":5002,"codigo":"p2"}]})")});
    EXPECT_EQ(ds->RecordCount(), 0);  // no record has that EAN

    env.sim.clearRequests();
    ds = fGetProdutosJSON(QStringLiteral("Cabos"), QString(), QString(), QStringLiteral("p2"), 0);
    // A family that is not a number is sent as text.
    EXPECT_EQ(param("filtrar_apenas_familia"), QStringList{QStringLiteral("Cabos")});
    EXPECT_EQ(param("produtosPorCodigo"), QStringList{QStringLiteral(R"([{"codigo":"p2"}])")});
    // The request carries "p2" as typed, while the record check ignores case and accepts "P2".
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("codigo")), QStringList{QStringLiteral("P2")});

    env.sim.clearRequests();
    // The id alone is enough to search by, and no empty "codigo" is sent beside it.
    ds = fGetProdutosJSON(QString(), QString(), QString(), QString(), 5003);
    EXPECT_EQ(param("produtosPorCodigo"),
              QStringList{QStringLiteral(R"([{"codigo_produto":5003}])")});
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("codigo_produto")),
              QStringList{QStringLiteral("5003")});
}

TEST_F(ConsultasProdutos, SituationOfTheRecords) {
    // From the fixture: PRD00003 is inactive.
    auto ds = fGetProdutosJSON(QString(), QString(), QString(), QStringLiteral("PRD00003"), 0,
                               psInativos);
    // psInativos asks for inactive products with "S"; the default asks for active ones with "N".
    EXPECT_EQ(param("inativo"), QStringList{QStringLiteral("S")});
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("descricao")),
              QStringList{QStringLiteral("Disjuntor Bipolar 32A")});

    // This EAN belongs to the inactive PRD00003. No situation is given, so active products are
    // meant and the record is left out.
    ds = fGetProdutosJSON(QString(), QString(), QStringLiteral("7891234500003"), QString(), 0);
    EXPECT_EQ(ds->RecordCount(), 0);

    // The same search over all situations finds it, which shows that the situation and not the EAN
    // kept it out above.
    ds = fGetProdutosJSON(QString(), QString(), QStringLiteral("7891234500003"), QString(), 0,
                          psTodos);
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("codigo")), QStringList{QStringLiteral("PRD00003")});
}

TEST_F(ConsultasProdutos, NothingToAskSendsNothing) {
    // A family of blanks is trimmed to nothing. With no other filter the search is refused, as it
    // would otherwise read the whole product list.
    auto ds = fGetProdutosJSON(QStringLiteral("  "), QString(), QString(), QString(), 0);
    EXPECT_EQ(env.sim.requestCount(), 0);
    EXPECT_TRUE(ds->Active());
    EXPECT_EQ(ds->RecordCount(), 0);
    // The empty dataset has its basic columns, so callers can read fields by name without checking
    // first.
    EXPECT_EQ(test::campos(*ds),
              (QStringList{QStringLiteral("codigo_produto"), QStringLiteral("codigo"),
                           QStringLiteral("descricao"), QStringLiteral("ean")}));
}

TEST_F(ConsultasProdutos, AFaultIsReportedAndNoFurtherPassRuns) {
    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Client-8020"), QStringLiteral("ocupado")),
                    QStringLiteral("ListarProdutos"));
    auto ds = fGetProdutosJSON(QString(), QStringLiteral("cabo"), QString(), QString(), 0);
    // The description has two more passes to go, but a fault stops them. An answer of no records
    // would have let them run.
    EXPECT_EQ(env.sim.requestCount(), 1);
    EXPECT_EQ(env.dialogs.messages(), QStringList{QStringLiteral("Omie: ocupado")});
    EXPECT_EQ(pubOmieUltimoErro, QStringLiteral("Omie: ocupado"));
    EXPECT_EQ(ds->RecordCount(), 0);

    // No reply on the first pass: no further pass either.
    env.sim.clearRequests();
    env.dialogs.clear();
    // An HTML page with status 404 arrives where JSON is expected, so there is no fault to read
    // from it.
    env.sim.enqueue(htmlNotFound(), QStringLiteral("ListarProdutos"));
    ds = fGetProdutosJSON(QString(), QStringLiteral("cabo"), QString(), QString(), 0);
    // One request means that this reply is not tried again, unlike a dropped connection, and that
    // the search does not go on.
    EXPECT_EQ(env.sim.requestCount(), 1);
    // The start with the HTTP status is compared; whatever follows it in the message is left open.
    EXPECT_TRUE(
        pubOmieUltimoErro.startsWith(QStringLiteral("Resposta inesperada da Omie (HTTP 404)")));
}
