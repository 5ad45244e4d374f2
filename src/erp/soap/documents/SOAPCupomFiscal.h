/*
 * Declares two parallel paged queries on consumer receipts, one for payments and one for items. In
 * each, the request carries a page number, a page size and date limits, and the response carries
 * page counters and a list of flat entries. There is no receipt record above the entries: the
 * receipt's own data is repeated in each of them, so a reader groups entries by nIdCupom to get
 * back to a receipt. The operation list at the end joins requests and responses, and the source
 * file holds the same pairs as strings.
 */
#pragma once

// Consumer receipts: pages of their payments or of their items. The IMS export
// reads the receipt items of each day through it.

#include "platform/soap/SoapRecord.h"

// Has to be set before the first ZEFRA_SOAP_ macro below, since those are given class names
// without the service name that the ZEFRA_FIELDS_ and ZEFRA_OPS_ macros carry. It is undefined on
// the last line, so that a source can include this header next to that of another service and each
// works with its own value.
#define ZEFRA_SOAP_MODULE SOAPCupomFiscal

namespace zefra::SOAPCupomFiscal {

// Returns the one description shared by callers, with both operations marked as not changing ERP
// data. To read a whole period, a caller repeats the operation page by page: nPagina and
// nRegPorPagina are required in the request, and nTotPaginas in the answer gives the number of
// pages. These names differ from those of the contract, billing-stage and invoice listings, which
// use pagina and total_de_paginas, so paging code written for those does not fit here unchanged.
const soap::SoapModuleDesc& soapModule();
// The first thirteen fields of pagamentos and itens, nIdCupom to seqItem, are the same. Since
// nValorCupom is one of them, adding it up over entries counts a receipt more than once: three
// items of a receipt of 90 would give 270, so sum vItem for items instead. The requests filter by
// page and dates alone, so cancelled or returned receipts have to be told apart by cCupomCancelado
// and cCupomDevolvido in the entries. In pagamentos only nValorDocumento is required and in itens
// nothing is, so a reader must cope with absent values. nSerieCupom and nNumAutorizacaoTEF are
// Text despite their prefix.
ZEFRA_SOAP_HEADERS()

// Page, page size and date filters: issue, due, payment, forecast, inclusion and change dates, each
// as a from/to pair.
#define ZEFRA_FIELDS_SOAPCupomFiscal_cfcPagamentosRequest(F) \
    F(Int64, Req, nPagina, _)                                \
    F(Int64, Req, nRegPorPagina, _)                          \
    F(Text, Opt, dDtEmisDe, _)                               \
    F(Text, Opt, dDtEmisAte, _)                              \
    F(Text, Opt, dDtVencDe, _)                               \
    F(Text, Opt, dDtVencAte, _)                              \
    F(Text, Opt, dDtPagtoDe, _)                              \
    F(Text, Opt, dDtPagtoAte, _)                             \
    F(Text, Opt, dDtPrevDe, _)                               \
    F(Text, Opt, dDtPrevAte, _)                              \
    F(Text, Opt, dDtIncDe, _)                                \
    F(Text, Opt, dDtIncAte, _)                               \
    F(Text, Opt, dDtAltDe, _)                                \
    F(Text, Opt, dDtAltAte, _)
ZEFRA_SOAP_RECORD(cfcPagamentosRequest)

// One payment of one receipt.
#define ZEFRA_FIELDS_SOAPCupomFiscal_pagamentos(F) \
    F(Int64, Opt, nIdCupom, _)                     \
    F(Text, Opt, cModeloCupom, _)                  \
    F(Int64, Opt, seqCaixa, _)                     \
    F(Int64, Opt, seqCupom, _)                     \
    F(Int64, Opt, nNumCupom, _)                    \
    F(Decimal, Opt, nValorCupom, _)                \
    F(Text, Opt, dDtEmissaoCupom, _)               \
    F(Text, Opt, cHrEmisaoCupom, _)                \
    F(Text, Opt, cChaveCupom, _)                   \
    F(Text, Opt, nSerieCupom, _)                   \
    F(Text, Opt, cCupomCancelado, _)               \
    F(Text, Opt, cCupomDevolvido, _)               \
    F(Int64, Opt, seqItem, _)                      \
    F(Text, Opt, cItemAgrupado, _)                 \
    F(Decimal, Opt, nValorItem, _)                 \
    F(Text, Opt, nNumAutorizacaoTEF, _)            \
    F(Text, Opt, NSU, _)                           \
    F(Int64, Opt, nParcelaTEF, _)                  \
    F(Text, Opt, cRedeTEF, _)                      \
    F(Text, Opt, cTipoCartaoTEF, _)                \
    F(Decimal, Opt, nValorTEF, _)                  \
    F(Int64, Opt, nCodTitulo, _)                   \
    F(Text, Opt, cCategoria, _)                    \
    F(Text, Opt, xCategoria, _)                    \
    F(Int64, Opt, idContaCorrente, _)              \
    F(Text, Opt, xContaCorrente, _)                \
    F(Text, Opt, cTipoDoc, _)                      \
    F(Text, Opt, cNumParcela, _)                   \
    F(Decimal, Req, nValorDocumento, _)            \
    F(Text, Opt, cNumeroDocumento, _)              \
    F(Text, Opt, cNumeroDocFiscal, _)              \
    F(Text, Opt, dDtEmissao, _)                    \
    F(Text, Opt, dDtRegistro, _)                   \
    F(Text, Opt, dDtVencimento, _)                 \
    F(Text, Opt, dDtPrevisao, _)                   \
    F(Text, Opt, dDtPagamento, _)                  \
    F(Text, Opt, dDtInclusao, _)                   \
    F(Text, Opt, dDtAlteracao, _)                  \
    F(Text, Opt, cDRE, _)                          \
    F(Text, Opt, cBanco, _)                        \
    F(Int64, Opt, idCliente, _)                    \
    F(Text, Opt, cCpfCnpjCliente, _)               \
    F(Text, Opt, cRazaoSocialCliente, _)           \
    F(Text, Opt, cLiquidado, _)                    \
    F(Decimal, Opt, nValPago, _)                   \
    F(Decimal, Opt, nValAberto, _)
ZEFRA_SOAP_RECORD(pagamentos)

// One page of payments.
#define ZEFRA_FIELDS_SOAPCupomFiscal_cfcPagamentosResponse(F) \
    F(Int64, Req, nPagina, _)                                 \
    F(Int64, Req, nTotPaginas, _)                             \
    F(Int64, Req, nRegistros, _)                              \
    F(Int64, Req, nTotRegistros, _)                           \
    F(List, Req, pagamentos, pagamentos)
ZEFRA_SOAP_RECORD(cfcPagamentosResponse)

// Page, page size and date filters: issue, inclusion and change dates as from/to pairs.
#define ZEFRA_FIELDS_SOAPCupomFiscal_cfcItensRequest(F) \
    F(Int64, Req, nPagina, _)                           \
    F(Int64, Req, nRegPorPagina, _)                     \
    F(Text, Opt, dDtEmisDe, _)                          \
    F(Text, Opt, dDtEmisAte, _)                         \
    F(Text, Opt, dDtIncDe, _)                           \
    F(Text, Opt, dDtIncAte, _)                          \
    F(Text, Opt, dDtAltDe, _)                           \
    F(Text, Opt, dDtAltAte, _)
ZEFRA_SOAP_RECORD(cfcItensRequest)

// One item of one receipt.
#define ZEFRA_FIELDS_SOAPCupomFiscal_itens(F) \
    F(Int64, Opt, nIdCupom, _)                \
    F(Text, Opt, cModeloCupom, _)             \
    F(Int64, Opt, seqCaixa, _)                \
    F(Int64, Opt, seqCupom, _)                \
    F(Int64, Opt, nNumCupom, _)               \
    F(Decimal, Opt, nValorCupom, _)           \
    F(Text, Opt, dDtEmissaoCupom, _)          \
    F(Text, Opt, cHrEmisaoCupom, _)           \
    F(Text, Opt, cChaveCupom, _)              \
    F(Text, Opt, nSerieCupom, _)              \
    F(Text, Opt, cCupomCancelado, _)          \
    F(Text, Opt, cCupomDevolvido, _)          \
    F(Int64, Opt, seqItem, _)                 \
    F(Text, Opt, dDtInclusao, _)              \
    F(Text, Opt, dDtAlteracao, _)             \
    F(Int64, Opt, idCliente, _)               \
    F(Text, Opt, cCpfCnpjCliente, _)          \
    F(Text, Opt, cRazaoSocialCliente, _)      \
    F(Text, Opt, cItemCancelado, _)           \
    F(Text, Opt, cItemDevolvido, _)           \
    F(Int64, Opt, idItem, _)                  \
    F(Int64, Opt, idProduto, _)               \
    F(Int64, Opt, idMovEstoque, _)            \
    F(Int64, Opt, idAjusteEstoque, _)         \
    F(Int64, Opt, idLocalEstoque, _)          \
    F(Int64, Opt, idAjusteCanc, _)            \
    F(Int64, Opt, idMovCanc, _)               \
    F(Text, Opt, cNaoMovEstoque, _)           \
    F(Decimal, Opt, nQuant, _)                \
    F(Decimal, Opt, vUnit, _)                 \
    F(Decimal, Opt, vDesc, _)                 \
    F(Decimal, Opt, vAcresc, _)               \
    F(Decimal, Opt, vItem, _)                 \
    F(Decimal, Opt, nQuantDev, _)             \
    F(Text, Opt, emiProduto, _)               \
    F(Text, Opt, xProd, _)                    \
    F(Text, Opt, cUn, _)
ZEFRA_SOAP_RECORD(itens)

// One page of receipt items.
#define ZEFRA_FIELDS_SOAPCupomFiscal_cfcItensResponse(F) \
    F(Int64, Req, nPagina, _)                            \
    F(Int64, Req, nTotPaginas, _)                        \
    F(Int64, Req, nRegistros, _)                         \
    F(Int64, Req, nTotRegistros, _)                      \
    F(List, Req, itens, itens)
ZEFRA_SOAP_RECORD(cfcItensResponse)

#define ZEFRA_OPS_SOAPCupomFiscal(OP)                                 \
    OP(CuponsPagamentos, cfcPagamentosRequest, cfcPagamentosResponse) \
    OP(CuponsItens, cfcItensRequest, cfcItensResponse)
ZEFRA_SOAP_INTERFACE(CupomFiscalConsultarSoap)
ZEFRA_SOAP_FACTORY(CupomFiscalConsultarSoap)

}  // namespace zefra::SOAPCupomFiscal

#undef ZEFRA_SOAP_MODULE
