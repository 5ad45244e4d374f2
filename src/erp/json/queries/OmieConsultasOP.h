#pragma once

#include <QString>
#include <memory>

#include "erp/json/OmieGlobais.h"
#include "platform/dataset/ClientDataSet.h"

namespace zefra {

// Production orders, newest code first, as header rows ("op_seq" and the
// order's flattened members, "qtde_<list>" for each list of objects) and,
// when `itens` is given, item rows ("op_seq", "nCodOP", "lista", "item_seq"
// and the item's members). With a number, only the first order whose
// identificacao_cNumOP is that number (fMesmoNumOP) is kept, and the search
// ends there. Dates are conclusion dates as fDataOmie reads them; an invalid
// one is reported and nothing is sent. A page limit other than 0 stops before
// the page after it (-1: before the first). ERP faults are reported ("Omie: ...").
void pOrdensProducao(const QString& conclusaoDe, const QString& conclusaoAte, const QString& key,
                     const QString& secret, TClientDataSet& cabecalhos, TClientDataSet* itens,
                     const QString& numero, int limitePaginas, const TOmieProgresso& progresso);

// The production order of that number (at most one header row); a blank
// number sends nothing and gives an empty dataset with the field op_seq.
std::unique_ptr<TClientDataSet> fGetOrdemProducaoNumeroJSON(const QString& numero,
                                                            const QString& key,
                                                            const QString& secret,
                                                            int limitePaginas = 0,
                                                            const TOmieProgresso& progresso = {});

}  // namespace zefra
