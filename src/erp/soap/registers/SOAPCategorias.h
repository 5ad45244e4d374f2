#pragma once

// Financial categories. The lookups send this binding's key headers to every service.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPCategorias

namespace zefra::SOAPCategorias {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

}  // namespace zefra::SOAPCategorias

#undef ZEFRA_SOAP_MODULE
