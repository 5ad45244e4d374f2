#pragma once

#include <memory>

#include "apps/AppSettings.h"
#include "core/UAppForm.h"

namespace Ui {
class TFAppColetor;
}

namespace zefra {

// The stock count window, fed by a data collector's file.
class TFAppColetor : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppColetor(QWidget* parent = nullptr);
    ~TFAppColetor() override;

    // Prepares the window and reads the file layout of the current account.
    void pInicio();
    const TColetorLayout& layout() const { return layout_; }

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    std::unique_ptr<Ui::TFAppColetor> ui_;
    TColetorLayout layout_;
};

// The collector settings file and the current account's section in it, set
// each time the window is shown.
extern QString sPathINI;
extern QString sVarINI;

// The window while it exists; nil otherwise.
extern TFAppColetor* FAppColetor;

}  // namespace zefra
