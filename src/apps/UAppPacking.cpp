#include "apps/UAppPacking.h"

#include <QRegularExpressionValidator>

#include "core/UDMGlobals.h"
#include "ui_UAppPacking.h"

namespace zefra {

TFAppPacking* FAppPacking = nullptr;

TFAppPacking::TFAppPacking(QWidget* parent)
    : TAppForm(parent), ui_(std::make_unique<Ui::TFAppPacking>()) {
    ui_->setupUi(this);
    ui_->eNumPedido->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
}

TFAppPacking::~TFAppPacking() = default;

QLineEdit* TFAppPacking::eNumPedido() const {
    return ui_->eNumPedido;
}

void TFAppPacking::FormCreate() {
    ui_->eNumPedido->clear();
    config_ = fLerConfigPacking(pubARQ_CONFIG, pubAPP_KEY);
}

void TFAppPacking::FormShow() {
    const QSize screen = screenSize();
    resize(screen.width() - 30, screen.height() - 50);
    setWindowTitle(QStringLiteral("Picking ") + pubAPP_NOME);
    ui_->pMSG->setFixedHeight(1);
    ui_->labAPP->setText(pubAPP_NOME);
}

void TFAppPacking::FormClose(TCloseAction& action) {
    action = TCloseAction::caFree;
}

}  // namespace zefra
