// The layout editor's canvas: zoom, selection, mouse drags, keys, the item
// commands and undo.
#include <QGuiApplication>
#include <QPalette>
#include <cstdlib>

#include "labels/editor/CanvasGeometria.h"
#include "labels/editor/EditorEtiqueta.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

// Turns mouse, keyboard and button actions on the canvas into changes to FLayout.Itens and FSel,
// with FZoom as the number of pixels per millimetre. An edit stores an undo step first, then
// changes the items, marks the layout as modified and has the window refresh. A drag begins in
// MouseDown, which keeps a copy of the item in FOrig; MouseMove recomputes the item from that copy
// until MouseUp ends the drag. Additions from the palette, the buttons and duplication all end in
// AdicionaItem, which appends the item and selects it.
QSize EditorEtiqueta::TamanhoDoCanvas() const {
    return TamanhoCanvas(FTemLayout ? &FLayout : nullptr, FZoom);
}

void EditorEtiqueta::AjustaCanvas() {
    avisa(ptCanvas);
}

void EditorEtiqueta::setZoom(int zoom) {
    // A request for 25 gives 20 and one for 1 gives 3. The lower limit also keeps FZoom above
    // zero, which matters because mouse positions are divided by it.
    FZoom = std::clamp(zoom, kZoomMin, kZoomMax);
    AjustaCanvas();
}

void EditorEtiqueta::setGrade(bool ligada) {
    FGrade = ligada;
    avisa(ptCanvas);
}

void EditorEtiqueta::setEncaixe(bool ligado) {
    FEncaixe = ligado;
    avisa(ptCanvas);
}

void EditorEtiqueta::Pinta(QPainter& p, const QSize& area) {
    CenaCanvas cena;
    cena.layout = FTemLayout ? &FLayout : nullptr;
    cena.sel = FSel;
    cena.zoom = FZoom;
    cena.grade = FGrade;
    // The highlight colour is read at each paint, so a changed palette takes effect at the next
    // redraw.
    cena.destaque = QGuiApplication::palette().color(QPalette::Highlight);
    FDesenho.pbCanvasPaint(p, area, cena);
}

// -1 means no selection. The index is stored unchecked; the methods that edit the selected item
// test it with selecaoValida first.
void EditorEtiqueta::Seleciona(int indice) {
    FSel = indice;
    MostraPropriedades();
    avisa(ptCanvas);
}

// FSel must already be a valid index, since the item is copied from it. Clearing FMoveuArrasto
// makes the first real movement store the undo step.
void EditorEtiqueta::IniciaArrasto(TModoArrasto modo, int handle, QPoint p) {
    FMoveuArrasto = false;
    FModo = modo;
    FHandle = handle;
    FIniX = p.x();
    FIniY = p.y();
    FOrig = FLayout.Itens[FSel];
}

void EditorEtiqueta::MouseDown(QPoint p, bool botaoEsquerdo) {
    if (!FTemLayout || !botaoEsquerdo) return;
    // The handles of the selected item are tried before the items, so a handle lying over another
    // item still resizes the selection.
    if (selecaoValida()) {
        const int h = HandleEm(FLayout.Itens[FSel], FZoom, p);
        if (h >= 0) {
            IniciaArrasto(maRedimensionar, h, p);
            return;
        }
    }
    const int i = ItemEm(FLayout.Itens, FZoom, p);
    // Selecting comes before IniciaArrasto, which reads FSel. A press on empty canvas gives a
    // negative index, which clears the selection and starts no drag.
    Seleciona(i);
    if (i >= 0) IniciaArrasto(maMover, -1, p);
}

std::optional<Qt::CursorShape> EditorEtiqueta::MouseMove(QPoint p) {
    if (!FTemLayout) return Qt::ArrowCursor;
    if (FModo == maNenhum) {
        if (selecaoValida()) {
            const int h = HandleEm(FLayout.Itens[FSel], FZoom, p);
            if (h >= 0) return CursorDoHandle(h);
        }
        return ItemEm(FLayout.Itens, FZoom, p) >= 0 ? Qt::SizeAllCursor : Qt::ArrowCursor;
    }
    // The selection can disappear during a drag, for instance when Delete is pressed with the
    // button held.
    if (!selecaoValida()) return std::nullopt;
    // The threshold counts only until it is first passed. After that the item follows the pointer
    // even back to its starting point, and the whole drag stores a single undo step, taken before
    // the item changes.
    if (!FMoveuArrasto) {
        // A click that barely moves selects without changing anything.
        if (std::abs(p.x() - FIniX) < kLimiarArrasto && std::abs(p.y() - FIniY) < kLimiarArrasto)
            return std::nullopt;
        FMoveuArrasto = true;
        GuardaUndo(UndoEtq::kSemChave);
    }
    // Distances are measured from the press point and applied to FOrig, not to the last position,
    // so snapping and rounding do not build up. At zoom 7, a pointer 21 pixels to the right gives
    // dx = 3 mm.
    const double dx = (p.x() - FIniX) / double(FZoom);
    const double dy = (p.y() - FIniY) / double(FZoom);
    FLayout.Itens[FSel] =
        ArrastaItem(FOrig, FModo == maMover ? -1 : FHandle, dx, dy, FLayout, FEncaixe);
    Modificou(true);
    AtualizaGeomEdits();
    avisa(ptCanvas);
    return std::nullopt;
}

void EditorEtiqueta::MouseUp() {
    FModo = maNenhum;
}

// Undo and duplicate are tested before the selection, so Ctrl+Z works with nothing selected.
// Ctrl+D is taken even then, though DuplicarItem does nothing.
bool EditorEtiqueta::TeclaCanvas(int tecla, Qt::KeyboardModifiers modificadores) {
    if (!FTemLayout) return false;
    const bool ctrl = modificadores & Qt::ControlModifier;
    if (ctrl && tecla == Qt::Key_Z) {
        Desfazer();
        return true;
    }
    if (ctrl && tecla == Qt::Key_D) {
        DuplicarItem();
        return true;
    }
    if (!selecaoValida()) return false;
    if (tecla == Qt::Key_Delete) {
        ExcluirItem();
        return true;
    }
    // Shift+Left gives dx = -2, and Left alone gives -0.5.
    const double passo = (modificadores & Qt::ShiftModifier) ? 2 : 0.5;
    double dx = 0, dy = 0;
    switch (tecla) {
        case Qt::Key_Left:
            dx = -passo;
            break;
        case Qt::Key_Right:
            dx = passo;
            break;
        case Qt::Key_Up:
            dy = -passo;
            break;
        case Qt::Key_Down:
            dy = passo;
            break;
        // Leaving here, before GuardaUndo, keeps unrelated keys from storing an undo step.
        default:
            return false;
    }
    // Arrow presses share one key, whereas the other edits here pass kSemChave.
    GuardaUndo(kChaveSetas);
    FLayout.Itens[FSel] = DeslocaItem(FLayout.Itens[FSel], dx, dy, FLayout);
    Modificou(true);
    AtualizaGeomEdits();
    avisa(ptCanvas);
    return true;
}

// Node data is the field's index plus one: with 10 fields, 1 to 10 can be dropped, and 0 or less
// is refused.
bool EditorEtiqueta::PodeSoltar(int dadoNo) const {
    return FTemLayout && dadoNo > 0 && dadoNo <= FCampos.campos().size();
}

void EditorEtiqueta::Solta(int dadoNo, QPoint p) {
    if (!PodeSoltar(dadoNo)) return;
    // The canvas margin is taken off before scaling. At zoom 7, a drop 70 pixels past the margin
    // lands at 10 mm, before ItemNovo places it.
    AdicionaCampoEm(dadoNo - 1, Millimetres((p.x() - kMargemCanvas) / double(FZoom)),
                    Millimetres((p.y() - kMargemCanvas) / double(FZoom)));
}

int EditorEtiqueta::cascata() const {
    // Steps 4 mm per existing item and starts again after eight: 0 items give 1, 1 gives 5, 7 give
    // 29 and 8 give 1 again.
    return 1 + 4 * (int(FLayout.Itens.size()) % 8);
}

// A missing layout or an index past the last field is turned away by AdicionaCampoEm.
void EditorEtiqueta::tvCamposDblClick(int dadoNo) {
    if (dadoNo <= 0) return;  // a group
    AdicionaCampoEm(dadoNo - 1, Millimetres(cascata()), Millimetres(1));
}

// Callers must have checked that a layout is loaded. The undo step has to be stored before the
// append, or it would already contain the new item.
void EditorEtiqueta::AdicionaItem(const TItemEtq& item) {
    GuardaUndo(UndoEtq::kSemChave);
    FLayout.Itens.append(item);
    Modificou(true);
    Seleciona(int(FLayout.Itens.size()) - 1);
}

void EditorEtiqueta::AdicionaCampoEm(int indice, Millimetres x, Millimetres y) {
    if (!FTemLayout || indice < 0 || indice >= FCampos.campos().size()) return;
    const TCampoEtq& campo = FCampos.campos()[indice];
    TItemEtq item = ItemNovo(tiCampo, x, y, FLayout, FEncaixe);
    item.Campo = campo.Nome;
    item.Formato = FormatoDoTipo(campo.Tipo);
    AdicionaItem(item);
}

// Only the field, text and file are taken from conteudo; everything else comes from ItemNovo, so
// other values set by a caller are ignored.
void EditorEtiqueta::adicionaNovo(TTipoItemEtq tipo, Millimetres x, Millimetres y,
                                  TItemEtq conteudo) {
    TItemEtq item = ItemNovo(tipo, x, y, FLayout, FEncaixe);
    item.Campo = conteudo.Campo;
    item.Texto = conteudo.Texto;
    item.Arquivo = conteudo.Arquivo;
    AdicionaItem(item);
}

void EditorEtiqueta::btAddTextoClick() {
    if (!FTemLayout) return;
    TItemEtq c;
    c.Texto = QStringLiteral("Texto");
    adicionaNovo(tiTexto, Millimetres(cascata()), Millimetres(1), c);
}

void EditorEtiqueta::btAddBarrasClick() {
    if (!FTemLayout) return;
    TItemEtq c;
    // The barcode is bound to PROean if that field exists, else to PROcodigo, and falls back to a
    // fixed number.
    if (FCampos.CampoExiste(QStringLiteral("PROean")))
        c.Campo = QStringLiteral("PROean");
    else if (FCampos.CampoExiste(QStringLiteral("PROcodigo")))
        c.Campo = QStringLiteral("PROcodigo");
    else
        c.Texto = QStringLiteral("123456789");
    adicionaNovo(tiBarras, Millimetres(1), Millimetres(1), c);
}

void EditorEtiqueta::btAddQRClick() {
    if (!FTemLayout) return;
    TItemEtq c;
    c.Texto = QStringLiteral("https://");
    adicionaNovo(tiQRCode, Millimetres(cascata()), Millimetres(1), c);
}

void EditorEtiqueta::btAddImagemClick() {
    if (!FTemLayout) return;
    TItemEtq c;
    if (FCampos.CampoExiste(QStringLiteral("AUXlogotipo"))) {
        c.Campo = QStringLiteral("AUXlogotipo");
    } else {
        FileDialogRequest pedido;
        pedido.filter =
            QStringLiteral("Imagens (*.bmp;*.jpg;*.jpeg;*.png)|*.bmp;*.jpg;*.jpeg;*.png");
        c.Arquivo = OpenFile(pedido);
        // Cancelling the dialog leaves before anything is added or an undo step stored.
        if (c.Arquivo.isEmpty()) return;
    }
    adicionaNovo(tiImagem, Millimetres(1), Millimetres(1), c);
}

void EditorEtiqueta::btAddLinhaClick() {
    if (FTemLayout) adicionaNovo(tiLinha, Millimetres(1), Millimetres(1), TItemEtq{});
}

void EditorEtiqueta::btAddCaixaClick() {
    if (FTemLayout) adicionaNovo(tiRetangulo, Millimetres(1), Millimetres(1), TItemEtq{});
}

void EditorEtiqueta::ExcluirItem() {
    if (!selecaoValida()) return;
    GuardaUndo(UndoEtq::kSemChave);
    FLayout.Itens.removeAt(FSel);
    Modificou(true);
    // After the removal the old index would point at the following item, so the selection is
    // cleared.
    Seleciona(-1);
}

void EditorEtiqueta::DuplicarItem() {
    if (!selecaoValida()) return;
    TItemEtq copia = FLayout.Itens[FSel];
    // The copy is shifted 2 mm but held inside the label. With a label 50 wide and an item 20 wide
    // at X = 29, min(31, 30) gives 30; an item wider than the label goes to 0.
    copia.X = std::min(copia.X + Millimetres(2), std::max(FLayout.Larg - copia.L, Millimetres(0)));
    copia.Y = std::min(copia.Y + Millimetres(2), std::max(FLayout.Alt - copia.A, Millimetres(0)));
    AdicionaItem(copia);
}

void EditorEtiqueta::MoveItem(int de, int para) {
    const int n = int(FLayout.Itens.size());
    // para is the item's final index. Equal positions are refused, so sending the front item to
    // the front neither stores an undo step nor marks the layout as modified.
    if (!FTemLayout || de < 0 || de >= n || para < 0 || para >= n || de == para) return;
    GuardaUndo(UndoEtq::kSemChave);
    FLayout.Itens.move(de, para);
    Modificou(true);
    Seleciona(para);
}

void EditorEtiqueta::btFrenteClick() {
    if (selecaoValida()) MoveItem(FSel, int(FLayout.Itens.size()) - 1);
}

void EditorEtiqueta::btTrasClick() {
    if (selecaoValida()) MoveItem(FSel, 0);
}

void EditorEtiqueta::GuardaUndo(UndoEtq::Chave chave) {
    // Only the items are stored, so these steps do not bring back the label's size or paper.
    FUndo.GuardaUndo(chave, FLayout.Itens);
}

void EditorEtiqueta::Desfazer() {
    if (!FTemLayout) return;
    std::optional<PassoUndo> passo = FUndo.Desfazer();
    if (!passo) return;
    if (passo->layout) {
        // A version restore undone: the layout as it was shown, in its own
        // row and version.
        TLayoutEtq anterior = *passo->layout;
        anterior.Id = FLayout.Id;
        anterior.Versao = FLayout.Versao;
        FLayout = anterior;
        LayoutParaTela();
        AjustaCanvas();
    } else {
        FLayout.Itens = passo->itens;
    }
    // The selection stays on the same index if it still exists. With FSel = 4 and 3 items left it
    // becomes 2, and with an empty list it becomes -1.
    if (FSel >= FLayout.Itens.size()) FSel = int(FLayout.Itens.size()) - 1;
    // An undo counts as a change too, even when it leads back to the contents last saved.
    Modificou(true);
    MostraPropriedades();
    avisa(ptCanvas);
}

}  // namespace zefra
