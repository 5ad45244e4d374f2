#pragma once

#include <QString>
#include <memory>

#include "erp/json/ListaNomeValor.h"
#include "platform/dataset/ClientDataSet.h"

namespace zefra {

// Billing stages of the operations (only the one whose cCodOperacao is
// `operacao`, exactly, when given): one row per stage with COD_ETAPA (two
// characters), DES_ETAPA (20), ETAPA_ATUAL "N", the operation's scalar
// members and the stage's own. ERP faults are reported ("Omie: ...").
std::unique_ptr<TClientDataSet> fGetEtapasFaturamentoJSON(const QString& operacao,
                                                          const QString& key,
                                                          const QString& secret);

// Moves the order to the stage (trimmed, upper case, two characters). The
// result always has "sucesso" ("S" only when codigo_status begins with "0");
// otherwise "erro" says why. Sent once: a lost reply is reported, never repeated.
ListaNomeValor fTrocarEtapaPedidoJSON(qint64 codigoPedido, const QString& etapa, const QString& key,
                                      const QString& secret);

// The order's sales note (observacoes.obs_venda, with its line breaks). An
// empty `erro` after the call means success, even with an empty note (no
// observacoes, or an empty one); a reply without pedido_venda_produto is a
// failed read.
QString fGetObsVendaPedidoJSON(qint64 codigoPedido, const QString& key, const QString& secret,
                               QString& erro);

// Rewrites the note of an invoiced order. The result always has "sucesso"
// ("S" for an empty codigo_status or one beginning with "0"); otherwise "erro"
// says why. When the ERP refuses the request's structure ("ESTRUTURA"), it is
// sent once more with obs_venda at the top level; nothing is ever repeated
// on its own.
ListaNomeValor fAlterarObsPedFaturadoJSON(qint64 codigoPedido, const QString& observacao,
                                          const QString& key, const QString& secret);

}  // namespace zefra
