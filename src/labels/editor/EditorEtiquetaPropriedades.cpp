// The layout editor's field palette, record browser and properties panel.
#include "labels/CatalogoEtq.h"
#include "labels/editor/EditorEtiqueta.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

namespace {

// What the user can change in the panel, taken from what the screen shows;
// the lists and what shows stay as the editor built them.
void copiaValores(PainelProps& p, const PainelProps& tela) {
    // Of cbCampo, cbFonte and cbCondCampo just the chosen index is taken. It is looked up later in
    // the entries and names p already holds, so tela has to show those same lists.
    p.edX = tela.edX;
    p.edY = tela.edY;
    p.edL = tela.edL;
    p.edA = tela.edA;
    p.cbCampo.indice = tela.cbCampo.indice;
    p.edTexto = tela.edTexto;
    p.edPrefixo = tela.edPrefixo;
    p.edSufixo = tela.edSufixo;
    p.cbTipoBarras = tela.cbTipoBarras;
    p.ckMostraTexto = tela.ckMostraTexto;
    p.edArquivo = tela.edArquivo;
    p.cbFonte.indice = tela.cbFonte.indice;
    p.cbTamanho = tela.cbTamanho;
    p.ckNegrito = tela.ckNegrito;
    p.ckItalico = tela.ckItalico;
    p.ckQuebra = tela.ckQuebra;
    p.cbAlinha = tela.cbAlinha;
    p.cbFormato = tela.cbFormato;
    p.cbRotacao = tela.cbRotacao;
    p.cbEspessura = tela.cbEspessura;
    p.ckBorda = tela.ckBorda;
    p.ckReduz = tela.ckReduz;
    p.cbCondTipo = tela.cbCondTipo;
    p.cbCondCampo.indice = tela.cbCondCampo.indice;
}

const QString kFiltroImagens =
    QStringLiteral("Imagens (*.bmp;*.jpg;*.jpeg;*.png)|*.bmp;*.jpg;*.jpeg;*.png");

}  // namespace

void EditorEtiqueta::edBuscaChange(const QString& texto) {
    FBusca = texto;
    FArvore = FCampos.PreencheArvore(texto);
    avisa(ptArvore);
}

void EditorEtiqueta::cbRegistroChange(int indice) {
    // A negative index chooses no record, so the current one stays in place.
    if (indice < 0) return;
    FCampos.PosicionaRegistro(indice);
    FRegistros.indice = indice;
    MostraPropriedades();
    avisa(ptRegistros | ptCanvas);
}

void EditorEtiqueta::MostraPropriedades() {
    // Without a valid selection MontaPainel receives nullptr and returns a panel with the title,
    // the hint and the font list alone.
    FPainel = MontaPainel(selecaoValida() ? &FLayout.Itens[FSel] : nullptr, FCampos, FFontes);
    avisa(ptPropriedades);
}

// Rewrites the four geometry texts from the layout and signals ptGeometria; everything else in
// FPainel keeps its value.
void EditorEtiqueta::AtualizaGeomEdits() {
    if (!selecaoValida()) return;
    const TItemEtq& item = FLayout.Itens[FSel];
    FPainel.edX = MMTexto(item.X);
    FPainel.edY = MMTexto(item.Y);
    FPainel.edL = MMTexto(item.L);
    FPainel.edA = MMTexto(item.A);
    avisa(ptGeometria);
}

void EditorEtiqueta::AtualizaCores() {
    if (!selecaoValida()) return;
    FPainel.corFonte = FLayout.Itens[FSel].CorFonte;
    FPainel.corFundo = FLayout.Itens[FSel].CorFundo;
    avisa(ptPropriedades);
}

void EditorEtiqueta::AtualizaCondUI() {
    if (!selecaoValida()) return;
    MontaRegras(FPainel, FLayout.Itens[FSel], FCampos);
    avisa(ptPropriedades);
}

// Overwrites Itens[FSel] directly, so the caller must first have checked selecaoValida() and
// called GuardaUndo while the old item was still in the layout.
void EditorEtiqueta::guardaItem(const TItemEtq& item) {
    FLayout.Itens[FSel] = item;
    Modificou(true);
}

void EditorEtiqueta::PropAlterada(Controle controle, const PainelProps& tela) {
    if (!selecaoValida()) return;
    // The key for edX is 101 and for edY 102, so no control can produce kSemChave (0), which would
    // stop its changes from joining.
    GuardaUndo(100 + int(controle));  // a run of changes in one control is one step
    PainelProps p = FPainel;
    copiaValores(p, tela);
    const TItemEtq antes = FLayout.Itens[FSel];
    TItemEtq item = LePainel(antes, p);
    TCampoEtq campo;
    if (item.Tipo == tiCampo && item.Campo.compare(antes.Campo, Qt::CaseInsensitive) != 0 &&
        BuscaCatalogo(item.Campo, campo)) {
        // Another field: its kind's display format, shown in the list.
        item.Formato = FormatoDoTipo(campo.Tipo);
        // LePainel reads cbFormato back on the next change; with the old index left here it would
        // overwrite the new format.
        p.cbFormato = item.Formato;
    }
    // A rule without a field of its own takes the item's field, so switching a rule on starts from
    // that field.
    if (item.CondTipo != ctSempre && item.CondCampo.isEmpty()) item.CondCampo = item.Campo;
    guardaItem(item);
    // The panel keeps the text as typed even where LePainel refused it: with X at 10 mm and "abc"
    // in edX, the item stays at 10 while edX still holds "abc", so typing is not disturbed.
    FPainel = p;
    // LePainel above still worked with the old vCondCampo; the rebuild makes it follow the new
    // CondTipo and selects the field filled in above.
    if (controle == Controle::cbCondTipo) MontaRegras(FPainel, item, FCampos);
    if (controle == Controle::cbCampo) {
        if (item.Tipo == tiCampo) FPainel.lblItemTitulo = TituloDoItem(item, FCampos);
        if (item.Tipo == tiImagem) FPainel.arquivoHabilitado = item.Campo.isEmpty();
    }
    avisa(ptPropriedades | ptCanvas);
}

// Button 2 removes the background, 1 picks the background colour and any other value picks the
// font colour.
void EditorEtiqueta::CorClick(int botao) {
    if (!selecaoValida()) return;
    TItemEtq item = FLayout.Itens[FSel];
    if (botao == 2) {
        GuardaUndo(UndoEtq::kSemChave);
        item.CorFundo = kSemCor;
    } else {
        const bool fundo = botao == 1;
        // A negative CorFundo holds no colour, so the dialog then opens on white.
        const QColor inicial =
            fundo ? (item.CorFundo >= 0 ? CorParaQColor(item.CorFundo) : QColor(Qt::white))
                  : CorParaQColor(item.CorFonte);
        const std::optional<Rgb> escolhida = ChooseColour(inicial.rgb() & 0xFFFFFFu);
        if (!escolhida) return;
        // Taken after the dialog, so cancelling leaves no undo step that changes nothing.
        GuardaUndo(UndoEtq::kSemChave);
        (fundo ? item.CorFundo : item.CorFonte) = QColorParaCor(QColor::fromRgb(*escolhida));
    }
    guardaItem(item);
    // Reads the colours back from the layout, so it must follow guardaItem.
    AtualizaCores();
    avisa(ptCanvas);
}

void EditorEtiqueta::btArquivoClick() {
    if (!selecaoValida()) return;
    FileDialogRequest pedido;
    pedido.filter = kFiltroImagens;
    const QString caminho = OpenFile(pedido);
    if (caminho.isEmpty()) return;
    // The chosen path goes through PropAlterada on a copy of the panel, so it is stored and undone
    // just like a path typed into edArquivo.
    PainelProps tela = FPainel;
    tela.edArquivo = caminho;
    PropAlterada(Controle::edArquivo, tela);
}

}  // namespace zefra
