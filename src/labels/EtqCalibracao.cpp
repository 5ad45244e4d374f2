/*
 * Draws a one-label test page into the band that EtqCriaPagina sets up on a freshly cleared
 * report. Positions are worked out in label millimetres, with 0,0 at the label's top left corner,
 * and caixaMm turns them into report units. The frame, the cross, the ticks and the captions are
 * then added to that one band, the lines through linha and the texts through legenda.
 */
#include "labels/EtqCalibracao.h"

#include "labels/EtqRelatorio.h"

namespace zefra {

using namespace zefra::report;

namespace {

QRectF caixaMm(double x, double y, double l, double a) {
    return QRectF(x * kEtqUnidadesPorMm, y * kEtqUnidadesPorMm, l * kEtqUnidadesPorMm,
                  a * kEtqUnidadesPorMm);
}

void linha(Report& r, MasterDataBand& banda, double x, double y, double l, double a) {
    LineView v;
    v.name = r.uniqueName(QStringLiteral("Line"));
    v.rect = caixaMm(x, y, l, a);
    v.width = 1;
    banda.add(std::move(v));
}

void legenda(Report& r, MasterDataBand& banda, const QRectF& caixa, const QString& texto,
             double tamanho, HAlign alinha) {
    TextView v;
    v.name = r.uniqueName(QStringLiteral("Memo"));
    v.rect = caixa;
    v.setText(texto);
    v.font.family = QStringLiteral("Arial");
    v.font.sizePt = tamanho;
    v.hAlign = alinha;
    v.wordWrap = true;
    banda.add(std::move(v));
}

}  // namespace

bool EtqGeraCalibracao(Report* relatorio, const TLayoutEtq& layout, QString& erro) {
    erro.clear();
    if (!relatorio) {
        erro = QStringLiteral("Relatório não informado.");
        return false;
    }
    Report& r = *relatorio;
    // Must come before any drawing, since it clears the report; the null source gives a band
    // without data.
    MasterDataBand& banda = EtqCriaPagina(r, nullptr, layout);
    const double larg = layout.Larg.mm();
    const double alt = layout.Alt.mm();

    TextView moldura;
    moldura.name = r.uniqueName(QStringLiteral("Memo"));
    moldura.rect = caixaMm(0, 0, larg, alt);
    moldura.frame = Frame::all(1, Qt::black);
    banda.add(std::move(moldura));

    linha(r, banda, 0, alt / 2, larg, 0);
    linha(r, banda, larg / 2, 0, 0, alt);

    // Ticks start at 5 and stop short of the edge, where the frame already has its line. A tens
    // tick is numbered only if 3 mm are left for its centred box: at a width of 33, tick 30 is
    // drawn but gets no number.
    for (int v = 5; v < larg; v += 5) {
        const bool dezena = v % 10 == 0;
        linha(r, banda, v, 0, 0, dezena ? 3 : 1.5);
        if (dezena && v + 3 < larg)
            legenda(r, banda, caixaMm(v - 3, 3.2, 6, 3), QString::number(v), 5, HAlign::Center);
    }
    for (int v = 5; v < alt; v += 5) {
        const bool dezena = v % 10 == 0;
        linha(r, banda, 0, v, dezena ? 3 : 1.5, 0);
        if (dezena && v + 2 < alt)
            legenda(r, banda, caixaMm(3.2, v - 1.5, 6, 3), QString::number(v), 5, HAlign::Left);
    }

    const QString texto = QStringLiteral("TESTE DE CALIBRAÇÃO - ") + MMTexto(layout.Larg) +
                          QStringLiteral(" x ") + MMTexto(layout.Alt) + QStringLiteral(" mm. ") +
                          QStringLiteral("A moldura deve coincidir com a borda da etiqueta.");
    // The caption starts 1.5 mm below the centre line. With a height of 30 it runs from 16.5 to
    // 29.5, just inside the frame; below 12 the minimum height of 4 mm applies.
    legenda(r, banda, caixaMm(0.12 * larg, alt / 2 + 1.5, 0.76 * larg, std::max(alt / 2 - 2, 4.0)),
            texto, 6, HAlign::Center);
    return true;
}

}  // namespace zefra
