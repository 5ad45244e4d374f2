/*
 * Describes the whole-invoice messages of the service and binds them to six operations. Each
 * message is a macro list of fields that ZEFRA_SOAP_RECORD turns into a class, and small records
 * are nested into larger ones: nrNF goes into nfRelacionada, that into infAdic, and infAdic into
 * the include request and the read answer. Item data comes from the included header as the
 * produtos list. Messages with equal content share one field list. The operation list at the end
 * pairs each request with its response, so it has to follow all the records it names.
 */
#pragma once

// Inbound invoices: include, alter, read, list, status and delete.

#include "erp/soap/documents/SOAPNFEntradaProdutos.h"

// This has to come after the include above. The products header sets the same name and undefines
// it at its end, so a definition placed before the include would be gone by the time the records
// below expand. The value must match the namespace and the middle part of the macro names: the
// record cabec goes with ZEFRA_FIELDS_SOAPNFEntrada_cabec, and the interface with
// ZEFRA_OPS_SOAPNFEntrada. It is undefined again at the end so that another binding's header can
// set its own value in the same translation unit.
#define ZEFRA_SOAP_MODULE SOAPNFEntrada

namespace zefra::SOAPNFEntrada {

// Header.
#define ZEFRA_FIELDS_SOAPNFEntrada_cabec(F) \
    F(Int64, Opt, nCodNotaEnt, _)           \
    F(Text, Opt, cCodIntNotaEnt, _)         \
    F(Int64, Opt, nCodCli, _)               \
    F(Text, Opt, cCodIntCli, _)             \
    F(Text, Opt, dPrevisao, _)              \
    F(Int64, Opt, nCodVend, _)              \
    F(Text, Opt, cNumeroNotaEnt, _)
// Each field list must be defined before its record line. An entry gives kind, presence, name and
// class; plain values put _ as the class, while Object and List name a record declared earlier.
// Some lists forward F to another: neAlterarRequest takes all seven entries of neIncluirRequest,
// and notas all eight of neConsultarResponse, so a field added to the source list appears in both
// classes. neExcluirResponse keeps its own list, because it uses cDescStatus where
// neIncluirResponse has cDesStatus and has no cNumeroNotaEnt. Dates and times are Text, so their
// format is not checked by the field type.
ZEFRA_SOAP_RECORD(cabec)

// Freight: carrier, freight type, plate and state, volumes, weights, freight, insurance and other
// costs, seal, carrier registration, own vehicle.
#define ZEFRA_FIELDS_SOAPNFEntrada_frete(F) \
    F(Int64, Opt, nCodTransp, _)            \
    F(Text, Opt, cTpFrete, _)               \
    F(Text, Opt, cPlaca, _)                 \
    F(Text, Opt, cUF, _)                    \
    F(Int64, Opt, nQtdVol, _)               \
    F(Text, Opt, cEspVol, _)                \
    F(Text, Opt, cMarVol, _)                \
    F(Text, Opt, cNumVol, _)                \
    F(Decimal, Opt, nPesoLiq, _)            \
    F(Decimal, Opt, nPesoBruto, _)          \
    F(Decimal, Opt, nValFrete, _)           \
    F(Decimal, Opt, nValSeguro, _)          \
    F(Decimal, Opt, nValOutras, _)          \
    F(Text, Opt, cNumeroLacre, _)           \
    F(Text, Opt, cRegistroTransp, _)        \
    F(Text, Opt, cVeiculoProprio, _)
ZEFRA_SOAP_RECORD(frete)

// Exit date and time, nature of the operation, intermediary and presence indicators.
#define ZEFRA_FIELDS_SOAPNFEntrada_outrosDet(F) \
    F(Text, Opt, dDataSaida, _)                 \
    F(Text, Opt, cHoraSaida, _)                 \
    F(Text, Opt, cNatOperacao, _)               \
    F(Text, Opt, indIntermediario, _)           \
    F(Text, Opt, indPresenca, _)                \
    F(Text, Opt, identIntermediario, _)         \
    F(Text, Opt, cnpjIntermediario, _)
ZEFRA_SOAP_RECORD(outrosDet)

// A referenced rural producer's invoice.
#define ZEFRA_FIELDS_SOAPNFEntrada_nrProdutorRural(F) \
    F(Text, Opt, cAcaoItem, _)                        \
    F(Text, Opt, nrNumero, _)                         \
    F(Text, Opt, nrSerie, _)                          \
    F(Text, Opt, nrDtEmissao, _)                      \
    F(Text, Opt, nrCnpjCpf, _)                        \
    F(Text, Opt, nrIE, _)                             \
    F(Text, Opt, nrUF, _)
ZEFRA_SOAP_RECORD(nrProdutorRural)

// A referenced NF-e by access key.
#define ZEFRA_FIELDS_SOAPNFEntrada_nrNF(F) \
    F(Text, Opt, cAcaoItem, _)             \
    F(Text, Opt, nrChave, _)
ZEFRA_SOAP_RECORD(nrNF)

// A referenced fiscal coupon.
#define ZEFRA_FIELDS_SOAPNFEntrada_nrCupomFiscal(F) \
    F(Text, Opt, cAcaoItem, _)                      \
    F(Text, Opt, nrCOO, _)                          \
    F(Text, Opt, nrNumeroECF, _)
ZEFRA_SOAP_RECORD(nrCupomFiscal)

// A referenced model 1/1A invoice.
#define ZEFRA_FIELDS_SOAPNFEntrada_nrModelo1_1A(F) \
    F(Text, Opt, cAcaoItem, _)                     \
    F(Text, Opt, nrNumero, _)                      \
    F(Text, Opt, nrSerie, _)                       \
    F(Text, Opt, nrDtEmissao, _)                   \
    F(Text, Opt, nrCnpjCpf, _)                     \
    F(Text, Opt, nrUF, _)
ZEFRA_SOAP_RECORD(nrModelo1_1A)

// Referenced documents.
#define ZEFRA_FIELDS_SOAPNFEntrada_nfRelacionada(F) \
    F(Text, Opt, cChaveRef, _)                      \
    F(Text, Opt, nNFRef, _)                         \
    F(Text, Opt, cSerieRef, _)                      \
    F(Text, Opt, dtEmissaoRef, _)                   \
    F(Text, Opt, cnpjEmitRef, _)                    \
    F(Text, Opt, cUfRef, _)                         \
    F(Text, Opt, nNfPR, _)                          \
    F(Text, Opt, cSeriePR, _)                       \
    F(Text, Opt, dtEmissaoPR, _)                    \
    F(Text, Opt, cnpjPR, _)                         \
    F(Text, Opt, InscrEstPR, _)                     \
    F(Text, Opt, cUfPR, _)                          \
    F(Text, Opt, nCOORef, _)                        \
    F(Text, Opt, nECFRef, _)                        \
    F(List, Req, nrProdutorRural, nrProdutorRural)  \
    F(List, Req, nrNF, nrNF)                        \
    F(List, Req, nrCupomFiscal, nrCupomFiscal)      \
    F(List, Req, nrModelo1_1A, nrModelo1_1A)
ZEFRA_SOAP_RECORD(nfRelacionada)

// Additional information.
#define ZEFRA_FIELDS_SOAPNFEntrada_infAdic(F) \
    F(Text, Opt, cCodCateg, _)                \
    F(Text, Opt, cContato, _)                 \
    F(Int64, Opt, nCodProj, _)                \
    F(Text, Opt, cPedido, _)                  \
    F(Object, Req, outrosDet, outrosDet)      \
    F(Text, Opt, cDadosAdic, _)               \
    F(Text, Opt, cConsFinal, _)               \
    F(Object, Req, nfRelacionada, nfRelacionada)
ZEFRA_SOAP_RECORD(infAdic)

#define ZEFRA_FIELDS_SOAPNFEntrada_email(F) F(Text, Opt, cEmail, _)
ZEFRA_SOAP_RECORD(email)

#define ZEFRA_FIELDS_SOAPNFEntrada_obs(F) F(Text, Opt, cObs, _)
ZEFRA_SOAP_RECORD(obs)

// Department distribution.
#define ZEFRA_FIELDS_SOAPNFEntrada_departamentos(F) \
    F(Text, Opt, cCodDepto, _)                      \
    F(Decimal, Opt, nValor, _)                      \
    F(Decimal, Opt, nPerc, _)
ZEFRA_SOAP_RECORD(departamentos)

// The invoice to include or to alter.
#define ZEFRA_FIELDS_SOAPNFEntrada_neIncluirRequest(F) \
    F(Object, Req, cabec, cabec)                       \
    F(Object, Req, frete, frete)                       \
    F(Object, Req, infAdic, infAdic)                   \
    F(Object, Req, email, email)                       \
    F(Object, Req, obs, obs)                           \
    F(List, Req, produtos, produtos)                   \
    F(Object, Req, departamentos, departamentos)
ZEFRA_SOAP_RECORD(neIncluirRequest)

// The same elements as neIncluirRequest.
#define ZEFRA_FIELDS_SOAPNFEntrada_neAlterarRequest(F) \
    ZEFRA_FIELDS_SOAPNFEntrada_neIncluirRequest(F)
ZEFRA_SOAP_RECORD(neAlterarRequest)

// Status answer.
#define ZEFRA_FIELDS_SOAPNFEntrada_neIncluirResponse(F) \
    F(Int64, Opt, nCodNotaEnt, _)                       \
    F(Text, Opt, cCodIntNotaEnt, _)                     \
    F(Text, Req, cCodStatus, _)                         \
    F(Text, Req, cDesStatus, _)                         \
    F(Text, Opt, cNumeroNotaEnt, _)
ZEFRA_SOAP_RECORD(neIncluirResponse)

// The same elements as neIncluirResponse.
#define ZEFRA_FIELDS_SOAPNFEntrada_neAlterarResponse(F) \
    ZEFRA_FIELDS_SOAPNFEntrada_neIncluirResponse(F)
ZEFRA_SOAP_RECORD(neAlterarResponse)

// Key of one invoice: the ERP's code or the caller's integration code.
#define ZEFRA_FIELDS_SOAPNFEntrada_neConsultarRequest(F) \
    F(Int64, Opt, nCodNotaEnt, _)                        \
    F(Text, Opt, cCodIntNotaEnt, _)
ZEFRA_SOAP_RECORD(neConsultarRequest)

// The same elements as neConsultarRequest.
#define ZEFRA_FIELDS_SOAPNFEntrada_neStatusRequest(F) \
    ZEFRA_FIELDS_SOAPNFEntrada_neConsultarRequest(F)
ZEFRA_SOAP_RECORD(neStatusRequest)

// The same elements as neConsultarRequest.
#define ZEFRA_FIELDS_SOAPNFEntrada_neExcluirRequest(F) \
    ZEFRA_FIELDS_SOAPNFEntrada_neConsultarRequest(F)
ZEFRA_SOAP_RECORD(neExcluirRequest)

// Totals of answers.
#define ZEFRA_FIELDS_SOAPNFEntrada_totais(F) \
    F(Decimal, Opt, nMercadorias, _)         \
    F(Decimal, Opt, nDescontos, _)           \
    F(Decimal, Opt, nIPI, _)                 \
    F(Decimal, Opt, nICMSST, _)              \
    F(Decimal, Opt, nTotalNotaEnt, _)
ZEFRA_SOAP_RECORD(totais)

// The invoice read.
#define ZEFRA_FIELDS_SOAPNFEntrada_neConsultarResponse(F) \
    F(Object, Req, cabec, cabec)                          \
    F(Object, Req, frete, frete)                          \
    F(Object, Req, infAdic, infAdic)                      \
    F(Object, Req, email, email)                          \
    F(Object, Req, obs, obs)                              \
    F(Object, Req, totais, totais)                        \
    F(List, Req, produtos, produtos)                      \
    F(Object, Req, departamentos, departamentos)
ZEFRA_SOAP_RECORD(neConsultarResponse)

// Page, page size, sort order, change date and time range, customer, whether to show details.
#define ZEFRA_FIELDS_SOAPNFEntrada_neListarRequest(F) \
    F(Int64, Req, nPagina, _)                         \
    F(Int64, Req, nRegistrosPorPagina, _)             \
    F(Text, Opt, cOrdenarPor, _)                      \
    F(Text, Opt, dtAltDe, _)                          \
    F(Text, Opt, dtAltAte, _)                         \
    F(Text, Opt, hrAltDe, _)                          \
    F(Text, Opt, hrAltAte, _)                         \
    F(Int64, Opt, nIdCliente, _)                      \
    F(Text, Opt, cExibirDetalhes, _)
ZEFRA_SOAP_RECORD(neListarRequest)

// The same elements as neConsultarResponse.
#define ZEFRA_FIELDS_SOAPNFEntrada_notas(F) ZEFRA_FIELDS_SOAPNFEntrada_neConsultarResponse(F)
ZEFRA_SOAP_RECORD(notas)

// One page of invoices.
#define ZEFRA_FIELDS_SOAPNFEntrada_neListarResponse(F) \
    F(Int64, Req, nPagina, _)                          \
    F(Int64, Req, nTotalPaginas, _)                    \
    F(Int64, Req, nRegistros, _)                       \
    F(Int64, Req, nTotalRegistros, _)                  \
    F(List, Req, notas, notas)
ZEFRA_SOAP_RECORD(neListarResponse)

// One processing message: code, description, correction.
#define ZEFRA_FIELDS_SOAPNFEntrada_mensagens(F) \
    F(Text, Req, cCodigo, _)                    \
    F(Text, Req, cDescricao, _)                 \
    F(Text, Req, cCorrecao, _)
ZEFRA_SOAP_RECORD(mensagens)

// One NF-e of the invoice: batch, batch status, receipt, contingency, number, series, status,
// access key, protocol, type, issue, billing and exit date and time, messages, distribution XML,
// printed form.
#define ZEFRA_FIELDS_SOAPNFEntrada_ListaNfe(F) \
    F(Int64, Opt, nNumLote, _)                 \
    F(Text, Opt, cStatusLote, _)               \
    F(Int64, Opt, nRecibo, _)                  \
    F(Text, Opt, contingencia, _)              \
    F(Text, Opt, cNumNFe, _)                   \
    F(Text, Opt, cSerieNFe, _)                 \
    F(Text, Opt, cStatusNFe, _)                \
    F(Text, Opt, cChaveNFe, _)                 \
    F(Int64, Opt, nProtocolo, _)               \
    F(Text, Opt, cTipo, _)                     \
    F(Text, Opt, dtEmissao, _)                 \
    F(Text, Opt, hrEmissao, _)                 \
    F(Text, Opt, dtFatura, _)                  \
    F(Text, Opt, hrFatura, _)                  \
    F(Text, Opt, dtSaida, _)                   \
    F(Text, Opt, hrSaida, _)                   \
    F(List, Req, mensagens, mensagens)         \
    F(Text, Opt, cXmlDistribuicao, _)          \
    F(Text, Opt, cDanfe, _)
ZEFRA_SOAP_RECORD(ListaNfe)

// Status of one invoice: cancelled, invoiced, environment, total value and its NF-e documents.
#define ZEFRA_FIELDS_SOAPNFEntrada_neStatusResponse(F) \
    F(Int64, Opt, nCodNotaEnt, _)                      \
    F(Text, Opt, cCodIntNotaEnt, _)                    \
    F(Text, Opt, cNumeroNotaEnt, _)                    \
    F(Text, Opt, cancelada, _)                         \
    F(Text, Opt, faturada, _)                          \
    F(Text, Opt, cAmbiente, _)                         \
    F(Decimal, Opt, nValorTotal, _)                    \
    F(List, Req, ListaNfe, ListaNfe)
ZEFRA_SOAP_RECORD(neStatusResponse)

// Status answer of the deletion.
#define ZEFRA_FIELDS_SOAPNFEntrada_neExcluirResponse(F) \
    F(Int64, Opt, nCodNotaEnt, _)                       \
    F(Text, Opt, cCodIntNotaEnt, _)                     \
    F(Text, Req, cCodStatus, _)                         \
    F(Text, Req, cDescStatus, _)
ZEFRA_SOAP_RECORD(neExcluirResponse)

#define ZEFRA_OPS_SOAPNFEntrada(OP)                               \
    OP(IncluirNotaEnt, neIncluirRequest, neIncluirResponse)       \
    OP(AlterarNotaEnt, neAlterarRequest, neAlterarResponse)       \
    OP(ConsultarNotaEnt, neConsultarRequest, neConsultarResponse) \
    OP(ListarNotaEnt, neListarRequest, neListarResponse)          \
    OP(StatusNotaEnt, neStatusRequest, neStatusResponse)          \
    OP(ExcluirNotaEnt, neExcluirRequest, neExcluirResponse)
ZEFRA_SOAP_INTERFACE(NotaEntradaSoap)

}  // namespace zefra::SOAPNFEntrada

#undef ZEFRA_SOAP_MODULE
