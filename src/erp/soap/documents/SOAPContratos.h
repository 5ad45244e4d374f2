/*
 * Declares the messages of the contract service as field lists, together with the interface that
 * exchanges them. ZEFRA_SOAP_RECORD follows each list and takes the class name; small records come
 * first because later ones nest them, up to contratoCadastro. That record is the request of the
 * three operations that store a contract and also the element of the read and list answers, so a
 * change to it reaches five operations. ZEFRA_OPS_SOAPContratos then pairs operations with their
 * request and answer classes, and the source file repeats those pairs as strings, so the two have
 * to change together.
 */
#pragma once

// Service contracts: include, alter, upsert, read, list and delete items.

#include "platform/soap/SoapRecord.h"

// Equals the middle part of the ZEFRA_FIELDS_ and ZEFRA_OPS_ names below, while ZEFRA_SOAP_RECORD
// and ZEFRA_SOAP_INTERFACE are given just a class name, so it has to be set before the first of
// them. The last line of the header undefines it, which lets another service header set its own
// value in the same translation unit. The field lists themselves stay defined after the header
// ends; the service name inside them keeps, for example, the departamentos list here from clashing
// with a list for a class of that name in another service.
#define ZEFRA_SOAP_MODULE SOAPContratos

namespace zefra::SOAPContratos {

// Callers share one description object, returned by const reference. Other services declare a
// function with the same name and signature in their own namespaces, so call it qualified, as
// SOAPContratos::soapModule(); with two of the namespaces opened by using directives, a bare call
// would be ambiguous. In its table ConsultarContrato and ListarContratos are marked as leaving ERP
// data alone, the other four as changing it. The answers differ too: csExcluirItemResponse has the
// same four fields as csStatus but is a class of its own, and csConsultarResponse may come without
// a contract, which a reader has to test for.
const soap::SoapModuleDesc& soapModule();
// Expanded inside the namespace, so what it declares belongs to this service. In the lists below
// an F entry gives the kind of value, whether it is required, the element name, and the nested
// class or _ for a plain value. Take the type from the first column, not from the prefix: cDiaIni
// is Int64 while cProxMes near it is Text. Req on a nested part holds even if its contents are all
// Opt, so an item needs itemImpostos with no tax set. contratoChave and ItensExclusao have only
// Opt fields, so the caller must see that something is identified.
ZEFRA_SOAP_HEADERS()

// Header.
#define ZEFRA_FIELDS_SOAPContratos_cabecalho(F) \
    F(Int64, Opt, nCodCtr, _)                   \
    F(Text, Opt, cCodIntCtr, _)                 \
    F(Int64, Opt, nCodCli, _)                   \
    F(Text, Opt, cNumCtr, _)                    \
    F(Text, Opt, cCodSit, _)                    \
    F(Text, Opt, dVigInicial, _)                \
    F(Text, Opt, dVigFinal, _)                  \
    F(Int64, Opt, nDiaFat, _)                   \
    F(Decimal, Opt, nValTotMes, _)              \
    F(Text, Opt, cTipoFat, _)
ZEFRA_SOAP_RECORD(cabecalho)

// One department share.
#define ZEFRA_FIELDS_SOAPContratos_departamentos(F) \
    F(Text, Opt, cCodDep, _)                        \
    F(Text, Opt, cDesDep, _)                        \
    F(Decimal, Opt, nValDep, _)                     \
    F(Decimal, Opt, nPerDep, _)
ZEFRA_SOAP_RECORD(departamentos)

// Additional information.
#define ZEFRA_FIELDS_SOAPContratos_infAdic(F) \
    F(Text, Opt, cCodCateg, _)                \
    F(Int64, Opt, nCodVend, _)                \
    F(Int64, Opt, nCodProj, _)                \
    F(Int64, Opt, nCodCC, _)                  \
    F(Text, Opt, cContato, _)                 \
    F(Text, Opt, cCidPrestServ, _)            \
    F(Text, Opt, cCodObra, _)                 \
    F(Text, Opt, cCodART, _)                  \
    F(Text, Opt, cDadosAdicNF, _)
ZEFRA_SOAP_RECORD(infAdic)

// Due dates and texts.
#define ZEFRA_FIELDS_SOAPContratos_vencTextos(F) \
    F(Text, Opt, cTpVenc, _)                     \
    F(Int64, Opt, nDias, _)                      \
    F(Int64, Opt, nDiaFixo, _)                   \
    F(Text, Opt, cProxMes, _)                    \
    F(Text, Opt, cAntecipar, _)                  \
    F(Text, Opt, cPostergar, _)                  \
    F(Text, Opt, cAdPeriodo, _)                  \
    F(Text, Opt, cAdContrato, _)                 \
    F(Text, Opt, cAdVenc, _)                     \
    F(Text, Opt, cCodPerRef, _)                  \
    F(Int64, Opt, cDiaIni, _)                    \
    F(Int64, Opt, cDiaFim, _)
ZEFRA_SOAP_RECORD(vencTextos)

#define ZEFRA_FIELDS_SOAPContratos_itemCabecalho(F) \
    F(Int64, Opt, codItem, _)                       \
    F(Text, Opt, codIntItem, _)                     \
    F(Int64, Opt, seq, _)                           \
    F(Int64, Opt, codServico, _)                    \
    F(Text, Opt, natOperacao, _)                    \
    F(Text, Opt, codServMunic, _)                   \
    F(Text, Opt, codLC116, _)                       \
    F(Decimal, Opt, quant, _)                       \
    F(Decimal, Opt, valorUnit, _)                   \
    F(Text, Opt, cTpDesconto, _)                    \
    F(Decimal, Opt, valorDesconto, _)               \
    F(Decimal, Opt, aliqDesconto, _)                \
    F(Decimal, Opt, valorOutrasRetencoes, _)        \
    F(Decimal, Opt, valorAcrescimo, _)              \
    F(Text, Opt, codNBS, _)                         \
    F(Text, Opt, cNaoGerarFinanceiro, _)            \
    F(Text, Opt, cCodCategItem, _)                  \
    F(Decimal, Opt, valorDed, _)                    \
    F(Decimal, Opt, valorTotal, _)
ZEFRA_SOAP_RECORD(itemCabecalho)

#define ZEFRA_FIELDS_SOAPContratos_itemDescrServ(F) F(Text, Opt, descrCompleta, _)
ZEFRA_SOAP_RECORD(itemDescrServ)

// Taxes of one item; every element optional.
#define ZEFRA_FIELDS_SOAPContratos_itemImpostos(F) \
    F(Decimal, Opt, aliqISS, _)                    \
    F(Decimal, Opt, valorISS, _)                   \
    F(Text, Opt, retISS, _)                        \
    F(Text, Opt, cUtilizaValorImposto, _)          \
    F(Decimal, Opt, aliqIR, _)                     \
    F(Decimal, Opt, valorIR, _)                    \
    F(Text, Opt, retIR, _)                         \
    F(Decimal, Opt, aliqPIS, _)                    \
    F(Decimal, Opt, valorPIS, _)                   \
    F(Text, Opt, retPIS, _)                        \
    F(Decimal, Opt, aliqCOFINS, _)                 \
    F(Decimal, Opt, valorCOFINS, _)                \
    F(Text, Opt, retCOFINS, _)                     \
    F(Decimal, Opt, aliqCSLL, _)                   \
    F(Decimal, Opt, valorCSLL, _)                  \
    F(Text, Opt, retCSLL, _)                       \
    F(Decimal, Opt, aliqINSS, _)                   \
    F(Decimal, Opt, valorINSS, _)                  \
    F(Text, Opt, retINSS, _)                       \
    F(Decimal, Opt, redBaseINSS, _)
ZEFRA_SOAP_RECORD(itemImpostos)

// Tax-transparency rates of one item.
#define ZEFRA_FIELDS_SOAPContratos_itemLeiTranspImp(F) \
    F(Decimal, Opt, aliqFederal, _)                    \
    F(Decimal, Opt, aliqEstadual, _)                   \
    F(Decimal, Opt, aliMunicipal, _)                   \
    F(Text, Opt, chave, _)                             \
    F(Text, Opt, fonte, _)
ZEFRA_SOAP_RECORD(itemLeiTranspImp)

// Item validity.
#define ZEFRA_FIELDS_SOAPContratos_itemOutrasInf(F) \
    F(Text, Opt, dItVigInicial, _)                  \
    F(Text, Opt, dItVigFinal, _)                    \
    F(Int64, Opt, nTipoItVigFinal, _)
ZEFRA_SOAP_RECORD(itemOutrasInf)

// One item.
#define ZEFRA_FIELDS_SOAPContratos_itensContrato(F)    \
    F(Object, Req, itemCabecalho, itemCabecalho)       \
    F(Object, Req, itemDescrServ, itemDescrServ)       \
    F(Object, Req, itemImpostos, itemImpostos)         \
    F(Object, Req, itemLeiTranspImp, itemLeiTranspImp) \
    F(Object, Req, itemOutrasInf, itemOutrasInf)
ZEFRA_SOAP_RECORD(itensContrato)

#define ZEFRA_FIELDS_SOAPContratos_emailCliente(F) \
    F(Text, Opt, cEnviarRecibo, _)                 \
    F(Text, Opt, cEnviarLinkNfse, _)               \
    F(Text, Opt, cEnviarBoleto, _)                 \
    F(Text, Opt, cUtilizarEmails, _)
ZEFRA_SOAP_RECORD(emailCliente)

#define ZEFRA_FIELDS_SOAPContratos_observacoes(F) F(Text, Opt, cObsContrato, _)
ZEFRA_SOAP_RECORD(observacoes)

// One reimbursable expense.
#define ZEFRA_FIELDS_SOAPContratos_despesaReembolsavel(F) \
    F(Text, Opt, cAcaoReemb, _)                           \
    F(Int64, Opt, nCodReemb, _)                           \
    F(Text, Opt, dDataReemb, _)                           \
    F(Decimal, Opt, nValorReemb, _)                       \
    F(Text, Opt, cDescReemb, _)                           \
    F(Text, Opt, cRecorrenteReemb, _)
ZEFRA_SOAP_RECORD(despesaReembolsavel)

#define ZEFRA_FIELDS_SOAPContratos_despesasReembolsaveis(F) \
    F(Text, Opt, cCodCategReemb, _)                         \
    F(List, Opt, despesaReembolsavel, despesaReembolsavel)
ZEFRA_SOAP_RECORD(despesasReembolsaveis)

// One contract.
#define ZEFRA_FIELDS_SOAPContratos_contratoCadastro(F) \
    F(Object, Req, cabecalho, cabecalho)               \
    F(List, Req, departamentos, departamentos)         \
    F(Object, Req, infAdic, infAdic)                   \
    F(Object, Req, vencTextos, vencTextos)             \
    F(List, Req, itensContrato, itensContrato)         \
    F(Object, Req, emailCliente, emailCliente)         \
    F(Object, Req, observacoes, observacoes)           \
    F(Object, Req, despesasReembolsaveis, despesasReembolsaveis)
ZEFRA_SOAP_RECORD(contratoCadastro)

// Key of one contract.
#define ZEFRA_FIELDS_SOAPContratos_contratoChave(F) \
    F(Int64, Opt, nCodCtr, _)                       \
    F(Text, Opt, cCodIntCtr, _)
ZEFRA_SOAP_RECORD(contratoChave)

// Answer to the write operations.
#define ZEFRA_FIELDS_SOAPContratos_csStatus(F) \
    F(Text, Opt, cCodIntCtr, _)                \
    F(Int64, Opt, nCodCtr, _)                  \
    F(Text, Req, cCodStatus, _)                \
    F(Text, Req, cDescStatus, _)
ZEFRA_SOAP_RECORD(csStatus)

#define ZEFRA_FIELDS_SOAPContratos_csConsultarRequest(F) \
    F(Object, Req, contratoChave, contratoChave)
ZEFRA_SOAP_RECORD(csConsultarRequest)

#define ZEFRA_FIELDS_SOAPContratos_csConsultarResponse(F) \
    F(Object, Opt, contratoCadastro, contratoCadastro)
ZEFRA_SOAP_RECORD(csConsultarResponse)

// One item to delete.
#define ZEFRA_FIELDS_SOAPContratos_ItensExclusao(F) \
    F(Int64, Opt, codItem, _)                       \
    F(Text, Opt, codIntItem, _)
ZEFRA_SOAP_RECORD(ItensExclusao)

#define ZEFRA_FIELDS_SOAPContratos_csExcluirItemRequest(F) \
    F(Object, Req, contratoChave, contratoChave)           \
    F(List, Req, ItensExclusao, ItensExclusao)
ZEFRA_SOAP_RECORD(csExcluirItemRequest)

#define ZEFRA_FIELDS_SOAPContratos_csExcluirItemResponse(F) \
    F(Text, Opt, cCodIntCtr, _)                             \
    F(Int64, Opt, nCodCtr, _)                               \
    F(Text, Req, cCodStatus, _)                             \
    F(Text, Req, cDescStatus, _)
ZEFRA_SOAP_RECORD(csExcluirItemResponse)

#define ZEFRA_FIELDS_SOAPContratos_csListarRequest(F) \
    F(Int64, Req, pagina, _)                          \
    F(Int64, Req, registros_por_pagina, _)            \
    F(Text, Opt, apenas_importado_api, _)             \
    F(Text, Opt, ordenar_por, _)                      \
    F(Text, Opt, ordem_descrescente, _)               \
    F(Text, Opt, filtrar_por_data_de, _)              \
    F(Text, Opt, filtrar_por_data_ate, _)             \
    F(Text, Opt, filtrar_apenas_inclusao, _)          \
    F(Text, Opt, filtrar_apenas_alteracao, _)         \
    F(Text, Opt, filtrar_cnpj_cpf, _)                 \
    F(Int64, Opt, filtrar_cliente, _)                 \
    F(Text, Opt, cExibeObs, _)
ZEFRA_SOAP_RECORD(csListarRequest)

#define ZEFRA_FIELDS_SOAPContratos_csListarResponse(F) \
    F(Int64, Req, pagina, _)                           \
    F(Int64, Req, total_de_paginas, _)                 \
    F(Int64, Req, registros, _)                        \
    F(Int64, Req, total_de_registros, _)               \
    F(List, Req, contratoCadastro, contratoCadastro)
ZEFRA_SOAP_RECORD(csListarResponse)

#define ZEFRA_OPS_SOAPContratos(OP)                                \
    OP(IncluirContrato, contratoCadastro, csStatus)                \
    OP(AlterarContrato, contratoCadastro, csStatus)                \
    OP(UpsertContrato, contratoCadastro, csStatus)                 \
    OP(ConsultarContrato, csConsultarRequest, csConsultarResponse) \
    OP(ListarContratos, csListarRequest, csListarResponse)         \
    OP(ExcluirItem, csExcluirItemRequest, csExcluirItemResponse)
ZEFRA_SOAP_INTERFACE(ContratoSoap)

}  // namespace zefra::SOAPContratos

#undef ZEFRA_SOAP_MODULE
