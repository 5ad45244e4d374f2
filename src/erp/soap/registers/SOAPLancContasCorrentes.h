#pragma once

// Entries of current accounts, first revision of the service's description:
// the nested records of the entries are required. SOAPContaCorrenteLancamentos
// binds the later revision of the same service.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPLancContasCorrentes

namespace zefra::SOAPLancContasCorrentes {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_cabecalho(F)
ZEFRA_SOAP_RECORD(cabecalho)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_detalhes(F) F(Text, Opt, cCodCateg, _)
ZEFRA_SOAP_RECORD(detalhes)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_transferencia(F)
ZEFRA_SOAP_RECORD(transferencia)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_departamentos(F)
ZEFRA_SOAP_RECORD(departamentos)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_lanccIncluirRequest(F) \
    F(Object, Req, cabecalho, cabecalho)                            \
    F(Object, Req, detalhes, detalhes)                              \
    F(Object, Req, transferencia, transferencia)                    \
    F(List, Req, departamentos, departamentos)
ZEFRA_SOAP_RECORD(lanccIncluirRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_lanccIncluirResponse(F)
ZEFRA_SOAP_RECORD(lanccIncluirResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_lanccAlterarRequest(F) \
    F(Object, Req, cabecalho, cabecalho)                            \
    F(Object, Req, detalhes, detalhes)                              \
    F(Object, Req, transferencia, transferencia)                    \
    F(List, Req, departamentos, departamentos)
ZEFRA_SOAP_RECORD(lanccAlterarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_lanccAlterarResponse(F)
ZEFRA_SOAP_RECORD(lanccAlterarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_lanccExcluirRequest(F)
ZEFRA_SOAP_RECORD(lanccExcluirRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_lanccExcluirResponse(F)
ZEFRA_SOAP_RECORD(lanccExcluirResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_lanccConsultarRequest(F)
ZEFRA_SOAP_RECORD(lanccConsultarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_diversos(F)
ZEFRA_SOAP_RECORD(diversos)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_info(F)
ZEFRA_SOAP_RECORD(info)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_lanccConsultarResponse(F) \
    F(Object, Req, cabecalho, cabecalho)                               \
    F(Object, Req, detalhes, detalhes)                                 \
    F(Object, Req, transferencia, transferencia)                       \
    F(List, Req, departamentos, departamentos)                         \
    F(Object, Req, diversos, diversos)                                 \
    F(Object, Req, info, info)
ZEFRA_SOAP_RECORD(lanccConsultarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_lanccListarRequest(F) \
    F(Int64, Req, nPagina, _)                                      \
    F(Int64, Req, nRegPorPagina, _)                                \
    F(Text, Opt, cOrdemDecrescente, _)
ZEFRA_SOAP_RECORD(lanccListarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_listaLancamentos(F) \
    F(Object, Req, cabecalho, cabecalho)                         \
    F(Object, Req, detalhes, detalhes)                           \
    F(Object, Req, transferencia, transferencia)                 \
    F(List, Req, departamentos, departamentos)                   \
    F(Object, Req, diversos, diversos)                           \
    F(Object, Req, info, info)
ZEFRA_SOAP_RECORD(listaLancamentos)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancContasCorrentes_lanccListarResponse(F) \
    F(List, Req, listaLancamentos, listaLancamentos)
ZEFRA_SOAP_RECORD(lanccListarResponse)

#define ZEFRA_OPS_SOAPLancContasCorrentes(OP)                         \
    OP(IncluirLancCC, lanccIncluirRequest, lanccIncluirResponse)      \
    OP(AlterarLancCC, lanccAlterarRequest, lanccAlterarResponse)      \
    OP(ExcluirLancCC, lanccExcluirRequest, lanccExcluirResponse)      \
    OP(ConsultaLancCC, lanccConsultarRequest, lanccConsultarResponse) \
    OP(ListarLancCC, lanccListarRequest, lanccListarResponse)
ZEFRA_SOAP_INTERFACE(ContaCorrenteLancamentosSoap)

}  // namespace zefra::SOAPLancContasCorrentes

#undef ZEFRA_SOAP_MODULE
