#pragma once

#include <QString>
#include <memory>

#include "erp/json/queries/OmieSituacao.h"
#include "platform/dataset/ClientDataSet.h"

namespace zefra {

// The price tables of the account and their items, in two stages: the list
// of tables (each code once, by situation), then the items of each table.
// `tabelas` gets one row per table that has items (nCodTabPreco,
// cCodIntTabPreco, cNome, cOrigem, cAtiva); `itens` one row per item, under
// its table's nCodTabPreco. Both are new datasets owned by the caller, also
// when the ERP fails: they then hold what was read. ERP faults are reported
// ("Omie: ...").
void pGetTabelasPrecoJSON(std::unique_ptr<TClientDataSet>& tabelas,
                          std::unique_ptr<TClientDataSet>& itens, const QString& key,
                          const QString& secret, TOmieSituacaoProd situacao = psAtivos);

}  // namespace zefra
