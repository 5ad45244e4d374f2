/*
 * Reads customers, orders, invoices and companies from the ERP and flattens each reply into a
 * name/value list. The customer and order lookups may ask twice, since the same document or number
 * can be stored in different written forms. The invoice lookup sends one request, and the company
 * lookup runs through all pages with a running number. Values that callers need under a fixed
 * name, such as item counts, are set after the flattening. How failure shows differs: customer
 * faults are reported through pOmieErro, the others are placed in the list.
 */
#include "erp/json/queries/OmieConsultasDocumentos.h"

#include <QStringList>

#include "core/UFuncoesTexto.h"
#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieChamada.h"
#include "erp/json/OmieLista.h"
#include "erp/json/OmiePaginacao.h"
#include "erp/json/queries/OmieBusca.h"
#include "erp/json/queries/OmieConsultaPaginada.h"
#include "erp/json/queries/OmieFalhas.h"
#include "erp/json/queries/OmieValores.h"

namespace zefra {

namespace {

const QString kClientes = QStringLiteral("/api/v1/geral/clientes/");
const QString kPedido = QStringLiteral("/api/v1/produtos/pedido/");
const QString kNF = QStringLiteral("/api/v1/produtos/nfconsultar/");
const QString kEmpresas = QStringLiteral("/api/v1/geral/empresas/");

// Lets a missing array count as zero, so the item and instalment counts are written even for a
// reply without them.
int elementos(const JsonValue* array) {
    return array ? array->size() : 0;
}

// The customer document: the record's members under fixed names.
void preencheCliente(ListaNomeValor& list, const JsonValue& cliente) {
    static const QStringList copiados = {
        QStringLiteral("codigo_cliente_omie"),
        QStringLiteral("codigo_cliente_integracao"),
        QStringLiteral("razao_social"),
        QStringLiteral("nome_fantasia"),
        QStringLiteral("cnpj_cpf"),
        QStringLiteral("contato"),
        QStringLiteral("email"),
        QStringLiteral("homepage"),
    };
    static const QStringList fiscais = {
        QStringLiteral("inativo"),
        QStringLiteral("bloqueado"),
        QStringLiteral("pessoa_fisica"),
        QStringLiteral("produtor_rural"),
        QStringLiteral("contribuinte"),
        QStringLiteral("optante_simples_nacional"),
        QStringLiteral("tipo_atividade"),
        QStringLiteral("cnae"),
        QStringLiteral("inscricao_estadual"),
        QStringLiteral("inscricao_municipal"),
        QStringLiteral("inscricao_suframa"),
        QStringLiteral("nif"),
        QStringLiteral("documento_exterior"),
    };
    static const QStringList endereco = {
        QStringLiteral("logradouro"),      QStringLiteral("endereco"),
        QStringLiteral("endereco_numero"), QStringLiteral("complemento"),
        QStringLiteral("bairro"),          QStringLiteral("cidade"),
        QStringLiteral("estado"),          QStringLiteral("cep"),
        QStringLiteral("telefone1_ddd"),   QStringLiteral("telefone1_numero"),
        QStringLiteral("telefone2_ddd"),   QStringLiteral("telefone2_numero"),
        QStringLiteral("fax_ddd"),         QStringLiteral("fax_numero"),
    };
    static const QStringList entrega = {
        QStringLiteral("entRazaoSocial"), QStringLiteral("entCnpjCpf"),
        QStringLiteral("entEndereco"),    QStringLiteral("entNumero"),
        QStringLiteral("entComplemento"), QStringLiteral("entBairro"),
        QStringLiteral("entCEP"),         QStringLiteral("entEstado"),
        QStringLiteral("entCidade"),      QStringLiteral("entTelefone"),
        QStringLiteral("entIE"),
    };

    // Each name is written even if the record lacks the member, so callers find the same set of
    // names for every customer.
    for (const QString& name : copiados) list.setValue(name, fJStr(&cliente, name));

    // Each tag is followed by "; ", the last one too: tags A and B give "A; B; ".
    QString tags;
    if (const JsonValue* array = fJArr(&cliente, QStringLiteral("tags")))
        for (const JsonValue& tag : array->items())
            if (tag.isObject()) tags += fJStr(&tag, QStringLiteral("tag")) + QStringLiteral("; ");
    list.setValue(QStringLiteral("tag"), tags);

    for (const QString& name : fiscais) list.setValue(name, fJStr(&cliente, name));
    for (const QString& name : endereco) list.setValue(name, fJStr(&cliente, name));
    for (const char* name : {"observacao", "obs_detalhadas"}) {
        const QString n = QString::fromLatin1(name);
        // Line breaks are taken out before the cut, so the limit of 1024 applies to the text as it
        // is stored.
        list.setValue(n, fSemQuebra(fJStr(&cliente, n)).left(1024));
    }

    const JsonValue* info = fJObj(&cliente, QStringLiteral("info"));
    const QString inclusao = fJStr(info, QStringLiteral("dInc"));
    // info_dInc falls back to a fixed date so that it always holds one, while data_inc keeps what
    // the ERP sent. Only data_inc shows that the inclusion date was missing.
    list.setValue(QStringLiteral("info_dInc"), FDefault(inclusao, QStringLiteral("01/01/2000")));
    list.setValue(QStringLiteral("data_inc"), inclusao);
    list.setValue(QStringLiteral("info_dAlt"), fJStr(info, QStringLiteral("dAlt")));

    const JsonValue* enderecoEntrega = fJObj(&cliente, QStringLiteral("enderecoEntrega"));
    for (const QString& name : entrega) list.setValue(name, fJStr(enderecoEntrega, name));

    // The characteristic's own name becomes part of the item name: a campo "Cor" is stored as
    // "carac_Cor".
    if (const JsonValue* array = fJArr(&cliente, QStringLiteral("caracteristicas")))
        for (const JsonValue& carac : array->items())
            if (carac.isObject())
                list.setValue(QStringLiteral("carac_") + fJStr(&carac, QStringLiteral("campo")),
                              fSemQuebra(fJStr(&carac, QStringLiteral("conteudo"))));
}

}  // namespace

ListaNomeValor fGetClienteJSON(const QString& cnpjCpf, qint64 codigo, const QString& key,
                               const QString& secret) {
    ListaNomeValor list;
    const QString digits = OnlyDigit(cnpjCpf);
    // The document takes precedence: the code is used only when cnpjCpf contains no digits at all.
    const bool porCodigo = digits.isEmpty();
    if (porCodigo && codigo <= 0) return list;

    QStringList candidatos;
    if (porCodigo) {
        candidatos << QString::number(codigo);
    } else {
        // The formatted document is tried first and the bare digits second. The comparison avoids
        // asking the same thing twice when formatting gives back just the digits.
        candidatos << fFormataCNPJCPF(cnpjCpf);
        if (digits != candidatos.first()) candidatos << digits;
    }

    for (const QString& candidato : candidatos) {
        OmieParametros param;
        param["pagina"] = 1;
        param["registros_por_pagina"] = 50;
        param["apenas_importado_api"] = "N";
        param["exibir_caracteristicas"] = "S";
        OmieParametros filtro = OmieParametros::object();
        if (porCodigo)
            filtro["codigo_cliente_omie"] = codigo;
        else
            filtro["cnpj_cpf"] = jtxt(candidato);
        param["clientesFiltro"] = std::move(filtro);

        const auto reply = fOmieChamada(fOmieUrl(kClientes), QStringLiteral("ListarClientes"), key,
                                        secret, std::move(param));
        // A lost reply ends the search at once with an empty list, without trying the other form
        // of the document.
        if (!reply) return list;
        const QString fault = fOmieFalha(*reply);
        if (!fault.isEmpty()) {
            // "No records" only means that this form of the document was not found, so the next
            // one is tried. Any other fault is reported and ends the search.
            if (fOmieSemRegistros(fJStr(&*reply, QStringLiteral("faultcode")))) continue;
            pOmieErro(QStringLiteral("Omie: ") + fault);
            return list;
        }
        if (const JsonValue* clientes = fJArr(&*reply, QStringLiteral("clientes_cadastro"))) {
            for (const JsonValue& cliente : clientes->items()) {
                if (!cliente.isObject()) continue;
                // The record is checked against what was asked before it is used, so a customer
                // the filter let through by mistake is not returned. Documents are compared by
                // digits alone, because the ERP may send them with or without punctuation.
                const bool confere =
                    porCodigo ? fJStr(&cliente, QStringLiteral("codigo_cliente_omie")) == candidato
                              : OnlyDigit(fJStr(&cliente, QStringLiteral("cnpj_cpf"))) == digits;
                if (!confere) continue;
                preencheCliente(list, cliente);
                return list;
            }
        }
    }
    return list;
}

ListaNomeValor fGetPedidoJSON(qint64 codigoPedido, const QString& numeroPedido, const QString& key,
                              const QString& secret) {
    ListaNomeValor list;
    const QString numero = numeroPedido.trimmed();
    if (codigoPedido <= 0 && numero.isEmpty()) return list;

    QStringList candidatos;
    if (codigoPedido <= 0) {
        candidatos << numero;
        // The ERP pads order numbers with zeros: a number typed with zeros of
        // its own may only be found without them.
        if (const auto n = fInteiroDecimal(numero); n && QString::number(*n) != numero)
            candidatos << QString::number(*n);
    } else {
        // With a code there is nothing to vary; the empty entry only makes the loop below run
        // once.
        candidatos << QString();
    }

    for (const QString& candidato : candidatos) {
        OmieParametros param;
        if (codigoPedido > 0)
            param["codigo_pedido"] = codigoPedido;
        else
            param["numero_pedido"] = jtxt(candidato);
        const auto reply = fOmieChamada(fOmieUrl(kPedido), QStringLiteral("ConsultarPedido"), key,
                                        secret, std::move(param));
        // If the second try gets no reply, the list returned still holds the fault of the first.
        if (!reply) return list;
        if (!fOmieFalha(*reply).isEmpty()) {
            // Each fault replaces the previous one, so when no candidate is found the caller sees
            // the fault of the last one asked.
            list.clear();
            pListaFalha(list, *reply);
            continue;
        }

        // Removes the fault of a failed first candidate, which would otherwise make a found order
        // look like an error.
        list.clear();
        const JsonValue* pedido = fJObj(&*reply, QStringLiteral("pedido_venda_produto"));
        pAchataLista(QString(), pedido, list, false);
        const JsonValue* cabecalho = fJObj(pedido, QStringLiteral("cabecalho"));
        // The code and number sit inside cabecalho; they are repeated here under plain names so
        // that callers need not know the path.
        pListaSet(list, QStringLiteral("codigo_pedido"),
                  fJStr(cabecalho, QStringLiteral("codigo_pedido")));
        pListaSet(list, QStringLiteral("numero_pedido"),
                  fJStr(cabecalho, QStringLiteral("numero_pedido")));
        pListaSet(list, QStringLiteral("qtde_itens"),
                  QString::number(elementos(fJArr(pedido, QStringLiteral("det")))));
        pListaSet(list, QStringLiteral("qtde_parcelas"),
                  QString::number(elementos(fJArr(fJObj(pedido, QStringLiteral("lista_parcelas")),
                                                  QStringLiteral("parcela")))));
        // What came beside the order is added last, under its own member name. The order itself is
        // skipped because it was already flattened above without a prefix.
        for (int i = 0; i < reply->size(); ++i)
            if (reply->name(i) != QLatin1String("pedido_venda_produto"))
                pAchataLista(reply->name(i), &reply->at(i), list, false);
        break;
    }
    return list;
}

ListaNomeValor fGetNFJSON(const QString& numero, const QString& chave, const QString& tipo,
                          const QString& detalhesPedido, const QString& key, const QString& secret,
                          const QString& ambiente) {
    ListaNomeValor list;
    const QString nNF = numero.trimmed();
    const QString cChave = OnlyDigit(chave);
    const QString tpNF = tipo.trimmed();
    // An empty choice becomes "S", so order details are requested unless the caller says
    // otherwise.
    const QString detalhes =
        FDefault(fMaiusculaASCII(detalhesPedido.trimmed()), QStringLiteral("S"));
    const QString tpAmb = ambiente.trimmed();
    if (cChave.isEmpty() && nNF.isEmpty()) return list;

    OmieParametros param;
    // The access key wins over the number: when both are given, the number is not sent.
    if (!cChave.isEmpty())
        param["cChaveNFe"] = jtxt(cChave);
    else
        param["nNF"] = jtxt(nNF);
    if (!tpNF.isEmpty()) param["tpNF"] = jtxt(tpNF);
    param["cDetalhesPedido"] = jtxt(detalhes);
    if (!tpAmb.isEmpty()) param["tpamb"] = jtxt(tpAmb);

    const auto reply =
        fOmieChamada(fOmieUrl(kNF), QStringLiteral("ConsultarNF"), key, secret, std::move(param));
    if (!reply) return list;
    if (!fOmieFalha(*reply).isEmpty()) {
        pListaFalha(list, *reply);
        return list;
    }
    pAchataLista(QString(), &*reply, list, false);
    // The number and the key may lie deeper in the reply, for example as "ide_nNF", so they are
    // searched by the end of their name and repeated under the plain one. This has to follow the
    // flattening, which fills the list being searched.
    pListaSet(list, QStringLiteral("nNF"), fListaBuscaFim(list, QStringLiteral("nNF")));
    pListaSet(list, QStringLiteral("cChaveNFe"), fListaBuscaFim(list, QStringLiteral("cChaveNFe")));
    pListaSet(list, QStringLiteral("qtde_itens"),
              QString::number(elementos(fJArr(&*reply, QStringLiteral("det")))));
    return list;
}

ListaNomeValor fGetEmpresasJSON(const QString& key, const QString& secret) {
    ListaNomeValor list;
    // The counter lives outside the page handler so that numbering goes on from page to page:
    // after a full first page of 200, the next company is "empresa_201".
    int n = 0;
    OmieConsultaPaginada consulta = fConsultaPaginada(
        kEmpresas, QStringLiteral("ListarEmpresas"), key, secret, OmieEstiloPaginas::Pagina,
        [](OmieParametros& param, int) { param["apenas_importado_api"] = "N"; });
    consulta.aPagina = [&](const JsonValue& reply, int) {
        for (int i = 0; i < reply.size(); ++i) {
            const JsonValue& value = reply.at(i);
            // Only the scalars beside the company array are kept here. They come with each page,
            // so the values of the last page received remain.
            if (reply.name(i) == QLatin1String("empresas_cadastro") || !value.isScalar()) continue;
            pListaSet(list, reply.name(i), value.isNull() ? QString() : value.text());
        }
        if (const JsonValue* empresas = fJArr(&reply, QStringLiteral("empresas_cadastro")))
            for (const JsonValue& empresa : empresas->items())
                if (empresa.isObject())
                    pAchataLista(QStringLiteral("empresa_%1").arg(++n), &empresa, list, true);
        return true;
    };
    const OmieResultadoPaginas fim = fOmiePaginas(consulta);
    // The fault goes into the list instead of being reported. A query that ended without a reply
    // sets no "erro", so the caller sees only the companies received until then.
    if (fim.fim == OmieFimPaginas::Falha) {
        pListaSet(list, QStringLiteral("erro"), fim.faultstring);
        pListaSet(list, QStringLiteral("faultcode"), fim.faultcode);
    }
    // Written after a failure as well, so it counts the companies in the list, not those the ERP
    // holds.
    pListaSet(list, QStringLiteral("qtde_empresas"), QString::number(n));
    return list;
}

}  // namespace zefra
