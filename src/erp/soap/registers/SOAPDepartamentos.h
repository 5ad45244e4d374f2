#pragma once

// The departments.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPDepartamentos

namespace zefra::SOAPDepartamentos {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPDepartamentos_departamento_consultar(F)
ZEFRA_SOAP_RECORD(departamento_consultar)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPDepartamentos_departamentos(F)
ZEFRA_SOAP_RECORD(departamentos)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPDepartamentos_departamento_listar_request(F)
ZEFRA_SOAP_RECORD(departamento_listar_request)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPDepartamentos_departamento_listar_response(F) \
    F(List, Opt, departamentos, departamentos)
ZEFRA_SOAP_RECORD(departamento_listar_response)

#define ZEFRA_OPS_SOAPDepartamentos(OP)                                                \
    OP(ConsultarDepartamento, departamento_consultar, departamentos)                   \
    OP(ListarDepartamentos, departamento_listar_request, departamento_listar_response) \
    OP(ListarDepatartamentos, departamento_listar_request, departamento_listar_response)
ZEFRA_SOAP_INTERFACE(DepartamentosCadastroSoap)

}  // namespace zefra::SOAPDepartamentos

#undef ZEFRA_SOAP_MODULE
