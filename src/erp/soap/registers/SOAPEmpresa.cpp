#include "erp/soap/registers/SOAPEmpresa.h"

#define ZEFRA_SOAP_MODULE SOAPEmpresa

namespace zefra::SOAPEmpresa {

ZEFRA_SOAP_DEFINE(empresas_cadastro)
ZEFRA_SOAP_DEFINE(empresas_list_request)
ZEFRA_SOAP_DEFINE(empresas_list_response)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPEmpresa"), QStringLiteral("EmpresasCadastroSoap"),
        QStringLiteral("/api/v1/geral/empresas/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            {"ConsultarEmpresa", "empresas_consultar", "empresas_cadastro"},
            {"ListarEmpresas", "empresas_list_request", "empresas_list_response"},
        },
        {ZEFRA_SOAP_CLASS_REF(empresas_cadastro) ZEFRA_SOAP_CLASS_REF(empresas_list_request)
             ZEFRA_SOAP_CLASS_REF(empresas_list_response)});
    return module;
}

}  // namespace zefra::SOAPEmpresa
