/*
 * Defines the purchase order messages as macro field lists and, from the operation list at the
 * end, the PedidoCompraSoap interface. Include, alter and upsert each have their own header,
 * freight and product records, collected in one request: two objects and a list. Reading uses a
 * further set with the suffix consulta, gathered in pedidos_pesquisa together with the
 * instalments. That record is the whole answer of a single read and also the list element of a
 * search, so code that handles one order can serve both.
 */
#pragma once

// Purchase orders: include, alter, delete, upsert, read and search.

#include "platform/soap/SoapRecord.h"

// Scopes the ZEFRA_SOAP_ macros of this header to one service and ends with the undefine on the
// last line. Since the field list macros themselves are not undefined, they stay visible to later
// code in the same translation unit, and their module prefix is what keeps them apart from those
// of other services.
#define ZEFRA_SOAP_MODULE SOAPPedidoCompra

namespace zefra::SOAPPedidoCompra {

// Refers to the descriptor that lives in the source file; take it by reference rather than keeping
// a copy, as later calls return the same object. Its rows and ZEFRA_OPS_SOAPPedidoCompra below
// name the same six operations. The keys they accept differ: com_pedido_consultar_request takes
// nCodPed, cCodIntPed or cNumero, but com_pedido_excluir_request has no cNumero, so an order known
// just by that number needs a read first to obtain nCodPed. cNumero and cNumPedido are separate
// elements, and cabecalho_consulta carries both.
const soap::SoapModuleDesc& soapModule();
// The header and product lists below are written out per operation, so a shared element must be
// added to each. cabecalho_incluir has 14 elements, the alter and upsert versions add nCodPed for
// 15, and cabecalho_consulta adds four more for 19. Products go from 22 to 23 with nCodItem, then
// to 28 with the read-only amounts. Freight differs: four records forward to frete_consulta, so
// one edit there changes them all. The search response repeats the ten request elements before its
// totals and orders. nCodIntCC is Text although nCodCC is Int64.
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPPedidoCompra_cabecalho_incluir(F) \
    F(Text, Opt, cCodIntPed, _)                            \
    F(Text, Opt, dDtPrevisao, _)                           \
    F(Int64, Opt, nQtdeParc, _)                            \
    F(Int64, Opt, nCodFor, _)                              \
    F(Text, Opt, cCodIntFor, _)                            \
    F(Text, Opt, cCodCateg, _)                             \
    F(Int64, Opt, nCodCompr, _)                            \
    F(Text, Opt, cContato, _)                              \
    F(Int64, Opt, nCodCC, _)                               \
    F(Text, Opt, nCodIntCC, _)                             \
    F(Int64, Opt, nCodProj, _)                             \
    F(Text, Opt, cNumPedido, _)                            \
    F(Text, Opt, cObs, _)                                  \
    F(Text, Opt, cObsInt, _)
ZEFRA_SOAP_RECORD(cabecalho_incluir)

#define ZEFRA_FIELDS_SOAPPedidoCompra_frete_consulta(F) \
    F(Int64, Opt, nCodTransp, _)                        \
    F(Text, Opt, cCodIntTransp, _)                      \
    F(Text, Opt, cTpFrete, _)                           \
    F(Text, Opt, cPlaca, _)                             \
    F(Text, Opt, cUF, _)                                \
    F(Int64, Opt, nQtdVol, _)                           \
    F(Text, Opt, cEspVol, _)                            \
    F(Text, Opt, cMarVol, _)                            \
    F(Text, Opt, cNumVol, _)                            \
    F(Decimal, Opt, nPesoLiq, _)                        \
    F(Decimal, Opt, nPesoBruto, _)                      \
    F(Decimal, Opt, nValFrete, _)                       \
    F(Decimal, Opt, nValSeguro, _)                      \
    F(Text, Opt, cLacre, _)                             \
    F(Decimal, Opt, nValOutras, _)
ZEFRA_SOAP_RECORD(frete_consulta)

// The same elements as frete_consulta.
#define ZEFRA_FIELDS_SOAPPedidoCompra_frete_incluir(F) \
    ZEFRA_FIELDS_SOAPPedidoCompra_frete_consulta(F)
ZEFRA_SOAP_RECORD(frete_incluir)

#define ZEFRA_FIELDS_SOAPPedidoCompra_produtos_incluir(F) \
    F(Text, Opt, cCodIntItem, _)                          \
    F(Text, Opt, cCodIntProd, _)                          \
    F(Int64, Opt, nCodProd, _)                            \
    F(Text, Opt, cProduto, _)                             \
    F(Text, Opt, cDescricao, _)                           \
    F(Text, Opt, cNCM, _)                                 \
    F(Text, Opt, cUnidade, _)                             \
    F(Text, Opt, cEAN, _)                                 \
    F(Decimal, Opt, nPesoLiq, _)                          \
    F(Decimal, Opt, nPesoBruto, _)                        \
    F(Decimal, Opt, nQtde, _)                             \
    F(Decimal, Opt, nValUnit, _)                          \
    F(Decimal, Opt, nDesconto, _)                         \
    F(Decimal, Opt, nValorIcms, _)                        \
    F(Decimal, Opt, nValorSt, _)                          \
    F(Decimal, Opt, nValorIpi, _)                         \
    F(Decimal, Opt, nValorPis, _)                         \
    F(Decimal, Opt, nValorCofins, _)                      \
    F(Text, Opt, cObs, _)                                 \
    F(Text, Opt, cMkpAtuPv, _)                            \
    F(Text, Opt, cMkpAtuSm, _)                            \
    F(Decimal, Opt, nMkpPerc, _)
ZEFRA_SOAP_RECORD(produtos_incluir)

#define ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_incluir_request(F) \
    F(Object, Req, cabecalho_incluir, cabecalho_incluir)            \
    F(Object, Req, frete_incluir, frete_incluir)                    \
    F(List, Req, produtos_incluir, produtos_incluir)
ZEFRA_SOAP_RECORD(com_pedido_incluir_request)

#define ZEFRA_FIELDS_SOAPPedidoCompra_cabecalho_alterar(F) \
    F(Int64, Opt, nCodPed, _)                              \
    F(Text, Opt, cCodIntPed, _)                            \
    F(Text, Opt, dDtPrevisao, _)                           \
    F(Int64, Opt, nQtdeParc, _)                            \
    F(Int64, Opt, nCodFor, _)                              \
    F(Text, Opt, cCodIntFor, _)                            \
    F(Text, Opt, cCodCateg, _)                             \
    F(Int64, Opt, nCodCompr, _)                            \
    F(Text, Opt, cContato, _)                              \
    F(Int64, Opt, nCodCC, _)                               \
    F(Text, Opt, nCodIntCC, _)                             \
    F(Int64, Opt, nCodProj, _)                             \
    F(Text, Opt, cNumPedido, _)                            \
    F(Text, Opt, cObs, _)                                  \
    F(Text, Opt, cObsInt, _)
ZEFRA_SOAP_RECORD(cabecalho_alterar)

// The same elements as frete_consulta.
#define ZEFRA_FIELDS_SOAPPedidoCompra_frete_alterar(F) \
    ZEFRA_FIELDS_SOAPPedidoCompra_frete_consulta(F)
ZEFRA_SOAP_RECORD(frete_alterar)

#define ZEFRA_FIELDS_SOAPPedidoCompra_produtos_alterar(F) \
    F(Text, Opt, cCodIntItem, _)                          \
    F(Int64, Opt, nCodItem, _)                            \
    F(Text, Opt, cCodIntProd, _)                          \
    F(Int64, Opt, nCodProd, _)                            \
    F(Text, Opt, cProduto, _)                             \
    F(Text, Opt, cDescricao, _)                           \
    F(Text, Opt, cNCM, _)                                 \
    F(Text, Opt, cUnidade, _)                             \
    F(Text, Opt, cEAN, _)                                 \
    F(Decimal, Opt, nPesoLiq, _)                          \
    F(Decimal, Opt, nPesoBruto, _)                        \
    F(Decimal, Opt, nQtde, _)                             \
    F(Decimal, Opt, nValUnit, _)                          \
    F(Decimal, Opt, nDesconto, _)                         \
    F(Decimal, Opt, nValorIcms, _)                        \
    F(Decimal, Opt, nValorSt, _)                          \
    F(Decimal, Opt, nValorIpi, _)                         \
    F(Decimal, Opt, nValorPis, _)                         \
    F(Decimal, Opt, nValorCofins, _)                      \
    F(Text, Opt, cObs, _)                                 \
    F(Text, Opt, cMkpAtuPv, _)                            \
    F(Text, Opt, cMkpAtuSm, _)                            \
    F(Decimal, Opt, nMkpPerc, _)
ZEFRA_SOAP_RECORD(produtos_alterar)

#define ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_alterar_request(F) \
    F(Object, Req, cabecalho_alterar, cabecalho_alterar)            \
    F(Object, Req, frete_alterar, frete_alterar)                    \
    F(List, Req, produtos_alterar, produtos_alterar)
ZEFRA_SOAP_RECORD(com_pedido_alterar_request)

#define ZEFRA_FIELDS_SOAPPedidoCompra_cabecalho_upsert(F) \
    F(Int64, Opt, nCodPed, _)                             \
    F(Text, Opt, cCodIntPed, _)                           \
    F(Text, Opt, dDtPrevisao, _)                          \
    F(Int64, Opt, nQtdeParc, _)                           \
    F(Int64, Opt, nCodFor, _)                             \
    F(Text, Opt, cCodIntFor, _)                           \
    F(Text, Opt, cCodCateg, _)                            \
    F(Int64, Opt, nCodCompr, _)                           \
    F(Text, Opt, cContato, _)                             \
    F(Int64, Opt, nCodCC, _)                              \
    F(Text, Opt, nCodIntCC, _)                            \
    F(Int64, Opt, nCodProj, _)                            \
    F(Text, Opt, cNumPedido, _)                           \
    F(Text, Opt, cObs, _)                                 \
    F(Text, Opt, cObsInt, _)
ZEFRA_SOAP_RECORD(cabecalho_upsert)

// The same elements as frete_consulta.
#define ZEFRA_FIELDS_SOAPPedidoCompra_frete_upsert(F) \
    ZEFRA_FIELDS_SOAPPedidoCompra_frete_consulta(F)
ZEFRA_SOAP_RECORD(frete_upsert)

#define ZEFRA_FIELDS_SOAPPedidoCompra_produtos_upsert(F) \
    F(Text, Opt, cCodIntItem, _)                         \
    F(Int64, Opt, nCodItem, _)                           \
    F(Text, Opt, cCodIntProd, _)                         \
    F(Int64, Opt, nCodProd, _)                           \
    F(Text, Opt, cProduto, _)                            \
    F(Text, Opt, cDescricao, _)                          \
    F(Text, Opt, cNCM, _)                                \
    F(Text, Opt, cUnidade, _)                            \
    F(Text, Opt, cEAN, _)                                \
    F(Decimal, Opt, nPesoLiq, _)                         \
    F(Decimal, Opt, nPesoBruto, _)                       \
    F(Decimal, Opt, nQtde, _)                            \
    F(Decimal, Opt, nValUnit, _)                         \
    F(Decimal, Opt, nDesconto, _)                        \
    F(Decimal, Opt, nValorIcms, _)                       \
    F(Decimal, Opt, nValorSt, _)                         \
    F(Decimal, Opt, nValorIpi, _)                        \
    F(Decimal, Opt, nValorPis, _)                        \
    F(Decimal, Opt, nValorCofins, _)                     \
    F(Text, Opt, cObs, _)                                \
    F(Text, Opt, cMkpAtuPv, _)                           \
    F(Text, Opt, cMkpAtuSm, _)                           \
    F(Decimal, Opt, nMkpPerc, _)
ZEFRA_SOAP_RECORD(produtos_upsert)

#define ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_upsert_request(F) \
    F(Object, Req, cabecalho_upsert, cabecalho_upsert)             \
    F(Object, Req, frete_upsert, frete_upsert)                     \
    F(List, Req, produtos_upsert, produtos_upsert)
ZEFRA_SOAP_RECORD(com_pedido_upsert_request)

#define ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_excluir_request(F) \
    F(Int64, Opt, nCodPed, _)                                       \
    F(Text, Opt, cCodIntPed, _)
ZEFRA_SOAP_RECORD(com_pedido_excluir_request)

#define ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_consultar_request(F) \
    F(Int64, Opt, nCodPed, _)                                         \
    F(Text, Opt, cCodIntPed, _)                                       \
    F(Text, Opt, cNumero, _)
ZEFRA_SOAP_RECORD(com_pedido_consultar_request)

#define ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_incluir_response(F) \
    F(Int64, Opt, nCodPed, _)                                        \
    F(Text, Opt, cCodIntPed, _)                                      \
    F(Text, Req, cCodStatus, _)                                      \
    F(Text, Req, cDescStatus, _)                                     \
    F(Text, Opt, cNumero, _)
ZEFRA_SOAP_RECORD(com_pedido_incluir_response)

// The same elements as com_pedido_incluir_response.
#define ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_alterar_response(F) \
    ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_incluir_response(F)
ZEFRA_SOAP_RECORD(com_pedido_alterar_response)

// The same elements as com_pedido_incluir_response.
#define ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_upsert_response(F) \
    ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_incluir_response(F)
ZEFRA_SOAP_RECORD(com_pedido_upsert_response)

#define ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_excluir_response(F) \
    F(Int64, Opt, nCodPed, _)                                        \
    F(Text, Opt, cCodIntPed, _)                                      \
    F(Text, Req, cCodStatus, _)                                      \
    F(Text, Req, cDescStatus, _)
ZEFRA_SOAP_RECORD(com_pedido_excluir_response)

#define ZEFRA_FIELDS_SOAPPedidoCompra_cabecalho_consulta(F) \
    F(Int64, Opt, nCodPed, _)                               \
    F(Text, Opt, cCodIntPed, _)                             \
    F(Text, Opt, dIncData, _)                               \
    F(Text, Opt, cIncHora, _)                               \
    F(Text, Opt, cEtapa, _)                                 \
    F(Text, Opt, cNumero, _)                                \
    F(Text, Opt, dDtPrevisao, _)                            \
    F(Int64, Opt, nQtdeParc, _)                             \
    F(Int64, Opt, nCodFor, _)                               \
    F(Text, Opt, cCodIntFor, _)                             \
    F(Text, Opt, cCodCateg, _)                              \
    F(Int64, Opt, nCodCompr, _)                             \
    F(Text, Opt, cContato, _)                               \
    F(Int64, Opt, nCodCC, _)                                \
    F(Text, Opt, nCodIntCC, _)                              \
    F(Int64, Opt, nCodProj, _)                              \
    F(Text, Opt, cNumPedido, _)                             \
    F(Text, Opt, cObs, _)                                   \
    F(Text, Opt, cObsInt, _)
ZEFRA_SOAP_RECORD(cabecalho_consulta)

#define ZEFRA_FIELDS_SOAPPedidoCompra_produtos_consulta(F) \
    F(Text, Opt, cCodIntItem, _)                           \
    F(Int64, Opt, nCodItem, _)                             \
    F(Text, Opt, cCodIntProd, _)                           \
    F(Int64, Opt, nCodProd, _)                             \
    F(Text, Opt, cProduto, _)                              \
    F(Text, Opt, cDescricao, _)                            \
    F(Text, Opt, cNCM, _)                                  \
    F(Text, Opt, cUnidade, _)                              \
    F(Text, Opt, cEAN, _)                                  \
    F(Decimal, Opt, nPesoLiq, _)                           \
    F(Decimal, Opt, nPesoBruto, _)                         \
    F(Decimal, Opt, nQtde, _)                              \
    F(Decimal, Opt, nValUnit, _)                           \
    F(Decimal, Opt, nValMerc, _)                           \
    F(Decimal, Opt, nDesconto, _)                          \
    F(Decimal, Opt, nValorIcms, _)                         \
    F(Decimal, Opt, nValorSt, _)                           \
    F(Decimal, Opt, nValorIpi, _)                          \
    F(Decimal, Opt, nValorPis, _)                          \
    F(Decimal, Opt, nValorCofins, _)                       \
    F(Decimal, Opt, nFrete, _)                             \
    F(Decimal, Opt, nSeguro, _)                            \
    F(Decimal, Opt, nDespesas, _)                          \
    F(Decimal, Opt, nValTot, _)                            \
    F(Text, Opt, cObs, _)                                  \
    F(Text, Opt, cMkpAtuPv, _)                             \
    F(Text, Opt, cMkpAtuSm, _)                             \
    F(Decimal, Opt, nMkpPerc, _)
ZEFRA_SOAP_RECORD(produtos_consulta)

// One instalment.
#define ZEFRA_FIELDS_SOAPPedidoCompra_parcelas_consulta(F) \
    F(Int64, Opt, nParcela, _)                             \
    F(Text, Opt, dVencto, _)                               \
    F(Decimal, Opt, nValor, _)                             \
    F(Int64, Opt, nDias, _)                                \
    F(Decimal, Opt, nPercent, _)
ZEFRA_SOAP_RECORD(parcelas_consulta)

#define ZEFRA_FIELDS_SOAPPedidoCompra_pedidos_pesquisa(F)  \
    F(Object, Req, cabecalho_consulta, cabecalho_consulta) \
    F(Object, Req, frete_consulta, frete_consulta)         \
    F(List, Req, produtos_consulta, produtos_consulta)     \
    F(List, Req, parcelas_consulta, parcelas_consulta)
ZEFRA_SOAP_RECORD(pedidos_pesquisa)

#define ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_pesquisar_request(F) \
    F(Int64, Req, nPagina, _)                                         \
    F(Int64, Req, nRegsPorPagina, _)                                  \
    F(Text, Opt, lApenasImportadoApi, _)                              \
    F(Text, Req, lExibirPedidosPendentes, _)                          \
    F(Text, Req, lExibirPedidosFaturados, _)                          \
    F(Text, Req, lExibirPedidosRecebidos, _)                          \
    F(Text, Req, lExibirPedidosCancelados, _)                         \
    F(Text, Req, lExibirPedidosEncerrados, _)                         \
    F(Text, Req, dDataInicial, _)                                     \
    F(Text, Req, dDataFinal, _)
ZEFRA_SOAP_RECORD(com_pedido_pesquisar_request)

#define ZEFRA_FIELDS_SOAPPedidoCompra_com_pedido_pesquisar_response(F) \
    F(Int64, Req, nPagina, _)                                          \
    F(Int64, Req, nRegsPorPagina, _)                                   \
    F(Text, Opt, lApenasImportadoApi, _)                               \
    F(Text, Req, lExibirPedidosPendentes, _)                           \
    F(Text, Req, lExibirPedidosFaturados, _)                           \
    F(Text, Req, lExibirPedidosRecebidos, _)                           \
    F(Text, Req, lExibirPedidosCancelados, _)                          \
    F(Text, Req, lExibirPedidosEncerrados, _)                          \
    F(Text, Req, dDataInicial, _)                                      \
    F(Text, Req, dDataFinal, _)                                        \
    F(Int64, Req, nTotalPaginas, _)                                    \
    F(Int64, Req, nTotalRegistros, _)                                  \
    F(List, Req, pedidos_pesquisa, pedidos_pesquisa)
ZEFRA_SOAP_RECORD(com_pedido_pesquisar_response)

#define ZEFRA_OPS_SOAPPedidoCompra(OP)                                            \
    OP(IncluirPedCompra, com_pedido_incluir_request, com_pedido_incluir_response) \
    OP(AlteraPedCompra, com_pedido_alterar_request, com_pedido_alterar_response)  \
    OP(ExcluirPedCompra, com_pedido_excluir_request, com_pedido_excluir_response) \
    OP(UpsertPedCompra, com_pedido_upsert_request, com_pedido_upsert_response)    \
    OP(ConsultarPedCompra, com_pedido_consultar_request, pedidos_pesquisa)        \
    OP(PesquisarPedCompra, com_pedido_pesquisar_request, com_pedido_pesquisar_response)
ZEFRA_SOAP_INTERFACE(PedidoCompraSoap)

}  // namespace zefra::SOAPPedidoCompra

#undef ZEFRA_SOAP_MODULE
