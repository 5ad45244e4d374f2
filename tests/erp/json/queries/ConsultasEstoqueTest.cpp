/*
 * Checks the stock queries against the simulated ERP: the position of a product on a date, the
 * active stock locations and the production orders. A position comes back as a name/value list
 * that carries its own fault. The other two fill datasets, which keep their fixed columns when
 * empty, and show faults in a dialog. Production orders are read page by page; a callback is told
 * of each page before it is requested and can stop the reading. A blank date means today by
 * env.clock in the position query and no limit in the order query.
 */
#include <gtest/gtest.h>

#include "ConsultasTeste.h"

using namespace zefra;
using namespace zefra::erpsim;

namespace {

class ConsultasEstoque : public ::testing::Test, public test::ConsultasTeste {};

// The request for page 1 when no dates are given. A production order number does not appear in it:
// the search compares numbers itself, on the records it receives. The descending order is why code
// 2486502 comes before 2486400 in the results below.
const QString kOP = QStringLiteral(
    R"({"pagina":1,"registros_por_pagina":200,"apenas_importado_api":"N","lExibirItens":"S",)"
    R"("ordenar_por":"CODIGO","ordem_decrescente":"S"})");

}  // namespace

// --- Stock position

TEST_F(ConsultasEstoque, PositionOnADateTypedShort) {
    // Location 0 means no location, and codigo_local_estoque is then left out of the request
    // instead of being sent as 0. The short date 5.3.24 goes out as 05/03/2024.
    const ListaNomeValor p = fGetPosicaoEstoqueJSON(0, 2485870, QStringLiteral("5.3.24"));
    EXPECT_EQ(
        sent(),
        QStringList{QStringLiteral(R"(PosicaoEstoque {"id_prod":2485870,"data":"05/03/2024"})")});
    EXPECT_EQ(requests()[0].path, "/api/v1/estoque/consulta/");
    EXPECT_EQ(p.value(QStringLiteral("saldo")), QStringLiteral("108"));
    EXPECT_EQ(p.value(QStringLiteral("nCMC")), QStringLiteral("6.3000"));
    EXPECT_FALSE(p.contains(QStringLiteral("erro")));

    env.sim.clearRequests();
    // A blank date is replaced by today, so the clock is fixed first. One minute before midnight
    // must still give 09/01/2027.
    env.clock.setNow(QDateTime(QDate(2027, 1, 9), QTime(23, 59)));
    // The result is not looked at; this call is about the request it produces.
    fGetPosicaoEstoqueJSON(2485950, 2485870, QStringLiteral("  "), kKey, kSecret);
    EXPECT_EQ(params(),
              QStringList{QStringLiteral(
                  R"({"codigo_local_estoque":2485950,"id_prod":2485870,"data":"09/01/2027"})")});
}

TEST_F(ConsultasEstoque, PositionWithABadDateSendsNothing) {
    const ListaNomeValor p = fGetPosicaoEstoqueJSON(0, 2485870, QStringLiteral("31/02/2024"));
    EXPECT_EQ(env.sim.requestCount(), 0);
    // The date is checked before anything is sent, and the message quotes it as it was typed. It
    // reaches the caller as an erro item and in pubOmieUltimoErro, without a dialog.
    EXPECT_EQ(p.lines(),
              QStringList{QStringLiteral("erro=Data invalida: 31/02/2024 (use dd/mm/aaaa)")});
    EXPECT_EQ(pubOmieUltimoErro, QStringLiteral("Data invalida: 31/02/2024 (use dd/mm/aaaa)"));
    EXPECT_TRUE(env.dialogs.messages().isEmpty());

    // The product is checked before the date: with product 0 the same bad date gives an empty list
    // and no erro item.
    EXPECT_TRUE(fGetPosicaoEstoqueJSON(0, 0, QStringLiteral("31/02/2024")).isEmpty());
    // A location alone is not enough; without a product code above 0 nothing is asked.
    EXPECT_TRUE(fGetPosicaoEstoqueJSON(5, -1).isEmpty());
    EXPECT_EQ(env.sim.requestCount(), 0);
}

TEST_F(ConsultasEstoque, PositionFaults) {
    // A location where the product has no position: the lookup's fault.
    ListaNomeValor p = fGetPosicaoEstoqueJSON(2485951, 2485870, QStringLiteral("05/03/2024"));
    EXPECT_EQ(p.value(QStringLiteral("faultcode")), QStringLiteral("SOAP-ENV:Client-105"));
    EXPECT_FALSE(p.value(QStringLiteral("erro")).isEmpty());
    // A fault must not leave a balance behind, or a caller might read it as stock.
    EXPECT_FALSE(p.contains(QStringLiteral("saldo")));

    pubOmieMostraErros = false;
    // The replies break off before their end. Three are queued because a read may be tried three
    // times, and each attempt has to fail.
    env.sim.enqueue(std::vector<SimReply>(3, cutReply(jsonReply(QByteArray(R"({"saldo":1})")))),
                    QStringLiteral("PosicaoEstoque"));
    p = fGetPosicaoEstoqueJSON(0, 2485870, QString());
    // A reply that cannot be read gives an empty list, not an erro item. The reason is found in
    // pubOmieUltimoErro.
    EXPECT_TRUE(p.isEmpty());
    EXPECT_FALSE(pubOmieUltimoErro.isEmpty());
}

// --- Stock locations

TEST_F(ConsultasEstoque, OnlyActiveLocationsAreListed) {
    auto ds = fGetLocaisEstoqueJSON(kKey, kSecret);
    // This call names its paging members nPagina and nRegPorPagina, unlike the pagina and
    // registros_por_pagina of the production orders.
    EXPECT_EQ(
        sent(),
        QStringList{QStringLiteral(R"(ListarLocaisEstoque {"nPagina":1,"nRegPorPagina":200})")});
    // " n " is active; "S" and a record without the flag are not.
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("descricao")),
              (QStringList{QStringLiteral("Depósito Central"), QStringLiteral("Loja Balcão")}));
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("codigo_local_estoque")),
              (QStringList{QStringLiteral("2485950"), QStringLiteral("2485951")}));
}

TEST_F(ConsultasEstoque, LocationsOverPagesAndOnFaults) {
    // The records arrive under another member name than the one in the note on this line, and the
    // query has to read both.
    PagedList list = test::lista("locais", PagingStyle::NPagina);  // not "locaisEncontrados"
    // At 200 a page, 250 locations make one full page and one of 50.
    for (int i = 1; i <= 250; ++i) {
        JsonValue l = JsonValue::object();
        l.insert(QStringLiteral("codigo_local_estoque"), JsonValue::number(i));
        l.insert(QStringLiteral("inativo"), JsonValue::string(QStringLiteral("N")));
        list.records.push_back(l);
    }
    env.sim.json().setPagedList(QStringLiteral("/api/v1/estoque/local/"),
                                QStringLiteral("ListarLocaisEstoque"), list);
    auto ds = fGetLocaisEstoqueJSON(kKey, kSecret);
    EXPECT_EQ(param("nPagina"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(ds->RecordCount(), 250);

    // An answer of no records is not treated as an error: the dataset is open and empty, and no
    // dialog opens.
    env.sim.enqueue(noRecordsFault(1), QStringLiteral("ListarLocaisEstoque"));
    ds = fGetLocaisEstoqueJSON(kKey, kSecret);
    EXPECT_EQ(ds->RecordCount(), 0);
    // The columns exist without any record, so code that reads a field by name works on an empty
    // result too.
    EXPECT_EQ(test::campos(*ds),
              (QStringList{QStringLiteral("codigo_local_estoque"), QStringLiteral("codigo"),
                           QStringLiteral("descricao"), QStringLiteral("inativo")}));
    EXPECT_TRUE(env.dialogs.messages().isEmpty());

    // A fault other than "no records" does reach the user.
    env.sim.enqueue(
        faultReply(QStringLiteral("SOAP-ENV:Client-71"), QStringLiteral("sem WS_PARAMS")),
        QStringLiteral("ListarLocaisEstoque"));
    ds = fGetLocaisEstoqueJSON(kKey, kSecret);
    EXPECT_EQ(env.dialogs.messages(), QStringList{QStringLiteral("Omie: sem WS_PARAMS")});
}

// --- Production orders

TEST_F(ConsultasEstoque, ProductionOrderByNumberStopsAtTheFirstMatch) {
    std::vector<std::pair<int, int>> pages;
    // Number 42 is typed, and the order is stored as 0042. The two agree because they are compared
    // by value.
    auto ds = fGetOrdemProducaoNumeroJSON(
        QStringLiteral(" 42 "), 0,
        [&](int pagina, int total, bool&) { pages.emplace_back(pagina, total); });
    EXPECT_EQ(sent(), QStringList{QStringLiteral("ListarOrdemProducao ") + kOP});
    EXPECT_EQ(requests()[0].appKey, kKey);
    // The callback runs once, before the first request. The number of pages is unknown until a
    // reply arrives, so the total is 0.
    EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{1, 0}}));
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(fCDSValor(ds.get(), QStringLiteral("op_seq")), QStringLiteral("1"));
    // The dataset holds the number as the ERP writes it, not as it was typed.
    EXPECT_EQ(fCDSValor(ds.get(), QStringLiteral("identificacao_cNumOP")), QStringLiteral("0042"));
    EXPECT_EQ(fCDSValor(ds.get(), QStringLiteral("identificacao_nQtde")), QStringLiteral("50"));
    EXPECT_EQ(fCDSValor(ds.get(), QStringLiteral("outrasInf_dInclusao")),
              QStringLiteral("15/12/2026"));
    // A real line break is kept in a dataset field, where the name/value lists hold a backslash
    // and an n.
    EXPECT_EQ(fCDSValor(ds.get(), QStringLiteral("observacoes_cObs")),
              QStringLiteral("Cortar em rolos de 2 m\r\nEtiquetar cada rolo"));
    EXPECT_EQ(fCDSValor(ds.get(), QStringLiteral("qtde_componentes")), QStringLiteral("2"));
    EXPECT_EQ(fCDSValor(ds.get(), QStringLiteral("qtde_servicos")), QStringLiteral("2"));
    // The separator stands between the tags here, with none after the last, unlike the tag item of
    // a customer.
    EXPECT_EQ(fCDSValor(ds.get(), QStringLiteral("tags")), QStringLiteral("urgente; balcão"));

    ds = fGetOrdemProducaoNumeroJSON(QStringLiteral("op-a7"), kKey, kSecret);
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("identificacao_nCodOP")),
              QStringList{QStringLiteral("2486400")});
    // "OP-A" is just the beginning of "OP-A7" and so does not match.
    ds = fGetOrdemProducaoNumeroJSON(QStringLiteral("OP-A"), kKey, kSecret);
    EXPECT_EQ(ds->RecordCount(), 0);
    // With no order found, op_seq is the sole column. Code must not rely on the identificacao
    // columns before checking the record count.
    EXPECT_EQ(test::campos(*ds), QStringList{QStringLiteral("op_seq")});
}

TEST_F(ConsultasEstoque, ABlankProductionOrderNumberSendsNothing) {
    bool called = false;
    // A blank number is refused before reading starts, so the callback does not run either. The
    // dataset is still open, and callers can read it without a special case.
    auto ds = fGetOrdemProducaoNumeroJSON(QStringLiteral("   "), 0,
                                          [&](int, int, bool&) { called = true; });
    EXPECT_EQ(env.sim.requestCount(), 0);
    EXPECT_FALSE(called);
    EXPECT_TRUE(ds->Active());
    EXPECT_EQ(test::campos(*ds), QStringList{QStringLiteral("op_seq")});
}

TEST_F(ConsultasEstoque, ProductionOrdersWithTheirItemsAndDates) {
    TClientDataSet cab, itens;
    // Both datasets belong to the caller and are filled in place. The empty dates set no limit, 0
    // sets no page limit, and {} means no callback.
    pOrdensProducao(QString(), QString(), kKey, kSecret, cab, &itens, QStringLiteral("0042"), 0,
                    {});
    // The items of an order come out list by list, components before services, in one dataset.
    EXPECT_EQ(test::coluna(itens, QStringLiteral("lista")),
              (QStringList{QStringLiteral("componentes"), QStringLiteral("componentes"),
                           QStringLiteral("servicos"), QStringLiteral("servicos")}));
    // item_seq starts again at 1 in each list, so an item is identified by nCodOP, lista and
    // item_seq together.
    EXPECT_EQ(test::coluna(itens, QStringLiteral("item_seq")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"),
                           QStringLiteral("2")}));
    // Each item row repeats the code of its order, which is what links it to the header dataset.
    EXPECT_EQ(test::coluna(itens, QStringLiteral("nCodOP")),
              QStringList(4, QStringLiteral("2486502")));
    EXPECT_EQ(test::coluna(itens, QStringLiteral("cCodigo")),
              (QStringList{QStringLiteral("FIO-AZ"), QStringLiteral("ETQ-01"),
                           QStringLiteral("CORTE"), QStringLiteral("EMBALAGEM")}));
    // Just the first four columns are compared; the columns after them hold the data of the items.
    EXPECT_EQ(test::campos(itens).mid(0, 4),
              (QStringList{QStringLiteral("op_seq"), QStringLiteral("nCodOP"),
                           QStringLiteral("lista"), QStringLiteral("item_seq")}));

    // Without a number, every order in the ERP's order, numbered across them.
    env.sim.clearRequests();
    pOrdensProducao(QStringLiteral("1.12.26"), QStringLiteral("31-12-2026"), kKey, kSecret, cab,
                    &itens, QString(), 0, {});
    // Both dates go out in full form, whatever separators were typed: 1.12.26 becomes 01/12/2026.
    EXPECT_EQ(param("dDtConclusaoDe"), QStringList{QStringLiteral("01/12/2026")});
    EXPECT_EQ(param("dDtConclusaoAte"), QStringList{QStringLiteral("31/12/2026")});
    EXPECT_EQ(test::coluna(cab, QStringLiteral("identificacao_cNumOP")),
              QStringList{QStringLiteral("0041")});
    // The four rows of the first call are gone: the datasets are emptied before they are filled
    // again.
    EXPECT_EQ(itens.RecordCount(), 0);

    env.sim.clearRequests();
    // Passing nullptr for the items is allowed; the headers are then filled alone.
    pOrdensProducao(QString(), QString(), kKey, kSecret, cab, nullptr, QString(), 0, {});
    EXPECT_EQ(test::coluna(cab, QStringLiteral("op_seq")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(test::coluna(cab, QStringLiteral("identificacao_nCodOP")),
              (QStringList{QStringLiteral("2486502"), QStringLiteral("2486501"),
                           QStringLiteral("2486400")}));

    env.sim.clearRequests();
    // November has 30 days, so the date does not exist and the call ends before any request.
    pOrdensProducao(QStringLiteral("31/11/2026"), QString(), kKey, kSecret, cab, &itens, QString(),
                    0, {});
    EXPECT_EQ(env.sim.requestCount(), 0);
    EXPECT_EQ(env.dialogs.messages(),
              QStringList{QStringLiteral("Data de conclusão inválida. Use o formato dd/mm/aaaa.")});
    // The three orders of the call before are removed even though this one failed, so old rows
    // cannot pass for its result.
    EXPECT_EQ(cab.RecordCount(), 0);
    EXPECT_EQ(test::campos(cab), QStringList{QStringLiteral("op_seq")});
}

TEST_F(ConsultasEstoque, ThePageLimitStopsBeforeTheNextPageIsAnnounced) {
    PagedList list = test::lista("cadastros");
    // 450 orders make three pages of 200, 200 and 50. None has the number 42, since "X42" is
    // compared as a whole, and the search would read to the end if nothing stopped it.
    for (int i = 1; i <= 450; ++i) {
        JsonValue op = JsonValue::object();
        JsonValue id = JsonValue::object();
        id.insert(QStringLiteral("cNumOP"), JsonValue::string(QStringLiteral("X%1").arg(i)));
        op.insert(QStringLiteral("identificacao"), std::move(id));
        list.records.push_back(op);
    }
    env.sim.json().setPagedList(QStringLiteral("/api/v1/produtos/op/"),
                                QStringLiteral("ListarOrdemProducao"), list);
    std::vector<int> pages;
    // The second argument is the page limit, 2 here.
    auto ds = fGetOrdemProducaoNumeroJSON(QStringLiteral("42"), 2,
                                          [&](int pagina, int, bool&) { pages.push_back(pagina); });
    EXPECT_EQ(param("pagina"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Page 3 is neither requested nor announced: the limit is tested before the callback runs.
    EXPECT_EQ(pages, (std::vector<int>{1, 2}));
    EXPECT_EQ(ds->RecordCount(), 0);

    env.sim.clearRequests();
    // The callback asks to stop when page 2 is announced, which is before its request, so page 1
    // is the sole page sent.
    ds = fGetOrdemProducaoNumeroJSON(QStringLiteral("42"), 0,
                                     [&](int pagina, int, bool& stop) { stop = pagina == 2; });
    EXPECT_EQ(param("pagina"), QStringList{QStringLiteral("1")});
    // An empty dataset alone does not tell "not found" from "stopped"; this flag does.
    EXPECT_TRUE(pubOmieCancelado);

    env.sim.clearRequests();
    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Server"), QStringLiteral("falhou")),
                    QStringLiteral("ListarOrdemProducao"));
    fGetOrdemProducaoNumeroJSON(QStringLiteral("42"));
    // The fault is the sole message of the whole test. Neither the page limit nor the cancelling
    // opened a dialog.
    EXPECT_EQ(env.dialogs.messages(), QStringList{QStringLiteral("Omie: falhou")});
}
