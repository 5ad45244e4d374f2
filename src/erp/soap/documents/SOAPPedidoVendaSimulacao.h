/*
 * Describes both sides of a tax simulation as two record trees built from field list macros. The
 * request, pvpSimularImpRequest, holds the customer's tax profile, the freight and a list of
 * det_simul, which wraps one produto_simul. The answer, pvpSimularImpResponse, mirrors it with
 * det_simul_resp, which adds the imposto record to the item's values and relies on the include for
 * it. Both trees share frete_simul, so a field added there appears in the request and in the
 * answer. codigo_item_integracao is Req in the item records of both sides.
 */
#pragma once

// The request and the answer of the sales-order tax simulation.

#include "erp/soap/documents/SOAPPedidoVendaItens.h"

// This is the same module and namespace as in SOAPPedidoVendaRegistro.h, so record names have to
// be unique across both headers. The _simul part keeps frete_simul apart from the order's frete,
// which has many more fields, and det_simul apart from det. The macro is undefined at the end so
// that it does not reach the code that includes this header.
#define ZEFRA_SOAP_MODULE SOAPPedidoVenda

namespace zefra::SOAPPedidoVenda {

// The customer's tax profile: contributor flag, state, IBGE municipality code, SUFRAMA
// registration, CNAE, activity type, Simples Nacional option.
#define ZEFRA_FIELDS_SOAPPedidoVenda_cliente_simul(F) \
    F(Text, Opt, clientes_contribuinte, _)            \
    F(Text, Opt, clientes_estado, _)                  \
    F(Text, Opt, cidades_codmunibge, _)               \
    F(Text, Opt, clientes_suframa, _)                 \
    F(Text, Opt, clientes_cnae, _)                    \
    F(Text, Opt, tipo_atividade, _)                   \
    F(Text, Opt, optante_simples_nacional, _)
// The fields here are all Opt, yet pvpSimularImpRequest marks the cliente_simul object itself as
// Req: the two marks are independent, so the object belongs in the request even when some of its
// fields are unset. The municipality and CNAE codes are Text although they are made of digits,
// which keeps a leading zero that a number would lose.
ZEFRA_SOAP_RECORD(cliente_simul)

// Freight, insurance and other costs; used in the request and in the answer.
#define ZEFRA_FIELDS_SOAPPedidoVenda_frete_simul(F) \
    F(Decimal, Opt, valor_frete, _)                 \
    F(Decimal, Opt, valor_seguro, _)                \
    F(Decimal, Opt, outras_despesas, _)
ZEFRA_SOAP_RECORD(frete_simul)

// Product, quantity, unit value and discount of the item.
#define ZEFRA_FIELDS_SOAPPedidoVenda_produto_simul(F) \
    F(Int64, Opt, codigo_produto, _)                  \
    F(Text, Opt, codigo_produto_integracao, _)        \
    F(Int64, Req, codigo_item_integracao, _)          \
    F(Decimal, Opt, quantidade, _)                    \
    F(Decimal, Opt, valor_unitario, _)                \
    F(Decimal, Opt, valor_desconto, _)
ZEFRA_SOAP_RECORD(produto_simul)

// One item to simulate.
#define ZEFRA_FIELDS_SOAPPedidoVenda_det_simul(F)  \
    F(Int64, Opt, codigo_cenario_impostos_item, _) \
    F(Object, Req, produto_simul, produto_simul)
ZEFRA_SOAP_RECORD(det_simul)

// The sale to simulate.
#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpSimularImpRequest(F) \
    F(Int64, Opt, codigo_cliente, _)                         \
    F(Object, Req, cliente_simul, cliente_simul)             \
    F(Text, Opt, codigo_cliente_integracao, _)               \
    F(Text, Opt, consumidor_final, _)                        \
    F(Text, Opt, impostos_embutidos, _)                      \
    F(Object, Opt, frete_simul, frete_simul)                 \
    F(Text, Opt, uf_entrega, _)                              \
    F(Text, Opt, indPresenca, _)                             \
    F(List, Req, det_simul, det_simul)
ZEFRA_SOAP_RECORD(pvpSimularImpRequest)

// The item's values after the simulation.
#define ZEFRA_FIELDS_SOAPPedidoVenda_produto_simul_resp(F) \
    F(Int64, Opt, codigo_produto, _)                       \
    F(Text, Opt, codigo_produto_integracao, _)             \
    F(Int64, Req, codigo_item_integracao, _)               \
    F(Int64, Req, codigo_item_kit, _)                      \
    F(Decimal, Opt, quantidade, _)                         \
    F(Decimal, Opt, valor_unitario, _)                     \
    F(Decimal, Opt, valor_desconto, _)                     \
    F(Decimal, Opt, valor_icms_desonerado, _)              \
    F(Text, Opt, motivo_icms_desonerado, _)                \
    F(Decimal, Opt, valor_total, _)                        \
    F(Text, Opt, cfop, _)
ZEFRA_SOAP_RECORD(produto_simul_resp)

// One simulated item.
#define ZEFRA_FIELDS_SOAPPedidoVenda_det_simul_resp(F)     \
    F(Int64, Opt, codigo_cenario_impostos_item, _)         \
    F(Object, Req, produto_simul_resp, produto_simul_resp) \
    F(Object, Opt, imposto, imposto)
ZEFRA_SOAP_RECORD(det_simul_resp)

// The simulated sale.
#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpSimularImpResponse(F) \
    F(Int64, Opt, codigo_cliente, _)                          \
    F(Text, Opt, codigo_cliente_integracao, _)                \
    F(Text, Opt, consumidor_final, _)                         \
    F(Object, Opt, frete_simul, frete_simul)                  \
    F(Text, Opt, uf_entrega, _)                               \
    F(Text, Opt, indPresenca, _)                              \
    F(List, Req, det_simul_resp, det_simul_resp)
ZEFRA_SOAP_RECORD(pvpSimularImpResponse)

}  // namespace zefra::SOAPPedidoVenda

#undef ZEFRA_SOAP_MODULE
