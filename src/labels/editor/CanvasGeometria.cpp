/*
 * Turns label millimetres into canvas pixels, and mouse positions into handles, items and new item
 * rectangles. Drawing and hit tests share one path: RetItem builds an item's rectangle from PxX
 * and PxY, PontoHandle places the handles on it, and HandleEm and ItemEm compare the mouse with
 * those same positions. New and dragged positions are first snapped by Encaixa and then limited to
 * the label, so the label's edge wins over the snapping grid. The functions keep no state between
 * calls.
 */
#include "labels/editor/CanvasGeometria.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zefra {

namespace {

// The lower limit wins if the limits cross. The callers here take hi from folga, which is never
// negative, so 0 and hi stay in order.
Millimetres limita(Millimetres v, Millimetres lo, Millimetres hi) {
    return std::max(lo, std::min(v, hi));
}

// The room an item of that size has on the label: 0 .. max(label − size, 0).
Millimetres folga(Millimetres label, Millimetres tamanho) {
    return std::max(label - tamanho, Millimetres(0));
}

}  // namespace

// Splits the value at its floor, so negative halves work too: -2.5 has floor -3 and rest 0.5, and
// as -3 is odd the result is -2.
double ArredondaPar(double valor) {
    const double baixo = std::floor(valor);
    const double resto = valor - baixo;
    if (resto < 0.5) return baixo;
    if (resto > 0.5) return baixo + 1;
    return std::fmod(baixo, 2.0) == 0 ? baixo : baixo + 1;
}

int PxX(Millimetres mm, double zoom) {
    return int(ArredondaPar(mm.mm() * zoom)) + kMargemCanvas;
}

int PxY(Millimetres mm, double zoom) {
    return PxX(mm, zoom);
}

// Each edge is rounded on its own and the width is their difference, so items that touch in
// millimetres also touch in pixels. At zoom 7, X = 0.5 and L = 0.5 give edges 28 and 31, a width
// of 3, where rounding 3.5 alone would give 4.
QRect RetItem(const TItemEtq& item, double zoom) {
    const int l = PxX(item.X, zoom), t = PxY(item.Y, zoom);
    const int r = PxX(item.X + item.L, zoom), b = PxY(item.Y + item.A, zoom);
    return QRect(l, t, r - l, b - t);
}

QPoint PontoHandle(const QRect& r, int handle) {
    // QRect::right() is one pixel short of x + width, so the far edges are computed here.
    const int l = r.x(), t = r.y(), rr = r.x() + r.width(), b = r.y() + r.height();
    const int mx = (l + rr) / 2, my = (t + b) / 2;
    switch (handle) {
        case 0:
            return {l, t};
        case 1:
            return {mx, t};
        case 2:
            return {rr, t};
        case 3:
            return {l, my};
        case 4:
            return {rr, my};
        case 5:
            return {l, b};
        case 6:
            return {mx, b};
        default:
            return {rr, b};
    }
}

bool HandleEsquerdo(int h) {
    return h == 0 || h == 3 || h == 5;
}
bool HandleDireito(int h) {
    return h == 2 || h == 4 || h == 7;
}
bool HandleDeCima(int h) {
    return h == 0 || h == 1 || h == 2;
}
bool HandleDeBaixo(int h) {
    return h == 5 || h == 6 || h == 7;
}

Qt::CursorShape CursorDoHandle(int handle) {
    switch (handle) {
        case 0:
        case 7:
            return Qt::SizeFDiagCursor;
        case 2:
        case 5:
            return Qt::SizeBDiagCursor;
        case 1:
        case 6:
            return Qt::SizeVerCursor;
        default:
            return Qt::SizeHorCursor;
    }
}

int HandleEm(const TItemEtq& selecionado, double zoom, QPoint p) {
    const QRect r = RetItem(selecionado, zoom);
    // Where the handles of a small item overlap, the lowest number wins.
    for (int h = 0; h < 8; ++h) {
        const QPoint q = PontoHandle(r, h);
        if (std::abs(q.x() - p.x()) <= kRaioHandle && std::abs(q.y() - p.y()) <= kRaioHandle)
            return h;
    }
    return -1;
}

int ItemEm(const TItensEtq& itens, double zoom, QPoint p) {
    // Backwards, because later items are painted over earlier ones.
    for (int i = int(itens.size()) - 1; i >= 0; --i) {
        QRect r = RetItem(itens[i], zoom);
        if (itens[i].Tipo == tiLinha) r.adjust(-3, -3, 3, 3);
        if (r.contains(p)) return i;
    }
    return -1;
}

Millimetres Encaixa(Millimetres mm, bool encaixe) {
    // Steps per millimetre: with snapping on, 3.25 mm is 6.5 steps, rounded to 6, which gives 3
    // mm.
    const double passos = encaixe ? 2 : 10;
    return Millimetres(ArredondaPar(mm.mm() * passos) / passos);
}

QSize TamanhoCanvas(const TLayoutEtq* layout, double zoom) {
    if (!layout) return QSize(10, 10);
    return QSize(int(ArredondaPar(layout->Larg.mm() * zoom)) + 2 * kMargemCanvas,
                 int(ArredondaPar(layout->Alt.mm() * zoom)) + 2 * kMargemCanvas);
}

TItemEtq ItemNovo(TTipoItemEtq tipo, Millimetres x, Millimetres y, const TLayoutEtq& layout,
                  bool encaixe) {
    TItemEtq item = ItemPadrao(tipo);
    switch (tipo) {
        case tiBarras:
        case tiRetangulo:
            item.L = Millimetres(30);
            item.A = Millimetres(10);
            break;
        case tiImagem:
        case tiQRCode:
            item.L = Millimetres(15);
            item.A = Millimetres(15);
            break;
        case tiLinha:
            item.L = Millimetres(30);
            item.A = Millimetres(0.5);
            break;
        case tiCampo:
        case tiTexto:
            break;
    }
    // The size is settled before the position, since the room left depends on it: on a label 20 mm
    // wide a 30 mm barcode becomes 18 mm, and X can then be at most 2.
    item.L = std::min(item.L, std::max(layout.Larg - Millimetres(2), Millimetres(2)));
    item.A = std::min(item.A, std::max(layout.Alt - Millimetres(2), Millimetres(kMinimoItemMm)));
    item.X = limita(Encaixa(x, encaixe), Millimetres(0), folga(layout.Larg, item.L));
    item.Y = limita(Encaixa(y, encaixe), Millimetres(0), folga(layout.Alt, item.A));
    return item;
}

// Works from the item as it was when the drag began plus the total movement, so the rounding of
// one mouse move does not add to the next.
TItemEtq ArrastaItem(const TItemEtq& origem, int handle, double dx, double dy,
                     const TLayoutEtq& layout, bool encaixe) {
    TItemEtq item = origem;
    const Millimetres mx(dx), my(dy);
    if (handle < 0) {
        item.X =
            limita(Encaixa(origem.X + mx, encaixe), Millimetres(0), folga(layout.Larg, origem.L));
        item.Y =
            limita(Encaixa(origem.Y + my, encaixe), Millimetres(0), folga(layout.Alt, origem.A));
        return item;
    }
    Millimetres x1 = origem.X, x2 = origem.X + origem.L;
    Millimetres y1 = origem.Y, y2 = origem.Y + origem.A;
    if (HandleEsquerdo(handle)) x1 = Encaixa(x1 + mx, encaixe);
    if (HandleDireito(handle)) x2 = Encaixa(x2 + mx, encaixe);
    if (HandleDeCima(handle)) y1 = Encaixa(y1 + my, encaixe);
    if (HandleDeBaixo(handle)) y2 = Encaixa(y2 + my, encaixe);
    x1 = std::max(x1, Millimetres(0));
    y1 = std::max(y1, Millimetres(0));
    x2 = std::min(x2, layout.Larg);
    y2 = std::min(y2, layout.Alt);
    const Millimetres minimo(kMinimoItemMm);
    // The dragged edge gives way and the opposite one stays. With X = 10 and L = 5, moving the
    // left handle by 8 puts x1 at 18, beyond x2 = 15, so x1 goes back to 14.5.
    if (x2 - x1 < minimo) {
        if (HandleEsquerdo(handle))
            x1 = x2 - minimo;
        else
            x2 = x1 + minimo;
    }
    if (y2 - y1 < minimo) {
        if (HandleDeCima(handle))
            y1 = y2 - minimo;
        else
            y2 = y1 + minimo;
    }
    item.X = x1;
    item.Y = y1;
    item.L = x2 - x1;
    item.A = y2 - y1;
    return item;
}

TItemEtq DeslocaItem(const TItemEtq& item, double dx, double dy, const TLayoutEtq& layout) {
    TItemEtq novo = item;
    novo.X = limita(item.X + Millimetres(dx), Millimetres(0), folga(layout.Larg, item.L));
    novo.Y = limita(item.Y + Millimetres(dy), Millimetres(0), folga(layout.Alt, item.A));
    return novo;
}

QList<MarcaRegua> MarcasRegua(Millimetres comprimento) {
    QList<MarcaRegua> marcas;
    // The end is included: a 40 mm length gets its last mark at 40, and so does one of 42 mm.
    for (int mm = 0; mm <= comprimento.mm(); mm += 5) marcas.append({mm, mm % 10 == 0});
    return marcas;
}

QList<int> LinhasGrade(Millimetres comprimento) {
    QList<int> linhas;
    // 0 and the length itself are left out, because the label's border is drawn there: 40 mm gives
    // lines from 5 to 35.
    for (int mm = 5; mm < comprimento.mm(); mm += 5) linhas.append(mm);
    return linhas;
}

}  // namespace zefra
