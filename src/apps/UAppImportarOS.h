#pragma once

#include <memory>

#include "core/UAppForm.h"

namespace Ui {
class TFAppImportarOS;
}

namespace zefra {

class TClientDataSet;
class TStringGrid;

// The service-order spreadsheet import window: the first sheet of a workbook
// on the tab "Arquivo original", its service-order lines on "Dados carregados".
class TFAppImportarOS : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppImportarOS(QWidget* parent = nullptr);
    ~TFAppImportarOS() override;

    // The sheet's cells and the lines taken from them.
    TStringGrid* StringGrid1() const { return grid_; }
    TClientDataSet* CDSArq() const { return cdsArq_; }

    // "...": the open-file dialog; a file chosen goes into eArquivo.
    void bOpenFileClick();
    // "Ler arquivo": the workbook named in eArquivo into the grid and the
    // lines. A missing file gets its message and changes nothing; a file that
    // is no workbook gets the reader's message, the grid cleared and the
    // earlier lines kept.
    void bPesquisarClick();

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    std::unique_ptr<Ui::TFAppImportarOS> ui_;
    TStringGrid* grid_;
    TClientDataSet* cdsArq_;
};

// The window while it exists; nil otherwise.
extern TFAppImportarOS* FAppImportarOS;

}  // namespace zefra
