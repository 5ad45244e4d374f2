#pragma once

// The ERP queries and order calls for the current account: each takes the
// account's key and secret from the program's globals (pubAPP_KEY,
// pubAPP_SECRET) and does what its form with key and secret says.
#include <QString>
#include <memory>

#include "erp/json/queries/OmieChamadasPedido.h"
#include "erp/json/queries/OmieConsultasDocumentos.h"
#include "erp/json/queries/OmieConsultasEstoque.h"
#include "erp/json/queries/OmieConsultasOP.h"
#include "erp/json/queries/OmieConsultasProdutos.h"

namespace zefra {

std::unique_ptr<TClientDataSet> fGetEtapasFaturamentoJSON(const QString& operacao);

ListaNomeValor fTrocarEtapaPedidoJSON(qint64 codigoPedido, const QString& etapa);

QString fGetObsVendaPedidoJSON(qint64 codigoPedido, QString& erro);

ListaNomeValor fAlterarObsPedFaturadoJSON(qint64 codigoPedido, const QString& observacao);

ListaNomeValor fGetPedidoJSON(qint64 codigoPedido, const QString& numeroPedido);

ListaNomeValor fGetNFJSON(const QString& numero, const QString& chave, const QString& tipo,
                          const QString& detalhesPedido, const QString& ambiente = {});

ListaNomeValor fGetPosicaoEstoqueJSON(qint64 localEstoque, qint64 codigoProduto,
                                      const QString& data = {});

std::unique_ptr<TClientDataSet> fGetOrdemProducaoNumeroJSON(const QString& numero,
                                                            int limitePaginas = 0,
                                                            const TOmieProgresso& progresso = {});

std::unique_ptr<TClientDataSet> fGetProdutosJSON(const QString& familia, const QString& descricao,
                                                 const QString& ean, const QString& codigo,
                                                 qint64 codigoProduto,
                                                 TOmieSituacaoProd situacao = psAtivos);

}  // namespace zefra
