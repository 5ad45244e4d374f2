// NF-e XML files in the label window: lots and dates from the traceability
// groups, the header, the document tree and files that are no NF-e.
#include "labels/app/EtiquetaTeste.h"
#include "platform/regional/Regional.h"

using namespace zefra;
using namespace zefra::test;

namespace {

// Every test starts with the label window already open. importa runs a search of kind 8 with the
// file's path as the search text, so a file takes the same route as any other search. Results are
// read back from the grid columns with col, the header fields with txt and the document tree with
// c.filhos.
class NFeXml : public EtiquetaTeste {
protected:
    void SetUp() override {
        EtiquetaTeste::SetUp();
        abre();
    }
    void importa(const QString& arquivo) { pesquisa(8, arquivo); }
};

}  // namespace

// MED-100 carries both a Rastro and a Medicamento group, and its lot M1 is the medicine's. MED-200
// ends up with neither lot nor validity, and both stay blank. MED-300 takes lot B.
TEST_F(NFeXml, LotsAndDatesComeFromTheLastTraceabilityEntryAMedicineOneWinning) {
    importa(projectFixture("nfe/lotes-rastro-med.xml"));
    // No row has an ERP product: nothing at all is asked of the ERP.
    EXPECT_EQ(erp.env.sim.requestCount(), 0);
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(col("PROcodigo"), (QStringList{"MED-100", "MED-200", "MED-300"}));
    EXPECT_EQ(col("PROauxLOTE"), (QStringList{"M1", "", "B"}));
    EXPECT_EQ(col("PROauxVALIDADE"), (QStringList{"30/06/2026", "", "01/04/2028"}));
    // The file's manufacture dates stay; the item without one gets today's.
    EXPECT_EQ(col("PROauxFABRICACAO"), (QStringList{"15/01/2026", "15/12/2026", "01/04/2026"}));
    // The label count is whole: 12,5 units give 12 labels, while PROquantidade keeps the fraction
    // with its decimal comma.
    EXPECT_EQ(col("QtdEtq"), (QStringList{"12", "3", "2"}));
    EXPECT_EQ(col("PROquantidade"), (QStringList{"12,5", "3", "2"}));
    EXPECT_EQ(col("PROcodigo_produto"), (QStringList{"", "", ""}));
    EXPECT_EQ(col("PROvalor_unitario"), (QStringList{"", "", ""}));
    // Cleaned for the printers: the symbol goes.
    EXPECT_EQ(col("PROobs_peditem").first(), "Conservar  manter em local seco");

    EXPECT_EQ(txt("entDOCUMENTO"), "8800");
    EXPECT_EQ(txt("entSERIE"), "2");
    EXPECT_EQ(txt("entDATA_EMISSAO"), "10/12/2026");
    // The key comes from the protocol group, so a bare NFe without one leaves this field blank.
    EXPECT_EQ(txt("entCHAVE_NFE"), "35261212345678000195550010000088001000088009");
    EXPECT_EQ(txt("entTPnf"), "1");
    EXPECT_EQ(txt("entAMBIENTE"), "2");
    // The total is not padded to two decimals: 256 here, 238643,07 in RealInvoices.
    EXPECT_EQ(txt("entTOTAL_NFE"), "256");
    EXPECT_EQ(txt("entDESTINATARIO"), "Farmácia Central");
    EXPECT_EQ(txt("entENDERECO"), "Rua Augusta 1500");
    EXPECT_EQ(txt("entCIDADE"), "São Paulo (SP)");
    EXPECT_EQ(txt("entCEP"), "01310100");  // the leading zero restored
    EXPECT_EQ(txt("entTRANSPORTADORA"), "Transportes Vale");
    EXPECT_EQ(txt("entPLACA"), "XYZ9A87");
    EXPECT_EQ(txt("entOBS"), "Documento emitido por ME ou EPP");
    EXPECT_EQ(txt("entVOLUMES"), "1");

    // The document tree of the hidden work tab.
    const QString id = "NFe35261212345678000195550010000088001000088009";
    // Index -1 asks for the top-level nodes. There is one for each invoice in the file, named by
    // the invoice's id.
    EXPECT_EQ(c.filhos("trvwNFe", -1), QStringList{id});
    const QStringList raiz = c.filhos("trvwNFe", 0);
    EXPECT_EQ(raiz.mid(0, 3), (QStringList{"ID= " + id, "procNFe", "Ide"}));
    // Reading from position 3 to the end also proves that nothing follows the last product.
    EXPECT_EQ(raiz.mid(3), (QStringList{"Produto001", "Produto002", "Produto003"}));
    EXPECT_TRUE(c.filhos("trvwNFe", c.no("trvwNFe", "procNFe")).contains("nProt= 135260000123456"));
    EXPECT_TRUE(c.filhos("trvwNFe", c.no("trvwNFe", "Ide")).contains("nNF= 8800"));
    const QStringList item = c.filhos("trvwNFe", c.no("trvwNFe", "Produto001"));
    EXPECT_TRUE(item.contains("qCom=12,5"));
    // Thirteen children come before the item's groups, qCom among them. A field added to or
    // dropped from the item's node shifts this offset.
    EXPECT_EQ(item.mid(13), (QStringList{"Rastro001", "Medicamento001"}));
    EXPECT_EQ(c.filhos("trvwNFe", c.no("trvwNFe", "Medicamento001")),
              (QStringList{"nLote=M1", "qLote=12,5", "dFab=15/01/2026", "dVal=30/06/2026"}));
}

// Rows of successive invoices add up in the grid, but there is one header, so the invoice read
// last overwrites it. The tree keeps a top-level node for both.
TEST_F(NFeXml, AFileOfTwoInvoicesGivesTheRowsOfBothAndTheHeaderOfTheSecond) {
    importa(projectFixture("nfe/duas-nfe-protocolos-trocados.xml"));
    EXPECT_EQ(col("PROcodigo"), (QStringList{"MED-01", "MED-02", "P7", "P8"}));
    EXPECT_EQ(col("PROauxLOTE").first(), "L002");
    EXPECT_EQ(txt("entDOCUMENTO"), "1235");
    EXPECT_EQ(c.filhos("trvwNFe", -1).size(), 2);
}

TEST_F(NFeXml, AFileThatIsNoInvoiceSaysSoAndLeavesTheHeader) {
    writeFile(pubPATH + "nada.xml", "<html><body>nada</body></html>");
    // Broken off on purpose: the tags never close. The third path in the list below is not written
    // at all, so the missing file goes through the same checks.
    writeFile(pubPATH + "quebrado.xml", "<NFe><infNFe>");
    for (const QString& arquivo :
         {pubPATH + "nada.xml", pubPATH + "quebrado.xml", pubPATH + "nao-existe.xml"}) {
        // Emptied each round, so the exact comparison below sees the message of this file alone.
        erp.env.dialogs.clear();
        importa(arquivo);
        EXPECT_EQ(mensagens(), QStringList{"Arquivo NFe Inv lido"}) << arquivo.toStdString();
        EXPECT_EQ(dm.CDSProduto->RecordCount(), 0);
        EXPECT_EQ(txt("entVOLUMES"), "1");  // the search's own default
        // The wait window must be closed on the failing path too.
        EXPECT_FALSE(amb.aberta);
    }
}

TEST_F(NFeXml, RealInvoices) {
    ZEFRA_REQUIRE_SHARED_FIXTURES("nfe");
    importa(sharedFixture("nfe/nfe-400-proc-41items-infadprod.xml"));
    EXPECT_EQ(dm.CDSProduto->RecordCount(), 41);
    EXPECT_EQ(col("PROobs_peditem").first(), "7896554412009");
    EXPECT_EQ(col("QtdEtq").first(), "200");
    EXPECT_EQ(txt("entCIDADE"), "Vera Cruz (RS)");
    EXPECT_EQ(txt("entCHAVE_NFE"), "12345561576807000161550010000699161000436194");
    EXPECT_EQ(txt("entTOTAL_NFE"), "238643,07");

    importa(sharedFixture("nfe/nfe-400-bare-1item-homolog.xml"));
    // A single row is left: the second import replaced the 41 rows of the first.
    EXPECT_EQ(col("PROdescricao"), QStringList{"UM PRODUTO TESTE QUALQUER"});
    EXPECT_EQ(txt("entAMBIENTE"), "2");
    // The first import had filled this field, so the blank also shows that a key does not linger
    // from one file to the next.
    EXPECT_EQ(txt("entCHAVE_NFE"), "");  // no protocol in a bare NFe
    EXPECT_EQ(txt("entCEP"), "04207040");
    EXPECT_EQ(txt("entDOCUMENTO"), "26");
    EXPECT_EQ(erp.env.sim.requestCount(), 0);
}
