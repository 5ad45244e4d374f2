#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "core/UAppForm.h"

class QFrame;
class QLabel;

namespace Ui {
class TFAppPelunor;
}

namespace zefra {

class TClientDataSet;

// The commission report's window ("Pelunor"): the inputs and the rules grid,
// the quotations page, the processing page with its log, summary and detail,
// and the hidden pages of the pasted reply and of the work tables. The work
// is done by the Pelunor* logic; this class wires the widgets to it. While
// one action runs (window messages are let through for the waiting window),
// no other action starts and the window does not close.
class TFAppPelunor : public TAppForm {
    Q_OBJECT
public:
    explicit TFAppPelunor(QWidget* parent = nullptr);
    ~TFAppPelunor() override;

    // The rules and quotations, the pasted reply rows, the work and summary tables.
    TClientDataSet* CDSRegra() const { return cdsRegra_; }
    TClientDataSet* CDSMoeda() const { return cdsMoeda_; }
    TClientDataSet* CDSJSON() const { return cdsJSON_; }
    TClientDataSet* CDSVendedor() const { return cdsVendedor_; }
    TClientDataSet* CDSPedido() const { return cdsPedido_; }
    TClientDataSet* CDSReceber() const { return cdsReceber_; }
    TClientDataSet* CDSResultado() const { return cdsResultado_; }
    TClientDataSet* CDSDetalhe() const { return cdsDetalhe_; }

    // The links and title clicks, by the names of their handlers.
    void labCarregarClick();     // "Processar informações"
    void labLerProjetosClick();  // "Localizar Projetos"
    void labGravarMoedaClick();  // "Gravar" under the quotations
    void labCriarURLClick();     // "Criar URL "
    void labImportarClick();     // "Importar dados"
    void labImprimirClick();     // "Imprimir vendedor"
    void Label15Click();         // "Imprimir gerente"
    void DBGrid1TitleClick();
    void DBGridMoedaTitleClick();
    void DBGrid3TitleClick(int column);
    void DBGrid4TitleClick(int column);

    // Whether an action is running.
    bool ocupado() const { return ocupado_; }
    // The waiting window and its label while they show; null otherwise.
    QWidget* F() const { return F_; }
    QLabel* MSG() const { return F_ ? MSG_ : nullptr; }
    // Called with the waiting window's text each time it changes (tests).
    std::function<void(const QString&)> onAguarde;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    void wire();
    // Runs an action unless another one is running.
    void acao(const char* name, const std::function<void()>& action);
    void aguarde(const QString& texto);
    void fecharAguarde();
    void pLerProjetos();
    void pImportarMoeda();
    void imprimir(bool gerente);

    std::unique_ptr<Ui::TFAppPelunor> ui_;
    TClientDataSet* cdsRegra_;
    TClientDataSet* cdsMoeda_;
    TClientDataSet* cdsJSON_;
    TClientDataSet* cdsVendedor_;
    TClientDataSet* cdsPedido_;
    TClientDataSet* cdsReceber_;
    TClientDataSet* cdsResultado_;
    TClientDataSet* cdsDetalhe_;
    QPointer<QWidget> F_;
    QFrame* Borda_ = nullptr;  // children of F_
    QLabel* MSG_ = nullptr;
    bool ocupado_ = false;
};

// The window while it exists; nil otherwise.
extern TFAppPelunor* FAppPelunor;

}  // namespace zefra
