/*
 * Checks printing and the preview with small product labels, one table row to a page. The queue
 * test sends a job through CUPS, waits for the PDF that the queue writes and reads its page sizes
 * and barcodes; it needs a PDF queue on the machine. The other tests need none: one expects an
 * error for an unknown printer, the other counts the pages of the preview dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

#include "platform/report/PdfCheck.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPrepare.h"
#include "support/TestSupport.h"

using namespace zefra;
using namespace zefra::report;

namespace {

// The returned report points to the caller's table, which must therefore live until the report has
// been prepared. The title becomes the report's name, used later as job title and window title.
Report labels(const QString& title, ReportTable& data) {
    Report report;
    report.name = title;
    report.addDataSource(&data);
    ReportPage& page = report.addPage();
    page.paperWidthMm = 50;
    page.paperHeightMm = 30.05;
    page.marginLeftMm = page.marginTopMm = page.marginRightMm = page.marginBottomMm = 0;
    MasterDataBand& band = report.addBand(page);
    band.dataSource = &data;
    // A 30 mm band on 30.05 mm paper without margins leaves no room for a second label.
    band.rect = QRectF(0, 0, unitsFromMm(50), unitsFromMm(30));
    TextView text;
    text.rect = QRectF(unitsFromMm(2), unitsFromMm(1), unitsFromMm(46), unitsFromMm(6));
    text.parts = {TextPart::value(data.userName(), QStringLiteral("nome"))};
    band.add(text);
    BarcodeView code;
    code.type = BarcodeType::EAN13;
    code.rect = QRectF(unitsFromMm(3), unitsFromMm(8), unitsFromMm(44), unitsFromMm(20));
    code.field = FieldRef{data.userName(), QStringLiteral("ean")};
    band.add(code);
    return report;
}

}  // namespace

TEST(ReportPrint, PrintsOnTheCupsQueueChosenByName) {
    const auto printer = test::pdfPrinter();
    ZEFRA_REQUIRE_SERVER(printer, "A fila de impressão PDF do CUPS");
    // The printer is unpacked after the requirement above, as without a queue there is nothing to
    // unpack.
    const auto [queue, outFolder] = *printer;

    // The queue is found whatever the letter case the layout wrote it in.
    ASSERT_EQ(FindInstalledPrinter(QStringLiteral("  ") + queue.toLower() + QStringLiteral(" ")),
              queue);
    EXPECT_FALSE(FindInstalledPrinter(QStringLiteral("Impressora que não existe")).has_value());

    ReportTable data(QStringLiteral("frxDBPRINT"), {QStringLiteral("nome"), QStringLiteral("ean")});
    data.addRow({QStringLiteral("Parafuso sextavado"), QStringLiteral("7891234567895")});
    data.addRow({QStringLiteral("Porca borboleta"), QStringLiteral("7890000000017")});
    // The random part keeps files of earlier or parallel runs from being taken for this job's
    // output.
    const QString title =
        QStringLiteral("zefra-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // The report is a temporary that ends with this statement, so the prepared pages have to stand
    // without it.
    const PreparedReport prepared = PrepareReport(labels(title, data));

    // Two seconds of leeway allow for file times that are coarser than the clock or slightly
    // behind it.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    PrintReport(prepared, queue.toUpper());

    // cups-pdf names its files after the job title; wait until the file stops growing.
    QString found;
    qint64 lastSize = -1;
    QElapsedTimer timer;
    timer.start();
    // Printing goes on in the spooler after PrintReport returns, so the folder is polled for up to
    // a minute.
    while (timer.elapsed() < 60000) {
        QString candidate;
        qint64 size = -1;
        for (const QFileInfo& f :
             QDir(outFolder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (f.fileName().contains(title) && f.lastModified() >= started) {
                candidate = f.absoluteFilePath();
                size = f.size();
            }
        }
        // Two passes in a row must see the same size above zero: with 0, 4000, 9000, 9000 bytes
        // the fourth pass accepts the file. A pass without a match sets the last size back to -1.
        if (!candidate.isEmpty() && size > 0 && size == lastSize) {
            found = candidate;
            break;
        }
        lastSize = size;
        QThread::msleep(300);
    }
    ASSERT_FALSE(found.isEmpty()) << "nenhum PDF do trabalho " << title.toStdString() << " em "
                                  << outFolder.toStdString();
    // The queue's converter keeps the drawing but not always the text's
    // character map, so the labels are checked by their pages and barcodes.
    const QList<QSizeF> sizes = test::pdfPageSizes(found);
    ASSERT_EQ(sizes.size(), 2);
    // Never smaller than the label, or its right and bottom edges are lost.
    EXPECT_GE(sizes[0].width(), 50);
    EXPECT_GE(sizes[0].height(), 30.05);
    // Rounding up to a whole point adds at most about 0.35 mm, so half a millimetre is enough
    // leeway.
    EXPECT_LT(sizes[0].width(), 50.5);
    EXPECT_LT(sizes[0].height(), 30.55);
    EXPECT_EQ(test::pdfBarcodesPerPage(found),
              (QList<QStringList>{{QStringLiteral("EAN-13:7891234567895")},
                                  {QStringLiteral("EAN-13:7890000000017")}}));
    // The queue's folder is not temporary, so the test removes its own file.
    QFile::remove(found);
}

TEST(ReportPrint, UnknownPrinterIsAClearError) {
    ReportTable data(QStringLiteral("frxDBPRINT"), {QStringLiteral("nome"), QStringLiteral("ean")});
    // The table has no rows, but preparing still succeeds; the error has to come from the
    // printer's name.
    const PreparedReport prepared = PrepareReport(labels(QStringLiteral("x"), data));
    try {
        PrintReport(prepared, QStringLiteral("Impressora que não existe"));
        FAIL();
    } catch (const EReportError& e) {
        EXPECT_EQ(e.text(),
                  QStringLiteral("A impressora \"Impressora que não existe\" não está instalada."));
    }
}

TEST(ReportPrint, PreviewShowsEveryPage) {
    ReportTable data(QStringLiteral("frxDBPRINT"), {QStringLiteral("nome"), QStringLiteral("ean")});
    for (int i = 0; i < 3; ++i)
        data.addRow({QStringLiteral("Item %1").arg(i), QStringLiteral("789123456789")});
    auto prepared =
        std::make_shared<PreparedReport>(PrepareReport(labels(QStringLiteral("Prévia"), data)));
    ReportPreviewDialog dialog(prepared);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.pageCount(), 3);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Prévia"));
    dialog.close();
}
