// The layout catalogue: the report files of the labels folder kept in
// "_layouts.xml", the layouts of the store, the tab "Layouts disponíveis" and
// the layout editor's button.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesAcentos.h"
#include "labels/EtqRotinas.h"
#include "labels/app/EtiqNovoInterno.h"
#include "labels/app/EtiqNovoLogica.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

using namespace Qt::StringLiterals;

namespace {

// Keeps the label layouts on offer in step with the labels folder, the saved catalogue and the
// layout store. pCarregarLayouts loads the catalogue, matches it with the files found, fills the
// two tick lists and the combo, and saves the result. The activate and deactivate buttons go
// through marcaCatalogo, which saves its changes before running that load again, since the load
// reads the file afresh. After the editor closes, pAtualizaLayoutsUsuario renews only the store's
// entries in the combo. Those entries are known by this prefix, which must stay equal to the text
// and length tested in EhLayoutUsuario.
const QString kPrefixo = u"[Meu] "_s;

struct Entrada {
    QString texto;
    int id = 0;  // a layout of the store; 0 for a file
};

// The combo's entries, sorted without regard to case, as the list keeps them.
void ordena(QList<Entrada>& entradas) {
    // Stable, so entries with equal texts keep the order they were added in: files come before
    // layouts of the store.
    std::stable_sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) {
        return a.texto.compare(b.texto, Qt::CaseInsensitive) < 0;
    });
}

// The store's layouts as combo entries; a store that cannot be read is told
// once and gives none.
QList<Entrada> layoutsDoBanco() {
    TListaEtq lista;
    QString erro;
    EtqListaLayouts(TEtiqNovoLogica::EtqBanco(), TEtiqNovoLogica::EtqLib(), &lista, kPrefixo,
                    &erro);
    if (!erro.isEmpty())
        ShowMessage(u"Os layouts criados no editor não puderam ser listados:\r"_s + erro);
    QList<Entrada> out;
    for (const TLinhaEtq& l : lista) out.append({l.texto, l.id});
    return out;
}

// A free name beside the file for a copy kept aside.
QString nomeAoLado(const QString& arquivo, const QString& sufixo) {
    // For "_layouts.xml" and ".invalido" it tries "_layouts.xml.invalido", then
    // "_layouts.xml.invalido2", "_layouts.xml.invalido3" and so on until a name is free.
    QString nome = arquivo + sufixo;
    for (int n = 2; QFileInfo::exists(nome); ++n) nome = arquivo + sufixo + QString::number(n);
    return nome;
}

}  // namespace

// The dataset is created before the file is looked for, so a missing file leaves an open, empty
// catalogue that the folder scan can fill.
void TEtiqNovoLogica::carregaCatalogo() {
    TClientDataSet& cat = *dm_.CDSLayout;
    cat.CreateDataSet();
    const QString arquivo = pXMLConfig();
    if (!QFileInfo::exists(arquivo)) return;
    try {
        cat.LoadFromFile(arquivo);
    } catch (const EZefra& e) {
        // The file stays for whoever wants to look at it; the catalogue is
        // made again from the folder, every file offered.
        const QString aoLado = nomeAoLado(arquivo, u".invalido"_s);
        // Moved aside because pCarregarLayouts ends by saving to this same path, which would
        // replace the unreadable file. The outcome decides which message is shown.
        const bool guardado = QFile::rename(arquivo, aoLado);
        // Created again so that nothing a broken load may have left behind mixes with the rebuilt
        // records.
        cat.CreateDataSet();
        ShowMessage(u"O catálogo de layouts "_s + arquivo + u" não pôde ser lido:\r"_s + e.text() +
                    u"\r"_s +
                    (guardado ? u"Ele foi guardado como "_s + aoLado +
                                    u" e o catálogo foi refeito a partir da pasta."_s
                              : u"O catálogo foi refeito a partir da pasta."_s));
    }
}

void TEtiqNovoLogica::gravaCatalogo() {
    TClientDataSet& cat = *dm_.CDSLayout;
    cat.First();
    QDir().mkpath(pPathEtiqueta());
    cat.SaveToFile(pXMLConfig());  // written whole through a temporary file
}

// Rebuilds everything the window shows about layouts, and leaves the combo with no selection. It
// starts from the catalogue on disk, so changes held only in the dataset are lost unless
// gravaCatalogo ran first.
void TEtiqNovoLogica::pCarregarLayouts() {
    c_.setItensLista(u"ckLayoutINATIVO"_s, {});
    c_.setItensLista(u"ckLayoutATIVO"_s, {});
    c_.setHabilitado(u"pLayout"_s, true);
    c_.setAltura(u"pLayout"_s, 162);
    carregaCatalogo();
    TClientDataSet& cat = *dm_.CDSLayout;
    c_.setItens(u"cbLayout"_s, {});

    const QString pasta = pPathEtiqueta();
    // Text after ".fr3" is accepted too: "a.fr3" and "A.FR3.bak" both match.
    static const QRegularExpression padrao(u"^.*\\.fr3.*$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList inativos, ativos;
    QList<Entrada> combo;
    const QFileInfoList arquivos = QDir(pasta).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : arquivos) {
        const QString n = info.fileName();
        if (!padrao.match(n).hasMatch() || fTemCaracterEspecial(n, true)) continue;
        QString s;
        if (n.toUpper().contains(u"INATIVO"_s)) {
            s = u"N"_s;
            // A file of the new name is never replaced: the rename then fails
            // and is passed over.
            const QString novo = QString(n).remove(u"_INATIVO"_s, Qt::CaseInsensitive);
            if (novo != n) QFile::rename(pasta + n, pasta + novo);
        }
        // A file with no record gets one with default settings and is active unless s was already
        // set. For a known file the recorded flag decides.
        if (!cat.Locate(u"arquivo"_s, FieldValue(n), loCaseInsensitive)) {
            if (s.isEmpty()) s = u"S"_s;
            cat.Append();
            cat.FieldByName(u"arquivo"_s).setAsString(n);
            cat.FieldByName(u"nome"_s).setAsString(n);
            cat.FieldByName(u"tipo"_s).setAsString(u"P"_s);
            for (const char* campo : {"distancia_col", "margem_esq", "margem_sup"})
                cat.FieldByName(QString::fromLatin1(campo)).setAsCurrency(Currency());
            cat.FieldByName(u"padrao_barras"_s).setAsInteger(0);
            cat.FieldByName(u"padrao_volumes"_s).setAsInteger(0);
            cat.FieldByName(u"ean_vazio"_s).setAsString(u"SIM"_s);
            for (const char* campo :
                 {"gerar_serie", "codifica_tabela", "nao_imprime_preco", "remover_decimais"})
                cat.FieldByName(QString::fromLatin1(campo)).setAsString(u"NAO"_s);
            cat.FieldByName(u"texto_fixo"_s).setAsString(QString());
        } else {
            const QString ativo = cat.FieldByName(u"ativo"_s).AsString().trimmed();
            // Only an exact "N" makes a layout inactive; a blank or any other value counts as
            // active and is written back as "S".
            s = ativo == "N"_L1 ? u"N"_s : u"S"_s;
            // Both branches leave the record open for writing, Append above and Edit here, so the
            // flag and the Post below serve new and known files alike.
            cat.Edit();
        }
        cat.FieldByName(u"ativo"_s).setAsString(s);
        cat.Post();
        if (s == "N"_L1) {
            inativos << n;
        } else {
            ativos << n;
            combo.append({n, 0});
        }
    }
    // Layouts of the store join the combo only. They are in neither tick list and have no
    // catalogue record, so this tab cannot switch them off.
    combo += layoutsDoBanco();
    ordena(combo);
    QStringList textos;
    QList<int> ids;
    for (const Entrada& e : combo) {
        textos << e.texto;
        ids << e.id;
    }
    c_.setItens(u"cbLayout"_s, textos, ids);
    // No layout is chosen after a load; the print button tests for this negative index and asks
    // for one.
    c_.setIndice(u"cbLayout"_s, -1);
    c_.setItensLista(u"ckLayoutINATIVO"_s, inativos);
    c_.setItensLista(u"ckLayoutATIVO"_s, ativos);

    // Records are never deleted: a file gone from the folder is no longer offered.
    for (cat.First(); !cat.Eof(); cat.Next()) {
        // isFile() rather than a test of existence: a record with a blank name would resolve to
        // the folder itself, which exists but is no file.
        if (QFileInfo(pasta + cat.FieldByName(u"arquivo"_s).AsString()).isFile()) continue;
        cat.Edit();
        cat.FieldByName(u"ativo"_s).setAsString(u"N"_s);
        cat.Post();
    }
    gravaCatalogo();
}

// Takes the file entries from the combo as it stands, without scanning the folder, and reads only
// the store again. A positive id selects that layout; otherwise the earlier choice is looked up by
// its text.
void TEtiqNovoLogica::pAtualizaLayoutsUsuario(int id) {
    // Read before setItens replaces the list and the selection with it.
    const QString anterior = c_.texto(u"cbLayout"_s);
    QList<Entrada> combo;
    const QStringList itens = c_.itens(u"cbLayout"_s);
    for (int i = 0; i < itens.size(); ++i)
        if (!EhLayoutUsuario(itens[i])) combo.append({itens[i], c_.dadoItem(u"cbLayout"_s, i)});
    combo += layoutsDoBanco();
    ordena(combo);
    QStringList textos;
    QList<int> ids;
    int escolha = -1;
    for (int i = 0; i < combo.size(); ++i) {
        textos << combo[i].texto;
        ids << combo[i].id;
        // The prefix is tested as well as the id because file entries carry ids of their own in
        // the same list, set to 0 by the load. The first match is kept.
        if (id > 0 && escolha < 0 && EhLayoutUsuario(combo[i].texto) && combo[i].id == id)
            escolha = i;
    }
    // indexOf gives -1 when the earlier layout is gone, which leaves the combo without a
    // selection.
    if (escolha < 0 && !anterior.isEmpty()) escolha = int(textos.indexOf(anterior));
    c_.setItens(u"cbLayout"_s, textos, ids);
    c_.setIndice(u"cbLayout"_s, escolha);
}

void TEtiqNovoLogica::bEditorLayoutClick() {
    ShowMessage(
        u"Editor de etiquetas em fase de homologação\r\nSujeito a modificações sem aviso prévio "
        "\r\n(Versão Beta)"_s);
    // With no editor hook the id is 0, so the refresh below still runs and keeps the earlier
    // choice where it can.
    const int id = abreEditor ? abreEditor(dm_.CDSPrint, EtqBanco(), EtqLib(), 0) : 0;
    pAtualizaLayoutsUsuario(id);
}

// The layouts tab is shown and activated before the main tab is hidden, so the active page is
// never the one being hidden. The panel shrunk here gets its height of 162 back in
// pCarregarLayouts, which marcaCatalogo calls on the way back.
void TEtiqNovoLogica::bConfigLayoutClick() {
    c_.setAbaVisivel(u"PC"_s, 4, true);
    c_.setPaginaAtiva(u"PC"_s, 4);
    c_.setAbaVisivel(u"PC"_s, 0, false);
    c_.setAltura(u"pLayout"_s, 1);
}

void TEtiqNovoLogica::marcaCatalogo(const QString& lista, const QString& ativo) {
    TClientDataSet& cat = *dm_.CDSLayout;
    const QStringList itens = c_.itensLista(lista);
    for (int i = 0; i < itens.size(); ++i) {
        if (!c_.itemMarcado(lista, i)) continue;
        // The try is inside the loop, so a record that fails does not stop the other ticked ones.
        try {
            if (!cat.Active() || !cat.Locate(u"arquivo"_s, FieldValue(itens[i]), loCaseInsensitive))
                continue;
            cat.Edit();
            cat.FieldByName(u"ativo"_s).setAsString(ativo);
            cat.Post();
        } catch (const EZefra&) {
            // An edit left open would carry over to the next record; Cancel returns the dataset to
            // browsing first.
            if (cat.State() != dsBrowse) cat.Cancel();  // this one is passed over
        }
    }
    // Has to precede pCarregarLayouts, which recreates the dataset and loads it from this file:
    // flags not yet saved would vanish.
    gravaCatalogo();
    c_.setAbaVisivel(u"PC"_s, 0, true);
    c_.setPaginaAtiva(u"PC"_s, 0);
    c_.setAbaVisivel(u"PC"_s, 4, false);
    pCarregarLayouts();
}

// Reads the list of inactive layouts, since the ticked ones there are those to be switched on; the
// button to deactivate does the reverse.
void TEtiqNovoLogica::bLayoutAtivarClick() {
    marcaCatalogo(u"ckLayoutINATIVO"_s, u"S"_s);
}

void TEtiqNovoLogica::bLayoutDesativarClick() {
    marcaCatalogo(u"ckLayoutATIVO"_s, u"N"_s);
}

// Changes only the ticks on screen; the catalogue follows when an activate or deactivate button
// reads them.
void TEtiqNovoLogica::marcaTodos(const QString& lista, bool marcado) {
    const int n = int(c_.itensLista(lista).size());
    for (int i = 0; i < n; ++i) c_.setItemMarcado(lista, i, marcado);
}

void TEtiqNovoLogica::labLayoutsAtivosClick() {
    marcaTodos(u"ckLayoutATIVO"_s, true);
}
void TEtiqNovoLogica::labLayoutsAtivosDesmClick() {
    marcaTodos(u"ckLayoutATIVO"_s, false);
}
void TEtiqNovoLogica::labLayoutsInativosClick() {
    marcaTodos(u"ckLayoutINATIVO"_s, true);
}
void TEtiqNovoLogica::labLayoutsInativosDesmClick() {
    marcaTodos(u"ckLayoutINATIVO"_s, false);
}

}  // namespace zefra
