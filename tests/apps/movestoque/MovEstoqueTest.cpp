// The manual stock movement: searching products in the ERP or in the cache,
// and posting one adjustment per line, each on a transport of its own.
#include <gtest/gtest.h>

#include "apps/movestoque/MovEstoque.h"
#include "core/UDMGlobals.h"
#include "erp/SoapTransporte.h"
#include "erp/soap/SoapSimFixture.h"
#include "platform/soap/THTTPRIO.h"
#include "support/FakeClock.h"
#include "support/RecordingUserInterface.h"
#include "support/ScopedSoapTimeoutCap.h"

namespace zefra::test {
namespace {

QByteArray produto(qint64 id, const char* codigo, const char* ean, const char* preco) {
    return "<produto_servico_cadastro><codigo_produto>" + QByteArray::number(id) +
           "</codigo_produto><codigo>" + codigo + "</codigo><descricao>Produto " + codigo +
           "</descricao><ean>" + ean + "</ean><valor_unitario>" + preco +
           "</valor_unitario><inativo>N</inativo></produto_servico_cadastro>";
}

class Movimento : public SoapSimTest {
protected:
    void SetUp() override {
        SoapSimTest::SetUp();
        movestoque::CDSProdutosCache.reset();
        movestoque::CDSLocaisEstoque.reset();
        sim.setRecords("/api/v1/geral/produtos/", "produtos.xml",
                       "<r>" + produto(501, "MART-01", "7890000000501", "20.00") +
                           produto(502, "SERR-02", "abc123", "10.05") +
                           produto(503, "PREG-03", "", "1") + "</r>");
    }
    void TearDown() override {
        movestoque::CDSProdutosCache.reset();
        movestoque::CDSLocaisEstoque.reset();
        objHTTPRIO.reset();
        SoapSimTest::TearDown();
    }
    QStringList lines() {
        QStringList out;
        TClientDataSet& ds = *mov.CDSProd();
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName("codigo_produto").AsString() + "|" +
                       ds.FieldByName("codigo").AsString() + "|" +
                       ds.FieldByName("quantidade").AsString() + "|" +
                       ds.FieldByName("valor_custo").AsCurrency().toPlainString() + "|" +
                       ds.FieldByName("LOG").AsString();
        return out;
    }
    std::vector<erpsim::SoapCall> ajustes() { return sim.callsOf("IncluirAjusteEstoque"); }

    ScopedRecordingUi dialogs;
    FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(10, 0))};
    ScopedClock scopedClock{clock};
    movestoque::TMovEstoque mov;
};

TEST_F(Movimento, AProductIsFoundByCodeThenByEanAndValuedAtSeventyPercent) {
    using movestoque::Pesquisa;
    EXPECT_EQ(mov.pPesquisaProduto("MART-01", "5", false), Pesquisa::Adicionada);
    EXPECT_EQ(sim.callsOf("ConsultarProduto").size(), 1u);
    EXPECT_TRUE(sim.callsOf("ListarProdutos").empty());
    EXPECT_EQ(mov.pPesquisaProduto("abc123", "1", false), Pesquisa::Adicionada);  // by EAN
    EXPECT_EQ(sim.callsOf("ListarProdutos").size(), 1u);
    EXPECT_EQ(sim.callsOf("ListarProdutos")[0].partValue("ean"), "abc123");
    // Each new line goes before the current one; the same product twice is two lines.
    EXPECT_EQ(mov.pPesquisaProduto("MART-01", "2", false), Pesquisa::Adicionada);
    EXPECT_EQ(lines(),
              (QStringList{"501|MART-01|2|14|", "502|SERR-02|1|7.035|", "501|MART-01|5|14|"}));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    EXPECT_EQ(mov.pPesquisaProduto("NADA", "1", false), Pesquisa::NaoEncontrado);
    EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8("Produto não encontrado")});

    // An empty quantity is refused before any request; no half line is added.
    dialogs.clear();
    sim.clearCalls();
    EXPECT_EQ(mov.pPesquisaProduto("MART-01", "", false), Pesquisa::QuantidadeInvalida);
    EXPECT_EQ(dialogs.messages(), QStringList{"Informe a quantidade"});
    EXPECT_TRUE(sim.calls().empty());
    EXPECT_EQ(mov.CDSProd()->RecordCount(), 3);

    // A lookup that fails is told apart from a product that does not exist.
    dialogs.clear();
    sim.failAlways("ConsultarProduto", erpsim::SoapFaultMode::Http500);
    EXPECT_EQ(mov.pPesquisaProduto("PREG-03", "1", false), Pesquisa::NaoEncontrado);
    EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(
                                      "Não foi possível consultar o produto no Omie:\n\nResposta "
                                      "inesperada do serviço SOAP da Omie (HTTP 500).")});
}

TEST_F(Movimento, TheCacheIsBuiltOnceForTheRunAndAnswersAlone) {
    using movestoque::Pesquisa;
    int cached = -1;
    QStringList memo;
    mov.onCache = [&](int n, const QStringList& l) {
        cached = n;
        memo = l;
    };
    ASSERT_EQ(mov.pPesquisaProduto("MART-01", "1", false), Pesquisa::Adicionada);
    // Ticking the box: the next search builds the cache and empties the list.
    EXPECT_EQ(mov.pPesquisaProduto("ABC123", "3", true), Pesquisa::Adicionada);  // EAN, case aside
    EXPECT_EQ(cached, 3);
    EXPECT_EQ(memo, (QStringList{"MART-01 - 14", "SERR-02 - 7,035", "PREG-03 - 0,7"}));
    EXPECT_EQ(lines(), QStringList{"502|SERR-02|3|7.035|"});
    sim.clearCalls();
    // A later window of the run, box unticked: the cache still answers, alone.
    movestoque::TMovEstoque later;
    EXPECT_EQ(later.pPesquisaProduto("preg-03", "1", false), Pesquisa::Adicionada);
    EXPECT_EQ(later.pPesquisaProduto("7890000000999", "1", false), Pesquisa::NaoEncontrado);
    EXPECT_TRUE(sim.calls().empty());

    // A register that fails half way is not kept: the search asks the ERP.
    movestoque::CDSProdutosCache.reset();
    sim.failCall("ListarProdutos", 1, erpsim::SoapFaultMode::SoapFault, "ERROR: fora do ar");
    EXPECT_EQ(later.pPesquisaProduto("PREG-03", "1", true), Pesquisa::Adicionada);
    EXPECT_FALSE(movestoque::CDSProdutosCache);
    EXPECT_EQ(sim.callsOf("ConsultarProduto").size(), 1u);
    EXPECT_EQ(dialogs.lastMessage(), "ERROR: fora do ar");
    sim.clearCalls();
    later.pProdutosCache();
    ASSERT_TRUE(movestoque::CDSProdutosCache);
    sim.clearCalls();

    // A cache that exists but is empty finds nothing while the box is not ticked.
    movestoque::CDSProdutosCache->EmptyDataSet();
    EXPECT_EQ(later.pPesquisaProduto("MART-01", "1", false), Pesquisa::NaoEncontrado);
    EXPECT_TRUE(sim.calls().empty());
}

TEST_F(Movimento, EachLineIsOneAdjustmentOnATransportOfItsOwn) {
    using movestoque::Pesquisa;
    for (const char* code : {"PREG-03", "SERR-02", "MART-01"})
        ASSERT_EQ(mov.pPesquisaProduto(code, "2", false), Pesquisa::Adicionada);
    sim.clearCalls();
    sim.failCall("IncluirAjusteEstoque", 2, erpsim::SoapFaultMode::SoapFault,
                 "ERROR: Produto bloqueado para movimento!");
    {
        ScopedSoapTimeoutCap cap(60000);
        mov.pProcessarMovimentos(movestoque::tmEntrada, QDate(2026, 12, 14), 4152891);
        ASSERT_EQ(cap.asked.size(), 3u);
        for (const auto& a : cap.asked) {
            EXPECT_EQ(a.connect, 240000);
            EXPECT_EQ(a.receive, 240000);
        }
    }
    // Lines one and three hold the ERP's text, line two the error.
    EXPECT_EQ(lines(),
              (QStringList{
                  QString::fromUtf8("501|MART-01|2|14|Ajuste de estoque incluído com sucesso!"),
                  "502|SERR-02|2|7.035|ERROR: Produto bloqueado para movimento!",
                  QString::fromUtf8("503|PREG-03|2|0.7|Ajuste de estoque incluído com sucesso!")}));
    const auto calls = ajustes();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].partElements, (QStringList{"codigo_local_estoque", "id_prod", "data", "tipo",
                                                  "quan", "valor", "obs", "origem", "empresa"}));
    EXPECT_EQ(calls[0].partValue("data"), "14/12/2026");  // the picker's date
    EXPECT_EQ(calls[0].partValue("codigo_local_estoque"), "4152891");
    EXPECT_EQ(calls[0].partValue("tipo"), "ENT");
    EXPECT_EQ(calls[0].partValue("quan"), "2");
    EXPECT_EQ(calls[0].partValue("valor"), "14");
    EXPECT_EQ(calls[2].partValue("valor"), "0.7");
    EXPECT_EQ(calls[0].partValue("obs"), "Entrada manual via APP Tavmor");
    EXPECT_EQ(calls[0].partValue("origem"), "AJU");
    for (const auto& c : calls)
        EXPECT_EQ(c.keyNamespace, "http://" + host() + "/api/v1/estoque/ajuste/");
    // The last transport stays in the shared variable.
    ASSERT_TRUE(objHTTPRIO);
    EXPECT_EQ(objHTTPRIO->HTTPWebNode.SendTimeout, 240000);
    EXPECT_EQ(sim.bookings().size(), 2u);
    EXPECT_EQ(sim.bookings()[0].local, 4152891);

    // A withdrawal sends no value and, with no location chosen, no location.
    sim.clearCalls();
    mov.pProcessarMovimentos(movestoque::tmSaida, QDate(2026, 12, 15), 0);
    const auto out = ajustes();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_FALSE(out[0].partElements.contains("codigo_local_estoque"));
    EXPECT_TRUE(out[0].partElements.contains("valor"));
    EXPECT_EQ(out[0].partValue("valor"), "");
    EXPECT_TRUE(out[0].body.contains("<valor xsi:nil=\"true\""));
    EXPECT_EQ(out[0].partValue("tipo"), "SAI");
    EXPECT_EQ(out[0].partValue("obs"), "Baixa manual via APP Tavmor");
}

TEST_F(Movimento, TheLocationsAreFetchedOncePerRun) {
    mov.pNOVOMovimento();
    mov.pNOVOMovimento();
    movestoque::TMovEstoque other;
    other.pNOVOMovimento();
    EXPECT_EQ(sim.callsOf("ListarLocaisEstoque").size(), 1u);
    const auto locais = other.fLocais();
    ASSERT_EQ(locais.size(), 3u);
    EXPECT_EQ(locais[0], (std::pair<QString, qint64>{"Estoque Principal", 4152890}));

    // A fetch that failed is tried again at the next new movement.
    movestoque::CDSLocaisEstoque.reset();
    sim.failCall("ListarLocaisEstoque", 2, erpsim::SoapFaultMode::SoapFault, "ERROR: fora do ar");
    mov.pNOVOMovimento();
    EXPECT_FALSE(movestoque::CDSLocaisEstoque);
    mov.pNOVOMovimento();
    EXPECT_EQ(mov.fLocais().size(), 3u);
}

}  // namespace
}  // namespace zefra::test
