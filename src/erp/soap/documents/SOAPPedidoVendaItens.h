/*
 * Declares the module accessor and the records that make up one order item, from its
 * identification down to each single tax. The records form a tree with det at the root: it holds
 * the product, note, extra data, batch, fuel and taxable-unit parts, and an imposto record that
 * groups the taxes. Leaves are declared first, then imposto, then det, because a record has to be
 * known before another one uses it as a field type. In det only tributavel is required, and within
 * imposto every tax is optional, so an item can carry just the taxes that apply to it.
 */
#pragma once

// The items of a sales order and their tax group (also the tax simulation's).
// The first of the sales-order binding's headers: it declares the module
// and its key headers.

#include "platform/soap/SoapRecord.h"

// The name is set before the first macro of the binding is used and removed at the end, so it does
// not leak into whatever includes this header. Later parts of the binding therefore set it again
// for themselves. It matches both the namespace and the middle part of each field-list name, such
// as ZEFRA_FIELDS_SOAPPedidoVenda_det; renaming the module means changing all of these together,
// along with the string name given to the descriptor in the source file.
#define ZEFRA_SOAP_MODULE SOAPPedidoVenda

namespace zefra::SOAPPedidoVenda {

// Declared ahead of the header and record macros so that the code they expand to can refer to it.
// The definition lives in the binding's source file, since the descriptor lists every class of the
// service and can only be written once all the records are declared. The function name does not
// mention the service; the enclosing namespace is what sets it apart, so code outside that
// namespace has to qualify the call.
const soap::SoapModuleDesc& soapModule();
// No semicolon follows, so the macro brings its own punctuation, as the record macro does. In the
// item records below, amounts, rates and quantities use the Decimal kind, while classification
// codes such as cfop, ncm and ean are Text, which keeps leading zeros that an integer would lose.
// Dates and flags are Text as well, so these declarations do not check their format. Tax fields
// repeat the tax in their names, as in base_icms and base_icms_st, so a value copied between two
// tax records has to be mapped field by field.
ZEFRA_SOAP_HEADERS()

// Item identification: integration code, ERP item id, tax regime flag, action on the item,
// production order, tax rule.
#define ZEFRA_FIELDS_SOAPPedidoVenda_ide(F) \
    F(Text, Opt, codigo_item_integracao, _) \
    F(Int64, Opt, codigo_item, _)           \
    F(Text, Opt, simples_nacional, _)       \
    F(Text, Opt, acao_item, _)              \
    F(Int64, Opt, id_ordem_producao, _)     \
    F(Int64, Opt, regra_impostos, _)
ZEFRA_SOAP_RECORD(ide)

// Product, quantity, prices, discounts and totals of the item.
#define ZEFRA_FIELDS_SOAPPedidoVenda_produto(F) \
    F(Int64, Opt, codigo_produto, _)            \
    F(Text, Opt, codigo_produto_integracao, _)  \
    F(Text, Opt, codigo, _)                     \
    F(Text, Opt, descricao, _)                  \
    F(Text, Opt, cfop, _)                       \
    F(Text, Opt, ncm, _)                        \
    F(Text, Opt, ean, _)                        \
    F(Text, Opt, unidade, _)                    \
    F(Decimal, Opt, quantidade, _)              \
    F(Decimal, Opt, valor_unitario, _)          \
    F(Int64, Opt, codigo_tabela_preco, _)       \
    F(Decimal, Opt, valor_mercadoria, _)        \
    F(Text, Opt, tipo_desconto, _)              \
    F(Decimal, Opt, percentual_desconto, _)     \
    F(Decimal, Opt, valor_desconto, _)          \
    F(Decimal, Opt, valor_deducao, _)           \
    F(Decimal, Opt, valor_icms_desonerado, _)   \
    F(Text, Opt, motivo_icms_desonerado, _)     \
    F(Decimal, Opt, valor_total, _)             \
    F(Text, Opt, indicador_escala, _)           \
    F(Text, Opt, cnpj_fabricante, _)            \
    F(Text, Opt, kit, _)                        \
    F(Text, Opt, componente_kit, _)             \
    F(Int64, Opt, codigo_item_kit, _)           \
    F(Text, Opt, reservado, _)
ZEFRA_SOAP_RECORD(produto)

// Item note.
#define ZEFRA_FIELDS_SOAPPedidoVenda_observacao(F) F(Text, Opt, obs_item, _)
ZEFRA_SOAP_RECORD(observacao)

// Additional item information: weights, customer's purchase order and item, remarks, stock and
// finance flags, category, fiscal benefit, FCI number, stock location, tax scenario.
#define ZEFRA_FIELDS_SOAPPedidoVenda_inf_adic(F)   \
    F(Decimal, Opt, peso_liquido, _)               \
    F(Decimal, Opt, peso_bruto, _)                 \
    F(Text, Opt, numero_pedido_compra, _)          \
    F(Int64, Opt, item_pedido_compra, _)           \
    F(Text, Opt, dados_adicionais_item, _)         \
    F(Text, Opt, nao_movimentar_estoque, _)        \
    F(Text, Opt, nao_gerar_financeiro, _)          \
    F(Text, Opt, codigo_categoria_item, _)         \
    F(Text, Opt, codigo_beneficio_fiscal, _)       \
    F(Text, Opt, numero_fci, _)                    \
    F(Int64, Opt, codigo_local_estoque, _)         \
    F(Int64, Opt, codigo_cenario_impostos_item, _) \
    F(Text, Opt, nao_somar_total, _)
ZEFRA_SOAP_RECORD(inf_adic)

// ICMS under the Simples Nacional regime.
#define ZEFRA_FIELDS_SOAPPedidoVenda_icms_sn(F) \
    F(Text, Opt, cod_sit_trib_icms_sn, _)       \
    F(Text, Opt, origem_icms_sn, _)             \
    F(Decimal, Opt, aliq_icms_sn, _)            \
    F(Decimal, Opt, valor_credito_icms_sn, _)   \
    F(Decimal, Opt, base_icms_sn, _)            \
    F(Decimal, Opt, valor_icms_sn, _)
ZEFRA_SOAP_RECORD(icms_sn)

// ICMS with its FCP share.
#define ZEFRA_FIELDS_SOAPPedidoVenda_icms(F) \
    F(Text, Opt, cod_sit_trib_icms, _)       \
    F(Text, Opt, origem_icms, _)             \
    F(Text, Opt, modalidade_icms, _)         \
    F(Decimal, Opt, perc_red_base_icms, _)   \
    F(Decimal, Opt, base_icms, _)            \
    F(Decimal, Opt, aliq_icms, _)            \
    F(Decimal, Opt, valor_icms, _)           \
    F(Decimal, Opt, perc_fcp_icms, _)        \
    F(Decimal, Opt, base_fcp_icms, _)        \
    F(Decimal, Opt, valor_fcp_icms, _)
ZEFRA_SOAP_RECORD(icms)

// ICMS by tax substitution.
#define ZEFRA_FIELDS_SOAPPedidoVenda_icms_st(F) \
    F(Text, Opt, cod_sit_trib_icms_st, _)       \
    F(Text, Opt, modalidade_icms_st, _)         \
    F(Decimal, Opt, perc_red_base_icms_st, _)   \
    F(Decimal, Opt, base_icms_st, _)            \
    F(Decimal, Opt, aliq_icms_st, _)            \
    F(Decimal, Opt, margem_icms_st, _)          \
    F(Decimal, Opt, valor_icms_st, _)           \
    F(Decimal, Opt, aliq_icms_opprop, _)        \
    F(Decimal, Opt, perc_red_base_icms_op, _)   \
    F(Text, Opt, cest, _)                       \
    F(Decimal, Opt, perc_fcp_icms_st, _)        \
    F(Decimal, Opt, base_fcp_icms_st, _)        \
    F(Decimal, Opt, valor_fcp_icms_st, _)
ZEFRA_SOAP_RECORD(icms_st)

// ICMS split between the state of origin and the state of destination.
#define ZEFRA_FIELDS_SOAPPedidoVenda_icms_ie(F) \
    F(Decimal, Opt, base_icms_uf_destino, _)    \
    F(Decimal, Opt, aliq_icms_FCP, _)           \
    F(Decimal, Opt, aliq_interna_uf_destino, _) \
    F(Decimal, Opt, aliq_interestadual, _)      \
    F(Decimal, Opt, aliq_partilha_icms, _)      \
    F(Decimal, Opt, valor_fcp_icms_inter, _)    \
    F(Decimal, Opt, valor_icms_uf_dest, _)      \
    F(Decimal, Opt, valor_icms_uf_remet, _)
ZEFRA_SOAP_RECORD(icms_ie)

// Effective ICMS.
#define ZEFRA_FIELDS_SOAPPedidoVenda_icms_efet(F) \
    F(Text, Opt, cod_sit_trib_icms_efet, _)       \
    F(Text, Opt, origem_icms_efet, _)             \
    F(Text, Opt, modalidade_icms_efet, _)         \
    F(Decimal, Opt, perc_red_base_icms_efet, _)   \
    F(Decimal, Opt, base_icms_efet, _)            \
    F(Decimal, Opt, aliq_icms_efet, _)            \
    F(Decimal, Opt, valor_icms_efet, _)
ZEFRA_SOAP_RECORD(icms_efet)

#define ZEFRA_FIELDS_SOAPPedidoVenda_ipi(F) \
    F(Text, Opt, cod_sit_trib_ipi, _)       \
    F(Text, Opt, tipo_calculo_ipi, _)       \
    F(Text, Opt, enquadramento_ipi, _)      \
    F(Decimal, Opt, base_ipi, _)            \
    F(Decimal, Opt, aliq_ipi, _)            \
    F(Decimal, Opt, qtde_unid_trib_ipi, _)  \
    F(Decimal, Opt, valor_unid_trib_ipi, _) \
    F(Decimal, Opt, valor_ipi, _)
ZEFRA_SOAP_RECORD(ipi)

#define ZEFRA_FIELDS_SOAPPedidoVenda_pis_padrao(F) \
    F(Text, Opt, cod_sit_trib_pis, _)              \
    F(Text, Opt, tipo_calculo_pis, _)              \
    F(Decimal, Opt, base_pis, _)                   \
    F(Decimal, Opt, aliq_pis, _)                   \
    F(Decimal, Opt, qtde_unid_trib_pis, _)         \
    F(Decimal, Opt, valor_unid_trib_pis, _)        \
    F(Decimal, Opt, valor_pis, _)
ZEFRA_SOAP_RECORD(pis_padrao)

#define ZEFRA_FIELDS_SOAPPedidoVenda_pis_st(F) \
    F(Text, Opt, cod_sit_trib_pis_st, _)       \
    F(Text, Opt, tipo_calculo_pis_st, _)       \
    F(Decimal, Opt, base_pis_st, _)            \
    F(Decimal, Opt, aliq_pis_st, _)            \
    F(Decimal, Opt, qtde_unid_trib_pis_st, _)  \
    F(Decimal, Opt, valor_unid_trib_pis_st, _) \
    F(Decimal, Opt, margem_pis_st, _)          \
    F(Decimal, Opt, valor_pis_st, _)
ZEFRA_SOAP_RECORD(pis_st)

#define ZEFRA_FIELDS_SOAPPedidoVenda_cofins_padrao(F) \
    F(Text, Opt, cod_sit_trib_cofins, _)              \
    F(Text, Opt, tipo_calculo_cofins, _)              \
    F(Decimal, Opt, base_cofins, _)                   \
    F(Decimal, Opt, aliq_cofins, _)                   \
    F(Decimal, Opt, qtde_unid_trib_cofins, _)         \
    F(Decimal, Opt, valor_unid_trib_cofins, _)        \
    F(Decimal, Opt, valor_cofins, _)
ZEFRA_SOAP_RECORD(cofins_padrao)

#define ZEFRA_FIELDS_SOAPPedidoVenda_cofins_st(F) \
    F(Text, Opt, cod_sit_trib_cofins_st, _)       \
    F(Text, Opt, tipo_calculo_cofins_st, _)       \
    F(Decimal, Opt, base_cofins_st, _)            \
    F(Decimal, Opt, aliq_cofins_st, _)            \
    F(Decimal, Opt, qtde_unid_trib_cofins_st, _)  \
    F(Decimal, Opt, valor_unid_trib_cofins_st, _) \
    F(Decimal, Opt, margem_cofins_st, _)          \
    F(Decimal, Opt, valor_cofins_st, _)
ZEFRA_SOAP_RECORD(cofins_st)

#define ZEFRA_FIELDS_SOAPPedidoVenda_inss(F) \
    F(Decimal, Opt, aliq_inss, _)            \
    F(Decimal, Opt, valor_inss, _)
ZEFRA_SOAP_RECORD(inss)

#define ZEFRA_FIELDS_SOAPPedidoVenda_csll(F) \
    F(Decimal, Opt, aliq_csll, _)            \
    F(Decimal, Opt, valor_csll, _)
ZEFRA_SOAP_RECORD(csll)

#define ZEFRA_FIELDS_SOAPPedidoVenda_irrf(F) \
    F(Decimal, Opt, aliq_irrf, _)            \
    F(Decimal, Opt, valor_irrf, _)
ZEFRA_SOAP_RECORD(irrf)

#define ZEFRA_FIELDS_SOAPPedidoVenda_iss(F) \
    F(Decimal, Opt, base_iss, _)            \
    F(Decimal, Opt, aliq_iss, _)            \
    F(Decimal, Opt, valor_iss, _)           \
    F(Text, Opt, retem_iss, _)
ZEFRA_SOAP_RECORD(iss)

// The taxes of one item.
#define ZEFRA_FIELDS_SOAPPedidoVenda_imposto(F)  \
    F(Object, Opt, icms_sn, icms_sn)             \
    F(Object, Opt, icms, icms)                   \
    F(Object, Opt, icms_st, icms_st)             \
    F(Object, Opt, icms_ie, icms_ie)             \
    F(Object, Opt, icms_efet, icms_efet)         \
    F(Object, Opt, ipi, ipi)                     \
    F(Object, Opt, pis_padrao, pis_padrao)       \
    F(Object, Opt, pis_st, pis_st)               \
    F(Object, Opt, cofins_padrao, cofins_padrao) \
    F(Object, Opt, cofins_st, cofins_st)         \
    F(Object, Opt, inss, inss)                   \
    F(Object, Opt, csll, csll)                   \
    F(Object, Opt, irrf, irrf)                   \
    F(Object, Opt, iss, iss)
ZEFRA_SOAP_RECORD(imposto)

// Batch of the item.
#define ZEFRA_FIELDS_SOAPPedidoVenda_rastreabilidade(F) \
    F(Text, Opt, numeroLote, _)                         \
    F(Decimal, Opt, qtdeProdutoLote, _)                 \
    F(Text, Opt, dataFabricacaoLote, _)                 \
    F(Text, Opt, dataValidadeLote, _)                   \
    F(Text, Opt, codigoAgregacaoLote, _)
ZEFRA_SOAP_RECORD(rastreabilidade)

// Fuel data: ANP product code and description, CODIF, gas shares, starting value, quantity at
// ambient temperature, state of consumption, CIDE base, rate and value, bases and values for the
// sending and destination states.
#define ZEFRA_FIELDS_SOAPPedidoVenda_combustivel(F) \
    F(Text, Opt, cCodigoANP, _)                     \
    F(Text, Opt, cDescrANP, _)                      \
    F(Text, Opt, cCODIF, _)                         \
    F(Decimal, Opt, nPercGLP, _)                    \
    F(Decimal, Opt, nPercGasNacional, _)            \
    F(Decimal, Opt, nPercGasImportado, _)           \
    F(Decimal, Opt, nValorPartida, _)               \
    F(Decimal, Opt, nQtdeFatTempAmb, _)             \
    F(Text, Opt, cUFConsumoComb, _)                 \
    F(Decimal, Opt, nBC_CIDE, _)                    \
    F(Decimal, Opt, nAliquota_CIDE, _)              \
    F(Decimal, Opt, nValor_CIDE, _)                 \
    F(Decimal, Opt, nBC_UFRem, _)                   \
    F(Decimal, Opt, nValorUFRem, _)                 \
    F(Decimal, Opt, nBC_UFDest, _)                  \
    F(Decimal, Opt, nValorUFDest, _)
ZEFRA_SOAP_RECORD(combustivel)

// Taxable unit, quantity, value and EAN.
#define ZEFRA_FIELDS_SOAPPedidoVenda_tributavel(F) \
    F(Text, Opt, cUnidTrib, _)                     \
    F(Decimal, Opt, nQuantTrib, _)                 \
    F(Decimal, Opt, nValorTrib, _)                 \
    F(Text, Opt, cEanTrib, _)
ZEFRA_SOAP_RECORD(tributavel)

// One order item.
#define ZEFRA_FIELDS_SOAPPedidoVenda_det(F)          \
    F(Object, Opt, ide, ide)                         \
    F(Object, Opt, produto, produto)                 \
    F(Object, Opt, observacao, observacao)           \
    F(Object, Opt, inf_adic, inf_adic)               \
    F(Object, Opt, imposto, imposto)                 \
    F(Object, Opt, rastreabilidade, rastreabilidade) \
    F(Object, Opt, combustivel, combustivel)         \
    F(Object, Req, tributavel, tributavel)
ZEFRA_SOAP_RECORD(det)

}  // namespace zefra::SOAPPedidoVenda

#undef ZEFRA_SOAP_MODULE
