/*
 * Lists the billing stages and reads or changes single orders through the ERP's JSON calls. The
 * stage list is gathered page by page into table rows and becomes a dataset at the end; the order
 * calls send one request and turn the reply into a name/value list or a note. The two calls that
 * change an order start their list with "sucesso" at "N" and raise it to "S" only after the
 * reply's status has been checked, so an early return reads as a failure. Both are sent without
 * automatic repetition, while the reads use the default behaviour of fOmieChamada.
 */
#include "erp/json/queries/OmieChamadasPedido.h"

#include "core/UFuncoesTexto.h"
#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieChamada.h"
#include "erp/json/OmieLista.h"
#include "erp/json/OmiePaginacao.h"
#include "erp/json/TTabelaOmie.h"
#include "erp/json/queries/OmieBusca.h"
#include "erp/json/queries/OmieConsultaPaginada.h"
#include "erp/json/queries/OmieFalhas.h"
#include "erp/json/queries/OmieValores.h"

namespace zefra {

namespace {

const QString kEtapas = QStringLiteral("/api/v1/produtos/etapafat/");
const QString kPedido = QStringLiteral("/api/v1/produtos/pedido/");
const QString kSemComunicacao = QStringLiteral("Falha de comunicacao com a Omie");
const QString kPedidoInvalido = QStringLiteral("Codigo do pedido invalido");
const QString kSemPedido = QStringLiteral("Resposta da Omie sem os dados do pedido");

// Prefers the array under its expected name and otherwise takes the first array of objects, so a
// list that arrives under another member name is still found.
const JsonValue* objetosOuPrimeiraLista(const JsonValue* objeto, const QString& nome) {
    const JsonValue* lista = fJArr(objeto, nome);
    return lista ? lista : fPrimeiraListaObjetos(objeto);
}

}  // namespace

std::unique_ptr<TClientDataSet> fGetEtapasFaturamentoJSON(const QString& operacao,
                                                          const QString& key,
                                                          const QString& secret) {
    auto dataSet = std::make_unique<TClientDataSet>();
    TTabelaOmie tabela;
    const QString codigo = operacao.trimmed();

    OmieConsultaPaginada consulta = fConsultaPaginada(
        kEtapas, QStringLiteral("ListarEtapasFaturamento"), key, secret, OmieEstiloPaginas::Pagina,
        [](OmieParametros& param, int) { param["ordenar_por"] = "CCODOPERACAO"; });
    consulta.aPagina = [&](const JsonValue& reply, int) {
        const JsonValue* operacoes = objetosOuPrimeiraLista(&reply, QStringLiteral("cadastros"));
        if (!operacoes) return true;
        for (const JsonValue& op : operacoes->items()) {
            if (!op.isObject()) continue;
            // An empty code lets all operations through. The comparison is exact, case included,
            // after both sides are trimmed.
            if (!codigo.isEmpty() && fJStr(&op, QStringLiteral("cCodOperacao")).trimmed() != codigo)
                continue;
            const JsonValue* etapas = objetosOuPrimeiraLista(&op, QStringLiteral("etapas"));
            if (!etapas) continue;
            for (const JsonValue& etapa : etapas->items()) {
                if (!etapa.isObject()) continue;
                // The row starts from an empty object because it joins two sources, the operation
                // and the stage, after the fixed columns have been set.
                auto linha = tabela.NovaLinha(JsonValue::object());
                tabela.SetValor(*linha, QStringLiteral("COD_ETAPA"),
                                fJStr(&etapa, QStringLiteral("cCodigo")).left(2));
                // The stage's own description is preferred and the default one stands in when it
                // is empty; the cut to 20 characters comes after that choice, so it applies to
                // either.
                tabela.SetValor(*linha, QStringLiteral("DES_ETAPA"),
                                FDefault(fJStr(&etapa, QStringLiteral("cDescricao")),
                                         fJStr(&etapa, QStringLiteral("cDescrPadrao")))
                                    .left(20));
                tabela.SetValor(*linha, QStringLiteral("ETAPA_ATUAL"), QStringLiteral("N"));
                // Only scalars are copied from the operation: its array of stages is what the rows
                // are made of and has no place in a column.
                for (int i = 0; i < op.size(); ++i)
                    if (op.at(i).isScalar())
                        tabela.SetValor(*linha, op.name(i),
                                        op.at(i).isNull() ? QString() : op.at(i).text());
                tabela.AdicionaCampos(*linha, etapa);
                tabela.Linhas().push_back(std::move(linha));
            }
        }
        return true;
    };
    // The result is not used here: when a later page fails, the rows gathered so far still go into
    // the dataset.
    fOmieFalhaPaginas(fOmiePaginas(consulta));

    tabela.PreencheDataSet(*dataSet, {QStringLiteral("COD_ETAPA"), QStringLiteral("DES_ETAPA"),
                                      QStringLiteral("ETAPA_ATUAL")});
    return dataSet;
}

ListaNomeValor fTrocarEtapaPedidoJSON(qint64 codigoPedido, const QString& etapa, const QString& key,
                                      const QString& secret) {
    ListaNomeValor list;
    pListaSet(list, QStringLiteral("sucesso"), QStringLiteral("N"));
    // Trimming comes before the cut, so " a1b " becomes "A1" and leading blanks do not use up the
    // two characters.
    const QString codigoEtapa = fMaiusculaASCII(etapa.trimmed()).left(2);
    if (codigoPedido <= 0 || codigoEtapa.isEmpty()) {
        pListaSet(list, QStringLiteral("erro"),
                  QStringLiteral("Informe o codigo do pedido e a etapa"));
        return list;
    }

    OmieParametros param;
    param["codigo_pedido"] = codigoPedido;
    param["etapa"] = jtxt(codigoEtapa);
    // A lost reply leaves it unknown whether the ERP moved the order, which is why the call must
    // not be repeated automatically.
    const auto reply = fOmieChamada(fOmieUrl(kPedido), QStringLiteral("TrocarEtapaPedido"), key,
                                    secret, std::move(param), OmieRepeticao::Nunca);
    if (!reply) {
        pListaSet(list, QStringLiteral("erro"), kSemComunicacao);
        return list;
    }
    if (!fOmieFalha(*reply).isEmpty()) {
        pListaFalha(list, *reply);
        return list;
    }
    pAchataLista(QString(), &*reply, list, false);
    // Here an empty status counts as failure, unlike in fAlterarObsPedFaturadoJSON. The reply must
    // be flattened first, since the status is read from the list.
    if (list.value(QStringLiteral("codigo_status")).trimmed().startsWith(QLatin1Char('0'))) {
        pListaSet(list, QStringLiteral("sucesso"), QStringLiteral("S"));
    } else if (list.value(QStringLiteral("erro")).isEmpty()) {
        // An "erro" that came with the reply itself is kept; the status description only fills the
        // gap.
        pListaSet(list, QStringLiteral("erro"), list.value(QStringLiteral("descricao_status")));
    }
    return list;
}

QString fGetObsVendaPedidoJSON(qint64 codigoPedido, const QString& key, const QString& secret,
                               QString& erro) {
    // Callers judge success by this text alone, so one left from an earlier call must not survive.
    erro.clear();
    if (codigoPedido <= 0) {
        erro = kPedidoInvalido;
        return {};
    }
    OmieParametros param;
    param["codigo_pedido"] = codigoPedido;
    const auto reply = fOmieChamada(fOmieUrl(kPedido), QStringLiteral("ConsultarPedido"), key,
                                    secret, std::move(param));
    if (!reply) {
        erro = kSemComunicacao;
        return {};
    }
    erro = fOmieFalha(*reply);
    if (!erro.isEmpty()) return {};
    const JsonValue* pedido = fJObj(&*reply, QStringLiteral("pedido_venda_produto"));
    // A reply without the order says nothing of its note: taking it as an
    // empty one would let the caller replace the note.
    if (!pedido) {
        erro = kSemPedido;
        return {};
    }
    return fJStr(fJObj(pedido, QStringLiteral("observacoes")), QStringLiteral("obs_venda"));
}

ListaNomeValor fAlterarObsPedFaturadoJSON(qint64 codigoPedido, const QString& observacao,
                                          const QString& key, const QString& secret) {
    ListaNomeValor list;
    pListaSet(list, QStringLiteral("sucesso"), QStringLiteral("N"));
    if (codigoPedido <= 0) {
        pListaSet(list, QStringLiteral("erro"), kPedidoInvalido);
        return list;
    }

    // The first pass nests the note in observacoes, the second puts it directly in the request.
    // The second is reached only when the ERP has answered the first with a structure fault, so a
    // change that may have been accepted is not sent again.
    for (int envio = 1; envio <= 2; ++envio) {
        OmieParametros param;
        param["codigo_pedido"] = codigoPedido;
        if (envio == 1) {
            OmieParametros observacoes;
            observacoes["obs_venda"] = jtxt(observacao);
            param["observacoes"] = std::move(observacoes);
        } else {
            param["obs_venda"] = jtxt(observacao);
        }
        const auto reply = fOmieChamada(fOmieUrl(kPedido), QStringLiteral("AlterarPedFaturado"),
                                        key, secret, std::move(param), OmieRepeticao::Nunca);
        // Without a reply the change may or may not have been made, so the loop ends here instead
        // of trying the other form.
        if (!reply) {
            pListaSet(list, QStringLiteral("erro"), kSemComunicacao);
            return list;
        }
        const QString fault = fOmieFalha(*reply);
        if (fault.isEmpty()) {
            // On the second pass the list still holds the first pass's fault; without clearing it,
            // a success would carry an old "erro".
            list.clear();
            pAchataLista(QString(), &*reply, list, false);
            const QString status = list.value(QStringLiteral("codigo_status")).trimmed();
            if (status.isEmpty() || status.startsWith(QLatin1Char('0'))) {
                pListaSet(list, QStringLiteral("sucesso"), QStringLiteral("S"));
            } else {
                pListaSet(list, QStringLiteral("sucesso"), QStringLiteral("N"));
                pListaSet(list, QStringLiteral("erro"),
                          list.value(QStringLiteral("descricao_status")));
            }
            return list;
        }
        // The fault is stored before deciding on another pass, so whichever pass ends the loop,
        // the list already explains the refusal.
        pListaFalha(list, *reply);
        // Some accounts take the note only at the top level of the request.
        if (envio > 1 || !fault.toUpper().contains(QLatin1String("ESTRUTURA"))) return list;
    }
    return list;
}

}  // namespace zefra
