#include "erp/soap/registers/SOAPLocalEstoque.h"

#define ZEFRA_SOAP_MODULE SOAPLocalEstoque

namespace zefra::SOAPLocalEstoque {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I) \
    C(locaisListarRequest)  \
    C(locaisListarResponse) \
    C(locaisEncontrados)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPLocalEstoque"), QStringLiteral("LocalEstoqueSoap"),
        QStringLiteral("/api/v1/estoque/local/"), soap::HeaderScheme::Http,
        soap::ActionForm::Finished, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"ListarLocaisEstoque", "locaisListarRequest", "locaisListarResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPLocalEstoque
