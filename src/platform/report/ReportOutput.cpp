#include "platform/report/ReportOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "platform/report/ReportError.h"
#include "platform/report/ReportRenderer.h"
#include "platform/ui/UserInterface.h"

namespace zefra::report {

namespace {

QPageLayout layoutOf(const PreparedPage& page) {
    return QPageLayout(PageSizeOf(page), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

}  // namespace

QPageSize PageSizeOf(const PreparedPage& page) {
    // Rounding to the nearest point, or truncating to hundredths, would cut
    // the right and bottom edges off; a size already in whole points stays.
    auto deviceMm = [](double mm) {
        const int points = std::max(1, int(std::ceil(mm * 72 / 25.4 - 1e-6)));
        return std::ceil(points * 2540.0 / 72 - 1e-6) / 100;
    };
    return QPageSize(QSizeF(deviceMm(page.widthMm), deviceMm(page.heightMm)), QPageSize::Millimeter,
                     QString(), QPageSize::ExactMatch);
}

void PaintPages(const PreparedReport& report, QPagedPaintDevice& device) {
    if (report.pages.empty()) return;
    device.setPageLayout(layoutOf(report.pages.front()));
    QPainter painter;
    if (!painter.begin(&device))
        throw EReportError(QStringLiteral("Não foi possível iniciar a impressão do relatório."));
    for (size_t i = 0; i < report.pages.size(); ++i) {
        const PreparedPage& page = report.pages[i];
        if (i > 0) {
            device.setPageLayout(layoutOf(page));
            if (!device.newPage()) {
                painter.end();
                throw EReportError(
                    QStringLiteral("Não foi possível passar para a página %1.").arg(i + 1));
            }
        }
        painter.save();
        BeginUnits(painter);
        PaintPage(painter, page);
        painter.restore();
    }
    if (!painter.end())
        throw EReportError(QStringLiteral("A impressão do relatório não terminou."));
}

void ExportPdf(const PreparedReport& report, const QString& path, const PdfOptions& options) {
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            throw EReportError(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\": %2")
                                   .arg(QFileInfo(path).absoluteFilePath(), probe.errorString()));
    }
    QPdfWriter writer(path);
    writer.setResolution(options.resolution);
    writer.setTitle(options.title.isEmpty() ? report.name : options.title);
    writer.setCreator(options.creator);
    PreparedReport copy;
    const PreparedReport* source = &report;
    if (report.pages.empty()) {  // a PDF needs a page
        copy.pages.push_back(PreparedPage{210, 297, {}});
        source = &copy;
    }
    PaintPages(*source, writer);
}

QStringList InstalledPrinters() {
    return QPrinterInfo::availablePrinterNames();
}

std::optional<QString> FindInstalledPrinter(const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) return std::nullopt;
    for (const QString& printer : InstalledPrinters())
        if (printer.compare(wanted, Qt::CaseInsensitive) == 0) return printer;
    return std::nullopt;
}

void PrintReport(const PreparedReport& report, QPrinter& printer) {
    printer.setFullPage(true);
    if (printer.docName().isEmpty()) printer.setDocName(report.name);
    PaintPages(report, printer);
}

void PrintReport(const PreparedReport& report, const QString& printerName) {
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.trimmed().isEmpty()) {
        const std::optional<QString> installed = FindInstalledPrinter(printerName);
        if (!installed)
            throw EReportError(
                QStringLiteral("A impressora \"%1\" não está instalada.").arg(printerName));
        printer.setPrinterName(*installed);
    }
    if (!printer.isValid())
        throw EReportError(QStringLiteral("Nenhuma impressora disponível para imprimir."));
    PrintReport(report, printer);
}

namespace {

std::unique_ptr<QPrinter> previewPrinter(const PreparedReport& report) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (auto installed = FindInstalledPrinter(report.printerName))
        printer->setPrinterName(*installed);
    printer->setFullPage(true);
    printer->setDocName(report.name);
    if (!report.pages.empty()) printer->setPageLayout(layoutOf(report.pages.front()));
    return printer;
}

}  // namespace

ReportPreviewDialog::ReportPreviewDialog(std::shared_ptr<const PreparedReport> report,
                                         QWidget* parent)
    : ReportPreviewDialog(previewPrinter(*report), report, parent) {}

ReportPreviewDialog::ReportPreviewDialog(std::unique_ptr<QPrinter> printer,
                                         std::shared_ptr<const PreparedReport> report,
                                         QWidget* parent)
    : QPrintPreviewDialog(printer.get(), parent),
      printer_(std::move(printer)),
      report_(std::move(report)) {
    setWindowTitle(report_->name.isEmpty() ? QStringLiteral("Visualizar impressão")
                                           : report_->name);
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        // No exception may cross the dialog's event loop.
        try {
            PrintReport(*report_, *target);
        } catch (const EReportError& e) {
            ShowMessage(e.text());
        }
    });
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

int ReportPreviewDialog::pageCount() const {
    const auto* widget = findChild<QPrintPreviewWidget*>();
    return widget ? widget->pageCount() : 0;
}

void ShowPreview(std::shared_ptr<const PreparedReport> report, QWidget* parent) {
    ReportPreviewDialog dialog(std::move(report), parent);
    dialog.exec();
}

}  // namespace zefra::report
