#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "apps/PackingTela.h"
#include "platform/dataset/ClientDataSet.h"

namespace zefra {

// What the check asks of the window it runs in. Every hook may be left unset
// (tests without a window): the check then goes on without it.
struct TPackingHooks {
    // The status panel: shows the text, or folds away for "DESTROY".
    std::function<void(const QString&)> status;
    // Moves the focus to a field, selecting its whole text when asked.
    std::function<void(TCampoPacking, bool selecionar)> foco;
    // The system's error sound, for a refused read.
    std::function<void()> beep;
    // Opens the label printing form for the checked order and returns when it
    // is closed.
    std::function<void()> abrirEtiquetas;
};

// The order packing check without its window: the operator check against the
// local table omie_clientes, the order load from the ERP, the reads booked
// into the item and volume lists, the completion that moves the order to the
// chosen billing stage and stamps its note, the settings of the account's
// section of pubARQ_CONFIG and the operator badges.
//
// The routines keep the names of the window's handlers. They never throw:
// failures become the messages of the dialogs seam (or, for a read, the text
// of labErroItem), and the window stays usable. The local database is the
// data module's (DM); without one the operator check and the badges say that
// the database could not be read.
class TPackingLogic {
public:
    TPackingLogic();
    ~TPackingLogic();
    TPackingLogic(const TPackingLogic&) = delete;
    TPackingLogic& operator=(const TPackingLogic&) = delete;

    TTelaPacking tela;
    TPackingHooks hooks;

    // Order lines, one row per accepted line (default order CDSItemIndex1:
    // reads, then description, both descending).
    TClientDataSet CDSItem;
    // One row per volume number and product.
    TClientDataSet CDSVolumes;
    // The billing stages listed in the stage box.
    TClientDataSet CDSEtapas;
    // The badges of the last sheet.
    TClientDataSet CDSOperador;

    // --- Window.
    // The lists and the first page, then the account's settings; on a first
    // run (no stage stored) the settings page and the ERP's stage list.
    void FormCreate();
    // Empties the messages, folds the status panel, focuses the operator.
    void FormShow();
    // Shows that page's tab only, volume "1", quantity and code emptied.
    void PCChange(int pagina);

    // --- Operator check and order load.
    void bPesquisarClick();
    // True when the operator code belongs to an active operator of the
    // current account (or is empty while an operator is not required).
    bool fValidaOPERADOR();
    void Executar();
    void LoadJSONPedidoVenda();
    void pLerProdutos();
    // Reads the current item row needs: its quantity times its volumes per
    // unit, over its units per package, rounded up.
    int fQtdEsperada() const;
    void eNumPedidoExit();

    // --- Scanning.
    // Enter in the volume, quantity or code field: books the code read.
    void eCODPROKeyDown();
    // Enter in those fields, after the key-down: the code field focused with
    // its text selected, so the next scan replaces it.
    void eCODPROKeyPress();
    void pNovoItem(const QString& codigo, const QString& quantidade);
    // The line state of the current item row.
    QString fValidaItem() const;
    bool fValidaGeral();

    // --- Completion.
    void bConcluirClick();
    void pAlterarEtapaPedido();
    // "<PACKING> dd/mm/yyyy hh:nn - Etapa " + the stage code, at the clock's now.
    QString fTextoPacking() const;
    void pPrintEtiqueta();
    // The volume count the label form takes: nothing when the volume list is
    // open and empty, 1 when it is closed, else the number of distinct volume
    // numbers in it.
    std::optional<int> fQtdVolumesEtiqueta() const;

    // --- Settings, stages and badges.
    void labConfigEtapaClick();
    void labGravarETAPASClick();
    void LoadJSONEtapasFat();
    void Label15Click();
    void ButEtiqOperadorClick();

    // The two-character code of the chosen stage, in upper case.
    QString fCodigoEtapa() const;

private:
    void status(const QString& texto);
    void foco(TCampoPacking campo, bool selecionar = false);
    void recusarLeitura(const QString& texto);
    void recriarItens();
    void recriarListas();
    void carregarConfiguracoes();
    bool definirSenhaAdm();
    bool opcaoSim(int item) const { return item == kItemSim; }

    QString senhaAdm_;                        // the administrator password as stored
    QString senhaAdmErro_;                    // why a stored password could not be read
    std::optional<qint64> pedidoPesquisado_;  // the order number of the last search
};

// --- Rules of the check, apart from the lists.

// The reads a line needs for `quantidade` units shipped in `volumes` volumes
// per unit and packed `embalagem` units to a package (below 2 counts as 1).
int fLeiturasEsperadas(int quantidade, int volumes, int embalagem);
// "OK" when the reads equal the expected ones, "Aguardando leitura" with no
// read yet, "Quantidade divergente" otherwise.
QString fStatusLinha(int lidos, int esperados);
// An ERP quantity as a whole number: read as a JSON number, kept to four
// decimals (ties to even), then rounded half away from zero.
int fQuantidadeInteira(const QString& texto);
// A characteristic's content as a whole number; 1 when it is none.
int fValorCaracteristica(const QString& conteudo);
// The note with the stamp appended on a line of its own; the stamp alone for
// a blank note.
QString fObservacaoComCarimbo(const QString& observacao, const QString& carimbo);

}  // namespace zefra
