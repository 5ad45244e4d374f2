#include "labels/app/UAppEtiqNovo.h"

#include "core/UDMGlobals.h"
#include "ui_UAppEtiqNovo.h"

namespace zefra {

TFAppEtiqNovo* FAppEtiqNovo = nullptr;

TFAppEtiqNovo::TFAppEtiqNovo(QWidget* parent)
    : TAppForm(parent), ui_(std::make_unique<Ui::TFAppEtiqNovo>()) {
    ui_->setupUi(this);
}

TFAppEtiqNovo::~TFAppEtiqNovo() = default;

void TFAppEtiqNovo::FormShow() {
    sizeToScreen();
    ui_->labAPP->setText(pubAPP_NOME);
}

void TFAppEtiqNovo::FormClose(TCloseAction& action) {
    action = TCloseAction::caFree;
}

}  // namespace zefra
