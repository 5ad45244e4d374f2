#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "apps/PackingLogic.h"
#include "core/UAppForm.h"
#include "platform/dataset/ClientDataSet.h"

namespace Ui {
class TFAppPacking;
}

class QLineEdit;
class QTableView;
class QWidget;

namespace zefra {

class DataSetModel;

// The order packing check window: the widgets of a TPackingLogic, which does
// the work. The launcher opens it modally with FAppPacking set while it
// exists; the label printing form it opens reads eNumPedido() and the volume
// count from it.
class TFAppPacking : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppPacking(QWidget* parent = nullptr);
    ~TFAppPacking() override;

    // The number of the sales order being checked (digits only).
    QLineEdit* eNumPedido() const;
    // The checked order's volumes: one row per volume number and product.
    TClientDataSet* CDSVolumes() const { return &logic_->CDSVolumes; }
    // The order's lines.
    TClientDataSet* CDSItem() const { return &logic_->CDSItem; }
    // The volume count the label form takes: nothing when the volume list is
    // open and empty, 1 when it is closed, else the number of distinct volumes.
    std::optional<int> fQtdVolumesEtiqueta() const { return logic_->fQtdVolumesEtiqueta(); }
    QTableView* DBGrid() const;
    QTableView* DBGrid1() const;
    // The check itself (tests drive it; the widgets follow after each action).
    TPackingLogic& logic() const { return *logic_; }

    // Runs one action of the check and shows its outcome; an action asked for
    // while another runs (a click while the ERP is being read) is ignored.
    void executar(const std::function<void()>& acao);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ligarControles();
    void mostrar();
    void mostrarStatus(const QString& texto);
    void focar(TCampoPacking campo, bool selecionar);
    void abrirFormEtiqueta();
    QLineEdit* campo(TCampoPacking campo) const;

    std::unique_ptr<Ui::TFAppPacking> ui_;
    std::unique_ptr<TPackingLogic> logic_;
    DataSetModel* itemModel_ = nullptr;
    DataSetModel* volumeModel_ = nullptr;
    bool mostrando_ = false;
    bool ocupado_ = false;
};

// The window while it exists; nil otherwise.
extern TFAppPacking* FAppPacking;

// How the packing window makes the label printing form it opens on
// completion: `criar` makes the form as a child of the packing window and
// stores it in its global; `limpar` clears that global once the window has
// freed the form. The program installs the label printing form at start
// (pInstalarFormEtiquetaPacking); tests may install a stand-in. Unset, no
// form opens.
struct TFormEtiquetaPacking {
    std::function<TAppForm*(QWidget* parent)> criar;
    std::function<void()> limpar;
};
extern TFormEtiquetaPacking pubFormEtiquetaPacking;

// Installs the form class T, held in `global` while it exists.
template <class T>
void pInstalarFormEtiquetaPacking(T*& global) {
    pubFormEtiquetaPacking.criar = [&global](QWidget* parent) -> TAppForm* {
        global = new T(parent);
        return global;
    };
    pubFormEtiquetaPacking.limpar = [&global] { global = nullptr; };
}

}  // namespace zefra
