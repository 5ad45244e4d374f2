#include "apps/UAppIMS.h"

#include <QDir>
#include <QRegularExpressionValidator>

#include "apps/AppSettings.h"
#include "apps/IMSGlobals.h"
#include "platform/clock/Clock.h"
#include "ui_UAppIMS.h"

namespace zefra {

TFAppIMS* FAppIMS = nullptr;

TFAppIMS::TFAppIMS(QWidget* parent) : TAppForm(parent), ui_(std::make_unique<Ui::TFAppIMS>()) {
    ui_->setupUi(this);
    ui_->eCodIMS->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), this));
    ui_->eFlag->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d?")), this));
}

TFAppIMS::~TFAppIMS() = default;

void TFAppIMS::FormShow() {
    ui_->PC->setCurrentWidget(ui_->TabSheet1);
    sEmpRazao = QString(30, QLatin1Char(' '));
    sEmpCNPJ = QString(14, QLatin1Char(' '));
    ui_->eCodIMS->clear();
    ui_->eFlag->clear();
    const QDate today = appClock().now().date();
    ui_->eDataIni->setDate(today);
    ui_->eDataFim->setDate(today);
    ui_->mLog->clear();
    // A folder that does not exist leaves the choice as it was.
    const QString pasta = fPastaPadraoIMS();
    if (QDir(pasta).exists()) ui_->ePasta->setText(QDir::toNativeSeparators(pasta));
    ui_->eCodIMS->setFocus();
}

void TFAppIMS::FormClose(TCloseAction& action) {
    action = TCloseAction::caFree;
}

}  // namespace zefra
