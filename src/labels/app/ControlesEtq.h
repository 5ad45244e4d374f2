#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zefra {

// The controls of the label printing window as its logic sees them: named
// as the window names its components ("entPEDIDO", "cbPesquisar", "PC"...).
// The window answers with its widgets; tests answer with plain values. A
// name the window does not know is a programming error: the window's
// implementation throws for it.
class TControlesEtq {
public:
    virtual ~TControlesEtq() = default;

    // Text of an edit box, memo, label, button or check box; for a combo box
    // the text of its chosen item (empty with none chosen).
    virtual QString texto(const QString& nome) const = 0;
    virtual void setTexto(const QString& nome, const QString& texto) = 0;
    // Check boxes.
    virtual bool marcado(const QString& nome) const = 0;
    virtual void setMarcado(const QString& nome, bool marcado) = 0;
    // The control's own visibility and enabled state (not its container's).
    virtual bool visivel(const QString& nome) const = 0;
    virtual void setVisivel(const QString& nome, bool visivel) = 0;
    virtual bool habilitado(const QString& nome) const = 0;
    virtual void setHabilitado(const QString& nome, bool habilitado) = 0;
    // Height of a panel in pixels.
    virtual int altura(const QString& nome) const = 0;
    virtual void setAltura(const QString& nome, int altura) = 0;
    virtual QString dica(const QString& nome) const = 0;
    virtual void setDica(const QString& nome, const QString& dica) = 0;
    virtual void setFoco(const QString& nome) = 0;

    // Combo boxes: items, a number attached to each (0 when none was), and
    // the chosen index (-1: none).
    virtual QStringList itens(const QString& nome) const = 0;
    virtual void setItens(const QString& nome, const QStringList& itens,
                          const QList<int>& dados = {}) = 0;
    virtual void adicionaItem(const QString& nome, const QString& item) = 0;
    virtual int dadoItem(const QString& nome, int indice) const = 0;
    virtual int indice(const QString& nome) const = 0;
    virtual void setIndice(const QString& nome, int indice) = 0;

    // Page controls ("PC", "PCdados"), by page index from 0.
    virtual bool abaVisivel(const QString& paginas, int pagina) const = 0;
    virtual void setAbaVisivel(const QString& paginas, int pagina, bool visivel) = 0;
    virtual int paginaAtiva(const QString& paginas) const = 0;
    virtual void setPaginaAtiva(const QString& paginas, int pagina) = 0;

    // Grid columns, by index from 0.
    virtual QString tituloColuna(const QString& grade, int coluna) const = 0;
    virtual void setTituloColuna(const QString& grade, int coluna, const QString& titulo) = 0;
    virtual int larguraColuna(const QString& grade, int coluna) const = 0;
    virtual void setLarguraColuna(const QString& grade, int coluna, int largura) = 0;

    // Tree views: nodes are numbered as they are added, from 0; a parent of
    // -1 makes a root node.
    virtual void limpaArvore(const QString& nome) = 0;
    virtual int adicionaNo(const QString& nome, int pai, const QString& texto) = 0;

    // Check lists ("ckLayoutATIVO"): texts, each with its check mark, by
    // index from 0. Setting the items leaves every one unchecked.
    virtual QStringList itensLista(const QString& nome) const = 0;
    virtual void setItensLista(const QString& nome, const QStringList& itens) = 0;
    virtual bool itemMarcado(const QString& nome, int indice) const = 0;
    virtual void setItemMarcado(const QString& nome, int indice, bool marcado) = 0;

    // String grids ("StringGridExcel"): cells by row and column from 0.
    // Sizing keeps the cells that still fit and empties the new ones.
    virtual int linhasGrade(const QString& nome) const = 0;
    virtual int colunasGrade(const QString& nome) const = 0;
    virtual void setTamanhoGrade(const QString& nome, int linhas, int colunas) = 0;
    virtual QString celula(const QString& nome, int linha, int coluna) const = 0;
    virtual void setCelula(const QString& nome, int linha, int coluna, const QString& texto) = 0;
};

// The wait window of long operations, the message pump and the Escape key.
class TAmbienteEtq {
public:
    virtual ~TAmbienteEtq() = default;

    // Creates and shows the wait window; while it is up the label window
    // takes no other input.
    virtual void abreEspera() = 0;
    // Its message; nothing when it is not open.
    virtual void mensagemEspera(const QString& texto) = 0;
    virtual void fechaEspera() = 0;
    virtual bool esperaAberta() const = 0;
    // Lets the windows repaint and handle what they were sent meanwhile.
    virtual void processaMensagens() = 0;
    // Whether Escape was pressed since the last limpaEsc.
    virtual bool escPressionado() = 0;
    virtual void limpaEsc() = 0;
};

}  // namespace zefra
