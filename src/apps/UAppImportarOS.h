#pragma once

#include <memory>

#include "core/UAppForm.h"

namespace Ui {
class TFAppImportarOS;
}

class QTableWidget;

namespace zefra {

// The service-order spreadsheet import window.
class TFAppImportarOS : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppImportarOS(QWidget* parent = nullptr);
    ~TFAppImportarOS() override;

    // Empties every cell of the grid except those of its first row.
    static void LimpaGrid(QTableWidget* grid);

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    std::unique_ptr<Ui::TFAppImportarOS> ui_;
};

// The window while it exists; nil otherwise.
extern TFAppImportarOS* FAppImportarOS;

}  // namespace zefra
