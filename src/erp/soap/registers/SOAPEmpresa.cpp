#include "erp/soap/registers/SOAPEmpresa.h"

#define ZEFRA_SOAP_MODULE SOAPEmpresa

namespace zefra::SOAPEmpresa {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)   \
    C(empresas_cadastro)      \
    C(empresas_list_request)  \
    C(empresas_list_response) \
    I(empresas_consultar)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPEmpresa"), QStringLiteral("EmpresasCadastroSoap"),
        QStringLiteral("/api/v1/geral/empresas/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"ConsultarEmpresa", "empresas_consultar", "empresas_cadastro", false},
            {"ListarEmpresas", "empresas_list_request", "empresas_list_response", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPEmpresa
