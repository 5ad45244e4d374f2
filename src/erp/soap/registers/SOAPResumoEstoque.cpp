#include "erp/soap/registers/SOAPResumoEstoque.h"

#define ZEFRA_SOAP_MODULE SOAPResumoEstoque

namespace zefra::SOAPResumoEstoque {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)     \
    I(ObterEstoqueProdRequest)  \
    I(ObterEstoqueProdResponse) \
    I(listaEstoque)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPResumoEstoque"), QStringLiteral("ResumoEstoqueSoap"),
        QStringLiteral("/api/v1/estoque/resumo/"), soap::HeaderScheme::Http,
        soap::ActionForm::Finished, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"ObterEstoqueProduto", "ObterEstoqueProdRequest", "ObterEstoqueProdResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPResumoEstoque
