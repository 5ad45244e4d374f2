#pragma once

// Bank billing documents (boletos) of receivables.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPContaReceberBoleto

namespace zefra::SOAPContaReceberBoleto {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaReceberBoleto_boletoGerarRequest(F)
ZEFRA_SOAP_RECORD(boletoGerarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaReceberBoleto_boletoGerarResponse(F)
ZEFRA_SOAP_RECORD(boletoGerarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaReceberBoleto_boletoObterRequest(F)
ZEFRA_SOAP_RECORD(boletoObterRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaReceberBoleto_boletoObterResponse(F)
ZEFRA_SOAP_RECORD(boletoObterResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaReceberBoleto_boletoProrrogarRequest(F)
ZEFRA_SOAP_RECORD(boletoProrrogarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaReceberBoleto_boletoProrrogarResponse(F)
ZEFRA_SOAP_RECORD(boletoProrrogarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaReceberBoleto_boletoCancelarRequest(F)
ZEFRA_SOAP_RECORD(boletoCancelarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaReceberBoleto_boletoCancelarResponse(F)
ZEFRA_SOAP_RECORD(boletoCancelarResponse)

#define ZEFRA_OPS_SOAPContaReceberBoleto(OP)                             \
    OP(GerarBoleto, boletoGerarRequest, boletoGerarResponse)             \
    OP(ObterBoleto, boletoObterRequest, boletoObterResponse)             \
    OP(ProrrogarBoleto, boletoProrrogarRequest, boletoProrrogarResponse) \
    OP(CancelarBoleto, boletoCancelarRequest, boletoCancelarResponse)
ZEFRA_SOAP_INTERFACE(ContaReceberBoletoSoap)

}  // namespace zefra::SOAPContaReceberBoleto

#undef ZEFRA_SOAP_MODULE
