#pragma once

// The list of bank billing documents.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPBoleto

namespace zefra::SOAPBoleto {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPBoleto_boleto_listar_request(F)
ZEFRA_SOAP_RECORD(boleto_listar_request)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPBoleto_DadosPagador(F)
ZEFRA_SOAP_RECORD(DadosPagador)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPBoleto_boletos(F) F(Object, Opt, DadosPagador, DadosPagador)
ZEFRA_SOAP_RECORD(boletos)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPBoleto_boleto_listar_response(F) F(List, Opt, boletos, boletos)
ZEFRA_SOAP_RECORD(boleto_listar_response)

#define ZEFRA_OPS_SOAPBoleto(OP) OP(Listar, boleto_listar_request, boleto_listar_response)
ZEFRA_SOAP_INTERFACE(BoletoSoap)

}  // namespace zefra::SOAPBoleto

#undef ZEFRA_SOAP_MODULE
