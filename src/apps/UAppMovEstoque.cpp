#include "apps/UAppMovEstoque.h"

#include "ui_UAppMovEstoque.h"

namespace zefra {

TFAppMovEstoque* FAppMovEstoque = nullptr;

TFAppMovEstoque::TFAppMovEstoque(QWidget* parent)
    : TAppForm(parent), ui_(std::make_unique<Ui::TFAppMovEstoque>()) {
    ui_->setupUi(this);
}

TFAppMovEstoque::~TFAppMovEstoque() = default;

void TFAppMovEstoque::FormShow() {
    sizeToScreen();
}

void TFAppMovEstoque::FormClose(TCloseAction& action) {
    action = TCloseAction::caFree;
}

}  // namespace zefra
