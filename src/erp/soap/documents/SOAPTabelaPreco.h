/*
 * Binds the price-table service as data: macro lists give the elements of each record, and one
 * operation list pairs a request record with a response record. The field lists come first because
 * the record declarations are built from them, and a nested record such as produtos stands above
 * the requests that hold it. Six operations that change a table answer with the same four
 * elements, two table codes plus a status code and text. Reading one table and listing tables also
 * share one layout, while the item list returns a single table object that carries the item list.
 */
#pragma once

// Price tables: include, alter, delete, read, list the tables, list a table's items,
// activate, suspend and update a table's prices.

#include "platform/soap/SoapRecord.h"

// Names the service for the record macros below; the same word is the middle part of the
// ZEFRA_FIELDS_ and ZEFRA_OPS_ list names, so the three spellings must stay equal. For example,
// the elements of produtos stand in ZEFRA_FIELDS_SOAPTabelaPreco_produtos. The #undef at the end
// of the header lets the next binding in the same translation unit define its own value without a
// macro redefinition. In a field list, F receives the value kind, Opt or Req, the element name,
// and the record class for Object and List, or an underscore for plain values.
#define ZEFRA_SOAP_MODULE SOAPTabelaPreco

namespace zefra::SOAPTabelaPreco {

// Gives access to the description of this service. The operation list at the end of the header is
// the typed side of the binding, so an operation added or renamed there needs the same change in
// the description. Several records reuse another record's field list: an element added to
// tprExcluirRequest also appears in the read, activate and suspend requests, and one added to
// tprIncluirResponse appears in the answers to alter, delete, activate, suspend and update. To
// change just one of them, give that record its own list first.
const soap::SoapModuleDesc& soapModule();
// Declares the key headers inside this namespace, apart from those of other services. In the
// records below, both table codes are Opt wherever they occur, so the field lists do not demand
// that a caller supply either. Include and alter requests carry four Req blocks even though nearly
// all elements within them are Opt; cTag in clientes is the exception. Mind two close names:
// listaTabelasPreco is a List of whole tables, listaTabelaPreco one Object holding itensTabela.
// cAtiva occurs only in records read back, while the activate and suspend requests carry just the
// table codes.
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPTabelaPreco_tprExcluirRequest(F) \
    F(Int64, Opt, nCodTabPreco, _)                        \
    F(Text, Opt, cCodIntTabPreco, _)
ZEFRA_SOAP_RECORD(tprExcluirRequest)

// The same elements as tprExcluirRequest.
#define ZEFRA_FIELDS_SOAPTabelaPreco_tprConsultarRequest(F) \
    ZEFRA_FIELDS_SOAPTabelaPreco_tprExcluirRequest(F)
ZEFRA_SOAP_RECORD(tprConsultarRequest)

// The same elements as tprExcluirRequest.
#define ZEFRA_FIELDS_SOAPTabelaPreco_tprAtivarRequest(F) \
    ZEFRA_FIELDS_SOAPTabelaPreco_tprExcluirRequest(F)
ZEFRA_SOAP_RECORD(tprAtivarRequest)

// The same elements as tprExcluirRequest.
#define ZEFRA_FIELDS_SOAPTabelaPreco_tprSuspenderRequest(F) \
    ZEFRA_FIELDS_SOAPTabelaPreco_tprExcluirRequest(F)
ZEFRA_SOAP_RECORD(tprSuspenderRequest)

#define ZEFRA_FIELDS_SOAPTabelaPreco_tprIncluirResponse(F) \
    F(Int64, Opt, nCodTabPreco, _)                         \
    F(Text, Opt, cCodIntTabPreco, _)                       \
    F(Text, Req, cCodStatus, _)                            \
    F(Text, Req, cDesStatus, _)
ZEFRA_SOAP_RECORD(tprIncluirResponse)

// The same elements as tprIncluirResponse.
#define ZEFRA_FIELDS_SOAPTabelaPreco_tprAlterarResponse(F) \
    ZEFRA_FIELDS_SOAPTabelaPreco_tprIncluirResponse(F)
ZEFRA_SOAP_RECORD(tprAlterarResponse)

// The same elements as tprIncluirResponse.
#define ZEFRA_FIELDS_SOAPTabelaPreco_tprExcluirResponse(F) \
    ZEFRA_FIELDS_SOAPTabelaPreco_tprIncluirResponse(F)
ZEFRA_SOAP_RECORD(tprExcluirResponse)

// The same elements as tprIncluirResponse.
#define ZEFRA_FIELDS_SOAPTabelaPreco_tprAtivarResponse(F) \
    ZEFRA_FIELDS_SOAPTabelaPreco_tprIncluirResponse(F)
ZEFRA_SOAP_RECORD(tprAtivarResponse)

// The same elements as tprIncluirResponse.
#define ZEFRA_FIELDS_SOAPTabelaPreco_tprSuspenderResponse(F) \
    ZEFRA_FIELDS_SOAPTabelaPreco_tprIncluirResponse(F)
ZEFRA_SOAP_RECORD(tprSuspenderResponse)

// The same elements as tprIncluirResponse.
#define ZEFRA_FIELDS_SOAPTabelaPreco_tprAtualizarResponse(F) \
    ZEFRA_FIELDS_SOAPTabelaPreco_tprIncluirResponse(F)
ZEFRA_SOAP_RECORD(tprAtualizarResponse)

// Which products the table covers.
#define ZEFRA_FIELDS_SOAPTabelaPreco_produtos(F) \
    F(Text, Opt, cTodosProdutos, _)              \
    F(Int64, Opt, nCodFamilia, _)                \
    F(Text, Opt, cNCM, _)                        \
    F(Int64, Opt, nCodCaract, _)                 \
    F(Text, Opt, cConteudo, _)                   \
    F(Int64, Opt, nCodFornec, _)
ZEFRA_SOAP_RECORD(produtos)

// Which customers the table serves.
#define ZEFRA_FIELDS_SOAPTabelaPreco_clientes(F) \
    F(Text, Opt, cTodosClientes, _)              \
    F(Int64, Opt, nCodTag, _)                    \
    F(Text, Req, cTag, _)                        \
    F(Text, Opt, cUF, _)
ZEFRA_SOAP_RECORD(clientes)

// Origin table and percentages.
#define ZEFRA_FIELDS_SOAPTabelaPreco_outrasInfo(F) \
    F(Int64, Opt, nCodOrigTab, _)                  \
    F(Decimal, Opt, nPercAcrescimo, _)             \
    F(Decimal, Opt, nPercDesconto, _)
ZEFRA_SOAP_RECORD(outrasInfo)

#define ZEFRA_FIELDS_SOAPTabelaPreco_caracteristicas(F) \
    F(Text, Opt, cTemValidade, _)                       \
    F(Text, Opt, dDtInicial, _)                         \
    F(Text, Opt, dDtFinal, _)                           \
    F(Text, Opt, cTemDesconto, _)                       \
    F(Decimal, Opt, nDescSugerido, _)                   \
    F(Decimal, Opt, nPercDescMax, _)                    \
    F(Text, Opt, cArredPreco, _)
ZEFRA_SOAP_RECORD(caracteristicas)

#define ZEFRA_FIELDS_SOAPTabelaPreco_tprIncluirRequest(F) \
    F(Text, Opt, cCodIntTabPreco, _)                      \
    F(Text, Opt, cNome, _)                                \
    F(Text, Opt, cCodigo, _)                              \
    F(Object, Req, produtos, produtos)                    \
    F(Object, Req, clientes, clientes)                    \
    F(Object, Req, outrasInfo, outrasInfo)                \
    F(Object, Req, caracteristicas, caracteristicas)      \
    F(Text, Opt, cOrigem, _)
ZEFRA_SOAP_RECORD(tprIncluirRequest)

#define ZEFRA_FIELDS_SOAPTabelaPreco_tprAlterarRequest(F) \
    F(Int64, Opt, nCodTabPreco, _)                        \
    F(Text, Opt, cCodIntTabPreco, _)                      \
    F(Text, Opt, cNome, _)                                \
    F(Text, Opt, cCodigo, _)                              \
    F(Object, Req, produtos, produtos)                    \
    F(Object, Req, clientes, clientes)                    \
    F(Object, Req, outrasInfo, outrasInfo)                \
    F(Object, Req, caracteristicas, caracteristicas)      \
    F(Text, Opt, cOrigem, _)
ZEFRA_SOAP_RECORD(tprAlterarRequest)

// Stamps of the table.
#define ZEFRA_FIELDS_SOAPTabelaPreco_info(F) \
    F(Text, Opt, dInc, _)                    \
    F(Text, Opt, hInc, _)                    \
    F(Text, Opt, uInc, _)                    \
    F(Text, Opt, dAlt, _)                    \
    F(Text, Opt, hAlt, _)                    \
    F(Text, Opt, uAlt, _)                    \
    F(Text, Opt, cImpAPI, _)
ZEFRA_SOAP_RECORD(info)

// One table of the list; same elements.
#define ZEFRA_FIELDS_SOAPTabelaPreco_tprConsultarResponse(F) \
    F(Int64, Opt, nCodTabPreco, _)                           \
    F(Text, Opt, cCodIntTabPreco, _)                         \
    F(Text, Opt, cNome, _)                                   \
    F(Text, Opt, cCodigo, _)                                 \
    F(Text, Opt, cAtiva, _)                                  \
    F(Text, Opt, cOrigem, _)                                 \
    F(Object, Req, produtos, produtos)                       \
    F(Object, Req, clientes, clientes)                       \
    F(Object, Req, outrasInfo, outrasInfo)                   \
    F(Object, Req, caracteristicas, caracteristicas)         \
    F(Object, Req, info, info)
ZEFRA_SOAP_RECORD(tprConsultarResponse)

// The same elements as tprConsultarResponse.
#define ZEFRA_FIELDS_SOAPTabelaPreco_listaTabelasPreco(F) \
    ZEFRA_FIELDS_SOAPTabelaPreco_tprConsultarResponse(F)
ZEFRA_SOAP_RECORD(listaTabelasPreco)

#define ZEFRA_FIELDS_SOAPTabelaPreco_tprListarRequest(F) \
    F(Int64, Req, nPagina, _)                            \
    F(Int64, Req, nRegPorPagina, _)                      \
    F(Text, Opt, cOrdenarPor, _)                         \
    F(Text, Opt, cOrdemDecrescente, _)                   \
    F(Text, Opt, dDtIncDe, _)                            \
    F(Text, Opt, dDtIncAte, _)                           \
    F(Text, Opt, dDtAltDe, _)                            \
    F(Text, Opt, dDtAltAte, _)                           \
    F(Int64, Opt, nCodTag, _)
ZEFRA_SOAP_RECORD(tprListarRequest)

#define ZEFRA_FIELDS_SOAPTabelaPreco_tprListarResponse(F) \
    F(Int64, Req, nPagina, _)                             \
    F(Int64, Req, nTotPaginas, _)                         \
    F(Int64, Req, nRegistros, _)                          \
    F(Int64, Req, nTotRegistros, _)                       \
    F(List, Req, listaTabelasPreco, listaTabelasPreco)
ZEFRA_SOAP_RECORD(tprListarResponse)

#define ZEFRA_FIELDS_SOAPTabelaPreco_tprItensListarRequest(F) \
    F(Int64, Req, nPagina, _)                                 \
    F(Int64, Req, nRegPorPagina, _)                           \
    F(Text, Opt, cOrdenarPor, _)                              \
    F(Text, Opt, cOrdemDecrescente, _)                        \
    F(Int64, Opt, nCodTabPreco, _)                            \
    F(Text, Opt, cCodIntTabPreco, _)                          \
    F(Text, Opt, dDtIncDe, _)                                 \
    F(Text, Opt, dDtIncAte, _)                                \
    F(Text, Opt, dDtAltDe, _)                                 \
    F(Text, Opt, dDtAltAte, _)
ZEFRA_SOAP_RECORD(tprItensListarRequest)

// Stamps of the item.
#define ZEFRA_FIELDS_SOAPTabelaPreco_itemInfo(F) \
    F(Text, Opt, dIncItem, _)                    \
    F(Text, Opt, hIncItem, _)                    \
    F(Text, Opt, uIncItem, _)                    \
    F(Text, Opt, dAltItem, _)                    \
    F(Text, Opt, hAltItem, _)                    \
    F(Text, Opt, uAltItem, _)                    \
    F(Text, Opt, cImpAPIItem, _)
ZEFRA_SOAP_RECORD(itemInfo)

// One product's price in the table.
#define ZEFRA_FIELDS_SOAPTabelaPreco_itensTabela(F) \
    F(Int64, Opt, nCodProd, _)                      \
    F(Text, Opt, cCodIntProd, _)                    \
    F(Text, Opt, cCodigoProduto, _)                 \
    F(Text, Opt, cDescricaoProduto, _)              \
    F(Text, Opt, cNCM, _)                           \
    F(Text, Opt, cEAN, _)                           \
    F(Int64, Opt, nCodFamilia, _)                   \
    F(Text, Opt, cArredPreco, _)                    \
    F(Text, Opt, cTemDesconto, _)                   \
    F(Decimal, Opt, nDescMaximo, _)                 \
    F(Decimal, Opt, nDescSugerido, _)               \
    F(Text, Opt, cManual, _)                        \
    F(Decimal, Opt, nPercDesconto, _)               \
    F(Decimal, Opt, nPercAcrescimo, _)              \
    F(Decimal, Opt, nValorCalculado, _)             \
    F(Decimal, Opt, nValorOriginal, _)              \
    F(Decimal, Opt, nValorTabela, _)                \
    F(Object, Req, itemInfo, itemInfo)
ZEFRA_SOAP_RECORD(itensTabela)

// The table with one page of its items.
#define ZEFRA_FIELDS_SOAPTabelaPreco_listaTabelaPreco(F) \
    F(Int64, Opt, nCodTabPreco, _)                       \
    F(Text, Opt, cCodIntTabPreco, _)                     \
    F(Text, Opt, cNome, _)                               \
    F(Text, Opt, cCodigo, _)                             \
    F(Text, Opt, cAtiva, _)                              \
    F(Text, Opt, cOrigem, _)                             \
    F(List, Req, itensTabela, itensTabela)
ZEFRA_SOAP_RECORD(listaTabelaPreco)

#define ZEFRA_FIELDS_SOAPTabelaPreco_tprItensListarResponse(F) \
    F(Int64, Req, nPagina, _)                                  \
    F(Int64, Req, nTotPaginas, _)                              \
    F(Int64, Req, nRegistros, _)                               \
    F(Int64, Req, nTotRegistros, _)                            \
    F(Object, Req, listaTabelaPreco, listaTabelaPreco)
ZEFRA_SOAP_RECORD(tprItensListarResponse)

#define ZEFRA_FIELDS_SOAPTabelaPreco_tprAtualizarRequest(F) \
    F(Int64, Opt, nCodTabPreco, _)                          \
    F(Text, Opt, cCodIntTabPreco, _)                        \
    F(Decimal, Opt, nPercAcrescimo, _)                      \
    F(Decimal, Opt, nPercDesconto, _)                       \
    F(Text, Opt, cArredPreco, _)
ZEFRA_SOAP_RECORD(tprAtualizarRequest)

#define ZEFRA_OPS_SOAPTabelaPreco(OP)                                    \
    OP(IncluirTabelaPreco, tprIncluirRequest, tprIncluirResponse)        \
    OP(AlterarTabelaPreco, tprAlterarRequest, tprAlterarResponse)        \
    OP(ExcluirTabelaPreco, tprExcluirRequest, tprExcluirResponse)        \
    OP(ConsultarTabelaPreco, tprConsultarRequest, tprConsultarResponse)  \
    OP(ListarTabelasPreco, tprListarRequest, tprListarResponse)          \
    OP(ListarTabelaItens, tprItensListarRequest, tprItensListarResponse) \
    OP(AtivarTabelaPreco, tprAtivarRequest, tprAtivarResponse)           \
    OP(SuspenderTabelaPreco, tprSuspenderRequest, tprSuspenderResponse)  \
    OP(AtualizarProdutos, tprAtualizarRequest, tprAtualizarResponse)
ZEFRA_SOAP_INTERFACE(TabelaPrecosSoap)

}  // namespace zefra::SOAPTabelaPreco

#undef ZEFRA_SOAP_MODULE
