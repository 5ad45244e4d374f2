/*
 * Follows label layouts from generated report to finished output. The first test merges four rows
 * into a three-column layout, exports a PDF and reads back its page sizes, text and barcodes. The
 * second inspects the objects of a calibration page directly, dividing by kEtqUnidadesPorMm to
 * compare in millimetres, and then looks for its caption in the exported PDF. In both, the
 * generator fills a Report, PrepareReport lays it out and ExportPdf writes it.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "labels/EtqCalibracao.h"
#include "labels/EtqRelatorio.h"
#include "labels/report/EtqTeste.h"
#include "platform/regional/Currency.h"
#include "platform/report/PdfCheck.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPrepare.h"

using namespace zefra;
using namespace zefra::report;
using zefra::test::etiqueta;
using zefra::test::item;
using namespace zefra::unit_literals;

namespace {

// Three columns of 33 x 30 mm labels: description, price, EAN-13 and QR code.
TLayoutEtq gondola() {
    // The page width follows from these values: margin 1, three labels of 33 and two gaps of 2
    // give 1 + 99 + 4 = 104 mm, the figure the PDF check expects.
    TLayoutEtq l;
    l.Nome = QStringLiteral("Gôndola");
    l.Larg = 33_mm;
    l.Alt = 30_mm;
    l.Colunas = 3;
    l.DistCol = 2_mm;
    l.MargEsq = 1_mm;
    // Going down the label, y plus a of the four items gives 5, 10, 22 and 30, so the QR code ends
    // exactly at the 30 mm label height.
    TItemEtq descricao = item(tiCampo, 1, 1, 31, 4);
    descricao.Campo = QStringLiteral("PROdescricao");
    descricao.Tamanho = 7_pt;
    TItemEtq preco = item(tiCampo, 1, 5, 31, 5);
    preco.Campo = QStringLiteral("PRODUTO_VrUnit");
    preco.Formato = fmMoeda;
    preco.Tamanho = 9_pt;
    preco.Negrito = true;
    TItemEtq ean = item(tiBarras, 1, 11, 31, 11);
    ean.Campo = QStringLiteral("PROean");
    ean.TipoBarras = tbEAN13;
    TItemEtq qr = item(tiQRCode, 12, 22.5, 9, 7.5);
    qr.Campo = QStringLiteral("PROcodigo");
    // The prefix is put in front of the field value before encoding, so PAR-01 is read back as
    // P:PAR-01.
    qr.Prefixo = QStringLiteral("P:");
    l.Itens = {descricao, preco, ean, qr};
    return l;
}

}  // namespace

TEST(EtqSaida, LabelsToPdfReadBack) {
    ReportTable rows(QStringLiteral("frxDBPRINT"),
                     {QStringLiteral("PROdescricao"), QStringLiteral("PRODUTO_VrUnit"),
                      QStringLiteral("PROean"), QStringLiteral("PROcodigo")});
    // The price column deliberately holds a different kind of value in each row: Currency, double,
    // text with a decimal comma, and integer. All must come out in the same money format. The raw
    // value 12345000 prints as R$ 1.234,50, so it counts ten-thousandths.
    rows.addRow({QStringLiteral("Parafuso"), QVariant::fromValue(Currency::fromRaw(12345000)),
                 QStringLiteral("7891234567895"), QStringLiteral("PAR-01")});
    rows.addRow(
        {QStringLiteral("Porca"), 0.5, QStringLiteral("7890000000017"), QStringLiteral("POR-02")});
    // Just 12 digits: the check digit is left to the barcode. The weighted sum is 7 + 3x8 + 9 +
    // 3x2 = 46, so 4 completes it to 50 and the code read back is 7890000000024.
    rows.addRow({QStringLiteral("Arruela"), QStringLiteral("2,5"), QStringLiteral("789000000002"),
                 QStringLiteral("ARR-03")});
    // The fourth row no longer fits in three columns and therefore opens the second page.
    rows.addRow({QStringLiteral("Rebite"), 1000000, QStringLiteral("7891000315507"),
                 QStringLiteral("REB-04")});

    Report r;
    QString erro;
    ASSERT_TRUE(EtqGeraRelatorio(&r, &rows, gondola(), erro)) << erro.toStdString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("_Etiqueta.pdf"));
    ExportPdf(PrepareReport(r), pdf);

    const QList<QSizeF> sizes = test::pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 2);                       // one row of three labels per page
    // A point is about 0.353 mm, so the centre of +0.18 with a tolerance of 0.18 accepts anything
    // from the exact size to one point more. 104 mm is 294.8 points, which becomes 295, or 104.07
    // mm.
    EXPECT_NEAR(sizes[0].width(), 104 + 0.18, 0.18);  // rounded up to whole points
    EXPECT_NEAR(sizes[0].height(), 30.05 + 0.18, 0.18);
    const QString text = test::pdfText(pdf);
    for (const char* t : {"Parafuso", "R$ 1.234,50", "Porca", "R$ 0,50", "Arruela", "R$ 2,50",
                          "Rebite", "R$ 1.000.000,00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // The codes of a page are expected in sorted order, not print order: the first label's
    // 7891234567895 comes third. The last page carries a single label, so it has one code of each
    // kind.
    EXPECT_EQ(test::pdfBarcodesPerPage(pdf),
              (QList<QStringList>{
                  {QStringLiteral("EAN-13:7890000000017"), QStringLiteral("EAN-13:7890000000024"),
                   QStringLiteral("EAN-13:7891234567895"), QStringLiteral("QR-Code:P:ARR-03"),
                   QStringLiteral("QR-Code:P:PAR-01"), QStringLiteral("QR-Code:P:POR-02")},
                  {QStringLiteral("EAN-13:7891000315507"), QStringLiteral("QR-Code:P:REB-04")}}));
}

TEST(EtqSaida, CalibrationPage) {
    TLayoutEtq l;
    l.Larg = 50_mm;
    l.Alt = 30_mm;
    l.Colunas = 1;
    l.CalibX = 3_mm;  // not applied: the page shows where the printer puts the label
    Report r;
    // Filled beforehand to show that success empties it.
    QString erro = QStringLiteral("x");
    ASSERT_TRUE(EtqGeraCalibracao(&r, l, erro));
    EXPECT_TRUE(erro.isEmpty());
    const MasterDataBand& band = r.pages[0].bands[0];
    // No data source: the calibration page is printed from the layout alone, without any rows.
    EXPECT_EQ(band.dataSource, nullptr);

    QList<double> topTicks, leftTicks;
    QStringList numbers;
    QString caption;
    QRectF captionBox;
    for (const BandObject& o : band.objects) {
        if (const auto* line = std::get_if<LineView>(&o.view)) {
            const QRectF mm(line->rect.x() / kEtqUnidadesPorMm, line->rect.y() / kEtqUnidadesPorMm,
                            line->rect.width() / kEtqUnidadesPorMm,
                            line->rect.height() / kEtqUnidadesPorMm);
            // A tick of the top ruler is a vertical line (zero width) starting at the upper edge.
            // The 20 mm limit keeps longer lines out of the list.
            if (mm.top() == 0 && mm.width() == 0 && mm.height() < 20)
                topTicks.append(std::round(mm.left() * 10) / 10);
            if (mm.left() == 0 && mm.height() == 0 && mm.width() < 20)
                leftTicks.append(std::round(mm.top() * 10) / 10);
        } else if (const auto* t = std::get_if<TextView>(&o.view)) {
            // Texts are told apart by content: the caption starts with TESTE, other text is a
            // ruler number, and an empty text is the frame.
            const QString s = t->parts.isEmpty() ? QString() : t->parts[0].literal;
            if (s.startsWith(QStringLiteral("TESTE"))) {
                caption = s;
                captionBox = t->rect;
            } else if (!s.isEmpty()) {
                numbers.append(s);
            } else {
                EXPECT_EQ(t->frame, Frame::all(1, Qt::black));
                EXPECT_NEAR(t->rect.width() / kEtqUnidadesPorMm, 50, 1e-9);
                // The frame starts at the origin although CalibX is 3 mm, which is how the test
                // sees that the calibration offset is left out.
                EXPECT_EQ(t->rect.topLeft(), QPointF(0, 0));
            }
        }
    }
    // Ticks come every 5 mm strictly inside the label, so neither 0 nor the far edge (50 across,
    // 30 down) has one.
    EXPECT_EQ(topTicks, (QList<double>{5, 10, 15, 20, 25, 30, 35, 40, 45}));
    EXPECT_EQ(leftTicks, (QList<double>{5, 10, 15, 20, 25}));
    // Numbers stand at every second tick, those of the top ruler first and then those of the left
    // one.
    EXPECT_EQ(numbers, (QStringList{"10", "20", "30", "40", "10", "20"}));
    EXPECT_EQ(
        caption,
        QStringLiteral(
            "TESTE DE CALIBRAÇÃO - 50 x 30 mm. A moldura deve coincidir com a borda da etiqueta."));
    // The caption box lies in the lower half: top is 30 / 2 + 1.5 = 16.5 and height is 30 / 2 - 2
    // = 13. The left edge is 12% of the width, 6 of 50 here and 12 of 100 for the large label.
    EXPECT_NEAR(captionBox.left() / kEtqUnidadesPorMm, 6, 1e-9);
    EXPECT_NEAR(captionBox.top() / kEtqUnidadesPorMm, 16.5, 1e-9);
    EXPECT_NEAR(captionBox.height() / kEtqUnidadesPorMm, 13, 1e-9);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("calibracao.pdf"));
    ExportPdf(PrepareReport(r), pdf);
    QString text = test::pdfText(pdf);
    // The caption wraps inside its narrow box and the PDF text has a break at each wrap; these
    // become single blanks so the sentence can be found whole.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text = text.simplified();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "TESTE DE CALIBRAÇÃO - 50 x 30 mm. A moldura deve coincidir com a borda da etiqueta.")))
        << text.toStdString();

    // Caption box of a large label, and the minimum height of a small one.
    l.Larg = 100_mm;
    l.Alt = 150_mm;
    ASSERT_TRUE(EtqGeraCalibracao(&r, l, erro));
    // The caption is the last object of the band. This reference points into r, and the next
    // EtqGeraCalibracao call fills the same r, so it must not be used after that call; the small
    // label's box is fetched afresh.
    const auto& big = std::get<TextView>(r.pages[0].bands[0].objects.back().view);
    EXPECT_NEAR(big.rect.left() / kEtqUnidadesPorMm, 12, 1e-9);
    EXPECT_NEAR(big.rect.top() / kEtqUnidadesPorMm, 76.5, 1e-9);
    EXPECT_NEAR(big.rect.width() / kEtqUnidadesPorMm, 76, 1e-9);
    EXPECT_NEAR(big.rect.height() / kEtqUnidadesPorMm, 73, 1e-9);
    l.Alt = 10_mm;  // 10 / 2 - 2 = 3, raised to 4
    ASSERT_TRUE(EtqGeraCalibracao(&r, l, erro));
    EXPECT_NEAR(std::get<TextView>(r.pages[0].bands[0].objects.back().view).rect.height() /
                    kEtqUnidadesPorMm,
                4, 1e-9);

    // A null report is answered with false and a message before anything is written through the
    // pointer.
    EXPECT_FALSE(EtqGeraCalibracao(nullptr, l, erro));
    EXPECT_EQ(erro, QStringLiteral("Relatório não informado."));
}
