/*
 * Forwards widget events to the editor logic and keeps no label state of its own. Mouse, key and
 * drop handlers wrap their call in executa, which passes it through the guarda hook when one is
 * set. Drags are accepted solely from the palette tree, whose current item supplies the node
 * dropped. The window must call liga first; until then events change nothing in a label.
 */
#include "labels/editor/window/CanvasEtiqueta.h"

#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

#include "labels/editor/EditorEtiqueta.h"

namespace zefra {

CanvasEtiqueta::CanvasEtiqueta(QWidget* parent) : QWidget(parent) {
    // Qt then reports moves with no button held, which MouseMove needs to choose the cursor while
    // hovering.
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
}

void CanvasEtiqueta::liga(EditorEtiqueta* logica, QTreeWidget* paleta) {
    logica_ = logica;
    paleta_ = paleta;
}

// The actions capture locals by reference and keyPressEvent reads a result afterwards, so guarda
// must run the action before it returns, not queue it.
void CanvasEtiqueta::executa(const std::function<void()>& acao) {
    if (!logica_) return;
    if (guarda)
        guarda(acao);
    else
        acao();
}

int CanvasEtiqueta::dadoArrastado() const {
    if (!paleta_ || !paleta_->currentItem()) return 0;
    return paleta_->currentItem()->data(0, Qt::UserRole).toInt();
}

void CanvasEtiqueta::paintEvent(QPaintEvent*) {
    if (!logica_) return;
    QPainter p(this);
    logica_->Pinta(p, size());
}

void CanvasEtiqueta::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);  // the canvas keys work from here on
    executa([&] {
        logica_->MouseDown(event->position().toPoint(), event->button() == Qt::LeftButton);
    });
}

void CanvasEtiqueta::mouseMoveEvent(QMouseEvent* event) {
    executa([&] {
        // An empty result leaves the current cursor as it is.
        if (const std::optional<Qt::CursorShape> cursor =
                logica_->MouseMove(event->position().toPoint()))
            setCursor(*cursor);
    });
}

void CanvasEtiqueta::mouseReleaseEvent(QMouseEvent*) {
    executa([&] { logica_->MouseUp(); });
}

void CanvasEtiqueta::keyPressEvent(QKeyEvent* event) {
    // Stays false when no logic is linked or the action fails before assigning it; the key then
    // goes to QWidget, which lets the parent have it.
    bool tomada = false;
    executa([&] { tomada = logica_->TeclaCanvas(event->key(), event->modifiers()); });
    if (tomada)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void CanvasEtiqueta::dragEnterEvent(QDragEnterEvent* event) {
    if (logica_ && event->source() == paleta_ && logica_->PodeSoltar(dadoArrastado()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Repeats the test of dragEnterEvent because Qt asks again on each move.
void CanvasEtiqueta::dragMoveEvent(QDragMoveEvent* event) {
    if (logica_ && event->source() == paleta_ && logica_->PodeSoltar(dadoArrastado()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CanvasEtiqueta::dropEvent(QDropEvent* event) {
    // Checked again so that a drop from another source is not taken for the palette's current
    // item.
    if (!logica_ || event->source() != paleta_) return;
    const int dado = dadoArrastado();
    executa([&] { logica_->Solta(dado, event->position().toPoint()); });
    event->acceptProposedAction();
}

}  // namespace zefra
