#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <array>

#include "labels/EtqRelatorio.h"
#include "labels/LayoutEtq.h"

namespace zefra {

class CamposEditor;
class ImagemCache;

// What the canvas shows: the layout (nullptr when none is loaded), the
// selected item, the zoom in pixels per millimetre and the grid.
struct CenaCanvas {
    const TLayoutEtq* layout = nullptr;
    int sel = -1;
    double zoom = 7;
    bool grade = true;
    QColor destaque = QColor(0, 120, 215);  // selection colour
};

// A 21 × 21 QR-like pattern: the three finder squares and modules that
// depend only on the content.
using PadraoQR = std::array<std::array<bool, 21>, 21>;

// The layout editor's drawing of the label. Text, frames, fills, lines and
// pictures are the report's own views (the same builder and renderer as the
// print), with the preview texts in place of the fields and without the
// calibration offsets. The canvas draws only its own parts itself: surface,
// rulers, grid, "(não imprime)", selection and handles, the picture
// placeholder and look-alikes of barcodes and QR codes.
class DesenhoCanvas {
public:
    DesenhoCanvas(CamposEditor& campos, ImagemCache& imagens);

    // The whole surface of the given size.
    void pbCanvasPaint(QPainter& p, const QSize& area, const CenaCanvas& cena);
    void DesenhaItem(QPainter& p, const TItemEtq& item, bool selecionado, const CenaCanvas& cena);
    // A field, fixed text or box item through the report's view of it.
    void DesenhaTexto(QPainter& p, const TItemEtq& item, double zoom);
    // How the report's views see the preview: preview texts, cached font
    // factors and pictures, no calibration.
    EtqContextoView ContextoPrevia() const;

    static void DesenhaBarras(QPainter& p, const TItemEtq& item, const QRect& r,
                              const QString& texto);
    static void DesenhaQR(QPainter& p, const TItemEtq& item, const QRect& r,
                          const QString& conteudo);
    // The bars of the barcode look-alike in a rectangle whose bars are
    // `altura` pixels high; they depend only on pixel positions.
    static QList<QRect> Barras(const QRect& r, int altura);
    static PadraoQR Padrao(const QString& conteudo);

private:
    void desenhaView(QPainter& p, const TItemEtq& item, double zoom);
    void desenhaImagem(QPainter& p, const TItemEtq& item, const QRect& r, double zoom);

    CamposEditor& campos_;
    ImagemCache& imagens_;
};

}  // namespace zefra
