#include "core/UAppForm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <exception>

#include "platform/ui/UserInterface.h"

namespace zefra {

bool runHandler(const char* where, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), MsgKind::Error, MsgOk);
    } catch (...) {
        MessageDlg(QStringLiteral("Erro inesperado em %1.").arg(QString::fromUtf8(where)),
                   MsgKind::Error, MsgOk);
    }
    return false;
}

TAppForm::TAppForm(QWidget* parent) : QDialog(parent) {
    // The app windows are white like the launcher.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void TAppForm::DoCreate() {
    runHandler("FormCreate", [this] { FormCreate(); });
}

void TAppForm::applyLauncherStyle() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setWindowState(Qt::WindowNoState);
    setSizeGripEnabled(true);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    centreOnShow_ = true;
}

QSize TAppForm::screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

void TAppForm::sizeToScreen() {
    const QSize screen = screenSize();
    resize(screen.width() - 30, screen.height() - 50);
}

void TAppForm::centreOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void TAppForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Restoring from the task bar is no new showing.
    if (event->spontaneous()) return;
    runHandler("FormShow", [this] { FormShow(); });
    if (centreOnShow_) centreOnScreen();
}

void TAppForm::closeEvent(QCloseEvent* event) {
    TCloseAction action = TCloseAction::caHide;
    runHandler("FormClose", [&] { FormClose(action); });
    closeAction_ = action;
    if (action == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    // Freeing is the creator's job: it owns the window and frees it after the
    // modal run, whichever action was chosen.
    QDialog::closeEvent(event);
}

void TAppForm::keyPressEvent(QKeyEvent* event) {
    // A plain window does not close on Esc: a stray key from a scanner or a
    // hurried operator must not throw away a check in progress.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zefra
