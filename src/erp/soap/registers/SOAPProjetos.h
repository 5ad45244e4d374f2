#pragma once

// The project register.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPProjetos

namespace zefra::SOAPProjetos {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPProjetos_projListarRequest(F) \
    F(Int64, Req, pagina, _)                           \
    F(Int64, Req, registros_por_pagina, _)             \
    F(Text, Opt, apenas_importado_api, _)              \
    F(Text, Opt, ordenar_por, _)                       \
    F(Text, Opt, ordem_descrescente, _)                \
    F(Text, Opt, filtrar_por_data_de, _)               \
    F(Text, Opt, filtrar_por_data_ate, _)              \
    F(Text, Opt, filtrar_apenas_inclusao, _)           \
    F(Text, Opt, filtrar_apenas_alteracao, _)
ZEFRA_SOAP_RECORD(projListarRequest)

#define ZEFRA_FIELDS_SOAPProjetos_cadastro(F) \
    F(Int64, Opt, codigo, _)                  \
    F(Text, Opt, codInt, _)                   \
    F(Text, Opt, nome, _)                     \
    F(Text, Opt, inativo, _)
ZEFRA_SOAP_RECORD(cadastro)

#define ZEFRA_FIELDS_SOAPProjetos_projListarResponse(F) \
    F(Int64, Req, pagina, _)                            \
    F(Int64, Req, total_de_paginas, _)                  \
    F(Int64, Req, registros, _)                         \
    F(Int64, Req, total_de_registros, _)                \
    F(List, Req, cadastro, cadastro)
ZEFRA_SOAP_RECORD(projListarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProjetos_projIncluirRequest(F)
ZEFRA_SOAP_RECORD(projIncluirRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProjetos_projIncluirResponse(F)
ZEFRA_SOAP_RECORD(projIncluirResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProjetos_projAlterarRequest(F)
ZEFRA_SOAP_RECORD(projAlterarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProjetos_projAlterarResponse(F)
ZEFRA_SOAP_RECORD(projAlterarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProjetos_projUpsertRequest(F)
ZEFRA_SOAP_RECORD(projUpsertRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProjetos_projUpsertResponse(F)
ZEFRA_SOAP_RECORD(projUpsertResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProjetos_projExcluirRequest(F)
ZEFRA_SOAP_RECORD(projExcluirRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProjetos_projExcluirResponse(F)
ZEFRA_SOAP_RECORD(projExcluirResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProjetos_projConsultarRequest(F)
ZEFRA_SOAP_RECORD(projConsultarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProjetos_projConsultarResponse(F)
ZEFRA_SOAP_RECORD(projConsultarResponse)

#define ZEFRA_OPS_SOAPProjetos(OP)                                    \
    OP(IncluirProjeto, projIncluirRequest, projIncluirResponse)       \
    OP(AlterarProjeto, projAlterarRequest, projAlterarResponse)       \
    OP(UpsertProjeto, projUpsertRequest, projUpsertResponse)          \
    OP(ExcluirProjeto, projExcluirRequest, projExcluirResponse)       \
    OP(ConsultarProjeto, projConsultarRequest, projConsultarResponse) \
    OP(ListarProjetos, projListarRequest, projListarResponse)
ZEFRA_SOAP_INTERFACE(ProjetosCadastroSoap)
ZEFRA_SOAP_FACTORY(ProjetosCadastroSoap)

}  // namespace zefra::SOAPProjetos

#undef ZEFRA_SOAP_MODULE
