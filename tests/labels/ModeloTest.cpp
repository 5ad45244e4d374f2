/*
 * Checks the parts of the label model that need no window: length units, millimetres read from and
 * written as text, colour and default-item helpers, and the catalogue of fields. The catalogue and
 * its list of hidden names are global state, so each catalogue test begins with
 * detail::CatalogoReinicia, and entries exist only once CatalogoGarante has run. Lookups return a
 * bool and hand the entry back through an output argument, which the tests inspect after failures
 * as well as after hits.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "labels/CatalogoEtq.h"
#include "labels/LayoutEtq.h"
#include "platform/regional/Regional.h"

using namespace zefra;
using namespace zefra::unit_literals;

TEST(Unidades, ConvertemNasBordas) {
    EXPECT_DOUBLE_EQ((50_mm).pixels(96), 50 * 3.7795275590551181);
    // 96 pixels at 96 per inch make exactly one inch, hence 25.4 mm.
    EXPECT_DOUBLE_EQ(Millimetres::fromPixels(96, 96).mm(), 25.4);
    EXPECT_DOUBLE_EQ((9_pt).millimetres().mm(), 9 * 25.4 / 72);
    EXPECT_EQ(10_mm - 0.5_mm, 9.5_mm);
    EXPECT_LT(2_mm, 2.5_mm);
    EXPECT_DOUBLE_EQ(30_mm / 2_mm, 15);
}

TEST(TryParseMM, AceitaVirgulaOuPontoERecusaOResto) {
    struct Caso {
        const char* texto;
        bool ok;
        double mm;
    } casos[] = {
        {"12,5", true, 12.5},  {"12.5", true, 12.5}, {"  12,5 \t", true, 12.5}, {"-1", true, -1},
        {"0", true, 0},        {"", false, 0},       {"   ", false, 0},         {"abc", false, 0},
        {"1.234,5", false, 0}, {"12,5mm", false, 0}, {",5", true, 0.5},         {"1e400", false, 0},
    };
    for (const Caso& c : casos) {
        // Starts at 99 so that a refused text must overwrite the result with 0; a parser that left
        // its output alone on failure would not pass.
        Millimetres v(99);
        EXPECT_EQ(TryParseMM(QString::fromUtf8(c.texto), v), c.ok) << c.texto;
        EXPECT_DOUBLE_EQ(v.mm(), c.mm) << c.texto;
    }
}

TEST(MMTexto, UsaOSeparadorRegionalEVoltaPeloTryParseMM) {
    ScopedRegional br(FormatSettings::brazilian());
    EXPECT_EQ(MMTexto(2.5_mm), "2,5");
    EXPECT_EQ(MMTexto(30_mm), "30");
    EXPECT_EQ(MMTexto(Millimetres(-1)), "-1");
    // At most two decimals are written, rounded: 1.006 becomes "1,01", while 30 gets neither
    // separator nor zeros.
    EXPECT_EQ(MMTexto(Millimetres(1.006)), "1,01");
    // These values have two decimals or fewer, so writing them loses nothing and the value read
    // back can be compared exactly.
    for (double v : {2.5, -1.0, 0.25, 123.75, 0.0}) {
        Millimetres lido;
        ASSERT_TRUE(TryParseMM(MMTexto(Millimetres(v)), lido)) << v;
        EXPECT_DOUBLE_EQ(lido.mm(), v);
    }
}

TEST(RotinasDoModelo, ColchetesFormatosEItemPadrao) {
    // Only the brackets go; the blank after "R$" must survive, and unbalanced or repeated brackets
    // are dropped too.
    EXPECT_EQ(SemColchetes("[R$] "), "R$ ");
    EXPECT_EQ(SemColchetes("a]b[c[]"), "abc");
    EXPECT_EQ(FormatoDoTipo(tcNumero3), 5);
    EXPECT_EQ(FormatoDoTipo(tcData), 4);
    EXPECT_EQ(FormatoDoTipo(tcMoeda), 2);
    EXPECT_EQ(FormatoDoTipo(tcTexto), 0);

    const TItemEtq it = ItemPadrao(tiBarras);
    EXPECT_EQ(it.Tipo, tiBarras);
    EXPECT_EQ(it.Fonte, "Arial");
    EXPECT_EQ(it.Tamanho, Points(9));
    EXPECT_EQ(it.TipoBarras, tbCode128);
    EXPECT_TRUE(it.MostraTexto);
    EXPECT_TRUE(it.Quebra);
    EXPECT_EQ(it.Espessura, 1);
    EXPECT_EQ(it.L, 30_mm);
    EXPECT_EQ(it.A, 5_mm);
    EXPECT_EQ(it.CorFundo, -1);
    EXPECT_EQ(it.X, 0_mm);
    EXPECT_TRUE(it.Campo.isEmpty());
    // The defaults do not depend on the kind.
    TItemEtq outro = ItemPadrao(tiQRCode);
    // With the kind made equal, the comparison covers just the remaining fields.
    outro.Tipo = tiBarras;
    EXPECT_EQ(outro, it);

    EXPECT_EQ(QColorParaCor(CorParaQColor(0x0080FF)), 0x0080FF);
    // The low byte is red: 0x0000FF gives QColor(255, 0, 0). The number is therefore in the
    // reverse order of the usual RGB notation, and -1 stands for no colour.
    EXPECT_EQ(CorParaQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_FALSE(CorParaQColor(-1).isValid());
    EXPECT_EQ(RotulosFormato().size(), 6);
    EXPECT_EQ(RotulosCondTipo().at(3), "Somente se o campo for maior que zero");
}

TEST(MesmoNomeAscii, DobraSoDeAaZ) {
    EXPECT_TRUE(MesmoNomeAscii("Etiqueta", "eTIQUETA"));
    // Accented letters are compared as they are, so a lower and an upper case "é" count as
    // different names.
    EXPECT_FALSE(MesmoNomeAscii("é", "É"));
    EXPECT_FALSE(MesmoNomeAscii("a", "ab"));
}

TEST(Catalogo, SoExisteDepoisDoPrimeiroGarante) {
    detail::CatalogoReinicia();
    TCampoEtq c;
    EXPECT_FALSE(BuscaCatalogo("PROean", c));
    EXPECT_TRUE(gCatalogo().isEmpty());

    CatalogoGarante();
    // The second call must add nothing, or the size below would be 136.
    CatalogoGarante();
    ASSERT_EQ(gCatalogo().size(), 68);
    ASSERT_TRUE(BuscaCatalogo("proean", c));
    EXPECT_EQ(c.Nome, "PROean");
    EXPECT_EQ(c.Rotulo, "Código de barras (EAN)");
    EXPECT_FALSE(BuscaCatalogo("", c));
    // A failed lookup also clears the output, which still held PROean from the lookup before.
    EXPECT_TRUE(c.Nome.isEmpty());
    EXPECT_FALSE(BuscaCatalogo("PROinexistente", c));

    ASSERT_TRUE(BuscaCatalogo("AUXpreco_de", c));
    EXPECT_EQ(c.Rotulo, "Preço \"de\" (texto)");
    ASSERT_TRUE(BuscaCatalogo("PROauxVALIDADE", c));
    EXPECT_EQ(c.Tipo, tcTexto);
    ASSERT_TRUE(BuscaCatalogo("PROpeso_liq", c));
    EXPECT_EQ(c.Tipo, tcNumero3);
    EXPECT_EQ(c.Exemplo, "0,450");
    EXPECT_EQ(gCatalogo().first().Nome, "PROdescricao");
    EXPECT_EQ(gCatalogo().last().Nome, "PRODUTO_imagem");
}

TEST(Catalogo, SeisGruposNaOrdemDaPrimeiraEntrada) {
    detail::CatalogoReinicia();
    CatalogoGarante();
    QStringList grupos;
    QMap<QString, int> tamanhos;
    QSet<QString> nomes;
    for (const TCampoEtq& c : gCatalogo()) {
        if (!grupos.contains(c.Grupo)) grupos << c.Grupo;
        ++tamanhos[c.Grupo];
        // Names are gathered in lower case because lookups ignore case: two entries differing only
        // in case would shrink the set below 68.
        nomes.insert(c.Nome.toLower());
    }
    EXPECT_EQ(nomes.size(), 68);
    EXPECT_EQ(grupos, (QStringList{"Produto", "Preço", "Empresa", "Ordem de produção / volumes",
                                   "Entrega / nota fiscal", "Textos e imagens fixos"}));
    // The six sizes add up to the whole catalogue: 21 + 9 + 12 + 7 + 16 + 3 = 68.
    EXPECT_EQ(tamanhos.value("Produto"), 21);
    EXPECT_EQ(tamanhos.value("Preço"), 9);
    EXPECT_EQ(tamanhos.value("Empresa"), 12);
    EXPECT_EQ(tamanhos.value("Ordem de produção / volumes"), 7);
    EXPECT_EQ(tamanhos.value("Entrega / nota fiscal"), 16);
    EXPECT_EQ(tamanhos.value("Textos e imagens fixos"), 3);
}

TEST(Catalogo, RegistrarDeNovoSubstituiNoLugar) {
    detail::CatalogoReinicia();
    CatalogoGarante();
    // The name matches PROean apart from case, so the entry at index 3 is replaced where it
    // stands, taking the new spelling, and the size stays at 68.
    RegistraInterno("proEAN", "EAN novo", "Produto", "1", tcInteiro);
    ASSERT_EQ(gCatalogo().size(), 68);
    EXPECT_EQ(gCatalogo().at(3).Rotulo, "EAN novo");
    EXPECT_EQ(gCatalogo().at(3).Nome, "proEAN");
    RegistraInterno("Extra", "Extra", "Outros campos", "", tcTexto);
    EXPECT_EQ(gCatalogo().size(), 69);
    EXPECT_FALSE(CampoOculto("Extra"));
    gOcultos() << "EXTRA";
    EXPECT_TRUE(CampoOculto("extra"));
    // The reset empties the hidden names as well as the catalogue, so nothing hidden here reaches
    // another test.
    detail::CatalogoReinicia();
    EXPECT_FALSE(CampoOculto("extra"));
}
