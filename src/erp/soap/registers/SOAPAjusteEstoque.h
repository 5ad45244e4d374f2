/*
 * Describes the stock adjustment service as macro lists: element lists become records, and the
 * operation list ties each request to its answer. Include and delete share one answer record, so a
 * change to its elements touches both operations. The minimum-stock operation has its own request
 * and answer.
 */
#pragma once

// Stock adjustments: one stock entry or withdrawal per call.

#include "platform/soap/SoapRecord.h"

// Must match the middle part of the ZEFRA_FIELDS_ and ZEFRA_OPS_ names below. It is undefined at
// the end so that another binding header can set its own value.
#define ZEFRA_SOAP_MODULE SOAPAjusteEstoque

namespace zefra::SOAPAjusteEstoque {

// Returns a reference to a function-local static, built on the first call and shared by later
// callers. Its operation table repeats the names of the operation list below as strings, so the
// compiler does not notice when the two drift apart.
const soap::SoapModuleDesc& soapModule();
// Goes with HeaderScheme::Http in the module description. In the include request, id_prod and
// cod_int are both Opt, so the field list does not require either, whereas quan, valor and empresa
// are Req.
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPAjusteEstoque_estoque_mov_ajuste_cadastro(F) \
    F(Int64, Opt, codigo_local_estoque, _)                            \
    F(Int64, Opt, id_prod, _)                                         \
    F(Text, Opt, cod_int, _)                                          \
    F(Text, Req, data, _)                                             \
    F(Text, Req, tipo, _)                                             \
    F(Decimal, Req, quan, _)                                          \
    F(Decimal, Req, valor, _)                                         \
    F(Text, Opt, obs, _)                                              \
    F(Text, Opt, origem, _)                                           \
    F(Text, Opt, motivo, _)                                           \
    F(Int64, Req, empresa, _)
ZEFRA_SOAP_RECORD(estoque_mov_ajuste_cadastro)

#define ZEFRA_FIELDS_SOAPAjusteEstoque_estoque_mov_ajuste_cadastro_resposta(F) \
    F(Text, Req, codigo_status, _)                                             \
    F(Text, Req, descricao_status, _)                                          \
    F(Int64, Req, id_movest, _)                                                \
    F(Int64, Req, id_ajuste, _)
ZEFRA_SOAP_RECORD(estoque_mov_ajuste_cadastro_resposta)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPAjusteEstoque_estoque_mov_ajuste_cadastro_id_ajuste(F)
ZEFRA_SOAP_RECORD(estoque_mov_ajuste_cadastro_id_ajuste)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPAjusteEstoque_estoque_mov_ajuste_estoque_minimo(F)
ZEFRA_SOAP_RECORD(estoque_mov_ajuste_estoque_minimo)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPAjusteEstoque_estoque_mov_ajuste_estoque_minimo_resposta(F)
ZEFRA_SOAP_RECORD(estoque_mov_ajuste_estoque_minimo_resposta)

#define ZEFRA_OPS_SOAPAjusteEstoque(OP)                                                         \
    OP(IncluirAjusteEstoque, estoque_mov_ajuste_cadastro, estoque_mov_ajuste_cadastro_resposta) \
    OP(ExcluirAjusteEstoque, estoque_mov_ajuste_cadastro_id_ajuste,                             \
       estoque_mov_ajuste_cadastro_resposta)                                                    \
    OP(AlterarEstoqueMinimo, estoque_mov_ajuste_estoque_minimo,                                 \
       estoque_mov_ajuste_estoque_minimo_resposta)
ZEFRA_SOAP_INTERFACE(AjusteEstoqueSoap)
ZEFRA_SOAP_FACTORY(AjusteEstoqueSoap)

}  // namespace zefra::SOAPAjusteEstoque

#undef ZEFRA_SOAP_MODULE
