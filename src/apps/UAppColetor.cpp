#include "apps/UAppColetor.h"

#include "core/UDMGlobals.h"
#include "ui_UAppColetor.h"

namespace zefra {

TFAppColetor* FAppColetor = nullptr;
QString sPathINI;
QString sVarINI;

TFAppColetor::TFAppColetor(QWidget* parent)
    : TAppForm(parent), ui_(std::make_unique<Ui::TFAppColetor>()) {
    ui_->setupUi(this);
}

TFAppColetor::~TFAppColetor() = default;

void TFAppColetor::pInicio() {
    sPathINI = pubPATH + QStringLiteral("PARAMETROS_COLETOR.ini");
    sVarINI = QStringLiteral("COLETOR_") + pubAPP_KEY;
    layout_ = fLerLayoutColetor(sPathINI, sVarINI);
    ui_->eDelimiter->setText(layout_.delimitador);
    ui_->eColCodigo->setText(layout_.colProduto);
    ui_->eColQuantidade->setText(layout_.colQuantidade);
    ui_->eColCusto->setText(layout_.colCusto);
}

void TFAppColetor::FormShow() {
    pInicio();
}

void TFAppColetor::FormClose(TCloseAction& action) {
    action = TCloseAction::caFree;
}

}  // namespace zefra
