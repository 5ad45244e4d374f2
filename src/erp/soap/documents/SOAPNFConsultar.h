/*
 * Declares the records of two invoice queries and the interface that offers them. The two requests
 * come first, then the parts of an invoice from the inside out: item parts before det, tax totals
 * before total, distributions before pedido, and these before nfCadastro. ConsultarNF returns one
 * nfCadastro directly and ListarNF returns a page that lists them, so code that reads an invoice
 * can serve both answers, and a change to the record affects both. The operation list closes the
 * header and has to agree with the string table in the source file.
 */
#pragma once

// The ERP's electronic invoices: one by key, or a page chosen by filters. The IMS
// export lists the invoices of each day through it, in both directions.

#include "platform/soap/SoapRecord.h"

// Supplies the service name that the ZEFRA_FIELDS_ and ZEFRA_OPS_ macros below carry in their
// names but that the ZEFRA_SOAP_ macros are not given, so it must precede them. A new record
// therefore needs a field list named with SOAPNFConsultar and its own class name, placed above its
// ZEFRA_SOAP_RECORD line. The value is dropped at the end of the header for the sake of the next
// service header, and the source file sets it again for its own expansions.
#define ZEFRA_SOAP_MODULE SOAPNFConsultar

namespace zefra::SOAPNFConsultar {

// Shares one description among callers; neither operation in it is marked as changing ERP data.
// When listing, pagina and registros_por_pagina are the only required fields of the request, so a
// call without filters is valid and asks for a page with no restriction. The answer must carry its
// four counters, but its list of nfCadastro is optional, unlike the required lists of the contract
// and receipt answers: a page may come with no list at all. The request has two separate fields,
// ordem_decrescente and ordem_descrescente, and setting one leaves the other unset.
const soap::SoapModuleDesc& soapModule();
// Nothing inside nfCadastro is required at any depth, so each step down needs its own test:
// reading a quantity passes det, prod and qCom, and reading the invoice total passes total,
// ICMSTot and vNF. Prefixes do not settle the type: nNF is Text in nfChave and ide, yet nNFInicial
// and nNFFinal in the list request are Int64, and nValorFixo is Text beside the Decimal
// nValorDistribuicao. The name compl_ needs its underscore because compl is an operator token in
// C++ and cannot name a class or field. Names such as vBC occur in prod, ICMSTot and ISSQNtot as
// separate values.
ZEFRA_SOAP_HEADERS()

// Key of the invoice to read.
#define ZEFRA_FIELDS_SOAPNFConsultar_nfChave(F) \
    F(Text, Opt, cCodNFInt, _)                  \
    F(Int64, Opt, nCodNF, _)                    \
    F(Text, Opt, nNF, _)                        \
    F(Text, Opt, serie, _)                      \
    F(Text, Opt, dEmi, _)                       \
    F(Text, Opt, tpNF, _)                       \
    F(Text, Opt, cChaveNFe, _)                  \
    F(Int64, Opt, nIdPedido, _)                 \
    F(Int64, Opt, nIdCliente, _)                \
    F(Text, Opt, cnpj_cpf, _)                   \
    F(Text, Opt, cDetalhesPedido, _)            \
    F(Text, Opt, tpAmb, _)
ZEFRA_SOAP_RECORD(nfChave)

// Page, page size and filters.
#define ZEFRA_FIELDS_SOAPNFConsultar_nfListarRequest(F) \
    F(Int64, Req, pagina, _)                            \
    F(Int64, Req, registros_por_pagina, _)              \
    F(Text, Opt, apenas_importado_api, _)               \
    F(Text, Opt, ordenar_por, _)                        \
    F(Text, Opt, ordem_decrescente, _)                  \
    F(Text, Opt, filtrar_por_data_de, _)                \
    F(Text, Opt, filtrar_por_data_ate, _)               \
    F(Text, Opt, filtrar_apenas_inclusao, _)            \
    F(Text, Opt, filtrar_apenas_alteracao, _)           \
    F(Text, Opt, filtrar_por_status, _)                 \
    F(Text, Opt, dEmiInicial, _)                        \
    F(Text, Opt, hEmiInicial, _)                        \
    F(Text, Opt, dEmiFinal, _)                          \
    F(Text, Opt, hEmiFinal, _)                          \
    F(Text, Opt, dSaiEntInicial, _)                     \
    F(Text, Opt, dSaiEntFinal, _)                       \
    F(Text, Opt, dRegInicial, _)                        \
    F(Text, Opt, dRegFinal, _)                          \
    F(Text, Opt, dCanInicial, _)                        \
    F(Text, Opt, dCanFinal, _)                          \
    F(Text, Opt, dInutInicial, _)                       \
    F(Text, Opt, dInutFinal, _)                         \
    F(Text, Opt, tpNF, _)                               \
    F(Text, Opt, tpAmb, _)                              \
    F(Text, Opt, cSerie, _)                             \
    F(Int64, Opt, nNFInicial, _)                        \
    F(Int64, Opt, nNFFinal, _)                          \
    F(Text, Opt, cDetalhesPedido, _)                    \
    F(Text, Opt, cApenasResumo, _)                      \
    F(Text, Opt, opPedido, _)                           \
    F(Text, Opt, cNumeroPedidoCliente, _)               \
    F(Int64, Opt, nIdCliente, _)                        \
    F(Text, Opt, cnpj_cpf, _)                           \
    F(Text, Opt, ordem_descrescente, _)
ZEFRA_SOAP_RECORD(nfListarRequest)

// Identification: payment indicator, model, series, number, issue and exit/entry date and time,
// direction, environment, purpose, registration, cancellation and voiding dates, denial.
#define ZEFRA_FIELDS_SOAPNFConsultar_ide(F) \
    F(Text, Opt, indPag, _)                 \
    F(Text, Opt, mod_, _)                   \
    F(Text, Opt, serie, _)                  \
    F(Text, Opt, nNF, _)                    \
    F(Text, Opt, dEmi, _)                   \
    F(Text, Opt, hEmi, _)                   \
    F(Text, Opt, dSaiEnt, _)                \
    F(Text, Opt, hSaiEnt, _)                \
    F(Text, Opt, tpNF, _)                   \
    F(Text, Opt, tpAmb, _)                  \
    F(Text, Opt, finNFe, _)                 \
    F(Text, Opt, dReg, _)                   \
    F(Text, Opt, dCan, _)                   \
    F(Text, Opt, dInut, _)                  \
    F(Text, Opt, cDeneg, _)
ZEFRA_SOAP_RECORD(ide)

// Issuing company as ERP record.
#define ZEFRA_FIELDS_SOAPNFConsultar_nfEmitInt(F) \
    F(Int64, Opt, nCodEmp, _)                     \
    F(Text, Opt, cCodEmpInt, _)
ZEFRA_SOAP_RECORD(nfEmitInt)

// Recipient as ERP customer.
#define ZEFRA_FIELDS_SOAPNFConsultar_nfDestInt(F) \
    F(Int64, Opt, nCodCli, _)                     \
    F(Text, Opt, cCodCliInt, _)                   \
    F(Text, Opt, cRazao, _)                       \
    F(Text, Opt, cnpj_cpf, _)
ZEFRA_SOAP_RECORD(nfDestInt)

// Product, quantities, values and taxes of the item.
#define ZEFRA_FIELDS_SOAPNFConsultar_prod(F) \
    F(Text, Opt, cProd, _)                   \
    F(Text, Opt, cEAN, _)                    \
    F(Text, Opt, xProd, _)                   \
    F(Text, Opt, NCM, _)                     \
    F(Text, Opt, EXTIPI, _)                  \
    F(Text, Opt, CFOP, _)                    \
    F(Text, Opt, uCom, _)                    \
    F(Decimal, Opt, qCom, _)                 \
    F(Decimal, Opt, vUnCom, _)               \
    F(Decimal, Opt, vProd, _)                \
    F(Text, Opt, cEANTrib, _)                \
    F(Text, Opt, uTrib, _)                   \
    F(Decimal, Opt, qTrib, _)                \
    F(Decimal, Opt, vUnTrib, _)              \
    F(Decimal, Opt, vFrete, _)               \
    F(Decimal, Opt, vSeg, _)                 \
    F(Decimal, Opt, vDesc, _)                \
    F(Decimal, Opt, vOutro, _)               \
    F(Decimal, Opt, vII, _)                  \
    F(Decimal, Opt, indTot, _)               \
    F(Text, Opt, cProdOrig, _)               \
    F(Text, Opt, xProdOrig, _)               \
    F(Decimal, Opt, nCMCUnitario, _)         \
    F(Decimal, Opt, nCMCTotal, _)            \
    F(Decimal, Opt, vTotItem, _)             \
    F(Decimal, Opt, vFCP, _)                 \
    F(Decimal, Opt, pCOFINS, _)              \
    F(Decimal, Opt, vCOFINS, _)              \
    F(Decimal, Opt, pPIS, _)                 \
    F(Decimal, Opt, vPIS, _)                 \
    F(Decimal, Opt, pISS, _)                 \
    F(Decimal, Opt, vISS, _)                 \
    F(Decimal, Opt, pIPI, _)                 \
    F(Decimal, Opt, vIPI, _)                 \
    F(Decimal, Opt, pIR, _)                  \
    F(Decimal, Opt, vIR, _)                  \
    F(Decimal, Opt, pINSS, _)                \
    F(Decimal, Opt, vINSS, _)                \
    F(Decimal, Opt, pCSLL, _)                \
    F(Decimal, Opt, vCSLL, _)                \
    F(Decimal, Opt, pICMS, _)                \
    F(Decimal, Opt, vICMS, _)                \
    F(Decimal, Opt, pICMSST, _)              \
    F(Decimal, Opt, vICMSST, _)              \
    F(Int64, Opt, codigo_local_estoque, _)   \
    F(Text, Opt, cCOFINSRetido, _)           \
    F(Text, Opt, cPISRetido, _)              \
    F(Text, Opt, cINSSRetido, _)             \
    F(Text, Opt, cIRRetido, _)               \
    F(Text, Opt, cISSRetido, _)              \
    F(Text, Opt, cICMSRetido, _)             \
    F(Text, Opt, cCSLLRetido, _)             \
    F(Decimal, Opt, pFCPST, _)               \
    F(Decimal, Opt, vFCPST, _)               \
    F(Decimal, Opt, pFCP, _)                 \
    F(Decimal, Opt, pMVAST, _)               \
    F(Decimal, Opt, pRedBC, _)               \
    F(Decimal, Opt, vBCCOFINS, _)            \
    F(Decimal, Opt, vBCST, _)                \
    F(Decimal, Opt, vBCIPI, _)               \
    F(Decimal, Opt, vBCISS, _)               \
    F(Decimal, Opt, vBCPIS, _)               \
    F(Decimal, Opt, vBCUFDest, _)            \
    F(Decimal, Opt, vBC, _)                  \
    F(Text, Opt, cOrigem, _)                 \
    F(Decimal, Opt, pIcmsUfDest, _)          \
    F(Decimal, Opt, pIcmsInterest, _)        \
    F(Decimal, Opt, pRedBcICMDest, _)        \
    F(Decimal, Opt, vICMDest, _)             \
    F(Decimal, Opt, vICMRemet, _)
ZEFRA_SOAP_RECORD(prod)

// ERP product and item codes of the item.
#define ZEFRA_FIELDS_SOAPNFConsultar_nfProdInt(F) \
    F(Int64, Opt, nCodProd, _)                    \
    F(Text, Opt, cCodProdInt, _)                  \
    F(Int64, Opt, nCodItem, _)                    \
    F(Text, Opt, cCodItemInt, _)
ZEFRA_SOAP_RECORD(nfProdInt)

// Sales-order item and its return.
#define ZEFRA_FIELDS_SOAPNFConsultar_itemPedido(F) \
    F(Int64, Opt, nIdItemPedido, _)                \
    F(Text, Opt, cItemDevolvido, _)                \
    F(Decimal, Opt, nItemQtdDevolvida, _)
ZEFRA_SOAP_RECORD(itemPedido)

// Batch traceability.
#define ZEFRA_FIELDS_SOAPNFConsultar_rastreabilidade(F) \
    F(Text, Opt, numeroLote, _)                         \
    F(Decimal, Opt, qtdeProdutoLote, _)                 \
    F(Text, Opt, dataFabricacaoLote, _)                 \
    F(Text, Opt, dataValidadeLote, _)                   \
    F(Text, Opt, codigoAgregacaoLote, _)
ZEFRA_SOAP_RECORD(rastreabilidade)

// One item.
#define ZEFRA_FIELDS_SOAPNFConsultar_det(F) \
    F(Object, Opt, prod, prod)              \
    F(Object, Opt, nfProdInt, nfProdInt)    \
    F(Object, Opt, itemPedido, itemPedido)  \
    F(Object, Opt, rastreabilidade, rastreabilidade)
ZEFRA_SOAP_RECORD(det)

#define ZEFRA_FIELDS_SOAPNFConsultar_ICMSTot(F) \
    F(Decimal, Opt, vBC, _)                     \
    F(Decimal, Opt, vICMS, _)                   \
    F(Decimal, Opt, vBCST, _)                   \
    F(Decimal, Opt, vST, _)                     \
    F(Decimal, Opt, vProd, _)                   \
    F(Decimal, Opt, vFrete, _)                  \
    F(Decimal, Opt, vSeg, _)                    \
    F(Decimal, Opt, vDesc, _)                   \
    F(Decimal, Opt, vII, _)                     \
    F(Decimal, Opt, vIPI, _)                    \
    F(Decimal, Opt, vPIS, _)                    \
    F(Decimal, Opt, vCOFINS, _)                 \
    F(Decimal, Opt, vOutro, _)                  \
    F(Decimal, Opt, vNF, _)                     \
    F(Decimal, Opt, vTotTrib, _)                \
    F(Decimal, Opt, vICMSDesonerado, _)         \
    F(Decimal, Opt, vBCFCP, _)                  \
    F(Decimal, Opt, vFCP, _)                    \
    F(Decimal, Opt, vBCFCPST, _)                \
    F(Decimal, Opt, vFCPST, _)
ZEFRA_SOAP_RECORD(ICMSTot)

#define ZEFRA_FIELDS_SOAPNFConsultar_ISSQNtot(F) \
    F(Decimal, Opt, vServ, _)                    \
    F(Decimal, Opt, vBC, _)                      \
    F(Decimal, Opt, vISS, _)                     \
    F(Decimal, Opt, vPIS, _)                     \
    F(Decimal, Opt, vCOFINS, _)
ZEFRA_SOAP_RECORD(ISSQNtot)

// Retained taxes.
#define ZEFRA_FIELDS_SOAPNFConsultar_retTrib(F) \
    F(Decimal, Opt, vRetPIS, _)                 \
    F(Decimal, Opt, vRetCOFINS, _)              \
    F(Decimal, Opt, vRetCSLL, _)                \
    F(Decimal, Opt, vBCIRRF, _)                 \
    F(Decimal, Opt, vIRRF, _)                   \
    F(Decimal, Opt, vBCRetPrev, _)              \
    F(Decimal, Opt, vRetPrev, _)
ZEFRA_SOAP_RECORD(retTrib)

// Totals.
#define ZEFRA_FIELDS_SOAPNFConsultar_total(F) \
    F(Object, Opt, ICMSTot, ICMSTot)          \
    F(Object, Opt, ISSQNtot, ISSQNtot)        \
    F(Object, Opt, retTrib, retTrib)
ZEFRA_SOAP_RECORD(total)

// Record stamps: date, time and user of inclusion and of the last change, imported through the API.
#define ZEFRA_FIELDS_SOAPNFConsultar_info(F) \
    F(Text, Opt, dInc, _)                    \
    F(Text, Opt, hInc, _)                    \
    F(Text, Opt, uInc, _)                    \
    F(Text, Opt, dAlt, _)                    \
    F(Text, Opt, hAlt, _)                    \
    F(Text, Opt, uAlt, _)                    \
    F(Text, Opt, cImpAPI, _)
ZEFRA_SOAP_RECORD(info)

// Complementary ERP identifiers.
#define ZEFRA_FIELDS_SOAPNFConsultar_compl_(F) \
    F(Int64, Opt, nIdNF, _)                    \
    F(Int64, Opt, nIdPedido, _)                \
    F(Text, Opt, cCodCateg, _)                 \
    F(Text, Opt, cChaveNFe, _)                 \
    F(Int64, Opt, nIdReceb, _)                 \
    F(Int64, Opt, nIdTransp, _)                \
    F(Text, Opt, cModFrete, _)
ZEFRA_SOAP_RECORD(compl_)

// One receivable title of the invoice.
#define ZEFRA_FIELDS_SOAPNFConsultar_titulos(F) \
    F(Int64, Opt, nCodTitulo, _)                \
    F(Text, Opt, cCodIntTitulo, _)              \
    F(Text, Opt, cNumTitulo, _)                 \
    F(Text, Opt, dDtEmissao, _)                 \
    F(Text, Opt, dDtVenc, _)                    \
    F(Text, Opt, dDtPrevisao, _)                \
    F(Decimal, Opt, nValorTitulo, _)            \
    F(Text, Opt, cCodCateg, _)                  \
    F(Text, Opt, dReg, _)                       \
    F(Int64, Opt, nParcela, _)                  \
    F(Int64, Opt, nTotParc, _)                  \
    F(Int64, Opt, nCodProjeto, _)               \
    F(Int64, Opt, nCodVendedor, _)              \
    F(Int64, Opt, nCodComprador, _)             \
    F(Int64, Opt, nCodTitRepet, _)              \
    F(Text, Opt, cDoc, _)                       \
    F(Text, Opt, cPagForma, _)
ZEFRA_SOAP_RECORD(titulos)

// Distribution by department.
#define ZEFRA_FIELDS_SOAPNFConsultar_Departamentos(F) \
    F(Text, Opt, cCodigoDepartamento, _)              \
    F(Decimal, Opt, nPercentualDistribuicao, _)       \
    F(Decimal, Opt, nValorDistribuicao, _)            \
    F(Text, Opt, nValorFixo, _)
ZEFRA_SOAP_RECORD(Departamentos)

// Distribution by category.
#define ZEFRA_FIELDS_SOAPNFConsultar_Categorias(F) \
    F(Text, Opt, cCodigoCategoria, _)              \
    F(Decimal, Opt, nPercentualDistribuicao, _)    \
    F(Decimal, Opt, nValorDistribuicao, _)         \
    F(Text, Opt, nValorFixo, _)
ZEFRA_SOAP_RECORD(Categorias)

// The sales order behind the invoice: number, stamps of inclusion, change, cancellation and return,
// seller, project, operation, returned order, distribution.
#define ZEFRA_FIELDS_SOAPNFConsultar_pedido(F) \
    F(Text, Opt, cNumPedido, _)                \
    F(Text, Opt, dIncPedido, _)                \
    F(Text, Opt, hIncPedido, _)                \
    F(Text, Opt, uIncPedido, _)                \
    F(Text, Opt, dAltPedido, _)                \
    F(Text, Opt, hAltPedido, _)                \
    F(Text, Opt, uAltPedido, _)                \
    F(Text, Opt, cCancelado, _)                \
    F(Text, Opt, dCanPedido, _)                \
    F(Text, Opt, hCanPedido, _)                \
    F(Text, Opt, uCanPedido, _)                \
    F(Text, Opt, cDevolvido, _)                \
    F(Text, Opt, cDevParcial, _)               \
    F(Text, Opt, dDevPedido, _)                \
    F(Text, Opt, hDevPedido, _)                \
    F(Text, Opt, uDevPedido, _)                \
    F(Int64, Opt, nIdVendedor, _)              \
    F(Int64, Opt, nIdProjeto, _)               \
    F(Text, Opt, opPedido, _)                  \
    F(Int64, Opt, nIdPedDev, _)                \
    F(List, Opt, Departamentos, Departamentos) \
    F(List, Opt, Categorias, Categorias)
ZEFRA_SOAP_RECORD(pedido)

// One invoice.
#define ZEFRA_FIELDS_SOAPNFConsultar_nfCadastro(F) \
    F(Object, Opt, ide, ide)                       \
    F(Object, Opt, nfEmitInt, nfEmitInt)           \
    F(Object, Opt, nfDestInt, nfDestInt)           \
    F(List, Opt, det, det)                         \
    F(Object, Opt, total, total)                   \
    F(Object, Opt, info, info)                     \
    F(Object, Opt, compl_, compl_)                 \
    F(List, Opt, titulos, titulos)                 \
    F(Object, Opt, pedido, pedido)
ZEFRA_SOAP_RECORD(nfCadastro)

// One page of invoices.
#define ZEFRA_FIELDS_SOAPNFConsultar_nfListarResponse(F) \
    F(Int64, Req, pagina, _)                             \
    F(Int64, Req, total_de_paginas, _)                   \
    F(Int64, Req, registros, _)                          \
    F(Int64, Req, total_de_registros, _)                 \
    F(List, Opt, nfCadastro, nfCadastro)
ZEFRA_SOAP_RECORD(nfListarResponse)

#define ZEFRA_OPS_SOAPNFConsultar(OP)    \
    OP(ConsultarNF, nfChave, nfCadastro) \
    OP(ListarNF, nfListarRequest, nfListarResponse)
ZEFRA_SOAP_INTERFACE(NFConsultarSoap)
ZEFRA_SOAP_FACTORY(NFConsultarSoap)

}  // namespace zefra::SOAPNFConsultar

#undef ZEFRA_SOAP_MODULE
