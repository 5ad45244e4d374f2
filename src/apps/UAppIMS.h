#pragma once

#include <memory>

#include "core/UAppForm.h"

namespace Ui {
class TFAppIMS;
}

namespace zefra {

// The IMS file export window.
class TFAppIMS : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppIMS(QWidget* parent = nullptr);
    ~TFAppIMS() override;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    std::unique_ptr<Ui::TFAppIMS> ui_;
};

// The window while it exists; nil otherwise.
extern TFAppIMS* FAppIMS;

}  // namespace zefra
