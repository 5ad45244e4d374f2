// 2,000 labels of a three-column layout (description, price, EAN-13, QR code)
// exported to PDF through the report engine, against a bare QPdfWriter loop
// that draws the same primitives. Prints labels per second and the ratio.

#include <zint.h>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "labels/EtqRelatorio.h"
#include "platform/regional/Currency.h"
#include "platform/regional/Regional.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPrepare.h"
#include "support/Measure.h"

using namespace zefra;
using namespace zefra::report;
using namespace zefra::unit_literals;

namespace {

constexpr int kLabels = 2000;
constexpr int kColumns = 3;
// Millimetres, shared by layout() and the page size in bare. The item boxes inside a label are not
// shared: they are written out in both places and must be changed together.
constexpr double kWidth = 33, kHeight = 30, kGap = 2, kMargin = 1;

struct Row {
    QString description;
    Currency price;
    QString ean;  // 12 digits, the check digit is computed
    QString code;
};

// Numbers run from first to first + count - 1, so rows(30, 900000) ends at PRD-900029 and shares
// nothing with the measured rows 1 to 2000. The price is computed in int, which limits the numbers
// to about 15.6 million.
QList<Row> rows(int count, int first) {
    QList<Row> out;
    for (int i = first; i < first + count; ++i)
        out.append({QStringLiteral("Produto de teste número %1").arg(i),
                    Currency::fromRaw(1990000 + i * 137),
                    QStringLiteral("789%1").arg(i, 9, 10, QLatin1Char('0')),
                    QStringLiteral("PRD-%1").arg(i)});
    return out;
}

TItemEtq item(TTipoItemEtq tipo, double x, double y, double l, double a) {
    TItemEtq i = ItemPadrao(tipo);
    i.X = Millimetres(x);
    i.Y = Millimetres(y);
    i.L = Millimetres(l);
    i.A = Millimetres(a);
    return i;
}

TLayoutEtq layout() {
    TLayoutEtq l;
    l.Larg = Millimetres(kWidth);
    l.Alt = Millimetres(kHeight);
    l.Colunas = kColumns;
    l.DistCol = Millimetres(kGap);
    l.MargEsq = Millimetres(kMargin);
    TItemEtq description = item(tiCampo, 1, 1, 31, 4);
    // Field names here must match the column names engine gives its table.
    description.Campo = QStringLiteral("PROdescricao");
    description.Tamanho = 7_pt;
    TItemEtq price = item(tiCampo, 1, 5, 31, 5);
    price.Campo = QStringLiteral("PRODUTO_VrUnit");
    // The table carries the price as a Currency, not as text, so formatting it is part of the
    // engine's work, as FormatCurr is part of the work in bare.
    price.Formato = fmMoeda;
    price.Tamanho = 9_pt;
    price.Negrito = true;
    TItemEtq ean = item(tiBarras, 1, 11, 31, 11);
    ean.Campo = QStringLiteral("PROean");
    ean.TipoBarras = tbEAN13;
    ean.MostraTexto = true;
    TItemEtq qr = item(tiQRCode, 12, 22.5, 9, 7.5);
    qr.Campo = QStringLiteral("PROcodigo");
    l.Itens = {description, price, ean, qr};
    return l;
}

// Returns CPU seconds for filling the table, building the report, preparing it and exporting it.
// Making the rows is left out, as it is in bare.
double engine(const QList<Row>& data, const QString& pdf) {
    const double start = test::cpuMs();
    ReportTable table(QStringLiteral("frxDBPRINT"),
                      {QStringLiteral("PROdescricao"), QStringLiteral("PRODUTO_VrUnit"),
                       QStringLiteral("PROean"), QStringLiteral("PROcodigo")});
    for (const Row& r : data)
        table.addRow({r.description, QVariant::fromValue(r.price), r.ean, r.code});
    Report report;
    QString erro;
    // A layout that cannot be built ends the program with its reason, because no meaningful time
    // could be returned.
    if (!EtqGeraRelatorio(&report, &table, layout(), erro)) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        std::exit(1);
    }
    ExportPdf(PrepareReport(report), pdf);
    return (test::cpuMs() - start) / 1000;
}

// The same drawing, by hand: fonts, text, zint vectors, one page per row.
void drawSymbol(QPainter& p, const QRectF& box, int symbology, const QString& data, bool showText) {
    // Zint symbols must be released by zint's own function; through the smart pointer this also
    // happens on the early return below.
    struct Deleter {
        void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
    };
    std::unique_ptr<zint_symbol, Deleter> s(ZBarcode_Create());
    s->symbology = symbology;
    s->input_mode = UNICODE_MODE;
    // The blank margins become part of the symbol's vector size, so the scaling below fits bars
    // and margins together into the box.
    s->output_options = BARCODE_QUIET_ZONES;
    s->show_hrt = showText;
    const QByteArray utf8 = data.toUtf8();
    // Zint's warnings rank below ZINT_ERROR and still produce a drawing; from that value up there
    // is nothing to draw and the box stays empty. The vector read below exists only after a
    // successful call.
    if (ZBarcode_Encode_and_Buffer_Vector(s.get(),
                                          reinterpret_cast<const unsigned char*>(utf8.constData()),
                                          int(utf8.size()), 0) >= ZINT_ERROR)
        return;
    // Device pixels per vector unit, separate for each axis, so a linear barcode is stretched to
    // fill its box.
    double sx = box.width() / s->vector->width, sy = box.height() / s->vector->height;
    QPointF at = box.topLeft();
    if (symbology == BARCODE_QRCODE) {
        // QR modules must stay square, so the smaller scale serves both axes and the rest is split
        // evenly. In the 9 x 7.5 mm box the symbol is 7.5 mm wide, with 0.75 mm free on either
        // side.
        sx = sy = std::min(sx, sy);
        at += QPointF((box.width() - s->vector->width * sx) / 2,
                      (box.height() - s->vector->height * sy) / 2);
    }
    // Gathers all the bars or modules into one path, so each symbol costs a single fill.
    QPainterPath path;
    for (auto* r = s->vector->rectangles; r; r = r->next)
        path.addRect(QRectF(at.x() + r->x * sx, at.y() + r->y * sy, r->width * sx, r->height * sy));
    p.fillPath(path, Qt::black);
    for (auto* t = s->vector->strings; t; t = t->next) {
        QFont f(QStringLiteral("Arial"));
        // Qt refuses a pixel size of zero or less, hence the floor of 1 for a very small scale.
        f.setPixelSize(std::max(1, int(t->fsize * std::min(sx, sy))));
        p.setFont(f);
        p.drawText(QPointF(at.x() + t->x * sx, at.y() + t->y * sy),
                   QString::fromUtf8(reinterpret_cast<const char*>(t->text), t->length));
    }
}

double bare(const QList<Row>& data, const QString& pdf) {
    const double start = test::cpuMs();
    // Has to agree with the resolution set on the writer below. All positions are millimetres
    // times this factor: a 33 mm label is about 1559 pixels wide.
    const double u = 1200 / 25.4;  // device pixels per millimetre
    QPdfWriter w(pdf);
    w.setResolution(1200);
    // 3 x 33 + 1 + 2 x 2 = 104 mm wide, one row of labels high. ExactMatch keeps Qt from replacing
    // the size with a similar standard one.
    const QPageSize size(
        QSizeF(kColumns * kWidth + kMargin + (kColumns - 1) * kGap, kHeight + 0.05),
        QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    // Without margins the painter's origin is the corner of the paper, which the label positions
    // below assume.
    w.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    QPainter p(&w);
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(7);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9);
    bold.setBold(true);
    for (int i = 0; i < data.size(); ++i) {
        // The painter opens the first page itself, so label 0 must not ask for one. The 2000
        // labels take 667 pages, the last holding two.
        if (i > 0 && i % kColumns == 0) w.newPage();
        const Row& r = data[i];
        // Label 4 falls in column 1: 1 + 1 x 35 = 36 mm from the left edge, about 1701 pixels.
        const double x = (kMargin + (i % kColumns) * (kWidth + kGap)) * u;
        p.setPen(Qt::black);
        p.setFont(small);
        p.drawText(QRectF(x + 1 * u, 1 * u, 31 * u, 4 * u), Qt::AlignLeft | Qt::AlignTop,
                   r.description);
        p.setFont(bold);
        p.drawText(QRectF(x + 1 * u, 5 * u, 31 * u, 5 * u), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("R$ ") + FormatCurr(QStringLiteral("#,##0.00"), r.price));
        drawSymbol(p, QRectF(x + 1 * u, 11 * u, 31 * u, 11 * u), BARCODE_EANX, r.ean, true);
        drawSymbol(p, QRectF(x + 12 * u, 22.5 * u, 9 * u, 7.5 * u), BARCODE_QRCODE, r.code, false);
    }
    // Ending the painter completes the PDF, so it has to come before the clock is read.
    p.end();
    return (test::cpuMs() - start) / 1000;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Sets the separators FormatCurr uses in bare, so it comes before any drawing, the warm-up
    // included.
    setRegional(FormatSettings::brazilian());
    QTemporaryDir dir;
    // Warm up fonts and the PDF engine on other data.
    bare(rows(30, 900000), dir.filePath(QStringLiteral("w1.pdf")));
    engine(rows(30, 800000), dir.filePath(QStringLiteral("w2.pdf")));

    // Built once outside both timers, so the two sides draw identical rows.
    const QList<Row> data = rows(kLabels, 1);
    const double tBare = bare(data, dir.filePath(QStringLiteral("bare.pdf")));
    const double tEngine = engine(data, dir.filePath(QStringLiteral("engine.pdf")));
    std::printf("labels_pdf: %d etiquetas, %d colunas\n", kLabels, kColumns);
    std::printf("  motor de relatório: %.3f s  (%.0f etiquetas/s)\n", tEngine, kLabels / tEngine);
    std::printf("  QPdfWriter direto:  %.3f s  (%.0f etiquetas/s)\n", tBare, kLabels / tBare);
    std::printf("  razão motor/direto: %.2f (meta: no máximo 1,5)\n", tEngine / tBare);
    // Fails the run when the engine needs more than one and a half times the CPU time of the bare
    // loop.
    return tEngine / tBare <= 1.5 ? 0 : 1;
}
