#include "apps/UAppPelunor.h"

#include "apps/AppSettings.h"
#include "core/UDMGlobals.h"
#include "platform/clock/Clock.h"
#include "ui_UAppPelunor.h"

namespace zefra {

TFAppPelunor* FAppPelunor = nullptr;

TFAppPelunor::TFAppPelunor(QWidget* parent)
    : TAppForm(parent), ui_(std::make_unique<Ui::TFAppPelunor>()) {
    ui_->setupUi(this);
}

TFAppPelunor::~TFAppPelunor() = default;

void TFAppPelunor::FormShow() {
    ui_->PC->setCurrentWidget(ui_->TabMoeda);
    ui_->PC->setTabVisible(ui_->PC->indexOf(ui_->TabJSON), false);
    ui_->PC->setTabVisible(ui_->PC->indexOf(ui_->TabPedidos), false);
    ui_->Memo1->clear();
    ui_->mMoeda->clear();
    ui_->eProjeto->clear();
    ui_->ckUpdate->setChecked(true);
    const QDate today = appClock().now().date();
    ui_->eDataINI->setDate(today.addDays(-30));
    ui_->eDataFIM->setDate(today);
    ui_->eMoeda->setCurrentIndex(0);
    ui_->eMoeda->setCurrentIndex(
        fMoedaComissaoIndex(pubPATH + QStringLiteral("regras_pelunor.ini")));
}

void TFAppPelunor::FormClose(TCloseAction& action) {
    action = TCloseAction::caFree;
}

}  // namespace zefra
