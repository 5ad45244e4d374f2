#pragma once

#include <functional>
#include <memory>

#include "core/UAppForm.h"

namespace Ui {
class TFAppEtiqNovo;
}

class QTableView;

namespace zefra {

class TAmbienteJanelaEtq;
class TControlesJanelaEtq;
class TEtiqNovoLogica;

// The label printing window: the widgets of its form, wired to the logic of
// TEtiqNovoLogica. Opened by the launcher, or by the packing check (then
// FAppPacking is set), which hands over its order and volume count.
class TFAppEtiqNovo : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppEtiqNovo(QWidget* parent = nullptr);
    ~TFAppEtiqNovo() override;

    TEtiqNovoLogica& logica() const { return *logica_; }
    TAmbienteJanelaEtq& ambiente() const { return *ambiente_; }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaGrades();
    void liga();
    // Runs a handler of the logic, unless a search or lookup is running; a
    // failure becomes its message.
    void executa(const char* nome, const std::function<void()>& handler);

    std::unique_ptr<Ui::TFAppEtiqNovo> ui_;
    std::unique_ptr<TControlesJanelaEtq> controles_;
    std::unique_ptr<TAmbienteJanelaEtq> ambiente_;
    std::unique_ptr<TEtiqNovoLogica> logica_;
};

// The label printing window while it exists; nil otherwise.
extern TFAppEtiqNovo* FAppEtiqNovo;

}  // namespace zefra
