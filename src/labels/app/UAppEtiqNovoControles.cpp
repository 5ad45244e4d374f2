/*
 * Lets the label window's logic read and change widgets by object name, without holding widget
 * pointers. Calls resolve the name afresh through widget(), which searches the window's
 * descendants, or through achar(), which adds a checked cast to the kind the call needs; both
 * throw EZefra instead of returning null. Combo box changes run with the box's signals blocked,
 * while the other setters let Qt signal as usual. Tree nodes are the exception to stateless
 * access: nos_ maps their numbers to items and must be emptied together with the tree.
 */
#include "labels/app/UAppEtiqNovoControles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

#include "platform/dataset/view/DataSetModel.h"
#include "platform/error/EZefra.h"

namespace zefra {

namespace {

// Texts of the window's logic break lines with CR, as message boxes do.
QString paraTela(QString texto) {
    // The pair goes first: if lone CRs were replaced before it, each CR LF would become two line
    // breaks. "a\r\nb\rc" ends as "a\nb\nc".
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

}  // namespace

QWidget* TControlesJanelaEtq::widget(const QString& nome) const {
    // janela_ turns null when the window is destroyed, so a late call ends in the exception below
    // and not in a dangling pointer. The search is recursive but does not match the window itself.
    QWidget* w = janela_ ? janela_->findChild<QWidget*>(nome) : nullptr;
    if (!w) throw EZefra(QStringLiteral("A janela de etiquetas não tem o controle %1.").arg(nome));
    return w;
}

// The cast also accepts subclasses, so a QTableWidget passes as a QTableView and a check box as a
// QAbstractButton. T must be a QObject class with its own meta-object, which the cast and the
// error text both use.
template <class T>
T* TControlesJanelaEtq::achar(const QString& nome) const {
    auto* w = qobject_cast<T*>(widget(nome));
    if (!w)
        throw EZefra(QStringLiteral("O controle %1 da janela de etiquetas não é um %2.")
                         .arg(nome, QString::fromLatin1(T::staticMetaObject.className())));
    return w;
}

// Tries the kinds of widget that carry a text one after the other; a widget of none of them is an
// error, not an empty text.
QString TControlesJanelaEtq::texto(const QString& nome) const {
    QWidget* w = widget(nome);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    // With no item chosen the answer is empty, even if an editable combo box shows typed text.
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentIndex() < 0 ? QString() : c->currentText();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    throw EZefra(QStringLiteral("O controle %1 da janela de etiquetas não tem texto.").arg(nome));
}

// Takes the same kinds as texto() except the combo box, whose choice is changed by setIndice().
// Signals are not blocked, so handlers of a text change run during the call.
void TControlesJanelaEtq::setTexto(const QString& nome, const QString& texto) {
    QWidget* w = widget(nome);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(texto);
        // setText leaves the cursor at the end, which would scroll a long text out of view;
        // position 0 shows its beginning.
        e->setCursorPosition(0);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(paraTela(texto));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(texto);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(paraTela(texto));
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(texto);
    } else {
        throw EZefra(
            QStringLiteral("O controle %1 da janela de etiquetas não tem texto.").arg(nome));
    }
}

bool TControlesJanelaEtq::marcado(const QString& nome) const {
    return achar<QAbstractButton>(nome)->isChecked();
}

// A change of state emits toggled(), so connected handlers run before this returns. A button that
// is not checkable ignores the call.
void TControlesJanelaEtq::setMarcado(const QString& nome, bool marcado) {
    achar<QAbstractButton>(nome)->setChecked(marcado);
}

bool TControlesJanelaEtq::visivel(const QString& nome) const {
    // Asks for the widget's own hidden flag. isVisible() would also be false while the window is
    // not shown or the widget sits on a tab page that is not the current one.
    return !widget(nome)->isHidden();
}

void TControlesJanelaEtq::setVisivel(const QString& nome, bool visivel) {
    widget(nome)->setVisible(visivel);
}

bool TControlesJanelaEtq::habilitado(const QString& nome) const {
    // This attribute is set when the widget itself was disabled, so a widget that is grey just
    // because its parent is disabled still counts as enabled here.
    return !widget(nome)->testAttribute(Qt::WA_ForceDisabled);
}

void TControlesJanelaEtq::setHabilitado(const QString& nome, bool habilitado) {
    widget(nome)->setEnabled(habilitado);
}

int TControlesJanelaEtq::altura(const QString& nome) const {
    QWidget* w = widget(nome);
    // Equal limits mean a fixed height, as setAltura() sets; that value is returned even if the
    // layout has not yet resized the widget. Otherwise the current height counts.
    return w->minimumHeight() == w->maximumHeight() ? w->maximumHeight() : w->height();
}

void TControlesJanelaEtq::setAltura(const QString& nome, int altura) {
    // Sets both the minimum and the maximum, so from here on layouts can no longer stretch or
    // shrink the widget vertically.
    widget(nome)->setFixedHeight(altura);
}

QString TControlesJanelaEtq::dica(const QString& nome) const {
    return widget(nome)->toolTip();
}

void TControlesJanelaEtq::setDica(const QString& nome, const QString& dica) {
    widget(nome)->setToolTip(paraTela(dica));
}

void TControlesJanelaEtq::setFoco(const QString& nome) {
    widget(nome)->setFocus();
}

QStringList TControlesJanelaEtq::itens(const QString& nome) const {
    auto* c = achar<QComboBox>(nome);
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

// Pairs texts and data by position. A shorter dados is filled with 0: three items with dados {7,
// 9} get 7, 9 and 0.
void TControlesJanelaEtq::setItens(const QString& nome, const QStringList& itens,
                                   const QList<int>& dados) {
    auto* c = achar<QComboBox>(nome);
    // Clearing and refilling would otherwise fire index changes for half-filled states. Handlers
    // are not told of the final choice either, so a caller that depends on them must do that work
    // itself.
    const QSignalBlocker quiet(c);
    c->clear();
    for (int i = 0; i < itens.size(); ++i) c->addItem(itens[i], dados.value(i, 0));
    c->setCurrentIndex(itens.isEmpty() ? -1 : 0);
}

void TControlesJanelaEtq::adicionaItem(const QString& nome, const QString& item) {
    auto* c = achar<QComboBox>(nome);
    const QSignalBlocker quiet(c);
    c->addItem(item, 0);
}

int TControlesJanelaEtq::dadoItem(const QString& nome, int indice) const {
    // An index out of range gives an invalid variant and so 0, the same answer as for an item
    // stored with data 0.
    return achar<QComboBox>(nome)->itemData(indice).toInt();
}

int TControlesJanelaEtq::indice(const QString& nome) const {
    return achar<QComboBox>(nome)->currentIndex();
}

void TControlesJanelaEtq::setIndice(const QString& nome, int indice) {
    auto* c = achar<QComboBox>(nome);
    const QSignalBlocker quiet(c);
    // With three items, 0 to 2 are taken as they are; 3 or -2 clears the choice.
    c->setCurrentIndex(indice >= 0 && indice < c->count() ? indice : -1);
}

bool TControlesJanelaEtq::abaVisivel(const QString& paginas, int pagina) const {
    return achar<QTabWidget>(paginas)->isTabVisible(pagina);
}

void TControlesJanelaEtq::setAbaVisivel(const QString& paginas, int pagina, bool visivel) {
    // Hiding a tab does not renumber the others, so page numbers stay valid whatever is shown.
    achar<QTabWidget>(paginas)->setTabVisible(pagina, visivel);
}

int TControlesJanelaEtq::paginaAtiva(const QString& paginas) const {
    return achar<QTabWidget>(paginas)->currentIndex();
}

void TControlesJanelaEtq::setPaginaAtiva(const QString& paginas, int pagina) {
    // A real change of page emits currentChanged(), as signals are not blocked here.
    achar<QTabWidget>(paginas)->setCurrentIndex(pagina);
}

QString TControlesJanelaEtq::tituloColuna(const QString& grade, int coluna) const {
    auto* v = achar<QTableView>(grade);
    return v->model() ? v->model()->headerData(coluna, Qt::Horizontal).toString() : QString();
}

void TControlesJanelaEtq::setTituloColuna(const QString& grade, int coluna, const QString& titulo) {
    auto* v = achar<QTableView>(grade);
    // A table without a model, or with a model of another class, keeps its titles and raises no
    // error.
    if (auto* m = qobject_cast<DataSetModel*>(v->model())) m->setColumnTitle(coluna, titulo);
}

int TControlesJanelaEtq::larguraColuna(const QString& grade, int coluna) const {
    auto* v = achar<QTableView>(grade);
    return v->isColumnHidden(coluna) ? 0 : v->columnWidth(coluna);
}

void TControlesJanelaEtq::setLarguraColuna(const QString& grade, int coluna, int largura) {
    auto* v = achar<QTableView>(grade);
    // A column of width 0 is a hidden one.
    v->setColumnHidden(coluna, largura <= 0);
    // Set just for a shown column, so hiding one does not overwrite the width the header
    // remembers.
    if (largura > 0) v->setColumnWidth(coluna, largura);
}

void TControlesJanelaEtq::limpaArvore(const QString& nome) {
    achar<QTreeWidget>(nome)->clear();
    // clear() has deleted the items, so their pointers must go in the same step. A tree emptied by
    // any other route would leave dangling pointers here. Numbering restarts at 0.
    nos_[nome].clear();
}

int TControlesJanelaEtq::adicionaNo(const QString& nome, int pai, const QString& texto) {
    auto* arvore = achar<QTreeWidget>(nome);
    std::vector<QTreeWidgetItem*>& nos = nos_[nome];
    // A parent number outside the list makes a top-level node. In an empty tree, pai -1 gives node
    // 0, then pai 0 gives its child as node 1, and pai 9 gives another top-level node, 2. The
    // constructor attaches the item, and the tree owns it.
    QTreeWidgetItem* item = pai >= 0 && pai < static_cast<int>(nos.size())
                                ? new QTreeWidgetItem(nos[static_cast<size_t>(pai)])
                                : new QTreeWidgetItem(arvore);
    item->setText(0, texto);
    nos.push_back(item);
    return static_cast<int>(nos.size()) - 1;
}

QStringList TControlesJanelaEtq::itensLista(const QString& nome) const {
    auto* l = achar<QListWidget>(nome);
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

void TControlesJanelaEtq::setItensLista(const QString& nome, const QStringList& itens) {
    auto* l = achar<QListWidget>(nome);
    l->clear();
    for (const QString& texto : itens) {
        auto* item = new QListWidgetItem(texto, l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws no check box until an item has a check state, so the flag alone would not be
        // enough.
        item->setCheckState(Qt::Unchecked);
    }
}

bool TControlesJanelaEtq::itemMarcado(const QString& nome, int indice) const {
    const QListWidgetItem* item = achar<QListWidget>(nome)->item(indice);
    // An index out of range yields no item and counts as not checked; setItemMarcado() ignores it
    // likewise.
    return item && item->checkState() == Qt::Checked;
}

void TControlesJanelaEtq::setItemMarcado(const QString& nome, int indice, bool marcado) {
    if (QListWidgetItem* item = achar<QListWidget>(nome)->item(indice))
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

int TControlesJanelaEtq::linhasGrade(const QString& nome) const {
    return achar<QTableWidget>(nome)->rowCount();
}

int TControlesJanelaEtq::colunasGrade(const QString& nome) const {
    return achar<QTableWidget>(nome)->columnCount();
}

void TControlesJanelaEtq::setTamanhoGrade(const QString& nome, int linhas, int colunas) {
    auto* g = achar<QTableWidget>(nome);
    // A negative size empties the grid. Shrinking deletes the cells cut off; growing adds cells
    // that have no item until setCelula() writes them.
    g->setRowCount(std::max(0, linhas));
    g->setColumnCount(std::max(0, colunas));
}

QString TControlesJanelaEtq::celula(const QString& nome, int linha, int coluna) const {
    const QTableWidgetItem* item = achar<QTableWidget>(nome)->item(linha, coluna);
    // A cell never written and a position outside the grid both read as empty text.
    return item ? item->text() : QString();
}

void TControlesJanelaEtq::setCelula(const QString& nome, int linha, int coluna,
                                    const QString& texto) {
    auto* g = achar<QTableWidget>(nome);
    // Checked before an item is created, because the table takes ownership just of items placed at
    // a position it has.
    if (linha < 0 || coluna < 0 || linha >= g->rowCount() || coluna >= g->columnCount()) return;
    if (QTableWidgetItem* item = g->item(linha, coluna))
        item->setText(texto);
    else
        g->setItem(linha, coluna, new QTableWidgetItem(texto));
}

}  // namespace zefra
