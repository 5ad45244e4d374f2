// The label window's logic: paths, the wait window and the progress of paged
// queries, and the item rows (reset, typed-list writer, row walk).
#include "labels/app/EtiqNovoLogica.h"

#include <QCoreApplication>
#include <vector>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesGrid.h"
#include "core/UFuncoesNumeros.h"
#include "core/UFuncoesTexto.h"
#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieGlobais.h"
#include "labels/app/EtiqNovoInterno.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/os/Os.h"
#include "platform/regional/Regional.h"

namespace zefra {

using namespace Qt::StringLiterals;

namespace {

// The header boxes a new search starts without, in the order they are cleared.
const char* const kCabecalho[] = {
    "ePedidoOmie",      "eClienteOmie",      "eTranspOmie",
    "eTotPedido",       "entPEDIDO",         "entCONTRATO",
    "entCNPJ",          "entDESTINATARIO",   "entENDERECO",
    "entCOMPLEMENTO",   "entCIDADE",         "entCEP",
    "entDOCUMENTO",     "entTELEFONEDEST",   "entCLIENTEobs",
    "entCLIENTEobsdet", "entFANTASIA",       "entTIPOFRETE",
    "entTIPOVOLUME",    "entCUBAGEM",        "entCHAVE_NFE",
    "entSERIE",         "entPROTOCOLO_NFE",  "entDATA_EMISSAO",
    "entSAIDA",         "entTRANSPORTADORA", "entTRANSPfantasia",
    "entVOLUMES",       "entBAIRRO",         "entNUMPEDCLIENTE",
    "entPLACA",         "ENTpesoliq",        "ENTpesobruto",
    "entOBS",           "entOBSinterna",     "entPROJETO",
    "entPROJETO_Omie",  "entVENDEDOR",       "entVENDEDOR_omie",
    "eRASTREIOLACRE",   "eRASTREIOCODIGO",
};

}  // namespace

// Holds the groundwork the label window's handlers build on: combo codes, amounts, file paths,
// progress and the item rows. Paged queries report through the global hook pubOmieProgresso, which
// pIniciaProgresso sets and pFimProgresso clears, and the answer passed back can stop the query. A
// search calls pCriaDATASET to prepare the datasets, pCDSproduto writes rows from typed lists, and
// paraCadaLinha runs a piece of work over them. The rows and header boxes are shared state,
// reached through dm_ and c_.
bool fCodigoInformado(const QString& codigo) {
    const QString c = codigo.trimmed();
    return !c.isEmpty() && c != "0"_L1;
}

// Position 100 counts from zero, so it is the 101st character, right after the name part made by
// fItemCombo. At most 50 characters are read and only digits kept; a text of 100 characters or
// fewer gives an empty code.
QString fCodigoDoItem(const QString& item) {
    return OnlyDigit(item.mid(100, 50));
}

// A hundred dots are added whatever the length and the cut then fixes the width: "Norte" keeps 95
// dots, a name of 120 characters loses its last 20. fCodigoDoItem relies on that fixed width.
QString fItemCombo(const QString& nome, const QString& codigo) {
    return (nome + QString(100, u'.')).left(100) + codigo;
}

// Rounded to four places before the conversion, so "12.34567" becomes 12.3457.
Currency fValorOmie(const QString& texto) {
    return Currency::fromDouble(Arredondar(fJSONToFloat(texto), 4));
}

QString fTextoValorOmie(const QString& texto) {
    return CurrToStr(fValorOmie(texto));
}

// Gives the hooks working defaults, while the objects worked on come from the caller. Code that
// runs a hook tests it first, so one set to empty switches its action off.
TEtiqNovoLogica::TEtiqNovoLogica(TDM& dm, TControlesEtq& controles, TAmbienteEtq& ambiente)
    : exportaPlanilha(&pExpXLS),
      OpenPDF([](const QString& arquivo) { shellOpen(arquivo); }),
      executaLimpaBuffer([](const QString& script) {
#if defined(_WIN32)
          shellRun(script);
#else
          // The script is an argument of the shell, so the file needs no execute permission.
          shellRun(u"/bin/sh"_s, {script});
#endif
      }),
      baixaImagem(&TEtiqNovoLogica::fBaixaImagem),
      dm_(dm),
      c_(controles),
      amb_(ambiente) {
}

TEtiqNovoLogica::~TEtiqNovoLogica() {
    // The hook refers to this object.
    if (pubOmieProgresso) pFimProgresso();
}

// --- Paths

QString TEtiqNovoLogica::pPathEtiqueta() {
    // Plain concatenation: pubPATH has to end with a separator, here and in the other paths below.
    return pubPATH + u"Etiquetas/"_s;
}
QString TEtiqNovoLogica::pIniEtiqueta() {
    return pPathEtiqueta() + u"_PARAMETROS.ini"_s;
}
QString TEtiqNovoLogica::pXMLConfig() {
    return pPathEtiqueta() + u"_layouts.xml"_s;
}
QString TEtiqNovoLogica::EtqBanco() {
    return pubPATH + u"ZFetiq.dat"_s;
}
QString TEtiqNovoLogica::EtqLib() {
    return pubPATH + u"sqlite3.dll"_s;
}
// Six characters, the space included, and case counts: "[Meu] A" is a layout of the store, "[meu]
// A" and "[Meu]A" are not.
bool TEtiqNovoLogica::EhLayoutUsuario(const QString& nome) {
    return nome.left(6) == "[Meu] "_L1;
}

// --- Small helpers

TClientDataSet& TEtiqNovoLogica::produtos() const {
    return *dm_.CDSProduto;
}

int TEtiqNovoLogica::kind() const {
    return c_.indice(u"cbPesquisar"_s);
}

QString TEtiqNovoLogica::codigoCombo(const QString& combo) const {
    return fCodigoDoItem(c_.texto(combo));
}

void TEtiqNovoLogica::pump() {
    amb_.processaMensagens();
}

void TEtiqNovoLogica::esperaTexto(const QString& texto, int pagina, int total) {
    amb_.mensagemEspera(fRetMsg(texto, pagina, total));
    pump();
}

void TEtiqNovoLogica::log(const QString& texto) {
    c_.setTexto(u"mLog"_s, texto);
}

// --- Wait window and progress

QString TEtiqNovoLogica::fRetMsg(const QString& texto, int pagina, int total) const {
    // A total equal to iPMax_ stands for an unknown one, as pProgressoOmie substitutes it, so only
    // the page is shown. Page 3 with a known total of 12 gives "página 3 de 12"; a total of 0
    // gives no note.
    QString nota;
    if (total > 0)
        nota =
            total == iPMax_ ? QString::number(pagina) : u"página %1 de %2"_s.arg(pagina).arg(total);
    return u"\r\r"_s + texto + u"\r\rAguarde ... \r"_s + nota;
}

// The cancel flag and any earlier ESC press are cleared first, or they would stop the new query at
// its first page. The hook captures this object, so pFimProgresso must run once the query is over.
void TEtiqNovoLogica::pIniciaProgresso(const QString& tarefa) {
    FTextoProgresso_ = tarefa;
    FCancelado_ = false;
    amb_.limpaEsc();
    pubOmieProgresso = [this](int pagina, int total, bool& cancelar) {
        pProgressoOmie(pagina, total, cancelar);
    };
}

void TEtiqNovoLogica::pFimProgresso() {
    pubOmieProgresso = nullptr;
}

void TEtiqNovoLogica::pProgressoOmie(int pagina, int total, bool& cancelar) {
    const int t = total > 0 ? total : iPMax_;
    amb_.mensagemEspera(fRetMsg(FTextoProgresso_ + u"\r(ESC para interromper)"_s, pagina, t));
    // Messages are handled before ESC is read, so a key pressed during the last page is noticed
    // now.
    pump();
    if (amb_.escPressionado()) FCancelado_ = true;
    // Once set, FCancelado_ keeps cancelling until the next pIniciaProgresso. With iPMax_ at 50,
    // page 50 goes on and page 51 stops; a limit below 1 means no limit.
    cancelar = FCancelado_ || (iPMax_ >= 1 && pagina > iPMax_);
}

// Sets its own text on each call, then shares the page limit and the cancel flag with
// pProgressoOmie.
void TEtiqNovoLogica::pProgressoOP(int pagina, int total, bool& cancelar) {
    FTextoProgresso_ = u"Localizando ordem de produção "_s + c_.texto(u"ePesquisa"_s);
    pProgressoOmie(pagina, total, cancelar);
}

// --- Item rows

void TEtiqNovoLogica::filtroDesligado() {
    // The filter goes with the rows it was set on: a new set of rows, or a
    // command that walks them all, shows every row, and the filter label and
    // box say so.
    TClientDataSet& p = produtos();
    p.setFiltered(false);
    p.setFilter(QString());
    c_.setTexto(u"labFiltroSelect"_s, filtrarSoSelecionados());
    c_.setTexto(u"ePROfiltro"_s, QString());
}

// With the box ticked, items and images start empty; otherwise new rows join the existing ones and
// a dataset is created only if closed. The instalments and header boxes start afresh either way.
void TEtiqNovoLogica::pCriaDATASET() {
    TClientDataSet& p = produtos();
    filtroDesligado();
    if (c_.marcado(u"ckLimpar"_s)) {
        p.CreateDataSet();
        dm_.CDSImagens->CreateDataSet();
    } else {
        if (!p.Active()) p.CreateDataSet();
        if (!dm_.CDSImagens->Active()) dm_.CDSImagens->CreateDataSet();
    }
    dm_.CDSParcelas->CreateDataSet();
    for (const char* nome : kCabecalho) c_.setTexto(QString::fromLatin1(nome), QString());
    pump();
}

// Each name holds a type letter, one character that is skipped, and the field:
// "C:PROvalor_unitario" writes a currency value to PROvalor_unitario. Names that are too short or
// have another letter are passed over, and a mode other than APPEND or EDIT does nothing.
void TEtiqNovoLogica::pCDSproduto(const QString& modo, const ListaNomeValor& lista) {
    TClientDataSet& p = produtos();
    if (!p.Active()) return;
    if (modo == "APPEND"_L1)
        p.Append();
    else if (modo == "EDIT"_L1)
        p.Edit();
    else
        return;
    try {
        for (int i = 0; i < lista.count(); ++i) {
            const QString& nome = lista.name(i);
            const QString& valor = lista.valueFromIndex(i);
            if (nome.size() < 3) continue;
            const QChar tipo = nome.at(0);
            if (tipo != u'S' && tipo != u'I' && tipo != u'C' && tipo != u'D') continue;
            TField& f = p.FieldByName(nome.mid(2, 100).trimmed());
            if (tipo == u'S')
                f.setAsString(valor);
            else if (tipo == u'I')
                f.setAsInteger(StrToInt(valor));
            else if (tipo == u'C')
                f.setAsCurrency(StrToCurr(valor));
            else
                f.setAsDate(StrToDate(valor));
        }
        p.Post();
    } catch (...) {
        // A value that does not convert undoes the whole row, so none is left half written; the
        // caller still gets the original error.
        p.Cancel();
        throw;
    }
}

// With aPartirDaAtual the walk begins at the current row instead of the first. It ends on the
// first row, so the caller's position is not kept.
void TEtiqNovoLogica::paraCadaLinha(const std::function<void()>& trabalho, bool aPartirDaAtual) {
    TClientDataSet& p = produtos();
    if (!p.Active()) return;
    // The rows are taken before the work starts: a row the work moves (its
    // sort field changed) is neither skipped nor visited twice.
    std::vector<TBookmark> linhas;
    if (!aPartirDaAtual) p.First();
    for (; !p.Eof(); p.Next()) linhas.push_back(p.GetBookmark());
    for (const TBookmark& linha : linhas) {
        // The work on an earlier row may have deleted this one.
        if (!p.BookmarkValid(linha)) continue;
        p.GotoBookmark(linha);
        trabalho();
    }
    p.First();
}

}  // namespace zefra
