#include "erp/SoapTransporte.h"

namespace zefra {

std::shared_ptr<THTTPRIO> objHTTPRIO;

}  // namespace zefra
