#pragma once

#include <QWidget>
#include <functional>

class QTreeWidget;

namespace zefra {

class EditorEtiqueta;

// The paint box of the layout editor: paints the label through the editor
// logic and hands it the mouse, the keys it has while it holds the focus, and
// the fields dropped on it from the palette tree.
class CanvasEtiqueta : public QWidget {
    Q_OBJECT
public:
    explicit CanvasEtiqueta(QWidget* parent = nullptr);

    // Set once by the window; neither is owned.
    void liga(EditorEtiqueta* logica, QTreeWidget* paleta);
    // The palette node being dragged (its data), 0 when it is no field.
    int dadoArrastado() const;

    // Whatever a handler throws ends here as an error message.
    std::function<void(const std::function<void()>&)> guarda;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void executa(const std::function<void()>& acao);

    EditorEtiqueta* logica_ = nullptr;
    QTreeWidget* paleta_ = nullptr;
};

}  // namespace zefra
