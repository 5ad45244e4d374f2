#pragma once

#include <QPagedPaintDevice>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/report/ReportPrepare.h"

namespace zefra::report {

// The page size of a prepared page as the devices take it. Devices keep page
// sizes in whole points, so a size may differ from the layout's by up to
// half a point (0.18 mm).
QPageSize PageSizeOf(const PreparedPage& page);
// Paints every page on a paged device (PDF writer or printer) that has not
// been begun yet, each page with its own paper size and no margins.
void PaintPages(const PreparedReport& report, QPagedPaintDevice& device);

// Writes the report to a PDF file, replacing it without asking, with the
// report's own PDF options (or those given): title, subject, author and
// creator in the document's properties, every font embedded. Throws
// EReportError when the file cannot be written.
void ExportPdf(const PreparedReport& report, const QString& path);
void ExportPdf(const PreparedReport& report, const QString& path, const PdfOptions& options);

// The printers the system has; empty when it cannot tell.
QStringList InstalledPrinters();
// The installed printer of that name, ignoring letter case and blanks around it.
std::optional<QString> FindInstalledPrinter(const QString& name);
// Prints on the printer (already chosen and set up by the caller).
void PrintReport(const PreparedReport& report, QPrinter& printer);
// Prints on the named printer, or the system's default one when the name is
// empty. Throws EReportError when there is no such printer or it fails.
void PrintReport(const PreparedReport& report, const QString& printerName);

// The preview window: pages as they will print; the user prints from it
// (the print dialog opens first), exports them to a PDF file or closes it.
class ReportPreviewDialog : public QPrintPreviewDialog {
    Q_OBJECT
public:
    explicit ReportPreviewDialog(std::shared_ptr<const PreparedReport> report,
                                 QWidget* parent = nullptr);
    ~ReportPreviewDialog() override;
    int pageCount() const;
    // The toolbar's "Exportar PDF": asks for the file and writes the report there.
    void exportPdf();

private:
    ReportPreviewDialog(std::unique_ptr<QPrinter> printer,
                        std::shared_ptr<const PreparedReport> report, QWidget* parent);

    std::unique_ptr<QPrinter> printer_;
    std::shared_ptr<const PreparedReport> report_;
};

// Shows the preview modally; returns when the user closes it.
void ShowPreview(std::shared_ptr<const PreparedReport> report, QWidget* parent = nullptr);

}  // namespace zefra::report
