/*
 * Declares the typed records and the service interface for adding, reading, deleting, listing and
 * fetching attachments. Each record is written as a field list macro followed by
 * ZEFRA_SOAP_RECORD, and the operation list at the end pairs the records as request and response.
 * An attachment is added with its content in cArquivo, while fetching answers with cLinkDownload
 * and dDtExpiracao rather than the content. The add, delete and fetch responses must carry
 * cCodStatus and cDesStatus; the consult and list responses have no status elements. Listing is
 * paged, with the page number and page size required in the request.
 */
#pragma once

// Attachments of ERP records (the worked example of every binding).

#include "platform/soap/SoapRecord.h"

// Must be set before the record and interface macros below, which receive only a class or
// interface name and so have to take the module name from here. It has to match the middle part of
// the ZEFRA_FIELDS_ and ZEFRA_OPS_ names exactly. That part also keeps the lists of different
// modules apart: macros ignore namespaces, and SOAPContasPagar has a class called info as well.
// The undefinition at the end lets another module's header set its own value in the same source
// file.
#define ZEFRA_SOAP_MODULE SOAPDocumentoAnexo

namespace zefra::SOAPDocumentoAnexo {

// Returns the one descriptor of this service, a function-local static in the source file, so the
// reference stays valid until static objects are destroyed at exit. The other service headers
// declare a function of the same name, and only the namespace tells them apart. The descriptor's
// operation table must agree with ZEFRA_OPS_SOAPDocumentoAnexo below: ListarAnexo, for example, is
// singular in both, although its records are docListarAnexosRequest and docListarAnexosResponse.
const soap::SoapModuleDesc& soapModule();
// In the lists below F takes the kind, Req or Opt, the element name and the class of a nested
// record, with _ where there is none: nId is an Int64 without a class, info an Object of class
// info. A nested record comes before the records that hold it, so info precedes
// docConsultarAnexoResponse and listaAnexos precedes docListarAnexosResponse. Dates and times are
// Text, so they get no date type here. The consult, delete and fetch requests share the same five
// elements, all optional, so the field list alone does not demand a key; nIdAnexo first appears in
// the add response.
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPDocumentoAnexo_docIncluirAnexoRequest(F) \
    F(Text, Opt, cCodIntAnexo, _)                                 \
    F(Text, Opt, cTabela, _)                                      \
    F(Int64, Opt, nId, _)                                         \
    F(Text, Opt, cNomeArquivo, _)                                 \
    F(Text, Opt, cTipoArquivo, _)                                 \
    F(Text, Opt, cArquivo, _)                                     \
    F(Text, Opt, cMd5, _)
ZEFRA_SOAP_RECORD(docIncluirAnexoRequest)

#define ZEFRA_FIELDS_SOAPDocumentoAnexo_docIncluirAnexoResponse(F) \
    F(Text, Opt, cCodIntAnexo, _)                                  \
    F(Text, Opt, cTabela, _)                                       \
    F(Int64, Opt, nId, _)                                          \
    F(Int64, Opt, nIdAnexo, _)                                     \
    F(Text, Opt, cNomeArquivo, _)                                  \
    F(Text, Req, cCodStatus, _)                                    \
    F(Text, Req, cDesStatus, _)
ZEFRA_SOAP_RECORD(docIncluirAnexoResponse)

#define ZEFRA_FIELDS_SOAPDocumentoAnexo_docConsultarAnexoRequest(F) \
    F(Text, Opt, cCodIntAnexo, _)                                   \
    F(Text, Opt, cTabela, _)                                        \
    F(Int64, Opt, nId, _)                                           \
    F(Int64, Opt, nIdAnexo, _)                                      \
    F(Text, Opt, cNomeArquivo, _)
ZEFRA_SOAP_RECORD(docConsultarAnexoRequest)

#define ZEFRA_FIELDS_SOAPDocumentoAnexo_info(F) \
    F(Text, Opt, dInc, _)                       \
    F(Text, Opt, hInc, _)                       \
    F(Text, Opt, uInc, _)                       \
    F(Text, Opt, dAlt, _)                       \
    F(Text, Opt, hAlt, _)                       \
    F(Text, Opt, uAlt, _)                       \
    F(Text, Opt, cImpAPI, _)
ZEFRA_SOAP_RECORD(info)

#define ZEFRA_FIELDS_SOAPDocumentoAnexo_docConsultarAnexoResponse(F) \
    F(Text, Opt, cCodIntAnexo, _)                                    \
    F(Text, Opt, cTabela, _)                                         \
    F(Int64, Opt, nId, _)                                            \
    F(Int64, Opt, nIdAnexo, _)                                       \
    F(Text, Opt, cNomeArquivo, _)                                    \
    F(Text, Opt, cTipoArquivo, _)                                    \
    F(Object, Opt, info, info)
ZEFRA_SOAP_RECORD(docConsultarAnexoResponse)

#define ZEFRA_FIELDS_SOAPDocumentoAnexo_docExcluirAnexoRequest(F) \
    F(Text, Opt, cCodIntAnexo, _)                                 \
    F(Text, Opt, cTabela, _)                                      \
    F(Int64, Opt, nId, _)                                         \
    F(Int64, Opt, nIdAnexo, _)                                    \
    F(Text, Opt, cNomeArquivo, _)
ZEFRA_SOAP_RECORD(docExcluirAnexoRequest)

#define ZEFRA_FIELDS_SOAPDocumentoAnexo_docExcluirAnexoResponse(F) \
    F(Text, Opt, cCodIntAnexo, _)                                  \
    F(Text, Opt, cTabela, _)                                       \
    F(Int64, Opt, nId, _)                                          \
    F(Int64, Opt, nIdAnexo, _)                                     \
    F(Text, Opt, cNomeArquivo, _)                                  \
    F(Text, Req, cCodStatus, _)                                    \
    F(Text, Req, cDesStatus, _)
ZEFRA_SOAP_RECORD(docExcluirAnexoResponse)

#define ZEFRA_FIELDS_SOAPDocumentoAnexo_docListarAnexosRequest(F) \
    F(Int64, Req, nPagina, _)                                     \
    F(Int64, Req, nRegPorPagina, _)                               \
    F(Text, Opt, cOrdenarPor, _)                                  \
    F(Text, Opt, cOrdemDecrescente, _)                            \
    F(Text, Opt, dDtIncDe, _)                                     \
    F(Text, Opt, dDtIncAte, _)                                    \
    F(Text, Opt, dDtAltDe, _)                                     \
    F(Text, Opt, dDtAltAte, _)                                    \
    F(Int64, Opt, nId, _)                                         \
    F(Text, Opt, cTabela, _)
ZEFRA_SOAP_RECORD(docListarAnexosRequest)

#define ZEFRA_FIELDS_SOAPDocumentoAnexo_listaAnexos(F) \
    F(Text, Opt, cCodIntAnexo, _)                      \
    F(Text, Opt, cTipoArquivo, _)                      \
    F(Int64, Opt, nId, _)                              \
    F(Int64, Opt, nIdAnexo, _)                         \
    F(Text, Opt, cNomeArquivo, _)                      \
    F(Text, Opt, cTabela, _)                           \
    F(Object, Opt, info, info)
ZEFRA_SOAP_RECORD(listaAnexos)

#define ZEFRA_FIELDS_SOAPDocumentoAnexo_docListarAnexosResponse(F) \
    F(Int64, Req, nPagina, _)                                      \
    F(Int64, Req, nTotPaginas, _)                                  \
    F(Int64, Req, nRegistros, _)                                   \
    F(Int64, Req, nTotRegistros, _)                                \
    F(List, Opt, listaAnexos, listaAnexos)
ZEFRA_SOAP_RECORD(docListarAnexosResponse)

#define ZEFRA_FIELDS_SOAPDocumentoAnexo_docObterAnexoRequest(F) \
    F(Text, Opt, cCodIntAnexo, _)                               \
    F(Text, Opt, cTabela, _)                                    \
    F(Int64, Opt, nId, _)                                       \
    F(Int64, Opt, nIdAnexo, _)                                  \
    F(Text, Opt, cNomeArquivo, _)
ZEFRA_SOAP_RECORD(docObterAnexoRequest)

#define ZEFRA_FIELDS_SOAPDocumentoAnexo_docObterAnexoResponse(F) \
    F(Text, Opt, cCodIntAnexo, _)                                \
    F(Text, Opt, cTabela, _)                                     \
    F(Int64, Opt, nId, _)                                        \
    F(Int64, Opt, nIdAnexo, _)                                   \
    F(Text, Opt, cNomeArquivo, _)                                \
    F(Text, Opt, cLinkDownload, _)                               \
    F(Text, Opt, dDtExpiracao, _)                                \
    F(Text, Req, cCodStatus, _)                                  \
    F(Text, Req, cDesStatus, _)
ZEFRA_SOAP_RECORD(docObterAnexoResponse)

#define ZEFRA_OPS_SOAPDocumentoAnexo(OP)                                    \
    OP(IncluirAnexo, docIncluirAnexoRequest, docIncluirAnexoResponse)       \
    OP(ConsultarAnexo, docConsultarAnexoRequest, docConsultarAnexoResponse) \
    OP(ExcluirAnexo, docExcluirAnexoRequest, docExcluirAnexoResponse)       \
    OP(ListarAnexo, docListarAnexosRequest, docListarAnexosResponse)        \
    OP(ObterAnexo, docObterAnexoRequest, docObterAnexoResponse)
ZEFRA_SOAP_INTERFACE(DocumentoAnexoSoap)
ZEFRA_SOAP_FACTORY(DocumentoAnexoSoap)

}  // namespace zefra::SOAPDocumentoAnexo

#undef ZEFRA_SOAP_MODULE
