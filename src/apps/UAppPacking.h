#pragma once

#include <memory>

#include "apps/AppSettings.h"
#include "core/UAppForm.h"

namespace Ui {
class TFAppPacking;
}

class QLineEdit;

namespace zefra {

// The order packing check window.
class TFAppPacking : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppPacking(QWidget* parent = nullptr);
    ~TFAppPacking() override;

    // The number of the sales order being checked (digits only).
    QLineEdit* eNumPedido() const;
    const TPackingConfig& config() const { return config_; }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    std::unique_ptr<Ui::TFAppPacking> ui_;
    TPackingConfig config_;
};

// The window while it exists; nil otherwise.
extern TFAppPacking* FAppPacking;

}  // namespace zefra
