/*
 * Checks what the editor canvas paints: the patterns standing in for QR codes and barcodes, the
 * picture cache, and the views shared with the printed report. The pattern and cache tests call
 * their classes directly, while the Editor tests save a layout, open it and compare views or count
 * painted pixels. Counting colours inside an item's box keeps these tests independent of exact
 * drawing details.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include "labels/editor/CanvasGeometria.h"
#include "labels/editor/DesenhoCanvas.h"
#include "labels/editor/EditorTeste.h"
#include "labels/editor/ImagemCache.h"

using namespace zefra;
using zefra::test::Editor;
using zefra::test::itemEm;
using zefra::test::layoutDe;

namespace {

// Counts the pixels of the box that satisfy the test. The right and bottom limits are exclusive,
// and the box must lie wholly within the image.
int conta(const QImage& img, const QRect& caixa, const std::function<bool(QRgb)>& cor) {
    int n = 0;
    for (int y = caixa.top(); y < caixa.y() + caixa.height(); ++y)
        for (int x = caixa.left(); x < caixa.x() + caixa.width(); ++x)
            if (cor(img.pixel(x, y))) ++n;
    return n;
}

// Accepts a range of reds instead of one exact value, so a scaled or blended pixel still counts.
bool vermelho(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

}  // namespace

TEST(DesenhoCanvas, QrLookAlikeDependsOnlyOnItsContent) {
    const PadraoQR a = DesenhoCanvas::Padrao(QStringLiteral("PRD-00123"));
    EXPECT_EQ(a, DesenhoCanvas::Padrao(QStringLiteral("PRD-00123")));
    EXPECT_NE(a, DesenhoCanvas::Padrao(QStringLiteral("PRD-00124")));
    // Finder squares: ring, light inside, dark centre; separators light.
    for (auto [lin, col] : {std::pair{0, 0}, {0, 14}, {14, 0}, {20, 6}, {6, 20}})
        EXPECT_TRUE(a[lin][col]) << lin << "," << col;
    for (auto [lin, col] : {std::pair{1, 1}, {7, 0}, {0, 7}, {13, 0}, {7, 13}, {0, 13}})
        EXPECT_FALSE(a[lin][col]) << lin << "," << col;
    EXPECT_TRUE(a[3][3]);
    // Row 17 is the centre of the lower left square: 14 + 3.
    EXPECT_TRUE(a[17][3]);
}

TEST(DesenhoCanvas, BarcodeLookAlikeDependsOnPixelPositions) {
    // Too narrow for any bar once the side margins are taken off.
    EXPECT_TRUE(DesenhoCanvas::Barras(QRect(100, 10, 4, 40), 30).isEmpty());
    const QList<QRect> barras = DesenhoCanvas::Barras(QRect(100, 10, 40, 40), 30);
    ASSERT_GE(barras.size(), 2);
    // Drawing starts 2 pixels in from the left and 1 pixel down. The remainder plus one is the
    // bar's width, and the last check holds every bar to the same 2 pixel margin on the right: 100
    // + 40 - 2 = 138.
    EXPECT_EQ(barras[0], QRect(102, 11, 2, 30));  // 102 div 3 mod 3 = 1: two pixels
    EXPECT_EQ(barras[1].x(), 107);                // 102 div 5 mod 3 = 2, plus 3
    for (const QRect& b : barras) EXPECT_LE(b.x() + b.width(), 138);
    // The same columns at another height.
    QList<QRect> abaixo = DesenhoCanvas::Barras(QRect(100, 50, 40, 40), 30);
    for (QRect& b : abaixo) b.translate(0, -40);
    EXPECT_EQ(abaixo, barras);
}

TEST(DesenhoCanvas, APictureFileIsReadOnceWhileTheWindowLives) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("logo.png"));
    ImagemCache cache;
    // This failed lookup is the point of the test: the cache remembers that the file was missing,
    // so saving it afterwards changes nothing for this cache. A new cache reads it.
    EXPECT_TRUE(cache.Imagem(caminho).isNull());
    QImage vermelha(8, 8, QImage::Format_RGB32);
    vermelha.fill(Qt::red);
    ASSERT_TRUE(vermelha.save(caminho));
    EXPECT_TRUE(cache.Imagem(caminho).isNull());  // not looked up again
    ImagemCache outro;
    EXPECT_FALSE(outro.Imagem(caminho).isNull());
    EXPECT_TRUE(outro.Imagem(QString()).isNull());
}

TEST_F(Editor, TheCanvasDrawsThroughTheViewsThePrintUses) {
    TLayoutEtq l = layoutDe(QStringLiteral("Mesma vista"), 60, 40);
    // A calibration offset belongs to the printer. It is set here so that the printed and the
    // shown position differ by a known 3 mm.
    l.CalibX = Millimetres(3);
    TItemEtq campo = itemEm(tiCampo, 2, 2, 40, 8);
    campo.Campo = QStringLiteral("PRODUTO_VrUnit");
    campo.Formato = fmMoeda;
    // The brackets mark no field here and are dropped from the shown text, which becomes "Por ".
    campo.Prefixo = QStringLiteral("[Por] ");
    campo.Rotacao = 90;
    campo.Alinha = alDireita;
    campo.Borda = true;
    campo.Espessura = 3;
    campo.CorFundo = 0x00FF00;
    campo.ReduzFonte = true;
    l.Itens = {campo};
    EditorEtiqueta& e = abre(guarda(l));

    report::Report relatorio;
    // The report table needs a column with the item's field name, as the printed text is bound to
    // it. The preview uses the editor's sample value instead.
    report::ReportTable linhas(QStringLiteral("frxDBPRINT"), {QStringLiteral("PRODUTO_VrUnit")});
    QString erro;
    ASSERT_TRUE(EtqGeraRelatorio(&relatorio, &linhas, e.layout(), erro));
    // Both views are references into the report and into tela, so those two objects must stay
    // alive until the last comparison.
    const auto& impresso = std::get<report::TextView>(relatorio.pages[0].bands[0].objects[0].view);
    DesenhoCanvas desenho(e.campos(), e.imagens());
    const report::BandObject tela = EtqMontaView(campo, QString(), desenho.ContextoPrevia());
    const auto& mostrado = std::get<report::TextView>(tela.view);
    EXPECT_EQ(mostrado.parts,
              (QList<report::TextPart>{report::TextPart::text(QStringLiteral("Por R$ 12,90"))}));
    EXPECT_EQ(mostrado.hAlign, impresso.hAlign);
    EXPECT_EQ(mostrado.wordWrap, impresso.wordWrap);
    EXPECT_EQ(mostrado.rotation, impresso.rotation);
    EXPECT_EQ(mostrado.frame, impresso.frame);
    EXPECT_EQ(mostrado.fill, impresso.fill);
    EXPECT_EQ(mostrado.font.family, impresso.font.family);
    EXPECT_EQ(mostrado.clipped, impresso.clipped);
    // No calibration on the canvas.
    EXPECT_NEAR(impresso.rect.x() - mostrado.rect.x(), 3 * report::kUnitsPerMm, 1e-9);
    EXPECT_EQ(impresso.rect.size(), mostrado.rect.size());
    // The preview carries no print-time step, so its font size must already be the final one.
    EXPECT_TRUE(tela.beforePrint.isEmpty());
    EXPECT_EQ(impresso.font.sizePt, 9);  // shrinks per label while printing
    EXPECT_EQ(mostrado.font.sizePt, 9);  // "Por " + "12,90" fits at 9 points as well
}

TEST_F(Editor, ItemsThatWouldNotPrintAreMarkedAndPicturesWithoutAFileArePlaceholders) {
    QTemporaryDir fotos;
    const QString arquivo = fotos.filePath(QStringLiteral("vermelho.png"));
    QImage vermelha(20, 20, QImage::Format_RGB32);
    vermelha.fill(Qt::red);
    ASSERT_TRUE(vermelha.save(arquivo));

    TLayoutEtq l = layoutDe(QStringLiteral("Marcas"), 80, 40);
    TItemEtq escondido = itemEm(tiRetangulo, 2, 2, 20, 10);
    escondido.CorFundo = 0x0000FF;  // red
    // The item prints only when the condition field is filled. As that field has no sample value,
    // the condition fails and the red fill must not appear.
    escondido.CondTipo = ctPreenchido;
    escondido.CondCampo = QStringLiteral("AUXlogotipo");  // no sample: empty
    TItemEtq foto = itemEm(tiImagem, 30, 2, 15, 15);
    foto.Arquivo = arquivo;
    // This picture has both a field and a file. The field takes precedence, so although the file
    // exists the canvas shows a placeholder and no red.
    TItemEtq doCampo = itemEm(tiImagem, 50, 2, 15, 15);
    doCampo.Campo = QStringLiteral("AUXlogotipo");
    doCampo.Arquivo = arquivo;
    l.Itens = {escondido, foto, doCampo};
    EditorEtiqueta& e = abre(guarda(l));

    const QImage img = test::pintaCanvas(e);
    const double z = e.zoom();
    EXPECT_EQ(conta(img, RetItem(escondido, z), vermelho), 0);
    // The bounds are deliberately low, because the number of pixels depends on the zoom the editor
    // chose.
    EXPECT_GT(conta(img, RetItem(foto, z), vermelho), 100);
    EXPECT_EQ(conta(img, RetItem(doCampo, z), vermelho), 0);
    EXPECT_GT(conta(img, RetItem(doCampo, z), [](QRgb c) { return qGray(c) < 200; }), 50);

    // Selected, it still shows as not printing, with its handles.
    e.Seleciona(0);
    const QImage sel = test::pintaCanvas(e);
    EXPECT_EQ(conta(sel, RetItem(escondido, z), vermelho), 0);
    const QPoint canto = PontoHandle(RetItem(escondido, z), 7);
    // The highlight colour comes from the running palette, as it differs between platforms. The
    // handle is a white square with a border in this colour, 3 pixels from its centre.
    const QColor destaque = QGuiApplication::palette().color(QPalette::Highlight);
    EXPECT_EQ(QColor(sel.pixel(canto + QPoint(-3, -3))), destaque);
    EXPECT_EQ(QColor(sel.pixel(canto)), QColor(Qt::white));
}
