#include "erp/soap/registers/SOAPBoleto.h"

#define ZEFRA_SOAP_MODULE SOAPBoleto

namespace zefra::SOAPBoleto {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)   \
    I(boleto_listar_request)  \
    I(boleto_listar_response) \
    I(boletos)                \
    I(DadosPagador)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPBoleto"), QStringLiteral("BoletoSoap"),
        QStringLiteral("/api/v1/financas/boleto/"), soap::HeaderScheme::Http,
        soap::ActionForm::Finished, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"Listar", "boleto_listar_request", "boleto_listar_response", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPBoleto
