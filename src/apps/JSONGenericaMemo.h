#pragma once

#include "erp/json/OmieJSONGenerica.h"

class QPlainTextEdit;

namespace zefra {

// pLoadJSONGenerica over the whole text of a memo (a text pasted by the user).
ListaNomeValor pLoadJSONGenerica(const QPlainTextEdit& memo, TClientDataSet& dataSet);

}  // namespace zefra
