#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/LauncherData.h"
#include "core/UAppForm.h"
#include "platform/ui/UserInterface.h"

class QFrame;
class QLabel;
class QMenu;
class QScrollArea;

namespace Ui {
class TFPrincipal;
}

namespace zefra {

class RadioGroup;

// What the launcher asks of the desktop; tests put recorders in their place.
struct LauncherHooks {
    std::function<void()> terminate;   // ends the program once the message loop runs
    std::function<void()> trimMemory;  // gives unused memory back after a window closes
    std::function<bool(const QString&)> openAddress;  // opens a web page in the browser
};
LauncherHooks defaultLauncherHooks();

// The text that "Copiar" puts on the clipboard.
extern QString sClipboard;

// The launcher: lists the registered ERP accounts, makes the chosen one the
// current account and opens one app window at a time, modally.
class TFPrincipal : public QWidget {
    Q_OBJECT
public:
    explicit TFPrincipal(LauncherData& data, LauncherHooks hooks = defaultLauncherHooks(),
                         QWidget* parent = nullptr);
    ~TFPrincipal() override;

    void FormCreate();
    void FormShow();
    void CarregaListaAPP();
    void ListAPPClick();
    void cbListaAPPChange();
    void CarregaAPP();
    void rgModuloClick();
    void butXLSimportarClick();
    // Creates the window into `form`, shows it modally, frees it and clears
    // `form`: the variable holds the window exactly while it exists.
    template <class T>
    void ChamaForms(T*& form, bool contaObrigatoria);
    void TrimAppMemorySize();
    void FormDestroy();
    void labTermosClick();
    void Copiar1Click();
    // A grid cell's field value as text; nothing when the column has no field
    // or the field is null.
    void DBGrid2CellClick(const std::optional<QString>& fieldText);
    void DefaultFormClose(TCloseAction& action);
    bool hasSelectedAccount() const;

    // Components.
    RadioGroup* ListAPP() const;
    RadioGroup* rgModulo() const;
    QScrollArea* ScrollBox1() const;
    QFrame* pDados() const;
    QLabel* labCNPJ() const;
    QLabel* labDB() const;
    QLabel* labTermos() const;
    QMenu* PopupMenu1() const { return popupMenu_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setListHeight(int height);
    void centreOnDesktop();

    std::unique_ptr<Ui::TFPrincipal> ui_;
    LauncherData& data_;
    LauncherHooks hooks_;
    QMenu* popupMenu_ = nullptr;
    bool destroyed_ = false;
};

extern TFPrincipal* FPrincipal;

template <class T>
void TFPrincipal::ChamaForms(T*& form, bool contaObrigatoria) {
    if (contaObrigatoria && !hasSelectedAccount()) {
        ShowMessage(QStringLiteral("Selecione um aplicativo antes de prosseguir"));
        return;
    }
    {
        // Declared first so that it runs last: the window is gone before its
        // variable is cleared, on every path.
        struct Clear {
            T*& var;
            ~Clear() { var = nullptr; }
        } clear{form};
        std::unique_ptr<T> owner(new T(this));
        form = owner.get();  // before the create handler, which may use it
        owner->DoCreate();
        owner->applyLauncherStyle();
        owner->setVisible(false);
        owner->exec();
        owner.reset();
    }
    TrimAppMemorySize();
}

}  // namespace zefra
