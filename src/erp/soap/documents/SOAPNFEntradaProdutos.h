/*
 * Builds the description of one invoice item as a tree of records, leaves first. The tax,
 * traceability, medicine, fuel and cost records hold plain values, veiculos groups three smaller
 * vehicle records, and produtos at the end gathers them all beside the item's own codes, quantity
 * and price. Each record is a macro list of fields followed by the line that turns it into a
 * class, so a nested class is already declared when a later list names it. The include and alter
 * requests and the read answer then carry produtos as a list, which makes a field added here part
 * of all of them.
 */
#pragma once

// The item record of an inbound invoice and the classes nested in it. The first
// of the inbound-invoice binding's headers: it declares the module and its key
// headers.

#include "platform/soap/SoapRecord.h"

// Names the module for the record macros, which receive only the short class name. ICMS, for
// example, has its fields in ZEFRA_FIELDS_SOAPNFEntrada_ICMS, so the prefix keeps common names
// such as ICMS or IPI apart from those of another module, as macros ignore namespaces. The value
// must stay equal to the namespace below and to the middle part of each field macro's name. It has
// to be set before the first module macro is used and is undefined after the last record, which
// leaves the name free for the next header.
#define ZEFRA_SOAP_MODULE SOAPNFEntrada

namespace zefra::SOAPNFEntrada {

// Only declared here, because the descriptor's table refers to the complete set of classes,
// including the invoice-level ones that are declared after this header. The definition in
// SOAPNFEntrada.cpp returns a reference to one static object, so repeated calls give the same
// descriptor and the caller must not delete it. The declaration stands ahead of the records and
// inside the namespace, where any code expanded below can name it without a qualifier.
const soap::SoapModuleDesc& soapModule();
// Expanded once for the module, here and not again in SOAPNFEntrada.h, which includes this header.
// In the records that follow, codes such as cCFOP, cNCM and cEAN are Text, which keeps leading
// zeros that a number would lose, while amounts, rates and quantities in the tax records are
// Decimal. Presence is set per entry: produtos marks its nested records Req, but veiculos marks
// its three Opt, and cModBCSN in ICMS_SN is the one plain value here marked Req. Vehicle weights
// are Text although the item weights in infAdicItem are Decimal, so the two need different
// handling.
ZEFRA_SOAP_HEADERS()

// Situation, origin, base mode, base reduction, base, rate, value, retained base, rate and value,
// deferral, exemption reason.
#define ZEFRA_FIELDS_SOAPNFEntrada_ICMS(F) \
    F(Text, Opt, cSitTrib, _)              \
    F(Text, Opt, cOrigem, _)               \
    F(Text, Opt, cModBC, _)                \
    F(Decimal, Opt, nRedBC, _)             \
    F(Decimal, Opt, nBC, _)                \
    F(Decimal, Opt, nAliq, _)              \
    F(Decimal, Opt, nValor, _)             \
    F(Decimal, Opt, nBCRet, _)             \
    F(Decimal, Opt, nAliqCN, _)            \
    F(Decimal, Opt, nValorRetST, _)        \
    F(Decimal, Opt, nValorDif, _)          \
    F(Decimal, Opt, nValorICMD, _)         \
    F(Decimal, Opt, nValorICMOP, _)        \
    F(Text, Opt, cMotDeson, _)             \
    F(Decimal, Opt, nPercDif, _)
ZEFRA_SOAP_RECORD(ICMS)

// Tax substitution.
#define ZEFRA_FIELDS_SOAPNFEntrada_ICMS_ST(F) \
    F(Text, Opt, cModBCST, _)                 \
    F(Decimal, Opt, nMargVrAd, _)             \
    F(Decimal, Opt, nRedBCST, _)              \
    F(Decimal, Opt, nBCST, _)                 \
    F(Decimal, Opt, nAliqST, _)               \
    F(Decimal, Opt, nAliqOP, _)               \
    F(Decimal, Opt, nValorST, _)
ZEFRA_SOAP_RECORD(ICMS_ST)

// Simple-national regime.
#define ZEFRA_FIELDS_SOAPNFEntrada_ICMS_SN(F) \
    F(Text, Opt, cSitTribSN, _)               \
    F(Text, Opt, cOrigem, _)                  \
    F(Decimal, Opt, nAliqCredSN, _)           \
    F(Decimal, Opt, nCredSN, _)               \
    F(Decimal, Opt, nBCSNST, _)               \
    F(Decimal, Opt, nValorSNST, _)            \
    F(Text, Req, cModBCSN, _)                 \
    F(Decimal, Opt, nAliqRedBCSN, _)          \
    F(Decimal, Opt, nBCSN, _)                 \
    F(Decimal, Opt, nAliqSN, _)               \
    F(Decimal, Opt, nValorSN, _)
ZEFRA_SOAP_RECORD(ICMS_SN)

// Interstate sale to the final consumer.
#define ZEFRA_FIELDS_SOAPNFEntrada_ICMS_INTER(F) \
    F(Decimal, Opt, nBCUFDest, _)                \
    F(Decimal, Opt, nValorFCPUFDest, _)          \
    F(Decimal, Opt, nAliqICMSUFDest, _)          \
    F(Decimal, Opt, nICMSInter, _)               \
    F(Decimal, Opt, nRedICMSUFDest, _)           \
    F(Decimal, Opt, nPercFCPUFDest, _)           \
    F(Decimal, Opt, nValorICMSUFDest, _)         \
    F(Decimal, Opt, nICMSUFRemet, _)
ZEFRA_SOAP_RECORD(ICMS_INTER)

#define ZEFRA_FIELDS_SOAPNFEntrada_IPI(F) \
    F(Text, Opt, cSitTribIPI, _)          \
    F(Text, Opt, cTpCalcIPI, _)           \
    F(Decimal, Opt, nBCIPI, _)            \
    F(Text, Opt, cEnqIPI, _)              \
    F(Decimal, Opt, nAliqIPI, _)          \
    F(Decimal, Opt, nQtdUTIPI, _)         \
    F(Decimal, Opt, nValIPIUT, _)         \
    F(Decimal, Opt, nValIPI, _)
ZEFRA_SOAP_RECORD(IPI)

#define ZEFRA_FIELDS_SOAPNFEntrada_PIS(F) \
    F(Text, Opt, cSitTribPIS, _)          \
    F(Text, Opt, cTpCalcPIS, _)           \
    F(Decimal, Opt, nBCPIS, _)            \
    F(Decimal, Opt, nAliqPIS, _)          \
    F(Decimal, Opt, nQtdUTPIS, _)         \
    F(Decimal, Opt, nValPISUT, _)         \
    F(Decimal, Opt, nValPIS, _)           \
    F(Decimal, Opt, nPercRedBCPIS, _)
ZEFRA_SOAP_RECORD(PIS)

#define ZEFRA_FIELDS_SOAPNFEntrada_COFINS(F) \
    F(Text, Opt, cSitTribCOFINS, _)          \
    F(Text, Opt, cTpCalcCOFINS, _)           \
    F(Decimal, Opt, nBCCOFINS, _)            \
    F(Decimal, Opt, nAliqCOFINS, _)          \
    F(Decimal, Opt, nQtdUTCOFINS, _)         \
    F(Decimal, Opt, nVaCOFINSSUT, _)         \
    F(Decimal, Opt, nValCOFINS, _)           \
    F(Decimal, Opt, nPercRedBCCOFINS, _)
ZEFRA_SOAP_RECORD(COFINS)

// Weights, purchase order and its item, item text, no-stock-movement flag, benefit code.
#define ZEFRA_FIELDS_SOAPNFEntrada_infAdicItem(F) \
    F(Decimal, Opt, nPesoLiq, _)                  \
    F(Decimal, Opt, nPesoBruto, _)                \
    F(Text, Opt, cPedCompra, _)                   \
    F(Int64, Opt, nItemPedCompra, _)              \
    F(Text, Opt, cInfItemNF, _)                   \
    F(Text, Opt, cNaoMovEstoque, _)               \
    F(Text, Opt, cCodBenef, _)
ZEFRA_SOAP_RECORD(infAdicItem)

// Batch traceability.
#define ZEFRA_FIELDS_SOAPNFEntrada_rastreabilidade(F) \
    F(Text, Opt, numeroLote, _)                       \
    F(Decimal, Opt, qtdeProdutoLote, _)               \
    F(Text, Opt, dataFabricacaoLote, _)               \
    F(Text, Opt, dataValidadeLote, _)                 \
    F(Text, Opt, codigoAgregacaoLote, _)
ZEFRA_SOAP_RECORD(rastreabilidade)

#define ZEFRA_FIELDS_SOAPNFEntrada_medicamentos(F) \
    F(Text, Opt, cCodigoAnvisa, _)                 \
    F(Decimal, Opt, nValMaxCons, _)
ZEFRA_SOAP_RECORD(medicamentos)

#define ZEFRA_FIELDS_SOAPNFEntrada_potenciaMotor(F) \
    F(Text, Opt, cPotenciaVeiculo, _)               \
    F(Text, Opt, cCilindradasVeiculo, _)            \
    F(Text, Opt, cTipoCombVeiculo, _)               \
    F(Text, Opt, cNumMotorVeiculo, _)
ZEFRA_SOAP_RECORD(potenciaMotor)

#define ZEFRA_FIELDS_SOAPNFEntrada_pinturaCor(F) \
    F(Text, Opt, cTipoPinVeiculo, _)             \
    F(Text, Opt, cCodCorDENATRANVeiculo, _)      \
    F(Text, Opt, cCodCorMontVeiculo, _)          \
    F(Text, Opt, cDescMontVeiculo, _)
ZEFRA_SOAP_RECORD(pinturaCor)

#define ZEFRA_FIELDS_SOAPNFEntrada_outrasInfVeiculo(F) \
    F(Text, Opt, cCodMarcaModVeiculo, _)               \
    F(Text, Opt, cSerialVeiculo, _)                    \
    F(Text, Opt, cMaxTracaoVeiculo, _)                 \
    F(Text, Opt, cDisEixosVeiculo, _)                  \
    F(Text, Opt, cCondVeiVeiculo, _)                   \
    F(Text, Opt, cMaxLotVeiculo, _)                    \
    F(Text, Opt, cRestVeiculo, _)                      \
    F(Text, Opt, cPesoBrutoVeiculo, _)                 \
    F(Text, Opt, cPesoLiqVeiculo, _)
ZEFRA_SOAP_RECORD(outrasInfVeiculo)

#define ZEFRA_FIELDS_SOAPNFEntrada_veiculos(F)   \
    F(Text, Opt, cTipoOpVeiculo, _)              \
    F(Text, Opt, cChassiVeiculo, _)              \
    F(Text, Opt, cCondVinVeiculo, _)             \
    F(Text, Opt, cModAnoFabrVeiculo, _)          \
    F(Text, Opt, cAnoFabrVeiculo, _)             \
    F(Text, Opt, cEspecieVeiculo, _)             \
    F(Text, Opt, cTipoVeiculo, _)                \
    F(Object, Opt, potenciaMotor, potenciaMotor) \
    F(Object, Opt, pinturaCor, pinturaCor)       \
    F(Object, Opt, outrasInfVeiculo, outrasInfVeiculo)
ZEFRA_SOAP_RECORD(veiculos)

// Fuel: ANP code and description, CODIF, gas percentages, starting value, quantity at ambient
// temperature, consumption state, CIDE base, rate and value.
#define ZEFRA_FIELDS_SOAPNFEntrada_combustivel(F) \
    F(Text, Opt, cCodigoANP, _)                   \
    F(Text, Opt, cDescrANP, _)                    \
    F(Text, Opt, cCODIF, _)                       \
    F(Decimal, Opt, nPercGLP, _)                  \
    F(Decimal, Opt, nPercGasNacional, _)          \
    F(Decimal, Opt, nPercGasImportado, _)         \
    F(Decimal, Opt, nValorPartida, _)             \
    F(Decimal, Opt, nQtdeFatTempAmb, _)           \
    F(Text, Opt, cUFConsumoComb, _)               \
    F(Decimal, Opt, nBC_CIDE, _)                  \
    F(Decimal, Opt, nAliquota_CIDE, _)            \
    F(Decimal, Opt, nValor_CIDE, _)
ZEFRA_SOAP_RECORD(combustivel)

// Which taxes and costs enter the item's cost, and the ST value and PIS and COFINS credit rates for
// it.
#define ZEFRA_FIELDS_SOAPNFEntrada_custos(F) \
    F(Text, Opt, cICMSCusto, _)              \
    F(Text, Opt, cPISCusto, _)               \
    F(Text, Opt, cICMSSTCusto, _)            \
    F(Text, Opt, cCOFINSCusto, _)            \
    F(Text, Opt, cIPICusto, _)               \
    F(Text, Opt, cFreteCusto, _)             \
    F(Text, Opt, cSeguroCusto, _)            \
    F(Text, Opt, cOutrosDespCusto, _)        \
    F(Decimal, Opt, nValorICMSSTCusto, _)    \
    F(Decimal, Opt, nAliqCredPISCusto, _)    \
    F(Decimal, Opt, nAliqCredCOFINSCusto, _)
ZEFRA_SOAP_RECORD(custos)

// One item: the ERP's and the caller's item and product codes, CFOP, quantity, unit value, NCM,
// EAN, discount, the tax blocks, additional information, CEST, traceability, entry and exit stock
// locations, medicine, vehicle and fuel data, cost settings and the item action.
#define ZEFRA_FIELDS_SOAPNFEntrada_produtos(F)       \
    F(Int64, Opt, nCodIt, _)                         \
    F(Text, Opt, cCodItInt, _)                       \
    F(Int64, Opt, nCodProd, _)                       \
    F(Text, Opt, cCodProdInt, _)                     \
    F(Text, Opt, cCFOP, _)                           \
    F(Decimal, Opt, nQtde, _)                        \
    F(Decimal, Opt, nValUnit, _)                     \
    F(Text, Opt, cNCM, _)                            \
    F(Text, Opt, cEAN, _)                            \
    F(Decimal, Opt, nDesconto, _)                    \
    F(Object, Req, ICMS, ICMS)                       \
    F(Object, Req, ICMS_ST, ICMS_ST)                 \
    F(Object, Req, ICMS_SN, ICMS_SN)                 \
    F(Object, Req, ICMS_INTER, ICMS_INTER)           \
    F(Object, Req, IPI, IPI)                         \
    F(Object, Req, PIS, PIS)                         \
    F(Object, Req, COFINS, COFINS)                   \
    F(Object, Req, infAdicItem, infAdicItem)         \
    F(Text, Opt, cCest, _)                           \
    F(Object, Req, rastreabilidade, rastreabilidade) \
    F(Int64, Opt, codigo_local_estoque, _)           \
    F(Int64, Opt, codigo_local_estoque_saida, _)     \
    F(Object, Req, medicamentos, medicamentos)       \
    F(Object, Req, veiculos, veiculos)               \
    F(Object, Req, combustivel, combustivel)         \
    F(Object, Req, custos, custos)                   \
    F(Text, Opt, cAcaoItem, _)
ZEFRA_SOAP_RECORD(produtos)

}  // namespace zefra::SOAPNFEntrada

#undef ZEFRA_SOAP_MODULE
