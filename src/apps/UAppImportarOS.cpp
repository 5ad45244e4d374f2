#include "apps/UAppImportarOS.h"

#include <QHeaderView>
#include <QTableWidget>

#include "ui_UAppImportarOS.h"

namespace zefra {

TFAppImportarOS* FAppImportarOS = nullptr;

TFAppImportarOS::TFAppImportarOS(QWidget* parent)
    : TAppForm(parent), ui_(std::make_unique<Ui::TFAppImportarOS>()) {
    ui_->setupUi(this);
    // One row and one column, none fixed, until a sheet is read.
    ui_->StringGrid1->setRowCount(1);
    ui_->StringGrid1->setColumnCount(1);
    ui_->StringGrid1->horizontalHeader()->setDefaultSectionSize(100);
    ui_->StringGrid1->verticalHeader()->setDefaultSectionSize(20);
}

TFAppImportarOS::~TFAppImportarOS() = default;

void TFAppImportarOS::LimpaGrid(QTableWidget* grid) {
    // Every cell but those of the first row; the size stays.
    for (int row = 1; row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->columnCount(); ++col)
            if (QTableWidgetItem* cell = grid->item(row, col)) cell->setText(QString());
}

void TFAppImportarOS::FormShow() {
    ui_->PC->setCurrentWidget(ui_->TabSheet2);
    ui_->eArquivo->clear();
    LimpaGrid(ui_->StringGrid1);
}

void TFAppImportarOS::FormClose(TCloseAction& action) {
    action = TCloseAction::caFree;
}

}  // namespace zefra
