/*
 * Translates between a label item and the plain data of the properties panel. MontaPainel goes one
 * way: the item's type decides which groups show, and its values become texts and list indices.
 * LePainel goes the other way, starting from a copy of the item and overwriting what the shown
 * groups hold. The v and grp flags set by the first therefore decide what the second reads, and
 * each list of field names must stay parallel to its list of captions.
 */
#include "labels/editor/PainelPropriedades.h"

#include <algorithm>
#include <optional>

#include "labels/editor/CamposEditor.h"

namespace zefra {

namespace {

const QString kDicaVazia = QStringLiteral(
    "Clique num item da etiqueta para editá-lo, ou arraste um campo da lista para dentro dela.");
const QString kDicaItem = QStringLiteral(
    "Arraste o item para mover; puxe os quadradinhos das bordas para mudar o tamanho. Setas "
    "ajustam a posição, Delete exclui, Ctrl+Z desfaz.");

// Brings a stored value outside the list to its nearest end, so 7 in a list of 4 becomes 3. The
// list must not be empty, as std::clamp needs its lower bound not above the upper one.
int limitaIndice(int valor, int quantos) {
    return std::clamp(valor, 0, quantos - 1);
}

QString rotuloNaLista(const TCampoEtq& c) {
    return c.Grupo + QStringLiteral(" - ") + c.Rotulo;
}

// The field list of a combo: every field, the stored name chosen, a stored
// name the list lacks appended as "(campo inexistente)".
void listaDeCampos(ListaTela& lista, QStringList& nomes, const CamposEditor& campos,
                   const QString& escolhido) {
    // Entries are appended after whatever the caller put in first; itens and nomes grow together
    // because an index into one is used on the other.
    for (const TCampoEtq& c : campos.campos()) {
        lista.itens << rotuloNaLista(c);
        nomes << c.Nome;
    }
    // With no stored name the index is left as it was, -1 for a fresh list.
    if (escolhido.isEmpty()) return;
    for (int i = 0; i < nomes.size(); ++i)
        if (!nomes[i].isEmpty() && nomes[i].compare(escolhido, Qt::CaseInsensitive) == 0) {
            lista.indice = i;
            return;
        }
    // Keeping the unknown name as a real entry lets LePainel read it back unchanged, so editing
    // another property does not lose it.
    lista.itens << QStringLiteral("(campo inexistente) ") + escolhido;
    nomes << escolhido;
    lista.indice = int(nomes.size()) - 1;
}

// Accepts a whole decimal number with blanks around it: " 12 " gives 12, while "12,5" and an empty
// text give nothing.
std::optional<int> inteiro(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

const QStringList& TamanhosFonte() {
    static const QStringList lista{"6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
                                   "16", "18", "20", "24", "28", "36", "48", "72"};
    return lista;
}

const QStringList& RotulosRotacao() {
    static const QStringList lista{QStringLiteral("0 graus"), QStringLiteral("90 graus"),
                                   QStringLiteral("180 graus"), QStringLiteral("270 graus")};
    return lista;
}

const QStringList& RotulosEspessura() {
    static const QStringList lista{"1", "2", "3", "4", "5"};
    return lista;
}

QString TituloDoItem(const TItemEtq& item, const CamposEditor& campos) {
    switch (item.Tipo) {
        case tiCampo:
            return QStringLiteral("Campo: ") + campos.RotuloDoCampo(item.Campo);
        case tiTexto:
            return QStringLiteral("Texto fixo");
        case tiBarras:
            return QStringLiteral("Código de barras");
        case tiImagem:
            return QStringLiteral("Imagem");
        case tiLinha:
            return QStringLiteral("Linha");
        case tiRetangulo:
            return QStringLiteral("Quadro");
        case tiQRCode:
            return QStringLiteral("QR Code");
    }
    // Reached when Tipo holds a value outside the cases above; the title is then empty.
    return QString();
}

void MontaRegras(PainelProps& p, const TItemEtq& item, const CamposEditor& campos) {
    p.cbCondTipo = limitaIndice(item.CondTipo, int(RotulosCondTipo().size()));
    // listaDeCampos appends, so both lists are emptied first or a rebuild would double the
    // entries.
    p.cbCondCampo = ListaTela{};
    p.nomesCond.clear();
    listaDeCampos(p.cbCondCampo, p.nomesCond, campos, item.CondCampo);
    // The field list shows just when there is a condition; LePainel leaves CondCampo alone while
    // it is hidden.
    p.vCondCampo = item.CondTipo != ctSempre;
}

PainelProps MontaPainel(const TItemEtq* item, const CamposEditor& campos,
                        const QStringList& fontes) {
    PainelProps p;
    p.cbFonte.itens = fontes;
    // The fonts are already set at this point, and the remaining members keep their defaults,
    // which hide the groups.
    if (!item) {
        p.lblItemTitulo = QStringLiteral("Nenhum item selecionado");
        p.dicaCanvas = kDicaVazia;
        return p;
    }
    const TTipoItemEtq t = item->Tipo;
    // True when the item's type is one of those listed.
    auto de = [t](std::initializer_list<TTipoItemEtq> tipos) {
        return std::find(tipos.begin(), tipos.end(), t) != tipos.end();
    };
    p.temSelecao = true;
    p.lblItemTitulo = TituloDoItem(*item, campos);
    p.dicaCanvas = kDicaItem;
    p.edX = MMTexto(item->X);
    p.edY = MMTexto(item->Y);
    p.edL = MMTexto(item->L);
    p.edA = MMTexto(item->A);

    p.grpConteudo = de({tiCampo, tiTexto, tiBarras, tiImagem, tiQRCode});
    p.vCampo = de({tiCampo, tiBarras, tiImagem, tiQRCode});
    p.vTexto = de({tiTexto, tiBarras, tiQRCode});
    p.vPrefixoSufixo = de({tiCampo, tiQRCode});
    p.grpBarras = t == tiBarras;
    p.grpImagem = t == tiImagem;
    // Ends up true for lines and rectangles, the types that none of the three groups covers.
    p.lblSemConteudo = !p.grpConteudo && !p.grpBarras && !p.grpImagem;
    p.grpFonte = de({tiCampo, tiTexto});
    p.vFormato = t == tiCampo;
    p.vRotacao = de({tiCampo, tiTexto, tiBarras});
    p.vBorda = de({tiCampo, tiTexto});
    p.vEspessura = de({tiCampo, tiTexto, tiLinha, tiRetangulo});
    p.vCorTexto = de({tiCampo, tiTexto, tiLinha, tiRetangulo});
    p.btCorTexto = de({tiLinha, tiRetangulo}) ? QStringLiteral("Cor da linha...")
                                              : QStringLiteral("Cor do texto...");
    p.vFundo = t != tiLinha;
    p.vReduz = de({tiCampo, tiTexto});

    if (p.vCampo) {
        // The fixed entry goes in before the fields and carries an empty name, so choosing index 0
        // clears Campo and the item uses its own text or file.
        if (t == tiBarras || t == tiQRCode) {
            p.cbCampo.itens << QStringLiteral("(texto fixo digitado abaixo)");
            p.nomesCampo << QString();
        } else if (t == tiImagem) {
            p.cbCampo.itens << QStringLiteral("(arquivo fixo escolhido abaixo)");
            p.nomesCampo << QString();
        }
        listaDeCampos(p.cbCampo, p.nomesCampo, campos, item->Campo);
        // A field item has no fixed entry, so with an empty name its index stays -1 instead of
        // pointing at the first real field.
        if (item->Campo.isEmpty() && t != tiCampo) p.cbCampo.indice = 0;
    }
    p.edTexto = item->Texto;
    p.edPrefixo = item->Prefixo;
    p.edSufixo = item->Sufixo;
    p.cbFonte.indice = -1;
    // Font names match without regard to case; a font that is not in the list is appended below so
    // it stays selected and is read back as it was.
    for (int i = 0; i < p.cbFonte.itens.size(); ++i)
        if (p.cbFonte.itens[i].compare(item->Fonte, Qt::CaseInsensitive) == 0) {
            p.cbFonte.indice = i;
            break;
        }
    if (p.cbFonte.indice < 0) {
        p.cbFonte.itens << item->Fonte;
        p.cbFonte.indice = int(p.cbFonte.itens.size()) - 1;
    }
    p.cbTamanho = QString::number(item->Tamanho.pt());
    p.ckNegrito = item->Negrito;
    p.ckItalico = item->Italico;
    p.ckQuebra = item->Quebra;
    p.ckMostraTexto = item->MostraTexto;
    p.ckBorda = item->Borda;
    p.ckReduz = item->ReduzFonte;
    p.cbAlinha = limitaIndice(item->Alinha, int(RotulosAlinha().size()));
    p.cbFormato = limitaIndice(item->Formato, int(RotulosFormato().size()));
    p.cbTipoBarras = limitaIndice(item->TipoBarras, int(RotulosTipoBarras().size()));
    // The index counts quarter turns, so 270 degrees is entry 3; LePainel multiplies by 90 to
    // return.
    p.cbRotacao = limitaIndice(item->Rotacao / 90, 4);
    // Thickness starts at 1 and the index at 0, so 3 is entry 2. A stored 9 is shown as the last
    // entry, 5.
    p.cbEspessura = limitaIndice(item->Espessura - 1, 5);
    p.edArquivo = item->Arquivo;
    // An image bound to a field takes no fixed file, so the file control is enabled only while
    // Campo is empty.
    p.arquivoHabilitado = item->Campo.isEmpty();
    p.corFonte = item->CorFonte;
    p.corFundo = item->CorFundo;
    // Fills the remaining part, the rule group, with the same code that refreshes it alone.
    MontaRegras(p, *item, campos);
    return p;
}

TItemEtq LePainel(const TItemEtq& item, const PainelProps& p) {
    // Working on a copy means that hidden groups and refused values keep what the item had.
    TItemEtq n = item;
    Millimetres mm;
    // A position may be 0, but width and height below must be greater than 0. A text that does not
    // parse, such as a half-typed number, leaves the old measure.
    if (TryParseMM(p.edX, mm) && mm.mm() >= 0) n.X = mm;
    if (TryParseMM(p.edY, mm) && mm.mm() >= 0) n.Y = mm;
    if (TryParseMM(p.edL, mm) && mm.mm() > 0) n.L = mm;
    if (TryParseMM(p.edA, mm) && mm.mm() > 0) n.A = mm;
    // The index is checked against the names, not the captions; -1 means nothing is chosen and
    // keeps the old field.
    if (p.vCampo && p.cbCampo.indice >= 0 && p.cbCampo.indice < p.nomesCampo.size())
        n.Campo = p.nomesCampo[p.cbCampo.indice];
    if (p.vTexto) n.Texto = p.edTexto;
    if (p.vPrefixoSufixo) {
        n.Prefixo = p.edPrefixo;
        n.Sufixo = p.edSufixo;
    }
    if (p.grpFonte) {
        if (p.cbFonte.indice >= 0 && p.cbFonte.indice < p.cbFonte.itens.size() &&
            !p.cbFonte.itens[p.cbFonte.indice].trimmed().isEmpty())
            n.Fonte = p.cbFonte.itens[p.cbFonte.indice].trimmed();
        // The size is free text and may go beyond the list of 6 to 72: 5 and 100 are taken, while
        // 2 and 201 leave the old size.
        if (const std::optional<int> t = inteiro(p.cbTamanho); t && *t >= 3 && *t <= 200)
            n.Tamanho = Points(*t);
        n.Negrito = p.ckNegrito;
        n.Italico = p.ckItalico;
        n.Quebra = p.ckQuebra;
        if (p.cbAlinha >= 0) n.Alinha = p.cbAlinha;
    }
    if (p.vFormato && p.cbFormato >= 0) n.Formato = p.cbFormato;
    if (p.grpBarras) {
        if (p.cbTipoBarras >= 0) n.TipoBarras = p.cbTipoBarras;
        n.MostraTexto = p.ckMostraTexto;
    }
    if (p.grpImagem) n.Arquivo = p.edArquivo;
    if (p.vRotacao && p.cbRotacao >= 0) n.Rotacao = p.cbRotacao * 90;
    if (p.vBorda) n.Borda = p.ckBorda;
    if (p.vEspessura && p.cbEspessura >= 0) n.Espessura = p.cbEspessura + 1;
    if (p.vReduz) n.ReduzFonte = p.ckReduz;
    if (p.cbCondTipo >= 0) n.CondTipo = p.cbCondTipo;
    // vCondCampo reflects the rule as the panel was last built, so when a condition is first
    // switched on, CondCampo is not read here and PropAlterada fills it if empty.
    if (p.vCondCampo && p.cbCondCampo.indice >= 0 && p.cbCondCampo.indice < p.nomesCond.size())
        n.CondCampo = p.nomesCond[p.cbCondCampo.indice];
    return n;
}

}  // namespace zefra
