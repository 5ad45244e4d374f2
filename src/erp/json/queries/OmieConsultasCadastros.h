#pragma once

#include <QString>
#include <memory>

#include "erp/json/ListaNomeValor.h"
#include "platform/dataset/ClientDataSet.h"

namespace zefra {

// One register record by its ERP code ({"codigo": code}), the reply
// flattened whole. A code of 0 or less gives an empty list; a fault gives
// "erro" and "faultcode".
ListaNomeValor fConsultaPorCodigo(const QString& url, const QString& call, qint64 codigo,
                                  const QString& key, const QString& secret);
ListaNomeValor fGetProjetoJSON(qint64 codigo, const QString& key, const QString& secret);
ListaNomeValor fGetVendedorJSON(qint64 codigo, const QString& key, const QString& secret);

// The product families, one row each, ordered by nomeFamilia without regard
// to case (index "idxNomeFamilia"). ERP faults are reported ("Omie: ...").
std::unique_ptr<TClientDataSet> fGetFamiliasJSON(const QString& key, const QString& secret);

}  // namespace zefra
