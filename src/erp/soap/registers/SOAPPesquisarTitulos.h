/*
 * Declares the records and operations of a SOAP service that searches financial titles. Each
 * record is a field-list macro followed by ZEFRA_SOAP_RECORD, and a record that nests another
 * comes after it, so the inner type already exists when it is named. A search sends
 * ltPesquisarRequest and gets ltPesquisarResponse, whose titulosEncontrados entries each join one
 * cabecTitulo, a list of lancamentos and one resumo. Two more operations deal with deleted titles
 * and with a boleto link, and their records list few fields or none. The closing operation list
 * pairs each operation with its request and response for the interface and factory macros.
 */
#pragma once

// The search of financial titles with their payments.

#include "platform/soap/SoapRecord.h"

// The macros below receive only short names such as resumo, while the field lists carry the
// service in theirs, as in ZEFRA_FIELDS_SOAPPesquisarTitulos_resumo. This token supplies the
// missing part, so it must be defined before the first ZEFRA_SOAP macro and be spelled exactly as
// in the list names and the namespace. The #undef at the end of the header matters as much: other
// service headers define the same macro with another value, and including two of them in one
// source would otherwise redefine it.
#define ZEFRA_SOAP_MODULE SOAPPesquisarTitulos

namespace zefra::SOAPPesquisarTitulos {

// Gives read-only access to the descriptor of this service. The other services declare a function
// with the same name and signature, and only the enclosing namespace keeps them apart, so callers
// outside it need the qualified form SOAPPesquisarTitulos::soapModule().
const soap::SoapModuleDesc& soapModule();
// In the lists below a row gives the kind, Req or Opt, the element name and the nested record,
// with _ for plain values. Go by the kind and not by the name's prefix: cCodProjeto in cabecTitulo
// is Int64, while nValorFixo in departamentos is Text. Dates are Text too, so the field type does
// not enforce a date format. In the search request only nPagina and nRegPorPagina are Req. Ranges
// use two fields, such as dDtVencDe and dDtVencAte. Don't put a // comment inside a list: the
// trailing backslash joins the lines first, so the comment would swallow the rows after it.
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPPesquisarTitulos_ltPesquisarRequest(F) \
    F(Int64, Req, nPagina, _)                                   \
    F(Int64, Req, nRegPorPagina, _)                             \
    F(Text, Opt, cOrdenarPor, _)                                \
    F(Text, Opt, cOrdemDecrescente, _)                          \
    F(Int64, Opt, nCodTitulo, _)                                \
    F(Text, Opt, cCodIntTitulo, _)                              \
    F(Text, Opt, cNumTitulo, _)                                 \
    F(Text, Opt, dDtEmisDe, _)                                  \
    F(Text, Opt, dDtEmisAte, _)                                 \
    F(Text, Opt, dDtVencDe, _)                                  \
    F(Text, Opt, dDtVencAte, _)                                 \
    F(Text, Opt, dDtPagtoDe, _)                                 \
    F(Text, Opt, dDtPagtoAte, _)                                \
    F(Text, Opt, dDtPrevDe, _)                                  \
    F(Text, Opt, dDtPrevAte, _)                                 \
    F(Text, Opt, dDtRegDe, _)                                   \
    F(Text, Opt, dDtRegAte, _)                                  \
    F(Int64, Opt, nCodCliente, _)                               \
    F(Text, Opt, cCPFCNPJCliente, _)                            \
    F(Int64, Opt, nCodCtr, _)                                   \
    F(Text, Opt, cNumCtr, _)                                    \
    F(Int64, Opt, nCodOS, _)                                    \
    F(Text, Opt, cNumOS, _)                                     \
    F(Int64, Opt, nCodCC, _)                                    \
    F(Text, Opt, cStatus, _)                                    \
    F(Text, Opt, cNatureza, _)                                  \
    F(Text, Opt, cTipo, _)                                      \
    F(Text, Opt, cOperacao, _)                                  \
    F(Text, Opt, cNumDocFiscal, _)                              \
    F(Text, Opt, cCodigoBarras, _)                              \
    F(Int64, Opt, nCodProjeto, _)                               \
    F(Int64, Opt, nCodVendedor, _)                              \
    F(Int64, Opt, nCodComprador, _)                             \
    F(Text, Opt, cCodCateg, _)                                  \
    F(Text, Opt, dDtIncDe, _)                                   \
    F(Text, Opt, dDtIncAte, _)                                  \
    F(Text, Opt, dDtAltDe, _)                                   \
    F(Text, Opt, dDtAltAte, _)                                  \
    F(Text, Opt, dDtCancDe, _)                                  \
    F(Text, Opt, dDtCancAte, _)                                 \
    F(Text, Opt, cChaveNFe, _)
ZEFRA_SOAP_RECORD(ltPesquisarRequest)

#define ZEFRA_FIELDS_SOAPPesquisarTitulos_aCodCateg(F) \
    F(Text, Opt, cCodCateg, _)                         \
    F(Decimal, Req, nValor, _)                         \
    F(Decimal, Req, nPerc, _)
ZEFRA_SOAP_RECORD(aCodCateg)

#define ZEFRA_FIELDS_SOAPPesquisarTitulos_departamentos(F) \
    F(Text, Opt, cCodDepartamento, _)                      \
    F(Decimal, Opt, nDistrPercentual, _)                   \
    F(Decimal, Opt, nDistrValor, _)                        \
    F(Text, Opt, nValorFixo, _)
ZEFRA_SOAP_RECORD(departamentos)

#define ZEFRA_FIELDS_SOAPPesquisarTitulos_cabecTitulo(F) \
    F(Int64, Opt, nCodTitulo, _)                         \
    F(Text, Opt, cCodIntTitulo, _)                       \
    F(Text, Opt, cNumTitulo, _)                          \
    F(Text, Opt, dDtEmissao, _)                          \
    F(Text, Opt, dDtVenc, _)                             \
    F(Text, Opt, dDtPrevisao, _)                         \
    F(Text, Opt, dDtPagamento, _)                        \
    F(Int64, Opt, nCodCliente, _)                        \
    F(Text, Opt, cCPFCNPJCliente, _)                     \
    F(Int64, Opt, nCodCtr, _)                            \
    F(Text, Opt, cNumCtr, _)                             \
    F(Int64, Opt, nCodOS, _)                             \
    F(Text, Opt, cNumOS, _)                              \
    F(Int64, Opt, nCodCC, _)                             \
    F(Text, Opt, cStatus, _)                             \
    F(Text, Opt, cNatureza, _)                           \
    F(Text, Opt, cTipo, _)                               \
    F(Text, Opt, cOperacao, _)                           \
    F(Text, Opt, cNumDocFiscal, _)                       \
    F(Text, Opt, cCodCateg, _)                           \
    F(List, Opt, aCodCateg, aCodCateg)                   \
    F(Text, Opt, cNumParcela, _)                         \
    F(Decimal, Req, nValorTitulo, _)                     \
    F(Decimal, Opt, nValorPIS, _)                        \
    F(Text, Opt, cRetPIS, _)                             \
    F(Decimal, Opt, nValorCOFINS, _)                     \
    F(Text, Opt, cRetCOFINS, _)                          \
    F(Decimal, Opt, nValorCSLL, _)                       \
    F(Text, Opt, cRetCSLL, _)                            \
    F(Decimal, Opt, nValorIR, _)                         \
    F(Text, Opt, cRetIR, _)                              \
    F(Decimal, Opt, nValorISS, _)                        \
    F(Text, Opt, cRetISS, _)                             \
    F(Decimal, Opt, nValorINSS, _)                       \
    F(Text, Opt, cRetINSS, _)                            \
    F(Text, Opt, observacao, _)                          \
    F(Int64, Opt, cCodProjeto, _)                        \
    F(Int64, Opt, cCodVendedor, _)                       \
    F(Int64, Opt, nCodComprador, _)                      \
    F(Text, Opt, cCodigoBarras, _)                       \
    F(Text, Opt, cNSU, _)                                \
    F(Int64, Opt, nCodNF, _)                             \
    F(Text, Opt, dDtRegistro, _)                         \
    F(Text, Opt, cNumBoleto, _)                          \
    F(Text, Opt, cChaveNFe, _)                           \
    F(Text, Opt, cOrigem, _)                             \
    F(Int64, Opt, nCodTitRepet, _)                       \
    F(Text, Opt, dDtCanc, _)                             \
    F(List, Opt, departamentos, departamentos)
ZEFRA_SOAP_RECORD(cabecTitulo)

#define ZEFRA_FIELDS_SOAPPesquisarTitulos_lancamentos(F) \
    F(Int64, Opt, nCodLanc, _)                           \
    F(Text, Opt, cCodIntLanc, _)                         \
    F(Int64, Opt, nIdLancCC, _)                          \
    F(Text, Opt, dDtLanc, _)                             \
    F(Decimal, Opt, nValLanc, _)                         \
    F(Decimal, Opt, nMulta, _)                           \
    F(Decimal, Opt, nDesconto, _)                        \
    F(Decimal, Opt, nJuros, _)                           \
    F(Int64, Opt, nCodCC, _)                             \
    F(Text, Opt, cNatureza, _)                           \
    F(Text, Opt, cObsLanc, _)
ZEFRA_SOAP_RECORD(lancamentos)

#define ZEFRA_FIELDS_SOAPPesquisarTitulos_resumo(F) \
    F(Text, Opt, cLiquidado, _)                     \
    F(Decimal, Opt, nValPago, _)                    \
    F(Decimal, Opt, nValAberto, _)                  \
    F(Decimal, Opt, nDesconto, _)                   \
    F(Decimal, Opt, nJuros, _)                      \
    F(Decimal, Opt, nMulta, _)                      \
    F(Decimal, Opt, nValLiquido, _)
ZEFRA_SOAP_RECORD(resumo)

#define ZEFRA_FIELDS_SOAPPesquisarTitulos_titulosEncontrados(F) \
    F(Object, Req, cabecTitulo, cabecTitulo)                    \
    F(List, Req, lancamentos, lancamentos)                      \
    F(Object, Req, resumo, resumo)
ZEFRA_SOAP_RECORD(titulosEncontrados)

#define ZEFRA_FIELDS_SOAPPesquisarTitulos_ltPesquisarResponse(F) \
    F(Int64, Req, nPagina, _)                                    \
    F(Int64, Req, nTotPaginas, _)                                \
    F(Int64, Req, nRegistros, _)                                 \
    F(Int64, Req, nTotRegistros, _)                              \
    F(List, Req, titulosEncontrados, titulosEncontrados)
ZEFRA_SOAP_RECORD(ltPesquisarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPPesquisarTitulos_ltListarExcluidosRequest(F)
ZEFRA_SOAP_RECORD(ltListarExcluidosRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPPesquisarTitulos_titulosExcluidos(F)
ZEFRA_SOAP_RECORD(titulosExcluidos)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPPesquisarTitulos_ltListarExcluidosResponse(F) \
    F(List, Opt, titulosExcluidos, titulosExcluidos)
ZEFRA_SOAP_RECORD(ltListarExcluidosResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPPesquisarTitulos_ltLinkBoletoRequest(F)
ZEFRA_SOAP_RECORD(ltLinkBoletoRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPPesquisarTitulos_ltLinkBoletoResponse(F)
ZEFRA_SOAP_RECORD(ltLinkBoletoResponse)

#define ZEFRA_OPS_SOAPPesquisarTitulos(OP)                                      \
    OP(PesquisarLancamentos, ltPesquisarRequest, ltPesquisarResponse)           \
    OP(PesquisarExcluidos, ltListarExcluidosRequest, ltListarExcluidosResponse) \
    OP(ObterURLBoleto, ltLinkBoletoRequest, ltLinkBoletoResponse)
ZEFRA_SOAP_INTERFACE(PesquisarTitulosSoap)
ZEFRA_SOAP_FACTORY(PesquisarTitulosSoap)

}  // namespace zefra::SOAPPesquisarTitulos

#undef ZEFRA_SOAP_MODULE
