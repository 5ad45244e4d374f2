/*
 * Declares one paged query whose answer nests three levels: a page holds cadastros, and each of
 * those holds its etapas. The records are declared in the opposite order, innermost first, because
 * each outer one names the inner class.
 */
#pragma once

// The ERP's operations with their billing stages, page by page.

#include "platform/soap/SoapRecord.h"

// Set before the record macros and undefined at the end, so each service header works with its own
// value.
#define ZEFRA_SOAP_MODULE SOAPEtapasFaturamento

namespace zefra::SOAPEtapasFaturamento {

// Unlike the contract, receipt and invoice services, this description uses ActionForm::Finished,
// so its entry is no template to copy for those.
const soap::SoapModuleDesc& soapModule();
// The list of cadastros is required in the answer, but etapas is optional inside each one: an
// operation may arrive without stages.
ZEFRA_SOAP_HEADERS()

// Page, page size and order.
#define ZEFRA_FIELDS_SOAPEtapasFaturamento_etaproListarRequest(F) \
    F(Int64, Req, pagina, _)                                      \
    F(Int64, Req, registros_por_pagina, _)                        \
    F(Text, Opt, ordenar_por, _)                                  \
    F(Text, Opt, ordem_decrescente, _)
ZEFRA_SOAP_RECORD(etaproListarRequest)

// One billing stage.
#define ZEFRA_FIELDS_SOAPEtapasFaturamento_etapas(F) \
    F(Text, Opt, cCodigo, _)                         \
    F(Text, Opt, cDescricao, _)                      \
    F(Text, Opt, cDescrPadrao, _)
ZEFRA_SOAP_RECORD(etapas)

// One ERP operation with its billing stages.
#define ZEFRA_FIELDS_SOAPEtapasFaturamento_cadastros(F) \
    F(Text, Opt, cCodOperacao, _)                       \
    F(Text, Opt, cDescOperacao, _)                      \
    F(List, Opt, etapas, etapas)
ZEFRA_SOAP_RECORD(cadastros)

// One page of operations.
#define ZEFRA_FIELDS_SOAPEtapasFaturamento_etaproListarResponse(F) \
    F(Int64, Req, pagina, _)                                       \
    F(Int64, Req, total_de_paginas, _)                             \
    F(Int64, Req, registros, _)                                    \
    F(Int64, Req, total_de_registros, _)                           \
    F(List, Req, cadastros, cadastros)
ZEFRA_SOAP_RECORD(etaproListarResponse)

#define ZEFRA_OPS_SOAPEtapasFaturamento(OP) \
    OP(ListarEtapasFaturamento, etaproListarRequest, etaproListarResponse)
ZEFRA_SOAP_INTERFACE(EtapasFaturamentoSoap)

}  // namespace zefra::SOAPEtapasFaturamento

#undef ZEFRA_SOAP_MODULE
