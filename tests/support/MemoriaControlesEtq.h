/*
 * Stands in for the label window and its surroundings, so that the window's logic runs in a test
 * without widgets. The constructor parses the .ui file into a table of plain records keyed by
 * control name; the overrides then read and write those records through get(), which checks the
 * name and, where one is given, the widget class. The second class plays the wait window and the
 * Escape key: it keeps counts and texts for the test to inspect and calls back into the test
 * through two optional functions.
 */
#pragma once

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "labels/app/ControlesEtq.h"

namespace zefra::test {

// The label window's controls as plain values, for tests of its logic. The
// controls, their kinds, captions and fixed combo items come from the
// window's .ui file, so a name the window does not have, or a call that does
// not fit the control's kind, fails the test (std::logic_error).
class MemoriaControlesEtq : public TControlesEtq {
public:
    // One shape serves every kind of control; classe tells which fields apply, and the accessors
    // for one kind pass that class to get() before touching them.
    struct Controle {
        QString classe;
        QString texto;
        // The parser does not read the checked, visible or enabled properties, so a control starts
        // with these defaults whatever the .ui file says.
        bool marcado = false;
        bool visivel = true;
        bool habilitado = true;
        int altura = 0;
        QString dica;
        QStringList itens;
        QList<int> dados;
        int indice = -1;
        std::vector<bool> abas;  // tab visibility, one per page
        int ativa = 0;
        std::map<int, QString> titulos;
        std::map<int, int> larguras;
        // A node's position here is its number, the one adicionaNo() returns and children give as
        // their parent; -1 as parent marks a root.
        std::vector<std::pair<int, QString>> nos;     // parent, text
        std::vector<std::pair<QString, bool>> lista;  // check list: text, checked
        std::vector<std::vector<QString>> celulas;    // string grid, by row
    };

    explicit MemoriaControlesEtq(const QString& arquivoUi) { le(arquivoUi); }

    // Test helpers.
    Controle& operator[](const QString& nome) { return get(nome); }
    // Asks the table directly, because get() would throw for an unknown name.
    bool existe(const QString& nome) const { return c_.contains(nome); }
    QString foco;  // the control that got the focus last
    // Texts of a tree node's children (-1: the roots).
    QStringList filhos(const QString& arvore, int no) const {
        QStringList out;
        for (const auto& [pai, texto] : get(arvore, "QTreeWidget").nos)
            if (pai == no) out << texto;
        return out;
    }
    // Index of the first node with that text; -1 when none.
    int no(const QString& arvore, const QString& texto) const {
        const auto& nos = get(arvore, "QTreeWidget").nos;
        for (size_t i = 0; i < nos.size(); ++i)
            if (nos[i].second == texto) return static_cast<int>(i);
        return -1;
    }

    // A combo box has no text of its own: the chosen item is its text, and an empty string stands
    // for no choice. Other controls must be of a class that texto_() accepts.
    QString texto(const QString& nome) const override {
        const Controle& c = get(nome);
        if (c.classe == QLatin1String("QComboBox"))
            return c.indice >= 0 && c.indice < c.itens.size() ? c.itens[c.indice] : QString();
        texto_(c, nome);
        return c.texto;
    }
    void setTexto(const QString& nome, const QString& texto) override {
        Controle& c = get(nome);
        // Refused because texto() reads a combo box from its chosen item, so a text stored here
        // would not be seen again.
        if (c.classe == QLatin1String("QComboBox")) falha(nome, "setTexto");
        texto_(c, nome);
        c.texto = texto;
    }
    bool marcado(const QString& nome) const override { return get(nome, "QCheckBox").marcado; }
    void setMarcado(const QString& nome, bool v) override { get(nome, "QCheckBox").marcado = v; }
    bool visivel(const QString& nome) const override { return get(nome).visivel; }
    void setVisivel(const QString& nome, bool v) override { get(nome).visivel = v; }
    bool habilitado(const QString& nome) const override { return get(nome).habilitado; }
    void setHabilitado(const QString& nome, bool v) override { get(nome).habilitado = v; }
    int altura(const QString& nome) const override { return get(nome).altura; }
    void setAltura(const QString& nome, int v) override { get(nome).altura = v; }
    QString dica(const QString& nome) const override { return get(nome).dica; }
    void setDica(const QString& nome, const QString& v) override { get(nome).dica = v; }
    // The lookup is made only for its check: an unknown name throws before foco changes.
    void setFoco(const QString& nome) override {
        get(nome);
        foco = nome;
    }
    QStringList itens(const QString& nome) const override { return get(nome, "QComboBox").itens; }
    void setItens(const QString& nome, const QStringList& itens, const QList<int>& dados) override {
        Controle& c = get(nome, "QComboBox");
        c.itens = itens;
        c.dados.clear();
        // Keeps dados as long as itens: items A, B, C with data {5} get 5, 0, 0, and surplus data
        // is dropped. The first item is then chosen, or -1 when there are none.
        for (int i = 0; i < itens.size(); ++i) c.dados << dados.value(i, 0);
        c.indice = itens.isEmpty() ? -1 : 0;
    }
    void adicionaItem(const QString& nome, const QString& item) override {
        Controle& c = get(nome, "QComboBox");
        c.itens << item;
        c.dados << 0;
        // Only the first item put into an empty list is chosen by itself. If setIndice() cleared
        // the choice of a list that has items, adding one more leaves it cleared.
        if (c.indice < 0 && c.itens.size() == 1) c.indice = 0;
    }
    int dadoItem(const QString& nome, int i) const override {
        return get(nome, "QComboBox").dados.value(i, 0);
    }
    int indice(const QString& nome) const override { return get(nome, "QComboBox").indice; }
    void setIndice(const QString& nome, int i) override {
        Controle& c = get(nome, "QComboBox");
        // An index out of range clears the choice instead of throwing, unlike a page number out of
        // range, which fails the test.
        c.indice = i >= 0 && i < c.itens.size() ? i : -1;
    }
    bool abaVisivel(const QString& paginas, int pagina) const override {
        return pagina_(get(paginas, "QTabWidget"), paginas, pagina);
    }
    void setAbaVisivel(const QString& paginas, int pagina, bool v) override {
        Controle& c = get(paginas, "QTabWidget");
        // Called for its range check, which throws before abas is indexed; the visibility it
        // returns is not needed.
        pagina_(c, paginas, pagina);
        c.abas[static_cast<size_t>(pagina)] = v;
    }
    int paginaAtiva(const QString& paginas) const override {
        return get(paginas, "QTabWidget").ativa;
    }
    void setPaginaAtiva(const QString& paginas, int pagina) override {
        Controle& c = get(paginas, "QTabWidget");
        // Checks only that the page exists, so a hidden page can be made active. In the same way,
        // hiding the active page with setAbaVisivel() leaves ativa as it was.
        pagina_(c, paginas, pagina);
        c.ativa = pagina;
    }
    QString tituloColuna(const QString& grade, int coluna) const override {
        const auto& t = get(grade, "QTableView").titulos;
        // Looked up with find() because the record is const here; a column whose title was not set
        // gives an empty string. Column numbers are not checked against a model.
        const auto it = t.find(coluna);
        return it == t.end() ? QString() : it->second;
    }
    void setTituloColuna(const QString& grade, int coluna, const QString& titulo) override {
        get(grade, "QTableView").titulos[coluna] = titulo;
    }
    int larguraColuna(const QString& grade, int coluna) const override {
        const auto& l = get(grade, "QTableView").larguras;
        const auto it = l.find(coluna);
        // -1 tells a width that was not set from a stored width of 0.
        return it == l.end() ? -1 : it->second;
    }
    void setLarguraColuna(const QString& grade, int coluna, int largura) override {
        get(grade, "QTableView").larguras[coluna] = largura;
    }
    void limpaArvore(const QString& nome) override { get(nome, "QTreeWidget").nos.clear(); }
    // Nodes are only appended, so numbers stay valid until limpaArvore(), after which counting
    // starts again at 0. The parent is stored unchecked: a root added first gets 0, and a child
    // added with pai 0 gets 1.
    int adicionaNo(const QString& nome, int pai, const QString& texto) override {
        auto& nos = get(nome, "QTreeWidget").nos;
        nos.emplace_back(pai, texto);
        return static_cast<int>(nos.size()) - 1;
    }

    QStringList itensLista(const QString& nome) const override {
        QStringList out;
        for (const auto& [texto, marcado] : get(nome, "QListWidget").lista) out << texto;
        return out;
    }
    void setItensLista(const QString& nome, const QStringList& itens) override {
        auto& lista = get(nome, "QListWidget").lista;
        lista.clear();
        // Replacing the items also loses the earlier check marks; each new item starts unchecked.
        for (const QString& t : itens) lista.emplace_back(t, false);
    }
    bool itemMarcado(const QString& nome, int i) const override {
        const auto& lista = get(nome, "QListWidget").lista;
        // An index out of range reads as unchecked, and setItemMarcado() ignores one, so neither
        // throws.
        return i >= 0 && i < static_cast<int>(lista.size()) && lista[static_cast<size_t>(i)].second;
    }
    void setItemMarcado(const QString& nome, int i, bool v) override {
        auto& lista = get(nome, "QListWidget").lista;
        if (i >= 0 && i < static_cast<int>(lista.size())) lista[static_cast<size_t>(i)].second = v;
    }
    int linhasGrade(const QString& nome) const override {
        return static_cast<int>(get(nome, "QTableWidget").celulas.size());
    }
    int colunasGrade(const QString& nome) const override {
        const Controle& c = get(nome, "QTableWidget");
        // Without rows there is no first row to measure, so the width last given to
        // setTamanhoGrade() is used: after a size of 0 rows by 5 columns this returns 5.
        return c.celulas.empty() ? colunasVazias_.value(nome, 0)
                                 : static_cast<int>(c.celulas.front().size());
    }
    void setTamanhoGrade(const QString& nome, int linhas, int colunas) override {
        auto& celulas = get(nome, "QTableWidget").celulas;
        // Resizing keeps the cells that still fit and adds empty ones; negative sizes count as 0.
        // Each row gets the same width, which lets colunasGrade() measure just the first.
        celulas.resize(static_cast<size_t>(std::max(0, linhas)));
        for (auto& linha : celulas) linha.resize(static_cast<size_t>(std::max(0, colunas)));
        colunasVazias_[nome] = std::max(0, colunas);
    }
    // Reading outside the grid gives an empty string, whereas setCelula() throws there, so a write
    // that would be lost fails the test.
    QString celula(const QString& nome, int l, int c) const override {
        const auto& celulas = get(nome, "QTableWidget").celulas;
        if (l < 0 || l >= static_cast<int>(celulas.size())) return QString();
        const auto& linha = celulas[static_cast<size_t>(l)];
        return c >= 0 && c < static_cast<int>(linha.size()) ? linha[static_cast<size_t>(c)]
                                                            : QString();
    }
    void setCelula(const QString& nome, int l, int c, const QString& texto) override {
        auto& celulas = get(nome, "QTableWidget").celulas;
        if (l < 0 || l >= static_cast<int>(celulas.size())) falha(nome, "linha da grade");
        auto& linha = celulas[static_cast<size_t>(l)];
        if (c < 0 || c >= static_cast<int>(linha.size())) falha(nome, "coluna da grade");
        linha[static_cast<size_t>(c)] = texto;
    }

private:
    // Being noreturn, it lets callers use an iterator or index right after the check without an
    // else branch.
    [[noreturn]] static void falha(const QString& nome, const char* o_que) {
        throw std::logic_error(
            QStringLiteral("controle %1: %2").arg(nome, QLatin1String(o_que)).toStdString());
    }
    Controle& get(const QString& nome, const char* classe = nullptr) {
        // Runs the lookup and checks of the const overload, so they exist once. The cast only
        // gives back the write access that this non-const object already allows.
        return const_cast<Controle&>(std::as_const(*this).get(nome, classe));
    }
    const Controle& get(const QString& nome, const char* classe = nullptr) const {
        const auto it = c_.find(nome);
        if (it == c_.end()) falha(nome, "não existe na janela");
        // A null classe accepts any kind of control. On a mismatch the message carries the class
        // that was expected, not the one found.
        if (classe && it->classe != QLatin1String(classe)) falha(nome, classe);
        return *it;
    }
    static void texto_(const Controle& c, const QString& nome) {
        // A list of the classes whose text is modelled; a control of another class throws, even
        // though its record has a texto field.
        static const QStringList comTexto = {
            QStringLiteral("QLineEdit"),      QStringLiteral("QLabel"),
            QStringLiteral("QPushButton"),    QStringLiteral("QCheckBox"),
            QStringLiteral("QPlainTextEdit"), QStringLiteral("QGroupBox")};
        if (!comTexto.contains(c.classe)) falha(nome, "sem texto");
    }
    // Both the range check and the read of a page's visibility. A tab widget without pages has an
    // empty abas, so even page 0 throws.
    static bool pagina_(const Controle& c, const QString& nome, int pagina) {
        if (pagina < 0 || pagina >= static_cast<int>(c.abas.size())) falha(nome, "página");
        return c.abas[static_cast<size_t>(pagina)];
    }

    // Reads the widgets of the .ui file: name, class, caption, the items of
    // combo boxes and the pages of tab widgets.
    void le(const QString& arquivo) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(("cannot read " + arquivo).toStdString());
        QXmlStreamReader xml(&f);
        struct Elemento {
            QString tag, nome, classe, propriedade;
        };
        // The elements open at this point, outermost first, so the end of the vector tells where
        // the parser stands.
        std::vector<Elemento> pilha;
        // Counts levels from the innermost open element, which is level 0. It looks at that one
        // level and gives null if the element there is not a widget; it does not search further
        // up.
        auto widgetAcima = [&](size_t nivel) -> const Elemento* {
            return nivel < pilha.size() &&
                           pilha[pilha.size() - 1 - nivel].tag == QLatin1String("widget")
                       ? &pilha[pilha.size() - 1 - nivel]
                       : nullptr;
        };
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                Elemento e{xml.name().toString(), {}, {}, {}};
                if (e.tag == QLatin1String("widget")) {
                    e.nome = xml.attributes().value(QLatin1String("name")).toString();
                    e.classe = xml.attributes().value(QLatin1String("class")).toString();
                    // The new element is not on the stack yet, so level 0 is its parent. Only
                    // widgets directly inside a QTabWidget count as pages; those nested deeper
                    // belong to a page. A page starts visible.
                    if (const Elemento* pai = widgetAcima(0);
                        pai && pai->classe == QLatin1String("QTabWidget"))
                        c_[pai->nome].abas.push_back(true);
                    // Creates the record if the name is new; the test's lookups through get() do
                    // not, so the .ui file alone decides which controls exist.
                    c_[e.nome].classe = e.classe;
                } else if (e.tag == QLatin1String("property")) {
                    e.propriedade = xml.attributes().value(QLatin1String("name")).toString();
                }
                // Pushed for every element, known or not, so that each end tag pops exactly its
                // own entry and the level arithmetic holds.
                pilha.push_back(e);
            } else if (xml.isEndElement()) {
                pilha.pop_back();
            } else if (xml.isCharacters() && pilha.size() >= 3 &&
                       pilha.back().tag == QLatin1String("string")) {
                const Elemento& prop = pilha[pilha.size() - 2];
                const QString valor = xml.text().toString();
                // Skips strings held by other elements, such as the attribute element that carries
                // a tab's title, so they do not overwrite the widget's own text.
                if (prop.tag != QLatin1String("property")) continue;
                // For a control's caption the open elements end in widget, property, string, which
                // puts the widget at level 2.
                if (const Elemento* w = widgetAcima(2)) {
                    // Qt names the caption differently by class, for example title on a group box
                    // and plainText on a plain text editor; they share one field here.
                    if (prop.propriedade == QLatin1String("text") ||
                        prop.propriedade == QLatin1String("title") ||
                        prop.propriedade == QLatin1String("plainText"))
                        c_[w->nome].texto = valor;
                } else if (pilha.size() >= 4 &&
                           pilha[pilha.size() - 3].tag == QLatin1String("item")) {
                    // A combo box entry sits one level deeper: widget, item, property, string.
                    // Level 2 is then the item, which is why the test above found no widget, and
                    // the combo box is fourth from the end.
                    const Elemento& combo = pilha[pilha.size() - 4];
                    if (combo.tag == QLatin1String("widget") &&
                        combo.classe == QLatin1String("QComboBox")) {
                        Controle& c = c_[combo.nome];
                        c.itens << valor;
                        // Keeps one data value per item, as setItens() and adicionaItem() do; the
                        // first item ends up chosen, since the file's current index is not read.
                        c.dados << 0;
                        c.indice = 0;
                    }
                }
            }
        }
        // atEnd() is also true after a parse error, so the loop ends there; this throw keeps a
        // half-filled table from being used.
        if (xml.hasError())
            throw std::runtime_error(
                ("bad .ui " + arquivo + ": " + xml.errorString()).toStdString());
    }

    QHash<QString, Controle> c_;
    QHash<QString, int> colunasVazias_;  // columns of a grid sized to no rows
};

// The wait window, message pump and Escape key for tests: it records the
// wait texts and lets a test act whenever messages are pumped or decide when
// Escape is down.
class AmbienteEtqTeste : public TAmbienteEtq {
public:
    void abreEspera() override {
        // Opening counts again even if the window is already open, and texts from an earlier
        // opening are kept.
        aberta = true;
        ++aberturas;
    }
    void mensagemEspera(const QString& texto) override {
        // A text sent while the window is closed is dropped, so mensagens shows only what a user
        // could have seen.
        if (aberta) mensagens << texto;
    }
    void fechaEspera() override { aberta = false; }
    bool esperaAberta() const override { return aberta; }
    void processaMensagens() override {
        // Counted before the callback, so aoBombear sees the number of the current pump: 1 on the
        // first.
        ++bombeadas;
        if (aoBombear) aoBombear();
    }
    bool escPressionado() override {
        // The answer latches: once esc has returned true it is not asked again, and Escape stays
        // down until limpaEsc(). Before the first wait text, esc receives an empty string.
        if (esc) esc_ = esc_ || esc(mensagens.isEmpty() ? QString() : mensagens.last());
        return esc_;
    }
    void limpaEsc() override { esc_ = false; }

    bool aberta = false;
    int aberturas = 0;
    int bombeadas = 0;
    QStringList mensagens;
    std::function<void()> aoBombear;
    // Asked with the last wait text; true presses Escape.
    std::function<bool(const QString&)> esc;

private:
    bool esc_ = false;
};

}  // namespace zefra::test
