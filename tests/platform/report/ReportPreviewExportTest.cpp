/*
 * Runs the preview's PDF export as a user would: it shows the dialog, triggers the action and
 * reads back the written file. The recording user interface stands in for the file dialog,
 * supplying the path and keeping the request for the checks.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include "PdfCheck.h"
#include "platform/report/ReportModel.h"
#include "platform/report/ReportOutput.h"
#include "support/RecordingUserInterface.h"
#include "support/TestSupport.h"

using namespace zefra;
using namespace zefra::report;

// The preview's "Exportar PDF" replaces the chosen file without asking and
// writes the report's document properties.
TEST(ReportPreviewExport, WritesTheChosenFileWithTheReportsProperties) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("exportado.pdf"));
    // The file exists beforehand, so the export has to replace it.
    zefra::test::writeFile(pdf, "arquivo anterior");
    Report report;
    report.name = QStringLiteral("Prévia");
    report.pdf.subject = QStringLiteral("Assunto");
    ReportPage& page = report.addPage();
    TextView text;
    text.rect = QRectF(0, 0, 200, 20);
    text.setText(QStringLiteral("Conteúdo exportado"));
    report.addBand(page).add(text);
    report.pages[0].bands[0].rect = QRectF(0, 0, 200, 20);

    ScopedRecordingUi dialogs;
    // The answer must be in place before the action is triggered, since the export asks for its
    // path then.
    dialogs.answerFiles({pdf});
    ReportPreviewDialog preview(std::make_shared<PreparedReport>(PrepareReport(report)));
    preview.show();
    QApplication::processEvents();
    QAction* exportar = nullptr;
    // The action is found by its visible caption, so a changed caption needs a change here.
    for (QAction* a : preview.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Exportar PDF")) exportar = a;
    ASSERT_NE(exportar, nullptr);
    exportar->trigger();
    preview.close();

    // A single entry shows that no second dialog, such as a question about overwriting, appeared.
    ASSERT_EQ(dialogs.entries().size(), 1u);
    EXPECT_FALSE(dialogs.entries()[0].request.confirmOverwrite);
    EXPECT_EQ(dialogs.entries()[0].request.defaultExt, QStringLiteral("pdf"));
    EXPECT_TRUE(zefra::test::pdfText(pdf).contains(QStringLiteral("Conteúdo exportado")));
    EXPECT_TRUE(zefra::test::runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf})
                    .contains(QStringLiteral("Assunto")));
}
