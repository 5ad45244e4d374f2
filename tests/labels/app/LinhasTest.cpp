// The print rows: one per label from the item rows, the volume modes, the
// price and barcode rules, the item list and instalment texts, volume rows,
// label pairs, and the company and header fields of each row.
#include <gtest/gtest.h>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesMascara.h"
#include "labels/app/LinhasEtiqueta.h"
#include "platform/dataset/ClientDataSet.h"
#include "support/FakeClock.h"
#include "support/TestSupport.h"

using namespace zefra;

namespace {

using Valores = std::initializer_list<std::pair<const char*, FieldValue>>;

// Fixture for generating print rows without any window. A test fills the item table with item(),
// sets options and header texts in e, calls gera() and compares whole columns of the print table
// as text. The tables live in dm and e points to them, so a filter, an index or a closed table set
// on dm takes effect in the next gera().
class Linhas : public ::testing::Test {
protected:
    void SetUp() override {
        // The two input tables are opened here. The print tables are not: opening and refilling
        // them belongs to the generation, which is why a test can call gera() repeatedly.
        dm.CDSProduto->CreateDataSet();
        dm.CDSParcelas->CreateDataSet();
        e.produtos = dm.CDSProduto;
        e.parcelas = dm.CDSParcelas;
        e.opcoes.layout = QStringLiteral("Produto.fr3");
        e.opcoes.moeda = QStringLiteral("R$");
        // Starts in mode 1, in which each product's labels are numbered against that product's own
        // label count.
        e.opcoes.volumes = 1;
        e.cabecalho.set(QStringLiteral("entVOLUMES"), QStringLiteral("1"));
    }

    // Adds one item. Fields that are not named stay null, so each test names just what its rule
    // depends on, usually with QtdEtq, the number of labels.
    void item(Valores valores) {
        TClientDataSet& p = *dm.CDSProduto;
        p.Append();
        for (const auto& [campo, valor] : valores)
            p.FieldByName(QString::fromLatin1(campo)).setValue(valor);
        p.Post();
    }
    int gera() { return pGerarEtiqueta(e, *dm.CDSPrint, *dm.CDSPrintEspecial); }
    // Reads one column from the first row to the last, by default from the print table. It goes
    // back to the first row at the end, so a later FieldByName reads row one. Null and empty look
    // alike here; tests that need the difference ask IsNull.
    QStringList col(const char* campo, TClientDataSet* ds = nullptr) {
        TClientDataSet& d = ds ? *ds : *dm.CDSPrint;
        QStringList out;
        for (d.First(); !d.Eof(); d.Next())
            out << d.FieldByName(QString::fromLatin1(campo)).AsString();
        d.First();
        return out;
    }
    // Joins two columns row by row, as in "1/3" for volume 1 of 3.
    QStringList pares(const char* de, const char* ate) {
        QStringList a = col(de), b = col(ate), out;
        for (int i = 0; i < a.size(); ++i) out << a[i] + QStringLiteral("/") + b[i];
        return out;
    }

    // The clock stands still, because the masked price depends on the current second. relogio is
    // declared before scoped, which holds on to it.
    FakeClock relogio{QDateTime(QDate(2026, 12, 15), QTime(10, 30, 37))};
    ScopedClock scoped{relogio};
    TDM dm;
    TEntradaEtq e;
};

// Ends each line in CR, the last one included, as the item list texts do.
QString cr(std::initializer_list<const char*> linhas) {
    QString out;
    for (const char* l : linhas) out += QString::fromUtf8(l) + QLatin1Char('\r');
    return out;
}

}  // namespace

// Pins positions as well as names: 110 fields, numbered 0 to 109. A field inserted in the middle
// would shift the later ones and fail here.
TEST(DatasetsImpressao, PrintRowsAndPairsInTheirOrder) {
    TDM dm;
    ASSERT_EQ(dm.CDSPrint->FieldDefs().Count(), 110);
    EXPECT_EQ(dm.CDSPrint->FieldDefs()[0].Name, QStringLiteral("PROquantidade"));
    EXPECT_EQ(dm.CDSPrint->FieldDefs()[34].Name, QStringLiteral("AUXtexto_fixo"));
    EXPECT_EQ(dm.CDSPrint->FieldDefs()[93].Name, QStringLiteral("AUX_c1"));
    EXPECT_EQ(dm.CDSPrint->FieldDefs()[109].Name, QStringLiteral("PRONumFCI"));
    // The definitions can be read from the start; the fields themselves are asked for after the
    // table is created.
    dm.CDSPrint->CreateDataSet();
    EXPECT_EQ(dm.CDSPrint->FieldByName(QStringLiteral("PRONumFCI")).Size(), 36);  // as the items
    EXPECT_EQ(dm.CDSPrint->FieldByName(QStringLiteral("PedITENS")).Size(), 5000);
    EXPECT_EQ(dm.CDSPrint->FieldByName(QStringLiteral("PROquantidade")).DisplayFormat(),
              QStringLiteral("#,,0"));
    EXPECT_EQ(dm.CDSPrint->FieldByName(QStringLiteral("PROpeso_liq")).DisplayFormat(),
              QStringLiteral("#.000"));
    EXPECT_EQ(dm.CDSPrint->FieldByName(QStringLiteral("ENTvalor_total")).DataType(), ftCurrency);
    ASSERT_EQ(dm.CDSPrintEspecial->FieldDefs().Count(), 10);
    EXPECT_EQ(dm.CDSPrintEspecial->FieldDefs()[5].Name, QStringLiteral("DIRean"));
}

// Runs the same two items, with 3 and 2 labels, through the five volume modes. The PRO pair
// belongs to the product, the ENT pair to the delivery, and they differ in modes 0 and 4.
TEST_F(Linhas, VolumeModesNumberTheLabels) {
    item({{"PROcodigo", "A"},
          {"QtdEtq", 3},
          {"PROquantidade", Currency::fromRaw(24000)},
          {"PROvolume_de", 7},
          {"PROvolume_ate", 9},
          {"PROcaractVOLUMES", 3}});
    item({{"PROcodigo", "B"},
          {"QtdEtq", 2},
          {"PROquantidade", Currency::fromRaw(15000)},
          {"PROvolume_de", 1},
          {"PROvolume_ate", 1},
          {"PROcaractVOLUMES", 2}});
    // The header's 3 volumes are the total of the ENT pair in modes 0 and 4. The other modes work
    // out their own total, from the labels in 1 and 2 and from the quantities in 3.
    e.cabecalho.set(QStringLiteral("entVOLUMES"), QStringLiteral("3"));
    const struct {
        int modo;
        QStringList pro, ent;
    } casos[] = {
        {0, {"7/9", "7/9", "7/9", "1/1", "1/1"}, {"1/3", "2/3", "3/3", "1/3", "2/3"}},
        {1, {"1/3", "2/3", "3/3", "1/2", "2/2"}, {"1/3", "2/3", "3/3", "1/2", "2/2"}},
        {2, {"1/5", "2/5", "3/5", "4/5", "5/5"}, {"1/5", "2/5", "3/5", "4/5", "5/5"}},
        // 2,4 and 1,5 count as 2 + 2.
        {3, {"1/4", "2/4", "3/4", "4/4", "5/4"}, {"1/4", "2/4", "3/4", "4/4", "5/4"}},
        // The counter wraps at each product's volumes and is not reset between them.
        {4, {"1/3", "2/3", "3/3", "1/2", "2/2"}, {"1/3", "2/3", "3/3", "1/3", "2/3"}},
    };
    // In mode 0 the PRO pair is the item's own range, 7/9 and 1/1, repeated on each label. Mode 2
    // counts through both products up to 3 + 2 = 5. In mode 3 the total is the sum of rounded
    // quantities, 4, but the counter still moves with each of the five labels and ends at 5/4.
    for (const auto& c : casos) {
        e.opcoes.volumes = c.modo;
        ASSERT_EQ(gera(), 5);
        EXPECT_EQ(pares("PROvolume_de", "PROvolume_ate"), c.pro) << "modo " << c.modo;
        EXPECT_EQ(pares("ENTvolume_de", "ENTvolume_ate"), c.ent) << "modo " << c.modo;
        // An item without text of its own gets the ENT pair as text, not the PRO pair.
        EXPECT_EQ(col("PROAux1"), c.ent) << "modo " << c.modo;  // no free text: the pair
    }
    // These read the rows left by the last mode. The quantity is divided by the labels of its own
    // item: 2.4 / 3 = 0.8 and 1.5 / 2 = 0.75.
    EXPECT_EQ(col("AUXqtd_etiquetas"), (QStringList{"3", "3", "3", "2", "2"}));
    EXPECT_EQ(col("AUXqtdprod_div_qtdetq"), (QStringList{"0,8", "0,8", "0,8", "0,75", "0,75"}));
}

// The limits are 3 volumes for A and 2 for B. A's four labels take 1, 2, 3 and again 1; B goes on
// from there with 2, reaches its limit and wraps to 1. Had the counter started anew, B would read
// 1, 2.
TEST_F(Linhas, VolumeModeFourCarriesItsCounterAcrossProducts) {
    item({{"PROcodigo", "A"}, {"QtdEtq", 4}, {"PROcaractVOLUMES", 3}});
    item({{"PROcodigo", "B"}, {"QtdEtq", 2}, {"PROcaractVOLUMES", 2}, {"PROAux1", "CX 9"}});
    e.opcoes.volumes = 4;
    ASSERT_EQ(gera(), 6);
    EXPECT_EQ(col("PROvolume_de"), (QStringList{"1", "2", "3", "1", "2", "1"}));
    EXPECT_EQ(col("PROAux1").mid(4), (QStringList{"CX 9", "CX 9"}));  // the item's own text
}

// The generation walks the item table as the user sees it: hidden rows give no labels, and the
// active index sets the print order.
TEST_F(Linhas, RowsFollowTheItemsOrderAndFilter) {
    item({{"PROcodigo", "A"}, {"QtdEtq", 1}, {"PROdescricao", "Primeiro"}});
    item({{"PROcodigo", "B"}, {"QtdEtq", 0}, {"PROdescricao", "Sem etiqueta"}});
    item({{"PROcodigo", "C"}, {"QtdEtq", 2}, {"PROdescricao", "Filtrado"}});
    item({{"PROcodigo", "D"}, {"QtdEtq", 1}, {"PROdescricao", "Último"}});
    dm.CDSProduto->setFilter(QStringLiteral("PROcodigo <> 'C'"));
    dm.CDSProduto->setFiltered(true);
    // A and D remain: B asks for no label and C is hidden by the filter.
    ASSERT_EQ(gera(), 2);
    EXPECT_EQ(col("PROdescricao"), (QStringList{"Primeiro", "Último"}));
    EXPECT_EQ(pares("ENTvolume_de", "ENTvolume_ate"), (QStringList{"1/1", "1/1"}));

    dm.CDSProduto->setFiltered(false);
    // By description the order is Filtrado, Primeiro, Sem etiqueta, Último, that is C, A, B, D.
    // With the filter off, C adds its two labels, so the running total in mode 2 is 2 + 1 + 1 = 4.
    dm.CDSProduto->setIndexFieldNames(QStringLiteral("PROdescricao"));
    e.opcoes.volumes = 2;
    ASSERT_EQ(gera(), 4);
    EXPECT_EQ(col("PROcodigo"), (QStringList{"C", "C", "A", "D"}));
    EXPECT_EQ(col("ENTvolume_ate"), (QStringList{"4", "4", "4", "4"}));

    // An empty table and a closed one both give 0 rows, without an error.
    dm.CDSProduto->EmptyDataSet();
    EXPECT_EQ(gera(), 0);  // nothing to print
    dm.CDSProduto->Close();
    EXPECT_EQ(gera(), 0);
}

// The items cover three kinds of barcode: the text "SEM GTIN", blanks, and a real code on an item
// without labels. The last one must appear neither in the rows nor in the list texts.
TEST_F(Linhas, ItemFieldsBarcodeRulesAndItemListTexts) {
    item({{"PROcodigo", "PRD00001"},
          {"QtdEtq", 1},
          {"PROquantidade", Currency::fromRaw(100000)},
          {"PROean", "SEM GTIN"},
          {"PROdescricao", "Cabo Azul Flexivel 2 m para instalacoes"},
          {"PROcodigo_nf", "CABO-NF"},
          {"PROcaractVOLUMES", 2},
          {"AUXserie", "S-1"},
          {"PRONumFCI", "12345678-1234-1234-1234-123456789012"},
          {"PROauxFABRICACAO", QDate(2026, 12, 1)}});
    item({{"PROcodigo", "PRODUTO-COM-CODIGO-LONGO"},
          {"QtdEtq", 1},
          {"PROquantidade", Currency::fromRaw(25000)},
          {"PROean", "  "},
          {"PROdescricao", "Tomada"}});
    item({{"PROcodigo", "X"}, {"QtdEtq", 0}, {"PROean", "7891234567895"}});
    ASSERT_EQ(gera(), 2);
    EXPECT_EQ(col("PROcodigo_prod_nf"), (QStringList{"CABO-NF", ""}));
    EXPECT_EQ(col("PROcaractVOLUMES"), (QStringList{"2", ""}));
    EXPECT_EQ(col("PRONumFCI").first(), QStringLiteral("12345678-1234-1234-1234-123456789012"));
    EXPECT_EQ(col("PROauxFABRICACAO").first(), QStringLiteral("01/12/2026"));
    EXPECT_EQ(col("AUXserie"), (QStringList{"S-1", ""}));
    // Blanks are passed on as they are; the replacement by the product code needs its option, set
    // next.
    EXPECT_EQ(col("PROean"), (QStringList{"", "  "}));  // "SEM GTIN" is no code

    // "SEM GTIN" and a blank code both count as missing. The long product code keeps its first 14
    // characters, "PRODUTO-COM-CO".
    e.opcoes.criaEAN = true;  // the product code stands in, cut to 14
    gera();
    EXPECT_EQ(col("PROean"), (QStringList{"PRD00001", "PRODUTO-COM-CO"}));
    // criaEAN is still set, so this shows that suppressing barcodes wins over creating them.
    e.opcoes.naoImprimirBarras = true;
    gera();
    EXPECT_EQ(col("PROean"), (QStringList{"", ""}));

    // Three lines per item with labels, each ending in CR; the item without
    // labels adds none.
    const QString c1 = cr({"10", " ", " ", "2,5", " ", " "});
    // The barcode is the item's own text plus a blank, so two blanks become three. "SEM GTIN"
    // shows here although the barcode field is empty: the barcode rules do not touch these texts.
    const QString c2 = cr({"PRD00001", "SEM GTIN ", " ", "PRODUTO-COM-CODIGO-LONGO", "   ", " "});
    // A long description goes on in the second line, which keeps the blank at the break; a short
    // one leaves that line empty.
    const QString c3 = cr({"Cabo Azul Flexivel 2 m para", " instalacoes", " ", "Tomada", "", " "});
    const QString c4 = cr({"SEM GTIN ", " ", " ", "   ", " ", " "});
    // Each print row carries the list of both items, not just its own.
    EXPECT_EQ(col("AUX_c1"), (QStringList{c1, c1}));
    EXPECT_EQ(col("AUX_c2").first(), c2);
    EXPECT_EQ(col("AUX_c3").first(), c3);
    EXPECT_EQ(col("AUX_c4").first(), c4);
    // The instalment list stays empty because the layout's name does not ask for it.
    EXPECT_EQ(col("PedPARCELAS"), (QStringList{"", ""}));
}

TEST_F(Linhas, PriceRules) {
    item({{"PROcodigo", "CAN-01"},
          {"PROdescricao", "Caneta"},
          {"QtdEtq", 1},
          {"PROvalor_unitario", Currency::fromRaw(129000)},
          {"PROvalortab2", Currency::fromRaw(12345000)},
          {"AUXpreco_de", Currency::fromRaw(150000)},
          {"PROpeso_liq", Currency::fromRaw(5000)}});
    const struct {
        const char* caso;
        std::function<void(TOpcoesEtq&)> ajusta;
        QStringList unitario, tabela, de;
    } casos[] = {
        {"padrão", [](TOpcoesEtq&) {}, {"R$ 12,90"}, {"R$ 1.234,50"}, {"R$ 15,00"}},
        {"tabela como venda",
         [](TOpcoesEtq& o) { o.usaVlrTabela = true; },
         {"R$ 1.234,50"},
         {"R$ 1.234,50"},
         {"R$ 15,00"}},
        {"tabela como padrão",
         [](TOpcoesEtq& o) { o.valorTabela = true; },
         {"R$ 1.234,50"},
         {"R$ 1.234,50"},
         {"R$ 12,90"}},
        {"sem decimais",
         [](TOpcoesEtq& o) { o.casasDecimais = true; },
         {"R$ 12"},
         {"R$ 1.234"},
         {"R$ 15"}},
        {"sem preço", [](TOpcoesEtq& o) { o.naoImprimirPreco = true; }, {""}, {""}, {""}},
    };
    for (const auto& c : casos) {
        // The options are built afresh for each case, so that one case's setting does not leak
        // into the next.
        TOpcoesEtq padrao;
        padrao.moeda = QStringLiteral("R$");
        padrao.volumes = 1;
        padrao.layout = QStringLiteral("Produto.fr3");
        e.opcoes = padrao;
        c.ajusta(e.opcoes);
        ASSERT_EQ(gera(), 1);
        EXPECT_EQ(col("PROvalor_unitario"), c.unitario) << c.caso;
        EXPECT_EQ(col("PROvalortab2"), c.tabela) << c.caso;
        EXPECT_EQ(col("AUXpreco_de"), c.de) << c.caso;
        // The numbers and the prices per kilogram never change.
        EXPECT_EQ(col("PRODUTO_VrUnit"), QStringList{"12,9"}) << c.caso;
        EXPECT_EQ(col("PRODUTO_VrTabela"), QStringList{"1234,5"}) << c.caso;
        EXPECT_EQ(col("AUXprecoKG"), QStringList{"R$ 25,80"}) << c.caso;
        EXPECT_EQ(col("AUXprecoKGtab"), QStringList{"R$ 2.469,00"}) << c.caso;
    }
}

TEST_F(Linhas, MaskedTablePriceChangesWithTheLabelAndTheSecond) {
    item({{"PROcodigo", "CAN-01"},
          {"PROdescricao", "Caneta"},
          {"QtdEtq", 2},
          {"PROvalortab2", Currency::fromRaw(12345000)}});
    item({{"PROcodigo", "GRATIS"},
          {"PROdescricao", "Brinde"},
          {"QtdEtq", 1},
          {"PROvalortab2", Currency()}});
    e.opcoes.mascTab = true;
    ASSERT_EQ(gera(), 3);
    const QStringList t = col("PROvalortab2");
    // The text holds the table price 1234.50 as 123450 and ends in the product code passed through
    // Criptografa with the label's number. Two labels of one item therefore differ in their
    // endings. The leading 3 goes with second 37 of the clock.
    EXPECT_EQ(t[0], QStringLiteral("3c123450c") + Criptografa(QStringLiteral("CAN-01"), 1));
    EXPECT_EQ(t[1], QStringLiteral("3c123450c") + Criptografa(QStringLiteral("CAN-01"), 2));
    EXPECT_NE(t[0], t[1]);
    // A table price of zero gives an empty text, not a masked zero.
    EXPECT_EQ(t[2], QString());  // no table price, no masked text

    // At second 5 the leading figure is 0; the rest is as before for the same label.
    relogio.setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 31, 5)));
    e.opcoes.casasDecimais = true;  // a masked text is no price: it stays whole
    gera();
    EXPECT_EQ(col("PROvalortab2").first(),
              QStringLiteral("0c123450c") + Criptografa(QStringLiteral("CAN-01"), 1));
}

// Option 0 gives no text, 1 divides the selling price and 2 the table price: 12.90 / 3 = 4.30 and
// 10.00 / 4 = 2.50. The count arrives as typed text, so it has to be checked before dividing.
TEST_F(Linhas, InstalmentTextsAndCount) {
    item({{"PROcodigo", "A"},
          {"QtdEtq", 1},
          {"PROvalor_unitario", Currency::fromRaw(129000)},
          {"PROvalortab2", Currency::fromRaw(100000)}});
    e.opcoes.parcelasTexto = QStringLiteral("Parcelado em");
    const struct {
        int opcao;
        const char* vezes;
        const char* texto;
    } casos[] = {
        {0, "3", ""},
        {1, "3", "Parcelado em 3x R$ 4,30"},
        {2, "4", "Parcelado em 4x R$ 2,50"},
        // A count that is no whole number above 0 gives no text.
        {1, "0", ""},
        {1, "", ""},
        {1, "2,5", ""},
        {1, "-2", ""},
    };
    for (const auto& c : casos) {
        e.opcoes.parcela = c.opcao;
        e.opcoes.parcelas = QString::fromLatin1(c.vezes);
        gera();
        EXPECT_EQ(col("AUXpreco_parcelado"), QStringList{QString::fromUtf8(c.texto)})
            << c.opcao << " " << c.vezes;
    }
}

// "CARNE" in the layout's name switches on the two lists of the order. Here the items are listed
// whether they have labels or not: B has none and still appears, unlike in the AUX texts above.
TEST_F(Linhas, InstalmentLayoutListsTheOrderInstalmentsAndItems) {
    item({{"PROcodigo", "A"},
          {"QtdEtq", 1},
          {"PROquantidade", Currency::fromRaw(30000)},
          {"PROdescricao", "Caneta azul"}});
    item({{"PROcodigo", "B"},
          {"QtdEtq", 0},
          {"PROquantidade", Currency::fromRaw(125000)},
          {"PROdescricao", "Caderno"}});
    TClientDataSet& parcelas = *dm.CDSParcelas;
    parcelas.AppendRecord({1, QDate(2027, 1, 15), Currency::fromRaw(1500000)});
    e.cabecalho.set(QStringLiteral("entDOCUMENTO"), QStringLiteral("PV 1234"));
    e.opcoes.layout = QStringLiteral("[Meu] CARNE loja");
    ASSERT_EQ(gera(), 1);
    // The number is taken from "PV 1234" without its prefix and joined with the instalment's
    // two-digit number. The raw value 1500000 is 150.00.
    EXPECT_EQ(col("PedPARCELAS"),
              QStringList{QStringLiteral("1234/01     15/01/2027         150,00\r")});
    // Quantities are set to the right in five characters, as in "    3" and " 12,5", and
    // descriptions are put in capitals.
    EXPECT_EQ(col("PedITENS"), QStringList{QStringLiteral("    3 CANETA AZUL\r 12,5 CADERNO\r")});

    parcelas.Close();  // no instalments loaded: an empty list
    gera();
    EXPECT_EQ(col("PedPARCELAS"), QStringList{QString()});
}

// Three labels fill two pair rows: Um with Dois, then Tres with nothing on its right. The pairs go
// to a second table, made from the print rows, which remain as they are.
TEST_F(Linhas, PairLayoutsPutTwoLabelsInARow) {
    for (const char* d : {"Um", "Dois", "Tres"})
        item({{"PROcodigo", d},
              {"PROdescricao", d},
              {"QtdEtq", 1},
              {"PROean", "789"},
              {"PROvalor_unitario", Currency(2)}});
    e.opcoes.textoFixo = QStringLiteral("Promoção");
    e.opcoes.layout = QStringLiteral("Gondola dupla.fr3");
    ASSERT_EQ(gera(), 3);  // the print rows stay
    TClientDataSet* esp = dm.CDSPrintEspecial;
    EXPECT_EQ(col("ESQdescricao", esp), (QStringList{"Um", "Tres"}));
    EXPECT_EQ(col("DIRdescricao", esp), (QStringList{"Dois", ""}));
    EXPECT_EQ(col("ESQvalor", esp), (QStringList{"R$ 2,00", "R$ 2,00"}));
    // The fixed text loses its accents: "Promoção" is printed as "Promocao".
    EXPECT_EQ(col("ESQlivre", esp), (QStringList{"Promocao", "Promocao"}));
    // With an odd number of labels the right half of the last row is left null.
    esp->Last();
    EXPECT_TRUE(esp->FieldByName(QStringLiteral("DIRean")).IsNull());

    // This run must also empty the pair table, or the pairs of the previous run would be printed
    // again.
    e.opcoes.layout = QStringLiteral("Gondola.fr3");  // "dupla" in lower case only
    gera();
    EXPECT_TRUE(esp->IsEmpty());
}

// "TRANSP" in the layout's name makes the header's volume count decide the number of rows, here 3.
// The label counts of the items, 0 and 5, play no part.
TEST_F(Linhas, VolumeLayoutsPrintOneRowPerVolume) {
    item({{"PROcodigo", "A"},
          {"QtdEtq", 0},
          {"PROpeso_bruto", Currency::fromRaw(15000)},
          {"PROpeso_liq", Currency::fromRaw(12000)}});
    item({{"PROcodigo", "B"},
          {"QtdEtq", 5},
          {"PROpeso_bruto", Currency::fromRaw(25000)},
          {"PROpeso_liq", Currency::fromRaw(20000)}});
    e.opcoes.layout = QStringLiteral("Volume TRANSP.fr3");
    e.opcoes.volumes = 0;
    e.cabecalho.set(QStringLiteral("entVOLUMES"), QStringLiteral("3"));
    e.cabecalho.set(QStringLiteral("entDESTINATARIO"), QStringLiteral("Loja Centro"));
    ASSERT_EQ(gera(), 3);
    EXPECT_EQ(pares("ENTvolume_de", "ENTvolume_ate"), (QStringList{"1/3", "2/3", "3/3"}));
    // Weights are summed over both items, the one without labels included: 1.5 + 2.5 = 4 gross and
    // 1.2 + 2.0 = 3.2 net. Each row carries the whole sum, not a share per volume.
    EXPECT_EQ(col("PROpeso_bruto"), (QStringList{"4", "4", "4"}));
    EXPECT_EQ(col("PROpeso_liq"), (QStringList{"3,2", "3,2", "3,2"}));
    EXPECT_EQ(col("ENTdestinatario"), (QStringList{"Loja Centro", "Loja Centro", "Loja Centro"}));
    EXPECT_EQ(col("PROcodigo"), (QStringList{"", "", ""}));  // no item data
    EXPECT_EQ(col("PROAux1"), (QStringList{"", "", ""}));

    // Zero volumes give no rows, although the items are still there.
    e.cabecalho.set(QStringLiteral("entVOLUMES"), QStringLiteral("0"));
    EXPECT_EQ(gera(), 0);
}

// Header texts come as typed and go through a rule per field: numbers are parsed, long texts cut,
// postal codes cleaned, the logo looked up. One bad value must not stop the copying of the others.
TEST_F(Linhas, EachHeaderFieldIsCopiedOnItsOwn) {
    test::TestProgramFolder pasta;
    // The logo is searched for in the program folder, so the global path points to a folder of
    // this test's own and is cleared again at the end.
    pubPATH = pasta.path();
    test::writeFile(pasta.file(QStringLiteral("LOGO.jpg")), "jpg");
    item({{"PROcodigo", "A"}, {"QtdEtq", 1}});
    const std::pair<const char*, QString> caixas[] = {
        {"entTOTAL_NFE", QStringLiteral("abc")},
        {"entTPnf", QStringLiteral("SAIDA")},
        {"entFANTASIA", QStringLiteral("Horizonte")},
        {"entVENDEDOR", QString(250, QLatin1Char('v'))},
        {"entPROJETO", QString(250, QLatin1Char('p'))},
        {"entCEP", QStringLiteral("13.092-123")},
        {"eEMPCep", QStringLiteral("1000000")},
        {"eEMPLogotipo", QStringLiteral("LOGO.jpg")},
        {"entPEDIDO", QStringLiteral("1287")},
        {"eEMPRazao", QStringLiteral("Eletro Balcão Ltda")},
    };
    for (const auto& [caixa, texto] : caixas) e.cabecalho.set(QString::fromLatin1(caixa), texto);
    e.opcoes.textoFixo = QStringLiteral("Obrigado &amp; volte sempre!");
    ASSERT_EQ(gera(), 1);
    TClientDataSet& p = *dm.CDSPrint;
    // A total that is no number leaves its field empty and the later ones are still copied.
    EXPECT_TRUE(p.FieldByName(QStringLiteral("ENTvalor_total")).IsNull());
    EXPECT_EQ(col("ENTtpNF"), QStringList{"SAIDA"});
    EXPECT_EQ(col("ENTfantasia"), QStringList{"Horizonte"});
    // 250 characters are cut to 200.
    EXPECT_EQ(col("ENTvendedor").first().size(), 200);
    EXPECT_EQ(col("ENTprojeto").first().size(), 200);
    // The two postal codes follow different rules. The recipient's is reduced to its digits; the
    // company's is filled up to eight digits and given a dash, so 1000000 becomes 01000-000.
    EXPECT_EQ(col("ENTcep"), QStringList{"13092123"});
    EXPECT_EQ(col("EMPCEP"), QStringList{"01000-000"});
    EXPECT_EQ(col("EMPRazao"), QStringList{"Eletro Balcão Ltda"});
    EXPECT_EQ(col("AUXlogotipo"), QStringList{pasta.file(QStringLiteral("LOGO.jpg"))});
    // "&amp;" is taken out whole, so the blanks on both sides of it remain next to each other.
    EXPECT_EQ(col("AUXtexto_fixo"), QStringList{"Obrigado  volte sempre!"});
    // Boxes that were not set leave their fields null.
    EXPECT_TRUE(p.FieldByName(QStringLiteral("EMPemail")).IsNull());
    EXPECT_TRUE(p.FieldByName(QStringLiteral("ENTentrada")).IsNull());

    // Now the total is a number, with a comma as decimal sign, and its field is filled.
    e.cabecalho.set(QStringLiteral("entTOTAL_NFE"), QStringLiteral("1234,5"));
    e.cabecalho.set(QStringLiteral("eEMPLogotipo"), QStringLiteral("OUTRO.jpg"));  // not there
    gera();
    EXPECT_EQ(col("ENTvalor_total"), QStringList{"1234,5"});
    // A logo whose file does not exist gives an empty text instead of a path that leads nowhere.
    EXPECT_EQ(col("AUXlogotipo"), QStringList{""});
    pubPATH.clear();
}

// Digits alone count: "1000-000" becomes 1000000, is filled with a zero on the left to 01000000
// and gets its dash after the fifth digit. Of nine digits the first eight are kept. A text without
// digits comes back trimmed, and an empty one stays empty.
TEST(CepEmpresa, EightDigitsWithADash) {
    const std::pair<const char*, const char*> casos[] = {
        {"1000-000", "01000-000"},
        {"01000000", "01000-000"},
        {"123456789", "12345-678"},
        {"13.092-123", "13092-123"},
        {"", ""},
        {"  sem cep ", "sem cep"},
        {"99999999999", "99999999999"},  // too big a number: the text as typed
    };
    for (const auto& [texto, cep] : casos)
        EXPECT_EQ(fCepEmpresa(QString::fromUtf8(texto)), QString::fromUtf8(cep)) << texto;
}
