/*
 * Checks the text form of a label layout in both directions: LayoutParaTexto writes it and
 * TextoParaLayout reads it back, with NumTxt and TxtNum handling the numbers. One test compares
 * the output with a fixture byte for byte, others send difficult texts and numbers there and back,
 * and the rest feed hand-written text to the reader to fix what it refuses, tolerates or limits.
 * Most reading goes through the helper lido, which starts from a record that already holds data.
 */
#include <gtest/gtest.h>

#include "labels/LayoutLimites.h"
#include "labels/LayoutTexto.h"
#include "support/TestSupport.h"

using namespace zefra;
using namespace zefra::unit_literals;

namespace {

// The layout of tests/fixtures/labels/layout-exemplo.etq.
TLayoutEtq layoutExemplo() {
    // Has to stay in step with the fixture, as the output is compared byte for byte. Id and Versao
    // are not zero so that the test can show they are left out of the text.
    TLayoutEtq l;
    l.Id = 7;
    l.Versao = 3;
    l.Nome = "Gôndola 50 x 30";
    l.Larg = 50_mm;
    l.Alt = 30_mm;
    l.Colunas = 2;
    l.MargEsq = 1.5_mm;
    l.DistCol = 2_mm;
    l.DistLin = 0.25_mm;
    l.Impressora = "Zebra ZD220";
    l.CalibX = Millimetres(-0.75);
    l.CalibY = 0.5_mm;
    TItemEtq a = ItemPadrao(tiCampo);
    a.X = 1_mm;
    a.Y = 1_mm;
    a.L = 48_mm;
    a.A = 9.6_mm;
    a.Campo = "PROdescricao";
    a.Negrito = true;
    // The second item sets nearly every field, so that a key lost or swapped in writing or reading
    // shows up.
    TItemEtq b = ItemPadrao(tiTexto);
    b.X = 2.5_mm;
    b.Y = 20_mm;
    // Holds a line break, backslashes and an equals sign, which are the characters that could
    // break a format of one key=value per line.
    b.Texto = "Linha 1\nC:\\temp\\a=b";
    b.Prefixo = "R$ ";
    b.Sufixo = " un";
    b.Fonte = "Liberation Sans";
    b.Tamanho = 12_pt;
    b.Italico = true;
    b.Alinha = alDireita;
    b.Formato = fmMoeda;
    b.TipoBarras = tbEAN13;
    b.MostraTexto = false;
    b.Rotacao = 90;
    b.Quebra = false;
    b.Borda = true;
    b.Espessura = 3;
    b.CorFonte = 255;
    b.CorFundo = 0xFFFFFF;
    b.ReduzFonte = true;
    b.CondTipo = ctMaiorQueZero;
    b.CondCampo = "PRODUTO_VrUnit";
    l.Itens = {a, b};
    return l;
}

// Reads into a record that already has a name, so a reader that failed to clear it would be
// noticed. The record is returned even when the text is refused; callers that care pass ok.
TLayoutEtq lido(const QString& texto, bool* ok = nullptr) {
    TLayoutEtq l;
    l.Nome = "lixo anterior";
    const bool r = TextoParaLayout(texto, l);
    if (ok) *ok = r;
    return l;
}

// Puts the required first line before a body, so that the cases list only the lines they are
// about.
QString comTag(const QString& corpo) {
    return QStringLiteral("[ETQLAYOUT1]\r\n") + corpo;
}

}  // namespace

TEST(LayoutTexto, EscreveOExemploByteAByteEOLeDeVolta) {
    const QByteArray esperado = test::readFile(test::projectFixture("labels/layout-exemplo.etq"));
    // Stops here if the fixture could not be read, rather than reporting a confusing difference in
    // the text.
    ASSERT_FALSE(esperado.isEmpty());
    const TLayoutEtq l = layoutExemplo();
    EXPECT_EQ(LayoutParaTexto(l).toUtf8(), esperado);

    bool ok = false;
    // Reads the fixture itself, not the text just written, so an error made alike in writing and
    // reading cannot cancel out.
    TLayoutEtq volta = lido(QString::fromUtf8(esperado), &ok);
    EXPECT_TRUE(ok);
    TLayoutEtq semIds = l;
    semIds.Id = 0;
    semIds.Versao = 0;
    EXPECT_EQ(volta, semIds);
}

TEST(LayoutTexto, NumerosComPontoEQuinzeDigitos) {
    // Numbers are cut to 15 significant digits, so 0.1 + 0.2 gives 0.3. The cases also mark where
    // the exponent form begins: 0.00001 is written out but 1e-6 is not, and 999999999999999 is
    // written out but 1e15, with its 16 digits, is not.
    struct Caso {
        double v;
        const char* texto;
    } casos[] = {
        {30, "30"},
        {2.5, "2.5"},
        {-0.75, "-0.75"},
        {0, "0"},
        {1e-6, "1E-6"},
        {0.00001, "0.00001"},
        {0.000012, "0.000012"},
        {1e15, "1E15"},
        {999999999999999, "999999999999999"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456.789, "123456.789"},
        {-1.5e20, "-1.5E20"},
    };
    for (const Caso& c : casos) EXPECT_EQ(NumTxt(c.v), QString::fromLatin1(c.texto)) << c.texto;
    // The same whatever the regional decimal separator.
    FormatSettings us = FormatSettings::brazilian();
    us.decimalSeparator = QLatin1Char('.');
    us.thousandSeparator = QLatin1Char(',');
    ScopedRegional r(us);
    EXPECT_EQ(NumTxt(2.5), "2.5");
    EXPECT_EQ(TxtNum("2.5", 0), 2.5);
    // A comma makes the whole text unreadable as a number, and the default given as second
    // argument comes back.
    EXPECT_EQ(TxtNum("2,5", -1), -1);
}

TEST(LayoutTexto, IdaEVoltaDeTextosENumerosQuaisquer) {
    // Chosen to upset the escaping: backslashes at the end or before an n, all three kinds of line
    // break, and a text that looks like a section heading.
    const QString textos[] = {"",
                              " com brancos ",
                              "a=b=c",
                              "\\",
                              "fim com \\",
                              "\\n literal",
                              "duas\r\nlinhas\rCR\nLF",
                              "ação ü 中文 🙂",
                              "[ITEM]"};
    // Every number of at most 15 significant digits comes back as it was.
    const double numeros[] = {0.1, 12.3456789012345, 0.00001, 0.000001, 999.999, 1e-5, 7.25};
    for (const QString& t : textos) {
        TLayoutEtq l;
        // Width, height and column count have to be above zero, or the reader would refuse the
        // text before the items matter.
        l.Larg = 50_mm;
        l.Alt = 30_mm;
        l.Colunas = 1;
        TItemEtq it = ItemPadrao(tiTexto);
        it.Texto = t;
        it.Prefixo = t;
        it.Sufixo = t;
        // Texts with a line break are left out for Arquivo, so the test promises nothing about
        // breaks in a file name.
        it.Arquivo = t.contains('\r') || t.contains('\n') ? QString() : t;
        l.Itens = {it};
        bool ok = false;
        EXPECT_EQ(lido(LayoutParaTexto(l), &ok), l) << t.toStdString();
        EXPECT_TRUE(ok);
    }
    for (double v : numeros) {
        TLayoutEtq l;
        l.Larg = Millimetres(v);
        l.Alt = Millimetres(v);
        l.Colunas = 3;
        l.MargEsq = Millimetres(v);
        // Calibration is limited to 30 mm either way, so 999.999 would not come back unchanged and
        // -1.25 is used in its place. The smaller values are negated to cover the sign.
        l.CalibY = Millimetres(v <= kMaxCalibMM ? -v : -1.25);
        TItemEtq it = ItemPadrao(tiCampo);
        it.X = Millimetres(v);
        it.A = Millimetres(v);
        l.Itens = {it};
        EXPECT_EQ(lido(LayoutParaTexto(l)), l) << v;
    }
}

TEST(LayoutTexto, RecusaOQueNaoELayout) {
    // The tag must be the first line and in capitals, though blanks around it are allowed, and
    // lines may end in CR, LF or both. The size must be above zero. A column count of 0 or less is
    // refused when given, while a missing one counts as 1.
    struct Caso {
        const char* texto;
        bool ok;
    } casos[] = {
        {"", false},
        {"[etqlayout1]\r\nlarg=50\r\nalt=30\r\n", false},
        {"\r\n[ETQLAYOUT1]\r\nlarg=50\r\nalt=30\r\n", false},
        {"[ETQLAYOUT1]", false},  // width and height 0
        {"  [ETQLAYOUT1]\t\nlarg=50\nalt=30", true},
        {"[ETQLAYOUT1]\rlarg=50\ralt=30", true},
        {"[ETQLAYOUT1]\r\nlarg=50\r\nalt=30\r\ncolunas=0\r\n", false},
        {"[ETQLAYOUT1]\r\nlarg=50\r\nalt=30\r\ncolunas=-2\r\n", false},
        {"[ETQLAYOUT1]\r\nlarg=-5\r\nalt=30\r\n", false},
    };
    for (const Caso& c : casos) {
        // Starts as the opposite of what is expected, so a result that was never stored would fail
        // the case.
        bool ok = !c.ok;
        lido(QString::fromUtf8(c.texto), &ok);
        EXPECT_EQ(ok, c.ok) << c.texto;
    }
    bool ok = false;
    const TLayoutEtq l = lido("[ETQLAYOUT1]\r\nlarg=50\r\nalt=30\r\n", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(l.Colunas, 1);
    EXPECT_TRUE(l.Itens.isEmpty());
    EXPECT_TRUE(l.Nome.isEmpty());  // the record is cleared first
    // A file keeps its byte-order mark out of the text.
    EXPECT_TRUE(TextoParaLayout(EtqTextoDeArquivo(EtqArquivoDeTexto(LayoutParaTexto(l))),
                                *std::make_unique<TLayoutEtq>()));
}

TEST(LayoutTexto, LeituraTolerante) {
    // Decimal comma is not read: the width keeps its earlier value.
    TLayoutEtq l = lido(comTag("larg=40\r\nlarg=12,5\r\nalt=30\r\n"));
    EXPECT_EQ(l.Larg, 40_mm);
    // Keys ignore case and surrounding blanks; values are not trimmed; later lines win.
    l =
        lido(comTag("  LARG =50\r\nAlt=30\r\nnome= a \r\nnome= b \r\nsem igual\r\n=10\r\n"
                    "desconhecida=1\r\ncolunas=x\r\n"));
    EXPECT_EQ(l.Larg, 50_mm);
    EXPECT_EQ(l.Alt, 30_mm);
    EXPECT_EQ(l.Nome, " b ");
    // An unreadable column count leaves the default of 1, whereas a readable 0 would refuse the
    // whole layout.
    EXPECT_EQ(l.Colunas, 1);
    // Layout keys after the first item are no item keys and change nothing.
    l = lido(comTag("larg=50\r\nalt=30\r\n[ITEM]\r\nlarg=99\r\nnome=X\r\n"));
    EXPECT_EQ(l.Larg, 50_mm);
    EXPECT_TRUE(l.Nome.isEmpty());
    ASSERT_EQ(l.Itens.size(), 1);
    EXPECT_EQ(l.Itens[0], ItemPadrao(tiCampo));

    // Each case is one line in an otherwise empty item. Unreadable and missing values can differ:
    // l=zz gives 10 mm, but an item without l keeps the 30 mm of ItemPadrao. In texts, a backslash
    // before a character with no special meaning is dropped, a doubled one gives a single
    // backslash and one at the very end is kept.
    struct Caso {
        const char* linhas;
        std::function<bool(const TItemEtq&)> confere;
        const char* oque;
    } casos[] = {
        {"negrito=true", [](const TItemEtq& i) { return !i.Negrito; }, "true is false"},
        {"negrito= 1", [](const TItemEtq& i) { return !i.Negrito; }, "blank 1 is false"},
        {"negrito=1", [](const TItemEtq& i) { return i.Negrito; }, "1 is true"},
        {"quebra=", [](const TItemEtq& i) { return !i.Quebra; }, "empty is false"},
        {"tipo=9", [](const TItemEtq& i) { return i.Tipo == tiQRCode; }, "tipo 9 -> 6"},
        {"tipo=-3", [](const TItemEtq& i) { return i.Tipo == tiCampo; }, "tipo -3 -> 0"},
        {"tipo=x", [](const TItemEtq& i) { return i.Tipo == tiCampo; }, "tipo x -> 0"},
        {"espessura=0", [](const TItemEtq& i) { return i.Espessura == 1; }, "espessura 0"},
        {"espessura=x", [](const TItemEtq& i) { return i.Espessura == 1; }, "espessura x"},
        {"cor_fundo=abc", [](const TItemEtq& i) { return i.CorFundo == -1; }, "cor_fundo"},
        {"l=zz", [](const TItemEtq& i) { return i.L == 10_mm; }, "unreadable l -> 10"},
        {"a=zz", [](const TItemEtq& i) { return i.A == 5_mm; }, "unreadable a -> 5"},
        {"x=zz", [](const TItemEtq& i) { return i.X == 0_mm && i.L == 30_mm; }, "absent l"},
        {"tamanho=x", [](const TItemEtq& i) { return i.Tamanho == 9_pt; }, "tamanho x"},
        {"tipo_barras=x", [](const TItemEtq& i) { return i.TipoBarras == 2; }, "tipo_barras"},
        {"texto=fim\\", [](const TItemEtq& i) { return i.Texto == "fim\\"; }, "final \\"},
        {"texto=a\\tb\\=c", [](const TItemEtq& i) { return i.Texto == "atb=c"; }, "\\t is t"},
        {"texto=a\\\\nb", [](const TItemEtq& i) { return i.Texto == "a\\nb"; }, "\\\\n"},
        {"fonte=Courier New", [](const TItemEtq& i) { return i.Fonte == "Courier New"; }, "font"},
    };
    for (const Caso& c : casos) {
        const TLayoutEtq li =
            lido(comTag("larg=50\r\nalt=30\r\n[ITEM]\r\n" + QString::fromUtf8(c.linhas)));
        // Has to be an ASSERT, since the next line reads the first item.
        ASSERT_EQ(li.Itens.size(), 1) << c.oque;
        EXPECT_TRUE(c.confere(li.Itens[0])) << c.oque;
    }
    // Item sections run to the next "[ITEM]" or the end; an empty one is an item too.
    l = lido(comTag("larg=50\r\nalt=30\r\n[ITEM]\r\n [ITEM] \r\ntipo=2\r\n\r\n[ITEM]\r\ntipo=6"));
    // The first heading is directly followed by the second, giving an item with defaults only. The
    // second is found despite the blanks around it, and the empty line after tipo=2 is skipped.
    ASSERT_EQ(l.Itens.size(), 3);
    EXPECT_EQ(l.Itens[1].Tipo, tiBarras);
    EXPECT_EQ(l.Itens[2].Tipo, tiQRCode);
}

TEST(LayoutTexto, ValoresAbsurdosDeForaSaoLimitados) {
    // Every value here is readable but out of range or badly formed. Reading still succeeds, with
    // each field limited or reset on its own.
    const QString texto = comTag(
        "nome=Nome\\r\\ncom quebra\r\nlarg=1e300\r\nalt=1e9\r\ncolunas=5000\r\n"
        "marg_esq=-4\r\nmarg_sup=1e12\r\npapel_larg=-1\r\ncalib_x=400\r\ncalib_y=-400\r\n"
        "impressora=HP\\n\\r\r\n"
        "[ITEM]\r\nx=-5\r\ny=99999\r\nl=-1\r\na=1e20\r\ntamanho=100000\r\nrotacao=450\r\n"
        "alinha=9\r\nformato=-1\r\ntipo_barras=9\r\ncond_tipo=7\r\nespessura=80\r\n"
        "cor_fonte=-16777216\r\ncor_fundo=99999999\r\n"
        "campo=PRO\"].Nome+[x\r\ncond_campo=ENT obs\r\nfonte=Arial\\nBold\r\n"
        "[ITEM]\r\ntamanho=0\r\nrotacao=45\r\ncampo=PROean\r\ncond_campo=_x1\r\n"
        "[ITEM]\r\nrotacao=-90\r\ncampo=1abc\r\n");
    bool ok = false;
    const TLayoutEtq l = lido(texto, &ok);
    EXPECT_TRUE(ok);
    // The escaped CR and LF each become a blank, because a name has to stay on one line; hence the
    // two blanks.
    EXPECT_EQ(l.Nome, "Nome  com quebra");
    EXPECT_EQ(l.Impressora, "HP  ");
    EXPECT_EQ(l.Larg, Millimetres(kMaxMedidaMM));
    EXPECT_EQ(l.Alt, Millimetres(kMaxMedidaMM));
    EXPECT_EQ(l.Colunas, kMaxColunas);
    // Negative measures become 0 and large ones the maximum, while calibration may be negative and
    // is limited on both sides.
    EXPECT_EQ(l.MargEsq, 0_mm);
    EXPECT_EQ(l.MargSup, Millimetres(kMaxMedidaMM));
    EXPECT_EQ(l.PapelLarg, 0_mm);
    EXPECT_EQ(l.CalibX, 30_mm);
    EXPECT_EQ(l.CalibY, Millimetres(-30));
    ASSERT_EQ(l.Itens.size(), 3);
    const TItemEtq& a = l.Itens[0];
    EXPECT_EQ(a.X, 0_mm);
    EXPECT_EQ(a.Y, Millimetres(kMaxMedidaMM));
    EXPECT_EQ(a.L, 0_mm);
    EXPECT_EQ(a.A, Millimetres(kMaxMedidaMM));
    EXPECT_EQ(a.Tamanho, Points(kMaxTamanhoFonte));
    // Rotation is taken modulo 360: 450 gives 90, and -90 in the third item gives 270. The 45 of
    // the second item is not a multiple of 90 and becomes 0.
    EXPECT_EQ(a.Rotacao, 90);
    // Out-of-range choices here fall back to a default rather than to the nearest value, unlike
    // tipo, where 9 becomes the last type.
    EXPECT_EQ(a.Alinha, alEsquerda);
    EXPECT_EQ(a.Formato, fmPadrao);
    EXPECT_EQ(a.TipoBarras, tbCode128);
    EXPECT_EQ(a.CondTipo, ctSempre);
    EXPECT_EQ(a.Espessura, kMaxEspessura);
    EXPECT_EQ(a.CorFonte, 0);
    // 99999999 lies above 0xFFFFFF, the largest colour the example layout uses, so the background
    // goes back to -1. The negative font colour becomes 0.
    EXPECT_EQ(a.CorFundo, -1);
    EXPECT_TRUE(a.Campo.isEmpty());  // not an identifier: it would reach report expressions
    EXPECT_TRUE(a.CondCampo.isEmpty());
    EXPECT_EQ(a.Fonte, "Arial Bold");
    EXPECT_EQ(l.Itens[1].Tamanho, 9_pt);
    EXPECT_EQ(l.Itens[1].Rotacao, 0);
    EXPECT_EQ(l.Itens[1].Campo, "PROean");
    // A leading underscore is accepted in a field name, but a leading digit, as in 1abc, or a
    // blank, as in "ENT obs", empties it.
    EXPECT_EQ(l.Itens[1].CondCampo, "_x1");
    EXPECT_EQ(l.Itens[2].Rotacao, 270);
    EXPECT_TRUE(l.Itens[2].Campo.isEmpty());
}

TEST(LayoutTexto, QuantidadeDeItensELimitada) {
    QString texto = comTag("larg=50\r\nalt=30\r\n");
    // Goes 50 items over the limit. The surplus is dropped without refusing the layout, so ok is
    // still true.
    for (int i = 0; i < kMaxItensLayout + 50; ++i) texto += "[ITEM]\r\ntipo=1\r\n";
    bool ok = false;
    const TLayoutEtq l = lido(texto, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(l.Itens.size(), kMaxItensLayout);
}
