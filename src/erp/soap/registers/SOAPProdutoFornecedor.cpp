#include "erp/soap/registers/SOAPProdutoFornecedor.h"

#define ZEFRA_SOAP_MODULE SOAPProdutoFornecedor

namespace zefra::SOAPProdutoFornecedor {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I) \
    I(pfListarRequest)      \
    I(pfListarResponse)     \
    I(cadastros)            \
    I(produtos)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPProdutoFornecedor"), QStringLiteral("ProdutosPorFornecedorSoap"),
        QStringLiteral("/api/v1/estoque/produtofornecedor/"), soap::HeaderScheme::Http,
        soap::ActionForm::Finished, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"ListarProdutoFornecedor", "pfListarRequest", "pfListarResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPProdutoFornecedor
