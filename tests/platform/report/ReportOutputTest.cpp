/*
 * Checks the drawn result of reports: PDF files read back as text, page sizes and decoded
 * barcodes, and one page painted on an image and examined pixel by pixel. The tests build a Report
 * in code, turn it into pages with PrepareReport and hand these to ExportPdf or, through render(),
 * to PaintPage. Bands without a data source print once, which the single-page tests use to place
 * views at fixed spots. Failures are covered too: invalid barcode data has to end as a notice on
 * the page, an unwritable path as an EReportError.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/regional/Currency.h"
#include "platform/report/PdfCheck.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportModel.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPrepare.h"
#include "platform/report/ReportRenderer.h"

using namespace zefra;
using namespace zefra::report;

namespace {

// Lets the tests state positions in millimetres, while views and bands hold their rectangles in
// report units.
QRectF mm(double x, double y, double w, double h) {
    return QRectF(unitsFromMm(x), unitsFromMm(y), unitsFromMm(w), unitsFromMm(h));
}

BarcodeView barcode(BarcodeType type, const QString& text, QRectF rect, int rotation = 0) {
    BarcodeView v;
    v.type = type;
    v.text = text;
    v.rect = rect;
    v.rotation = rotation;
    return v;
}

// One page per symbology, so every symbol is decoded on its own page.
struct SymbolCase {
    // The input may leave out the check digit; decoded is what the reader must return, written as
    // symbology, colon and data.
    BarcodeType type;
    QString data;
    QString decoded;
};

// A missing check digit is computed: for 789123456789 the weighted sum is 36 + 3 * 33 = 135, so 5
// completes it to 140. A UPC-A code is read back as EAN-13 with a zero in front, so 036000291452
// becomes 0036000291452.
const SymbolCase kSymbols[] = {
    {BarcodeType::EAN13, QStringLiteral("7891234567895"), QStringLiteral("EAN-13:7891234567895")},
    {BarcodeType::EAN13, QStringLiteral("789123456789"), QStringLiteral("EAN-13:7891234567895")},
    {BarcodeType::EAN8, QStringLiteral("9638507"), QStringLiteral("EAN-8:96385074")},
    // The full code with its check digit, as product records and NF-e files hold it.
    {BarcodeType::EAN8, QStringLiteral("96385074"), QStringLiteral("EAN-8:96385074")},
    {BarcodeType::Code128B, QStringLiteral("Zefra-128 b/x"),
     QStringLiteral("CODE-128:Zefra-128 b/x")},
    {BarcodeType::Code39, QStringLiteral("ZEFRA-39"), QStringLiteral("CODE-39:ZEFRA-39")},
    {BarcodeType::Interleaved2of5, QStringLiteral("12345678"), QStringLiteral("I2/5:12345678")},
    {BarcodeType::UPCA, QStringLiteral("03600029145"), QStringLiteral("EAN-13:0036000291452")},
    {BarcodeType::UPCA, QStringLiteral("036000291452"), QStringLiteral("EAN-13:0036000291452")},
    {BarcodeType::QRCode, QStringLiteral("https://zefra.example/p?id=42&q=a b"),
     QStringLiteral("QR-Code:https://zefra.example/p?id=42&q=a b")},
    // Accents reach the scanner as written, whatever character set it guesses.
    {BarcodeType::QRCode, QStringLiteral("Descrição ALGODÃO"),
     QStringLiteral("QR-Code:Descrição ALGODÃO")},
};

}  // namespace

TEST(ReportOutput, PdfHoldsTextsPageSizesAndReadableBarcodes) {
    ReportTable data(QStringLiteral("frxDBPRINT"),
                     {QStringLiteral("code"), QStringLiteral("price")});
    // Rows are added in the order of kSymbols, so a row's index is also the index of its case. The
    // hook and the per-page check below both rely on this.
    for (const SymbolCase& c : kSymbols)
        data.addRow({c.data, QVariant::fromValue(Currency::fromRaw(12345000))});

    Report report;
    report.name = QStringLiteral("Etiquetas de teste");
    report.addDataSource(&data);
    ReportPage& page = report.addPage();
    page.paperWidthMm = 60;
    // The band is 40 mm high and the margins are zero, so one row fills a page and the 11 cases
    // give 11 pages.
    page.paperHeightMm = 40.05;
    page.marginLeftMm = page.marginTopMm = page.marginRightMm = page.marginBottomMm = 0;
    MasterDataBand& band = report.addBand(page);
    band.dataSource = &data;
    band.rect = mm(0, 0, 60, 40);
    TextView price;
    price.rect = mm(2, 1, 56, 6);
    price.parts = {TextPart::text(QStringLiteral("Preço: ")),
                   TextPart::value(QStringLiteral("frxDBPRINT"), QStringLiteral("price"))};
    // Raw currency values count ten-thousandths: 12345000 is 1234.5, expected in the file as R$
    // 1.234,50.
    price.format = DisplayFormat::numeric(QStringLiteral("%2.2m"));
    band.add(price);
    BarcodeView code;
    code.rect = mm(5, 8, 50, 30);
    code.field = FieldRef{QStringLiteral("frxDBPRINT"), QStringLiteral("code")};
    band.add(code);
    // The symbology is chosen per row.
    band.last().beforePrint.append([&data](ReportView& view, const ReportRow&) {
        std::get<BarcodeView>(view).type = kSymbols[data.currentRow()].type;
    });

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("saida.pdf"));
    ExportPdf(PrepareReport(report), pdf);

    const QString text = test::pdfText(pdf);
    // Each row prints the same price, so the number of matches equals the number of rows.
    EXPECT_EQ(text.count(QStringLiteral("Preço: R$ 1.234,50")), int(std::size(kSymbols)))
        << text.toStdString();
    // An EAN-13 prints its first digit apart and the rest in two groups of six, so 7891234567895
    // is searched for as 891234 and 567895.
    EXPECT_TRUE(text.contains(QStringLiteral("891234")) &&
                text.contains(QStringLiteral("567895")));  // human-readable digits

    const QList<QSizeF> sizes = test::pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), int(std::size(kSymbols)));
    // One point is about 0.353 mm, and page sizes go up to whole points: 60 mm is 170.08 points,
    // becomes 171 and reads back as 60.33 mm.
    EXPECT_NEAR(sizes[0].width(), 60, 0.36);
    EXPECT_NEAR(sizes[0].height(), 40.05, 0.36);

    const QList<QStringList> codes = test::pdfBarcodesPerPage(pdf);
    ASSERT_EQ(codes.size(), int(std::size(kSymbols)));
    for (size_t i = 0; i < std::size(kSymbols); ++i)
        EXPECT_EQ(codes[int(i)], QStringList{kSymbols[i].decoded}) << "página " << i + 1;
}

TEST(ReportOutput, EveryPageHoldsItsWholeLabel) {
    // Width and height in millimetres, and the page pdfinfo must show, in points.
    struct Case {
        double widthMm, heightMm;
        int widthPt, heightPt;
    } cases[] = {
        {40, 10.05, 114, 29},  // 113.39 x 28.49 points: never rounded down
        {50, 30.05, 142, 86},
        {25.4, 50.8, 72, 144},  // already whole points: kept
        {101.6, 0.1, 288, 1},
    };
    Report report;
    // These pages have no bands, yet each one must still come out in the PDF with its own size.
    for (const Case& c : cases) {
        ReportPage& page = report.addPage();
        page.paperWidthMm = c.widthMm;
        page.paperHeightMm = c.heightMm;
        page.marginLeftMm = page.marginTopMm = page.marginRightMm = page.marginBottomMm = 0;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("paginas.pdf"));
    ExportPdf(PrepareReport(report), pdf);
    const QList<QSizeF> sizes = test::pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The sizes come back in millimetres. Turned into points they must match whole numbers, so
        // 25.4 mm has to stay at 72 and not be pushed to 73 by a rounding error.
        const QSizeF points = sizes[int(i)] * 72 / 25.4;
        EXPECT_NEAR(points.width(), cases[i].widthPt, 0.01) << "página " << i + 1;
        EXPECT_NEAR(points.height(), cases[i].heightPt, 0.01) << "página " << i + 1;
    }
}

TEST(ReportOutput, RotatedBarcodesAndTextStayReadable) {
    Report report;
    ReportPage& page = report.addPage();
    page.paperWidthMm = 80;
    page.paperHeightMm = 80;
    page.marginLeftMm = page.marginTopMm = 0;
    MasterDataBand& band = report.addBand(page);
    band.rect = mm(0, 0, 80, 80);
    // The rectangle is the box on the page after turning, so a Code 128 read upwards gets a tall
    // one of 15 x 60 mm.
    band.add(barcode(BarcodeType::Code128B, QStringLiteral("ROT90"), mm(2, 2, 15, 60), 90));
    band.add(barcode(BarcodeType::EAN13, QStringLiteral("7891234567895"), mm(22, 2, 50, 25), 180));
    band.add(barcode(BarcodeType::QRCode, QStringLiteral("qr 270"), mm(22, 40, 25, 25), 270));
    TextView up;
    up.rect = mm(60, 30, 8, 45);
    up.setText(QStringLiteral("Texto girado"));
    up.font.sizePt = 12;
    up.rotation = 90;
    band.add(up);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("girado.pdf"));
    ExportPdf(PrepareReport(report), pdf);
    EXPECT_EQ(test::pdfBarcodes(pdf),
              (QStringList{QStringLiteral("CODE-128:ROT90"), QStringLiteral("EAN-13:7891234567895"),
                           QStringLiteral("QR-Code:qr 270")}));
    EXPECT_TRUE(test::pdfText(pdf).contains(QStringLiteral("Texto girado")));
}

namespace {

// Paints one page on an image of 4 px per mm, white first.
QImage render(const Report& report, double widthMm, double heightMm) {
    const PreparedReport prepared = PrepareReport(report);
    QImage image(int(widthMm * 4), int(heightMm * 4), QImage::Format_RGB32);
    image.setDotsPerMeterX(4000);
    image.setDotsPerMeterY(4000);
    image.fill(Qt::white);
    QPainter p(&image);
    BeginUnits(p);
    PaintPage(p, prepared.pages.at(0));
    return image;
}

// Smallest rectangle around the dark pixels of the area, or a null one if there are none. Pure red
// has a grey value of 87 and blue 39, so fills and pictures count as ink too; choose the area to
// leave them out. It must lie inside the image.
QRect inkBounds(const QImage& image, const QRect& area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

TEST(ReportOutput, FillFrameClipAndRotationOnAnImage) {
    Report report;
    ReportPage& page = report.addPage();
    page.marginLeftMm = page.marginTopMm = 0;
    MasterDataBand& band = report.addBand(page);
    band.rect = mm(0, 0, 100, 100);

    TextView filled;  // red fill, black frame, text far too long for its box
    filled.rect = mm(10, 10, 20, 10);
    filled.fill = Qt::red;
    filled.frame = Frame::all(2, Qt::black);
    filled.setText(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    filled.font.sizePt = 14;
    band.add(filled);

    TextView rotated;  // one line upwards in a tall box
    rotated.rect = mm(50, 10, 10, 60);
    rotated.setText(QStringLiteral("HHHHHHHHHH"));
    rotated.font.sizePt = 16;
    rotated.rotation = 90;
    band.add(rotated);

    QImage picture(20, 10, QImage::Format_RGB32);  // 2:1 picture in a square box
    picture.fill(Qt::blue);
    PictureView pic;
    pic.rect = mm(10, 40, 20, 20);
    pic.picture = picture;
    band.add(pic);

    const QImage image = render(report, 100, 100);
    EXPECT_EQ(image.pixelColor(4 * 12, 4 * 19), QColor(Qt::red));  // fill inside the box
    EXPECT_EQ(qGray(image.pixel(4 * 10, 4 * 15)), 0);              // frame on the left edge
    // The strip starts 1 mm right of the box, whose edge is at 30 mm, so the frame line is not
    // taken for text. It ends at 46 mm, before the rotated text at 50 mm.
    const QRect spill = inkBounds(image, QRect(4 * 31, 4 * 10, 4 * 15, 4 * 10));
    EXPECT_TRUE(spill.isNull()) << "texto fora da caixa";  // clipped at the box

    const QRect ink = inkBounds(image, QRect(4 * 50, 4 * 10, 4 * 10, 4 * 60));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), 3 * ink.width());  // the line of text runs upwards
    // The box reaches from 10 to 70 mm, so ink below 60 mm shows that the line begins at the lower
    // end.
    EXPECT_GT(ink.bottom(), 4 * 60);           // starting at the bottom of the box

    // Scaled to 20 x 10 mm and centred, the picture covers 45 to 55 mm from the top; 50 mm is
    // inside it, while 42 mm lies in the empty part of the box.
    EXPECT_EQ(image.pixelColor(4 * 20, 4 * 50), QColor(Qt::blue));   // centre of the picture
    EXPECT_EQ(image.pixelColor(4 * 20, 4 * 42), QColor(Qt::white));  // above it: aspect kept
}

TEST(ReportOutput, InvalidBarcodeDataShowsANoticeAndEmptyDataNothing) {
    Report report;
    ReportPage& page = report.addPage();
    page.paperWidthMm = 60;
    page.paperHeightMm = 40;
    MasterDataBand& band = report.addBand(page);
    band.rect = mm(0, 0, 60, 40);
    band.add(barcode(BarcodeType::EAN13, QStringLiteral("78912345ABC"), mm(0, 0, 40, 15)));
    band.add(barcode(BarcodeType::EAN13, QStringLiteral("7891234567890"),
                     mm(0, 20, 40, 15)));  // bad check digit
    band.add(barcode(BarcodeType::EAN13, QString(), mm(45, 0, 10, 10)));
    // Wrong check digits of the shorter symbologies, and lengths none of them has.
    page.paperWidthMm = 150;
    // Nothing has been prepared yet, so the larger page and band replace the first sizes and hold
    // the earlier barcodes as well.
    page.paperHeightMm = 100;
    band.rect = mm(0, 0, 130, 80);
    band.add(barcode(BarcodeType::EAN8, QStringLiteral("96385070"), mm(60, 0, 40, 15)));
    band.add(barcode(BarcodeType::UPCA, QStringLiteral("036000291450"), mm(60, 20, 40, 15)));
    band.add(barcode(BarcodeType::EAN8, QStringLiteral("963850741"), mm(0, 40, 40, 15)));
    band.add(barcode(BarcodeType::UPCA, QStringLiteral("0360002914521"), mm(60, 40, 40, 15)));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("invalido.pdf"));
    ExportPdf(PrepareReport(report), pdf);
    // Six of the seven barcodes are invalid: one has letters, three a wrong check digit and two a
    // digit too many. The empty one must leave neither a symbol nor a notice.
    EXPECT_EQ(test::pdfText(pdf).count(QStringLiteral("Código de barras inválido")), 6);
    EXPECT_TRUE(test::pdfBarcodes(pdf).isEmpty());
}

TEST(ReportOutput, PdfToAFolderThatCannotBeWrittenIsAClearError) {
    Report report;
    report.addPage();
    try {
        // The folder must not exist on the machine running the test. Just the start of the message
        // is compared, so a reason may follow the path.
        ExportPdf(PrepareReport(report), QStringLiteral("/nao/existe/saida.pdf"));
        FAIL();
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.text().startsWith(
            QStringLiteral("Não foi possível gravar o arquivo PDF \"/nao/existe/saida.pdf\"")))
            << e.text().toStdString();
    }
}
