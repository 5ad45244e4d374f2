#pragma once

// Puts a PDF export in the place of the report preview window while it
// lives: every preview the program opens is written to a numbered PDF file in
// a folder of the test's. Link the test with zefra_platform_report.

#include <QDir>
#include <QString>
#include <QStringList>

#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"

namespace zefra::test {

class ScopedPreviewToPdf {
public:
    explicit ScopedPreviewToPdf(const QString& folder) : folder_(folder) {
        previous_ = report::setPreviewOpener(
            [this](std::shared_ptr<const report::PreparedReport> prepared) {
                const QString path =
                    QDir(folder_).filePath(QStringLiteral("previa%1.pdf").arg(pdfs.size() + 1));
                report::ExportPdf(*prepared, path);
                pdfs << path;
                pages << int(prepared->pages.size());
            });
    }
    ~ScopedPreviewToPdf() { report::setPreviewOpener(previous_); }
    ScopedPreviewToPdf(const ScopedPreviewToPdf&) = delete;
    ScopedPreviewToPdf& operator=(const ScopedPreviewToPdf&) = delete;

    QStringList pdfs;  // one per preview opened, in order
    QList<int> pages;  // the page count of each

private:
    QString folder_;
    report::PreviewOpener previous_;
};

}  // namespace zefra::test
