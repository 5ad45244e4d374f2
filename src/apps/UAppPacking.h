#pragma once

#include <memory>
#include <optional>

#include "apps/AppSettings.h"
#include "core/UAppForm.h"
#include "platform/dataset/ClientDataSet.h"

namespace Ui {
class TFAppPacking;
}

class QLineEdit;
class QTableView;

namespace zefra {

// The order packing check window.
class TFAppPacking : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppPacking(QWidget* parent = nullptr);
    ~TFAppPacking() override;

    // The number of the sales order being checked (digits only).
    QLineEdit* eNumPedido() const;
    // The checked order's volumes: one row per volume number and product.
    TClientDataSet* CDSVolumes() const { return cdsVolumes_; }
    // The volume count the label window takes for this order: the number of
    // distinct volume numbers in CDSVolumes (one volume may hold several
    // product rows), 1 when CDSVolumes is closed, nothing when it is open and
    // empty.
    std::optional<int> fQtdVolumesEtiqueta() const;
    // The order's lines.
    TClientDataSet* CDSItem() const { return cdsItem_; }
    QTableView* DBGrid() const;
    const TPackingConfig& config() const { return config_; }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    std::unique_ptr<Ui::TFAppPacking> ui_;
    TPackingConfig config_;
    TClientDataSet* cdsItem_;
    TClientDataSet* cdsVolumes_;
};

// The window while it exists; nil otherwise.
extern TFAppPacking* FAppPacking;

}  // namespace zefra
