/*
 * Puts the widgets of one window behind the TControlesEtq interface, so that code written against
 * that interface works with names, indexes and plain values. The window is borrowed, not owned,
 * and names are looked up at the time of the call, so widgets may be created or replaced between
 * calls. Tree nodes are the one thing addressed by numbers kept in this object.
 */
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "labels/app/ControlesEtq.h"

class QTreeWidgetItem;
class QWidget;

namespace zefra {

class DataSetModel;

// The label window's controls for its logic: each name is the objectName of
// a widget under the window (an edit, label, button, check box, combo box,
// memo, tab widget, table or tree view). An unknown name, or a widget of
// another kind than the call needs, throws EZefra naming it.
class TControlesJanelaEtq : public TControlesEtq {
public:
    // A null window is accepted here; the calls by name then throw.
    explicit TControlesJanelaEtq(QWidget* janela) : janela_(janela) {}

    QString texto(const QString& nome) const override;
    void setTexto(const QString& nome, const QString& texto) override;
    bool marcado(const QString& nome) const override;
    void setMarcado(const QString& nome, bool marcado) override;
    bool visivel(const QString& nome) const override;
    void setVisivel(const QString& nome, bool visivel) override;
    bool habilitado(const QString& nome) const override;
    void setHabilitado(const QString& nome, bool habilitado) override;
    int altura(const QString& nome) const override;
    void setAltura(const QString& nome, int altura) override;
    QString dica(const QString& nome) const override;
    void setDica(const QString& nome, const QString& dica) override;
    void setFoco(const QString& nome) override;
    QStringList itens(const QString& nome) const override;
    void setItens(const QString& nome, const QStringList& itens,
                  const QList<int>& dados = {}) override;
    void adicionaItem(const QString& nome, const QString& item) override;
    int dadoItem(const QString& nome, int indice) const override;
    int indice(const QString& nome) const override;
    void setIndice(const QString& nome, int indice) override;
    bool abaVisivel(const QString& paginas, int pagina) const override;
    void setAbaVisivel(const QString& paginas, int pagina, bool visivel) override;
    int paginaAtiva(const QString& paginas) const override;
    void setPaginaAtiva(const QString& paginas, int pagina) override;
    QString tituloColuna(const QString& grade, int coluna) const override;
    void setTituloColuna(const QString& grade, int coluna, const QString& titulo) override;
    int larguraColuna(const QString& grade, int coluna) const override;
    void setLarguraColuna(const QString& grade, int coluna, int largura) override;
    void limpaArvore(const QString& nome) override;
    // pai and the result are node numbers of that same tree, counted from 0 in order of creation.
    // They hold until limpaArvore() is called for it.
    int adicionaNo(const QString& nome, int pai, const QString& texto) override;
    QStringList itensLista(const QString& nome) const override;
    void setItensLista(const QString& nome, const QStringList& itens) override;
    bool itemMarcado(const QString& nome, int indice) const override;
    void setItemMarcado(const QString& nome, int indice, bool marcado) override;
    int linhasGrade(const QString& nome) const override;
    int colunasGrade(const QString& nome) const override;
    void setTamanhoGrade(const QString& nome, int linhas, int colunas) override;
    QString celula(const QString& nome, int linha, int coluna) const override;
    void setCelula(const QString& nome, int linha, int coluna, const QString& texto) override;

private:
    // The body is in the .cpp file, so it can be instantiated there but not from other files that
    // include this header.
    template <class T>
    T* achar(const QString& nome) const;
    QWidget* widget(const QString& nome) const;

    // Becomes null by itself when the window is destroyed, which turns later calls into
    // exceptions.
    QPointer<QWidget> janela_;
    // For each tree name, its items in order of creation; the position is the node number handed
    // out. The tree owns the items, so removing one without limpaArvore() breaks this list.
    QHash<QString, std::vector<QTreeWidgetItem*>> nos_;
};

}  // namespace zefra
