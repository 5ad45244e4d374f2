#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "erp/json/ListaNomeValor.h"
#include "labels/app/ControlesEtq.h"
#include "labels/app/LinhasEtiqueta.h"
#include "platform/regional/Currency.h"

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

    // --- Printing.
    // The print button: "Selecione um layout de etiqueta" without a layout;
    // otherwise the printer reset, then the print.
    void Image1Click();
    // The printer reset before a print ("LIMPAR_BUFFER.BAT" of the program
    // folder, "LIMPAR_BUFFER.sh" outside Windows), started and not waited
    // for when the setting asks for it. Always true.
    bool fLimpaBufferELGIN();
    // The print: settings saved, product images fetched, print rows made,
    // then the report of the chosen layout previewed or exported to PDF.
    void pGerarEtiqueta();
    // Downloads one image to one file; a failure leaves the file as it was
    // and says nothing.
    void pGetImagem(const QString& url, const QString& arquivo);
    // The program's download of an image: HTTPS with the peer checked, the
    // file replaced only by a whole image. False when it failed.
    static bool fBaixaImagem(const QString& url, const QString& arquivo);
    // The folder the product images are kept in.
    static QString pPastaImagens();
    // The name an image of a product is kept under: the product code made
    // safe as a file name, "_", the image number, ".jpg".
    static QString fArquivoImagem(const QString& codigo, int seq);

    // --- Layout catalogue and the layout tabs.
    // The folder scan: report files of the labels folder by "_layouts.xml",
    // then the store's layouts, in the layout combo and the two lists.
    void pCarregarLayouts();
    // The store's entries of the layout combo again; selects the layout of
    // that id (when above 0), else the entry chosen before.
    void pAtualizaLayoutsUsuario(int id);
    void bEditorLayoutClick();
    void bConfigLayoutClick();
    void bLayoutAtivarClick();
    void bLayoutDesativarClick();
    void labLayoutsAtivosClick();
    void labLayoutsAtivosDesmClick();
    void labLayoutsInativosClick();
    void labLayoutsInativosDesmClick();

    // --- The hidden spreadsheet tab.
    void LabCarregaExcelClick();
    void bOpenFileClick();
    void labAtualizaProdutosClick();
    // Loads the first worksheet of an .xlsx file into the string grid; false
    // (with a message) when the file cannot be read.
    bool fXlsToStringGrid(const QString& grade, const QString& arquivo);
    // The number in a cell ("12,5", "12.5", "1.234,56"); 0 when it is none.
    static Currency fRetValor(const QString& texto);
    // The access code of the spreadsheet tab, from the settings; empty when
    // none is set (the link then stays hidden).
    static QString fSenhaExcel();

    // True while a search or an ERP lookup runs; handlers started meanwhile
    // do nothing.
    bool ocupado() const { return ocupado_; }
    // The host form of this showing, if any.
    const std::optional<TAnfitriaoEtq>& anfitriao() const { return anfitriao_; }

    // The spreadsheet export of "Salva em Excel": writes the dataset to the
    // file and returns the file written (pExpXLS by default).
    std::function<QString(TClientDataSet&, const QString&)> exportaPlanilha;
    // Opens the exported PDF with the desktop's viewer (shellOpen by default).
    std::function<void(const QString&)> OpenPDF;
    // Starts the printer-reset script without waiting (shellRun by default).
    std::function<void(const QString&)> executaLimpaBuffer;
    // Downloads an image address to a file; false when it failed (an HTTPS
    // download by default).
    std::function<bool(const QString&, const QString&)> baixaImagem;
    // Opens the layout editor over the print rows and returns the id of the
    // layout shown when it closed (EtqAbrirEditor by default, set by the window).
    std::function<int(TClientDataSet*, const QString&, const QString&, int)> abreEditor;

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

    // Print steps.
    void gravaConfigImpressao();
    void baixaImagens();
    TEntradaEtq entradaImpressao() const;
    void imprime(const QString& layout);
    // Layout catalogue steps.
    void carregaCatalogo();
    void marcaCatalogo(const QString& lista, const QString& ativo);
    void gravaCatalogo();
    void marcaTodos(const QString& lista, bool marcado);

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
