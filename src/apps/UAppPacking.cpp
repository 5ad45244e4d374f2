#include "apps/UAppPacking.h"

#include <QRegularExpressionValidator>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesGrid.h"
#include "platform/dataset/view/DataSetModel.h"
#include "ui_UAppPacking.h"

namespace zefra {

TFAppPacking* FAppPacking = nullptr;

namespace {

void defineItems(TClientDataSet& items) {
    TFieldDefs& defs = items.FieldDefs();
    defs.Add(QStringLiteral("codigo_produto"), ftString, 50);
    defs.Add(QStringLiteral("codigo"), ftString, 50);
    defs.Add(QStringLiteral("descricao"), ftString, 200);
    defs.Add(QStringLiteral("ean"), ftString, 20);
    defs.Add(QStringLiteral("unidade"), ftString, 10);
    defs.Add(QStringLiteral("caracteristica"), ftString, 200);
    defs.Add(QStringLiteral("caract_volumes"), ftInteger);
    defs.Add(QStringLiteral("caract_embcom"), ftInteger);
    defs.Add(QStringLiteral("quantidade"), ftInteger);
    defs.Add(QStringLiteral("quantidade_lido"), ftInteger);
}

void defineVolumes(TClientDataSet& volumes) {
    TFieldDefs& defs = volumes.FieldDefs();
    defs.Add(QStringLiteral("codigo_produto"), ftString, 20);
    defs.Add(QStringLiteral("codigo"), ftString, 50);
    defs.Add(QStringLiteral("volume"), ftInteger);
    defs.Add(QStringLiteral("quantidade"), ftInteger);
    defs.Add(QStringLiteral("descricao"), ftString, 500);
}

}  // namespace

TFAppPacking::TFAppPacking(QWidget* parent)
    : TAppForm(parent),
      ui_(std::make_unique<Ui::TFAppPacking>()),
      cdsItem_(new TClientDataSet(this)),
      cdsVolumes_(new TClientDataSet(this)) {
    ui_->setupUi(this);
    cdsItem_->setObjectName(QStringLiteral("CDSItem"));
    cdsVolumes_->setObjectName(QStringLiteral("CDSVolumes"));
    defineItems(*cdsItem_);
    defineVolumes(*cdsVolumes_);
    cdsVolumes_->CreateDataSet();
    // The status panel is a yellow strip while it shows a message.
    QPalette yellow = ui_->pMSG->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    ui_->pMSG->setPalette(yellow);
    ui_->pMSG->setAutoFillBackground(true);
    ui_->eNumPedido->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
}

TFAppPacking::~TFAppPacking() = default;

QTableView* TFAppPacking::DBGrid() const {
    return ui_->DBGrid;
}

QLineEdit* TFAppPacking::eNumPedido() const {
    return ui_->eNumPedido;
}

void TFAppPacking::FormCreate() {
    // The two fields the check adds to every order line.
    TFieldDefs& defs = cdsItem_->FieldDefs();
    if (defs.IndexOf(QStringLiteral("qtd_esperada")) < 0)
        defs.Add(QStringLiteral("qtd_esperada"), ftInteger);
    if (defs.IndexOf(QStringLiteral("status")) < 0)
        defs.Add(QStringLiteral("status"), ftString, 100);
    cdsItem_->CreateDataSet();
    cdsItem_->FieldByName(QStringLiteral("qtd_esperada"))
        .setDisplayLabel(QStringLiteral("Qtd Esperada"));
    cdsItem_->FieldByName(QStringLiteral("status")).setDisplayLabel(QStringLiteral("Status"));
    auto* model = new DataSetModel(cdsItem_, this);
    model->setReadOnly(true);
    const QColor destaque(0xFF, 0xF2, 0xCC);
    auto column = [](const char* field, const char* title, QColor background = QColor()) {
        return DataSetColumn{QString::fromUtf8(field), QString::fromUtf8(title), 0, background};
    };
    model->setColumns(
        {column("codigo", "Código"), column("ean", "EAN"), column("descricao", "Descrição"),
         column("unidade", "Unidade"), column("caracteristica", "Característica"),
         column("quantidade", "Quantidade", destaque), column("caract_volumes", "Volumes (Caract)"),
         column("caract_embcom", "Embalagem com (Caract)"),
         column("quantidade_lido", "Qtd Conferido", destaque), column("status", "Status")});
    model->attachView(ui_->DBGrid);
    ui_->eNumPedido->clear();
    config_ = fLerConfigPacking(pubARQ_CONFIG, pubAPP_KEY);
}

void TFAppPacking::FormShow() {
    sizeToScreen();
    setWindowTitle(QStringLiteral("Picking ") + pubAPP_NOME);
    DM->pMostraMsg(ui_->pMSG, QStringLiteral("DESTROY"));
    ui_->labAPP->setText(pubAPP_NOME);
}

void TFAppPacking::FormClose(TCloseAction& action) {
    pSizeDBGrid(ui_->DBGrid, pubARQ_CONFIG, QStringLiteral("GRAVAR"));
    action = TCloseAction::caFree;
}

}  // namespace zefra
