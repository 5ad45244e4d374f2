#include "erp/soap/registers/SOAPCategorias.h"

#define ZEFRA_SOAP_MODULE SOAPCategorias

namespace zefra::SOAPCategorias {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)   \
    I(categoria_consultar)    \
    I(categoria_cadastro)     \
    I(dadosDRE)               \
    I(categoria_list_request) \
    I(categoria_listfull_response)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPCategorias"), QStringLiteral("CategoriasCadastroSoap"),
        QStringLiteral("/api/v1/geral/categorias/"), soap::HeaderScheme::Https,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"ConsultarCategoria", "categoria_consultar", "categoria_cadastro", false},
            {"ListarCategorias", "categoria_list_request", "categoria_listfull_response", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPCategorias
