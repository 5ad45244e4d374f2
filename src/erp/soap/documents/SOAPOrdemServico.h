/*
 * Describes the messages of the service order service as macro field lists, turns each into a
 * record and closes with the OrdemServicoSoap interface built from the operation list. A whole
 * order is one osCadastro, made of a header, additional data, e-mail settings and notes as single
 * objects, plus lists of departments, services and instalments. That record is sent on include,
 * returned by the single read and repeated inside a listing, so a change to it touches all three.
 * Status queries use a separate tree: the response holds RPS entries, and each entry holds its own
 * messages.
 */
#pragma once

// Service orders: include, read, list, status with the municipal service
// invoices, and stage change.

#include "platform/soap/SoapRecord.h"

// Must stand before the macros that follow and is undefined on the last line, which leaves the
// name free for the next service header. It matches the namespace and the middle part of the field
// list names, such as ZEFRA_FIELDS_SOAPOrdemServico_Email; keep the three alike when copying this
// header for another service.
#define ZEFRA_SOAP_MODULE SOAPOrdemServico

namespace zefra::SOAPOrdemServico {

// Hands out the shared, read-only descriptor defined in the source file, valid from the first call
// until static objects are destroyed at exit. It describes the same five operations as
// ZEFRA_OPS_SOAPOrdemServico. The key elements differ between their requests: osChave and
// osTrocarEtapaRequest take nCodOS, cCodIntOS or cNumOS, while osStatusRequest has no cNumOS. A
// caller that knows just the number of an order therefore cannot put it into a status request. All
// of these keys are marked Opt, so the lists alone do not demand that one is filled.
const soap::SoapModuleDesc& soapModule();
// Read the kind in the first column of the lists below, not the name's first letter: nValorFixo,
// nRps and nNfse are Text, while cInscrMunicipal is Int64. An object may be Req although its
// content is optional, as with impostos inside ServicosPrestados, whose 26 elements are all Opt.
// Codes for filtering a listing go in as records, so asking for orders 10 and 11 takes two
// filtrar_por_codigo entries with one nCodOS each. Status elements also vary: osStatus has
// cCodStatus and cDescStatus, osTrocarEtapaResponse has codigo_status and descricao_status.
ZEFRA_SOAP_HEADERS()

// Header.
#define ZEFRA_FIELDS_SOAPOrdemServico_Cabecalho(F) \
    F(Text, Opt, cCodIntOS, _)                     \
    F(Int64, Opt, nCodOS, _)                       \
    F(Text, Opt, cNumOS, _)                        \
    F(Text, Opt, cCodIntCli, _)                    \
    F(Int64, Opt, nCodCli, _)                      \
    F(Text, Opt, dDtPrevisao, _)                   \
    F(Text, Opt, cEtapa, _)                        \
    F(Int64, Opt, nCodVend, _)                     \
    F(Int64, Opt, nQtdeParc, _)                    \
    F(Text, Opt, cCodParc, _)
ZEFRA_SOAP_RECORD(Cabecalho)

#define ZEFRA_FIELDS_SOAPOrdemServico_InformacoesAdicionais(F) \
    F(Text, Opt, cCodCateg, _)                                 \
    F(Int64, Opt, nCodCC, _)                                   \
    F(Text, Opt, cNumPedido, _)                                \
    F(Text, Opt, cNumContrato, _)                              \
    F(Text, Opt, cContato, _)                                  \
    F(Text, Opt, cDadosAdicNF, _)                              \
    F(Text, Opt, cCodObra, _)                                  \
    F(Text, Opt, cCodART, _)                                   \
    F(Int64, Opt, nCodProj, _)                                 \
    F(Text, Opt, cCidPrestServ, _)                             \
    F(Text, Opt, dDataRps, _)                                  \
    F(Text, Opt, cNumRecibo, _)
ZEFRA_SOAP_RECORD(InformacoesAdicionais)

#define ZEFRA_FIELDS_SOAPOrdemServico_Email(F) \
    F(Text, Opt, cEnvRecibo, _)                \
    F(Text, Opt, cEnvLink, _)                  \
    F(Text, Opt, cEnvBoleto, _)                \
    F(Text, Opt, cEnviarPara, _)
ZEFRA_SOAP_RECORD(Email)

// One department share.
#define ZEFRA_FIELDS_SOAPOrdemServico_Departamentos(F) \
    F(Text, Opt, cCodDepto, _)                         \
    F(Decimal, Opt, nPerc, _)                          \
    F(Decimal, Opt, nValor, _)                         \
    F(Text, Opt, nValorFixo, _)
ZEFRA_SOAP_RECORD(Departamentos)

// Taxes of one service; every element optional.
#define ZEFRA_FIELDS_SOAPOrdemServico_impostos(F) \
    F(Text, Opt, cFixarISS, _)                    \
    F(Decimal, Opt, nAliqISS, _)                  \
    F(Decimal, Opt, nBaseISS, _)                  \
    F(Decimal, Opt, nTotDeducao, _)               \
    F(Decimal, Opt, nValorISS, _)                 \
    F(Text, Opt, cFixarIRRF, _)                   \
    F(Decimal, Opt, nAliqIRRF, _)                 \
    F(Decimal, Opt, nValorIRRF, _)                \
    F(Text, Opt, cRetemIRRF, _)                   \
    F(Text, Opt, cFixarPIS, _)                    \
    F(Decimal, Opt, nAliqPIS, _)                  \
    F(Decimal, Opt, nValorPIS, _)                 \
    F(Text, Opt, cRetemPIS, _)                    \
    F(Text, Opt, cFixarCOFINS, _)                 \
    F(Decimal, Opt, nAliqCOFINS, _)               \
    F(Decimal, Opt, nValorCOFINS, _)              \
    F(Text, Opt, cRetemCOFINS, _)                 \
    F(Text, Opt, cFixarCSLL, _)                   \
    F(Decimal, Opt, nAliqCSLL, _)                 \
    F(Decimal, Opt, nValorCSLL, _)                \
    F(Text, Opt, cRetemCSLL, _)                   \
    F(Text, Opt, cFixarINSS, _)                   \
    F(Decimal, Opt, nAliqINSS, _)                 \
    F(Decimal, Opt, nValorINSS, _)                \
    F(Text, Opt, cRetemINSS, _)                   \
    F(Decimal, Opt, nAliqRedBaseINSS, _)
ZEFRA_SOAP_RECORD(impostos)

// One rendered service.
#define ZEFRA_FIELDS_SOAPOrdemServico_ServicosPrestados(F) \
    F(Int64, Opt, nCodServico, _)                          \
    F(Text, Opt, cCodIntServico, _)                        \
    F(Text, Opt, cTribServ, _)                             \
    F(Text, Opt, cCodServMun, _)                           \
    F(Text, Opt, cCodServLC116, _)                         \
    F(Decimal, Opt, nQtde, _)                              \
    F(Decimal, Opt, nValUnit, _)                           \
    F(Text, Opt, cTpDesconto, _)                           \
    F(Decimal, Opt, nValorDesconto, _)                     \
    F(Decimal, Opt, nAliqDesconto, _)                      \
    F(Decimal, Opt, nValorOutrasRetencoes, _)              \
    F(Decimal, Opt, nValorAcrescimos, _)                   \
    F(Text, Opt, cDescServ, _)                             \
    F(Text, Opt, cRetemISS, _)                             \
    F(Text, Opt, cDadosAdicItem, _)                        \
    F(Text, Opt, cNbs, _)                                  \
    F(Object, Req, impostos, impostos)                     \
    F(Text, Opt, cNaoGerarFinanceiro, _)
ZEFRA_SOAP_RECORD(ServicosPrestados)

// One instalment.
#define ZEFRA_FIELDS_SOAPOrdemServico_Parcelas(F) \
    F(Int64, Opt, nParcela, _)                    \
    F(Text, Opt, dDtVenc, _)                      \
    F(Decimal, Opt, nValor, _)                    \
    F(Decimal, Opt, nPercentual, _)               \
    F(Int64, Opt, nDias, _)
ZEFRA_SOAP_RECORD(Parcelas)

#define ZEFRA_FIELDS_SOAPOrdemServico_Observacoes(F) F(Text, Opt, cObsOS, _)
ZEFRA_SOAP_RECORD(Observacoes)

// One service order.
#define ZEFRA_FIELDS_SOAPOrdemServico_osCadastro(F)              \
    F(Object, Req, Cabecalho, Cabecalho)                         \
    F(Object, Req, InformacoesAdicionais, InformacoesAdicionais) \
    F(Object, Req, Email, Email)                                 \
    F(List, Req, Departamentos, Departamentos)                   \
    F(List, Req, ServicosPrestados, ServicosPrestados)           \
    F(List, Req, Parcelas, Parcelas)                             \
    F(Object, Req, Observacoes, Observacoes)
ZEFRA_SOAP_RECORD(osCadastro)

// Key of one service order.
#define ZEFRA_FIELDS_SOAPOrdemServico_osChave(F) \
    F(Text, Opt, cCodIntOS, _)                   \
    F(Int64, Opt, nCodOS, _)                     \
    F(Text, Opt, cNumOS, _)
ZEFRA_SOAP_RECORD(osChave)

// Answer to include.
#define ZEFRA_FIELDS_SOAPOrdemServico_osStatus(F) \
    F(Text, Opt, cCodIntOS, _)                    \
    F(Int64, Opt, nCodOS, _)                      \
    F(Text, Opt, cNumOS, _)                       \
    F(Text, Req, cCodStatus, _)                   \
    F(Text, Req, cDescStatus, _)
ZEFRA_SOAP_RECORD(osStatus)

#define ZEFRA_FIELDS_SOAPOrdemServico_osStatusRequest(F) \
    F(Text, Opt, cCodIntOS, _)                           \
    F(Int64, Opt, nCodOS, _)
ZEFRA_SOAP_RECORD(osStatusRequest)

// One message of the invoice's processing.
#define ZEFRA_FIELDS_SOAPOrdemServico_mensagens(F) \
    F(Text, Req, cCodigo, _)                       \
    F(Text, Req, cDescricao, _)                    \
    F(Text, Req, cCorrecao, _)
ZEFRA_SOAP_RECORD(mensagens)

// One RPS and its municipal service invoice.
#define ZEFRA_FIELDS_SOAPOrdemServico_ListaRpsNfse(F) \
    F(Int64, Opt, nLote, _)                           \
    F(Text, Opt, cStatusLote, _)                      \
    F(Text, Opt, cProtocolo, _)                       \
    F(Text, Opt, nRps, _)                             \
    F(Text, Opt, cStatusRps, _)                       \
    F(Text, Opt, nNfse, _)                            \
    F(Text, Opt, cCodVerif, _)                        \
    F(Text, Opt, cCNPJ, _)                            \
    F(Int64, Opt, cInscrMunicipal, _)                 \
    F(List, Req, mensagens, mensagens)                \
    F(Text, Opt, xml_distr, _)                        \
    F(Text, Opt, danfe, _)
ZEFRA_SOAP_RECORD(ListaRpsNfse)

#define ZEFRA_FIELDS_SOAPOrdemServico_osStatusResponse(F) \
    F(Text, Opt, cCodIntOS, _)                            \
    F(Int64, Opt, nCodOS, _)                              \
    F(Text, Opt, cNumOS, _)                               \
    F(Text, Opt, cNumContrato, _)                         \
    F(Text, Opt, cNumRecibo, _)                           \
    F(Text, Opt, cNumPedido, _)                           \
    F(Text, Opt, cEtapa, _)                               \
    F(Text, Opt, cCancelada, _)                           \
    F(Text, Opt, cFaturada, _)                            \
    F(Text, Opt, cAmbiente, _)                            \
    F(Text, Opt, dDtInc, _)                               \
    F(Text, Opt, cHrInc, _)                               \
    F(Text, Opt, dDtAlt, _)                               \
    F(Text, Opt, cHrAlt, _)                               \
    F(Text, Opt, dDtFat, _)                               \
    F(Text, Opt, cHrFat, _)                               \
    F(Decimal, Opt, nValorTot, _)                         \
    F(List, Req, ListaRpsNfse, ListaRpsNfse)
ZEFRA_SOAP_RECORD(osStatusResponse)

#define ZEFRA_FIELDS_SOAPOrdemServico_osTrocarEtapaRequest(F) \
    F(Int64, Opt, nCodOS, _)                                  \
    F(Text, Opt, cCodIntOS, _)                                \
    F(Text, Opt, cNumOS, _)                                   \
    F(Text, Opt, cEtapa, _)
ZEFRA_SOAP_RECORD(osTrocarEtapaRequest)

#define ZEFRA_FIELDS_SOAPOrdemServico_osTrocarEtapaResponse(F) \
    F(Int64, Opt, nCodOS, _)                                   \
    F(Text, Opt, cCodIntOS, _)                                 \
    F(Text, Opt, cNumOS, _)                                    \
    F(Text, Req, codigo_status, _)                             \
    F(Text, Req, descricao_status, _)
ZEFRA_SOAP_RECORD(osTrocarEtapaResponse)

// One code filter.
#define ZEFRA_FIELDS_SOAPOrdemServico_filtrar_por_codigo(F) F(Int64, Opt, nCodOS, _)
ZEFRA_SOAP_RECORD(filtrar_por_codigo)

#define ZEFRA_FIELDS_SOAPOrdemServico_osListarRequest(F) \
    F(Int64, Req, pagina, _)                             \
    F(Int64, Req, registros_por_pagina, _)               \
    F(Text, Opt, apenas_importado_api, _)                \
    F(Text, Opt, ordenar_por, _)                         \
    F(Text, Opt, ordem_decrescente, _)                   \
    F(Text, Opt, filtrar_por_data_de, _)                 \
    F(Text, Opt, filtrar_por_data_ate, _)                \
    F(Text, Opt, filtrar_apenas_inclusao, _)             \
    F(Text, Opt, filtrar_apenas_alteracao, _)            \
    F(List, Req, filtrar_por_codigo, filtrar_por_codigo) \
    F(Text, Opt, filtrar_por_status, _)                  \
    F(Text, Opt, filtrar_por_etapa, _)                   \
    F(Text, Opt, ordem_descrescente, _)
ZEFRA_SOAP_RECORD(osListarRequest)

#define ZEFRA_FIELDS_SOAPOrdemServico_osListarResponse(F) \
    F(Int64, Req, pagina, _)                              \
    F(Int64, Req, total_de_paginas, _)                    \
    F(Int64, Req, registros, _)                           \
    F(Int64, Req, total_de_registros, _)                  \
    F(List, Req, osCadastro, osCadastro)
ZEFRA_SOAP_RECORD(osListarResponse)

#define ZEFRA_OPS_SOAPOrdemServico(OP)              \
    OP(IncluirOS, osCadastro, osStatus)             \
    OP(ConsultarOS, osChave, osCadastro)            \
    OP(ListarOS, osListarRequest, osListarResponse) \
    OP(StatusOS, osStatusRequest, osStatusResponse) \
    OP(TrocarEtapaOS, osTrocarEtapaRequest, osTrocarEtapaResponse)
ZEFRA_SOAP_INTERFACE(OrdemServicoSoap)

}  // namespace zefra::SOAPOrdemServico

#undef ZEFRA_SOAP_MODULE
