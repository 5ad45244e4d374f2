// Sales orders and ERP invoices in the label window: header, item rows,
// instalments, the customer lookup and the linked order of an invoice.
#include "labels/app/EtiquetaTeste.h"
#include "platform/regional/Regional.h"

using namespace zefra;
using namespace zefra::test;

namespace {

// The window is open before each test, and pesquisa takes the search kind and the text to look
// for: 0 is an order number, 1 an invoice key, 2 an invoice number. The simulated ERP answers and
// records the requests, so a test can check what was asked, and in which order, as well as what is
// shown.
class Pedido : public EtiquetaTeste {
protected:
    void SetUp() override {
        EtiquetaTeste::SetUp();
        abre();
    }
};

}  // namespace

TEST_F(Pedido, InstalmentsOfOneHundredAndZeroWithoutOtherDetailsAndTheCustomerLookup) {
    pesquisa(0, "1300");
    // The order of the calls counts here. The single item needs one ListarProdutos. ListarClientes
    // runs twice because the carrier is looked up in the same register after the customer.
    EXPECT_EQ(chamadas(), (QStringList{"ConsultarPedido", "ListarProdutos", "ListarClientes",
                                       "ListarClientes", "ConsultarProjeto", "ConsultarVendedor"}));
    EXPECT_EQ(col("numero", dm.CDSParcelas), QStringList{"1"});
    EXPECT_EQ(col("valor", dm.CDSParcelas), QStringList{"100"});
    EXPECT_EQ(col("vencimento", dm.CDSParcelas), QStringList{"20/01/2027"});
    // The header total is formatted with two decimals, while the instalment's own value above
    // stays a plain 100.
    EXPECT_EQ(txt("eTotPedido"), "100,00");
    // No recipient group in the order: the customer's register fills it, the
    // address too since the order left it blank.
    EXPECT_EQ(txt("entDESTINATARIO"), "Construtora Horizonte Ltda");
    EXPECT_EQ(txt("entCNPJ"), "23.456.789/0001-10");
    EXPECT_EQ(txt("entFANTASIA"), "Horizonte");
    EXPECT_EQ(txt("entTELEFONEDEST"), "19 3232-5000");
    EXPECT_EQ(txt("entENDERECO"), "Avenida Brasil 1500");
    EXPECT_EQ(txt("entCIDADE"), "Campinas (SP)");
    EXPECT_EQ(txt("entCEP"), "13092-123");
    EXPECT_EQ(txt("entCLIENTEobs"), "Entrega só com agendamento Ligar antes");
    EXPECT_EQ(txt("entTRANSPORTADORA"), "Transportes Rápido Sul Ltda");
    EXPECT_EQ(txt("entPROJETO"), "Obra Residencial Alfa");
    EXPECT_EQ(txt("entVENDEDOR"), "Marcos Antônio Vendas");
    EXPECT_EQ(txt("entTIPOFRETE"), "SEM TRANSPORTE");
    // The order number shows with leading zeros to 15 digits, and the document field puts "PV" in
    // front of it.
    EXPECT_EQ(txt("entDOCUMENTO"), "PV 000000000001300");
    EXPECT_EQ(txt("entPEDIDO"), "000000000001300");
    EXPECT_EQ(txt("entDATA_EMISSAO"), "18/12/2026");
    EXPECT_EQ(txt("entTPnf"), "PEDIDO VENDA");
    EXPECT_EQ(txt("ENTpesoliq"), "2");
    EXPECT_EQ(txt("entOBSinterna"), "Pedido do balcão conferir cor");
    EXPECT_EQ(txt("entVOLUMES"), "1");  // "0" volumes show as one

    TClientDataSet& p = *dm.CDSProduto;
    // FieldByName reads the current record, so the checks below make sense only if this one row
    // exists; hence the assertion that stops the test.
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.FieldByName("IDItemOmie").AsString(), "2486041");
    // An order does not propose a label count: it stays 0 although the quantity is 9,5. An
    // imported XML file does propose one.
    EXPECT_EQ(p.FieldByName("QtdEtq").AsInteger(), 0);
    EXPECT_EQ(p.FieldByName("PROquantidade").AsString(), "9,5");
    EXPECT_EQ(p.FieldByName("PROobs_peditem").AsString(), "Separar sem embalagem");
    EXPECT_EQ(p.FieldByName("PROobs_pedgeral").AsString(), "Pedido do balcão conferir cor");
    EXPECT_EQ(p.FieldByName("PROvolume_de").AsInteger(), 1);
    // The register completes the row: its EAN, price and weights replace the order's.
    EXPECT_EQ(p.FieldByName("PROean").AsString(), "7891234500001");
    EXPECT_EQ(p.FieldByName("PROvalor_unitario").AsString(), "10,5");
    EXPECT_EQ(p.FieldByName("PROpeso_liq").AsString(), "0,2");
    EXPECT_EQ(p.FieldByName("PROmarca").AsString(), "Condulux");
    // Stamping gives this row today's date, which is 15/12/2026 on the test clock.
    EXPECT_EQ(p.FieldByName("PROauxFABRICACAO").AsDate(), QDate(2026, 12, 15));
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_FALSE(amb.aberta);
    // amb.mensagens keeps the texts of the wait window in the order shown, the search itself
    // first. The expected texts are built with the window's own fRetMsg, so the test does not
    // depend on their layout.
    EXPECT_EQ(amb.mensagens.first(), l->fRetMsg("Pedido de Venda 1300", 0, 0));
    EXPECT_TRUE(amb.mensagens.contains(l->fRetMsg("Consultando dados de transporte", 1, 1)));
    EXPECT_TRUE(
        amb.mensagens.contains(l->fRetMsg("Consultando produto Cabo Azul Flexível 2 m", 0, 0)));
}

TEST_F(Pedido, AnOrderWithItsOwnRecipientAndNoInstalments) {
    // The blanks around the number are trimmed before the order is asked for.
    pesquisa(0, " 1301 ");
    // The customer's register names the recipient; the order's address stays.
    EXPECT_EQ(txt("entDESTINATARIO"), "João Pereira da Silva");
    EXPECT_EQ(txt("entFANTASIA"), "João Pereira");
    EXPECT_EQ(txt("entENDERECO"), "Rua Treze de Maio 45");  // not the register's
    EXPECT_EQ(txt("entCEP"), "13010-000");
    EXPECT_EQ(txt("entTIPOFRETE"), "5");
    EXPECT_EQ(txt("entPLACA"), "ABC1D23 SP");
    EXPECT_EQ(txt("entOBS"), "Mercadoria frágil");
    EXPECT_EQ(txt("entCONTRATO"), "CT-45");
    EXPECT_EQ(txt("entNUMPEDCLIENTE"), "OC-990");
    EXPECT_EQ(txt("eRASTREIOCODIGO"), "BR123456789XX");
    EXPECT_EQ(txt("entVOLUMES"), "3");
    EXPECT_EQ(txt("ENTpesobruto"), "0");
    EXPECT_EQ(txt("entTRANSPORTADORA"), "");
    // Without instalments: one of the order's total, due today.
    EXPECT_EQ(col("valor", dm.CDSParcelas), QStringList{"150"});
    EXPECT_EQ(col("vencimento", dm.CDSParcelas), QStringList{"15/12/2026"});
    EXPECT_EQ(txt("eTotPedido"), "150,00");
    // Purchase order and item number belong to the line, not to the order: both lines share
    // PC-8812 but are items 3 and 4 of it.
    EXPECT_EQ(col("PRONumPedCompra"), (QStringList{"PC-8812", "PC-8812"}));
    EXPECT_EQ(col("PROItePedCompra"), (QStringList{"3", "4"}));
    EXPECT_EQ(col("PRONumFCI"), (QStringList{"B01F70AF-10BF-4B1F-848C-65FF57F616FE", ""}));
    EXPECT_EQ(col("PROobs_peditem"), (QStringList{"", "Embalar em separado"}));
    // Counts cannot be negative, so a sum of zero proves that neither lookup was made.
    EXPECT_EQ(chamadas("ConsultarProjeto") + chamadas("ConsultarVendedor"), 0);
}

TEST_F(Pedido, AnUnknownOrderReportsTheErpErrorAndAgainAtTheEnd) {
    pesquisa(0, "999");
    // The messages are indexed below, so the test must stop here if there are not exactly two.
    ASSERT_EQ(mensagens().size(), 2);
    EXPECT_TRUE(mensagens()[0].startsWith("\r\nERROR: Não existem registros"));
    // Both messages carry the same ERP text; the first one only has a line break more in front.
    EXPECT_EQ("\r\n" + mensagens()[1], mensagens()[0]);
    EXPECT_EQ(dm.CDSProduto->RecordCount(), 0);
    // After the failed order nothing else is asked: no products, no customer.
    EXPECT_EQ(chamadas(), QStringList{"ConsultarPedido"});
}

// Both searches reach the same invoice. By number, the linked order is fetched as well and
// supplies the purchase data; by key it is not, and those columns stay blank.
TEST_F(Pedido, AnInvoiceByNumberGetsItsOrdersPurchaseDataByKeyItDoesNot) {
    pesquisa(2, "4570");
    // One ListarProdutos for each of the two invoice lines, then the linked order, then the
    // customer.
    EXPECT_EQ(chamadas(), (QStringList{"ConsultarNF", "ListarProdutos", "ListarProdutos",
                                       "ConsultarPedido", "ListarClientes"}));
    // erp.param has one entry per request, and ConsultarPedido is the fourth, hence index 3.
    EXPECT_EQ(erp.param("codigo_pedido")[3], "2486060");
    EXPECT_EQ(col("IDItemOmie"), (QStringList{"2486061", "2486062"}));
    EXPECT_EQ(col("PRONumPedCompra"), (QStringList{"PC-8812", "PC-8812"}));
    EXPECT_EQ(col("PROItePedCompra"), (QStringList{"3", "4"}));
    EXPECT_EQ(col("PROcodigo_nf"), (QStringList{"PRD00001", "PRD00099"}));
    // A line the register does not know keeps the invoice's unit value.
    EXPECT_EQ(col("PROvalor_unitario"), (QStringList{"10,5", "22,5"}));
    // This comes from PRD00099, the line missing from the register. It does not end the search:
    // the order and the customer are still looked up.
    EXPECT_EQ(mensagens(), QStringList{"Nenhum produto encontrado."});
    EXPECT_EQ(txt("entDOCUMENTO"), "00004570");
    EXPECT_EQ(txt("entPEDIDO"), "000000000001301");  // the linked order's number
    EXPECT_EQ(txt("entCHAVE_NFE"), "35261212345678000195550010000045701000045705");
    EXPECT_EQ(txt("entTPnf"), "SAIDA");
    EXPECT_EQ(txt("entAMBIENTE"), "PRODU  O");
    EXPECT_EQ(txt("entTOTAL_NFE"), "150");
    EXPECT_EQ(txt("entDESTINATARIO"), "João Pereira da Silva");
    // Instalments and order total belong to orders. The linked order brings in its purchase data
    // but not these.
    EXPECT_EQ(txt("eTotPedido"), "0,00");
    EXPECT_EQ(dm.CDSParcelas->RecordCount(), 0);
    EXPECT_EQ(erp.param("tpNF").first(), "1");

    // Without this, first() and the call counts below would still see the requests of the search
    // by number.
    erp.env.sim.clearRequests();
    erp.env.dialogs.clear();
    // The key may be typed in groups of four; the blanks are removed before it is sent.
    pesquisa(1, "3526 1212 3456 7800 0195 5500 1000 0045 7010 0004 5705");
    EXPECT_EQ(erp.param("cChaveNFe").first(), "35261212345678000195550010000045701000045705");
    // The key search sends no tpNF, whereas the search by number sends "1".
    EXPECT_EQ(erp.param("tpNF").first(), "<none>");
    EXPECT_EQ(chamadas("ConsultarPedido"), 0);
    EXPECT_EQ(col("PRONumPedCompra"), (QStringList{"", ""}));
    // Unpadded here: the 15-digit form seen above arrives with the linked order, which this search
    // does not fetch.
    EXPECT_EQ(txt("entPEDIDO"), "1301");
    EXPECT_EQ(txt("entDESTINATARIO"), "João Pereira da Silva");
}
