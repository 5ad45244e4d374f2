/*
 * Runs fOmiePaginas against the simulator and checks how its page loop goes on and ends. Consulta
 * sets up a query of two records per page and gathers the product codes handed to its page
 * callback. Each test then scripts the simulator or swaps one hook, and compares the ending, the
 * pages read and the number of requests sent. The last test calls fOmieCancelou directly, the
 * check that asks the progress hook whether to stop.
 */
#include <gtest/gtest.h>

#include "OmieTestEnv.h"

using namespace zefra;
using namespace zefra::erpsim;
using zefra::test::OmieTestEnv;

namespace {

const QString kPath = QStringLiteral("/api/v1/geral/produtos/");

// Codes start at 1001, so a test can tell from the codes alone which pages were read: page n holds
// 1000 + 2n - 1 and 1000 + 2n.
PagedList produtos(int count) {
    PagedList list;
    list.recordsMember = QStringLiteral("produto_servico_cadastro");
    for (int i = 1; i <= count; ++i) {
        JsonValue record = JsonValue::object();
        record.insert(QStringLiteral("codigo_produto"), JsonValue::number(1000 + i));
        record.insert(QStringLiteral("descricao"),
                      JsonValue::string(QStringLiteral("Produto %1").arg(i)));
        list.records.push_back(record);
    }
    return list;
}

struct Consulta {
    OmieTestEnv& env;
    QStringList codigos;
    OmieConsultaPaginada consulta;

    // The page callback captures this, so the object must stay where it was built, and env must
    // outlive it.
    explicit Consulta(OmieTestEnv& e) : env(e) {
        consulta.url = env.sim.baseAddress() + kPath;
        consulta.call = QStringLiteral("ListarProdutos");
        consulta.key = QStringLiteral("KEY12345");
        consulta.secret = QStringLiteral("segredo");
        consulta.parametros = [](int pagina) {
            OmieParametros p;
            p["pagina"] = pagina;
            p["registros_por_pagina"] = 2;
            return p;
        };
        // The array is dereferenced without a test, so a reply that reaches this callback must
        // contain produto_servico_cadastro, even if empty. Returning true lets the loop go on.
        consulta.aPagina = [this](const JsonValue& reply, int) {
            for (const JsonValue& r :
                 fJArr(&reply, QStringLiteral("produto_servico_cadastro"))->items())
                codigos << fJStr(&r, QStringLiteral("codigo_produto"));
            return true;
        };
    }
    OmieResultadoPaginas run() { return fOmiePaginas(consulta); }
};

}  // namespace

TEST(OmiePaginas, ReadsEveryPageAndTheProgressHookSeesTheTotal) {
    OmieTestEnv env;
    env.sim.json().setPagedList(kPath, QStringLiteral("ListarProdutos"), produtos(5));
    Consulta c(env);
    std::vector<std::pair<int, int>> calls;
    pubOmieProgresso = [&](int pagina, int total, bool&) { calls.emplace_back(pagina, total); };
    const auto result = c.run();
    EXPECT_EQ(result.fim, OmieFimPaginas::Completa);
    EXPECT_EQ(result.paginasLidas, 3);
    EXPECT_EQ(c.codigos.join(QLatin1Char(',')), QStringLiteral("1001,1002,1003,1004,1005"));
    // The hook runs before each request, so on page 1 the total is still unknown and given as 0.
    // Five records at two per page then make 3.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 0}, {2, 3}, {3, 3}}));
    EXPECT_EQ(env.sim.requestCount(), 3);
}

TEST(OmiePaginas, CancellingAtPageThreeKeepsPagesOneAndTwo) {
    OmieTestEnv env;
    env.logTo(QStringLiteral("omie.log"));
    env.sim.json().setPagedList(kPath, QStringLiteral("ListarProdutos"), produtos(10));
    Consulta c(env);
    // The query's own hook wins over the global one.
    pubOmieProgresso = [](int, int, bool&) { ADD_FAILURE() << "global hook called"; };
    // Cancelling on page 3 happens before its request, which is why only two requests reach the
    // simulator.
    c.consulta.progresso = [](int pagina, int, bool& cancelar) { cancelar = pagina == 3; };
    const auto result = c.run();
    EXPECT_EQ(result.fim, OmieFimPaginas::Cancelada);
    EXPECT_EQ(c.codigos.join(QLatin1Char(',')), QStringLiteral("1001,1002,1003,1004"));
    EXPECT_EQ(env.sim.requestCount(), 2);
    EXPECT_TRUE(pubOmieCancelado);
    EXPECT_TRUE(env.log().contains(QStringLiteral("PESQUISA INTERROMPIDA na pagina 3")));
}

TEST(OmiePaginas, HowFaultsEndTheLoop) {
    OmieTestEnv env;
    Consulta c(env);
    // No records at all: the ERP's 5113 on page 1.
    env.sim.json().setPagedList(kPath, QStringLiteral("ListarProdutos"), produtos(0));
    // That fault on the first page means an empty result, not a failure: the loop ends as complete
    // with no pages read, yet the fault code stays in the result.
    auto result = c.run();
    EXPECT_EQ(result.fim, OmieFimPaginas::Completa);
    EXPECT_EQ(result.paginasLidas, 0);
    EXPECT_TRUE(result.faultcode.contains(QStringLiteral("5113")));

    // A queued reply is served ahead of the paged list set above. Any other fault, like this one,
    // ends the loop as a failure.
    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Client-71"),
                               QStringLiteral("ERROR: parâmetro inválido")));
    result = c.run();
    EXPECT_EQ(result.fim, OmieFimPaginas::Falha);
    EXPECT_EQ(result.faultstring, QStringLiteral("ERROR: parâmetro inválido"));

    env.sim.enqueue({htmlNotFound()});
    result = c.run();
    EXPECT_EQ(result.fim, OmieFimPaginas::SemResposta);
    // Dialogs are gathered from the start of the test, so a single message also shows that the two
    // faults before it opened none.
    EXPECT_EQ(env.dialogs.messages().size(), 1);
    EXPECT_TRUE(
        pubOmieUltimoErro.startsWith(QStringLiteral("Resposta inesperada da Omie (HTTP 404)")));
}

TEST(OmiePaginas, AMissingOrNonNumericTotalCountsAsOnePage) {
    OmieTestEnv env;
    Consulta c(env);
    c.consulta.membroTotalPaginas = QStringLiteral("nTotPaginas");
    // One reply for each run: the first has a total that is not a number, the second has none. A
    // loop that went past page 1 would send more than two requests.
    env.sim.enqueue(
        {jsonReply(QByteArray(R"({"nTotPaginas":"muitas","produto_servico_cadastro":[]})")),
         jsonReply(QByteArray(R"({"produto_servico_cadastro":[]})"))});
    EXPECT_EQ(c.run().paginasLidas, 1);
    EXPECT_EQ(c.run().paginasLidas, 1);
    EXPECT_EQ(env.sim.requestCount(), 2);
}

TEST(OmiePaginas, TheCallerCanStopBeforeOrAfterAPage) {
    OmieTestEnv env;
    env.sim.json().setPagedList(kPath, QStringLiteral("ListarProdutos"), produtos(10));
    Consulta c(env);
    // A false here ends the loop before page 3 is requested. This is the caller's own stop, so it
    // is told apart from a cancel and leaves pubOmieCancelado unset.
    c.consulta.antesDaPagina = [](int pagina) { return pagina <= 2; };
    EXPECT_EQ(c.run().fim, OmieFimPaginas::Interrompida);
    EXPECT_EQ(env.sim.requestCount(), 2);
    EXPECT_FALSE(pubOmieCancelado);
}

TEST(OmieCancelou, PageOneGetsNoTotalAndNoHookMeansGoOn) {
    test::ScopedOmieGlobais globais;
    // Without a hook there is nobody to ask, so the answer is to go on.
    EXPECT_FALSE(fOmieCancelou(1, 7));
    int seenTotal = -1;
    pubOmieProgresso = [&](int, int total, bool& cancelar) {
        seenTotal = total;
        cancelar = true;
    };
    EXPECT_TRUE(fOmieCancelou(1, 7));
    // The total of 7 was passed in, but the hook gets 0 for page 1.
    EXPECT_EQ(seenTotal, 0);
    EXPECT_TRUE(pubOmieCancelado);
    EXPECT_TRUE(fOmieCancelou(2, 7));
    EXPECT_EQ(seenTotal, 7);
    // The hook passed as an argument replaces the global one, which would still cancel.
    // pubOmieCancelado follows the latest answer, so it is cleared again.
    EXPECT_FALSE(fOmieCancelou(2, 7, [](int, int, bool&) {}));
    EXPECT_FALSE(pubOmieCancelado);
}
