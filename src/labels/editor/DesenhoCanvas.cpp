/*
 * Paints the label editor's surface from a scene description. pbCanvasPaint lays down the
 * background, label, grid and rulers, then hands each item to DesenhaItem, which picks the
 * painting by item type and adds the selection frame and handles. Text, boxes, lines and loaded
 * pictures go through desenhaView, which scales a report view to the zoom; barcodes, QR codes and
 * picture placeholders are painted directly in pixels inside the rectangle from RetItem. Painter
 * state changed along the way is saved and restored, so one item's pens, fonts and clipping do not
 * reach the next.
 */
#include "labels/editor/DesenhoCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <algorithm>

#include "labels/editor/CamposEditor.h"
#include "labels/editor/CanvasGeometria.h"
#include "labels/editor/ImagemCache.h"
#include "platform/report/ReportRenderer.h"

namespace zefra {

namespace {

const QColor kFundoSuperficie(0xE4, 0xE4, 0xE4);
const QColor kCinza(0x80, 0x80, 0x80);
const QColor kGrade(0xEA, 0xEA, 0xEA);
const QColor kNaoImprime(0xC0, 0xC0, 0xC0);

QFont fontePixels(const QString& familia, int pixels) {
    QFont f(familia);
    // Qt accepts only pixel sizes above zero.
    f.setPixelSize(std::max(1, pixels));
    return f;
}

// Text with its top-left corner at the point, as the rulers and marks write it.
void escreve(QPainter& p, int x, int y, const QString& texto) {
    p.drawText(QRect(x, y, 10000, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texto);
}

// A rectangle's outline on its outermost pixels, as a one-pixel pen draws it.
void contorno(QPainter& p, const QRect& r) {
    // With a one-pixel pen drawRect covers one pixel more than the given width and height, hence
    // the minus 1. It also fills the inside with the current brush, so callers choose the brush
    // beforehand.
    if (r.width() <= 0 || r.height() <= 0) return;
    p.drawRect(QRect(r.x(), r.y(), r.width() - 1, r.height() - 1));
}

// Only a text view has parts to join; other kinds of view are painted with an empty text.
QString conteudoDe(const report::ReportView& view) {
    QString texto;
    if (const auto* t = std::get_if<report::TextView>(&view))
        for (const report::TextPart& parte : t->parts) texto += parte.literal;
    return texto;
}

}  // namespace

DesenhoCanvas::DesenhoCanvas(CamposEditor& campos, ImagemCache& imagens)
    : campos_(campos), imagens_(imagens) {}

EtqContextoView DesenhoCanvas::ContextoPrevia() const {
    EtqContextoView ctx;
    // The lambdas capture pointers to the referenced objects and not this, so the context may
    // outlive the DesenhoCanvas but not the fields and the image cache.
    CamposEditor* campos = &campos_;
    ImagemCache* imagens = &imagens_;
    ctx.previa = [campos](const TItemEtq& item) {
        return EtqPreviaCampo{SemColchetes(item.Prefixo) +
                                  campos->ValorExemplo(item.Campo, item.Formato) +
                                  SemColchetes(item.Sufixo),
                              campos->ValorBruto(item.Campo)};
    };
    ctx.fator = [campos](const QString& fonte, bool negrito) {
        return campos->FatorFonte(fonte, negrito);
    };
    ctx.imagem = [imagens](const QString& arquivo) { return imagens->Imagem(arquivo); };
    return ctx;
}

void DesenhoCanvas::pbCanvasPaint(QPainter& p, const QSize& area, const CenaCanvas& cena) {
    p.fillRect(QRect(QPoint(0, 0), area), kFundoSuperficie);
    if (!cena.layout) return;
    const TLayoutEtq& l = *cena.layout;
    const double z = cena.zoom;
    const int x0 = PxX(Millimetres(0), z), y0 = PxY(Millimetres(0), z);
    const int x1 = PxX(l.Larg, z), y1 = PxY(l.Alt, z);

    p.save();
    p.setPen(kCinza);
    p.setBrush(Qt::white);
    // The border lies on the pixels x0 and x1 themselves. A 40 mm label at zoom 7 has x0 = 24 and
    // x1 = 304, so the white inside filled next runs from 25 to 303, 279 pixels wide.
    contorno(p, QRect(x0, y0, x1 + 1 - x0, y1 + 1 - y0));
    p.fillRect(QRect(x0 + 1, y0 + 1, x1 - x0 - 1, y1 - y0 - 1), Qt::white);

    if (cena.grade) {
        p.setPen(kGrade);
        for (int mm : LinhasGrade(l.Larg)) {
            const int x = PxX(Millimetres(mm), z);
            p.drawLine(x, y0 + 1, x, y1 - 1);
        }
        for (int mm : LinhasGrade(l.Alt)) {
            const int y = PxY(Millimetres(mm), z);
            p.drawLine(x0 + 1, y, x1 - 1, y);
        }
    }

    p.setPen(kCinza);
    p.setFont(fontePixels(QStringLiteral("Segoe UI"), 10));
    for (const MarcaRegua& m : MarcasRegua(l.Larg)) {
        const int x = PxX(Millimetres(m.mm), z);
        // The marks end at pixel 23, right beside the label's border at 24, so these fixed
        // positions depend on kMargemCanvas.
        p.drawLine(x, m.longa ? 16 : 20, x, 23);
        if (m.longa) escreve(p, x + 2, 2, QString::number(m.mm));
    }
    for (const MarcaRegua& m : MarcasRegua(l.Alt)) {
        const int y = PxY(Millimetres(m.mm), z);
        p.drawLine(m.longa ? 16 : 20, y, 23, y);
        if (m.longa) escreve(p, 2, y + 2, QString::number(m.mm));
    }
    p.restore();

    // The selection last, so it is always drawn on top.
    for (int i = 0; i < l.Itens.size(); ++i)
        if (i != cena.sel) DesenhaItem(p, l.Itens[i], false, cena);
    if (cena.sel >= 0 && cena.sel < l.Itens.size()) DesenhaItem(p, l.Itens[cena.sel], true, cena);
}

void DesenhoCanvas::DesenhaItem(QPainter& p, const TItemEtq& item, bool selecionado,
                                const CenaCanvas& cena) {
    const QRect r = RetItem(item, cena.zoom);
    p.save();
    // An item whose condition fails shows only a dotted frame and the note, but it still gets the
    // selection frame and handles below.
    if (!campos_.CondicaoAtendida(item)) {
        p.setPen(QPen(kNaoImprime, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        contorno(p, r);
        p.setFont(fontePixels(QStringLiteral("Segoe UI"), 10));
        escreve(p, r.left() + 2, r.top() + 1, QStringLiteral("(não imprime)"));
    } else {
        switch (item.Tipo) {
            case tiCampo:
            case tiTexto:
            case tiRetangulo:
                DesenhaTexto(p, item, cena.zoom);
                break;
            case tiBarras:
                // The barcode's caption is the field's sample value without prefix and suffix,
                // whereas the QR code is built from the raw value with both.
                DesenhaBarras(
                    p, item, r,
                    item.Campo.isEmpty() ? item.Texto : campos_.ValorExemplo(item.Campo, fmPadrao));
                break;
            case tiQRCode:
                DesenhaQR(p, item, r,
                          item.Campo.isEmpty()
                              ? item.Texto
                              : item.Prefixo + campos_.ValorBruto(item.Campo) + item.Sufixo);
                break;
            case tiImagem:
                desenhaImagem(p, item, r, cena.zoom);
                break;
            case tiLinha:
                desenhaView(p, item, cena.zoom);
                break;
        }
    }
    if (selecionado) {
        p.setPen(QPen(cena.destaque, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        contorno(p, r);
        p.setPen(QPen(cena.destaque, 1));
        p.setBrush(Qt::white);
        for (int h = 0; h < 8; ++h) {
            const QPoint c = PontoHandle(r, h);
            // A handle is painted 7 pixels wide, but HandleEm accepts the mouse up to 7 pixels
            // from its centre, a square of 15.
            contorno(p, QRect(c.x() - 3, c.y() - 3, 7, 7));
            p.fillRect(QRect(c.x() - 2, c.y() - 2, 5, 5), Qt::white);
        }
    }
    p.restore();
}

void DesenhoCanvas::desenhaView(QPainter& p, const TItemEtq& item, double zoom) {
    const report::BandObject objeto = EtqMontaView(item, QString(), ContextoPrevia());
    p.save();
    // Moving comes before scaling so that the margin counts in pixels; the other way round it
    // would grow with the zoom. After scaling, one report unit is zoom / kUnitsPerMm pixels.
    p.translate(kMargemCanvas, kMargemCanvas);
    const double escala = zoom / report::kUnitsPerMm;
    p.scale(escala, escala);
    report::PaintView(p, objeto.view, conteudoDe(objeto.view));
    p.restore();
}

void DesenhoCanvas::DesenhaTexto(QPainter& p, const TItemEtq& item, double zoom) {
    desenhaView(p, item, zoom);
}

void DesenhoCanvas::desenhaImagem(QPainter& p, const TItemEtq& item, const QRect& r, double zoom) {
    // Only a picture from a file that loads is shown for real. One that comes from a field, or
    // whose file gives no image, gets a crossed box with a caption.
    if (item.Campo.isEmpty() && !imagens_.Imagem(item.Arquivo).isNull()) {
        desenhaView(p, item, zoom);
        return;
    }
    if (item.CorFundo >= 0) p.fillRect(r, CorParaQColor(item.CorFundo));
    p.save();
    // Keeps the caption inside items smaller than the word.
    p.setClipRect(r);
    p.setPen(QPen(kCinza, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    contorno(p, r);
    p.drawLine(r.topLeft(), QPoint(r.x() + r.width() - 1, r.y() + r.height() - 1));
    p.drawLine(QPoint(r.x(), r.y() + r.height() - 1), QPoint(r.x() + r.width() - 1, r.y()));
    p.setPen(kCinza);
    p.setFont(fontePixels(QStringLiteral("Arial"), 11));
    escreve(p, r.left() + 3, r.top() + 2, QStringLiteral("Imagem"));
    p.restore();
}

QList<QRect> DesenhoCanvas::Barras(const QRect& r, int altura) {
    QList<QRect> barras;
    if (altura <= 0) return barras;
    const int direita = r.x() + r.width();
    // Steps are 3 to 5 pixels and bars 1 to 3 for x from 0 up, so bars may touch but never
    // overlap. From r.x() = 24 the first bar starts at 26 and is 3 wide, and the next starts at 31
    // and is 2 wide.
    for (int x = r.x() + 2; x < direita - 2; x += (x / 5) % 3 + 3) {
        const int fim = std::min(x + 1 + (x / 3) % 3, direita - 2);
        // For x of 0 or more the end is past x. At negative positions the remainder can be
        // negative too, and a bar without width is then dropped: x = -3 gives an end of -3.
        if (fim > x) barras.append(QRect(x, r.y() + 1, fim - x, altura));
    }
    return barras;
}

void DesenhoCanvas::DesenhaBarras(QPainter& p, const TItemEtq& item, const QRect& r,
                                  const QString& texto) {
    p.fillRect(r, item.CorFundo >= 0 ? CorParaQColor(item.CorFundo) : QColor(Qt::white));
    // The caption takes a fifth of the height but at least 8 pixels, and 2 more stay free around
    // the bars. A height of 70 gives a strip of 14 and bars of 54; at 9 the bars' height is -1 and
    // Barras returns none.
    const int faixa = item.MostraTexto ? std::max(r.height() / 5, 8) : 0;
    const int altura = r.height() - faixa - 2;
    for (const QRect& barra : Barras(r, altura)) p.fillRect(barra, Qt::black);
    if (!item.MostraTexto || texto.isEmpty()) return;
    p.save();
    p.setClipRect(r);
    const QFont fonte = fontePixels(QStringLiteral("Arial"), std::max(faixa - 1, 6));
    p.setFont(fonte);
    p.setPen(Qt::black);
    const int largura = QFontMetrics(fonte).horizontalAdvance(texto);
    // A text wider than the item starts left of it, and the clipping cuts both ends evenly.
    escreve(p, r.left() + (r.width() - largura) / 2, r.y() + r.height() - faixa, texto);
    p.restore();
}

// The content is hashed into h, which then seeds a number sequence for the free modules. The same
// content therefore gives the same pattern at each repaint, and h stays below 2^31, so the
// products fit in 64 bits.
PadraoQR DesenhoCanvas::Padrao(const QString& conteudo) {
    qint64 h = 17;
    for (const QChar c : conteudo) h = (h * 31 + c.unicode()) % 2147483647;
    PadraoQR m{};
    for (int lin = 0; lin < 21; ++lin)
        for (int col = 0; col < 21; ++col) {
            // Folds the finder squares onto offsets 0 to 6: row 16 becomes 2 and column 3 stays 3,
            // which lies in the dark 3 × 3 core.
            const int l2 = lin >= 14 ? lin - 14 : lin;
            const int c2 = col >= 14 ? col - 14 : col;
            const bool localizador = (lin < 7 && (col < 7 || col >= 14)) || (lin >= 14 && col < 7);
            if (localizador) {
                m[lin][col] = c2 == 0 || c2 == 6 || l2 == 0 || l2 == 6 ||
                              (c2 >= 2 && c2 <= 4 && l2 >= 2 && l2 <= 4);
                continue;
            }
            const bool separador = (col == 7 && lin < 8) || (lin == 7 && col < 8) ||
                                   (col == 13 && lin < 8) || (lin == 7 && col >= 13) ||
                                   (col == 7 && lin >= 13) || (lin == 13 && col < 8);
            // Separator modules stay light from the initialisation of m and use up no number of
            // the sequence.
            if (separador) continue;
            h = (h * 1103515245 + 12345) % 2147483648LL;
            // Bit 16 is taken because the low bits of such a sequence repeat after very few steps.
            m[lin][col] = (h & 65536) != 0;
        }
    return m;
}

void DesenhoCanvas::DesenhaQR(QPainter& p, const TItemEtq& item, const QRect& r,
                              const QString& conteudo) {
    p.fillRect(r, item.CorFundo >= 0 ? CorParaQColor(item.CorFundo) : QColor(Qt::white));
    // Whole pixels per module keep the squares even: 105 pixels give (105 - 2) / 21 = 4, a pattern
    // of 84 that starts 10 pixels in. Below 23 pixels the module stays at 1.
    const int m = std::max((std::min(r.width(), r.height()) - 2) / 21, 1);
    const int x0 = r.x() + (r.width() - 21 * m) / 2;
    const int y0 = r.y() + (r.height() - 21 * m) / 2;
    const PadraoQR padrao = Padrao(conteudo);
    for (int lin = 0; lin < 21; ++lin)
        for (int col = 0; col < 21; ++col)
            if (padrao[lin][col]) p.fillRect(QRect(x0 + col * m, y0 + lin * m, m, m), Qt::black);
}

}  // namespace zefra
