#pragma once

// Stock summary of a product. The stock count sends this binding's key headers.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPResumoEstoque

namespace zefra::SOAPResumoEstoque {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

}  // namespace zefra::SOAPResumoEstoque

#undef ZEFRA_SOAP_MODULE
