// What a label prints, read back the way a scanner and a printer see it.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "labels/EtqRelatorio.h"
#include "labels/report/EtqTeste.h"
#include "platform/report/PdfCheck.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPrepare.h"

using namespace zefra;
using namespace zefra::report;
using zefra::test::etiqueta;
using zefra::test::item;

namespace {

// Content is either the fixed text or, when campo is given, the value of that field. The helper
// sets only position, kind and content; the 14 mm height can be changed afterwards, as the first
// test does.
TItemEtq barras(int tipo, double y, const QString& texto, const QString& campo = {}) {
    TItemEtq i = item(tiBarras, 5, y, 50, 14);
    i.TipoBarras = tipo;
    i.Texto = texto;
    i.Campo = campo;
    return i;
}

TItemEtq qr(double x, double y, const QString& texto, const QString& campo = {}) {
    TItemEtq i = item(tiQRCode, x, y, 24, 24);
    i.Texto = texto;
    i.Campo = campo;
    return i;
}

// Returns only the prepared pages. The report they came from ends with this function, so callers
// cannot look at its bands or steps.
PreparedReport prepara(const TLayoutEtq& layout, ReportTable& rows) {
    Report r;
    QString erro;
    EXPECT_TRUE(EtqGeraRelatorio(&r, &rows, layout, erro)) << erro.toStdString();
    return PrepareReport(r);
}

}  // namespace

TEST(EtqLeitura, ScannersReadEveryCodeAsTheProductRecordHoldsIt) {
    TLayoutEtq l = etiqueta(60, 100);
    l.Itens = {barras(tbEAN8, 2, QStringLiteral("96385074")),
               barras(tbEAN13, 20, QString(), QStringLiteral("PROean")),
               barras(tbUPCA, 38, QStringLiteral("03600029145")),
               qr(5, 60, QStringLiteral("Descrição ALGODÃO")),
               barras(tbEAN8, 88, QStringLiteral("96385070"))};  // wrong check digit
    // At the default 14 mm the code placed at 88 mm would end at 102, beyond the 100 mm label;
    // with 10 mm it ends at 98.
    l.Itens[4].A = Millimetres(10);
    ReportTable rows(QStringLiteral("frxDBPRINT"), {QStringLiteral("PROean")});
    rows.addRow({QStringLiteral("7891000315507")});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("codigos.pdf"));
    ExportPdf(prepara(l, rows), pdf);

    // The expected list is in text order, not in the order on the label. The 11 digits of the
    // UPC-A code gain the check digit 2 (3 x 14 + 16 = 58, and 2 more make 60), and the reader
    // reports such a code as EAN-13 with a zero in front. The code with the wrong check digit is
    // absent.
    EXPECT_EQ(test::pdfBarcodes(pdf),
              (QStringList{QStringLiteral("EAN-13:0036000291452"),
                           QStringLiteral("EAN-13:7891000315507"), QStringLiteral("EAN-8:96385074"),
                           QStringLiteral("QR-Code:Descrição ALGODÃO")}));
    // In place of unreadable bars the label carries a message, so a wrong number is noticed on
    // paper and the other codes still print.
    EXPECT_TRUE(test::pdfText(pdf).contains(QStringLiteral("Código de barras inválido")));
}

TEST(EtqLeitura, QrPrefixAndSuffixKeepTheirLineBreaks) {
    TItemEtq code = qr(5, 5, QString(), QStringLiteral("PROcodigo"));
    code.Prefixo = QStringLiteral("A\r\nB");
    code.Sufixo = QStringLiteral("\nZ");
    TLayoutEtq l = etiqueta(40, 40);
    l.Itens = {code};
    ReportTable rows(QStringLiteral("frxDBPRINT"), {QStringLiteral("PROcodigo")});
    rows.addRow({QStringLiteral("X")});
    rows.addRow({QStringLiteral("linha 1\nlinha 2")});
    const PreparedReport prepared = prepara(l, rows);
    ASSERT_EQ(prepared.pages.size(), 2u);
    // Breaks pass through unchanged: CR LF stays two characters and a lone LF is not widened.
    // PasStr, by contrast, would turn them into spaces.
    EXPECT_EQ(prepared.pages[0].views.at(0).content, QStringLiteral("A\r\nBX\nZ"));
    EXPECT_EQ(prepared.pages[1].views.at(0).content, QStringLiteral("A\r\nBlinha 1\nlinha 2\nZ"));
    // The scanner reads the breaks too.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("qr.pdf"));
    ExportPdf(prepared, pdf);
    // The file has two pages with one code each, but the helper is expected to give back the first
    // page's data only.
    EXPECT_EQ(test::pdfSymbolData(pdf), QStringLiteral("A\r\nBX\nZ"));
}

TEST(EtqLeitura, ThePageHoldsTheWholeLabel) {
    ReportTable rows(QStringLiteral("frxDBPRINT"), {QStringLiteral("PROean")});
    rows.addRow({QString()});
    struct Case {
        double larg, alt;
    } cases[] = {{40, 10}, {50, 30}, {33, 21.2}};
    for (const Case& c : cases) {
        TLayoutEtq l = etiqueta(c.larg, c.alt);
        TItemEtq borda = item(tiRetangulo, 0, 0, c.larg, c.alt);
        l.Itens = {borda};
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
        ExportPdf(prepara(l, rows), pdf);
        // The sizes come in millimetres, so the checks multiply by 72 / 25.4 to compare in points.
        // A 33 mm label is 93.54 points wide; a page rounded down to 93 would cut its border.
        const QList<QSizeF> sizes = test::pdfPageSizes(pdf);
        ASSERT_EQ(sizes.size(), 1);
        // pdfinfo's points; the automatic height adds 0.05 mm to the label's.
        EXPECT_GE(sizes[0].width() * 72 / 25.4, c.larg * 72 / 25.4 - 0.001) << c.larg;
        EXPECT_GE(sizes[0].height() * 72 / 25.4, (c.alt + 0.05) * 72 / 25.4 - 0.001) << c.alt;
        // One point is 0.353 mm, so the page may be rounded up to the next whole point but not
        // grow further.
        EXPECT_LT(sizes[0].width() - c.larg, 0.36);
    }
}

TEST(EtqLeitura, PhotosBeyondTheReadersLimitPrint) {
    // 3000 x 2000 pixels against a limit of 8 MB fail as an 8000 x 6000 photo
    // fails against the reader's default one.
    QTemporaryDir dir;
    const QString foto = dir.filePath(QStringLiteral("foto.jpg"));
    // At 4 bytes a pixel this image needs 24 million bytes once decoded, about three times the
    // limit set below, although the JPEG file itself is small.
    QImage image(3000, 2000, QImage::Format_RGB32);
    image.fill(QColor(20, 160, 40));
    ASSERT_TRUE(image.save(foto, "jpg", 80));
    // The limit belongs to the whole process, not to one reader. It is put back before the first
    // ASSERT, since an early return would otherwise leave later tests with 8 MB.
    const int saved = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(8);

    TItemEtq fixa = item(tiImagem, 1, 1, 20, 20);
    fixa.Arquivo = foto;
    TItemEtq doCampo = item(tiImagem, 25, 1, 20, 20);
    doCampo.Campo = QStringLiteral("PROimagem");
    TLayoutEtq l = etiqueta(50, 25);
    l.Itens = {fixa, doCampo};
    ReportTable rows(QStringLiteral("frxDBPRINT"), {QStringLiteral("PROimagem")});
    rows.addRow({foto});
    // The low limit must cover both stages: the fixed picture is loaded while the report is built,
    // the one from the field while the pages are prepared.
    const PreparedReport prepared = prepara(l, rows);
    QImageReader::setAllocationLimit(saved);

    ASSERT_EQ(prepared.pages.size(), 1u);
    ASSERT_EQ(prepared.pages[0].views.size(), 2u);
    for (const PreparedView& v : prepared.pages[0].views) {
        const QImage& picture = std::get<PictureView>(v.view).picture;
        ASSERT_FALSE(picture.isNull());
        EXPECT_LE(picture.width(), 473);  // 20 mm at 600 dpi
        // JPEG compression and scaling shift colours slightly, so the green value may differ by up
        // to 12. The check still tells the photo from a blank or black image.
        EXPECT_NEAR(picture.pixelColor(10, 10).green(), 160, 12);
    }
}
