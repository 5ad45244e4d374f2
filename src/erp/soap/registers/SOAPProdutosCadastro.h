/*
 * Declares the records and operations of the SOAP product register. produto_servico_cadastro is
 * the centre: it gathers the smaller records for tax advice, images, videos, characteristics,
 * price tables, kit parts and special goods. The same record is sent to create, change or upsert a
 * product, is returned when one is consulted, and fills the lists of the batch request and the
 * full listing, so a change to its fields touches all of these. Deleting, consulting and linking
 * an integration code send the three-field produto_servico_cadastro_chave instead. The source file
 * with the same base name defines the classes and the descriptor.
 */
#pragma once

// The product register.

#include "platform/soap/SoapRecord.h"

// Names the service for the record, header, interface and factory macros, which are given no
// service name of their own. It has to agree with the middle part of each field-list name: for the
// record imagens the list is ZEFRA_FIELDS_SOAPProdutosCadastro_imagens. It stays defined only up
// to the #undef at the end of this header, which is why the source file sets it once more after
// including it. Short record names such as info also occur in other services, and the namespace
// together with this prefix keeps them from colliding.
#define ZEFRA_SOAP_MODULE SOAPProdutosCadastro

namespace zefra::SOAPProdutosCadastro {

// The descriptor behind this function repeats the operations of ZEFRA_OPS_SOAPProdutosCadastro as
// strings and adds whether each one writes. The two tables are kept by hand, so adding, renaming
// or retyping an operation means editing both. For example, ListarProdutos pairs
// produto_servico_list_request with produto_servico_listfull_response here and in the descriptor,
// while ListarProdutosResumido takes the same request but answers with
// produto_servico_list_response. A new record likewise needs a row in ZEFRA_CLASSES in the source
// file, or it is neither defined nor listed there.
const soap::SoapModuleDesc& soapModule();
// Req applies to the element itself and not to what it holds. In produto_servico_cadastro the
// objects medicamento, combustivel, veiculo and armamento are Req, yet every field inside them is
// Opt; produto_lote is the only plain value there marked Req. An object row carries one nested
// record, as with info, and a List row carries several, as with imagens. The list request has both
// ordem_decrescente and ordem_descrescente: they are two separate elements, so don't merge them.
// produtosPorCodigo has the same three fields as produto_servico_cadastro_chave but is its own
// type, so a field added to one does not reach the other.
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPProdutosCadastro_recomendacoes_fiscais(F) \
    F(Text, Opt, origem_mercadoria, _)                             \
    F(Int64, Opt, id_preco_tabelado, _)                            \
    F(Text, Opt, id_cest, _)                                       \
    F(Text, Opt, cupom_fiscal, _)                                  \
    F(Text, Opt, market_place, _)                                  \
    F(Text, Opt, indicador_escala, _)                              \
    F(Text, Opt, cnpj_fabricante, _)
ZEFRA_SOAP_RECORD(recomendacoes_fiscais)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_imagens(F) F(Text, Opt, url_imagem, _)
ZEFRA_SOAP_RECORD(imagens)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_videos(F) F(Text, Opt, url_video, _)
ZEFRA_SOAP_RECORD(videos)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_caracteristicas(F) \
    F(Int64, Opt, nCodCaract, _)                             \
    F(Text, Opt, cCodIntCaract, _)                           \
    F(Text, Opt, cNomeCaract, _)                             \
    F(Text, Opt, cConteudo, _)                               \
    F(Text, Opt, cExibirItemNF, _)                           \
    F(Text, Opt, cExibirItemPedido, _)                       \
    F(Text, Opt, cExibirOrdemProd, _)
ZEFRA_SOAP_RECORD(caracteristicas)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_tabelas_preco(F) \
    F(Int64, Opt, nCodTabPreco, _)                         \
    F(Text, Opt, cNomeTabPreco, _)                         \
    F(Decimal, Opt, nValorTabPreco, _)
ZEFRA_SOAP_RECORD(tabelas_preco)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_info(F) \
    F(Text, Opt, dInc, _)                         \
    F(Text, Opt, hInc, _)                         \
    F(Text, Opt, uInc, _)                         \
    F(Text, Opt, dAlt, _)                         \
    F(Text, Opt, hAlt, _)                         \
    F(Text, Opt, uAlt, _)                         \
    F(Text, Opt, cImpAPI, _)
ZEFRA_SOAP_RECORD(info)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_medicamento(F) \
    F(Text, Opt, cod_anvisa, _)                          \
    F(Decimal, Opt, preco_max_cons, _)
ZEFRA_SOAP_RECORD(medicamento)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_combustivel(F) \
    F(Text, Opt, codigo_anp, _)                          \
    F(Text, Opt, descr_anp, _)                           \
    F(Decimal, Opt, percent_glp, _)                      \
    F(Decimal, Opt, percent_gas_nac, _)                  \
    F(Decimal, Opt, percent_gas_imp, _)                  \
    F(Decimal, Opt, valor_part, _)
ZEFRA_SOAP_RECORD(combustivel)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_veiculo(F) \
    F(Text, Opt, ano_fabr, _)                        \
    F(Text, Opt, ano_modelo, _)                      \
    F(Text, Opt, chassi, _)                          \
    F(Text, Opt, cilin, _)                           \
    F(Text, Opt, cmt, _)                             \
    F(Text, Opt, cond_veic, _)                       \
    F(Text, Opt, cod_cor_veic, _)                    \
    F(Text, Opt, cod_cor_den, _)                     \
    F(Text, Opt, descr_cor, _)                       \
    F(Text, Opt, dist_eixo, _)                       \
    F(Text, Opt, especie_veic, _)                    \
    F(Text, Opt, lota_max, _)                        \
    F(Text, Opt, cod_modelo, _)                      \
    F(Text, Opt, motor, _)                           \
    F(Text, Opt, peso_bruto_veic, _)                 \
    F(Text, Opt, peso_liquido_veic, _)               \
    F(Text, Opt, potencia, _)                        \
    F(Text, Opt, serie_veic, _)                      \
    F(Text, Opt, tipo_comb, _)                       \
    F(Text, Opt, tipo_oper, _)                       \
    F(Text, Opt, tipo_pintura, _)                    \
    F(Text, Opt, tipo_restricao, _)                  \
    F(Text, Opt, tipo_veic, _)                       \
    F(Text, Opt, cond_vin, _)
ZEFRA_SOAP_RECORD(veiculo)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_armamento(F) \
    F(Text, Opt, serie_cano, _)                        \
    F(Text, Opt, descr_arma, _)                        \
    F(Text, Opt, serie_arma, _)                        \
    F(Text, Opt, tipo_arma, _)
ZEFRA_SOAP_RECORD(armamento)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_dadosIbpt(F) \
    F(Decimal, Opt, aliqFederal, _)                    \
    F(Decimal, Opt, aliqEstadual, _)                   \
    F(Decimal, Opt, aliqMunicipal, _)                  \
    F(Text, Opt, fonte, _)                             \
    F(Text, Opt, chave, _)                             \
    F(Text, Opt, versao, _)                            \
    F(Text, Opt, valido_de, _)                         \
    F(Text, Opt, valido_ate, _)
ZEFRA_SOAP_RECORD(dadosIbpt)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_componentes_kit(F) \
    F(Int64, Opt, codigo_componente, _)                      \
    F(Int64, Opt, codigo_produto_componente, _)              \
    F(Decimal, Opt, quantidade_componente, _)                \
    F(Decimal, Opt, valor_unitario_componente, _)            \
    F(Int64, Opt, local_estoque_componente, _)
ZEFRA_SOAP_RECORD(componentes_kit)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_produto_servico_cadastro(F) \
    F(Int64, Opt, codigo_produto, _)                                  \
    F(Text, Opt, codigo_produto_integracao, _)                        \
    F(Text, Opt, codigo, _)                                           \
    F(Text, Opt, descricao, _)                                        \
    F(Text, Opt, unidade, _)                                          \
    F(Text, Opt, ncm, _)                                              \
    F(Text, Opt, ean, _)                                              \
    F(Decimal, Opt, valor_unitario, _)                                \
    F(Int64, Opt, codigo_familia, _)                                  \
    F(Text, Opt, tipoItem, _)                                         \
    F(Text, Opt, produto_variacao, _)                                 \
    F(Text, Req, produto_lote, _)                                     \
    F(Text, Opt, variacao, _)                                         \
    F(Int64, Opt, id_produto_variacao, _)                             \
    F(Object, Opt, recomendacoes_fiscais, recomendacoes_fiscais)      \
    F(Decimal, Opt, peso_liq, _)                                      \
    F(Decimal, Opt, peso_bruto, _)                                    \
    F(Decimal, Opt, altura, _)                                        \
    F(Decimal, Opt, largura, _)                                       \
    F(Decimal, Opt, profundidade, _)                                  \
    F(Text, Opt, marca, _)                                            \
    F(Text, Opt, modelo, _)                                           \
    F(Int64, Opt, dias_garantia, _)                                   \
    F(Int64, Opt, dias_crossdocking, _)                               \
    F(Text, Opt, descr_detalhada, _)                                  \
    F(Text, Opt, obs_internas, _)                                     \
    F(List, Opt, imagens, imagens)                                    \
    F(List, Opt, videos, videos)                                      \
    F(List, Opt, caracteristicas, caracteristicas)                    \
    F(List, Opt, tabelas_preco, tabelas_preco)                        \
    F(Object, Opt, info, info)                                        \
    F(Text, Opt, exibir_descricao_nfe, _)                             \
    F(Text, Opt, exibir_descricao_pedido, _)                          \
    F(Object, Req, medicamento, medicamento)                          \
    F(Object, Req, combustivel, combustivel)                          \
    F(Object, Req, veiculo, veiculo)                                  \
    F(Object, Req, armamento, armamento)                              \
    F(Text, Opt, cst_icms, _)                                         \
    F(Text, Opt, modalidade_icms, _)                                  \
    F(Text, Opt, csosn_icms, _)                                       \
    F(Decimal, Opt, aliquota_icms, _)                                 \
    F(Decimal, Opt, red_base_icms, _)                                 \
    F(Text, Opt, motivo_deson_icms, _)                                \
    F(Decimal, Opt, per_icms_fcp, _)                                  \
    F(Text, Opt, codigo_beneficio, _)                                 \
    F(Text, Opt, cst_pis, _)                                          \
    F(Decimal, Opt, aliquota_pis, _)                                  \
    F(Decimal, Opt, red_base_pis, _)                                  \
    F(Text, Opt, cst_cofins, _)                                       \
    F(Decimal, Opt, aliquota_cofins, _)                               \
    F(Decimal, Opt, red_base_cofins, _)                               \
    F(Text, Opt, cfop, _)                                             \
    F(Object, Opt, dadosIbpt, dadosIbpt)                              \
    F(Text, Opt, codInt_familia, _)                                   \
    F(Text, Opt, descricao_familia, _)                                \
    F(Text, Opt, bloqueado, _)                                        \
    F(Text, Opt, bloquear_exclusao, _)                                \
    F(Text, Opt, importado_api, _)                                    \
    F(Text, Opt, inativo, _)                                          \
    F(List, Opt, componentes_kit, componentes_kit)                    \
    F(Int64, Opt, lead_time, _)                                       \
    F(Decimal, Opt, aliquota_ibpt, _)                                 \
    F(Text, Opt, cest, _)                                             \
    F(Decimal, Opt, quantidade_estoque, _)                            \
    F(Decimal, Opt, estoque_minimo, _)                                \
    F(Text, Opt, origem_imposto, _)                                   \
    F(Text, Opt, cst_ibs_cbs, _)                                      \
    F(Text, Opt, class_trib, _)                                       \
    F(Decimal, Opt, aliquota_ibs_uf, _)                               \
    F(Decimal, Opt, aliquota_ibs_mun, _)                              \
    F(Decimal, Opt, perc_reducao_ibs_uf, _)                           \
    F(Decimal, Opt, perc_reducao_ibs_mun, _)                          \
    F(Decimal, Opt, aliquota_cbs, _)                                  \
    F(Decimal, Opt, perc_reducao_cbs, _)
ZEFRA_SOAP_RECORD(produto_servico_cadastro)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_produto_servico_cadastro_chave(F) \
    F(Int64, Opt, codigo_produto, _)                                        \
    F(Text, Opt, codigo_produto_integracao, _)                              \
    F(Text, Opt, codigo, _)
ZEFRA_SOAP_RECORD(produto_servico_cadastro_chave)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_produtosPorCodigo(F) \
    F(Int64, Opt, codigo_produto, _)                           \
    F(Text, Opt, codigo_produto_integracao, _)                 \
    F(Text, Opt, codigo, _)
ZEFRA_SOAP_RECORD(produtosPorCodigo)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_produto_servico_list_request(F) \
    F(Int64, Req, pagina, _)                                              \
    F(Int64, Req, registros_por_pagina, _)                                \
    F(Text, Opt, apenas_importado_api, _)                                 \
    F(Text, Opt, ordenar_por, _)                                          \
    F(Text, Opt, ordem_decrescente, _)                                    \
    F(Text, Opt, filtrar_por_data_de, _)                                  \
    F(Text, Opt, filtrar_por_hora_de, _)                                  \
    F(Text, Opt, filtrar_por_data_ate, _)                                 \
    F(Text, Opt, filtrar_por_hora_ate, _)                                 \
    F(Text, Opt, filtrar_apenas_inclusao, _)                              \
    F(Text, Opt, filtrar_apenas_alteracao, _)                             \
    F(Text, Opt, filtrar_apenas_omiepdv, _)                               \
    F(Text, Opt, filtrar_apenas_familia, _)                               \
    F(Text, Opt, filtrar_apenas_tipo, _)                                  \
    F(Text, Opt, filtrar_apenas_descricao, _)                             \
    F(Text, Opt, filtrar_apenas_marketplace, _)                           \
    F(Text, Opt, filtrar_apenas_pdv, _)                                   \
    F(Text, Opt, exibir_caracteristicas, _)                               \
    F(Text, Opt, exibir_tabelas_preco, _)                                 \
    F(List, Opt, caracteristicas, caracteristicas)                        \
    F(List, Opt, produtosPorCodigo, produtosPorCodigo)                    \
    F(Text, Opt, inativo, _)                                              \
    F(Text, Opt, ncm, _)                                                  \
    F(Text, Opt, ean, _)                                                  \
    F(Text, Opt, ordem_descrescente, _)                                   \
    F(Text, Opt, exibir_obs, _)                                           \
    F(Text, Opt, exibir_kit, _)                                           \
    F(Text, Opt, exibir_info_variacoes, _)
ZEFRA_SOAP_RECORD(produto_servico_list_request)

#define ZEFRA_FIELDS_SOAPProdutosCadastro_produto_servico_listfull_response(F) \
    F(Int64, Req, pagina, _)                                                   \
    F(Int64, Req, total_de_paginas, _)                                         \
    F(Int64, Req, registros, _)                                                \
    F(Int64, Req, total_de_registros, _)                                       \
    F(List, Opt, produto_servico_cadastro, produto_servico_cadastro)
ZEFRA_SOAP_RECORD(produto_servico_listfull_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutosCadastro_produto_servico_status(F)
ZEFRA_SOAP_RECORD(produto_servico_status)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutosCadastro_produto_servico_lote_request(F) \
    F(List, Opt, produto_servico_cadastro, produto_servico_cadastro)
ZEFRA_SOAP_RECORD(produto_servico_lote_request)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutosCadastro_produto_servico_lote_response(F)
ZEFRA_SOAP_RECORD(produto_servico_lote_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutosCadastro_produto_servico_resumido(F)
ZEFRA_SOAP_RECORD(produto_servico_resumido)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutosCadastro_produto_servico_list_response(F) \
    F(List, Opt, produto_servico_resumido, produto_servico_resumido)
ZEFRA_SOAP_RECORD(produto_servico_list_response)

#define ZEFRA_OPS_SOAPProdutosCadastro(OP)                                                  \
    OP(IncluirProduto, produto_servico_cadastro, produto_servico_status)                    \
    OP(AlterarProduto, produto_servico_cadastro, produto_servico_status)                    \
    OP(ExcluirProduto, produto_servico_cadastro_chave, produto_servico_status)              \
    OP(ConsultarProduto, produto_servico_cadastro_chave, produto_servico_cadastro)          \
    OP(IncluirProdutosPorLote, produto_servico_lote_request, produto_servico_lote_response) \
    OP(ListarProdutos, produto_servico_list_request, produto_servico_listfull_response)     \
    OP(ListarProdutosResumido, produto_servico_list_request, produto_servico_list_response) \
    OP(UpsertProduto, produto_servico_cadastro, produto_servico_status)                     \
    OP(UpsertProdutosPorLote, produto_servico_lote_request, produto_servico_lote_response)  \
    OP(AssociarCodIntProduto, produto_servico_cadastro_chave, produto_servico_status)
ZEFRA_SOAP_INTERFACE(ProdutosCadastroSoap)
ZEFRA_SOAP_FACTORY(ProdutosCadastroSoap)

}  // namespace zefra::SOAPProdutosCadastro

#undef ZEFRA_SOAP_MODULE
