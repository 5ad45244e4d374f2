#pragma once

// Stock summary of a product. The stock count sends this binding's key headers.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPResumoEstoque

namespace zefra::SOAPResumoEstoque {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPResumoEstoque_ObterEstoqueProdRequest(F)
ZEFRA_SOAP_RECORD(ObterEstoqueProdRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPResumoEstoque_listaEstoque(F)
ZEFRA_SOAP_RECORD(listaEstoque)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPResumoEstoque_ObterEstoqueProdResponse(F) \
    F(List, Opt, listaEstoque, listaEstoque)
ZEFRA_SOAP_RECORD(ObterEstoqueProdResponse)

#define ZEFRA_OPS_SOAPResumoEstoque(OP) \
    OP(ObterEstoqueProduto, ObterEstoqueProdRequest, ObterEstoqueProdResponse)
ZEFRA_SOAP_INTERFACE(ResumoEstoqueSoap)

}  // namespace zefra::SOAPResumoEstoque

#undef ZEFRA_SOAP_MODULE
