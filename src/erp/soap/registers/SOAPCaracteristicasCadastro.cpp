/*
 * Defines the record classes of the characteristics service and describes the service at run time,
 * with both the class definitions and the class table generated from one list.
 */
#include "erp/soap/registers/SOAPCaracteristicasCadastro.h"

// Set after the include because the header undefines the same name at its end.
#define ZEFRA_SOAP_MODULE SOAPCaracteristicasCadastro

namespace zefra::SOAPCaracteristicasCadastro {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)    \
    I(caractIncluirRequest)    \
    I(caractIncluirResponse)   \
    I(caractAlterarRequest)    \
    I(caractAlterarResponse)   \
    I(caractExcluirRequest)    \
    I(caractExcluirResponse)   \
    I(caractConsultarRequest)  \
    I(caractConsultarResponse) \
    I(info)                    \
    I(caractListarRequest)     \
    I(caractListarResponse)    \
    I(listaCaracteristicas)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // HeaderScheme::None agrees with the header, which has no ZEFRA_SOAP_HEADERS line; change both
    // together.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPCaracteristicasCadastro"),
        QStringLiteral("CaracteristicasCadastroSoap"),
        QStringLiteral("/api/v1/geral/caracteristicas/"), soap::HeaderScheme::None,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirCaracteristica", "caractIncluirRequest", "caractIncluirResponse", true},
            {"AlterarCaracteristica", "caractAlterarRequest", "caractAlterarResponse", true},
            {"ExcluirCaracteristica", "caractExcluirRequest", "caractExcluirResponse", true},
            {"ConsultarCaracteristica", "caractConsultarRequest", "caractConsultarResponse", false},
            {"ListarCaracteristicas", "caractListarRequest", "caractListarResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    // The static outlives the call, so callers may keep the reference.
    return module;
}

}  // namespace zefra::SOAPCaracteristicasCadastro
