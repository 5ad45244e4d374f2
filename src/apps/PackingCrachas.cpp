/*
 * Builds the printable badge sheet from the operator dataset. The constructor wraps the dataset as
 * a report source, registers it with the report, then adds one page and one data band, which
 * prints one badge for each operator row. Texts and barcode find their values by source name and
 * field name, so both must match the names given to the source and the dataset. Positions are
 * written in millimetres and pass through one helper that converts them to report units.
 */
#include "apps/PackingCrachas.h"

namespace zefra {

namespace {

constexpr double kLarguraColuna = 66.7;  // mm
constexpr double kEntreColunas = 3.5;
constexpr double kAlturaCracha = 25.6;
constexpr double kLarguraBarras = 32.5;
constexpr double kAlturaBarras = 9.0;

QRectF mm(double x, double y, double largura, double altura) {
    using report::unitsFromMm;
    return QRectF(unitsFromMm(x), unitsFromMm(y), unitsFromMm(largura), unitsFromMm(altura));
}

// The view takes the field's name as its own name and prints that field's value, centred both ways
// in its rectangle.
report::TextView texto(const QString& campo, QRectF rect, double pontos) {
    report::TextView t;
    t.name = campo;
    t.rect = rect;
    t.parts = {report::TextPart::value(QStringLiteral("frxDBDataset1"), campo)};
    t.font.family = QStringLiteral("Calibri");
    t.font.sizePt = pontos;
    t.font.bold = true;
    t.hAlign = report::HAlign::Center;
    t.vAlign = report::VAlign::Center;
    return t;
}

}  // namespace

// The report keeps a pointer to the source member, so the source is declared first and the struct
// cannot be copied.
TRelatorioOperadores::TRelatorioOperadores(TClientDataSet& operadores)
    : frxDBOPERADOR(operadores, QStringLiteral("frxDBDataset1")) {
    frxOPERADOR.name = QStringLiteral("30mm x 30mm 3 Colunas");
    frxOPERADOR.addDataSource(&frxDBOPERADOR);

    report::ReportPage& pagina = frxOPERADOR.addPage();
    pagina.name = QStringLiteral("Page1");
    pagina.paperWidthMm = 215.9;  // Letter
    pagina.paperHeightMm = 279.4;
    pagina.marginLeftMm = 5;
    pagina.marginRightMm = 2;
    pagina.marginTopMm = 13;
    pagina.marginBottomMm = 10;
    pagina.columns = 3;
    pagina.columnWidthMm = kLarguraColuna;
    // The columns start at 0, 70.2 and 140.4 mm. The last ends at 207.1, inside the 208.9 mm left
    // between the side margins.
    pagina.columnPositionsMm = {0, kLarguraColuna + kEntreColunas,
                                2 * (kLarguraColuna + kEntreColunas)};

    report::MasterDataBand& banda = frxOPERADOR.addBand(pagina);
    banda.name = QStringLiteral("MasterData1");
    banda.dataSource = &frxDBOPERADOR;
    // The band's height sets the rows per page: 256.4 mm between the margins holds ten badges of
    // 25.6 mm in a column.
    banda.rect = mm(0, 0, kLarguraColuna, kAlturaCracha);

    banda.add(texto(QStringLiteral("NOME"), mm(0, 0.5, kLarguraColuna, 8.4), 12));
    banda.add(texto(QStringLiteral("EMPRESA"), mm(0, 8.9, kLarguraColuna, 4.2), 7));

    report::BarcodeView barras;
    barras.name = QStringLiteral("BarCode1");
    barras.type = report::BarcodeType::Code128B;
    barras.field = report::FieldRef{QStringLiteral("frxDBDataset1"), QStringLiteral("CNPJ_CPF")};
    barras.showText = true;
    // Centred at x = (66.7 - 32.5) / 2 = 17.1 mm. The top at 14.1 mm clears the company line,
    // which ends at 13.1, and 2.5 mm stay free below.
    barras.rect = mm((kLarguraColuna - kLarguraBarras) / 2, kAlturaCracha - kAlturaBarras - 2.5,
                     kLarguraBarras, kAlturaBarras);
    banda.add(barras);
}

}  // namespace zefra
