/*
 * Describes a whole sales order as a tree of records. A record is written as a field list macro
 * that takes another macro F and calls it once per field, and ZEFRA_SOAP_RECORD then turns the
 * list named after it into the record. Leaves come first and the root, pedido_venda_produto, comes
 * last, so a record is declared before the one that holds it: icms_retido before frete, the four
 * nr lists before nfRelacionada, and that before informacoes_adicionais. Keep this order when
 * adding a record. The order's items enter through the det list, whose record comes from the
 * included header.
 */
#pragma once

// The sales-order record and the records nested in it (its items are in
// SOAPPedidoVendaItens.h).

#include "erp/soap/documents/SOAPPedidoVendaItens.h"

// The name must stay the same as the namespace below and as the middle part of the
// ZEFRA_FIELDS_SOAPPedidoVenda_ macros, because the record macro is given only the short record
// name. It is undefined again at the end of the header so that a source that includes this one can
// set its own module: SOAPTabelaPreco.cpp, for example, uses another value, and defining a macro
// again with a different value while the old one is still in force is an error.
#define ZEFRA_SOAP_MODULE SOAPPedidoVenda

namespace zefra::SOAPPedidoVenda {

// Order header: keys, customer, expected date, counts, billing stage, instalment plan, origin, tax
// scenario, flags, company, order discount, closing data.
#define ZEFRA_FIELDS_SOAPPedidoVenda_cabecalho(F) \
    F(Int64, Opt, codigo_pedido, _)               \
    F(Text, Opt, codigo_pedido_integracao, _)     \
    F(Text, Opt, numero_pedido, _)                \
    F(Text, Opt, sequencial, _)                   \
    F(Int64, Opt, codigo_cliente, _)              \
    F(Text, Opt, codigo_cliente_integracao, _)    \
    F(Text, Opt, data_previsao, _)                \
    F(Int64, Opt, quantidade_itens, _)            \
    F(Text, Opt, etapa, _)                        \
    F(Text, Opt, codigo_parcela, _)               \
    F(Int64, Opt, qtde_parcelas, _)               \
    F(Text, Opt, origem_pedido, _)                \
    F(Int64, Opt, codigo_cenario_impostos, _)     \
    F(Text, Opt, bloqueado, _)                    \
    F(Text, Opt, importado_api, _)                \
    F(Int64, Opt, codigo_empresa, _)              \
    F(Text, Opt, codigo_empresa_integracao, _)    \
    F(Text, Opt, tipo_desconto_pedido, _)         \
    F(Decimal, Opt, perc_desconto_pedido, _)      \
    F(Decimal, Opt, valor_desconto_pedido, _)     \
    F(Text, Opt, encerrado, _)                    \
    F(Text, Opt, enc_motivo, _)                   \
    F(Text, Opt, enc_data, _)                     \
    F(Text, Opt, enc_hora, _)                     \
    F(Text, Opt, enc_user, _)                     \
    F(Text, Opt, nao_gerar_boleto, _)
// A row gives the kind, Opt or Req, the field name and the nested record, with _ where there is
// none: F(Int64, Opt, codigo_pedido, _) is a plain number, while F(Object, Opt, icms_retido,
// icms_retido) in frete points to a record. Dates, times and flags are Text, so their kind
// enforces no format. The one Req row in this header is agropecuario in pedido_venda_produto.
// Every row except the last needs its trailing backslash, and a // comment inside a list would
// swallow the rows after it, since lines are joined before comments are removed.
ZEFRA_SOAP_RECORD(cabecalho)

// Share of the order for one department.
#define ZEFRA_FIELDS_SOAPPedidoVenda_departamentos(F) \
    F(Text, Opt, cCodDepto, _)                        \
    F(Decimal, Opt, nPerc, _)                         \
    F(Decimal, Opt, nValor, _)                        \
    F(Text, Opt, nValorFixo, _)
ZEFRA_SOAP_RECORD(departamentos)

// ICMS retained on the transport service.
#define ZEFRA_FIELDS_SOAPPedidoVenda_icms_retido(F) \
    F(Decimal, Opt, vServicoTr, _)                  \
    F(Decimal, Opt, vBCRetencaoTr, _)               \
    F(Decimal, Opt, vAliquotaRetencaoTr, _)         \
    F(Decimal, Opt, vIcmsRetidoTr, _)               \
    F(Text, Opt, cCfopTr, _)                        \
    F(Text, Opt, cCidadeTr, _)
ZEFRA_SOAP_RECORD(icms_retido)

// Freight: carrier, mode, vehicle, volumes, weights, costs, seal, delivery, tracking.
#define ZEFRA_FIELDS_SOAPPedidoVenda_frete(F)         \
    F(Int64, Opt, codigo_transportadora, _)           \
    F(Text, Opt, codigo_transportadora_integracao, _) \
    F(Text, Opt, modalidade, _)                       \
    F(Text, Opt, placa, _)                            \
    F(Text, Opt, placa_estado, _)                     \
    F(Text, Opt, registro_transportador, _)           \
    F(Int64, Opt, quantidade_volumes, _)              \
    F(Text, Opt, especie_volumes, _)                  \
    F(Text, Opt, marca_volumes, _)                    \
    F(Text, Opt, numeracao_volumes, _)                \
    F(Decimal, Opt, peso_liquido, _)                  \
    F(Decimal, Opt, peso_bruto, _)                    \
    F(Decimal, Opt, valor_frete, _)                   \
    F(Decimal, Opt, valor_seguro, _)                  \
    F(Text, Opt, numero_lacre, _)                     \
    F(Decimal, Opt, outras_despesas, _)               \
    F(Text, Opt, veiculo_proprio, _)                  \
    F(Text, Opt, previsao_entrega, _)                 \
    F(Text, Opt, codigo_rastreio, _)                  \
    F(Object, Opt, icms_retido, icms_retido)          \
    F(Int64, Opt, codigo_tipo_entrega, _)
ZEFRA_SOAP_RECORD(frete)

// Nature of operation, intermediary, exit date and time, and two address blocks, each with tax
// number, name, state registration, address and phone: one from cCnpjCpfOd to cTelefoneOd, one from
// cCnpjCpfOdRet to cTelefoneOdRet.
#define ZEFRA_FIELDS_SOAPPedidoVenda_outros_detalhes(F) \
    F(Text, Opt, cNatOperacaoOd, _)                     \
    F(Text, Opt, cIndicadorOd, _)                       \
    F(Text, Opt, cIndicadorIntOd, _)                    \
    F(Text, Opt, cCnpjIntOd, _)                         \
    F(Text, Opt, cIdentificadorIntOd, _)                \
    F(Text, Opt, dDataSaidaOd, _)                       \
    F(Text, Opt, cHoraSaidaOd, _)                       \
    F(Text, Opt, cCnpjCpfOd, _)                         \
    F(Text, Opt, cNomeOd, _)                            \
    F(Text, Opt, cInscrEstadualOd, _)                   \
    F(Text, Opt, cEnderecoOd, _)                        \
    F(Text, Opt, cNumeroOd, _)                          \
    F(Text, Opt, cComplementoOd, _)                     \
    F(Text, Opt, cBairroOd, _)                          \
    F(Text, Opt, cEstadoOd, _)                          \
    F(Text, Opt, cCidadeOd, _)                          \
    F(Text, Opt, cCEPOd, _)                             \
    F(Text, Opt, cSepararEnderecoOd, _)                 \
    F(Text, Opt, cTelefoneOd, _)                        \
    F(Text, Opt, cCnpjCpfOdRet, _)                      \
    F(Text, Opt, cNomeOdRet, _)                         \
    F(Text, Opt, cInscrEstadualOdRet, _)                \
    F(Text, Opt, cEnderecoOdRet, _)                     \
    F(Text, Opt, cNumeroOdRet, _)                       \
    F(Text, Opt, cComplementoOdRet, _)                  \
    F(Text, Opt, cBairroOdRet, _)                       \
    F(Text, Opt, cEstadoOdRet, _)                       \
    F(Text, Opt, cCidadeOdRet, _)                       \
    F(Text, Opt, cCEPOdRet, _)                          \
    F(Text, Opt, cSepararEnderecoOdRet, _)              \
    F(Text, Opt, cTelefoneOdRet, _)
ZEFRA_SOAP_RECORD(outros_detalhes)

// One referenced rural producer's invoice.
#define ZEFRA_FIELDS_SOAPPedidoVenda_nrProdutorRural(F) \
    F(Text, Opt, cAcaoItem, _)                          \
    F(Text, Opt, nrNumero, _)                           \
    F(Text, Opt, nrSerie, _)                            \
    F(Text, Opt, nrDtEmissao, _)                        \
    F(Text, Opt, nrCnpjCpf, _)                          \
    F(Text, Opt, nrIE, _)                               \
    F(Text, Opt, nrUF, _)
ZEFRA_SOAP_RECORD(nrProdutorRural)

// One referenced electronic invoice by its key.
#define ZEFRA_FIELDS_SOAPPedidoVenda_nrNF(F) \
    F(Text, Opt, cAcaoItem, _)               \
    F(Text, Opt, nrChave, _)
ZEFRA_SOAP_RECORD(nrNF)

// One referenced fiscal receipt.
#define ZEFRA_FIELDS_SOAPPedidoVenda_nrCupomFiscal(F) \
    F(Text, Opt, cAcaoItem, _)                        \
    F(Text, Opt, nrCOO, _)                            \
    F(Text, Opt, nrNumeroECF, _)
ZEFRA_SOAP_RECORD(nrCupomFiscal)

// One referenced model 1 or 1A invoice.
#define ZEFRA_FIELDS_SOAPPedidoVenda_nrModelo1_1A(F) \
    F(Text, Opt, cAcaoItem, _)                       \
    F(Text, Opt, nrNumero, _)                        \
    F(Text, Opt, nrSerie, _)                         \
    F(Text, Opt, nrDtEmissao, _)                     \
    F(Text, Opt, nrCnpjCpf, _)                       \
    F(Text, Opt, nrUF, _)
ZEFRA_SOAP_RECORD(nrModelo1_1A)

// Fiscal documents that the order's invoice refers to, presence and intermediary indicators.
#define ZEFRA_FIELDS_SOAPPedidoVenda_nfRelacionada(F) \
    F(Text, Opt, cChaveRef, _)                        \
    F(Text, Opt, nNFRef, _)                           \
    F(Text, Opt, cSerieRef, _)                        \
    F(Text, Opt, dtEmissaoRef, _)                     \
    F(Text, Opt, cnpjEmitRef, _)                      \
    F(Text, Opt, cUfRef, _)                           \
    F(Text, Opt, nNfPR, _)                            \
    F(Text, Opt, cSeriePR, _)                         \
    F(Text, Opt, dtEmissaoPR, _)                      \
    F(Text, Opt, cnpjPR, _)                           \
    F(Text, Opt, InscrEstPR, _)                       \
    F(Text, Opt, cUfPR, _)                            \
    F(Text, Opt, nCOORef, _)                          \
    F(Text, Opt, nECFRef, _)                          \
    F(Text, Opt, indPresenca, _)                      \
    F(Text, Opt, indIntermediario, _)                 \
    F(Text, Opt, cnpjIntermediario, _)                \
    F(Text, Opt, identIntermediario, _)               \
    F(List, Opt, nrProdutorRural, nrProdutorRural)    \
    F(List, Opt, nrNF, nrNF)                          \
    F(List, Opt, nrCupomFiscal, nrCupomFiscal)        \
    F(List, Opt, nrModelo1_1A, nrModelo1_1A)          \
    F(Text, Opt, cSigNFRef, _)
ZEFRA_SOAP_RECORD(nfRelacionada)

// Additional information: category, current account, customer's order number, contract, contact,
// invoice remarks, consumer and e-mail choices, seller, project, payment means, document type.
#define ZEFRA_FIELDS_SOAPPedidoVenda_informacoes_adicionais(F) \
    F(Text, Opt, codigo_categoria, _)                          \
    F(Int64, Opt, codigo_conta_corrente, _)                    \
    F(Text, Opt, numero_pedido_cliente, _)                     \
    F(Text, Opt, numero_contrato, _)                           \
    F(Text, Opt, contato, _)                                   \
    F(Text, Opt, dados_adicionais_nf, _)                       \
    F(Text, Opt, consumidor_final, _)                          \
    F(Text, Opt, utilizar_emails, _)                           \
    F(Text, Opt, enviar_email, _)                              \
    F(Text, Opt, enviar_pix, _)                                \
    F(Int64, Opt, codVend, _)                                  \
    F(Int64, Opt, codProj, _)                                  \
    F(Object, Opt, outros_detalhes, outros_detalhes)           \
    F(Text, Opt, impostos_embutidos, _)                        \
    F(Text, Opt, meio_pagamento, _)                            \
    F(Text, Opt, descr_meio_pagamento, _)                      \
    F(Text, Opt, tipo_documento, _)                            \
    F(Object, Opt, nfRelacionada, nfRelacionada)               \
    F(Text, Opt, nsu, _)
ZEFRA_SOAP_RECORD(informacoes_adicionais)

// One instalment: number, value, percentage, due date, days, document type, payment means, advance
// payment.
#define ZEFRA_FIELDS_SOAPPedidoVenda_parcela(F) \
    F(Int64, Opt, numero_parcela, _)            \
    F(Decimal, Opt, valor, _)                   \
    F(Decimal, Opt, percentual, _)              \
    F(Text, Opt, data_vencimento, _)            \
    F(Int64, Opt, quantidade_dias, _)           \
    F(Text, Opt, tipo_documento, _)             \
    F(Text, Opt, meio_pagamento, _)             \
    F(Text, Opt, descr_meio_pagamento, _)       \
    F(Text, Opt, nsu, _)                        \
    F(Text, Opt, nao_gerar_boleto, _)           \
    F(Text, Opt, parcela_adiantamento, _)       \
    F(Text, Opt, categoria_adiantamento, _)     \
    F(Int64, Opt, conta_corrente_adiantamento, _)
ZEFRA_SOAP_RECORD(parcela)

// The instalments.
#define ZEFRA_FIELDS_SOAPPedidoVenda_lista_parcelas(F) F(List, Opt, parcela, parcela)
ZEFRA_SOAP_RECORD(lista_parcelas)

// The sale note.
#define ZEFRA_FIELDS_SOAPPedidoVenda_observacoes(F) F(Text, Opt, obs_venda, _)
ZEFRA_SOAP_RECORD(observacoes)

// Marketplace fee and shipping.
#define ZEFRA_FIELDS_SOAPPedidoVenda_market_place(F) \
    F(Decimal, Opt, nTaxa, _)                        \
    F(Decimal, Opt, nEnvio, _)
ZEFRA_SOAP_RECORD(market_place)

// Order totals: tax bases and values, deductions, discounts, goods, total.
#define ZEFRA_FIELDS_SOAPPedidoVenda_total_pedido(F) \
    F(Decimal, Opt, base_calculo_icms, _)            \
    F(Decimal, Opt, base_calculo_st, _)              \
    F(Decimal, Opt, valor_pis, _)                    \
    F(Decimal, Opt, valor_cofins, _)                 \
    F(Decimal, Opt, valor_csll, _)                   \
    F(Decimal, Opt, valor_icms, _)                   \
    F(Decimal, Opt, valor_st, _)                     \
    F(Decimal, Opt, valor_inss, _)                   \
    F(Decimal, Opt, valor_IPI, _)                    \
    F(Decimal, Opt, valor_ir, _)                     \
    F(Decimal, Opt, valor_iss, _)                    \
    F(Decimal, Opt, valor_deducoes, _)               \
    F(Decimal, Opt, valor_descontos, _)              \
    F(Decimal, Opt, valor_mercadorias, _)            \
    F(Decimal, Opt, valor_total_pedido, _)
ZEFRA_SOAP_RECORD(total_pedido)

// Record stamps: date "d", time "h" and user "u" of inclusion, change, cancellation and billing,
// and state flags.
#define ZEFRA_FIELDS_SOAPPedidoVenda_infoCadastro(F) \
    F(Text, Opt, dInc, _)                            \
    F(Text, Opt, hInc, _)                            \
    F(Text, Opt, uInc, _)                            \
    F(Text, Opt, dAlt, _)                            \
    F(Text, Opt, hAlt, _)                            \
    F(Text, Opt, uAlt, _)                            \
    F(Text, Opt, dCan, _)                            \
    F(Text, Opt, hCan, _)                            \
    F(Text, Opt, uCan, _)                            \
    F(Text, Opt, cancelado, _)                       \
    F(Text, Opt, dFat, _)                            \
    F(Text, Opt, hFat, _)                            \
    F(Text, Opt, uFat, _)                            \
    F(Text, Opt, faturado, _)                        \
    F(Text, Opt, denegado, _)                        \
    F(Text, Opt, autorizado, _)                      \
    F(Text, Opt, devolvido, _)                       \
    F(Text, Opt, devolvido_parcial, _)               \
    F(Text, Opt, cImpAPI, _)
ZEFRA_SOAP_RECORD(infoCadastro)

// Export data.
#define ZEFRA_FIELDS_SOAPPedidoVenda_exportacao(F) \
    F(Text, Opt, nao_exportacao, _)                \
    F(Text, Opt, local_embarque, _)                \
    F(Text, Opt, uf_embarque, _)                   \
    F(Text, Opt, local_despacho, _)
ZEFRA_SOAP_RECORD(exportacao)

// One financial entry of the order.
#define ZEFRA_FIELDS_SOAPPedidoVenda_lancamentos(F) \
    F(Int64, Opt, nSequencia, _)                    \
    F(Text, Opt, cNaturezaDocumento, _)             \
    F(Decimal, Opt, nValorDocumento, _)             \
    F(Text, Opt, dDataDocumento, _)                 \
    F(Text, Opt, cTipoDocumento, _)                 \
    F(Text, Opt, cCategoria, _)                     \
    F(Int64, Opt, nContaCorrente, _)                \
    F(Text, Opt, cOrigem, _)                        \
    F(Text, Opt, cObs, _)                           \
    F(Int64, Opt, nProjeto, _)                      \
    F(Int64, Opt, nVendedor, _)
ZEFRA_SOAP_RECORD(lancamentos)

// Agricultural data: prescription, responsible person's tax number, transport guide.
#define ZEFRA_FIELDS_SOAPPedidoVenda_agropecuario(F) \
    F(Text, Opt, cNumReceita, _)                     \
    F(Text, Opt, cCpfResponsavel, _)                 \
    F(Int64, Opt, nTipoGuia, _)                      \
    F(Text, Opt, cUFGuia, _)                         \
    F(Text, Opt, cSerieGuia, _)                      \
    F(Int64, Opt, nNumGuia, _)
ZEFRA_SOAP_RECORD(agropecuario)

// One sales order.
#define ZEFRA_FIELDS_SOAPPedidoVenda_pedido_venda_produto(F)       \
    F(Object, Opt, cabecalho, cabecalho)                           \
    F(List, Opt, departamentos, departamentos)                     \
    F(Object, Opt, frete, frete)                                   \
    F(Object, Opt, informacoes_adicionais, informacoes_adicionais) \
    F(Object, Opt, lista_parcelas, lista_parcelas)                 \
    F(Object, Opt, observacoes, observacoes)                       \
    F(List, Opt, det, det)                                         \
    F(Object, Opt, market_place, market_place)                     \
    F(Object, Opt, total_pedido, total_pedido)                     \
    F(Object, Opt, infoCadastro, infoCadastro)                     \
    F(Object, Opt, exportacao, exportacao)                         \
    F(Object, Opt, lancamentos, lancamentos)                       \
    F(Object, Req, agropecuario, agropecuario)
ZEFRA_SOAP_RECORD(pedido_venda_produto)

}  // namespace zefra::SOAPPedidoVenda

#undef ZEFRA_SOAP_MODULE
