// The label search: the search kinds, the search button and the search
// itself (loader, row completion, pricing, stock, header lookups, stamping).
#include <QDate>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesIni.h"
#include "core/UFuncoesTexto.h"
#include "erp/json/OmieLista.h"
#include "erp/json/queries/OmieConsultasCadastros.h"
#include "erp/json/queries/OmieConsultasDocumentos.h"
#include "labels/app/EtiqNovoInterno.h"
#include "labels/app/EtiqNovoLogica.h"
#include "platform/clock/Clock.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/ini/IniFile.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

using namespace Qt::StringLiterals;

namespace {

enum Vis { Oculto, Visivel, Mantido };

// What each search kind shows: the search label, the title of the grid's
// quantity column, the product status combo, the header panel and the rest
// of the search panel.
struct TipoPesquisa {
    const char* rotulo;
    const char* tituloQuantidade;
    bool statusHabilitado;
    // Index in cbStatusProduto, read back by LoadJSONProdutos: 1 asks for inactive products, 2 for
    // all, anything else for active ones. Only the description and family searches read it, and
    // only their rows enable the combo.
    int statusIndice;
    int alturaCabecalho;
    Vis abaLog;
    bool tabela;
    bool usaVlrTabela;
    bool usaVlrMarcado;
    Vis local;
    int indiceLocal;
    bool familia;
    bool localizarXml;
    bool campoPesquisa;
};

// The position of a row is the value of kind(), so the order must match the numbers tested
// elsewhere: 0 sales order, 1 and 2 NF-e, 3 to 6 products, 7 production order, 8 XML file. A row
// inserted in the middle would shift the kinds behind it.
const TipoPesquisa kTipos[9] = {
    {"Número Pedido venda", "Qt itens", false, 2, 130, Oculto, false, false, false, Oculto, -1,
     false, false, true},
    {"Chave NF-e (compra/venda)", "Qt itens", false, 2, 130, Oculto, true, true, true, Oculto, -1,
     false, false, true},
    {"Número NF-e (venda)", "Qt itens", false, 2, 130, Oculto, false, false, false, Oculto, -1,
     false, false, true},
    {"Código Produto", "Qt Estoque", false, 0, 1, Mantido, true, true, false, Visivel, 0, false,
     false, true},
    {"Código EAN (GTIN) ", "Qt Estoque", false, 0, 1, Mantido, true, true, false, Visivel, 0, false,
     false, true},
    {"Descrição produto", "Qt Estoque", true, 0, 1, Mantido, true, true, false, Visivel, 0, false,
     false, true},
    {"Família de Produtos (Código)", "Qt Estoque", true, 0, 1, Mantido, true, true, true, Visivel,
     -1, true, false, false},
    {"Número ordem produção", "Qt Estoque", false, 2, 1, Mantido, false, false, false, Oculto, -1,
     false, false, true},
    {"Arquivo XML", "Qt Itens", false, 2, 130, Visivel, true, true, false, Oculto, -1, false, true,
     true},
};

// The four kinds of the product register search.
const char* const kTiposProduto[] = {"CODIGO", "EAN", "DESCRICAO", "COD_FAMILIA"};

// Kinds 3 to 6 search the product register itself. carregaPorTipo subtracts 3 to index
// kTiposProduto, so the range and that array must stay aligned.
bool kindProduto(int k) {
    return k >= 3 && k <= 6;
}

}  // namespace

// Brings the search panel to a common starting state and then lets the kTipos row of the chosen
// kind override it. Without a valid kind the starting state remains: search box visible, row
// filter hidden and no stock location selected.
void TEtiqNovoLogica::cbPesquisarChange() {
    pCriaDATASET();
    c_.setLarguraColuna(u"DBGrid1"_s, 1, 70);
    c_.setVisivel(u"labLoadFile"_s, false);
    c_.setVisivel(u"labPROFiltro"_s, false);
    c_.setVisivel(u"ePROfiltro"_s, false);
    c_.setVisivel(u"labCampoPSQ"_s, true);
    c_.setVisivel(u"ePesquisa"_s, true);
    c_.setItens(u"cbLocalEstoque"_s, {u"Não consultar"_s});
    c_.setIndice(u"cbLocalEstoque"_s, -1);

    const int k = kind();
    if (k >= 0 && k < 9) {
        const TipoPesquisa& t = kTipos[k];
        c_.setTexto(u"labCampoPSQ"_s, QString::fromUtf8(t.rotulo));
        c_.setTituloColuna(u"DBGrid1"_s, 1, QString::fromUtf8(t.tituloQuantidade));
        c_.setHabilitado(u"cbStatusProduto"_s, t.statusHabilitado);
        c_.setIndice(u"cbStatusProduto"_s, t.statusIndice);
        c_.setAltura(u"panelPROtop"_s, t.alturaCabecalho);
        if (t.alturaCabecalho > 1) c_.setPaginaAtiva(u"PCdados"_s, 0);
        if (t.abaLog != Mantido) c_.setAbaVisivel(u"PCdados"_s, 4, t.abaLog == Visivel);
        for (const char* nome : {"labtabela", "labbuscatabela", "cbTabela"})
            c_.setVisivel(QString::fromLatin1(nome), t.tabela);
        c_.setVisivel(u"ckUsaVlrTabela"_s, t.usaVlrTabela);
        c_.setMarcado(u"ckUsaVlrTabela"_s, t.usaVlrMarcado);
        for (const char* nome : {"lablocal", "labbuscalocal", "cbLocalEstoque"})
            c_.setVisivel(QString::fromLatin1(nome), t.local == Visivel);
        if (t.local == Visivel) c_.setIndice(u"cbLocalEstoque"_s, t.indiceLocal);
        for (const char* nome : {"labfamilia", "labbuscafamilia", "cbfamilia"})
            c_.setVisivel(QString::fromLatin1(nome), t.familia);
        c_.setVisivel(u"labLoadFile"_s, t.localizarXml);
        c_.setVisivel(u"labCampoPSQ"_s, t.campoPesquisa);
        c_.setVisivel(u"ePesquisa"_s, t.campoPesquisa);
    }

    // Opened by the packing check, the box holds its order number.
    if (!anfitriao_) {
        c_.setTexto(u"ePesquisa"_s, QString());
        if (c_.habilitado(u"pMenu"_s))
            c_.setFoco(k != 6 && c_.visivel(u"ePesquisa"_s) ? u"ePesquisa"_s : u"cbfamilia"_s);
    }
    pump();
}

// Checks the input, stores the chosen kind as the default and runs the search. Refused input shows
// a message and starts nothing.
void TEtiqNovoLogica::butPesquisaClick() {
    // Busy from the first step on: its message pumping must not let a second
    // click start another search.
    Ocupado ocupado(*this);
    if (!ocupado.ativo()) return;
    c_.setTexto(u"lRegistros"_s, QString());
    pump();
    const int k = kind();
    if (k == 6 && c_.indice(u"cbfamilia"_s) < 1) {
        ShowMessage(u"Selecione a família de produtos desejada "_s);
        c_.setFoco(u"cbfamilia"_s);
        return;
    }
    if (Empty(c_.texto(u"ePesquisa"_s))) {
        ShowMessage(u"Preencha o campo "_s + c_.texto(u"labCampoPSQ"_s));
        c_.setFoco(u"ePesquisa"_s);
        return;
    }
    try {
        pGravaConfig(u"PSQ_PADRAO"_s, QString::number(k));
    } catch (const IniWriteError& e) {
        // Only the next opening's choice of kind is lost: the search goes on.
        ShowMessage(e.text());
    }
    // pesquisa() is called directly, because pPesquisar would try to take the busy guard that this
    // method already holds and return without searching.
    pesquisa();
}

// Takes the same guard and runs the same search as the button, but neither checks the search text
// nor saves the kind.
void TEtiqNovoLogica::pPesquisar() {
    Ocupado ocupado(*this);
    if (!ocupado.ativo()) return;
    pesquisa();
}

// The steps run in a fixed order: load the rows, complete them, look up the header, then the names
// and the stamping. Later steps read the dataset and the screen fields that earlier ones filled.
void TEtiqNovoLogica::pesquisa() {
    log(QString());
    {
        // The inner block ends espera before mostraLog opens a message. The early return below
        // ends it as well, and then neither the stamping nor mostraLog runs.
        Espera espera(amb_);
        pCriaDATASET();
        c_.setLarguraColuna(u"DBGrid1"_s, 8, c_.indice(u"cbTabela"_s) > 0 ? 80 : 0);
        carregaPorTipo();
        completaLinhas();
        const int k = kind();
        // These kinds load a document that can name a customer and a carrier. If either code is
        // not found the search ends here, with the loaded rows left in place.
        if (k == 0 || k == 1 || k == 2 || k == 8) {
            if (!consultaCabecalho()) return;
        }
        const QString volumes = c_.texto(u"entVOLUMES"_s);
        if (volumes == "0"_L1 || Empty(volumes)) c_.setTexto(u"entVOLUMES"_s, u"1"_s);
        if (produtos().Active()) {
            const bool linhas = produtos().RecordCount() > 0;
            c_.setVisivel(u"labPROFiltro"_s, linhas);
            c_.setVisivel(u"ePROfiltro"_s, linhas);
        }
        consultaProjetoVendedor();
        // Stamping comes last because it fills the manufacture date only where it is still null.
        // Run before completaLinhas, it would put today's date in rows whose register date had not
        // been read yet.
        carimbaLinhas();
    }
    mostraLog();
}

// Kind 1 passes true to LoadJSONNFe and kind 2 passes false. For the product kinds k - 3 picks the
// search type, so kind 5 gives index 2, "DESCRICAO". A kind outside 0 to 8 loads nothing.
void TEtiqNovoLogica::carregaPorTipo() {
    const int k = kind();
    const QString pesquisa = c_.texto(u"ePesquisa"_s);
    if (k == 0)
        LoadJSONPedidoVenda(0);
    else if (k == 1 || k == 2)
        LoadJSONNFe(k == 1);
    else if (kindProduto(k))
        pRetDadosProdutos(u"APPEND"_s, QString::fromLatin1(kTiposProduto[k - 3]), pesquisa, true);
    else if (k == 7)
        LoadJSONProducao(pesquisa);
    else if (k == 8)
        LerXMLNFe();
}

// Walks the item rows and adds register data, table price and stock balance. Rows of the product
// kinds came from the register already, so only the other kinds fetch it here, row by row.
void TEtiqNovoLogica::completaLinhas() {
    TClientDataSet& p = produtos();
    if (!p.Active()) return;
    const bool doCadastro = !kindProduto(kind());
    TClientDataSet& itens = *dm_.CDSTabItens;
    const bool tabela = c_.indice(u"cbTabela"_s) > 0 && itens.Active();
    const QString codigoTabela = codigoCombo(u"cbTabela"_s);
    const bool local = c_.indice(u"cbLocalEstoque"_s) > 0;
    const QString codigoLocal = codigoCombo(u"cbLocalEstoque"_s);

    paraCadaLinha([&] {
        // The lookups in this loop may leave the cursor elsewhere, so volta() returns to the
        // remembered row before the price and stock steps. If the bookmark is no longer valid it
        // gives false and that step is skipped.
        const TBookmark linha = p.GetBookmark();
        auto volta = [&] {
            if (!p.BookmarkValid(linha)) return false;
            p.GotoBookmark(linha);
            return true;
        };
        esperaTexto(u"Consultando produto "_s + p.FieldByName(u"PROdescricao"_s).AsString());
        // Rows without an ERP product (those of an NF-e file) have nothing to
        // look up by id, price or stock.
        const QString produto = p.FieldByName(u"PROcodigo_produto"_s).AsString().trimmed();
        if (produto.isEmpty()) return;
        // reset is false here: with true, pRetDadosProdutos would call pCriaDATASET on the rows
        // being walked.
        if (doCadastro) pRetDadosProdutos(u"EDIT"_s, u"CODIGO_PRODUTO"_s, produto, false);
        if (tabela && volta()) {
            // Filtering is off while the filter text changes and on for Locate, so that the
            // product is sought within the chosen price table only. It is switched off again
            // afterwards because CDSTabItens is shared through dm_.
            itens.setFiltered(false);
            itens.setFilter(u"ITEcodtab = '"_s + codigoTabela + u"'"_s);
            itens.setFiltered(true);
            if (itens.Locate(u"ITECODIGO_OMIE"_s, FieldValue(produto), loCaseInsensitive)) {
                const Currency valor = itens.FieldByName(u"ITEvalor"_s).AsCurrency();
                p.Edit();
                p.FieldByName(u"PROvalortab2"_s).setAsCurrency(valor);
                p.Post();
            }
            itens.setFiltered(false);
        }
        if (local && volta()) LoadJSONEstoque(produto, codigoLocal);
    });
}

// For the NF-e and XML kinds a linked sales order is loaded first when ePedidoOmie holds a
// positive code; kind 0 has loaded its order already. The && skips the carrier when the customer
// was not found.
bool TEtiqNovoLogica::consultaCabecalho() {
    esperaTexto(u"Consultando informações do cliente"_s);
    const int k = kind();
    if (k == 1 || k == 2 || k == 8) {
        const QString pedido = c_.texto(u"ePedidoOmie"_s);
        const qint64 codigo = StrToInt64Def(pedido.trimmed(), 0);
        if (fCodigoInformado(pedido) && codigo > 0) LoadJSONPedidoVenda(codigo);
    }
    return consultaCliente() && consultaTransportadora();
}

// No customer code counts as success, so a document without one goes on. A code whose reply lacks
// codigo_cliente_omie stops the search.
bool TEtiqNovoLogica::consultaCliente() {
    const QString codigo = c_.texto(u"eClienteOmie"_s);
    if (!fCodigoInformado(codigo)) return true;
    const ListaNomeValor cliente =
        fGetClienteJSON(QString(), StrToInt64Def(codigo.trimmed(), 0), pubAPP_KEY, pubAPP_SECRET);
    if (cliente.value(u"codigo_cliente_omie"_s).isEmpty()) {
        ShowMessage(u"Cliente não encontrado."_s);
        return false;
    }
    auto v = [&](const char* nome) { return cliente.value(QString::fromLatin1(nome)); };
    c_.setTexto(u"entCNPJ"_s, v("cnpj_cpf"));
    c_.setTexto(u"entDESTINATARIO"_s, v("razao_social"));
    c_.setTexto(u"entFANTASIA"_s, v("nome_fantasia"));
    c_.setTexto(u"entTELEFONEDEST"_s, v("telefone1_ddd") + u" "_s + v("telefone1_numero"));
    c_.setTexto(u"entCLIENTEobs"_s, fListaTexto(&cliente, u"observacao"_s, u" "_s));
    c_.setTexto(u"entCLIENTEobsdet"_s, fListaTexto(&cliente, u"obs_detalhadas"_s, u" "_s));
    // The register address is used only when the street box is blank. The five address boxes are
    // then filled as a group, so an address already on screen is not mixed with the register's.
    if (Empty(c_.texto(u"entENDERECO"_s))) {
        c_.setTexto(u"entENDERECO"_s, v("endereco") + u" "_s + v("endereco_numero"));
        c_.setTexto(u"entCOMPLEMENTO"_s, v("complemento"));
        c_.setTexto(u"entBAIRRO"_s, v("bairro"));
        c_.setTexto(u"entCIDADE"_s, v("cidade"));
        c_.setTexto(u"entCEP"_s, v("cep"));
    }
    return true;
}

bool TEtiqNovoLogica::consultaTransportadora() {
    const QString codigo = c_.texto(u"eTranspOmie"_s);
    if (!fCodigoInformado(codigo)) return true;
    esperaTexto(u"Consultando dados de transporte"_s, 1, 1);
    const ListaNomeValor transp =
        fGetClienteJSON(QString(), StrToInt64Def(codigo.trimmed(), 0), pubAPP_KEY, pubAPP_SECRET);
    if (transp.value(u"codigo_cliente_omie"_s).isEmpty()) {
        ShowMessage(u"Transportadora não encontrada."_s);
        return false;
    }
    c_.setTexto(u"entTRANSPORTADORA"_s, transp.value(u"razao_social"_s));
    c_.setTexto(u"entTRANSPfantasia"_s, transp.value(u"nome_fantasia"_s));
    return true;
}

void TEtiqNovoLogica::consultaProjetoVendedor() {
    // The names are a help on the label; a failed lookup keeps what the box shows.
    using Consulta = ListaNomeValor (*)(qint64, const QString&, const QString&);
    auto nome = [&](const char* codigo, const char* espera, Consulta consulta, const char* caixa,
                    int tamanho) {
        const QString texto = c_.texto(QString::fromLatin1(codigo));
        if (!fCodigoInformado(texto)) return;
        try {
            esperaTexto(QString::fromLatin1(espera), 1, 1);
            const ListaNomeValor l =
                consulta(StrToInt64Def(texto.trimmed(), 0), pubAPP_KEY, pubAPP_SECRET);
            if (!l.contains(u"erro"_s))
                c_.setTexto(QString::fromLatin1(caixa), l.value(u"nome"_s).left(tamanho));
        } catch (const std::exception&) {
        }
    };
    nome("entPROJETO_Omie", "Consultando dados de projeto", &fGetProjetoJSON, "entPROJETO", 200);
    // Project names are cut to 200 characters; the -1 here makes left() return the whole text.
    nome("entVENDEDOR_omie", "Consultando dados de vendedor", &fGetVendedorJSON, "entVENDEDOR", -1);
}

void TEtiqNovoLogica::carimbaLinhas() {
    TClientDataSet& p = produtos();
    if (!p.Active()) return;
    // The date is read once, so a run across midnight still gives all rows the same day and the
    // same lot.
    const QDate hoje = appClock().now().date();
    const bool validade = c_.marcado(u"ckCalcValidade"_s);
    const bool geraLote = c_.marcado(u"ckGeraLote"_s);
    // Year, ISO week and weekday (1 Sunday to 7 Saturday).
    const QString lote = StrZero(hoje.year(), 4) + StrZero(hoje.weekNumber(), 2) +
                         QString::number(hoje.dayOfWeek() % 7 + 1);
    paraCadaLinha([&] {
        p.Edit();
        // A manufacture date from the file or the register stays.
        TField& fabricacao = p.FieldByName(u"PROauxFABRICACAO"_s);
        if (fabricacao.IsNull()) fabricacao.setAsDate(hoje);
        // The expiry counts from today, not from PROauxFABRICACAO: 30 days give today plus 30.
        // Null days count as 0, and a sum outside the range of QDate falls back to today. With the
        // box ticked, this replaces an expiry taken from the characteristics.
        if (validade) {
            const TField& dias = p.FieldByName(u"PROdias_garantia"_s);
            const QDate vence = hoje.addDays(dias.IsNull() ? 0 : dias.AsInteger());
            p.FieldByName(u"PROauxVALIDADE"_s)
                .setAsString(DateToStr(vence.isValid() ? vence : hoje));
        }
        // Replaces a lot that came with the row. A Wednesday in ISO week 3 of 2025 gives 2025, 03
        // and 3 % 7 + 1 = 4, so "2025034"; a Sunday ends in 7 % 7 + 1 = 1.
        if (geraLote) p.FieldByName(u"PROauxLOTE"_s).setAsString(lote);
        p.Post();
    });
}

// Shows what the steps logged, such as a stock error from LoadJSONEstoque, in one message at the
// end instead of one per row. A blank log shows nothing.
void TEtiqNovoLogica::mostraLog() {
    const QString texto = c_.texto(u"mLog"_s);
    if (TextoSoBrancos(texto)) return;
    if (texto.contains("Broken response from Application Server"_L1))
        ShowMessage(
            u"Servidor de APIs do Omie não está permitindo conexões. Aguarde alguns minutos e "
            "tente mais tarde novamente\r\r"_s +
            texto);
    else
        ShowMessage(texto);
}

}  // namespace zefra
