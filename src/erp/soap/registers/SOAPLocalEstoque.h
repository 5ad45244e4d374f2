/*
 * Declares the records and the typed interface for listing stock locations one page at a time. The
 * single operation, ListarLocaisEstoque, takes a page number and a page size, both required, and
 * returns paging counters with a required list of locaisEncontrados. Every element inside a
 * location is optional, so code reading one has to allow for absent values.
 */
#pragma once

// The stock locations.

#include "platform/soap/SoapRecord.h"

// Holds until the #undef at the end, so it does not leak into files that include this header.
#define ZEFRA_SOAP_MODULE SOAPLocalEstoque

namespace zefra::SOAPLocalEstoque {

// Returns a reference to one shared object, built on first use.
const soap::SoapModuleDesc& soapModule();
// The location record comes before the response that lists it, the reverse of the class list in
// the source file.
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPLocalEstoque_locaisListarRequest(F) \
    F(Int64, Req, nPagina, _)                                \
    F(Int64, Req, nRegPorPagina, _)
ZEFRA_SOAP_RECORD(locaisListarRequest)

#define ZEFRA_FIELDS_SOAPLocalEstoque_locaisEncontrados(F) \
    F(Int64, Opt, codigo_local_estoque, _)                 \
    F(Text, Opt, codigo, _)                                \
    F(Text, Opt, descricao, _)                             \
    F(Text, Opt, tipo, _)                                  \
    F(Text, Opt, padrao, _)                                \
    F(Text, Opt, inativo, _)                               \
    F(Int64, Opt, codigo_cliente, _)                       \
    F(Text, Opt, dispOrdemProducao, _)                     \
    F(Text, Opt, dispConsumoOP, _)                         \
    F(Text, Opt, dispRemessa, _)                           \
    F(Text, Opt, dispVenda, _)                             \
    F(Text, Opt, dInc, _)                                  \
    F(Text, Opt, hInc, _)                                  \
    F(Text, Opt, uInc, _)                                  \
    F(Text, Opt, dAlt, _)                                  \
    F(Text, Opt, hAlt, _)                                  \
    F(Text, Opt, uAlt, _)
ZEFRA_SOAP_RECORD(locaisEncontrados)

#define ZEFRA_FIELDS_SOAPLocalEstoque_locaisListarResponse(F) \
    F(Int64, Req, nPagina, _)                                 \
    F(Int64, Req, nTotPaginas, _)                             \
    F(Int64, Req, nRegistros, _)                              \
    F(Int64, Req, nTotRegistros, _)                           \
    F(List, Req, locaisEncontrados, locaisEncontrados)
ZEFRA_SOAP_RECORD(locaisListarResponse)

#define ZEFRA_OPS_SOAPLocalEstoque(OP) \
    OP(ListarLocaisEstoque, locaisListarRequest, locaisListarResponse)
ZEFRA_SOAP_INTERFACE(LocalEstoqueSoap)
ZEFRA_SOAP_FACTORY(LocalEstoqueSoap)

}  // namespace zefra::SOAPLocalEstoque

#undef ZEFRA_SOAP_MODULE
