/*
 * Runs the JSON queries for customers, sales orders, invoices and companies against a simulated
 * ERP, then checks three small helper routines on their own. A fixture test queues replies or
 * installs records in env.sim, calls a query and compares two things: the requests that went out
 * and the name/value list that came back. Queued replies are served before installed records.
 * Failures show up in three places, depending on the query: items named erro and faultcode, the
 * dialog messages, and pubOmieUltimoErro. Recorded requests add up within a test, so they are
 * cleared before a later call whose requests are compared.
 */
#include <gtest/gtest.h>

#include "ConsultasTeste.h"

using namespace zefra;
using namespace zefra::erpsim;

namespace {

// gtest constructs a new object for each TEST_F, so whatever the members hold starts afresh. The
// tests here share no state through this class itself.
class ConsultasDocumentos : public ::testing::Test, public test::ConsultasTeste {};

// Fourteen digits, already punctuated, so the first request carries the text unchanged. If a
// second request follows, it carries 23456789000110.
const QString kCNPJ = QStringLiteral("23.456.789/0001-10");

}  // namespace

// --- Customer

TEST_F(ConsultasDocumentos, CustomerByTaxNumberTriesThePunctuatedFormFirst) {
    // Typed any way, the number goes out punctuated, which is how this register holds it.
    const ListaNomeValor c = fGetClienteJSON(QStringLiteral("23456789 0001/10"), 0, kKey, kSecret);
    // The whole request list is compared, so this also shows that the bare digits were not asked:
    // a customer found by the first form ends the search. The JSON is compared as text, which
    // makes the order of its members part of the check.
    EXPECT_EQ(sent(), QStringList{QStringLiteral(
                          R"(ListarClientes {"pagina":1,"registros_por_pagina":50,)"
                          R"("apenas_importado_api":"N","exibir_caracteristicas":"S",)"
                          R"("clientesFiltro":{"cnpj_cpf":"23.456.789/0001-10"}})")});
    // Key and secret are not in the text that sent() gives, so they are compared on the recorded
    // request.
    EXPECT_EQ(requests()[0].appKey, kKey);
    EXPECT_EQ(requests()[0].appSecret, kSecret);

    EXPECT_EQ(c.value(QStringLiteral("codigo_cliente_omie")), QStringLiteral("2485994"));
    EXPECT_EQ(c.value(QStringLiteral("razao_social")),
              QStringLiteral("Construtora Horizonte Ltda"));
    // Each tag is closed by "; ", the last one too. Code that splits this value must expect an
    // empty part at the end.
    EXPECT_EQ(c.value(QStringLiteral("tag")), QStringLiteral("Cliente; Obra; "));
    // The doubled backslash makes the expected value hold a backslash and the letter n, two
    // characters, where the text breaks. The value therefore stays on one line of the list.
    EXPECT_EQ(c.value(QStringLiteral("observacao")),
              QStringLiteral("Entrega só com agendamento\\nLigar antes"));
    // The inclusion date is given under two names. They agree here, but a blank date fills just
    // one of them, as the next test shows.
    EXPECT_EQ(c.value(QStringLiteral("info_dInc")), QStringLiteral("15/02/2024"));
    EXPECT_EQ(c.value(QStringLiteral("data_inc")), QStringLiteral("15/02/2024"));
    EXPECT_EQ(c.value(QStringLiteral("info_dAlt")), QStringLiteral("03/12/2026"));
    EXPECT_EQ(c.value(QStringLiteral("entRazaoSocial")),
              QStringLiteral("Construtora Horizonte - Obra Alfa"));
    EXPECT_EQ(c.value(QStringLiteral("entNumero")), QStringLiteral("900"));
    // The name of a characteristic becomes part of the item name, spelled as it is, accents
    // included. Looking up "carac_Horario" would not be the same name as the one below.
    EXPECT_EQ(c.value(QStringLiteral("carac_Rota")), QStringLiteral("Norte 2"));
    EXPECT_EQ(c.value(QStringLiteral("carac_Horário")), QStringLiteral("Manhã\\nAté 11h"));
    // The register's own value setter: an empty value leaves no item.
    EXPECT_FALSE(c.contains(QStringLiteral("email")));
    EXPECT_FALSE(c.contains(QStringLiteral("obs_detalhadas")));
    EXPECT_FALSE(c.contains(QStringLiteral("entIE")));
    EXPECT_FALSE(c.contains(QStringLiteral("erro")));
}

TEST_F(ConsultasDocumentos, CustomerStoredWithoutPunctuationIsFoundByTheBareDigits) {
    // This customer is typed with punctuation but stored without it, so the first request finds
    // nothing and the second has to.
    const ListaNomeValor c =
        fGetClienteJSON(QStringLiteral("34.567.890/0001-21"), 0, kKey, kSecret);
    // The order of the expected list is the order of sending: first the punctuated form, then the
    // same number cut down to its 14 digits.
    EXPECT_EQ(param("clientesFiltro"),
              (QStringList{QStringLiteral(R"({"cnpj_cpf":"34.567.890/0001-21"})"),
                           QStringLiteral(R"({"cnpj_cpf":"34567890000121"})")}));
    EXPECT_EQ(c.value(QStringLiteral("codigo_cliente_omie")), QStringLiteral("2486000"));
    EXPECT_EQ(c.value(QStringLiteral("codigo_cliente_integracao")), QStringLiteral("TR-01"));
    // A blank inclusion date reads as the default one.
    EXPECT_EQ(c.value(QStringLiteral("info_dInc")), QStringLiteral("01/01/2000"));
    // The default date goes to info_dInc alone. Code that needs to know whether a date was really
    // recorded can test for data_inc.
    EXPECT_FALSE(c.contains(QStringLiteral("data_inc")));
    // Finding nothing with the first form is a normal step of the search, so the user sees no
    // message.
    EXPECT_TRUE(env.dialogs.messages().isEmpty());
}

TEST_F(ConsultasDocumentos, CustomerByCodeAndWhatIsNeverSent) {
    // With no tax number the customer code becomes the filter. It is sent as a JSON number,
    // without quotes.
    const ListaNomeValor c = fGetClienteJSON(QString(), 2486050, kKey, kSecret);
    EXPECT_EQ(param("clientesFiltro"),
              QStringList{QStringLiteral(R"({"codigo_cliente_omie":2486050})")});
    EXPECT_EQ(c.value(QStringLiteral("razao_social")), QStringLiteral("João Pereira da Silva"));
    EXPECT_FALSE(c.contains(QStringLiteral("tag")));  // no tags

    // Cleared so that the count of zero covers just the two calls that follow.
    env.sim.clearRequests();
    EXPECT_TRUE(fGetClienteJSON(QString(), 0, kKey, kSecret).isEmpty());
    // " - / " holds no digit and so counts as no tax number, and a code below 1 counts as no code.
    // With neither to search by, no request is made.
    EXPECT_TRUE(fGetClienteJSON(QStringLiteral(" - / "), -5, kKey, kSecret).isEmpty());
    EXPECT_EQ(env.sim.requestCount(), 0);

    // Neither 11 nor 14 digits: one request only, with the digits.
    EXPECT_TRUE(fGetClienteJSON(QStringLiteral("12.345"), 0, kKey, kSecret).isEmpty());
    EXPECT_EQ(param("clientesFiltro"), QStringList{QStringLiteral(R"({"cnpj_cpf":"12345"})")});
    EXPECT_TRUE(env.dialogs.messages().isEmpty());  // "no records" is no error
}

TEST_F(ConsultasDocumentos, OnlyTheFirstFiftyCustomersAreLookedAt) {
    PagedList list = test::lista("clientes_cadastro");
    // A page of this query holds 50 customers, so record 51 is the first that a single page cannot
    // reach. It is also the sole record with the wanted number; the others carry "x".
    for (int i = 1; i <= 51; ++i) {
        JsonValue c = JsonValue::object();
        c.insert(QStringLiteral("codigo_cliente_omie"), JsonValue::number(i));
        c.insert(QStringLiteral("cnpj_cpf"),
                 JsonValue::string(i == 51 ? kCNPJ : QStringLiteral("x")));
        list.records.push_back(c);
    }
    env.sim.json().setPagedList(QStringLiteral("/api/v1/geral/clientes/"),
                                QStringLiteral("ListarClientes"), list);
    // An empty result shows both that page 2 was not read and that none of the "x" records was
    // taken for the customer.
    EXPECT_TRUE(fGetClienteJSON(kCNPJ, 0, kKey, kSecret).isEmpty());
    // Two requests, yet both for page 1: they are the punctuated form and the bare digits, not two
    // pages of one search.
    EXPECT_EQ(param("pagina"), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
}

TEST_F(ConsultasDocumentos, CustomerFaultIsReportedAndStopsTheSearch) {
    // The reply is queued for ListarClientes by name and answers the first such request.
    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Client-8020"),
                               QStringLiteral("ERROR: requisição já foi processada")),
                    QStringLiteral("ListarClientes"));
    EXPECT_TRUE(fGetClienteJSON(kCNPJ, 0, kKey, kSecret).isEmpty());
    // A fault ends the search at once, unlike an answer of no records, after which the bare digits
    // would have been asked too.
    EXPECT_EQ(env.sim.requestCount(), 1);
    // Customer faults go to the user, with a prefix in front of the ERP's text, and the same text
    // is kept in pubOmieUltimoErro. The list itself comes back empty, without an erro item.
    EXPECT_EQ(env.dialogs.messages(),
              QStringList{QStringLiteral("Omie: ERROR: requisição já foi processada")});
    EXPECT_EQ(pubOmieUltimoErro, QStringLiteral("Omie: ERROR: requisição já foi processada"));
}

// --- Sales order

TEST_F(ConsultasDocumentos, OrderNumberWithLeadingZerosIsAskedAgainWithout) {
    env.sim.useFixturesWithScript();  // the second ask finds the order of the fixtures
    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Client-103"),
                               QStringLiteral("ERROR: Pedido não encontrado!")),
                    QStringLiteral("ConsultarPedido"));
    // Spaces around the number are cut but its zeros are kept for the first request. The number
    // goes as text, since a JSON number could not hold leading zeros.
    const ListaNomeValor p = fGetPedidoJSON(0, QStringLiteral(" 000123 "));
    EXPECT_EQ(sent(), (QStringList{QStringLiteral(R"(ConsultarPedido {"numero_pedido":"000123"})"),
                                   QStringLiteral(R"(ConsultarPedido {"numero_pedido":"123"})")}));
    EXPECT_EQ(requests()[1].path, "/api/v1/produtos/pedido/");
    // No key was passed to this call, so a default one is used, and it equals kKey here.
    EXPECT_EQ(requests()[1].appKey, kKey);

    // The fault of the first request must leave no trace once the second succeeds, because callers
    // can tell failure by these two items.
    EXPECT_FALSE(p.contains(QStringLiteral("erro")));
    EXPECT_FALSE(p.contains(QStringLiteral("faultcode")));
    EXPECT_EQ(p.value(QStringLiteral("cabecalho_codigo_pedido")), QStringLiteral("2487001"));
    // The ERP pads the number to 15 digits. Comparing it as text with the "123" that was asked
    // would fail.
    EXPECT_EQ(p.value(QStringLiteral("cabecalho_numero_pedido")),
              QStringLiteral("000000000000123"));
    // Flattened names join the path with underscores, and the elements of an array are counted
    // from 1: the first element of det gives det_1_.
    EXPECT_EQ(p.value(QStringLiteral("det_1_produto_codigo")), QStringLiteral("PRD00001"));
    EXPECT_EQ(p.value(QStringLiteral("det_1_produto_valor_unitario")), QStringLiteral("10.50"));
    EXPECT_EQ(p.value(QStringLiteral("det_1_ide_codigo_item")), QStringLiteral("2487002"));
    // The order's code and number are repeated under short names, so callers need not know the
    // path through cabecalho.
    EXPECT_EQ(p.value(QStringLiteral("codigo_pedido")), QStringLiteral("2487001"));
    EXPECT_EQ(p.value(QStringLiteral("numero_pedido")), QStringLiteral("000000000000123"));
    EXPECT_EQ(p.value(QStringLiteral("qtde_itens")), QStringLiteral("1"));
    // "lista_parcelas" comes as {}: no instalments.
    EXPECT_EQ(p.value(QStringLiteral("qtde_parcelas")), QStringLiteral("0"));
    EXPECT_EQ(p.value(QStringLiteral("observacoes_obs_venda")),
              QStringLiteral("Separar pela manhã\\nCliente retira"));
    // A flattened order keeps items with empty values.
    EXPECT_TRUE(p.contains(QStringLiteral("cabecalho_codigo_pedido_integracao")));
    // The last error is empty again although the first request failed: it speaks for the outcome
    // of the query, not for each attempt.
    EXPECT_TRUE(pubOmieUltimoErro.isEmpty());
}

TEST_F(ConsultasDocumentos, OrderByIdIsOneRequestAndCountsItemsAndInstalments) {
    // When an id is given it wins: the number "999" is not sent, neither together with the id nor
    // as a second attempt.
    const ListaNomeValor p = fGetPedidoJSON(2486023, QStringLiteral("999"), kKey, kSecret);
    EXPECT_EQ(params(), QStringList{QStringLiteral(R"({"codigo_pedido":2486023})")});
    EXPECT_EQ(p.value(QStringLiteral("numero_pedido")), QStringLiteral("000000000001287"));
    EXPECT_EQ(p.value(QStringLiteral("qtde_itens")), QStringLiteral("2"));
    EXPECT_EQ(p.value(QStringLiteral("qtde_parcelas")), QStringLiteral("2"));
    EXPECT_EQ(p.value(QStringLiteral("det_2_produto_descricao")),
              QStringLiteral("Tomada 2P+T 10A Branca"));
    // Here the array sits inside an object, so both names come before the index: lista_parcelas,
    // then parcela, then 2.
    EXPECT_EQ(p.value(QStringLiteral("lista_parcelas_parcela_2_valor")), QStringLiteral("115.00"));
    EXPECT_EQ(p.name(0), QStringLiteral("cabecalho_bloqueado"));  // flattened from its root
}

TEST_F(ConsultasDocumentos, OrderFaultsAndRepliesWithoutTheOrder) {
    // Both candidates fault: the document holds the second fault.
    env.sim.enqueue({faultReply(QStringLiteral("SOAP-ENV:Client-103"), QStringLiteral("primeira")),
                     faultReply(QStringLiteral("SOAP-ENV:Client-104"), QStringLiteral("segunda"))},
                    QStringLiteral("ConsultarPedido"));
    // "0042" makes two candidates, "0042" and "42", which use up the two queued faults in that
    // order.
    ListaNomeValor p = fGetPedidoJSON(0, QStringLiteral("0042"));
    // All lines are compared, so a fault leaves just these two items. No counts are added, and
    // callers must test for erro before reading qtde_itens.
    EXPECT_EQ(p.lines(), (QStringList{QStringLiteral("erro=segunda"),
                                      QStringLiteral("faultcode=SOAP-ENV:Client-104")}));
    // An order fault is handed to the caller: its text is kept without a prefix and no dialog
    // opens, unlike a customer fault.
    EXPECT_EQ(pubOmieUltimoErro, QStringLiteral("segunda"));
    EXPECT_TRUE(env.dialogs.messages().isEmpty());

    // A number without zeros of its own is asked once.
    env.sim.clearRequests();
    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Client-103"), QStringLiteral("nada")),
                    QStringLiteral("ConsultarPedido"));
    p = fGetPedidoJSON(0, QStringLiteral("42"));
    EXPECT_EQ(env.sim.requestCount(), 1);
    EXPECT_EQ(p.value(QStringLiteral("erro")), QStringLiteral("nada"));

    // Nothing asked.
    env.sim.clearRequests();
    // Blanks count as no number, and ids of 0 and -1 count as no id. No request is sent and no
    // erro item is made.
    EXPECT_TRUE(fGetPedidoJSON(0, QStringLiteral("   ")).isEmpty());
    EXPECT_TRUE(fGetPedidoJSON(-1, QString()).isEmpty());
    EXPECT_EQ(env.sim.requestCount(), 0);

    // A reply with other members and no order: counts of zero, the others flattened.
    env.sim.enqueue(jsonReply(QByteArray(R"({"pedido_venda_produto":{"cabecalho":{}},)"
                                         R"("info":{"x":"1"},"aviso":"ok"})")),
                    QStringLiteral("ConsultarPedido"));
    p = fGetPedidoJSON(77, QString());
    EXPECT_EQ(p.value(QStringLiteral("qtde_itens")), QStringLiteral("0"));
    EXPECT_EQ(p.value(QStringLiteral("qtde_parcelas")), QStringLiteral("0"));
    EXPECT_EQ(p.value(QStringLiteral("info_x")), QStringLiteral("1"));
    EXPECT_EQ(p.value(QStringLiteral("aviso")), QStringLiteral("ok"));
    // The short name is present even though the header of this reply is empty, so its presence
    // does not prove that an order was found.
    EXPECT_TRUE(p.contains(QStringLiteral("codigo_pedido")));
}

TEST_F(ConsultasDocumentos, OrderWhenTheSimulatorIsGone) {
    // With the display of errors switched off, the failure is looked for in pubOmieUltimoErro.
    pubOmieMostraErros = false;
    // One candidate is tried three times when the connection drops, so three resets are needed to
    // make it fail for good.
    env.sim.enqueue({resetConnection(), resetConnection(), resetConnection()},
                    QStringLiteral("ConsultarPedido"));
    const ListaNomeValor p = fGetPedidoJSON(0, QStringLiteral("000123"));
    // A lost connection leaves the list empty, without the erro item that a fault would give.
    // Callers tell it from "nothing asked" by pubOmieUltimoErro.
    EXPECT_TRUE(p.isEmpty());
    EXPECT_EQ(env.sim.requestCount(), 3);  // the reads may be repeated; no second candidate
    // Just the start is compared, because the rest of the text comes from the error met on the
    // connection.
    EXPECT_TRUE(pubOmieUltimoErro.startsWith(QStringLiteral("Erro de comunicação com a Omie: ")));
}

// --- Invoice

TEST_F(ConsultasDocumentos, InvoiceByAccessKeyIsFlattenedWhole) {
    // The key is typed in 11 groups of 4, and the 44 digits go out without the spaces. Once a key
    // is there, the number 4567 is left out of the request. The last two arguments are trimmed,
    // and " s " is also put in upper case.
    const ListaNomeValor nf = fGetNFJSON(QStringLiteral("4567"),
                                         QStringLiteral("3526 1212 3456 7800 0195 5500 1000 0045 "
                                                        "6710 0004 5670"),
                                         QString(), QStringLiteral(" s "), QStringLiteral(" 1 "));
    EXPECT_EQ(sent(),
              QStringList{QStringLiteral(
                  R"(ConsultarNF {"cChaveNFe":"35261212345678000195550010000045671000045670",)"
                  R"("cDetalhesPedido":"S","tpamb":"1"})")});
    // Number and key are available under short names. The number comes padded to eight digits,
    // whatever way it was typed.
    EXPECT_EQ(nf.value(QStringLiteral("nNF")), QStringLiteral("00004567"));
    EXPECT_EQ(nf.value(QStringLiteral("cChaveNFe")),
              QStringLiteral("35261212345678000195550010000045671000045670"));
    EXPECT_EQ(nf.value(QStringLiteral("qtde_itens")), QStringLiteral("2"));
    EXPECT_EQ(nf.value(QStringLiteral("det_2_prod_xProd")),
              QStringLiteral("Tomada 2P+T 10A Branca"));
    EXPECT_EQ(nf.value(QStringLiteral("ide_serie")), QStringLiteral("001"));
    EXPECT_EQ(nf.value(QStringLiteral("titulos_1_nValorTitulo")), QStringLiteral("115.00"));
}

TEST_F(ConsultasDocumentos, InvoiceByNumberAndItsFaults) {
    // "-" has no digits and so counts as no key, which makes the query fall back to the number,
    // trimmed. The empty fourth argument goes out as "S", so details are asked for unless the
    // caller declines them.
    ListaNomeValor nf = fGetNFJSON(QStringLiteral(" 4567 "), QStringLiteral("-"),
                                   QStringLiteral("1"), QString(), kKey, kSecret);
    EXPECT_EQ(params(),
              QStringList{QStringLiteral(R"({"nNF":"4567","tpNF":"1","cDetalhesPedido":"S"})")});
    EXPECT_EQ(nf.value(QStringLiteral("cChaveNFe")),
              QStringLiteral("35261212345678000195550010000045671000045670"));

    // Without this, param() below would also list the "S" of the first call.
    env.sim.clearRequests();
    nf = fGetNFJSON(QStringLiteral("9999"), QString(), QString(), QStringLiteral("n"));
    EXPECT_EQ(param("cDetalhesPedido"), QStringList{QStringLiteral("N")});
    // An invoice that is not found comes back as a fault inside the list. No count is added and no
    // dialog opens, as with orders.
    EXPECT_EQ(nf.value(QStringLiteral("faultcode")), QStringLiteral("SOAP-ENV:Client-105"));
    EXPECT_FALSE(nf.value(QStringLiteral("erro")).isEmpty());
    EXPECT_FALSE(nf.contains(QStringLiteral("qtde_itens")));
    EXPECT_TRUE(env.dialogs.messages().isEmpty());

    env.sim.clearRequests();
    // The letters of "chave" are dropped from the key, which leaves nothing to ask by.
    EXPECT_TRUE(fGetNFJSON(QString(), QStringLiteral("chave"), QString(), QString()).isEmpty());
    EXPECT_EQ(env.sim.requestCount(), 0);
}

// --- Companies

TEST_F(ConsultasDocumentos, CompaniesOverSeveralPages) {
    PagedList list = test::lista("empresas_cadastro");
    // One record more than a page of 200 holds: the smallest list that needs a second request.
    for (int i = 1; i <= 201; ++i) {
        JsonValue e = JsonValue::object();
        e.insert(QStringLiteral("codigo_empresa"), JsonValue::number(1000 + i));
        e.insert(QStringLiteral("itemCadastro"), JsonValue::string(QStringLiteral("x")));
        list.records.push_back(e);
    }
    env.sim.json().setPagedList(QStringLiteral("/api/v1/geral/empresas/"),
                                QStringLiteral("ListarEmpresas"), list);
    const ListaNomeValor e = fGetEmpresasJSON(kKey, kSecret);
    EXPECT_EQ(
        params(),
        (QStringList{
            QStringLiteral(R"({"pagina":1,"registros_por_pagina":200,"apenas_importado_api":"N"})"),
            QStringLiteral(
                R"({"pagina":2,"registros_por_pagina":200,"apenas_importado_api":"N"})")}));
    EXPECT_EQ(e.value(QStringLiteral("qtde_empresas")), QStringLiteral("201"));
    // Numbering runs on across pages. The one record of page 2 is number 201, and its code is 1000
    // + 201 = 1201.
    EXPECT_EQ(e.value(QStringLiteral("empresa_201_codigo_empresa")), QStringLiteral("1201"));
    EXPECT_EQ(e.value(QStringLiteral("empresa_1_item")), QStringLiteral("x"));  // shortened
    EXPECT_EQ(e.value(QStringLiteral("pagina")), QStringLiteral("2"));          // the last page's
    // The paging items describe the last page, which held one record. The total over all pages is
    // in qtde_empresas.
    EXPECT_EQ(e.value(QStringLiteral("registros")), QStringLiteral("1"));
}

TEST_F(ConsultasDocumentos, CompaniesFromTheFixtureAndOnAFault) {
    ListaNomeValor e = fGetEmpresasJSON(kKey, kSecret);
    EXPECT_EQ(e.value(QStringLiteral("qtde_empresas")), QStringLiteral("1"));
    EXPECT_EQ(e.value(QStringLiteral("empresa_1_cnpj")), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(e.value(QStringLiteral("total_de_paginas")), QStringLiteral("1"));
    EXPECT_FALSE(e.contains(QStringLiteral("erro")));

    // The queued fault takes the place of the fixture that answered the call above.
    env.sim.enqueue(brokenResponseFault(), QStringLiteral("ListarEmpresas"));
    e = fGetEmpresasJSON(kKey, kSecret);
    // Unlike an order or invoice fault, this one also carries a count of 0, so a loop from 1 to
    // qtde_empresas simply does not run.
    EXPECT_EQ(e.lines(),
              (QStringList{QStringLiteral("erro=Broken response from Application Server"),
                           QStringLiteral("faultcode=SOAP-ENV:Server"),
                           QStringLiteral("qtde_empresas=0")}));
}

// --- Small routines

TEST(OmieConsultasRotinas, DatesAsTheErpReadsThem) {
    // Day, month and year come in that order, split by "-", "." or "/". A year typed as 24 becomes
    // 2024, while 100 stays the year 100. Blank text is valid and gives an empty result, so
    // callers decide what no date means. The date must exist: 29/2 passes for 2024 and fails for
    // 2023. Spaces are cut at the ends but not accepted inside, and a date that starts with the
    // year is refused.
    struct Case {
        const char* text;
        const char* result;
        bool ok;
    } cases[] = {
        {"5-3-24", "05/03/2024", true},
        {"5.3.24", "05/03/2024", true},
        {" 05/03/2024 ", "05/03/2024", true},
        {"29/2/2024", "29/02/2024", true},
        {"1/1/100", "01/01/0100", true},
        {"", "", true},
        {"   ", "", true},
        {"31/02/2024", "", false},
        {"29/02/2023", "", false},
        {"2024-03-05", "", false},
        {"5/3", "", false},
        {"5/3/24/1", "", false},
        {"a/3/24", "", false},
        {"5 /3/2024", "", false},
        {"0/3/2024", "", false},
        {"5/13/2024", "", false},
        {"5/3/0", "", false},
        {"$5/3/2024", "", false},
    };
    for (const Case& c : cases) {
        // The flag starts as the opposite of what is expected, so a routine that forgot to set it
        // would fail the case.
        bool ok = !c.ok;
        EXPECT_EQ(fDataOmie(QString::fromUtf8(c.text), ok), QString::fromUtf8(c.result)) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

TEST(OmieConsultasRotinas, ValueByTheEndOfItsName) {
    ListaNomeValor l;
    // Ends in nNF, but the part after the underscore is xnNF. An end counts just when it is a
    // whole part of the name.
    l.add(QStringLiteral("compl_xnNF"), QStringLiteral("errado"));
    // This name matches, since case is ignored, but its value is empty and the search moves on.
    l.add(QStringLiteral("ide_NNF"), QString());
    l.add(QStringLiteral("a_ide_nnf"), QStringLiteral("123"));
    // The exact name loses to a_ide_nnf, because the first usable match in list order is taken.
    l.add(QStringLiteral("nNF"), QStringLiteral("456"));
    EXPECT_EQ(fListaBuscaFim(l, QStringLiteral("nNF")), QStringLiteral("123"));
    EXPECT_EQ(fListaBuscaFim(l, QStringLiteral("serie")), QString());
}

TEST(OmieConsultasRotinas, ProductionOrderNumbers) {
    // Numbers are compared by value after trimming, so 0042 and " 42 " are both 42.
    EXPECT_TRUE(fMesmoNumOP(QStringLiteral("0042"), QStringLiteral(" 42 ")));
    EXPECT_TRUE(fMesmoNumOP(QStringLiteral("op-a7"), QStringLiteral("OP-A7")));
    // Text that is not a number must agree over its whole length, ignoring case; a common
    // beginning is not enough.
    EXPECT_FALSE(fMesmoNumOP(QStringLiteral("OP-A7"), QStringLiteral("OP-A")));
    EXPECT_FALSE(fMesmoNumOP(QStringLiteral("0x2A"), QStringLiteral("42")));  // decimal only
    EXPECT_FALSE(fMesmoNumOP(QStringLiteral("43"), QStringLiteral("42")));
}
