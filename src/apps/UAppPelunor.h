#pragma once

#include <memory>

#include "core/UAppForm.h"
#include "platform/dataset/ClientDataSet.h"

namespace Ui {
class TFAppPelunor;
}

namespace zefra {

// The Pelunor commission report window.
class TFAppPelunor : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppPelunor(QWidget* parent = nullptr);
    ~TFAppPelunor() override;

    // Commission bands and dollar quotations.
    TClientDataSet* CDSRegra() const { return cdsRegra_; }
    TClientDataSet* CDSMoeda() const { return cdsMoeda_; }

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    std::unique_ptr<Ui::TFAppPelunor> ui_;
    TClientDataSet* cdsRegra_;
    TClientDataSet* cdsMoeda_;
};

// The window while it exists; nil otherwise.
extern TFAppPelunor* FAppPelunor;

}  // namespace zefra
