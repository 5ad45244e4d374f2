#pragma once

// The register of characteristics. It declares no key headers: the service is
// registered without them and without the document-style options.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPCaracteristicasCadastro

namespace zefra::SOAPCaracteristicasCadastro {

const soap::SoapModuleDesc& soapModule();

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCaracteristicasCadastro_caractIncluirRequest(F)
ZEFRA_SOAP_RECORD(caractIncluirRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCaracteristicasCadastro_caractIncluirResponse(F)
ZEFRA_SOAP_RECORD(caractIncluirResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCaracteristicasCadastro_caractAlterarRequest(F)
ZEFRA_SOAP_RECORD(caractAlterarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCaracteristicasCadastro_caractAlterarResponse(F)
ZEFRA_SOAP_RECORD(caractAlterarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCaracteristicasCadastro_caractExcluirRequest(F)
ZEFRA_SOAP_RECORD(caractExcluirRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCaracteristicasCadastro_caractExcluirResponse(F)
ZEFRA_SOAP_RECORD(caractExcluirResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCaracteristicasCadastro_caractConsultarRequest(F)
ZEFRA_SOAP_RECORD(caractConsultarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCaracteristicasCadastro_info(F)
ZEFRA_SOAP_RECORD(info)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCaracteristicasCadastro_caractConsultarResponse(F) \
    F(Object, Opt, info, info)
ZEFRA_SOAP_RECORD(caractConsultarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCaracteristicasCadastro_caractListarRequest(F)
ZEFRA_SOAP_RECORD(caractListarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCaracteristicasCadastro_listaCaracteristicas(F) F(Object, Opt, info, info)
ZEFRA_SOAP_RECORD(listaCaracteristicas)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCaracteristicasCadastro_caractListarResponse(F) \
    F(List, Opt, listaCaracteristicas, listaCaracteristicas)
ZEFRA_SOAP_RECORD(caractListarResponse)

#define ZEFRA_OPS_SOAPCaracteristicasCadastro(OP)                                \
    OP(IncluirCaracteristica, caractIncluirRequest, caractIncluirResponse)       \
    OP(AlterarCaracteristica, caractAlterarRequest, caractAlterarResponse)       \
    OP(ExcluirCaracteristica, caractExcluirRequest, caractExcluirResponse)       \
    OP(ConsultarCaracteristica, caractConsultarRequest, caractConsultarResponse) \
    OP(ListarCaracteristicas, caractListarRequest, caractListarResponse)
ZEFRA_SOAP_INTERFACE(CaracteristicasCadastroSoap)

}  // namespace zefra::SOAPCaracteristicasCadastro

#undef ZEFRA_SOAP_MODULE
