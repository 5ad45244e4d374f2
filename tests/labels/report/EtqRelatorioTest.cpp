/*
 * Checks how a layout in millimetres becomes a report: paper, columns and margins from
 * EtqCriaPagina, and one named view per item from EtqGeraRelatorio. Positions are in report units,
 * which the mm helper turns back so that expectations can be worked out by hand. Most tests stop
 * at the built report; the one on shrinking fonts also runs PrepareReport, because field sizes
 * depend on each row's value. References to a band or page point into the Report and hold only
 * until it is built again.
 */
#include <gtest/gtest.h>

#include "labels/EtqFonte.h"
#include "labels/EtqRelatorio.h"
#include "labels/report/EtqTeste.h"
#include "platform/report/ReportPrepare.h"
#include "support/TestSupport.h"

using namespace zefra;
using namespace zefra::report;
using zefra::test::etiqueta;
using zefra::test::item;
using namespace zefra::unit_literals;

namespace {

// The inverse of the builder's scaling. A 50 mm label gives a band 188.976 units wide, so one
// millimetre is about 3.78 units.
double mm(double units) {
    return units / kEtqUnidadesPorMm;
}

}  // namespace

TEST(EtqRelatorio, AutomaticPaperHoldsOneRowOfLabels) {
    Report r;
    ReportTable rows(QStringLiteral("frxDBPRINT"));
    const MasterDataBand& band = EtqCriaPagina(r, &rows, etiqueta(50, 30));
    ASSERT_EQ(r.pages.size(), 1u);
    const ReportPage& page = r.pages[0];
    EXPECT_DOUBLE_EQ(page.paperWidthMm, 50);
    EXPECT_DOUBLE_EQ(page.paperHeightMm, 30.05);
    EXPECT_EQ(page.columns, 1);
    EXPECT_TRUE(page.columnPositionsMm.isEmpty());
    EXPECT_EQ(page.marginRightMm, 0);
    EXPECT_EQ(page.marginBottomMm, 0);
    EXPECT_NEAR(band.rect.width(), 188.976, 0.0005);
    EXPECT_NEAR(band.rect.height(), 113.386, 0.0005);
    EXPECT_EQ(band.dataSource, &rows);
    ASSERT_EQ(r.dataSources.size(), 1);
    // The lookup ignores upper and lower case: the source was registered as frxDBPRINT.
    EXPECT_EQ(r.findDataSource(QStringLiteral("frxdbprint")), &rows);
}

TEST(EtqRelatorio, ColumnsGapsAndMarginsMakeThePaper) {
    TLayoutEtq l = etiqueta(33, 20, 3);
    l.DistCol = 2_mm;
    l.MargEsq = 1_mm;
    l.MargSup = 1.5_mm;
    l.DistLin = 3_mm;
    Report r;
    ReportTable rows(QStringLiteral("frxDBPRINT"));
    const MasterDataBand& band = EtqCriaPagina(r, &rows, l);
    const ReportPage& page = r.pages[0];
    // 1 mm margin + 3 labels of 33 + 2 gaps of 2 = 104. There are gaps between columns only, none
    // after the last.
    EXPECT_DOUBLE_EQ(page.paperWidthMm, 104);
    EXPECT_DOUBLE_EQ(page.paperHeightMm, 1.5 + 20 + 3 + 0.05);
    EXPECT_EQ(page.columns, 3);
    EXPECT_DOUBLE_EQ(page.columnWidthMm, 33);
    // Columns start one label plus one gap apart, 33 + 2 = 35, counted from the left margin. The 1
    // mm margin is kept separately and must not be added here again.
    EXPECT_EQ(page.columnPositionsMm, (QList<double>{0, 35, 70}));
    EXPECT_DOUBLE_EQ(page.marginLeftMm, 1);
    EXPECT_DOUBLE_EQ(page.marginTopMm, 1.5);
    // The gap between rows belongs to the band, 20 + 3 = 23 mm, so repeating the band is enough to
    // space the rows.
    EXPECT_NEAR(mm(band.rect.height()), 23, 1e-9);

    // An explicit paper size replaces the computed one. After the next build the band and page
    // references above are no longer to be used, so the page is read from r.pages anew.
    l.PapelLarg = 110_mm;  // a paper of its own
    l.PapelAlt = 80_mm;
    EtqCriaPagina(r, &rows, l);
    EXPECT_DOUBLE_EQ(r.pages[0].paperWidthMm, 110);
    EXPECT_DOUBLE_EQ(r.pages[0].paperHeightMm, 80);

    l.Colunas = 0;  // raised to one column
    EXPECT_EQ(EtqColunas(l), 1);
}

TEST(EtqRelatorio, PrinterOfTheLayoutOnlyWhenInstalled) {
    Report r;
    r.printerName = QStringLiteral("Anterior");
    TLayoutEtq l = etiqueta(50, 30);
    l.Impressora = QStringLiteral("Impressora que não existe");
    // Null rows are accepted here and give a band without a source, while EtqGeraRelatorio refuses
    // them with an error.
    EtqCriaPagina(r, nullptr, l);
    EXPECT_EQ(r.printerName, QStringLiteral("Anterior"));
    EXPECT_TRUE(r.dataSources.isEmpty());
    ASSERT_EQ(r.pages[0].bands.size(), 1u);
    EXPECT_EQ(r.pages[0].bands[0].dataSource, nullptr);  // prints once

    const auto printer = test::pdfPrinter();
    if (!printer) return;  // the installed case needs the CUPS queue
    // The extra space and the small letters must not prevent a match, and the report receives the
    // printer's installed name, not the text typed in the layout.
    l.Impressora = QStringLiteral(" ") + printer->first.toLower();
    EtqCriaPagina(r, nullptr, l);
    EXPECT_EQ(r.printerName, printer->first);
}

TEST(EtqRelatorio, ViewsPerItemKindNamedAndPlaced) {
    TLayoutEtq l = etiqueta(60, 40);
    // The calibration moves each view and leaves its size alone: the field at 10 x 2 mm lands at
    // 9.5 x 2.25.
    l.CalibX = Millimetres(-0.5);
    l.CalibY = 0.25_mm;
    TItemEtq campo = item(tiCampo, 10, 2, 40, 6);
    campo.Campo = QStringLiteral("PROdescricao");
    // The square brackets vanish from a field's prefix and suffix, so "[R$] " prints as "R$ ".
    // Fixed text, in the next item, keeps its brackets.
    campo.Prefixo = QStringLiteral("[R$] ");
    campo.Sufixo = QStringLiteral(" [un]");
    campo.Formato = fmMoeda;
    campo.Fonte = QStringLiteral("Arial");
    campo.Tamanho = Points(12);
    campo.Negrito = true;
    campo.Alinha = alDireita;
    campo.Rotacao = 90;
    campo.Borda = true;
    // A border with thickness 0 is still drawn: it is raised to 1, and takes the font's colour,
    // red in this case.
    campo.Espessura = 0;
    campo.CorFonte = 0x0000FF;  // red in Windows colours
    campo.CorFundo = -1;
    TItemEtq texto = item(tiTexto, 0, 0, 20, 5);
    texto.Texto = QStringLiteral("Preço: [frxDBPRINT.\"PROvalor_unitario\"]");
    texto.CorFundo = 0xFFFFFF;
    TItemEtq barras = item(tiBarras, 5, 10, 40, 15);
    barras.TipoBarras = 9;
    barras.Campo = QStringLiteral("PROean");
    barras.MostraTexto = true;
    TItemEtq qr = item(tiQRCode, 45, 10, 12, 12);
    qr.Texto = QStringLiteral("fixo");
    qr.Prefixo = QStringLiteral("nao-");
    // The longer side decides the direction: 30 x 0.5 mm becomes a horizontal line and 0.5 x 30 a
    // vertical one. The line runs through the middle of the thin side, and its width comes from
    // Espessura, not from the box.
    TItemEtq horizontal = item(tiLinha, 2, 30, 30, 0.5);
    horizontal.Espessura = 3;
    TItemEtq vertical = item(tiLinha, 50, 20, 0.5, 30);
    TItemEtq retangulo = item(tiRetangulo, 1, 1, 58, 38);
    retangulo.Espessura = 2;
    TItemEtq imagem = item(tiImagem, 0, 0, 10, 10);
    // A picture file that does not exist gives an empty picture view; the report as a whole still
    // succeeds.
    imagem.Arquivo = QStringLiteral("/nao/existe.png");
    l.Itens = {campo, texto, barras, qr, horizontal, vertical, retangulo, imagem};

    Report r;
    ReportTable rows(QString(), {QStringLiteral("PROdescricao"), QStringLiteral("PROean")});
    // Starts with an old message to show that a successful run clears it.
    QString erro = QStringLiteral("antigo");
    ASSERT_TRUE(EtqGeraRelatorio(&r, &rows, l, erro));
    EXPECT_TRUE(erro.isEmpty());
    // A data source without a user name is known as frxDBPRINT.
    EXPECT_EQ(r.findDataSource(QStringLiteral("frxDBPRINT")), &rows);
    const MasterDataBand& band = r.pages[0].bands[0];
    ASSERT_EQ(band.objects.size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(viewBase(band.objects[i].view).name, QStringLiteral("Etq%1").arg(i));

    // std::get throws when the view is of another kind, so these lines also check which view each
    // item kind turns into.
    const auto& t0 = std::get<TextView>(band.objects[0].view);
    EXPECT_NEAR(mm(t0.rect.left()), 9.5, 1e-9);
    EXPECT_NEAR(mm(t0.rect.top()), 2.25, 1e-9);
    EXPECT_NEAR(mm(t0.rect.width()), 40, 1e-9);
    EXPECT_NEAR(mm(t0.rect.height()), 6, 1e-9);
    EXPECT_EQ(t0.parts, (QList<TextPart>{TextPart::text(QStringLiteral("R$ ")),
                                         TextPart::value(QStringLiteral("frxDBPRINT"),
                                                         QStringLiteral("PROdescricao")),
                                         TextPart::text(QStringLiteral(" un"))}));
    EXPECT_EQ(t0.format, DisplayFormat::numeric(QStringLiteral("%2.2m")));
    EXPECT_EQ(t0.font.family, QStringLiteral("Arial"));
    EXPECT_EQ(t0.font.sizePt, 12);
    EXPECT_TRUE(t0.font.bold);
    EXPECT_EQ(t0.font.colour, QColor(Qt::red));
    EXPECT_FALSE(t0.fill.isValid());
    EXPECT_EQ(t0.hAlign, HAlign::Right);
    EXPECT_EQ(t0.vAlign, VAlign::Top);
    EXPECT_TRUE(t0.clipped);
    EXPECT_EQ(t0.rotation, 90);
    EXPECT_EQ(t0.frame, Frame::all(1, Qt::red));
    EXPECT_TRUE(band.objects[0].beforePrint.isEmpty());

    const auto& t1 = std::get<TextView>(band.objects[1].view);
    // The text looks like a field reference but must remain one literal part; otherwise typed text
    // could pull in data.
    EXPECT_EQ(t1.parts, QList<TextPart>{TextPart::text(texto.Texto)});  // brackets print as typed
    EXPECT_EQ(t1.fill, QColor(Qt::white));
    EXPECT_FALSE(t1.frame.any());

    const auto& b2 = std::get<BarcodeView>(band.objects[2].view);
    EXPECT_EQ(b2.type, BarcodeType::Code128B);
    EXPECT_EQ(b2.field, (FieldRef{QStringLiteral("frxDBPRINT"), QStringLiteral("PROean")}));
    EXPECT_TRUE(b2.showText);

    const auto& q3 = std::get<BarcodeView>(band.objects[3].view);
    EXPECT_EQ(q3.type, BarcodeType::QRCode);
    EXPECT_EQ(q3.text, QStringLiteral("fixo"));  // no prefix on fixed text
    EXPECT_TRUE(band.objects[3].beforePrint.isEmpty());

    const auto& h4 = std::get<LineView>(band.objects[4].view);
    EXPECT_NEAR(mm(h4.rect.left()), 1.5, 1e-9);
    EXPECT_NEAR(mm(h4.rect.top()), 30.5, 1e-9);  // 0.25 below the item's top, plus CalibY
    EXPECT_NEAR(mm(h4.rect.width()), 30, 1e-9);
    EXPECT_EQ(h4.rect.height(), 0);
    EXPECT_EQ(h4.width, 3);
    const auto& v5 = std::get<LineView>(band.objects[5].view);
    // 50 mm + half of the 0.5 mm width - 0.5 mm calibration = 49.75.
    EXPECT_NEAR(mm(v5.rect.left()), 49.75, 1e-9);
    EXPECT_EQ(v5.rect.width(), 0);
    EXPECT_NEAR(mm(v5.rect.height()), 30, 1e-9);
    EXPECT_EQ(v5.width, 1);

    const auto& r6 = std::get<TextView>(band.objects[6].view);
    // A rectangle is a text view without text, so only its frame is seen.
    EXPECT_TRUE(r6.parts.isEmpty());
    EXPECT_EQ(r6.frame, Frame::all(2, Qt::black));

    EXPECT_TRUE(std::get<PictureView>(band.objects[7].view).picture.isNull());
}

TEST(EtqRelatorio, TiTextoShrinksNowAndTiCampoPerLabel) {
    TLayoutEtq l = etiqueta(50, 30);
    TItemEtq fixo = item(tiTexto, 0, 0, 30, 5);
    fixo.Texto = QString(16, QLatin1Char('x'));
    fixo.Tamanho = Points(9);
    fixo.Quebra = true;
    fixo.ReduzFonte = true;
    fixo.Fonte = QStringLiteral("Arial");
    TItemEtq girado = fixo;
    // Turned by 270 degrees, the 5 x 30 mm box offers the text 30 x 5 mm, the same room as the
    // first item, so both must reach the same size.
    girado.L = 5_mm;
    girado.A = 30_mm;
    girado.Rotacao = 270;  // measured with width and height exchanged
    TItemEtq campo = item(tiCampo, 0, 10, 30, 5);
    campo.Campo = QStringLiteral("PROvalor");
    campo.Prefixo = QStringLiteral("R$ ");
    campo.Formato = fmMoeda;
    campo.Tamanho = Points(12);
    campo.ReduzFonte = true;
    TItemEtq data = campo;
    data.Formato = fmData;
    l.Itens = {fixo, girado, campo, data};

    ReportTable rows(QStringLiteral("frxDBPRINT"), {QStringLiteral("PROvalor")});
    rows.addRow({QStringLiteral("1")});
    // One row with a single digit and one with 40, to show that the size is worked out per label
    // and not once for the report.
    rows.addRow({QString(40, QLatin1Char('9'))});
    Report r;
    QString erro;
    ASSERT_TRUE(EtqGeraRelatorio(&r, &rows, l, erro));
    const MasterDataBand& band = r.pages[0].bands[0];
    const double fator = EtqFatorLargura(QStringLiteral("Arial"), false);
    // The size found in half points is cut to a whole one. With a width factor of 0.55, for
    // example, this box and 16 characters give 8.5, which becomes 8.
    const double esperado = std::trunc(EtqFonteQueCabe(fator, 30, 5, 16, 9, true));
    EXPECT_EQ(std::get<TextView>(band.objects[0].view).font.sizePt, esperado);
    EXPECT_EQ(std::get<TextView>(band.objects[1].view).font.sizePt, esperado);

    const PreparedReport prepared = PrepareReport(r);
    ASSERT_EQ(prepared.pages.size(), 2u);
    // The page is the row and the view is the item's place in l.Itens: 2 is the money field, 3 the
    // date.
    auto size = [&](int page, int view) {
        return std::get<TextView>(prepared.pages[page].views[view].view).font.sizePt;
    };
    const double fatorCampo = EtqFatorLargura(campo.Fonte, false);
    // Money: prefix (3) + room for separators (3) + the value's length.
    EXPECT_EQ(size(0, 2), std::trunc(EtqFonteQueCabe(fatorCampo, 30, 5, 6 + 1, 12, false)));
    // The long value counts as 3 + 3 + 40 = 46 characters, against 43 for the date below, which
    // has the same prefix but no room for separators.
    EXPECT_EQ(size(1, 2), std::trunc(EtqFonteQueCabe(fatorCampo, 30, 5, 6 + 40, 12, false)));
    EXPECT_LT(size(1, 2), size(0, 2));
    // A date gets no room for separators.
    EXPECT_EQ(size(1, 3), std::trunc(EtqFonteQueCabe(fatorCampo, 30, 5, 3 + 40, 12, false)));
}

TEST(EtqRelatorio, MissingReportOrDataAndEmptyLayouts) {
    Report r;
    ReportTable rows(QStringLiteral("frxDBPRINT"));
    QString erro;
    EXPECT_FALSE(EtqGeraRelatorio(nullptr, &rows, etiqueta(50, 30), erro));
    EXPECT_EQ(erro, QStringLiteral("Relatório ou fonte de dados não informados."));
    EXPECT_FALSE(EtqGeraRelatorio(&r, nullptr, etiqueta(50, 30), erro));
    EXPECT_EQ(erro, QStringLiteral("Relatório ou fonte de dados não informados."));
    // Both refusals happen before the report is touched, so a caller's report stays as it was.
    EXPECT_TRUE(r.pages.empty());  // nothing was built

    // The same erro still holds the last refusal, and success has to empty it. A layout without
    // items is no error: it gives a page and a band with nothing on it.
    ASSERT_TRUE(EtqGeraRelatorio(&r, &rows, etiqueta(50, 30), erro));
    EXPECT_TRUE(erro.isEmpty());
    EXPECT_TRUE(r.pages[0].bands[0].objects.empty());
}
