/*
 * Shows a modal wait window during long work and records Escape presses meanwhile. abreEspera()
 * builds the window, mensagemEspera() changes its text and fechaEspera() destroys it; a non-null
 * F_ is the mark that it is open. The event filter sets esc_, which opening and closing leave
 * alone, so a caller clears it with limpaEsc() before a new wait. Key presses arrive when events
 * are processed, so long work has to call processaMensagens() now and then.
 */
#include "labels/app/UAppEtiqNovoEspera.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace zefra {

TAmbienteJanelaEtq::TAmbienteJanelaEtq() {
    qApp->installEventFilter(this);
}

TAmbienteJanelaEtq::~TAmbienteJanelaEtq() {
    // qApp is null if the application object was destroyed first.
    if (qApp) qApp->removeEventFilter(this);
}

void TAmbienteJanelaEtq::abreEspera() {
    // Opening twice keeps the first window and is not counted, so one fechaEspera() closes it.
    if (F_) return;
    F_ = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    F_->setObjectName(QStringLiteral("F"));
    F_->setWindowModality(Qt::ApplicationModal);
    F_->setFixedSize(600, 200);
    auto* layout = new QVBoxLayout(F_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    Borda_ = new QFrame(F_.get());
    Borda_->setObjectName(QStringLiteral("Borda"));
    Borda_->setFrameShape(QFrame::Box);
    QPalette palette = Borda_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    Borda_->setPalette(palette);
    Borda_->setAutoFillBackground(true);
    layout->addWidget(Borda_);
    auto* inner = new QVBoxLayout(Borda_);
    inner->setContentsMargins(8, 8, 8, 8);
    MSG_ = new QLabel(Borda_);
    MSG_->setObjectName(QStringLiteral("MSG"));
    MSG_->setWordWrap(true);
    MSG_->setAlignment(Qt::AlignCenter);
    QFont font = MSG_->font();
    font.setPointSize(11);
    font.setBold(true);
    MSG_->setFont(font);
    inner->addWidget(MSG_);
    // On an available area of 1920 x 1040 at the origin, the centre (959, 519) less the window's
    // own centre (299, 99) puts the corner at (660, 420).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        F_->move(screen->availableGeometry().center() - F_->rect().center());
    F_->show();
    // Drawn now, because the caller may block the event loop right after this returns.
    F_->repaint();
    QCoreApplication::processEvents();
}

void TAmbienteJanelaEtq::mensagemEspera(const QString& texto) {
    if (!MSG_) return;
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    MSG_->setText(t.trimmed());
    MSG_->repaint();
}

void TAmbienteJanelaEtq::fechaEspera() {
    // The frame and label are children of F_ and die with it, so the plain pointers are cleared
    // along with it.
    MSG_ = nullptr;
    Borda_ = nullptr;
    F_.reset();
}

void TAmbienteJanelaEtq::processaMensagens() {
    QCoreApplication::processEvents();
}

bool TAmbienteJanelaEtq::eventFilter(QObject* watched, QEvent* event) {
    // While the wait window is up, Escape asks the running query to stop; it
    // must not also close a dialog.
    if (F_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            // Qt sends ShortcutOverride ahead of the KeyPress. Both are swallowed, but just the
            // press sets the flag.
            if (event->type() == QEvent::KeyPress) esc_ = true;
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zefra
