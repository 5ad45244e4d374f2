#pragma once

#include <QString>
#include <memory>

#include "erp/json/ListaNomeValor.h"
#include "platform/dataset/ClientDataSet.h"

namespace zefra {

// The stock position of a product (in one location when its code is above 0)
// on a date (blank: today), the reply flattened whole ("saldo", ...). An
// invalid date sends nothing and gives "erro"; a fault gives "erro" and
// "faultcode"; a product id of 0 or less gives an empty list.
ListaNomeValor fGetPosicaoEstoqueJSON(qint64 localEstoque, qint64 codigoProduto,
                                      const QString& data, const QString& key,
                                      const QString& secret);

// The active stock locations (inativo "N"), one row each. ERP faults are
// reported ("Omie: ...").
std::unique_ptr<TClientDataSet> fGetLocaisEstoqueJSON(const QString& key, const QString& secret);

}  // namespace zefra
