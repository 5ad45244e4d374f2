// The label window's start-up, its settings tab with "_PARAMETROS.ini",
// the company-data lookup, the help tab and the navigation between tabs.
#include <QDir>
#include <QFileInfo>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesControles.h"
#include "core/UFuncoesIni.h"
#include "core/UFuncoesMascara.h"
#include "core/UFuncoesTexto.h"
#include "erp/json/queries/OmieConsultasDocumentos.h"
#include "labels/app/EtiqNovoInterno.h"
#include "labels/app/EtiqNovoLogica.h"
#include "platform/ini/IniFile.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

using namespace Qt::StringLiterals;

namespace {

// A setting of the settings tab and the control it is kept in; check boxes
// ("ck") are stored as "SIM" or "NAO".
struct Chave {
    const char* chave;
    const char* controle;
    // The case is ignored because the table holds both spellings, such as "ckMascTab" and
    // "CkCaractLinha". The prefix alone decides whether a setting is read and written as a check
    // mark or as text.
    bool marca() const {
        return QString::fromLatin1(controle).startsWith("ck"_L1, Qt::CaseInsensitive);
    }
};

// In the order they are read at each showing.
const Chave kChaves[] = {
    {"GERA_PDF", "ckCFGGeraPDF"},
    {"LIMPA_BUFFER_ELGIN", "ckCFGbufferELGIN"},
    {"CRIA_EAN_QUANDO_VAZIO", "ckCFGcriaEAN"},
    {"APLICA_TABELA_VRPADRAO", "ckValorTabela"},
    {"CALCULA_VALIDADE", "ckCalcValidade"},
    {"GERA_LOTE", "ckGeraLote"},
    {"MASCARAR_TABELA_PRECO", "ckMascTab"},
    {"INIBIR_CASAS_DECIMAIS", "ckCasasDecimais"},
    {"CARACT_PRO_QUEBRA_LIN", "CkCaractLinha"},
    {"CARACT_PRO_ORDEM", "CkCaractOrdem"},
    {"CARACT_PRO_VIEW_NOME", "ckCaractNome"},
    {"CARACT_PRO_VOLUME", "ckCaractVolumes"},
    {"SIMBOLO_MOEDA", "eMOEDA"},
    {"SIMBOLO_PEDVENDA", "ePREFIXOped"},
    {"TEXTO_FIXO", "eTextoFixo"},
    {"EMP_CNPJ", "eEMPcnpj"},
    {"EMP_FANTASIA", "eEMPFantasia"},
    {"EMP_RAZAO", "eEMPRazao"},
    {"EMP_ENDERECO", "eEMPEndereco"},
    {"EMP_BAIRRO", "eEMPBairro"},
    {"EMP_CIDADE", "eEMPCidade"},
    {"EMP_CEP", "eEMPCep"},
    {"EMP_TELEFONE", "eEMPtelefone"},
    {"EMP_LOGOTIPO", "eEMPLogotipo"},
    {"EMP_REDE1", "eEMPRede1"},
    {"EMP_REDE2", "eEMPRede2"},
    {"EMP_INSCR", "eEMPinscr"},
    {"EMP_INSCRSUB", "eEMPinscrsub"},
    {"PARCELAMENTO_TEXTO", "ePARCELAS_texto"},
    {"PARCELAMENTO_QTD", "ePARCELAS"},
    {"PRO_CARACT1", "eCARACT1"},
    {"PRO_CARACT2", "eCARACT2"},
    {"PRO_CARACT3", "eCARACT3"},
};

// What "Gravar configurações" writes, in that order: the account's name, the
// keys of the tab (not GERA_PDF, which printing saves) and the instalment choice.
const char* const kGravadas[] = {
    "APP",
    "LIMPA_BUFFER_ELGIN",
    "APLICA_TABELA_VRPADRAO",
    "CALCULA_VALIDADE",
    "GERA_LOTE",
    "CRIA_EAN_QUANDO_VAZIO",
    "MASCARAR_TABELA_PRECO",
    "INIBIR_CASAS_DECIMAIS",
    "CARACT_PRO_QUEBRA_LIN",
    "CARACT_PRO_ORDEM",
    "CARACT_PRO_VIEW_NOME",
    "CARACT_PRO_VOLUME",
    "SIMBOLO_MOEDA",
    "SIMBOLO_PEDVENDA",
    "TEXTO_FIXO",
    "PARCELAMENTO_OPCAO",
    "PARCELAMENTO_TEXTO",
    "PARCELAMENTO_QTD",
    "EMP_CNPJ",
    "EMP_FANTASIA",
    "EMP_RAZAO",
    "EMP_ENDERECO",
    "EMP_BAIRRO",
    "EMP_CIDADE",
    "EMP_CEP",
    "EMP_TELEFONE",
    "EMP_LOGOTIPO",
    "EMP_REDE1",
    "EMP_REDE2",
    "EMP_INSCR",
    "EMP_INSCRSUB",
    "PRO_CARACT1",
    "PRO_CARACT2",
    "PRO_CARACT3",
};

// Compares the characters, not the pointers. Returns null for a key outside kChaves, which is the
// case for "APP" and "PARCELAMENTO_OPCAO"; labConfigGRAVAClick deals with those two before it
// looks a key up.
const Chave* achaChave(const char* nome) {
    for (const Chave& k : kChaves)
        if (qstrcmp(k.chave, nome) == 0) return &k;
    return nullptr;
}

QString lerChave(const QString& chave) {
    // Uses the same file and the same pubAPP_KEY as pGravaConfig, so each account reads back its
    // own settings.
    return fLerINI(TEtiqNovoLogica::pIniEtiqueta(), pubAPP_KEY, chave);
}

// An item index kept as decimal text; `padrao` when it is no index of the combo.
int indiceGravado(const QString& texto, int itens, int padrao) {
    // For a combo of 3 items, "2" gives 2, while "3", "-1", an empty text and a word all give
    // padrao. The check matters when the combo has fewer items than when the index was saved.
    const auto n = TryStrToInt(texto.trimmed());
    return n && *n >= 0 && *n < itens ? *n : padrao;
}

// One line of the masking example: a product, its price and the price as a
// masked label shows it (the clock's second digit, the name's first letter,
// the price's digits, that letter again and the scrambled code).
QString exemploMascara(const QString& nome, Currency preco, const QString& codigo) {
    const QString textoPreco = FormatCurr(u"#,##0.00"_s, preco);
    const QString letra = nome.left(1).toLower();
    // For "Caneta azul" at 2,50 the parts are "1", "c", "250" and "c", which make "1c250c" and
    // leave 9 of the 15 characters for the scrambled code. Longer prices leave less room for it.
    const QString mascara =
        (u"1"_s + letra + OnlyDigit(textoPreco) + letra + Criptografa(codigo, 1)).left(15);
    return nome + u"  R$ "_s + textoPreco + u"  >  "_s + mascara + u"\r"_s;
}

}  // namespace

void TEtiqNovoLogica::pGravaConfig(const QString& chave, const QString& valor) {
    // A fresh installation may not have the labels folder yet.
    QDir().mkpath(pPathEtiqueta());
    fGravarINI(pIniEtiqueta(), pubAPP_KEY, chave, valor);
}

void TEtiqNovoLogica::FormCreate() {
    // Only the layouts are loaded at creation; the settings wait for FormShow, which reads them
    // again each time the window is shown.
    pCarregarLayouts();
}

void TEtiqNovoLogica::FormShow(const std::optional<TAnfitriaoEtq>& anfitriao) {
    // Kept for pINICIAR, which decides at its end whether the window was opened by a host.
    anfitriao_ = anfitriao;
    c_.setIndice(u"cbParcela"_s, 0);
    c_.setTexto(u"ePARCELAS"_s, u"1"_s);
    c_.setTexto(u"labAPP"_s, pubAPP_NOME);
    c_.setTexto(u"lRegistros"_s, QString());
    pump();
    // Each showing starts with only the neutral entry in these combos; their lookups fill them
    // when the user asks.
    c_.setItens(u"cbTabela"_s, {u"nenhuma"_s});
    c_.setItens(u"cbLocalEstoque"_s, {u"Não consultar"_s});
    c_.setItens(u"cbfamilia"_s, {u"-"_s});
    c_.setMarcado(u"ckNOTbarras"_s, false);

    // Reading every key again replaces edits left unsaved on the settings tab at an earlier
    // showing.
    for (const Chave& k : kChaves) {
        const QString valor = lerChave(QString::fromLatin1(k.chave));
        const QString controle = QString::fromLatin1(k.controle);
        if (k.marca())
            c_.setMarcado(controle, RetCheck(valor));
        else
            c_.setTexto(controle, valor);
    }
    // The saved index is checked against the number of items, so the combo must already be filled
    // at this point.
    c_.setIndice(u"cbParcela"_s, indiceGravado(lerChave(u"PARCELAMENTO_OPCAO"_s),
                                               c_.itens(u"cbParcela"_s).size(), 0));
    c_.setIndice(u"cbVolumes"_s,
                 indiceGravado(lerChave(u"VOLUMES"_s), c_.itens(u"cbVolumes"_s).size(), 0));
    // Has to come after the settings are read, since it overrides what they put in these three
    // controls.
    if (c_.texto(u"eEMPcnpj"_s).isEmpty()) {
        // No company data saved yet: the usual first choices.
        c_.setMarcado(u"ckCFGcriaEAN"_s, true);
        c_.setTexto(u"eMOEDA"_s, u"R$"_s);
        c_.setTexto(u"ePREFIXOped"_s, u"PV"_s);
    }
    // The order loader writes the prefix before the order number; the
    // settings file keeps it trimmed, so the blank never accumulates.
    if (!c_.texto(u"ePREFIXOped"_s).trimmed().isEmpty())
        c_.setTexto(u"ePREFIXOped"_s, c_.texto(u"ePREFIXOped"_s) + u" "_s);
    // Not among the saved keys, so it starts ticked at every showing.
    c_.setMarcado(u"ckLimpar"_s, true);
    // The spreadsheet tab is offered only where an access code was set.
    c_.setVisivel(u"LabCarregaExcel"_s, !fSenhaExcel().isEmpty());
    c_.setDica(u"ckMascTab"_s,
               u"Exemplo: \r"_s +
                   exemploMascara(u"Caneta azul"_s, Currency::fromRaw(25000), u"CAN01"_s) +
                   exemploMascara(u"Mochila escolar"_s, Currency::fromRaw(1899000), u"MOC77"_s));
    // Comes last because, with a host, it runs a search and marks the rows at once, and the
    // marking depends on settings loaded above, such as ckCaractVolumes.
    pINICIAR();
}

void TEtiqNovoLogica::pINICIAR() {
    iQReg_ = 100;
    iPMax_ = 99999;
    iQLentidao_ = 10;
    // The first page is made active before the others are hidden, so the active page is not one of
    // those that disappear. Page 6 is not in the list and keeps its visibility.
    c_.setPaginaAtiva(u"PC"_s, 0);
    for (int pagina : {1, 2, 3, 4, 5, 7, 8}) c_.setAbaVisivel(u"PC"_s, pagina, false);
    c_.setMarcado(u"ckNOTpreco"_s, false);
    // Search type 3 is used when no valid default was saved.
    c_.setIndice(u"cbPesquisar"_s,
                 indiceGravado(lerChave(u"PSQ_PADRAO"_s), c_.itens(u"cbPesquisar"_s).size(), 3));
    cbPesquisarChange();
    c_.setVisivel(u"labbuscatabela"_s, true);
    // With "nenhuma" chosen there are no table prices to use, so the check box is cleared and
    // disabled, the same rule cbTabelaChange applies.
    c_.setIndice(u"cbTabela"_s, 0);
    c_.setHabilitado(u"cbTabela"_s, false);
    c_.setMarcado(u"ckUsaVlrTabela"_s, false);
    c_.setHabilitado(u"ckUsaVlrTabela"_s, false);
    if (!c_.itens(u"cbTabela"_s).isEmpty()) c_.setHabilitado(u"cbTabela"_s, true);
    if (c_.paginaAtiva(u"PC"_s) == 0)
        c_.setFoco(c_.visivel(u"ePesquisa"_s) ? u"ePesquisa"_s : u"cbPesquisar"_s);
    c_.setIndice(u"cbStatusProduto"_s, 0);
    if (!anfitriao_) return;

    // Opened by the packing check: its order, every item marked, its volumes.
    c_.setVisivel(u"pMenu"_s, false);
    c_.setAbaVisivel(u"PC"_s, 1, false);
    // Follows the steps a user would take, and the order matters: the search needs its type and
    // number, and marking needs the rows the search loads.
    c_.setIndice(u"cbPesquisar"_s, 0);
    c_.setTexto(u"ePesquisa"_s, anfitriao_->numeroPedido);
    cbPesquisarChange();
    butPesquisaClick();
    labPROmarcarClick();
    try {
        // Asked after the marking, which may itself write entVOLUMES: if the rows add up to 10 and
        // the host answers 4, the box ends with 4. A missing function or an empty answer keeps the
        // count already there.
        if (anfitriao_->qtdVolumes) {
            if (const std::optional<int> volumes = anfitriao_->qtdVolumes())
                c_.setTexto(u"entVOLUMES"_s, QString::number(*volumes));
        }
    } catch (...) {
        // The count is a convenience: the labels print with the one shown.
    }
}

void TEtiqNovoLogica::labConfigClick() {
    // The settings page is shown and made active before page 0 is hidden, so there is always a
    // page to display.
    c_.setAbaVisivel(u"PC"_s, 1, true);
    c_.setPaginaAtiva(u"PC"_s, 1);
    if (c_.abaVisivel(u"PC"_s, 0)) c_.setAbaVisivel(u"PC"_s, 0, false);
    // The menu and layouts stay disabled until labConfigGRAVAClick saves successfully, which keeps
    // the user on this tab; the same method restores the panel's height.
    c_.setHabilitado(u"pMenu"_s, false);
    c_.setHabilitado(u"pLayout"_s, false);
    c_.setAltura(u"pLayout"_s, 1);
}

void TEtiqNovoLogica::labConfigGRAVAClick() {
    // All checks on the logo come before the first key is written, so a refused name saves
    // nothing. An empty name is allowed and means no logo.
    const QString logo = c_.texto(u"eEMPLogotipo"_s);
    if (!logo.isEmpty()) {
        if (logo.contains(u' ')) {
            ShowMessage(
                u"Nome do arquivo logotipo NAO pode conter espaço\rPermitido somente LETRAS e "
                "NUMEROS\rExemplo: LOGO.jpg"_s);
            return;
        }
        // The comparison is case-sensitive, so "LOGO.JPG" is refused and "LOGO.jpg" passes.
        if (!logo.contains(".jpg"_L1, Qt::CaseSensitive)) {
            ShowMessage(u"Somente arquivo com extensao JPG é permitido.  Ex: logotipo.jpg"_s);
            return;
        }
        // Tests the same joined path that pIncluirDadosEntrega later looks for when it fills
        // AUXlogotipo.
        if (!QFileInfo(pubPATH + logo).isFile()) {
            ShowMessage(u"Arquivo do logotipo não encontrado na pasta "_s + pubPATH + u"\r"_s +
                        pubPATH + logo);
            return;
        }
    }

    // Gives the text to store for one key of kGravadas. The first two have no entry in kChaves and
    // must be answered before the lookup, whose result is used without a null test; a key added to
    // kGravadas therefore needs an entry in kChaves or its own branch here.
    auto valor = [&](const char* nome) -> QString {
        if (qstrcmp(nome, "APP") == 0) return pubAPP_NOME.toUpper();
        if (qstrcmp(nome, "PARCELAMENTO_OPCAO") == 0)
            return QString::number(c_.indice(u"cbParcela"_s));
        const Chave& k = *achaChave(nome);
        const QString controle = QString::fromLatin1(k.controle);
        if (k.marca()) return c_.marcado(controle) ? u"SIM"_s : u"NAO"_s;
        return c_.texto(controle);
    };
    try {
        // Keys are written one at a time and nothing is rolled back: if one fails, those before it
        // stay written. The tab then remains open, so the user can try again.
        for (const char* nome : kGravadas) pGravaConfig(QString::fromLatin1(nome), valor(nome));
    } catch (const IniWriteError& e) {
        ShowMessage(e.text());
        return;
    }

    ShowMessage(u"Configurações salvas"_s);
    // Undoes labConfigClick in the reverse order: page 0 is shown and made active before the
    // settings page is hidden.
    c_.setHabilitado(u"pMenu"_s, true);
    c_.setHabilitado(u"pLayout"_s, true);
    c_.setAltura(u"pLayout"_s, 162);
    c_.setAbaVisivel(u"PC"_s, 0, true);
    c_.setPaginaAtiva(u"PC"_s, 0);
    c_.setAbaVisivel(u"PC"_s, 1, false);
    c_.setFoco(u"cbPesquisar"_s);
    cbPesquisarChange();
}

void TEtiqNovoLogica::labDadosEmpresaClick() {
    Ocupado ocupado(*this);
    if (!ocupado.ativo()) return;
    ListaNomeValor empresas;
    {
        Espera espera(amb_);
        esperaTexto(u"Buscando dados da empresa"_s);
        empresas = fGetEmpresasJSON(pubAPP_KEY, pubAPP_SECRET);
    }
    // A reported error ends the method before any box is changed.
    const QString erro = empresas.value(u"erro"_s);
    if (!erro.isEmpty()) {
        ShowMessage(u"Omie: "_s + erro);
        return;
    }
    // A count that is missing or not a number is taken as 0, which leaves the boxes as they are.
    const int n = TryStrToInt(empresas.value(u"qtde_empresas"_s)).value_or(0);
    for (int i = 1; i <= n; ++i) {
        // The answer is a flat list of names, with each company's entries under a numbered prefix
        // counted from 1: the first one's tax number is "empresa_1_cnpj". The values only go into
        // the boxes; they reach the settings file when the user saves.
        const QString p = u"empresa_%1_"_s.arg(i);
        auto v = [&](const char* nome) { return empresas.value(p + QString::fromLatin1(nome)); };
        c_.setTexto(u"eEMPcnpj"_s, v("cnpj"));
        c_.setTexto(u"eEMPRazao"_s, v("razao_social").left(100));
        c_.setTexto(u"eEMPFantasia"_s, v("nome_fantasia").left(100));
        c_.setTexto(u"eEMPEndereco"_s,
                    v("endereco") + u" "_s + v("endereco_numero") + u" "_s + v("complemento"));
        c_.setTexto(u"eEMPBairro"_s, v("bairro").left(100));
        c_.setTexto(u"eEMPCidade"_s, v("cidade").left(100));
        c_.setTexto(u"eEMPCep"_s, v("cep"));
        c_.setTexto(u"eEMPtelefone"_s,
                    (v("telefone1_ddd") + u" "_s + v("telefone1_numero")).left(30));
        c_.setTexto(u"eEMPinscr"_s, v("inscricao_estadual"));
        c_.setTexto(u"eEMPinscrsub"_s, v("ie_st"));
    }
}

void TEtiqNovoLogica::Label37Click() {
    // Page 0 serves as a stepping stone: it stays active while pages 1 to 6 are hidden and is
    // hidden itself only once page 7 has taken over.
    c_.setPaginaAtiva(u"PC"_s, 0);
    for (int pagina = 1; pagina <= 6; ++pagina) c_.setAbaVisivel(u"PC"_s, pagina, false);
    c_.setAbaVisivel(u"PC"_s, 7, true);
    c_.setPaginaAtiva(u"PC"_s, 7);
    c_.setAbaVisivel(u"PC"_s, 0, false);
    // Collapses the layout panel while the help is shown; bVoltarLayoutsClick gives it back its
    // 162 pixels.
    c_.setAltura(u"pLayout"_s, 1);
}

void TEtiqNovoLogica::bVoltarLayoutsClick() {
    c_.setAbaVisivel(u"PC"_s, 0, true);
    c_.setPaginaAtiva(u"PC"_s, 0);
    for (int pagina = 1; pagina <= 5; ++pagina) c_.setAbaVisivel(u"PC"_s, pagina, false);
    // Shown again because Label37Click hid it along with the others; pages 1 to 5 stay hidden
    // until a command opens them.
    c_.setAbaVisivel(u"PC"_s, 6, true);
    c_.setAbaVisivel(u"PC"_s, 7, false);
    c_.setAltura(u"pLayout"_s, 162);
}

}  // namespace zefra
