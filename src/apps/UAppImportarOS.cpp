/*
 * Loads a workbook in two stages: fXlsToStringGrid puts the cells in grid_, then pProcessarXLS
 * takes the service-order lines from grid_ into cdsArq_. Each store has its own model and view, so
 * both stages stay visible side by side in the window. The path travels only through eArquivo,
 * whether the dialog filled it or it was typed.
 */
#include "apps/UAppImportarOS.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>

#include "apps/importaros/ImportarOS.h"
#include "apps/importaros/StringGrid.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/view/DataSetModel.h"
#include "platform/ui/UserInterface.h"
#include "ui_UAppImportarOS.h"

namespace zefra {

TFAppImportarOS* FAppImportarOS = nullptr;

TFAppImportarOS::TFAppImportarOS(QWidget* parent)
    : TAppForm(parent),
      ui_(std::make_unique<Ui::TFAppImportarOS>()),
      grid_(new TStringGrid(this)),
      cdsArq_(new TClientDataSet(this)) {
    ui_->setupUi(this);
    cdsArq_->setObjectName(QStringLiteral("CDSArq"));
    ui_->StringGrid1->setModel(new StringGridModel(grid_, this));
    ui_->StringGrid1->horizontalHeader()->setDefaultSectionSize(100);
    ui_->StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    ui_->StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    // The dataset gets its structure first; the model built on it next names its columns by field.
    pCriarArq(*cdsArq_);
    auto* lines = new DataSetModel(cdsArq_, this);
    lines->setReadOnly(true);
    lines->setColumns(
        {{QStringLiteral("Status"), QStringLiteral("Status"), 50, QColor()},
         {QStringLiteral("arqCNPJ"), QStringLiteral("CNPJ"), 120, QColor()},
         {QStringLiteral("cliente"), QStringLiteral("Cliente"), 200, QColor()},
         {QStringLiteral("arqPEDIDO"), QStringLiteral("Pedido"), 60, QColor()},
         {QStringLiteral("arqSERVCod"), QStringLiteral("Cód.Serviço"), 65, QColor()},
         {QStringLiteral("arqSERVDescr"), QStringLiteral("Descrição Serviço"), 100, QColor()},
         {QStringLiteral("arqQTD"), QStringLiteral("Qtd"), 50, QColor()},
         {QStringLiteral("arqVALORunit"), QStringLiteral("V.Unitário"), 70, QColor()},
         {QStringLiteral("arqVALORtotal"), QStringLiteral("Valor Total"), 70, QColor()},
         {QStringLiteral("arqOBS"), QStringLiteral("Observações"), 200, QColor()},
         {QStringLiteral("cCidPrestServ"), QStringLiteral("Cidade Prestação Serviço"), 200,
          QColor()}});
    lines->attachView(ui_->DBGrid1);

    connect(ui_->bOpenFile, &QPushButton::clicked, this,
            [this] { runHandler("bOpenFileClick", [this] { bOpenFileClick(); }); });
    connect(ui_->bPesquisar, &QPushButton::clicked, this,
            [this] { runHandler("bPesquisarClick", [this] { bPesquisarClick(); }); });
}

TFAppImportarOS::~TFAppImportarOS() = default;

void TFAppImportarOS::bOpenFileClick() {
    FileDialogRequest request;
    request.title = QStringLiteral("Arquivo de dados do Coletor");
    request.initialDir = QDir::rootPath();
    const QString file = OpenFile(request);
    // A cancelled dialog returns an empty name, and the path already in the field stays.
    if (!file.isEmpty()) ui_->eArquivo->setText(QDir::toNativeSeparators(file));
}

void TFAppImportarOS::bPesquisarClick() {
    const QString path = ui_->eArquivo->text();
    // isFile is false for a folder and for an empty path too, so both end in this message before
    // the grid or the lines are touched.
    if (!QFileInfo(path).isFile()) {
        ShowMessage(QStringLiteral("Arquivo %1\nnão foi encontrado").arg(path));
        return;
    }
    fXlsToStringGrid(*grid_, path);
    // The first five rows become headings only if at least one row is left below them: a sheet of
    // 6 rows keeps 1 to scroll, one of 5 is not given fixed rows here.
    if (grid_->RowCount() > 5) grid_->setFixedRows(5);
    pProcessarXLS(*grid_, *cdsArq_);
}

void TFAppImportarOS::FormShow() {
    ui_->PC->setCurrentWidget(ui_->TabSheet2);
    ui_->eArquivo->clear();
    LimpaGrid(*grid_);
}

void TFAppImportarOS::FormClose(TCloseAction& action) {
    // Closing destroys the window, and the grid and lines go with it as its children.
    action = TCloseAction::caFree;
}

}  // namespace zefra
