#pragma once

#include <QString>
#include <memory>

#include "erp/json/queries/OmieSituacao.h"
#include "platform/dataset/ClientDataSet.h"

namespace zefra {

// Products of the ERP as dataset rows (one text column per flattened path),
// found by family, description, EAN, code or id. A description is searched as
// typed, then in upper case, then (when pubOmieProdBuscaLocal is set) by
// reading up to pubOmieProdBuscaLocalMaxPag pages and matching locally; the
// passes stop at the first that finds a product. With no filter at all nothing
// is sent. An empty result has the fields codigo_produto, codigo, descricao
// and ean. ERP faults are reported ("Omie: ..."); pubOmieCancelado tells an
// interrupted search from an empty one.
std::unique_ptr<TClientDataSet> fGetProdutosJSON(const QString& familia, const QString& descricao,
                                                 const QString& ean, const QString& codigo,
                                                 qint64 codigoProduto, const QString& key,
                                                 const QString& secret,
                                                 TOmieSituacaoProd situacao = psAtivos);

}  // namespace zefra
