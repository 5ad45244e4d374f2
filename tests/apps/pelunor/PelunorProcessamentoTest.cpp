// The commission report's processing end to end against the simulator.
#include <gtest/gtest.h>

#include "apps/pelunor/PelunorMoeda.h"
#include "apps/pelunor/PelunorSimFixture.h"
#include "core/UFuncoesIni.h"

namespace zefra {
namespace {

using test::PelunorSimTest;

// Adds nothing to PelunorSimTest and only names the suite. The simulator, its records, the tables,
// the recorded dialogs and run() come from the shared fixture.
class PelunorProcessing : public PelunorSimTest {};

// The columns of an order line, in the order in which the expected strings below join them with
// "|".
const QStringList kPedido = {"pedido",       "vendedor_omie",  "vendedor_nome", "cliente_omie",
                             "cliente_nome", "valor_unitario", "percentual"};
// The columns of a payment line, likewise; changing the order here means changing the expected
// strings.
const QStringList kReceber = {"receber_omie",   "pedido",     "vendedor_nome",
                              "pagamento",      "valor_pago", "valor_titulo",
                              "valor_comissao", "percentual", "valor_unitario"};

// The full run over the default account: two orders give lines, three receivables give four
// payments, and two receivables are updated. Payment 9102 of 01/04/2026 is listed but falls after
// the period, so it carries no commission and no update.
TEST_F(PelunorProcessing, CommissionOfEveryPaymentAndOneUpdatePerReceivable) {
    // The arguments are ORDEM, the two ends of the price band and the percentage. The bands share
    // the price 20 on purpose, since both ends belong to a band.
    addRule(1, 10, 20, 2);
    addRule(2, 20, 30, 3);
    ASSERT_TRUE(run(entrada()));
    EXPECT_EQ(dialogs.messages(), QStringList{"Processamento concluído"});

    // A line at 20,00 sits in both bands and takes the higher ORDEM; 9,99 is
    // in none. The unbilled order, the code in other case and the old order
    // give no line.
    EXPECT_EQ(rows(pedido, kPedido),
              (QStringList{"1001|11|Ana Lima|501|Cliente Um Ltda|20|3",
                           "1001|11|Ana Lima|501|Cliente Um Ltda|25|3",
                           "1002|12|Bruno Costa|502|Cliente Dois SA|9,99|0"}));
    // Order 1001's payments once, at its first line's rate and price; the
    // receivable on the customer's second page of titles is found.
    EXPECT_EQ(rows(receber, kReceber),
              (QStringList{"9101|1001|Ana Lima|01/03/2026|400|1000|12|3|20",
                           "9101|1001|Ana Lima|31/03/2026|600|1000|18|3|20",
                           "9102|1001|Ana Lima|01/04/2026|300|300|0|3|20",
                           "9201|1002|Bruno Costa|10/03/2026|500|500|0|0|9,99"}));

    // One update per receivable, not per payment. 9101 was paid twice, 400 and 600 at 3 %, so its
    // note carries 12 + 18 = 30,00.
    const std::vector<erpsim::SoapCall> updates =
        sim.callsOf(QStringLiteral("AlterarContaReceber"));
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].partValue(QStringLiteral("codigo_lancamento_omie")), "9101");
    EXPECT_EQ(updates[0].partValue(QStringLiteral("codigo_projeto")), "4001");
    EXPECT_EQ(updates[0].partValue(QStringLiteral("observacao")),
              "3%  Comissao: 30,00  VU.Prod: 20,00");  // the part's text, trimmed
    // The whole body is searched because partValue trims: the note ends in a space, which only
    // shows before the closing tag.
    EXPECT_TRUE(updates[0].body.contains("3%  Comissao: 30,00  VU.Prod: 20,00 </observacao>"));
    // A receivable that earns nothing, like 9201 at 0 %, is still updated with its zero
    // commission.
    EXPECT_TRUE(updates[1].body.contains("0%  Comissao: 0,00  VU.Prod: 9,99 </observacao>"));
    EXPECT_EQ(log, (QStringList{"Pedido 1001 - Lançamento alterado com sucesso!",
                                "Pedido 1002 - Lançamento alterado com sucesso!"}));

    // Every page read, each request with the key headers of the binding it calls.
    EXPECT_EQ(sim.callsOf(QStringLiteral("PesquisarLancamentos")).size(), 3u);
    // 120 days before 01/03/2026, the first day of the period.
    EXPECT_EQ(sim.callsOf(QStringLiteral("ListarPedidos"))[0].partValue(
                  QStringLiteral("filtrar_por_data_de")),
              "01/11/2025");
    // The path of the service called must end the namespace of the key headers, so headers taken
    // from another binding would fail here.
    for (const erpsim::SoapCall& c : sim.calls()) {
        if (c.operation == "ListarPedidos" || c.operation == "PesquisarLancamentos" ||
            c.operation == "AlterarContaReceber") {
            EXPECT_TRUE(c.keyNamespace.endsWith(c.path)) << c.operation.toStdString();
        }
    }
    expectWellFormed();

    // The summary: per seller, the commission and the amounts paid.
    EXPECT_EQ(totals, (std::pair<QString, QString>("30,00", "45,00")));
    // Ana's 1000 is 400 + 600; the 300 paid on 01/04/2026 is left out of the amounts as well.
    // Bruno appears although his commission is 0.
    EXPECT_EQ(rows(resultado, {"VENDEDOR", "COMISSAO", "VENDIDO"}),
              (QStringList{"Ana Lima|30|1000", "Bruno Costa|0|500"}));
    // The manager earns on every counted payment, whatever the seller's rate: 3 % of 400, 600 and
    // 500 gives 12, 18 and 15, which add up to the 45,00 above.
    EXPECT_EQ(rows(detalhe, {"PEDIDO", "VENDEDOR", "VALOR_PEDIDO", "COMISSAO", "COMISSAO_TOTAL",
                             "comissao_gerente", "TOTAL_GERENTE", "DATAINI", "DATAFIM"}),
              (QStringList{"1001|Ana Lima|1000|12|30|12|30|01/03/2026|31/03/2026",
                           "1001|Ana Lima|1000|18|30|18|30|01/03/2026|31/03/2026",
                           "1002|Bruno Costa|500|0|0|15|15|01/03/2026|31/03/2026"}));
    // The waiting message must be closed at the end of a run.
    EXPECT_EQ(waits.last(), "<fechado>");
    EXPECT_TRUE(waits.contains("Lendo financeiro\n\nCliente Um Ltda\nPedido 1001"));

    // The rules, the quotations and the currency went to their files.
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("regras_pelunor.xml"))));
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("moeda_dolar.xml"))));
    EXPECT_EQ(fLerINI(folder.file(QStringLiteral("regras_pelunor.ini")), QStringLiteral("MOEDA"),
                      QStringLiteral("MOEDA_COMISSAO")),
              "REAL");
}

// With a dollar currency the unit price is divided by the latest usable quotation up to the
// order's day before its band is looked up. The order of 03/03/2026 skips the zero of 02/03 and
// takes 5,00 from 01/03.
TEST_F(PelunorProcessing, DollarBandsUseTheQuotationOfTheOrdersDay) {
    addRule(1, 15, 25, 2);
    addRule(2, 90, 110, 5);
    addQuote(QDate(2026, 3, 1), 5.0);
    addQuote(QDate(2026, 3, 2), 0);  // no price: passed over
    // Replaces the default orders. Both have the same price, so only the day decides: 20 falls in
    // the first band and gives 2 %, while 100 at rate 1 falls in the second and gives 5 %.
    records.pedidos = {
        {3001, "3001", 501, 11, "03/03/2026", "03/03/2026", {{"PRD-1", "100.00"}}},
        {3002, "3002", 501, 11, "28/02/2026", "28/02/2026", {{"PRD-1", "100.00"}}},
    };
    TPelunorEntrada e = entrada();
    e.moeda = mcDolarVenda;
    // Without updating, the run still fills its tables but sends no AlterarContaReceber and logs
    // nothing.
    e.atualizar = false;
    ASSERT_TRUE(run(e));
    // 100,00 at 5,00 is 20,00 in dollars; before any quotation the rate is 1.
    EXPECT_EQ(rows(pedido, {"pedido", "valor_unitario", "percentual"}),
              (QStringList{"3001|100|2", "3002|100|5"}));
    EXPECT_TRUE(sim.callsOf(QStringLiteral("AlterarContaReceber")).empty());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(fLerINI(folder.file(QStringLiteral("regras_pelunor.ini")), QStringLiteral("MOEDA"),
                      QStringLiteral("MOEDA_COMISSAO")),
              "DOLAR_VENDA");
}

// Each case spoils one field of an otherwise valid entry, so the single message belongs to that
// check.
TEST_F(PelunorProcessing, ChecksStopTheRunBeforeAnyRequest) {
    addRule(1, 10, 20, 2);
    struct Case {
        std::function<void(TPelunorEntrada&)> change;
        const char* message;
    };
    // The last case needs no bad field: a dollar currency is refused because this test adds no
    // quotation.
    const Case cases[] = {
        {[](TPelunorEntrada& e) { e.comGerente = "3.5x"; },
         "Percentual de comissão do gerente informado incorretamente"},
        {[](TPelunorEntrada& e) { e.codPro = "   "; }, "Informe o código do produto"},
        {[](TPelunorEntrada& e) { e.dataIni = QDate(2026, 4, 1); },
         "A data inicial não pode ser posterior à data final"},
        {[](TPelunorEntrada& e) { e.projeto.clear(); }, "Informe o projeto"},
        {[](TPelunorEntrada& e) { e.moeda = -1; }, "Selecione a moeda correta"},
        {[](TPelunorEntrada& e) { e.moeda = mcDolarCompra; },
         "Não existe nenhuma moeda cadastrada, favor cadastrar"},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        TPelunorEntrada e = entrada();
        c.change(e);
        EXPECT_FALSE(run(e)) << c.message;
        EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(c.message)});
    }
    // Done after the loop, as the cases above need a rule in order to reach their own check.
    regras.EmptyDataSet();
    dialogs.clear();
    EXPECT_FALSE(run(entrada()));
    EXPECT_EQ(dialogs.messages(), QStringList{"Informe as regras de comissão"});
    // Covers all the runs of this test, since the calls are not cleared between them.
    EXPECT_TRUE(sim.calls().empty());
    EXPECT_EQ(totals, (std::pair<QString, QString>("0", "0")));
}

// An empty number of days is reported but does not stop the run: it asks for no orders, leaves the
// tables empty and still ends as concluded.
TEST_F(PelunorProcessing, DaysThatAreNoNumberReadNoOrders) {
    addRule(1, 10, 20, 2);
    TPelunorEntrada e = entrada();
    e.dias.clear();
    ASSERT_TRUE(run(e));
    EXPECT_EQ(dialogs.messages(),
              (QStringList{"Verifique se as informações digitadas estão corretas",
                           "Processamento concluído"}));
    EXPECT_TRUE(sim.callsOf(QStringLiteral("ListarPedidos")).empty());
    EXPECT_EQ(pedido.RecordCount(), 0);
    EXPECT_EQ(detalhe.RecordCount(), 0);
}

// Three reads fail in one run: the second page of orders, the sellers and one customer's
// receivables. The run goes on with what it has, returns true and lists every failure in its
// closing message.
TEST_F(PelunorProcessing, FailedReadsAreReportedAndTheResultCalledIncomplete) {
    addRule(1, 10, 30, 3);
    // Two pages of orders: the second one does not answer.
    for (int i = 0; i < 50; ++i)
        records.pedidos.push_back(
            {4000 + i, QString::number(4000 + i), 502, 12, "01/03/2026", "", {}});
    // Would give a line at 20,00 if its page were read, so its absence below shows that the page
    // was lost.
    records.pedidos.push_back(
        {5001, "5001", 502, 12, "02/03/2026", "02/03/2026", {{"PRD-1", "20.00"}}});
    sim.failCall(QStringLiteral("ListarPedidos"), 2, erpsim::SoapFaultMode::SoapFault);
    sim.failAlways(QStringLiteral("ListarVendedores"), erpsim::SoapFaultMode::Http500);
    // Customer 501's two pages, then customer 502's query fails.
    sim.failCall(QStringLiteral("PesquisarLancamentos"), 3, erpsim::SoapFaultMode::SoapFault,
                 QStringLiteral("ERROR: Falha no financeiro"));
    ASSERT_TRUE(run(entrada()));
    // Page 1 and the failed page 2: the failed page is not asked for again.
    EXPECT_EQ(sim.callsOf(QStringLiteral("ListarPedidos")).size(), 2u);
    // Only page 1's orders; no seller names; the second order's receivables unread.
    EXPECT_EQ(rows(pedido, {"pedido", "vendedor_nome"}), (QStringList{"1001|", "1001|", "1002|"}));
    // The failure in the receivables shows its own dialog during the run; the other two appear
    // only in the closing one.
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0], "ERROR: Falha no financeiro");
    const QString end = dialogs.messages()[1];
    EXPECT_TRUE(
        end.startsWith("Processamento concluído com falhas: os resultados estão incompletos."))
        << end.toStdString();
    EXPECT_TRUE(end.contains("Página 2 dos pedidos: Broken response from Application Server"));
    EXPECT_TRUE(end.contains("Cadastro de vendedores: "));
    EXPECT_TRUE(end.contains("Financeiro do pedido 1002: ERROR: Falha no financeiro"));
    // The summary still holds what was read: the payments sum under no name.
    EXPECT_EQ(rows(resultado, {"VENDEDOR", "COMISSAO"}), QStringList{"|30"});
}

// When the connection drops after an update is sent, the ERP may already have applied it, so it is
// logged as not processed and not repeated. The next receivable is still updated.
TEST_F(PelunorProcessing, AnUpdateWhoseReplyIsLostIsLoggedAndNeverResent) {
    // A band from 0 also takes in the price 9,99, so Bruno's 500 earns 15 and the total becomes
    // 45,00 instead of 30,00.
    addRule(1, 0, 30, 3);
    sim.failCall(QStringLiteral("AlterarContaReceber"), 1, erpsim::SoapFaultMode::Reset);
    ASSERT_TRUE(run(entrada()));
    EXPECT_EQ(log, (QStringList{"Pedido 1001 - NAO PROCESSADO ",
                                "Pedido 1002 - Lançamento alterado com sucesso!"}));
    // One call for each of 9101 and 9201; a resend would make three.
    EXPECT_EQ(sim.callsOf(QStringLiteral("AlterarContaReceber")).size(), 2u);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains("Recebimento 9101 do pedido 1001: "));
    // The commission stays in the tables.
    EXPECT_EQ(totals.first, "45,00");
}

// Unlike a failed read, a payment date that cannot be read stops the run: it returns false with
// that message alone, closes the waiting message and sends no update.
TEST_F(PelunorProcessing, AnUnreadableDateOfTheErpEndsTheRunWithItsMessage) {
    addRule(1, 0, 30, 3);
    records.titulos = {{9201, "1002", 502, "500.00", {{"ontem", "500.00"}}}};
    EXPECT_FALSE(run(entrada()));
    EXPECT_EQ(dialogs.messages(), QStringList{"A Omie enviou uma data inválida: 'ontem'."});
    EXPECT_EQ(waits.last(), "<fechado>");
    EXPECT_TRUE(sim.callsOf(QStringLiteral("AlterarContaReceber")).empty());
}

}  // namespace
}  // namespace zefra
