#pragma once

#include "apps/ims/IMSContexto.h"
#include "apps/ims/IMSTabelas.h"

namespace zefra {

// The sales pass: for every day of the period, the outgoing invoices and the
// consumer-receipt items of the day gathered into the tables, completed from
// the registers and written as the C, P and V files; "Fim" ends the log. A
// day whose ERP reading failed is logged and writes none of them. Throws
// EArquivoIMS when a file cannot be written and EConvertError for a
// registration date that is no date.
void LendoDados(TContextoIMS& ctx, TTabelasIMS& tabelas);

// The day's C, P and V files from the tables (a table without rows gives no
// file). Throws EArquivoIMS.
void pMontaArquivosVendas(TContextoIMS& ctx, TTabelasIMS& tabelas, const QString& dia);

}  // namespace zefra
