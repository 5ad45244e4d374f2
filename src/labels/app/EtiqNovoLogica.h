#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "erp/json/ListaNomeValor.h"
#include "labels/app/ControlesEtq.h"

namespace zefra {

class TClientDataSet;
class TDM;
struct TXmlNFeDet;
struct TXmlNotaFiscal;

// The packing check that opened the label window: the order it checked and
// the volume count to hand over (nothing keeps the window's count; it may
// throw, which is ignored).
struct TAnfitriaoEtq {
    QString numeroPedido;
    std::function<std::optional<int>()> qtdVolumes;
};

// What the label printing window does, without its widgets: start-up and
// settings, the wait window and the progress of paged ERP queries, the
// search and its loaders, the lookups and the item-grid commands. It works
// on the data module's label datasets and on the window's controls through
// TControlesEtq, so tests drive it with plain values.
//
// Handlers report their own failures as the messages of the label window;
// what escapes them (a dataset or settings-file error) is an EZefra with a
// Portuguese text, which the window shows.
class TEtiqNovoLogica {
public:
    // The data module, the controls and the environment are the caller's and
    // must outlive this object.
    TEtiqNovoLogica(TDM& dm, TControlesEtq& controles, TAmbienteEtq& ambiente);
    ~TEtiqNovoLogica();
    TEtiqNovoLogica(const TEtiqNovoLogica&) = delete;
    TEtiqNovoLogica& operator=(const TEtiqNovoLogica&) = delete;

    // --- Start-up, settings, help and navigation.
    static QString pPathEtiqueta();  // pubPATH + "Etiquetas/"
    static QString pIniEtiqueta();   // its "_PARAMETROS.ini"
    static QString pXMLConfig();     // its "_layouts.xml"
    static QString EtqBanco();       // the layout store, pubPATH + "ZFetiq.dat"
    static QString EtqLib();         // pubPATH + "sqlite3.dll"
    // True when the name starts with exactly "[Meu] " (a layout of the store).
    static bool EhLayoutUsuario(const QString& nome);
    // Writes one setting of the current account to "_PARAMETROS.ini",
    // making the labels folder when it is missing. Throws IniWriteError.
    static void pGravaConfig(const QString& chave, const QString& valor);

    void FormCreate();
    // The start-up of each showing; with a host, its hand-over too.
    void FormShow(const std::optional<TAnfitriaoEtq>& anfitriao = std::nullopt);
    void pINICIAR();
    // The layout combo: the store's layouts, "[Meu] " + name, sorted.
    void pCarregarLayouts();
    void labConfigClick();
    void labConfigGRAVAClick();
    void labDadosEmpresaClick();
    void Label37Click();
    void bVoltarLayoutsClick();

    // --- Wait window and progress of paged ERP queries.
    QString fRetMsg(const QString& texto, int pagina, int total) const;
    void pIniciaProgresso(const QString& tarefa);
    void pFimProgresso();
    void pProgressoOmie(int pagina, int total, bool& cancelar);
    void pProgressoOP(int pagina, int total, bool& cancelar);
    bool FCancelado() const { return FCancelado_; }
    int iPMax() const { return iPMax_; }

    // --- Item rows.
    void pCriaDATASET();
    // Appends ("APPEND") or edits ("EDIT") the current row of CDSProduto from
    // a typed list ("S-", "I-", "C-" or "D-" + field = value) and posts it;
    // nothing when CDSProduto is closed. Throws EConvertError for a value its
    // type cannot take, leaving the row as it was.
    void pCDSproduto(const QString& modo, const ListaNomeValor& lista);

    // --- The search.
    void cbPesquisarChange();
    void butPesquisaClick();
    void pPesquisar();

    // --- Loaders.
    void LoadJSONPedidoVenda(qint64 codigoPedido);
    void LoadJSONNFe(bool porChave);
    void LerXMLNFe();
    void pRetDadosProdutos(const QString& modo, const QString& tipo, const QString& valor,
                           bool reset);
    void LoadJSONProdutos(const QString& modo, const QString& tipo, const QString& valor,
                          bool reset);
    void LoadJSONEstoque(const QString& produto, const QString& local);
    void LoadJSONProducao(const QString& pesquisa);

    // --- Lookups and item-grid commands.
    void labbuscatabelaClick();
    void labbuscalocalClick();
    void labbuscafamiliaClick();
    void cbTabelaChange();
    void cbfamiliaChange();
    void labPROmarcarClick();
    void labPROdesmarcarClick();
    void labPROrepetirClick();
    void labPROrepeteloteClick();
    void labFiltroSelectClick();
    void ePROfiltroChange();
    void labSalvaExcelClick();
    void labLoadFileClick();

    // True while a search or an ERP lookup runs; handlers started meanwhile
    // do nothing.
    bool ocupado() const { return ocupado_; }
    // The host form of this showing, if any.
    const std::optional<TAnfitriaoEtq>& anfitriao() const { return anfitriao_; }

    // The spreadsheet export of "Salva em Excel": writes the dataset to the
    // file and returns the file written (pExpXLS by default).
    std::function<QString(TClientDataSet&, const QString&)> exportaPlanilha;

private:
    class Ocupado;
    class Espera;

    TClientDataSet& produtos() const;
    int kind() const;
    QString codigoCombo(const QString& combo) const;
    void esperaTexto(const QString& texto, int pagina = 0, int total = 0);
    void pump();
    void log(const QString& texto);
    void filtroDesligado();
    // Every row of CDSProduto in the current order, each visited once even
    // when the work changes the order; the cursor ends on the first row.
    void paraCadaLinha(const std::function<void()>& trabalho, bool aPartirDaAtual = false);

    // Fills a lookup combo from the ERP: the placeholder, then one item per
    // record that `aceita` takes (every record when unset).
    void listaNoCombo(const QString& combo, const QString& primeiro, const QString& espera,
                      const std::function<std::unique_ptr<TClientDataSet>()>& busca,
                      const QString& campoNome, const QString& campoCodigo,
                      const std::function<bool(const TClientDataSet&)>& aceita);
    // Search steps.
    void pesquisa();
    void carregaPorTipo();
    void completaLinhas();
    bool consultaCabecalho();
    bool consultaCliente();
    bool consultaTransportadora();
    void consultaProjetoVendedor();
    void carimbaLinhas();
    void mostraLog();

    // Loader steps.
    void carregaLinhaNFeXML(const TXmlNFeDet& det, int posicao, int no);
    void preencheArvoreNFe(const TXmlNotaFiscal& nota, int raiz);
    void preencheCabecalhoNFeXML(const TXmlNotaFiscal& nota);
    void produtoParaLinha(TClientDataSet& ds, const QString& modo);

    TDM& dm_;
    TControlesEtq& c_;
    TAmbienteEtq& amb_;
    std::optional<TAnfitriaoEtq> anfitriao_;
    QString FTextoProgresso_;
    bool FCancelado_ = false;
    int iPMax_ = 99999;
    int iQReg_ = 100;
    int iQLentidao_ = 10;
    bool ocupado_ = false;
};

}  // namespace zefra
