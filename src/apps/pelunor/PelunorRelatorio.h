#pragma once

#include <memory>

#include "platform/report/DataSetSource.h"
#include "platform/report/ReportModel.h"

namespace zefra {

class TClientDataSet;

// The commission report's printed reports over the detail table (as
// "frxDBDataset1", rows in the table's current order): one group per seller,
// each on a page of its own, headed by the seller, the period and the
// seller's commission, then one line per payment. The manager's report adds
// the manager's commission per line and the seller's total for the manager.
class TRelatorioComissao {
public:
    // The detail table must outlive the report.
    TRelatorioComissao(TClientDataSet& detalhe, bool gerente);

    report::Report& relatorio() { return report_; }

private:
    report::DataSetSource fonte_;
    report::Report report_;
};

// "Imprimir vendedor" (gerente false) and "Imprimir gerente": the report's
// preview, from which the user prints or exports it.
void pImprimirComissao(TClientDataSet& detalhe, bool gerente);

}  // namespace zefra
