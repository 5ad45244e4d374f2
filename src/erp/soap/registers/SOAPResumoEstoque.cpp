#include "erp/soap/registers/SOAPResumoEstoque.h"

#define ZEFRA_SOAP_MODULE SOAPResumoEstoque

namespace zefra::SOAPResumoEstoque {

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPResumoEstoque"), QStringLiteral("ResumoEstoqueSoap"),
        QStringLiteral("/api/v1/estoque/resumo/"), soap::HeaderScheme::Http,
        soap::ActionForm::Finished, false,
        {
            {"ObterEstoqueProduto", "ObterEstoqueProdRequest", "ObterEstoqueProdResponse"},
        },
        {});
    return module;
}

}  // namespace zefra::SOAPResumoEstoque
