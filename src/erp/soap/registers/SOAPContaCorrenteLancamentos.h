#pragma once

// Entries of current accounts, later revision of the service's description
// (categories per entry, more list filters, nested records optional).

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPContaCorrenteLancamentos

namespace zefra::SOAPContaCorrenteLancamentos {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_cabecalho(F)
ZEFRA_SOAP_RECORD(cabecalho)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_aCodCateg(F)
ZEFRA_SOAP_RECORD(aCodCateg)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_detalhes(F) \
    F(Text, Opt, cCodCateg, _)                                \
    F(List, Opt, aCodCateg, aCodCateg)
ZEFRA_SOAP_RECORD(detalhes)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_transferencia(F)
ZEFRA_SOAP_RECORD(transferencia)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_departamentos(F)
ZEFRA_SOAP_RECORD(departamentos)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_lanccIncluirRequest(F) \
    F(Object, Opt, cabecalho, cabecalho)                                 \
    F(Object, Opt, detalhes, detalhes)                                   \
    F(Object, Opt, transferencia, transferencia)                         \
    F(List, Opt, departamentos, departamentos)
ZEFRA_SOAP_RECORD(lanccIncluirRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_lanccIncluirResponse(F)
ZEFRA_SOAP_RECORD(lanccIncluirResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_lanccAlterarRequest(F) \
    F(Object, Opt, cabecalho, cabecalho)                                 \
    F(Object, Opt, detalhes, detalhes)                                   \
    F(Object, Opt, transferencia, transferencia)                         \
    F(List, Opt, departamentos, departamentos)
ZEFRA_SOAP_RECORD(lanccAlterarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_lanccAlterarResponse(F)
ZEFRA_SOAP_RECORD(lanccAlterarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_lanccExcluirRequest(F)
ZEFRA_SOAP_RECORD(lanccExcluirRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_lanccExcluirResponse(F)
ZEFRA_SOAP_RECORD(lanccExcluirResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_lanccConsultarRequest(F)
ZEFRA_SOAP_RECORD(lanccConsultarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_diversos(F)
ZEFRA_SOAP_RECORD(diversos)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_info(F)
ZEFRA_SOAP_RECORD(info)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_lanccConsultarResponse(F) \
    F(Object, Opt, cabecalho, cabecalho)                                    \
    F(Object, Opt, detalhes, detalhes)                                      \
    F(Object, Opt, transferencia, transferencia)                            \
    F(List, Opt, departamentos, departamentos)                              \
    F(Object, Opt, diversos, diversos)                                      \
    F(Object, Opt, info, info)
ZEFRA_SOAP_RECORD(lanccConsultarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_lanccListarRequest(F) \
    F(Int64, Req, nPagina, _)                                           \
    F(Int64, Req, nRegPorPagina, _)                                     \
    F(Text, Opt, cOrdemDecrescente, _)                                  \
    F(Text, Opt, cOrigem, _)                                            \
    F(Text, Opt, dtPagInicial, _)                                       \
    F(Text, Opt, dtPagFinal, _)
ZEFRA_SOAP_RECORD(lanccListarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_listaLancamentos(F) \
    F(Object, Opt, cabecalho, cabecalho)                              \
    F(Object, Opt, detalhes, detalhes)                                \
    F(Object, Opt, transferencia, transferencia)                      \
    F(List, Opt, departamentos, departamentos)                        \
    F(Object, Opt, diversos, diversos)                                \
    F(Object, Opt, info, info)
ZEFRA_SOAP_RECORD(listaLancamentos)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteLancamentos_lanccListarResponse(F) \
    F(List, Opt, listaLancamentos, listaLancamentos)
ZEFRA_SOAP_RECORD(lanccListarResponse)

#define ZEFRA_OPS_SOAPContaCorrenteLancamentos(OP)                    \
    OP(IncluirLancCC, lanccIncluirRequest, lanccIncluirResponse)      \
    OP(AlterarLancCC, lanccAlterarRequest, lanccAlterarResponse)      \
    OP(ExcluirLancCC, lanccExcluirRequest, lanccExcluirResponse)      \
    OP(ConsultaLancCC, lanccConsultarRequest, lanccConsultarResponse) \
    OP(ListarLancCC, lanccListarRequest, lanccListarResponse)
ZEFRA_SOAP_INTERFACE(ContaCorrenteLancamentosSoap)

}  // namespace zefra::SOAPContaCorrenteLancamentos

#undef ZEFRA_SOAP_MODULE
