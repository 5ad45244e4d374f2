#pragma once

#include <QDialog>
#include <functional>

class QCloseEvent;
class QKeyEvent;
class QShowEvent;

namespace zefra {

// What a window does with itself once it is closed.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// Base of the app windows the launcher opens modally. The creator builds the
// widgets, stores the window in its form variable and only then runs the
// create handler, so a window may refer to itself through its variable while
// it is created and shown. Exceptions leaving a handler are shown as a message
// instead of crossing the event loop.
class TAppForm : public QDialog {
    Q_OBJECT
public:
    explicit TAppForm(QWidget* parent = nullptr);

    // Runs the create handler (FormCreate); called once by the creator.
    void DoCreate();
    // The close action the close handler chose last (caHide until one ran).
    TCloseAction closeAction() const { return closeAction_; }

    // Window frame as the launcher sets it before the modal run: sizeable,
    // system menu and minimise button, centred on the screen when shown.
    void applyLauncherStyle();

protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormClose(TCloseAction& action) { action = TCloseAction::caHide; }

    // Width and height of the screen the window is shown on.
    static QSize screenSize();
    // The app windows' usual size: the screen less 30 pixels wide and 50 high.
    void sizeToScreen();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void centreOnScreen();

    TCloseAction closeAction_ = TCloseAction::caHide;
    bool centreOnShow_ = false;
};

// Runs `handler`; an exception becomes an error message with its text.
// Returns false when one was caught.
bool runHandler(const char* where, const std::function<void()>& handler);

}  // namespace zefra
