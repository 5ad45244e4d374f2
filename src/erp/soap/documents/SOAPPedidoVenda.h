/*
 * Declares the request and response records of the sales-order operations and ties them together
 * in one typed interface. Each record is written as a field-list macro followed by a
 * ZEFRA_SOAP_RECORD line that names it. Records used as parts come before the ones that hold them,
 * so mensagens precedes ListaNfe, which precedes pvpStatusResponse. The order and simulation
 * records come in through the two includes, and the operation list stands last because it names
 * records from all of these places. Its rows pair an operation with its request and response, and
 * must agree with the string table in the source file that describes the module.
 */
#pragma once

// Sales orders of products: include, change, read, list, delete, status with the
// order's invoices, billing-stage change, changes to a billed order, tax simulation
// and goods return. The commission report lists orders through it.

#include "erp/soap/documents/SOAPPedidoVendaRegistro.h"
#include "erp/soap/documents/SOAPPedidoVendaSimulacao.h"

// Set after the includes, because the binding's item header defines the same name for itself and
// undefines it at its end. The value is also the middle part of the field-list names below, as in
// ZEFRA_FIELDS_SOAPPedidoVenda_itens, so the two must be spelled alike. It has to stay defined
// until the interface and factory lines have been expanded. The #undef at the end then lets
// another service's header set its own module name in the same translation unit; without it, a
// second definition with a different value would be a macro redefinition error.
#define ZEFRA_SOAP_MODULE SOAPPedidoVenda

namespace zefra::SOAPPedidoVenda {

// Which order to read.
#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpConsultarRequest(F) \
    F(Int64, Opt, codigo_pedido, _)                         \
    F(Text, Opt, codigo_pedido_integracao, _)               \
    F(Text, Opt, numero_pedido, _)
// In a field row the first word is the kind, the second tells optional (Opt) from required (Req),
// the third is the field name, and the last is the record type for Object and List or _ for plain
// values. All three keys here are optional, so the record itself neither demands one nor says
// which wins when several are filled. The order number is Text here, while the list filters
// numero_pedido_de and numero_pedido_ate are Int64. Status names differ too: the return answer
// uses cCodStatus where the other status answers use codigo_status.
ZEFRA_SOAP_RECORD(pvpConsultarRequest)

#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpConsultarResponse(F) \
    F(Object, Opt, pedido_venda_produto, pedido_venda_produto)
ZEFRA_SOAP_RECORD(pvpConsultarResponse)

// Page, page size and filters.
#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpListarRequest(F) \
    F(Int64, Req, pagina, _)                             \
    F(Int64, Req, registros_por_pagina, _)               \
    F(Text, Opt, apenas_importado_api, _)                \
    F(Text, Opt, ordenar_por, _)                         \
    F(Text, Opt, filtrar_por_data_de, _)                 \
    F(Text, Opt, filtrar_por_data_ate, _)                \
    F(Text, Opt, filtrar_por_hora_de, _)                 \
    F(Text, Opt, filtrar_por_hora_ate, _)                \
    F(Text, Opt, filtrar_apenas_inclusao, _)             \
    F(Text, Opt, filtrar_apenas_alteracao, _)            \
    F(Int64, Opt, filtrar_por_cliente, _)                \
    F(Int64, Opt, filtrar_por_vendedor, _)               \
    F(Int64, Opt, filtrar_por_projeto, _)                \
    F(Text, Opt, etapa, _)                               \
    F(Int64, Opt, numero_pedido_de, _)                   \
    F(Int64, Opt, numero_pedido_ate, _)                  \
    F(Text, Opt, apenas_resumo, _)                       \
    F(Text, Opt, data_previsao_de, _)                    \
    F(Text, Opt, data_previsao_ate, _)                   \
    F(Text, Opt, data_faturamento_de, _)                 \
    F(Text, Opt, data_faturamento_ate, _)                \
    F(Text, Opt, data_emissao_de, _)                     \
    F(Text, Opt, data_emissao_ate, _)                    \
    F(Text, Opt, data_cancelamento_de, _)                \
    F(Text, Opt, data_cancelamento_ate, _)               \
    F(Text, Opt, status_pedido, _)                       \
    F(Text, Opt, ordem_descrescente, _)
ZEFRA_SOAP_RECORD(pvpListarRequest)

// One page of orders.
#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpListarResponse(F) \
    F(Int64, Req, pagina, _)                              \
    F(Int64, Req, total_de_paginas, _)                    \
    F(Int64, Req, registros, _)                           \
    F(Int64, Req, total_de_registros, _)                  \
    F(List, Opt, pedido_venda_produto, pedido_venda_produto)
ZEFRA_SOAP_RECORD(pvpListarResponse)

// Order to delete.
#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpExcluirRequest(F) \
    F(Int64, Opt, codigo_pedido, _)                       \
    F(Text, Opt, codigo_pedido_integracao, _)
ZEFRA_SOAP_RECORD(pvpExcluirRequest)

#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpExcluirResponse(F) \
    F(Int64, Opt, codigo_pedido, _)                        \
    F(Text, Opt, codigo_pedido_integracao, _)              \
    F(Text, Opt, numero_pedido, _)                         \
    F(Text, Req, codigo_status, _)                         \
    F(Text, Req, descricao_status, _)
ZEFRA_SOAP_RECORD(pvpExcluirResponse)

#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpStatusRequest(F) \
    F(Int64, Opt, codigo_pedido, _)                      \
    F(Text, Opt, codigo_pedido_integracao, _)
ZEFRA_SOAP_RECORD(pvpStatusRequest)

// One message about the invoice.
#define ZEFRA_FIELDS_SOAPPedidoVenda_mensagens(F) \
    F(Text, Opt, cCodigo, _)                      \
    F(Text, Opt, cDescricao, _)                   \
    F(Text, Opt, cCorrecao, _)
ZEFRA_SOAP_RECORD(mensagens)

// One electronic invoice of the order with its batch, protocol, dates and messages.
#define ZEFRA_FIELDS_SOAPPedidoVenda_ListaNfe(F) \
    F(Int64, Opt, numero_lote, _)                \
    F(Text, Opt, status_lote, _)                 \
    F(Int64, Opt, recibo, _)                     \
    F(Text, Opt, contingencia, _)                \
    F(Text, Opt, numero_nfe, _)                  \
    F(Text, Opt, serie_nfe, _)                   \
    F(Text, Opt, status_nfe, _)                  \
    F(Text, Opt, chave_nfe, _)                   \
    F(Int64, Opt, protocolo, _)                  \
    F(Text, Opt, tipo, _)                        \
    F(Text, Opt, data_emissao, _)                \
    F(Text, Opt, hora_emissao, _)                \
    F(Text, Opt, data_fatura, _)                 \
    F(Text, Opt, hora_fatura, _)                 \
    F(Text, Opt, data_saida, _)                  \
    F(Text, Opt, hora_saida, _)                  \
    F(List, Opt, mensagens, mensagens)           \
    F(Text, Opt, xml_distr, _)                   \
    F(Text, Opt, danfe, _)
ZEFRA_SOAP_RECORD(ListaNfe)

// Order status with its invoices.
#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpStatusResponse(F) \
    F(Int64, Opt, codigo_pedido, _)                       \
    F(Text, Opt, codigo_pedido_integracao, _)             \
    F(Text, Opt, numero_pedido, _)                        \
    F(Text, Opt, etapa, _)                                \
    F(Text, Opt, cancelada, _)                            \
    F(Text, Opt, faturada, _)                             \
    F(Text, Opt, ambiente, _)                             \
    F(Decimal, Opt, valor_total_pedido, _)                \
    F(List, Opt, ListaNfe, ListaNfe)
ZEFRA_SOAP_RECORD(pvpStatusResponse)

// Order and its new billing stage.
#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpTrocarEtapaRequest(F) \
    F(Int64, Opt, codigo_pedido, _)                           \
    F(Text, Opt, codigo_pedido_integracao, _)                 \
    F(Text, Opt, numero_pedido, _)                            \
    F(Text, Opt, etapa, _)
ZEFRA_SOAP_RECORD(pvpTrocarEtapaRequest)

#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpTrocarEtapaResponse(F) \
    F(Int64, Opt, codigo_pedido, _)                            \
    F(Text, Opt, codigo_pedido_integracao, _)                  \
    F(Text, Opt, numero_pedido, _)                             \
    F(Text, Req, codigo_status, _)                             \
    F(Text, Req, descricao_status, _)
ZEFRA_SOAP_RECORD(pvpTrocarEtapaResponse)

// Changes to a billed order.
#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpAlterarPedFatRequest(F) \
    F(Int64, Opt, codigo_pedido, _)                             \
    F(Text, Opt, codigo_pedido_integracao, _)                   \
    F(Text, Opt, numero_pedido, _)                              \
    F(Text, Opt, codigo_rastreio, _)                            \
    F(Text, Opt, previsao_entrega, _)                           \
    F(Text, Opt, obs_venda, _)
ZEFRA_SOAP_RECORD(pvpAlterarPedFatRequest)

#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpAlterarPedFatResponse(F) \
    F(Int64, Opt, codigo_pedido, _)                              \
    F(Text, Opt, codigo_pedido_integracao, _)                    \
    F(Text, Opt, numero_pedido, _)                               \
    F(Text, Req, codigo_status, _)                               \
    F(Text, Req, descricao_status, _)
ZEFRA_SOAP_RECORD(pvpAlterarPedFatResponse)

// Product and quantity returned.
#define ZEFRA_FIELDS_SOAPPedidoVenda_itens(F) \
    F(Int64, Opt, codigo_produto, _)          \
    F(Decimal, Opt, quantidade, _)
ZEFRA_SOAP_RECORD(itens)

// Goods returned from an order.
#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpDevolverRequest(F) \
    F(Int64, Opt, codigo_pedido, _)                        \
    F(Text, Opt, codigo_pedido_integracao, _)              \
    F(Object, Req, itens, itens)
ZEFRA_SOAP_RECORD(pvpDevolverRequest)

#define ZEFRA_FIELDS_SOAPPedidoVenda_pvpDevolverResponse(F) \
    F(Text, Req, cCodStatus, _)                             \
    F(Text, Req, cDesStatus, _)                             \
    F(Int64, Opt, nIdDevolucao, _)
ZEFRA_SOAP_RECORD(pvpDevolverResponse)

// Answer to IncluirPedido and AlterarPedidoVenda.
#define ZEFRA_FIELDS_SOAPPedidoVenda_pedido_venda_produto_response(F) \
    F(Int64, Opt, codigo_pedido, _)                                   \
    F(Text, Opt, codigo_pedido_integracao, _)                         \
    F(Text, Req, codigo_status, _)                                    \
    F(Text, Req, descricao_status, _)                                 \
    F(Text, Opt, numero_pedido, _)
ZEFRA_SOAP_RECORD(pedido_venda_produto_response)

#define ZEFRA_OPS_SOAPPedidoVenda(OP)                                           \
    OP(IncluirPedido, pedido_venda_produto, pedido_venda_produto_response)      \
    OP(AlterarPedidoVenda, pedido_venda_produto, pedido_venda_produto_response) \
    OP(ConsultarPedido, pvpConsultarRequest, pvpConsultarResponse)              \
    OP(ListarPedidos, pvpListarRequest, pvpListarResponse)                      \
    OP(ExcluirPedido, pvpExcluirRequest, pvpExcluirResponse)                    \
    OP(StatusPedido, pvpStatusRequest, pvpStatusResponse)                       \
    OP(TrocarEtapaPedido, pvpTrocarEtapaRequest, pvpTrocarEtapaResponse)        \
    OP(AlterarPedFaturado, pvpAlterarPedFatRequest, pvpAlterarPedFatResponse)   \
    OP(SimularImpostos, pvpSimularImpRequest, pvpSimularImpResponse)            \
    OP(DevolverPedido, pvpDevolverRequest, pvpDevolverResponse)
ZEFRA_SOAP_INTERFACE(PedidoVendaProdutoSoap)
ZEFRA_SOAP_FACTORY(PedidoVendaProdutoSoap)

}  // namespace zefra::SOAPPedidoVenda

#undef ZEFRA_SOAP_MODULE
