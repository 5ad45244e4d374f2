#pragma once

#include <memory>

#include "apps/ims/IMSExportacao.h"
#include "core/UAppForm.h"

namespace Ui {
class TFAppIMS;
}

namespace zefra {

class DataSetModel;

// The IMS file export window: the IMS code, the company flag, the period and
// the output folder; "Gerar arquivos" runs the export (TExportacaoIMS) and
// shows its log and the last day's tables.
class TFAppIMS : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppIMS(QWidget* parent = nullptr);
    ~TFAppIMS() override;

    // Handler of "Gerar arquivos": checks the choices (a message and the
    // focus on the field at fault), then runs the export. Does nothing while
    // a run is in progress.
    void bPesquisarClick();
    // The output folder changed: lets the window repaint.
    void ePastaChange();

    TExportacaoIMS& exportacao() { return exportacao_; }
    // From a click on "Gerar arquivos" that passed the checks to the end of its run.
    bool emExecucao() const { return rodando_; }

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    void butPastaClick();
    TParametrosIMS parametros() const;
    void pLog(const QString& linha);

    std::unique_ptr<Ui::TFAppIMS> ui_;
    TExportacaoIMS exportacao_;
    DataSetModel* DArqC;
    DataSetModel* DArqP;
    DataSetModel* DArqV;
    bool rodando_ = false;
};

// The window while it exists; nil otherwise.
extern TFAppIMS* FAppIMS;

}  // namespace zefra
