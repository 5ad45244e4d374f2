/*
 * Declares the messages and the OrdemProducaoSoap interface of the production order service by
 * means of macro field lists. Each list names its elements once and is followed by
 * ZEFRA_SOAP_RECORD for the same class; the operation list at the end then pairs a request record
 * with a response record. An order travels as four nested objects, and that one shape serves
 * include, alter, upsert, the single read and the entries of a listing. Nested records come before
 * the records that hold them, an order that new classes should follow.
 */
#pragma once

// Production orders: include, alter, upsert, delete, read, list, conclude and revert.

#include "platform/soap/SoapRecord.h"

// Set before the first ZEFRA_SOAP_ macro and undefined at the end of the header, so that another
// service header included afterwards can set its own module name. The field list macros carry the
// same name as a prefix because macros ignore namespaces: without it, lists for equally named
// classes of two services would collide.
#define ZEFRA_SOAP_MODULE SOAPOrdemProducao

namespace zefra::SOAPOrdemProducao {

// Gives the service's one descriptor by reference; the object lives in the source file as a
// function-local static, so callers neither own nor free it. Its operation rows repeat the names
// in ZEFRA_OPS_SOAPOrdemProducao below. An operation that is added, renamed or given another
// record has to be changed in both places, since the rows hold strings that the compiler does not
// compare with the record types.
const soap::SoapModuleDesc& soapModule();
// In the lists below, F takes the value kind, Opt or Req, the element name, and the record class
// for Object and List, with _ for plain values. Several lists only forward to another, so one edit
// spreads: a new element in copIncluirRequest also appears in copAlterarRequest, copUpsertRequest,
// copConsultarResponse and cadastros, five records in all. The copExcluirRequest list serves three
// records and the copIncluirResponse list six. To change just one of them, give it a list of its
// own. Dates and times are Text, so their format is not checked by the type.
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPOrdemProducao_identificacao(F) \
    F(Int64, Opt, nCodOP, _)                            \
    F(Text, Opt, cCodIntOP, _)                          \
    F(Text, Opt, cNumOP, _)                             \
    F(Int64, Opt, nCodProduto, _)                       \
    F(Text, Opt, cCodIntProd, _)                        \
    F(Text, Opt, dDtPrevisao, _)                        \
    F(Decimal, Opt, nQtde, _)                           \
    F(Int64, Opt, codigo_local_estoque, _)
ZEFRA_SOAP_RECORD(identificacao)

#define ZEFRA_FIELDS_SOAPOrdemProducao_infAdicionais(F) \
    F(Text, Opt, dDtInicio, _)                          \
    F(Text, Opt, dDtConclusao, _)                       \
    F(Int64, Opt, nCodProjeto, _)
ZEFRA_SOAP_RECORD(infAdicionais)

#define ZEFRA_FIELDS_SOAPOrdemProducao_observacoes(F) F(Text, Opt, cObs, _)
ZEFRA_SOAP_RECORD(observacoes)

#define ZEFRA_FIELDS_SOAPOrdemProducao_outrasInf(F) \
    F(Text, Opt, cConcluida, _)                     \
    F(Text, Opt, dConclusao, _)                     \
    F(Text, Opt, hConclusao, _)                     \
    F(Text, Opt, dInclusao, _)                      \
    F(Text, Opt, hInclusao, _)                      \
    F(Text, Opt, dAlteracao, _)                     \
    F(Text, Opt, hAlteracao, _)
ZEFRA_SOAP_RECORD(outrasInf)

#define ZEFRA_FIELDS_SOAPOrdemProducao_copIncluirRequest(F) \
    F(Object, Req, identificacao, identificacao)            \
    F(Object, Req, infAdicionais, infAdicionais)            \
    F(Object, Req, observacoes, observacoes)                \
    F(Object, Req, outrasInf, outrasInf)
ZEFRA_SOAP_RECORD(copIncluirRequest)

// The same elements as copIncluirRequest.
#define ZEFRA_FIELDS_SOAPOrdemProducao_copAlterarRequest(F) \
    ZEFRA_FIELDS_SOAPOrdemProducao_copIncluirRequest(F)
ZEFRA_SOAP_RECORD(copAlterarRequest)

// The same elements as copIncluirRequest.
#define ZEFRA_FIELDS_SOAPOrdemProducao_copUpsertRequest(F) \
    ZEFRA_FIELDS_SOAPOrdemProducao_copIncluirRequest(F)
ZEFRA_SOAP_RECORD(copUpsertRequest)

// The same elements as copIncluirRequest.
#define ZEFRA_FIELDS_SOAPOrdemProducao_copConsultarResponse(F) \
    ZEFRA_FIELDS_SOAPOrdemProducao_copIncluirRequest(F)
ZEFRA_SOAP_RECORD(copConsultarResponse)

// The same elements as copIncluirRequest.
#define ZEFRA_FIELDS_SOAPOrdemProducao_cadastros(F) \
    ZEFRA_FIELDS_SOAPOrdemProducao_copIncluirRequest(F)
ZEFRA_SOAP_RECORD(cadastros)

#define ZEFRA_FIELDS_SOAPOrdemProducao_copExcluirRequest(F) \
    F(Int64, Opt, nCodOP, _)                                \
    F(Text, Opt, cCodIntOP, _)
ZEFRA_SOAP_RECORD(copExcluirRequest)

// The same elements as copExcluirRequest.
#define ZEFRA_FIELDS_SOAPOrdemProducao_copConsultarRequest(F) \
    ZEFRA_FIELDS_SOAPOrdemProducao_copExcluirRequest(F)
ZEFRA_SOAP_RECORD(copConsultarRequest)

// The same elements as copExcluirRequest.
#define ZEFRA_FIELDS_SOAPOrdemProducao_copReverterRequest(F) \
    ZEFRA_FIELDS_SOAPOrdemProducao_copExcluirRequest(F)
ZEFRA_SOAP_RECORD(copReverterRequest)

#define ZEFRA_FIELDS_SOAPOrdemProducao_copIncluirResponse(F) \
    F(Int64, Opt, nCodOP, _)                                 \
    F(Text, Opt, cCodIntOP, _)                               \
    F(Text, Req, cCodStatus, _)                              \
    F(Text, Req, cDesStatus, _)
ZEFRA_SOAP_RECORD(copIncluirResponse)

// The same elements as copIncluirResponse.
#define ZEFRA_FIELDS_SOAPOrdemProducao_copAlterarResponse(F) \
    ZEFRA_FIELDS_SOAPOrdemProducao_copIncluirResponse(F)
ZEFRA_SOAP_RECORD(copAlterarResponse)

// The same elements as copIncluirResponse.
#define ZEFRA_FIELDS_SOAPOrdemProducao_copUpsertResponse(F) \
    ZEFRA_FIELDS_SOAPOrdemProducao_copIncluirResponse(F)
ZEFRA_SOAP_RECORD(copUpsertResponse)

// The same elements as copIncluirResponse.
#define ZEFRA_FIELDS_SOAPOrdemProducao_copExcluirResponse(F) \
    ZEFRA_FIELDS_SOAPOrdemProducao_copIncluirResponse(F)
ZEFRA_SOAP_RECORD(copExcluirResponse)

// The same elements as copIncluirResponse.
#define ZEFRA_FIELDS_SOAPOrdemProducao_copConcluirResponse(F) \
    ZEFRA_FIELDS_SOAPOrdemProducao_copIncluirResponse(F)
ZEFRA_SOAP_RECORD(copConcluirResponse)

// The same elements as copIncluirResponse.
#define ZEFRA_FIELDS_SOAPOrdemProducao_copReverterResponse(F) \
    ZEFRA_FIELDS_SOAPOrdemProducao_copIncluirResponse(F)
ZEFRA_SOAP_RECORD(copReverterResponse)

#define ZEFRA_FIELDS_SOAPOrdemProducao_copConcluirRequest(F) \
    F(Int64, Opt, nCodOP, _)                                 \
    F(Text, Opt, cCodIntOP, _)                               \
    F(Text, Opt, dDtConclusao, _)                            \
    F(Decimal, Opt, nQtdeProduzida, _)                       \
    F(Text, Opt, cObsConclusao, _)
ZEFRA_SOAP_RECORD(copConcluirRequest)

#define ZEFRA_FIELDS_SOAPOrdemProducao_copListarRequest(F) \
    F(Int64, Req, pagina, _)                               \
    F(Int64, Req, registros_por_pagina, _)                 \
    F(Text, Opt, apenas_importado_api, _)                  \
    F(Text, Opt, ordenar_por, _)                           \
    F(Text, Opt, ordem_decrescente, _)                     \
    F(Int64, Opt, nCodProjeto, _)
ZEFRA_SOAP_RECORD(copListarRequest)

#define ZEFRA_FIELDS_SOAPOrdemProducao_copListarResponse(F) \
    F(Int64, Req, pagina, _)                                \
    F(Int64, Req, total_de_paginas, _)                      \
    F(Int64, Req, registros, _)                             \
    F(Int64, Req, total_de_registros, _)                    \
    F(List, Req, cadastros, cadastros)
ZEFRA_SOAP_RECORD(copListarResponse)

#define ZEFRA_OPS_SOAPOrdemProducao(OP)                                   \
    OP(IncluirOrdemProducao, copIncluirRequest, copIncluirResponse)       \
    OP(AlterarOrdemProducao, copAlterarRequest, copAlterarResponse)       \
    OP(UpsertOrdemProducao, copUpsertRequest, copUpsertResponse)          \
    OP(ExcluirOrdemProducao, copExcluirRequest, copExcluirResponse)       \
    OP(ConsultarOrdemProducao, copConsultarRequest, copConsultarResponse) \
    OP(ListarOrdemProducao, copListarRequest, copListarResponse)          \
    OP(ConcluirOrdemProducao, copConcluirRequest, copConcluirResponse)    \
    OP(ReverterOrdemProducao, copReverterRequest, copReverterResponse)
ZEFRA_SOAP_INTERFACE(OrdemProducaoSoap)

}  // namespace zefra::SOAPOrdemProducao

#undef ZEFRA_SOAP_MODULE
