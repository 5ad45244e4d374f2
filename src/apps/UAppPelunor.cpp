#include "apps/UAppPelunor.h"

#include "apps/AppSettings.h"
#include "apps/PelunorTabelas.h"
#include "core/UDMGlobals.h"
#include "platform/clock/Clock.h"
#include "platform/dataset/view/DataSetModel.h"
#include "ui_UAppPelunor.h"

namespace zefra {

TFAppPelunor* FAppPelunor = nullptr;

TFAppPelunor::TFAppPelunor(QWidget* parent)
    : TAppForm(parent),
      ui_(std::make_unique<Ui::TFAppPelunor>()),
      cdsRegra_(new TClientDataSet(this)),
      cdsMoeda_(new TClientDataSet(this)) {
    ui_->setupUi(this);
    cdsRegra_->setObjectName(QStringLiteral("CDSRegra"));
    cdsMoeda_->setObjectName(QStringLiteral("CDSMoeda"));
    auto* regras = new DataSetModel(cdsRegra_, this);
    regras->setColumns(
        {{QStringLiteral("ORDEM"), QStringLiteral("ORDEM"), 43, QColor()},
         {QStringLiteral("VALOR_DE"), QStringLiteral("Valor unitário - de"), 105, QColor()},
         {QStringLiteral("VALOR_ATE"), QStringLiteral("Valor unitário - até"), 105, QColor()},
         {QStringLiteral("PERCENTUAL"), QStringLiteral("Percentual comissão"), 110, QColor()}});
    regras->attachView(ui_->DBGrid1);
    auto* moeda = new DataSetModel(cdsMoeda_, this);
    moeda->setColumns({{QStringLiteral("DATA"), QStringLiteral("Data"), 70, QColor()},
                       {QStringLiteral("VALOR"), QStringLiteral("Valor"), 71, QColor()}});
    moeda->attachView(ui_->DBGridMoeda);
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
    // A file that cannot be read is reported and leaves its table empty;
    // the other one still loads.
    runHandler("pCarregarRegras", [this] { pCarregarRegras(*cdsRegra_, fArquivoRegrasPelunor()); });
    runHandler("pCarregarMoeda", [this] { pCarregarMoeda(*cdsMoeda_, fArquivoMoedaDolar()); });
    ui_->eMoeda->setCurrentIndex(0);
    ui_->eMoeda->setCurrentIndex(
        fMoedaComissaoIndex(pubPATH + QStringLiteral("regras_pelunor.ini")));
}

void TFAppPelunor::FormClose(TCloseAction& action) {
    action = TCloseAction::caFree;
}

}  // namespace zefra
