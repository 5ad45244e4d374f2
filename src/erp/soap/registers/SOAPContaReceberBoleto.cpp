#include "erp/soap/registers/SOAPContaReceberBoleto.h"

#define ZEFRA_SOAP_MODULE SOAPContaReceberBoleto

namespace zefra::SOAPContaReceberBoleto {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)    \
    I(boletoGerarRequest)      \
    I(boletoGerarResponse)     \
    I(boletoObterRequest)      \
    I(boletoObterResponse)     \
    I(boletoProrrogarRequest)  \
    I(boletoProrrogarResponse) \
    I(boletoCancelarRequest)   \
    I(boletoCancelarResponse)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPContaReceberBoleto"), QStringLiteral("ContaReceberBoletoSoap"),
        QStringLiteral("/api/v1/financas/contareceberboleto/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"GerarBoleto", "boletoGerarRequest", "boletoGerarResponse", true},
            {"ObterBoleto", "boletoObterRequest", "boletoObterResponse", false},
            {"ProrrogarBoleto", "boletoProrrogarRequest", "boletoProrrogarResponse", true},
            {"CancelarBoleto", "boletoCancelarRequest", "boletoCancelarResponse", true},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPContaReceberBoleto
