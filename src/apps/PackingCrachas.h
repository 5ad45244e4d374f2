#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetSource.h"
#include "platform/report/ReportModel.h"

namespace zefra {

// The operator badge sheet "30mm x 30mm 3 Colunas" over CDSOperador (fields
// CNPJ_CPF, NOME, EMPRESA), read as the data source "frxDBDataset1": a Letter
// page of three columns of badges, each with the name, the company and a
// Code 128 barcode of the CPF that types the operator code when scanned.
// The dataset must outlive the object; the report refers to its source.
struct TRelatorioOperadores {
    explicit TRelatorioOperadores(TClientDataSet& operadores);
    TRelatorioOperadores(const TRelatorioOperadores&) = delete;
    TRelatorioOperadores& operator=(const TRelatorioOperadores&) = delete;

    report::DataSetSource frxDBOPERADOR;
    report::Report frxOPERADOR;
};

}  // namespace zefra
