#pragma once

#include <QString>
#include <QStringList>

#include "labels/LayoutEtq.h"

namespace zefra {

class CamposEditor;

// The property controls of the layout editor; each is also the undo key of
// the changes typed into it.
enum class Controle {
    edX = 1,
    edY,
    edL,
    edA,
    cbCampo,
    edTexto,
    edPrefixo,
    edSufixo,
    cbTipoBarras,
    ckMostraTexto,
    edArquivo,
    cbFonte,
    cbTamanho,
    ckNegrito,
    ckItalico,
    ckQuebra,
    cbAlinha,
    cbFormato,
    ckReduz,
    cbRotacao,
    cbEspessura,
    ckBorda,
    cbCondTipo,
    cbCondCampo,
};

// A drop-down list as the screen shows it: its entries and the chosen one.
struct ListaTela {
    QStringList itens;
    int indice = -1;
    bool operator==(const ListaTela&) const = default;
};

// The properties panel of the selected item, as plain data: which controls
// show, the entries of its lists and what each control holds. The window
// copies it into its controls, and hands back what the user typed in the
// same form.
struct PainelProps {
    // What shows.
    QString lblItemTitulo;
    bool temSelecao = false;  // without one only the hint "Clique em um item..." shows
    QString dicaCanvas;       // the canvas's bottom hint
    bool grpConteudo = false;
    bool vCampo = false;
    bool vTexto = false;
    bool vPrefixoSufixo = false;
    bool grpBarras = false;
    bool grpImagem = false;
    bool lblSemConteudo = false;
    bool grpFonte = false;
    bool vFormato = false;
    bool vRotacao = false;
    bool vBorda = false;
    bool vEspessura = false;
    bool vCorTexto = false;
    bool vFundo = false;
    bool vReduz = false;
    bool vCondCampo = false;
    QString btCorTexto;  // "Cor do texto..." or "Cor da linha..."
    bool arquivoHabilitado = false;

    // What the controls hold.
    QString edX, edY, edL, edA;
    ListaTela cbCampo;
    QStringList nomesCampo;  // field name of each entry of cbCampo
    QString edTexto, edPrefixo, edSufixo;
    int cbTipoBarras = -1;
    bool ckMostraTexto = false;
    QString edArquivo;
    ListaTela cbFonte;
    QString cbTamanho;
    bool ckNegrito = false, ckItalico = false, ckQuebra = false;
    int cbAlinha = -1, cbFormato = -1, cbRotacao = -1, cbEspessura = -1;
    bool ckBorda = false, ckReduz = false;
    int corFonte = 0;
    int corFundo = kSemCor;
    int cbCondTipo = -1;
    ListaTela cbCondCampo;
    QStringList nomesCond;  // field name of each entry of cbCondCampo

    bool operator==(const PainelProps&) const = default;
};

// Fixed entries of the property lists.
const QStringList& TamanhosFonte();     // 6 ... 72
const QStringList& RotulosRotacao();    // "0 graus" ... "270 graus"
const QStringList& RotulosEspessura();  // 1 ... 5

// The panel for an item (nullptr: nothing selected). The font list is the
// installed fonts, with the item's font appended when it is not installed.
PainelProps MontaPainel(const TItemEtq* item, const CamposEditor& campos,
                        const QStringList& fontes);
// The title of an item's panel ("Campo: " + caption for a field item).
QString TituloDoItem(const TItemEtq& item, const CamposEditor& campos);
// Rebuilds the rule group (cbCondTipo, cbCondCampo) of the panel for the item.
void MontaRegras(PainelProps& painel, const TItemEtq& item, const CamposEditor& campos);
// The item with every visible control of the panel read into it; a value a
// control does not accept leaves the item's previous one.
TItemEtq LePainel(const TItemEtq& item, const PainelProps& painel);

}  // namespace zefra
