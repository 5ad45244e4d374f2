#pragma once

#include <memory>

#include "apps/movestoque/MovEstoque.h"
#include "core/UAppForm.h"

namespace Ui {
class TFAppMovEstoque;
}

namespace zefra {

// The manual stock movement window: a movement type, then one line per
// product read, then one stock adjustment per line (movestoque::TMovEstoque).
class TFAppMovEstoque : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppMovEstoque(QWidget* parent = nullptr);
    ~TFAppMovEstoque() override;

    movestoque::TMovEstoque& movimento() { return *movimento_; }

    void pNOVOMovimento();
    void bNovoMovimentoClick();
    // Choosing a movement type locks the options and opens the item entry.
    void cbTipoMOVChange();
    void eCODIGOExit();
    // Enter in the code field searches and brings the focus back, text selected.
    void eCODIGOKeyPress(int key);
    void pPesquisaProduto();
    void pProdutosCache();
    void bConcluirClick();
    void pProcessarMovimentos();

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void status(const QString& text);

    std::unique_ptr<Ui::TFAppMovEstoque> ui_;
    movestoque::TMovEstoque* movimento_;
    bool pesquisando_ = false;  // a search runs (its messages move the focus)
};

// The window while it exists; nil otherwise.
extern TFAppMovEstoque* FAppMovEstoque;

}  // namespace zefra
