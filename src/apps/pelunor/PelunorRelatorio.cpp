/*
 * Lays out the commission report in code and opens its preview. Small helpers build the text
 * views, and one list of columns drives both the headings and the detail lines, so the two stay
 * aligned. The group header prints seller totals that pRESUMO has already written on every detail
 * row, so nothing is summed here. The seller's and the manager's reports differ in one column, one
 * total and the room given to the customer.
 */
#include "apps/pelunor/PelunorRelatorio.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/ReportPrepare.h"
#include "platform/report/ReportPreview.h"

namespace zefra {

using namespace report;

namespace {

// The data source, the text parts and the group key find each other by this name, so all must use
// it.
const QString kFonte = QStringLiteral("frxDBDataset1");
// Paper of 210 mm less margins of 10 and 2 leaves 198 mm, which at 96 units an inch is 748.3.
constexpr double kLargura = 748;  // units: 198 mm between the margins
constexpr double kLinha = 20;

// Type in pixels of the screen, as the layout states it.
ReportFont calibri(double pixels, bool bold = false) {
    // There are 96 pixels and 72 points to an inch, so 16 pixels become 12 points and 13 become
    // 9.75.
    ReportFont f;
    f.family = QStringLiteral("Calibri");
    f.sizePt = pixels * 72.0 / 96.0;
    f.bold = bold;
    return f;
}

TextView texto(double x, double y, double w, double h, const ReportFont& font,
               HAlign align = HAlign::Left) {
    TextView v;
    v.rect = QRectF(x, y, w, h);
    v.font = font;
    v.hAlign = align;
    v.vAlign = VAlign::Center;
    return v;
}

TextView campo(const char* field, double x, double y, double w, double h, const ReportFont& font,
               HAlign align = HAlign::Left) {
    TextView v = texto(x, y, w, h, font, align);
    v.name = QString::fromUtf8(field);
    v.parts = {TextPart::value(kFonte, QString::fromUtf8(field))};
    return v;
}

TextView valor(const char* field, double x, double y, double w, double h, const ReportFont& font) {
    TextView v = campo(field, x, y, w, h, font, HAlign::Right);
    v.format = DisplayFormat::numeric(QStringLiteral("%2.2n"));  // thousands, two decimals
    return v;
}

// `valor` marks an amount: it is aligned right, heading included, and printed with thousands and
// two decimals.
struct Coluna {
    const char* titulo;
    const char* field;
    double x, w;
    bool valor;
};

}  // namespace

// report_ keeps the address of fonte_, which is declared first and so is built before it and
// destroyed after it. Keep that order of the members.
TRelatorioComissao::TRelatorioComissao(TClientDataSet& detalhe, bool gerente)
    : fonte_(detalhe, kFonte) {
    report_.name =
        gerente ? QStringLiteral("Comissão gerente") : QStringLiteral("Comissão vendedor");
    report_.pdf.subject = QStringLiteral("Brevan Report");
    report_.pdf.author = QStringLiteral("FastReport");
    report_.addDataSource(&fonte_);
    ReportPage& page = report_.addPage();
    page.paperWidthMm = 210;
    page.paperHeightMm = 290;
    page.marginLeftMm = 10;
    page.marginRightMm = 2;
    page.marginTopMm = 13;
    page.marginBottomMm = 10;

    // The manager's column takes room from the customer's.
    const double cliente = gerente ? 300 : 395;
    // The amounts start where the customer's column ends, at 465 or, for the manager, at 370. Both
    // layouts end at 735, inside the 748 available.
    const double v0 = 70 + cliente;
    std::vector<Coluna> colunas = {
        {"Pedido", "PEDIDO", 0, 70, false},
        {"Cliente", "CLIENTE", 70, cliente, false},
        {"Valor pedido", "VALOR_PEDIDO", v0, 95, true},
        {"%Comissão", "PERCENTUAL", v0 + 95, 80, true},
        {"Vlr comissão", "COMISSAO", v0 + 175, 95, true},
    };
    if (gerente) colunas.push_back({"Vlr Gerente", "comissao_gerente", v0 + 270, 95, true});
    // Taken after the manager's column is added, since a growing vector would leave the reference
    // dangling. The indexes 4 here and 5 below depend on the order of the list above.
    const Coluna& comissao = colunas[4];

    MasterDataBand& dados = report_.addBand(page);
    dados.dataSource = &fonte_;
    dados.rect = QRectF(0, 0, kLargura, kLinha);
    for (const Coluna& c : colunas) {
        if (c.valor)
            dados.add(valor(c.field, c.x, 0, c.w, kLinha, calibri(13)));
        else
            dados.add(campo(c.field, c.x, 0, c.w, kLinha, calibri(13)));
    }

    GroupHeaderBand& grupo = dados.addGroupHeader({kFonte, QStringLiteral("VENDEDOR")}, true);
    grupo.rect = QRectF(0, 0, kLargura, 82);
    grupo.add(campo("VENDEDOR", 0, 4, comissao.x, 26, calibri(16, true)));
    // The total is set in larger type, so it starts 40 units further left and is 40 wider, which
    // keeps its right edge on that of the column.
    grupo.add(valor("COMISSAO_TOTAL", comissao.x - 40, 4, comissao.w + 40, 26, calibri(16, true)));
    if (gerente) {
        const Coluna& g = colunas[5];
        grupo.add(valor("TOTAL_GERENTE", g.x - 20, 4, g.w + 20, 26, calibri(12, true)));
    }
    TextView& periodo = grupo.add(texto(0, 32, 400, kLinha, calibri(13)));
    periodo.parts = {TextPart::value(kFonte, QStringLiteral("DATAINI")),
                     TextPart::text(QStringLiteral(" a ")),
                     TextPart::value(kFonte, QStringLiteral("DATAFIM"))};
    for (const Coluna& c : colunas) {
        TextView& t = grupo.add(
            texto(c.x, 56, c.w, kLinha, calibri(13, true), c.valor ? HAlign::Right : HAlign::Left));
        t.setText(QString::fromUtf8(c.titulo));
    }
    LineView linha;
    linha.rect = QRectF(0, 78, kLargura, 0);
    grupo.add(linha);
}

// The report is prepared while its data source still exists; the preview gets the prepared result
// through a shared pointer, as `relatorio` is gone when this function returns.
void pImprimirComissao(TClientDataSet& detalhe, bool gerente) {
    TRelatorioComissao relatorio(detalhe, gerente);
    OpenPreview(std::make_shared<PreparedReport>(PrepareReport(relatorio.relatorio())));
}

}  // namespace zefra
