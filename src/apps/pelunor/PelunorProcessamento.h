#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/regional/Currency.h"

namespace zefra {

class TClientDataSet;
class THTTPRIO;

// What a processing reads from the report's window.
struct TPelunorEntrada {
    QString codPro;  // eCodPro, compared exactly
    QString dias;    // eDias: days before the start date whose orders are read
    QDate dataIni;   // eDataINI and eDataFIM: the payment period, both days included
    QDate dataFim;
    QString projeto;        // the selected eProjeto item; empty when none is selected
    int moeda = -1;         // eMoeda's item (TMoedaComissao); -1 when none
    QString comGerente;     // eComGerente: the manager's percentage
    bool atualizar = true;  // ckUpdate: write the notes into the receivables
};

// The report's tables, owned by its window.
struct TPelunorTabelas {
    TClientDataSet& CDSRegra;
    TClientDataSet& CDSMoeda;
    TClientDataSet& CDSVendedor;
    TClientDataSet& CDSPedido;
    TClientDataSet& CDSReceber;
    TClientDataSet& CDSResultado;
    TClientDataSet& CDSDetalhe;
};

// How a processing shows itself while it runs; each may be left empty.
struct TPelunorTela {
    std::function<void(const QString&)> aguarde;  // shows the waiting window with this text
    std::function<void()> fecharAguarde;
    std::function<void()> mostrarProcessamento;     // brings the page "Processamento" forward
    std::function<void()> limparRegistro;           // empties Memo1
    std::function<void(const QString&)> registrar;  // adds a line to Memo1
    std::function<void(const QString&, const QString&)> totais;  // eTotComissao, eTotGerente
};

// The processing of the commission report ("Processar informações"): the
// checks, the sellers, the billed orders of the product since the start date
// less the days given, their customers' receivables with their payments, the
// commission of every payment in the period, the update of the receivables'
// notes and the summary. Every ERP request goes on a new transport with the
// called binding's key headers. Messages go through the dialogs seam.
class TPelunorProcessamento {
public:
    TPelunorProcessamento(TPelunorTabelas tabelas, TPelunorTela tela);

    // The whole processing (labCarregarClick). Returns false when a check
    // stopped it or an error ended it (its message shown, the tables keeping
    // what they held); true when it ran to its end message.
    bool labCarregarClick(const TPelunorEntrada& entrada);

    // The steps, in the order the processing runs them.
    void pLerVendedores();
    void pLerFaturamento();
    void pLerFinanceiro();
    void pUpdFinanceiro();

    // What the last processing could not read or write, one line each
    // (empty when everything was read).
    const QStringList& falhas() const { return falhas_; }
    // The transport of the last request.
    const std::shared_ptr<THTTPRIO>& objHTTPRIO() const { return objHTTPRIO_; }

private:
    bool verificar();
    void aguarde(const QString& texto);
    template <class Key, class Secret>
    void novoTransporte();
    Currency taxaDoPedido(const QString& dInc) const;

    TPelunorTabelas t_;
    TPelunorTela tela_;
    TPelunorEntrada e_;
    Currency gerente_;
    qint64 projeto_ = 0;
    QStringList falhas_;
    std::shared_ptr<THTTPRIO> objHTTPRIO_;
};

}  // namespace zefra
