#include "erp/soap/registers/SOAPDepartamentos.h"

#define ZEFRA_SOAP_MODULE SOAPDepartamentos

namespace zefra::SOAPDepartamentos {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)        \
    I(departamento_consultar)      \
    I(departamentos)               \
    I(departamento_listar_request) \
    I(departamento_listar_response)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPDepartamentos"), QStringLiteral("DepartamentosCadastroSoap"),
        QStringLiteral("/api/v1/geral/departamentos/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"ConsultarDepartamento", "departamento_consultar", "departamentos", false},
            {"ListarDepartamentos", "departamento_listar_request", "departamento_listar_response",
             false},
            {"ListarDepatartamentos", "departamento_listar_request", "departamento_listar_response",
             false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPDepartamentos
