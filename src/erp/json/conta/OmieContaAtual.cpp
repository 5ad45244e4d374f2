/*
 * Runs the ERP functions for the current account: each one calls its overload that takes an
 * application key and secret, filling in pubAPP_KEY and pubAPP_SECRET. The globals are read at
 * every call, so a change of account takes effect with the next one. Results and exceptions pass
 * through unchanged.
 */
#include "erp/json/conta/OmieContaAtual.h"

#include "core/UDMGlobals.h"

namespace zefra {

std::unique_ptr<TClientDataSet> fGetEtapasFaturamentoJSON(const QString& operacao) {
    // The two extra arguments select the other overload; without them the function would call
    // itself without end.
    return fGetEtapasFaturamentoJSON(operacao, pubAPP_KEY, pubAPP_SECRET);
}

ListaNomeValor fTrocarEtapaPedidoJSON(qint64 codigoPedido, const QString& etapa) {
    return fTrocarEtapaPedidoJSON(codigoPedido, etapa, pubAPP_KEY, pubAPP_SECRET);
}

QString fGetObsVendaPedidoJSON(qint64 codigoPedido, QString& erro) {
    // `erro` moves behind the credentials here. It is passed on by reference, so the called
    // overload writes straight into the caller's variable.
    return fGetObsVendaPedidoJSON(codigoPedido, pubAPP_KEY, pubAPP_SECRET, erro);
}

ListaNomeValor fAlterarObsPedFaturadoJSON(qint64 codigoPedido, const QString& observacao) {
    return fAlterarObsPedFaturadoJSON(codigoPedido, observacao, pubAPP_KEY, pubAPP_SECRET);
}

ListaNomeValor fGetPedidoJSON(qint64 codigoPedido, const QString& numeroPedido) {
    return fGetPedidoJSON(codigoPedido, numeroPedido, pubAPP_KEY, pubAPP_SECRET);
}

ListaNomeValor fGetNFJSON(const QString& numero, const QString& chave, const QString& tipo,
                          const QString& detalhesPedido, const QString& ambiente) {
    // The credentials go before `ambiente`, not at the end. All these parameters are texts, so a
    // wrong order would still compile.
    return fGetNFJSON(numero, chave, tipo, detalhesPedido, pubAPP_KEY, pubAPP_SECRET, ambiente);
}

ListaNomeValor fGetPosicaoEstoqueJSON(qint64 localEstoque, qint64 codigoProduto,
                                      const QString& data) {
    return fGetPosicaoEstoqueJSON(localEstoque, codigoProduto, data, pubAPP_KEY, pubAPP_SECRET);
}

std::unique_ptr<TClientDataSet> fGetOrdemProducaoNumeroJSON(const QString& numero,
                                                            int limitePaginas,
                                                            const TOmieProgresso& progresso) {
    // The page limit and the progress hook follow the credentials and are handed on as given.
    return fGetOrdemProducaoNumeroJSON(numero, pubAPP_KEY, pubAPP_SECRET, limitePaginas, progresso);
}

std::unique_ptr<TClientDataSet> fGetProdutosJSON(const QString& familia, const QString& descricao,
                                                 const QString& ean, const QString& codigo,
                                                 qint64 codigoProduto, TOmieSituacaoProd situacao) {
    // Here the credentials stand between the product code and the situation.
    return fGetProdutosJSON(familia, descricao, ean, codigo, codigoProduto, pubAPP_KEY,
                            pubAPP_SECRET, situacao);
}

}  // namespace zefra
