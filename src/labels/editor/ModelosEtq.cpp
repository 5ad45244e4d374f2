/*
 * Holds the fixed templates and fills a layout with sample items from one of them. MontaModelo
 * asks the campoExiste callback about each product field and places an item for those that exist.
 * Positions are fractions of the layout's own size, so the caller must set Larg and Alt before the
 * call.
 */
#include "labels/editor/ModelosEtq.h"

#include <algorithm>

#include "labels/editor/CanvasGeometria.h"

namespace zefra {

const QList<TModeloEtq>& MODELOS() {
    static const QList<TModeloEtq> modelos{
        {QStringLiteral("Em branco 50 x 30 mm"), 50, 30, 1, 0, false},
        {QStringLiteral("Gôndola 50 x 30 mm"), 50, 30, 1, 0, true},
        {QStringLiteral("Prateleira 100 x 50 mm"), 100, 50, 1, 0, true},
        {QStringLiteral("Caixa / expedição 100 x 150 mm"), 100, 150, 1, 0, true},
        {QStringLiteral("Duas colunas 40 x 25 mm (rolo)"), 40, 25, 2, 2, true},
        {QStringLiteral("Três colunas 33 x 22 mm (rolo)"), 33, 22, 3, 2, true},
    };
    return modelos;
}

namespace {

// Starts from ItemPadrao, so whatever is not set here or by the caller keeps the default for that
// type. Coordinates are in millimetres.
TItemEtq item(TTipoItemEtq tipo, const QString& campo, double x, double y, double l, double a) {
    TItemEtq i = ItemPadrao(tipo);
    i.Campo = campo;
    i.X = Millimetres(x);
    i.Y = Millimetres(y);
    i.L = Millimetres(l);
    i.A = Millimetres(a);
    return i;
}

}  // namespace

void MontaModelo(TLayoutEtq& layout, const TModeloEtq& modelo,
                 const std::function<bool(const QString&)>& campoExiste) {
    // The old items go even when the template has no content, which leaves a blank label.
    layout.Itens.clear();
    if (!modelo.Conteudo) return;
    const double L = layout.Larg.mm(), A = layout.Alt.mm();
    // The base font size follows the label's height: 9 points at 30 mm.
    const int S = std::clamp(int(ArredondaPar(A / 30 * 9)), 7, 16);

    if (campoExiste(QStringLiteral("PROdescricao"))) {
        TItemEtq d =
            item(tiCampo, QStringLiteral("PROdescricao"), 1, 1, L - 2, std::max(0.32 * A, 5.0));
        // S is 15 on a label 50 mm high. At 150 mm the formula gives 45 and is held at 16; at 22
        // mm it gives 6.6, which becomes 7.
        d.Tamanho = Points(S);
        d.Negrito = true;
        layout.Itens.append(d);
    }
    // PRODUTO_VrUnit is preferred and gets the currency format; the fallback PROvalor_unitario
    // gets a literal "R$ " prefix instead.
    const bool vrUnit = campoExiste(QStringLiteral("PRODUTO_VrUnit"));
    const QString campoPreco =
        vrUnit ? QStringLiteral("PRODUTO_VrUnit") : QStringLiteral("PROvalor_unitario");
    if (vrUnit || campoExiste(campoPreco)) {
        // On a 100 x 50 mm label the description spans 1 to 17 mm down, the price 18 to 32 and the
        // barcode 33 to 48. The price starts at 45 mm across, clear of the code, which ends at 43.
        TItemEtq p =
            item(tiCampo, campoPreco, 0.45 * L, 0.36 * A, 0.53 * L, std::max(0.28 * A, 6.0));
        p.Tamanho = Points(S + 5);
        p.Negrito = true;
        p.Alinha = alDireita;
        p.Quebra = false;
        if (vrUnit)
            p.Formato = fmMoeda;
        else
            p.Prefixo = QStringLiteral("R$ ");
        layout.Itens.append(p);
    }
    if (campoExiste(QStringLiteral("PROcodigo"))) {
        TItemEtq c = item(tiCampo, QStringLiteral("PROcodigo"), 1, 0.40 * A, 0.42 * L,
                          std::max(0.14 * A, 4.0));
        c.Prefixo = QStringLiteral("Cód.: ");
        c.Tamanho = Points(std::max(S - 2, 6));
        c.Quebra = false;
        layout.Itens.append(c);
    }
    if (campoExiste(QStringLiteral("PROean"))) {
        TItemEtq b =
            item(tiBarras, QStringLiteral("PROean"), 1, 0.66 * A, L - 2, std::max(0.30 * A, 6.0));
        b.TipoBarras = tbEAN13;
        layout.Itens.append(b);
    }
}

}  // namespace zefra
