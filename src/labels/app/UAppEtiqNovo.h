#pragma once

#include <memory>

#include "core/UAppForm.h"

namespace Ui {
class TFAppEtiqNovo;
}

namespace zefra {

// The label printing window.
class TFAppEtiqNovo : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppEtiqNovo(QWidget* parent = nullptr);
    ~TFAppEtiqNovo() override;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    std::unique_ptr<Ui::TFAppEtiqNovo> ui_;
};

// The label printing window while it exists; nil otherwise.
extern TFAppEtiqNovo* FAppEtiqNovo;

}  // namespace zefra
