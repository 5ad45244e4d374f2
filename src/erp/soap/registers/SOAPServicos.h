#pragma once

// The service register (services a company sells).

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPServicos

namespace zefra::SOAPServicos {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_intIncluir(F)
ZEFRA_SOAP_RECORD(intIncluir)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_cabecalho(F)
ZEFRA_SOAP_RECORD(cabecalho)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_descricao(F)
ZEFRA_SOAP_RECORD(descricao)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_impostos(F)
ZEFRA_SOAP_RECORD(impostos)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvIncluirRequest(F) \
    F(Object, Opt, intIncluir, intIncluir)             \
    F(Object, Opt, cabecalho, cabecalho)               \
    F(Object, Opt, descricao, descricao)               \
    F(Object, Opt, impostos, impostos)
ZEFRA_SOAP_RECORD(srvIncluirRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvIncluirResponse(F)
ZEFRA_SOAP_RECORD(srvIncluirResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_intEditar(F)
ZEFRA_SOAP_RECORD(intEditar)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvEditarRequest(F) \
    F(Object, Opt, cabecalho, cabecalho)              \
    F(Object, Opt, descricao, descricao)              \
    F(Object, Opt, impostos, impostos)                \
    F(Object, Opt, intEditar, intEditar)
ZEFRA_SOAP_RECORD(srvEditarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvEditarResponse(F)
ZEFRA_SOAP_RECORD(srvEditarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvUpsertRequest(F) \
    F(Object, Opt, cabecalho, cabecalho)              \
    F(Object, Opt, descricao, descricao)              \
    F(Object, Opt, impostos, impostos)                \
    F(Object, Opt, intEditar, intEditar)
ZEFRA_SOAP_RECORD(srvUpsertRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvUpsertResponse(F)
ZEFRA_SOAP_RECORD(srvUpsertResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvExcluirRequest(F)
ZEFRA_SOAP_RECORD(srvExcluirRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvExcluirResponse(F)
ZEFRA_SOAP_RECORD(srvExcluirResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvConsultarRequest(F)
ZEFRA_SOAP_RECORD(srvConsultarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_intListar(F)
ZEFRA_SOAP_RECORD(intListar)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_info(F)
ZEFRA_SOAP_RECORD(info)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvConsultarResponse(F) \
    F(Object, Opt, cabecalho, cabecalho)                  \
    F(Object, Opt, descricao, descricao)                  \
    F(Object, Opt, impostos, impostos)                    \
    F(Object, Opt, intListar, intListar)                  \
    F(Object, Opt, info, info)
ZEFRA_SOAP_RECORD(srvConsultarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvListarRequest(F)
ZEFRA_SOAP_RECORD(srvListarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_cadastros(F) \
    F(Object, Opt, cabecalho, cabecalho)       \
    F(Object, Opt, descricao, descricao)       \
    F(Object, Opt, impostos, impostos)         \
    F(Object, Opt, intListar, intListar)       \
    F(Object, Opt, info, info)
ZEFRA_SOAP_RECORD(cadastros)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvListarResponse(F) F(List, Opt, cadastros, cadastros)
ZEFRA_SOAP_RECORD(srvListarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvAssociarRequest(F)
ZEFRA_SOAP_RECORD(srvAssociarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPServicos_srvAssociarResponse(F)
ZEFRA_SOAP_RECORD(srvAssociarResponse)

#define ZEFRA_OPS_SOAPServicos(OP)                                          \
    OP(IncluirCadastroServico, srvIncluirRequest, srvIncluirResponse)       \
    OP(AlterarCadastroServico, srvEditarRequest, srvEditarResponse)         \
    OP(UpsertCadastroServico, srvUpsertRequest, srvUpsertResponse)          \
    OP(ExcluirCadastroServico, srvExcluirRequest, srvExcluirResponse)       \
    OP(ConsultarCadastroServico, srvConsultarRequest, srvConsultarResponse) \
    OP(ListarCadastroServico, srvListarRequest, srvListarResponse)          \
    OP(AssociarCodIntServico, srvAssociarRequest, srvAssociarResponse)
ZEFRA_SOAP_INTERFACE(ServicosSoap)

}  // namespace zefra::SOAPServicos

#undef ZEFRA_SOAP_MODULE
