/*
 * Sends a prepared report to a PDF file, a printer or the preview window, with PaintPages doing
 * the drawing for each of them. ExportPdf sets up a QPdfWriter, PrintReport sets up a QPrinter,
 * and the dialog repaints through PrintReport on whatever printer the preview hands it. Failures
 * travel as EReportError up to the dialog, which shows them as messages. The report is only read,
 * so one prepared report can be painted again and again.
 */
#include "platform/report/ReportOutput.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QToolBar>

#include "platform/report/ReportError.h"
#include "platform/report/ReportRenderer.h"
#include "platform/ui/UserInterface.h"

namespace zefra::report {

namespace {

// Margins are zero because a view's origin already counts from the paper's corner and includes the
// report's margins. Portrait keeps width and height as given, so a 297 x 210 page comes out wide
// without being turned.
QPageLayout layoutOf(const PreparedPage& page) {
    return QPageLayout(PageSizeOf(page), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

}  // namespace

// ExactMatch stops Qt from swapping a custom size for a standard one that is merely close to it.
QPageSize PageSizeOf(const PreparedPage& page) {
    return QPageSize(QSizeF(page.widthMm, page.heightMm), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

// A report without pages returns before the painter begins, so the device is left untouched.
void PaintPages(const PreparedReport& report, QPagedPaintDevice& device) {
    if (report.pages.empty()) return;
    // The first page is opened by begin(), so its layout has to be set before that call.
    device.setPageLayout(layoutOf(report.pages.front()));
    QPainter painter;
    if (!painter.begin(&device))
        throw EReportError(QStringLiteral("Não foi possível iniciar a impressão do relatório."));
    for (size_t i = 0; i < report.pages.size(); ++i) {
        const PreparedPage& page = report.pages[i];
        // Page 0 is already open. For later pages the layout comes before newPage(), since it
        // applies to the page being opened, not to the current one.
        if (i > 0) {
            device.setPageLayout(layoutOf(page));
            if (!device.newPage()) {
                painter.end();
                throw EReportError(
                    QStringLiteral("Não foi possível passar para a página %1.").arg(i + 1));
            }
        }
        // BeginUnits multiplies the painter's current scale. Without this save and restore the
        // second page would be scaled twice, the third three times.
        painter.save();
        BeginUnits(painter);
        PaintPage(painter, page);
        painter.restore();
    }
    // The painter's destructor would also end the job, but it could not report a failure.
    if (!painter.end())
        throw EReportError(QStringLiteral("A impressão do relatório não terminou."));
}

namespace {

// Without the escaping, a title such as R&D would make the metadata packet malformed XML.
QString xmlText(const QString& text) {
    return text.toHtmlEscaped();
}

// The document's metadata packet: Qt writes the title and creator into the
// document information by itself, the subject and author travel here.
QByteArray xmpMetadata(const QString& title, const PdfOptions& options) {
    QString x = QStringLiteral(
        "<?xpacket begin=\"\xFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
        "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">");
    // Each value is filled into its own literal before being appended, so a "%1" inside a title is
    // not taken as a placeholder by a later arg().
    x += QStringLiteral(
             "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt>"
             "</dc:title>")
             .arg(xmlText(title));
    if (!options.subject.isEmpty())
        x += QStringLiteral(
                 "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt>"
                 "</dc:description>")
                 .arg(xmlText(options.subject));
    if (!options.author.isEmpty())
        x += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>")
                 .arg(xmlText(options.author));
    x += QStringLiteral("<xmp:CreatorTool>%1</xmp:CreatorTool>").arg(xmlText(options.creator));
    x += QStringLiteral("</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>");
    return x.toUtf8();
}

}  // namespace

void ExportPdf(const PreparedReport& report, const QString& path) {
    ExportPdf(report, path, report.pdf);
}

// The probe obtains the system's reason for a failure to quote in the message. Opening it for
// writing already empties an existing file, so the old content is lost even if painting fails
// later. Its block closes the file before the writer opens the same path.
void ExportPdf(const PreparedReport& report, const QString& path, const PdfOptions& options) {
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            throw EReportError(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\": %2")
                                   .arg(QFileInfo(path).absoluteFilePath(), probe.errorString()));
    }
    QPdfWriter writer(path);
    // Must precede PaintPages, because BeginUnits takes its scale from the device's resolution.
    writer.setResolution(options.resolution);
    const QString title = options.title.isEmpty() ? report.name : options.title;
    writer.setTitle(title);
    writer.setCreator(options.creator);
    // Qt does not merge setTitle and setCreator into a packet supplied here, so the packet repeats
    // both. With neither subject nor author, Qt's own metadata is enough.
    if (!options.subject.isEmpty() || !options.author.isEmpty())
        writer.setDocumentXmpMetadata(xmpMetadata(title, options));
    // PaintPages does nothing for an empty report, which would leave a file that is no valid PDF.
    // The substitute holds one blank A4 page and nothing else, as PaintPages reads only the pages.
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

// Returns the system's spelling, not the caller's: " hp laser " finds "HP Laser". A blank name
// gives nullopt just like an unknown one, so a caller that wants the default printer for a blank
// name must test for it first.
std::optional<QString> FindInstalledPrinter(const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) return std::nullopt;
    for (const QString& printer : InstalledPrinters())
        if (printer.compare(wanted, Qt::CaseInsensitive) == 0) return printer;
    return std::nullopt;
}

// Full page mode puts the painter's origin at the paper's corner, where the view origins count
// from. A document name already set by the caller is kept.
void PrintReport(const PreparedReport& report, QPrinter& printer) {
    printer.setFullPage(true);
    if (printer.docName().isEmpty()) printer.setDocName(report.name);
    PaintPages(report, printer);
}

void PrintReport(const PreparedReport& report, const QString& printerName) {
    QPrinter printer(QPrinter::HighResolution);
    // A blank name leaves QPrinter on the system's default. A name that is not installed is an
    // error here, so the job does not quietly go to another printer.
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

// Unlike PrintReport, an unknown printer name is no error here: the preview then uses the default
// printer. The first page's layout gives the preview the right paper shape from the start.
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

// Delegates so that the printer exists before the base class, which needs it, is built. The report
// is copied, not moved, because previewPrinter reads it in the same argument list, whose
// evaluation order is not fixed. It must not be null.
ReportPreviewDialog::ReportPreviewDialog(std::shared_ptr<const PreparedReport> report,
                                         QWidget* parent)
    : ReportPreviewDialog(previewPrinter(*report), report, parent) {}

// The base takes a plain pointer and does not own the printer; printer_ does. Bases are
// initialised before members, so get() runs before the move. The body must use report_, as the
// parameter has been moved from.
ReportPreviewDialog::ReportPreviewDialog(std::unique_ptr<QPrinter> printer,
                                         std::shared_ptr<const PreparedReport> report,
                                         QWidget* parent)
    : QPrintPreviewDialog(printer.get(), parent),
      printer_(std::move(printer)),
      report_(std::move(report)) {
    setWindowTitle(report_->name.isEmpty() ? QStringLiteral("Visualizar impressão")
                                           : report_->name);
    // The toolbar is looked up by type because Qt offers no accessor for it; if none is found, the
    // dialog simply has no export button.
    if (auto* toolBar = findChild<QToolBar*>()) {
        toolBar->addSeparator();
        QAction* export_ = toolBar->addAction(QStringLiteral("Exportar PDF"));
        connect(export_, &QAction::triggered, this, [this] { exportPdf(); });
    }
    // The signal can come more than once, so the slot paints the whole report each time from the
    // shared, constant copy.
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

// An empty file name ends the export silently. A failed export shows its message and leaves the
// preview open.
void ReportPreviewDialog::exportPdf() {
    FileDialogRequest request;
    request.title = QStringLiteral("Exportar PDF");
    request.fileName = report_->name.isEmpty() ? QString() : report_->name + QStringLiteral(".pdf");
    request.filter = QStringLiteral("Arquivo PDF|*.pdf");
    request.defaultExt = QStringLiteral("pdf");
    request.confirmOverwrite = false;  // an export replaces the file it is given
    const QString file = SaveFile(request);
    if (file.isEmpty()) return;
    try {
        ExportPdf(*report_, file);
    } catch (const EReportError& e) {
        ShowMessage(e.text());
    }
}

// Asks the preview widget for its count instead of using report_->pages; 0 when there is no such
// widget.
int ReportPreviewDialog::pageCount() const {
    const auto* widget = findChild<QPrintPreviewWidget*>();
    return widget ? widget->pageCount() : 0;
}

void ShowPreview(std::shared_ptr<const PreparedReport> report, QWidget* parent) {
    ReportPreviewDialog dialog(std::move(report), parent);
    dialog.exec();
}

}  // namespace zefra::report
