#include "erp/soap/registers/SOAPLocalEstoque.h"

#define ZEFRA_SOAP_MODULE SOAPLocalEstoque

namespace zefra::SOAPLocalEstoque {

ZEFRA_SOAP_DEFINE(locaisEncontrados)
ZEFRA_SOAP_DEFINE(locaisListarRequest)
ZEFRA_SOAP_DEFINE(locaisListarResponse)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPLocalEstoque"), QStringLiteral("LocalEstoqueSoap"),
        QStringLiteral("/api/v1/estoque/local/"), soap::HeaderScheme::Http,
        soap::ActionForm::Finished, true,
        {
            {"ListarLocaisEstoque", "locaisListarRequest", "locaisListarResponse"},
        },
        {ZEFRA_SOAP_CLASS_REF(locaisEncontrados) ZEFRA_SOAP_CLASS_REF(locaisListarRequest)
             ZEFRA_SOAP_CLASS_REF(locaisListarResponse)});
    return module;
}

}  // namespace zefra::SOAPLocalEstoque
