#pragma once

// Stock query: positions, movements and pending balances.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPConsultaEstoque

namespace zefra::SOAPConsultaEstoque {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPConsultaEstoque_lista_produtos(F) \
    F(Int64, Opt, nCodProd, _)                             \
    F(Text, Opt, cCodInt, _)                               \
    F(Text, Opt, cCodigo, _)
ZEFRA_SOAP_RECORD(lista_produtos)

#define ZEFRA_FIELDS_SOAPConsultaEstoque_ListarEstPosRequest(F) \
    F(Int64, Req, nPagina, _)                                   \
    F(Int64, Req, nRegPorPagina, _)                             \
    F(Text, Opt, dDataPosicao, _)                               \
    F(Text, Opt, cExibeTodos, _)                                \
    F(Text, Opt, cExibeApenasPDV, _)                            \
    F(Text, Opt, cExibeApenasMarketplace, _)                    \
    F(Int64, Opt, codigo_local_estoque, _)                      \
    F(Text, Opt, lista_local_estoque, _)                        \
    F(Text, Opt, cTipoItem, _)                                  \
    F(List, Opt, lista_produtos, lista_produtos)
ZEFRA_SOAP_RECORD(ListarEstPosRequest)

#define ZEFRA_FIELDS_SOAPConsultaEstoque_produtos(F) \
    F(Int64, Opt, nCodProd, _)                       \
    F(Text, Opt, cCodInt, _)                         \
    F(Text, Opt, cCodigo, _)                         \
    F(Text, Opt, cDescricao, _)                      \
    F(Decimal, Opt, nPrecoUnitario, _)               \
    F(Decimal, Opt, nSaldo, _)                       \
    F(Decimal, Opt, nCMC, _)                         \
    F(Decimal, Opt, nPendente, _)                    \
    F(Decimal, Opt, estoque_minimo, _)               \
    F(Int64, Opt, codigo_local_estoque, _)           \
    F(Decimal, Opt, reservado, _)                    \
    F(Decimal, Opt, fisico, _)
ZEFRA_SOAP_RECORD(produtos)

#define ZEFRA_FIELDS_SOAPConsultaEstoque_ListarEstPosResponse(F) \
    F(Int64, Req, nPagina, _)                                    \
    F(Int64, Req, nTotPaginas, _)                                \
    F(Int64, Req, nRegistros, _)                                 \
    F(Int64, Req, nTotRegistros, _)                              \
    F(Text, Opt, dDataPosicao, _)                                \
    F(List, Opt, produtos, produtos)
ZEFRA_SOAP_RECORD(ListarEstPosResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPConsultaEstoque_estoque_mov_consulta_cadastro(F)
ZEFRA_SOAP_RECORD(estoque_mov_consulta_cadastro)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPConsultaEstoque_estoque_mov_consulta_cadastro_resposta(F)
ZEFRA_SOAP_RECORD(estoque_mov_consulta_cadastro_resposta)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPConsultaEstoque_estoqueMovimentoRequest(F)
ZEFRA_SOAP_RECORD(estoqueMovimentoRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPConsultaEstoque_movPeriodo(F)
ZEFRA_SOAP_RECORD(movPeriodo)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPConsultaEstoque_movProduto(F) F(List, Opt, movPeriodo, movPeriodo)
ZEFRA_SOAP_RECORD(movProduto)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPConsultaEstoque_estoqueMovimentoResponse(F) \
    F(List, Opt, movProduto, movProduto)
ZEFRA_SOAP_RECORD(estoqueMovimentoResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPConsultaEstoque_estoque_listar_pendente_request(F)
ZEFRA_SOAP_RECORD(estoque_listar_pendente_request)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPConsultaEstoque_saldo_pendente_lista(F)
ZEFRA_SOAP_RECORD(saldo_pendente_lista)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPConsultaEstoque_estoque_listar_pendente_response(F) \
    F(List, Opt, saldo_pendente_lista, saldo_pendente_lista)
ZEFRA_SOAP_RECORD(estoque_listar_pendente_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPConsultaEstoque_ListarMovEstoqueRequest(F)
ZEFRA_SOAP_RECORD(ListarMovEstoqueRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPConsultaEstoque_movProdutoListar(F)
ZEFRA_SOAP_RECORD(movProdutoListar)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPConsultaEstoque_ListarMovEstoqueResponse(F) \
    F(List, Opt, movProdutoListar, movProdutoListar)
ZEFRA_SOAP_RECORD(ListarMovEstoqueResponse)

#define ZEFRA_OPS_SOAPConsultaEstoque(OP)                                                      \
    OP(PosicaoEstoque, estoque_mov_consulta_cadastro, estoque_mov_consulta_cadastro_resposta)  \
    OP(MovimentoEstoque, estoqueMovimentoRequest, estoqueMovimentoResponse)                    \
    OP(ListarPosEstoque, ListarEstPosRequest, ListarEstPosResponse)                            \
    OP(ListarSaldoPendente, estoque_listar_pendente_request, estoque_listar_pendente_response) \
    OP(ListarMovimentoEstoque, ListarMovEstoqueRequest, ListarMovEstoqueResponse)
ZEFRA_SOAP_INTERFACE(ConsultaEstoqueSoap)
ZEFRA_SOAP_FACTORY(ConsultaEstoqueSoap)

}  // namespace zefra::SOAPConsultaEstoque

#undef ZEFRA_SOAP_MODULE
