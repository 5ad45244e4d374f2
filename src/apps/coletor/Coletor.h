#pragma once

// The stock count from a data collector, apart from its window: the file
// list and the count list, the reading of the collector's file, the
// comparison with the ERP's stock position of one location on one date, the
// posting of one stock adjustment per product, the adjustment log, the
// filters, the summary and the exports. The window (TFAppColetor) hands it
// what its controls hold and shows its lists; tests drive it directly.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "apps/coletor/ArquivoColetor.h"
#include "apps/coletor/ContagemColetor.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/soap/THTTPRIO.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

class TDM;

namespace coletor {

// The texts of the items of ComboAcao (Acao).
const QStringList& fTextosAcao();
// The items of comboFiltro.
const QStringList& fTextosFiltro();

// The row statuses the comparison and the posting write.
extern const QString kNaoLocalizado;    // file row matched no product
extern const QString kCustoInvalido;    // no positive unit cost
extern const QString kExcessoConexoes;  // the ERP's rate limit

// An active stock location of the ERP.
struct LocalEstoque {
    qint64 id = 0;
    QString descricao;
};
// The text of a location in cbLocais: the description filled with blanks to
// 250 characters (cut when longer), then the id.
QString fItemLocal(const LocalEstoque& local);
// The id in an item of cbLocais (characters 251 to 280, trimmed); 0 when
// there is none.
qint64 fIdLocal(const QString& item);

// What the window holds when the user asks for a reading.
struct PedidoLeitura {
    QString arquivo;
    QString data;       // eDataAjuste as typed
    int acao = -1;      // item index of ComboAcao
    QString itemLocal;  // the text of the location chosen; empty for none
    QString delimitador, colCodigo, colQuantidade, colCusto;
    bool semQuantidade = false;  // CheckNOTqtd
};

// The control a failed check sends the user back to.
enum class CampoLeitura { Nenhum, Arquivo, Data };
struct RecusaLeitura {
    QString mensagem;
    CampoLeitura foco = CampoLeitura::Nenhum;
};
// The form's file dialog ("Arquivo de dados do Coletor") for one kind of file.
FileDialogRequest fDialogoArquivo(const QString& filter, const QString& defaultExt);

// The checks made before a reading, in order; the first that fails.
std::optional<RecusaLeitura> fConferirLeitura(const PedidoLeitura& pedido);
// The file layout of a request that passed the checks.
LayoutLeitura fLayoutDoPedido(const PedidoLeitura& pedido);

// The stock count of one window.
class TColetor : public QObject {
    Q_OBJECT

public:
    // The data module is used for the work tables; it must outlive this.
    explicit TColetor(TDM& dm, QObject* parent = nullptr);
    ~TColetor() override;

    // The file list (one row per distinct code) and the count list (one row
    // per matched product). Owned by this object.
    TClientDataSet* CDSArq() const { return cdsArq_; }
    TClientDataSet* CDSItens() const { return cdsItens_; }

    // True once a posting was started since the last reading or showing.
    bool bProcessou = false;
    // The transport of the latest ERP request of the count.
    std::shared_ptr<THTTPRIO> objHTTPRIO;
    // Progress of every long step (text, current, total); the window shows
    // it and lets pending events run.
    std::function<void(const QString&, int, int)> onProgresso;

    // While a reading or a posting runs, a second one (or a filter change)
    // coming from the events the progress lets run is refused.
    bool ocupado() const { return ocupado_; }

    // Both lists anew and empty; the filter stays.
    void pCriarListas();

    // A new transport carrying the account's key and secret in the
    // stock-summary binding's headers, the transport's default time-outs.
    void InserirChave();

    // The active stock locations, in the ERP's order. A page that fails is
    // reported and skipped.
    std::vector<LocalEstoque> pLocaisEstoque();

    // The reading of a request that passed fConferirLeitura: the work tables
    // anew, the file into the file list, the comparison into the count list.
    // Returns false when it stopped (a bad line, an ERP or database failure);
    // the reason was shown.
    bool LendoDados(const PedidoLeitura& pedido);

    // The button "Atualizar estoque no Omie": checks the date, asks for
    // confirmation, posts and writes the log.
    void bAtualizarOmie(const QString& data, int acao, const QString& itemLocal);
    // The posting pass over the rows the filter shows, then the log. Returns
    // the log's file name (empty when refused because a pass runs).
    QString AjustaDadosDoEstoque(const QString& data, int acao, const QString& itemLocal);
    // Writes the log of the count list as the filter shows it. Throws
    // EZefra when the file cannot be written.
    void GerarCSV(const QString& fileName);
    // The log's name for a moment: "_LOG_ajuste_estoque_coletor_" + the
    // digits of the date and time + ".csv", in the program folder.
    static QString fNomeLog(const QDateTime& when);

    // Filter `item` of comboFiltro on the count list; items 5 and 6 take the
    // answer of their input box.
    void pFiltrar(int item, const QString& resposta);
    // The filter text of an item; empty for "Nenhum".
    static QString fTextoFiltro(int item, const QString& resposta);

    // The lines of the reading summary.
    QStringList fResumo();
    // Asks for a file name and writes the list there as a spreadsheet, the
    // count list through its filter. False when the dialog was cancelled.
    // Throws EZefra when the file cannot be written.
    bool pExportarPlanilha(TClientDataSet& lista);
    // Asks for a file name and writes the product list of the last reading's
    // work table there, as "Codigo;EAN;Descricao;" lines. False when the
    // dialog was cancelled. Throws EZefra when the file cannot be written or
    // the table read.
    bool ProdutosGerarCSV();

private:
    // Marks the count busy for a scope.
    class Ocupado {
    public:
        explicit Ocupado(TColetor& c) : c_(c) { c_.ocupado_ = true; }
        ~Ocupado() { c_.ocupado_ = false; }
        Ocupado(const Ocupado&) = delete;
        Ocupado& operator=(const Ocupado&) = delete;

    private:
        TColetor& c_;
    };

    void pMsgTela(const QString& text, int current = 0, int total = 0);
    QString pPedirArquivo(const QString& filter, const QString& defaultExt);
    void pPreencherArquivo(const std::vector<ItemArquivo>& itens);
    bool pLerProdutosColetados(const PedidoLeitura& pedido);
    bool pCarregarProdutos();
    bool pCarregarPosicoes(const QString& data, qint64 local);
    bool pConferirCodigos(int acao);
    void pGravarItensColetados();
    QString pAjustar(const QString& data, int acao, const QString& itemLocal);
    void pAjustarLinha(const QString& data, int acao, qint64 local);

    TDM& dm_;
    std::vector<LinhaContagem> linhas_;  // the count list of the last reading
    TClientDataSet* cdsArq_;
    TClientDataSet* cdsItens_;
    bool ocupado_ = false;
};

}  // namespace coletor
}  // namespace zefra
