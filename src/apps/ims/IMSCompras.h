#pragma once

#include "apps/ims/IMSContexto.h"

namespace zefra {

// The purchase pass: for every day of the period, the incoming invoices of
// the day as the B file (header, one record per item, trailer) and the S
// file (one record per item). A day without items writes neither; a day
// whose ERP reading failed is logged and writes neither. Throws EArquivoIMS
// when a file cannot be written.
void LendoCompras(TContextoIMS& ctx);

}  // namespace zefra
