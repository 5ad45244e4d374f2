#pragma once

#include <QColor>
#include <QHash>
#include <functional>
#include <memory>

#include "apps/AppSettings.h"
#include "apps/coletor/Coletor.h"
#include "core/UAppForm.h"

class QLabel;
class QTableView;

namespace Ui {
class TFAppColetor;
}

namespace zefra {

// The stock count window, fed by a data collector's file. It hands what its
// controls hold to the count (coletor::TColetor) and shows its two lists.
class TFAppColetor : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppColetor(QWidget* parent = nullptr);
    ~TFAppColetor() override;

    coletor::TColetor& coletor() { return *coletor_; }
    const TColetorLayout& layout() const { return layout_; }

    // Prepares the window and reads the file layout of the current account.
    void pInicio();
    // Tab "Config": saves the layout; "Configurar layout do arquivo" opens it.
    void Label10Click();
    void Label9Click();
    void CheckQuebraColunaClick();
    // "...": discards the lists, asks for the file, loads the locations once.
    void bOpenFileClick();
    void labCarregarLocaisClick();
    void pLocaisEstoque();
    // "Ler arquivo": checks, then reads, compares and counts.
    void labLerArquivoClick();
    void LendoDados();
    // Progress on the yellow panel; an empty text folds it.
    void pMsgTela(const QString& text, int current = 0, int total = 0);
    // The action, the date and a new file discard what was read.
    void ComboAcaoChange();
    void eDataAjusteExit();
    // The font colour of a row of the file list: red when no product matched.
    QColor DBGridColetorDrawColumnCell(int row) const;
    void DBGridColetorTitleClick(int column);
    void dbGridpsqTitleClick(int column);
    void comboFiltroChange();
    void labResumoClick();
    void Label1Click();
    void LabDadosCSVClick();
    void LabProdutosCSVClick();
    void bAtualizarOmieClick();

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupGrids();
    void setupLinks();
    coletor::PedidoLeitura pedido() const;
    void mostrarContadores();
    void setTabs(bool config);
    void exportar(const std::function<void()>& export_);

    std::unique_ptr<Ui::TFAppColetor> ui_;
    coletor::TColetor* coletor_;
    TColetorLayout layout_;
    QHash<QObject*, void (TFAppColetor::*)()> links_;
    int filtroAtual_ = 0;
    quint64 lastPump_ = 0;
};

// The collector settings file and the current account's section in it, set
// each time the window is shown.
extern QString sPathINI;
extern QString sVarINI;

// The window while it exists; nil otherwise.
extern TFAppColetor* FAppColetor;

}  // namespace zefra
