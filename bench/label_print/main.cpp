// 5,000 labels printed as the label window prints them: item rows made into
// print rows (pGerarEtiqueta), the report of a user layout built over them and
// exported to PDF; against the report layer alone exporting the same 5,000
// prepared rows from a plain table, as bench_labels_pdf does. Prints both and
// the ratio (goal: at most 1.2).

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "core/UDM.h"
#include "labels/EtqRelatorio.h"
#include "labels/app/LinhasEtiqueta.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"
#include "platform/report/DataSetSource.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPrepare.h"
#include "support/Measure.h"

using namespace zefra;
using namespace zefra::report;
using zefra::test::bestOfMs;
using zefra::test::check;
using namespace zefra::unit_literals;

namespace {

// Total that janela expects back from pGerarEtiqueta and that main expects in the prepared table,
// 1000 x 5 = 5000, so a changed item count or labels per item stays consistent in both checks.
constexpr int kItens = 1000;
constexpr int kPorItem = 5;
constexpr int kEtiquetas = kItens * kPorItem;

// Starts from ItemPadrao, so whatever is not set here keeps the default of that item type.
// Position and size are in millimetres, measured inside one label.
TItemEtq item(TTipoItemEtq tipo, double x, double y, double l, double a, const char* campo) {
    TItemEtq i = ItemPadrao(tipo);
    i.X = Millimetres(x);
    i.Y = Millimetres(y);
    i.L = Millimetres(l);
    i.A = Millimetres(a);
    i.Campo = QString::fromLatin1(campo);
    return i;
}

// Three columns of 33 x 30 mm: description, price text, EAN-13 and QR code.
TLayoutEtq layout() {
    TLayoutEtq l;
    l.Larg = 33_mm;
    l.Alt = 30_mm;
    // Across the page the columns take 1 + 3 x 33 + 2 x 2 = 104 mm: left margin, three labels and
    // two gaps.
    l.Colunas = 3;
    l.DistCol = 2_mm;
    l.MargEsq = 1_mm;
    TItemEtq descricao = item(tiCampo, 1, 1, 31, 4, "PROdescricao");
    descricao.Tamanho = 7_pt;
    TItemEtq preco = item(tiCampo, 1, 5, 31, 5, "PROvalor_unitario");
    preco.Tamanho = 9_pt;
    preco.Negrito = true;
    TItemEtq ean = item(tiBarras, 1, 11, 31, 11, "PROean");
    ean.TipoBarras = tbEAN13;
    // The boxes are stacked without overlap: description 1 to 5 mm, price 5 to 10, bars 11 to 22,
    // QR code 22.5 to 30. The last one ends exactly at the label height, so a lower Alt needs new
    // boxes.
    TItemEtq qr = item(tiQRCode, 12, 22.5, 9, 7.5, "PROcodigo");
    l.Itens = {descricao, preco, ean, qr};
    return l;
}

// The item rows of a search: 1,000 products, five labels each.
void itens(TClientDataSet& p, int primeiro) {
    p.CreateDataSet();
    for (int i = primeiro; i < primeiro + kItens; ++i) {
        p.Append();
        // The label count of each product. janela's check holds only while these add up to
        // kEtiquetas.
        p.FieldByName(QStringLiteral("QtdEtq")).setAsInteger(kPorItem);
        p.FieldByName(QStringLiteral("PROquantidade")).setAsCurrency(Currency(kPorItem));
        p.FieldByName(QStringLiteral("PROcodigo")).setAsString(QStringLiteral("PRD-%1").arg(i));
        p.FieldByName(QStringLiteral("PROdescricao"))
            .setAsString(QStringLiteral("Produto de teste número %1").arg(i));
        // The number is padded to nine digits, so the code has 12 digits: product 1 becomes
        // 789000000001.
        p.FieldByName(QStringLiteral("PROean"))
            .setAsString(QStringLiteral("789%1").arg(i, 9, 10, QLatin1Char('0')));
        p.FieldByName(QStringLiteral("PROvalor_unitario"))
            .setAsCurrency(Currency::fromRaw(1990000 + i * 137));
        p.FieldByName(QStringLiteral("PROpeso_liq")).setAsCurrency(Currency::fromRaw(2500));
        p.Post();
    }
}

TEntradaEtq entrada(TDM& dm) {
    TEntradaEtq e;
    e.produtos = dm.CDSProduto;
    e.parcelas = dm.CDSParcelas;
    // Only a name passed to pGerarEtiqueta; the geometry of the report comes from layout(), which
    // janela hands to EtqGeraRelatorio itself.
    e.opcoes.layout = QStringLiteral("[Meu] Gôndola");
    e.opcoes.moeda = QStringLiteral("R$");
    e.opcoes.volumes = 1;
    e.opcoes.textoFixo = QStringLiteral("Ofertas da semana");
    // Every header box is blanked first and two are then given values. The order matters: a loop
    // placed after them would wipe both.
    for (const QString& caixa : TCabecalhoEtq::Caixas()) e.cabecalho.set(caixa, QString());
    e.cabecalho.set(QStringLiteral("entVOLUMES"), QStringLiteral("1"));
    e.cabecalho.set(QStringLiteral("eEMPFantasia"), QStringLiteral("Eletro Balcão"));
    return e;
}

// The label window's path: print rows, the layout's report over them, PDF.
void janela(TDM& dm, const QString& pdf) {
    // The call that makes the print rows sits inside the check, so removing the check would also
    // remove the first step of the measured path.
    check(pGerarEtiqueta(entrada(dm), *dm.CDSPrint, *dm.CDSPrintEspecial) == kEtiquetas,
          "linhas de impressão");
    // Declared before the report that is built over it, so it outlives the report. The source name
    // is the same one tabela uses, which lets one layout serve both sources.
    DataSetSource linhas(*dm.CDSPrint, QStringLiteral("frxDBPRINT"));
    Report r;
    QString erro;
    check(EtqGeraRelatorio(&r, &linhas, layout(), erro), "relatório do layout");
    ExportPdf(PrepareReport(r), pdf);
}

// The same prepared rows, as a plain table of the fields the layout reads.
ReportTable tabela(TClientDataSet& print) {
    // This order fixes the columns of the table, and each row below is filled by walking the same
    // list, so names and values cannot drift apart. A field added to layout() must be added here
    // too.
    const QStringList campos = {QStringLiteral("PROdescricao"), QStringLiteral("PROvalor_unitario"),
                                QStringLiteral("PROean"), QStringLiteral("PROcodigo")};
    ReportTable t(QStringLiteral("frxDBPRINT"), campos);
    // Moves the dataset's own cursor and leaves it at the end.
    for (print.First(); !print.Eof(); print.Next()) {
        QVariantList linha;
        for (const QString& c : campos) linha << print.FieldByName(c).Value().toVariant();
        t.addRow(linha);
    }
    return t;
}

// Differs from janela only in where the rows come from: the table is built beforehand, so neither
// making the print rows nor copying them counts in this time.
void motor(ReportTable& t, const QString& pdf) {
    Report r;
    QString erro;
    check(EtqGeraRelatorio(&r, &t, layout(), erro), "relatório do layout");
    ExportPdf(PrepareReport(r), pdf);
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object exists, since Qt picks its platform plugin while
    // constructing it. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setRegional(FormatSettings::brazilian());
    QTemporaryDir dir;
    TDM dm;

    // Done once; each later run of janela reads the same product rows.
    itens(*dm.CDSProduto, 1);
    // This run also leaves the print rows in CDSPrint, from which the next line copies the table.
    // It cannot be dropped as a mere warm-up.
    janela(dm, dir.filePath(QStringLiteral("aquece.pdf")));  // fonts and the PDF engine
    ReportTable preparadas = tabela(*dm.CDSPrint);
    check(preparadas.rowCount() == kEtiquetas, "linhas preparadas");

    const double tJanela =
        bestOfMs([&] { janela(dm, dir.filePath(QStringLiteral("janela.pdf"))); }, 3);
    const double tMotor =
        bestOfMs([&] { motor(preparadas, dir.filePath(QStringLiteral("motor.pdf"))); }, 3);
    // Timed apart to show how much of the window's path goes into making rows; it takes no part in
    // the ratio.
    const double tLinhas =
        bestOfMs([&] { pGerarEtiqueta(entrada(dm), *dm.CDSPrint, *dm.CDSPrintEspecial); }, 3);
    const double razao = tJanela / tMotor;
    std::printf("label_print: %d etiquetas (%d itens x %d), 3 colunas, layout do editor\n",
                kEtiquetas, kItens, kPorItem);
    std::printf("  itens -> pGerarEtiqueta -> relatório -> PDF: %.3f s  (%.0f etiquetas/s)\n",
                tJanela / 1000, kEtiquetas / (tJanela / 1000));
    std::printf("  só o motor, as mesmas linhas -> PDF:         %.3f s  (%.0f etiquetas/s)\n",
                tMotor / 1000, kEtiquetas / (tMotor / 1000));
    std::printf("  só pGerarEtiqueta (linhas de impressão):      %.3f s\n", tLinhas / 1000);
    std::printf("  razão janela/motor: %.2f (meta: no máximo 1,2)\n", razao);
    // The exit status carries the verdict: 600 ms against 500 ms gives 1.2 and passes, 650 ms
    // gives 1.3 and returns 1.
    return razao <= 1.2 ? 0 : 1;
}
