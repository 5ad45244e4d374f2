#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include "labels/LayoutEtq.h"

namespace zefra {

// Geometry of the layout editor's canvas: millimetres on the label to pixels
// of the drawing surface, hit tests, snapping, new items and drags. Pure
// functions of the layout, the zoom (pixels per millimetre) and the mouse.

inline constexpr int kMargemCanvas = 24;  // pixels left and above the label: the rulers
inline constexpr int kRaioHandle = 7;     // a handle is hit within this many pixels
inline constexpr int kLimiarArrasto = 2;  // pixels the mouse must travel before a drag acts
inline constexpr double kMinimoItemMm = 0.5;

// The nearest integer; exact halves go to the even neighbour (2.5 gives 2).
double ArredondaPar(double valor);

// Pixel coordinate of a millimetre position: Round(mm × zoom) + 24.
int PxX(Millimetres mm, double zoom);
int PxY(Millimetres mm, double zoom);
// The item's pixel rectangle from (PxX(X), PxY(Y)) to (PxX(X + L), PxY(Y + A)):
// left and top inside it, right and bottom (x + width, y + height) just outside.
QRect RetItem(const TItemEtq& item, double zoom);
// Handle 0-7 of a rectangle, in the order top-left, top, top-right, left,
// right, bottom-left, bottom, bottom-right; middles are integer halves.
QPoint PontoHandle(const QRect& r, int handle);
bool HandleEsquerdo(int handle);
bool HandleDireito(int handle);
bool HandleDeCima(int handle);
bool HandleDeBaixo(int handle);
// The cursor shown over a handle.
Qt::CursorShape CursorDoHandle(int handle);

// The handle of the item under the mouse (within 7 pixels in x and y), or -1.
int HandleEm(const TItemEtq& selecionado, double zoom, QPoint p);
// The topmost item whose rectangle holds the point (a line's grown by 3
// pixels on every side), or -1.
int ItemEm(const TItensEtq& itens, double zoom, QPoint p);

// Snapping of a millimetre value: 0.5 mm steps when on, 0.1 mm when off.
Millimetres Encaixa(Millimetres mm, bool encaixe);

// The paint box: the label at the zoom plus the rulers' margin on every side;
// 10 × 10 pixels without a layout.
QSize TamanhoCanvas(const TLayoutEtq* layout, double zoom);

// A new item of the kind at (x, y) mm: the defaults, the kind's size limited
// to the label, the position snapped and kept on the label.
TItemEtq ItemNovo(TTipoItemEtq tipo, Millimetres x, Millimetres y, const TLayoutEtq& layout,
                  bool encaixe);
// Where a drag puts the item: moved (handle -1) or resized by one handle, by
// dx, dy mm from its state when the drag began, kept on the label and at
// least 0.5 mm wide and high.
TItemEtq ArrastaItem(const TItemEtq& origem, int handle, double dx, double dy,
                     const TLayoutEtq& layout, bool encaixe);
// An item moved by dx, dy mm and kept on the label (arrow keys: no snapping).
TItemEtq DeslocaItem(const TItemEtq& item, double dx, double dy, const TLayoutEtq& layout);

// Ruler marks every 5 mm from 0 to the length; the multiples of 10 are long
// and carry their number.
struct MarcaRegua {
    int mm = 0;
    bool longa = false;
    bool operator==(const MarcaRegua&) const = default;
};
QList<MarcaRegua> MarcasRegua(Millimetres comprimento);
// Grid lines every 5 mm strictly inside the length.
QList<int> LinhasGrade(Millimetres comprimento);

}  // namespace zefra
