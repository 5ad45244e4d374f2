// Sales order loading: the order's header into the window, its lines into
// item rows and its instalments; or, for the order linked to an invoice, the
// purchase-order data of the invoice's rows.
#include <QHash>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesTexto.h"
#include "erp/json/OmieLista.h"
#include "erp/json/conta/OmieContaAtual.h"
#include "labels/app/EtiqNovoInterno.h"
#include "labels/app/EtiqNovoLogica.h"
#include "platform/clock/Clock.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

using namespace Qt::StringLiterals;

namespace {

// A flattened ERP document read by name without regard to case; a later item
// whose name differs only in case replaces an earlier one.
class LeitorDocumento {
public:
    // Copies every item into the map once, so the reader does not depend on the list afterwards
    // and each lookup is a hash access.
    explicit LeitorDocumento(const ListaNomeValor& doc) {
        for (int i = 0; i < doc.count(); ++i)
            mapa_.insert(doc.name(i).toUpper(), doc.valueFromIndex(i));
    }
    // The value; empty when absent.
    QString txt(const QString& nome) const { return mapa_.value(nome.toUpper()); }
    // The number as an amount with four decimals; 0 when absent.
    Currency cur(const QString& nome) const { return fValorOmie(txt(nome)); }
    // The value, or "0" when it is blank.
    QString inteiro(const QString& nome) const { return FDefault(txt(nome), u"0"_s); }
    // Empty when empty, else the amount in the locale's shortest text.
    QString num(const QString& nome) const {
        // Keeps "not given" apart from zero: an absent weight leaves its box blank, where cur()
        // would yield 0.
        const QString v = txt(nome);
        return v.isEmpty() ? QString() : CurrToStr(cur(nome));
    }

private:
    // Keys are upper-case names, so each lookup has to upper-case its argument too.
    QHash<QString, QString> mapa_;
};

// Turns the freight code into the wording for the label.
QString modalidadeFrete(const QString& valor) {
    // Blank or non-numeric text becomes -1 and so gives an empty result; blanks around a number
    // are tolerated.
    switch (TryStrToInt(valor.trimmed()).value_or(-1)) {
        case -1:
            return {};
        case 0:
            return u"CIF (REMETENTE)"_s;
        case 1:
            return u"FOB (DESTINATARIO)"_s;
        case 2:
            return u"POR CONTA TERCEIROS"_s;
        case 3:
            return u"VEIC PROP REMETENTE"_s;
        case 4:
            return u"VEIC PROP DESTINATARIO"_s;
        case 9:
            return u"SEM TRANSPORTE"_s;
        // A number without a wording here, such as 5, is shown as it came instead of being lost.
        default:
            return valor;
    }
}

// The order-wide and line notes: stored line breaks as blanks, cut.
QString nota(const QString& texto, int tamanho) {
    // Line breaks are replaced first, so the limit counts the characters that are really kept.
    return fOmieTexto(texto, u" "_s).left(tamanho);
}

// The order's header into the window's boxes; the ids, document, dates and
// total only for an order searched by its number.
void preencheCabecalhoPedido(TControlesEtq& c, const LeitorDocumento& pv, bool porNumero) {
    // Common start of the flattened names of the recipient's data, joined below with names such as
    // "cNomeOd".
    const QString od = u"informacoes_adicionais_outros_detalhes_"_s;
    auto set = [&](const char* caixa, const QString& valor) {
        c.setTexto(QString::fromLatin1(caixa), valor);
    };
    set("entPEDIDO", pv.txt(u"cabecalho_numero_pedido"_s));
    // For an order linked to an invoice these boxes already describe the invoice and must keep its
    // values. The boxes after this block are overwritten in both cases, with blanks where the
    // order has no value.
    if (porNumero) {
        set("ePedidoOmie", pv.inteiro(u"cabecalho_codigo_pedido"_s));
        set("eClienteOmie", pv.inteiro(u"cabecalho_codigo_cliente"_s));
        set("eTranspOmie", pv.inteiro(u"frete_codigo_transportadora"_s));
        set("entDOCUMENTO", c.texto(u"ePREFIXOped"_s) + pv.txt(u"cabecalho_numero_pedido"_s));
        set("entDATA_EMISSAO", pv.txt(u"infoCadastro_dInc"_s));
        set("entSAIDA", pv.txt(u"infoCadastro_dFat"_s));
        set("entTOTAL_NFE", CurrToStr(pv.cur(u"total_pedido_valor_total_pedido"_s)));
        // An access key in its box means the window shows an invoice, whose type and environment
        // are then left alone.
        if (Empty(c.texto(u"entCHAVE_NFE"_s))) {
            set("entTPnf", u"PEDIDO VENDA"_s);
            set("entAMBIENTE", QString());
        }
    }
    set("entCONTRATO", pv.txt(u"informacoes_adicionais_numero_contrato"_s));
    set("entTIPOVOLUME", pv.txt(u"frete_especie_volumes"_s));
    set("entCUBAGEM", pv.txt(u"frete_marca_volumes"_s));
    set("ENTpesoliq", pv.num(u"frete_peso_liquido"_s));
    set("ENTpesobruto", pv.num(u"frete_peso_bruto"_s));
    set("entTIPOFRETE", modalidadeFrete(pv.txt(u"frete_modalidade"_s)));
    set("entCNPJ", pv.txt(od + u"cCnpjCpfOd"_s));
    set("entDESTINATARIO", pv.txt(od + u"cNomeOd"_s));
    set("entENDERECO",
        (pv.txt(od + u"cEnderecoOd"_s) + u" "_s + pv.txt(od + u"cNumeroOd"_s)).trimmed());
    set("entCOMPLEMENTO", pv.txt(od + u"cComplementoOd"_s));
    set("entBAIRRO", pv.txt(od + u"cBairroOd"_s));
    set("entCIDADE", pv.txt(od + u"cCidadeOd"_s));
    set("entCEP", pv.txt(od + u"cCEPOd"_s));
    set("entTELEFONEDEST", pv.txt(od + u"cTelefoneOd"_s));
    set("entFANTASIA", pv.txt(od + u"cNomeOd"_s));
    set("entPROJETO_Omie", pv.inteiro(u"informacoes_adicionais_codProj"_s));
    set("entVENDEDOR_omie", pv.inteiro(u"informacoes_adicionais_codVend"_s));
    set("entTRANSPORTADORA", QString());
    set("entTRANSPfantasia", QString());
    set("entPLACA",
        (pv.txt(u"frete_placa"_s) + u" "_s + pv.txt(u"frete_placa_estado"_s)).trimmed());
    set("entNUMPEDCLIENTE", pv.txt(u"informacoes_adicionais_numero_pedido_cliente"_s));
    set("eRASTREIOLACRE", pv.txt(u"frete_numero_lacre"_s));
    set("eRASTREIOCODIGO", pv.txt(u"frete_codigo_rastreio"_s));
    set("entOBS", nota(pv.txt(u"informacoes_adicionais_dados_adicionais_nf"_s), 1024));
    set("entOBSinterna", nota(pv.txt(u"observacoes_obs_venda"_s), 1024));
    // An order that states no volume count is taken as one volume.
    const QString volumes = pv.txt(u"frete_quantidade_volumes"_s);
    set("entVOLUMES", Empty(volumes) ? u"1"_s : volumes);
}

// The typed item list of the order's line `n` (1-based).
ListaNomeValor linhaDoPedido(const LeitorDocumento& pv, int n) {
    // Prefix of all the names of this line: for n = 3 the product code is read from
    // "det_3_produto_codigo".
    const QString p = u"det_%1_"_s.arg(n);
    ListaNomeValor l;
    // The order's item code identifies the row. The linked-order branch of LoadJSONPedidoVenda
    // compares against this same field, which LoadJSONNFe fills for invoice rows.
    l.setValue(u"S-IDItemOmie"_s, pv.inteiro(p + u"ide_codigo_item"_s));
    // Rows start with no labels to print.
    l.setValue(u"I-QtdEtq"_s, u"0"_s);
    l.setValue(u"S-PROcodigo_produto"_s, pv.inteiro(p + u"produto_codigo_produto"_s));
    l.setValue(u"S-PROdescricao"_s, pv.txt(p + u"produto_descricao"_s));
    l.setValue(u"S-PROcodigo"_s, pv.txt(p + u"produto_codigo"_s));
    l.setValue(u"S-PROunidade"_s, pv.txt(p + u"produto_unidade"_s));
    l.setValue(u"S-PROean"_s, pv.txt(p + u"produto_ean"_s));
    l.setValue(u"S-PROncm"_s, pv.txt(p + u"produto_ncm"_s));
    l.setValue(u"C-PROvalor_unitario"_s, CurrToStr(pv.cur(p + u"produto_valor_unitario"_s)));
    l.setValue(u"C-PROpeso_liq"_s, CurrToStr(pv.cur(p + u"inf_adic_peso_liquido"_s)));
    l.setValue(u"C-PROpeso_bruto"_s, CurrToStr(pv.cur(p + u"inf_adic_peso_bruto"_s)));
    l.setValue(u"S-PROvalortab2"_s, u"0"_s);
    l.setValue(u"C-PROquantidade"_s, CurrToStr(pv.cur(p + u"produto_quantidade"_s)));
    l.setValue(u"I-PROvolume_de"_s, u"1"_s);
    l.setValue(u"I-PROvolume_ate"_s, u"1"_s);
    l.setValue(u"S-PROcaractVOLUMES"_s, u"1"_s);
    l.setValue(u"S-PRONumPedCompra"_s, pv.txt(p + u"inf_adic_numero_pedido_compra"_s));
    // This goes into an integer field, so a blank has to be sent as "0" to be convertible.
    l.setValue(u"I-PROItePedCompra"_s, pv.inteiro(p + u"inf_adic_item_pedido_compra"_s));
    l.setValue(u"S-PRONumFCI"_s, pv.txt(p + u"inf_adic_numero_fci"_s));
    // The order-wide note is repeated on each row, beside the line's own note, both cut to 512
    // characters.
    l.setValue(u"S-PROobs_pedgeral"_s, nota(pv.txt(u"observacoes_obs_venda"_s), 512));
    l.setValue(u"S-PROobs_peditem"_s, nota(pv.txt(p + u"observacao_obs_item"_s), 512));
    return l;
}

// The order's instalments into `parcelas`; an order without any gets one of
// its whole total due today. Returns the sum of the instalments.
Currency carregaParcelas(TClientDataSet& parcelas, const LeitorDocumento& pv) {
    // Starts at zero and grows only by the instalments actually stored.
    Currency total;
    // Appends and posts one instalment. The dataset is neither created nor emptied in this
    // function, so it has to be ready beforehand.
    auto parcela = [&](int numero, Currency valor, const QString& vencimento) {
        parcelas.Append();
        parcelas.FieldByName(u"numero"_s).setAsInteger(numero);
        parcelas.FieldByName(u"valor"_s).setAsCurrency(valor);
        // A due date that is no date leaves the instalment without one.
        if (const auto data = TryStrToDate(vencimento.trimmed()))
            parcelas.FieldByName(u"vencimento"_s).setAsDate(*data);
        parcelas.Post();
    };
    // A missing or unreadable count is treated as no instalments and leads to the single one made
    // further down.
    const int m = TryStrToInt(pv.txt(u"qtde_parcelas"_s).trimmed()).value_or(0);
    for (int j = 1; j <= m; ++j) {
        const QString q = u"lista_parcelas_parcela_%1_"_s.arg(j);
        const Currency valor = pv.cur(q + u"valor"_s);
        // Instalments of zero or a negative amount are neither stored nor summed: 100, 0 and 50
        // give two records and a total of 150.
        if (valor <= Currency()) continue;
        // An instalment without a readable number takes its position in the list, so a skipped one
        // before it leaves a gap in the numbering.
        parcela(TryStrToInt(pv.txt(q + u"numero_parcela"_s).trimmed()).value_or(j), valor,
                pv.txt(q + u"data_vencimento"_s));
        total += valor;
    }
    // Tests the stated count, not the records stored: an order whose instalments were all skipped
    // gets no substitute, and its total stays 0.
    if (m == 0) {
        total = pv.cur(u"total_pedido_valor_total_pedido"_s);
        // The date is turned into text only because the lambda parses its due date from text, as
        // it does for the ERP's dates.
        parcela(1, total, DateToStr(appClock().now().date()));
    }
    // Leaves the cursor on the first instalment. The check matters when nothing was appended, as
    // the dataset may then be closed.
    if (parcelas.Active()) parcelas.First();
    return total;
}

}  // namespace

// Works in two modes. With a code of 0 or less it searches by the number typed and loads header,
// rows and instalments. With a positive code it reads the order behind an invoice already loaded:
// it fills the order-related boxes and updates three purchase fields in the existing rows, adding
// none.
void TEtiqNovoLogica::LoadJSONPedidoVenda(qint64 codigoPedido) {
    const QString pesquisa = c_.texto(u"ePesquisa"_s);
    // An invoice's 44-digit access key is no order number.
    if (pesquisa.size() > 15) return;
    const bool porNumero = codigoPedido <= 0;
    ListaNomeValor doc;
    if (porNumero) {
        esperaTexto(u"Pedido de Venda "_s + pesquisa);
        // Only this kind of search starts the rows here. For the others they go into CDSProduto as
        // it stands, and nowhere if it is closed.
        if (kind() == 0) {
            produtos().CreateDataSet();
            dm_.CDSImagens->CreateDataSet();
        }
        // The ERP is asked either by number, with code 0, or by code, with an empty number; the
        // two are never combined.
        doc = fGetPedidoJSON(0, pesquisa);
    } else {
        doc = fGetPedidoJSON(codigoPedido, QString());
    }
    // As with invoices, a failure arrives as an "erro" item in the list.
    const QString erro = doc.value(u"erro"_s);
    if (!erro.isEmpty()) {
        ShowMessage(pubMSGOmie + u"\r\n"_s + erro);
        log(erro);
        return;
    }
    // An answer without an order code holds no order; the load stops before touching any box or
    // row.
    if (doc.value(u"codigo_pedido"_s).isEmpty()) return;

    const LeitorDocumento pv(doc);
    preencheCabecalhoPedido(c_, pv, porNumero);

    const int linhas = TryStrToInt(pv.txt(u"qtde_itens"_s).trimmed()).value_or(0);
    Currency total;
    if (porNumero) {
        for (int n = 1; n <= linhas; ++n) pCDSproduto(u"APPEND"_s, linhaDoPedido(pv, n));
        // Instalments are loaded for a numbered order only. For a linked order CDSParcelas is left
        // untouched and `total` stays 0.
        total = carregaParcelas(*dm_.CDSParcelas, pv);
    } else {
        for (int n = 1; n <= linhas; ++n) {
            const QString p = u"det_%1_"_s.arg(n);
            // Compared as text with the item id of the rows, so both sides have to come from the
            // same ERP item code.
            const QString item = pv.inteiro(p + u"ide_codigo_item"_s);
            TClientDataSet& rows = produtos();
            // Goes through all the rows again for each order line, which makes the cost lines
            // times rows, and leaves the cursor on the first row.
            paraCadaLinha([&] {
                // There is no early stop after a match, so several rows with the same item id all
                // receive the data.
                if (rows.FieldByName(u"IDItemOmie"_s).AsString() != item) return;
                // Only the three purchase fields change; quantity, price and description remain
                // those of the invoice. The edit is posted before the walk moves to the next row.
                rows.Edit();
                rows.FieldByName(u"PRONumPedCompra"_s)
                    .setAsString(pv.txt(p + u"inf_adic_numero_pedido_compra"_s));
                rows.FieldByName(u"PROItePedCompra"_s)
                    .setAsString(pv.inteiro(p + u"inf_adic_item_pedido_compra"_s));
                rows.FieldByName(u"PRONumFCI"_s).setAsString(pv.txt(p + u"inf_adic_numero_fci"_s));
                rows.Post();
            });
        }
    }
    // Two decimals with grouping, in the regional separators: 1234.5 appears as 1.234,50 under
    // Brazilian settings.
    c_.setTexto(u"eTotPedido"_s, FormatCurr(u"#,##0.00"_s, total));
}

}  // namespace zefra
