#include "erp/soap/registers/SOAPCategorias.h"

#define ZEFRA_SOAP_MODULE SOAPCategorias

namespace zefra::SOAPCategorias {

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPCategorias"), QStringLiteral("CategoriasCadastroSoap"),
        QStringLiteral("/api/v1/geral/categorias/"), soap::HeaderScheme::Https,
        soap::ActionForm::Placeholder, false,
        {
            {"ConsultarCategoria", "categoria_consultar", "categoria_cadastro"},
            {"ListarCategorias", "categoria_list_request", "categoria_listfull_response"},
        },
        {});
    return module;
}

}  // namespace zefra::SOAPCategorias
