#pragma once

#include <memory>

#include "core/UAppForm.h"

namespace Ui {
class TFAppMovEstoque;
}

namespace zefra {

// The manual stock movement window.
class TFAppMovEstoque : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppMovEstoque(QWidget* parent = nullptr);
    ~TFAppMovEstoque() override;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    std::unique_ptr<Ui::TFAppMovEstoque> ui_;
};

// The window while it exists; nil otherwise.
extern TFAppMovEstoque* FAppMovEstoque;

}  // namespace zefra
