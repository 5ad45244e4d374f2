/*
 * Declares the customer records and the operations that exchange them, all generated from macro
 * lists. The central record is clientes_cadastro: it is the request for include, alter and both
 * single upserts, the answer to ConsultarCliente, and the list element of the full listing and of
 * batch requests. Smaller records carry just the customer codes, a status, or a short form for the
 * reduced listing. Because of this sharing, an element added to the full record shows up in
 * reading, writing and batches at once. Nested records are declared ahead of those that contain
 * them.
 */
#pragma once

// The customer register.

#include "platform/soap/SoapRecord.h"

// Selects the lists that belong to this service, since their names have this word in the middle,
// as in ZEFRA_FIELDS_SOAPClientesCadastro_tags. Each F entry gives the value kind, Opt or Req, the
// element name and the nested record class, with an underscore where the value is plain. So
// F(List, Opt, tags, tags) is an optional list whose entries are tags records, while F(Object,
// Opt, info, info) is one optional nested record. The name is undefined at the end of the header,
// which leaves it free for other bindings and obliges the source file to define it again.
#define ZEFRA_SOAP_MODULE SOAPClientesCadastro

namespace zefra::SOAPClientesCadastro {

// The object behind this reference is built once, on the first call, and stays valid until program
// exit. It lists the same eleven operations as the operation list below, each with a flag for
// changing ERP data that the typed list does not have. A new operation therefore needs an entry in
// both places, and a new record needs a field list here plus an entry in the class list of the
// source file. Both listings share clientes_list_request, so a filter element added to it is
// available to the full and the reduced listing alike.
const soap::SoapModuleDesc& soapModule();
// Pairs with HeaderScheme::Https in the module description. In clientes_cadastro below,
// codigo_pais is the one Req element, so even the customer codes may be absent as far as the field
// list goes. Codes, phone numbers and document numbers are Text, which keeps leading zeros: a
// codigo_banco of 001 would turn into 1 as an integer. The reduced record calls its Int64 code
// codigo_cliente, a different element name from the one in the full, key and status records, so
// code that handles both listings must read different fields. The batch answer holds one status
// for the batch and no list of customers.
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPClientesCadastro_tags(F) F(Text, Req, tag, _)
ZEFRA_SOAP_RECORD(tags)

#define ZEFRA_FIELDS_SOAPClientesCadastro_recomendacoes(F) \
    F(Text, Opt, numero_parcelas, _)                       \
    F(Int64, Opt, codigo_vendedor, _)                      \
    F(Text, Opt, email_fatura, _)                          \
    F(Text, Opt, gerar_boletos, _)                         \
    F(Int64, Opt, codigo_transportadora, _)                \
    F(Text, Opt, tipo_assinante, _)
ZEFRA_SOAP_RECORD(recomendacoes)

#define ZEFRA_FIELDS_SOAPClientesCadastro_enderecoEntrega(F) \
    F(Text, Opt, entRazaoSocial, _)                          \
    F(Text, Opt, entCnpjCpf, _)                              \
    F(Text, Opt, entEndereco, _)                             \
    F(Text, Opt, entNumero, _)                               \
    F(Text, Opt, entComplemento, _)                          \
    F(Text, Opt, entBairro, _)                               \
    F(Text, Opt, entCEP, _)                                  \
    F(Text, Opt, entEstado, _)                               \
    F(Text, Opt, entCidade, _)                               \
    F(Text, Opt, entSepararEndereco, _)                      \
    F(Text, Opt, entTelefone, _)                             \
    F(Text, Opt, entIE, _)
ZEFRA_SOAP_RECORD(enderecoEntrega)

#define ZEFRA_FIELDS_SOAPClientesCadastro_dadosBancarios(F) \
    F(Text, Opt, codigo_banco, _)                           \
    F(Text, Opt, agencia, _)                                \
    F(Text, Opt, conta_corrente, _)                         \
    F(Text, Opt, doc_titular, _)                            \
    F(Text, Opt, nome_titular, _)                           \
    F(Text, Opt, transf_padrao, _)                          \
    F(Text, Opt, cChavePix, _)
ZEFRA_SOAP_RECORD(dadosBancarios)

#define ZEFRA_FIELDS_SOAPClientesCadastro_caracteristicas(F) \
    F(Text, Opt, campo, _)                                   \
    F(Text, Opt, conteudo, _)
ZEFRA_SOAP_RECORD(caracteristicas)

#define ZEFRA_FIELDS_SOAPClientesCadastro_info(F) \
    F(Text, Opt, dInc, _)                         \
    F(Text, Opt, hInc, _)                         \
    F(Text, Opt, uInc, _)                         \
    F(Text, Opt, dAlt, _)                         \
    F(Text, Opt, hAlt, _)                         \
    F(Text, Opt, uAlt, _)                         \
    F(Text, Opt, cImpAPI, _)
ZEFRA_SOAP_RECORD(info)

#define ZEFRA_FIELDS_SOAPClientesCadastro_clientes_cadastro(F) \
    F(Int64, Opt, codigo_cliente_omie, _)                      \
    F(Text, Opt, codigo_cliente_integracao, _)                 \
    F(Text, Opt, razao_social, _)                              \
    F(Text, Opt, cnpj_cpf, _)                                  \
    F(Text, Opt, nome_fantasia, _)                             \
    F(Text, Opt, telefone1_ddd, _)                             \
    F(Text, Opt, telefone1_numero, _)                          \
    F(Text, Opt, contato, _)                                   \
    F(Text, Opt, endereco, _)                                  \
    F(Text, Opt, endereco_numero, _)                           \
    F(Text, Opt, bairro, _)                                    \
    F(Text, Opt, complemento, _)                               \
    F(Text, Opt, estado, _)                                    \
    F(Text, Opt, cidade, _)                                    \
    F(Text, Opt, cep, _)                                       \
    F(Text, Req, codigo_pais, _)                               \
    F(Text, Opt, separar_endereco, _)                          \
    F(Text, Opt, pesquisar_cep, _)                             \
    F(Text, Opt, telefone2_ddd, _)                             \
    F(Text, Opt, telefone2_numero, _)                          \
    F(Text, Opt, fax_ddd, _)                                   \
    F(Text, Opt, fax_numero, _)                                \
    F(Text, Opt, email, _)                                     \
    F(Text, Opt, homepage, _)                                  \
    F(Text, Opt, inscricao_estadual, _)                        \
    F(Text, Opt, inscricao_municipal, _)                       \
    F(Text, Opt, inscricao_suframa, _)                         \
    F(Text, Opt, optante_simples_nacional, _)                  \
    F(Text, Opt, tipo_atividade, _)                            \
    F(Text, Opt, cnae, _)                                      \
    F(Text, Opt, produtor_rural, _)                            \
    F(Text, Opt, contribuinte, _)                              \
    F(Text, Opt, observacao, _)                                \
    F(Text, Opt, obs_detalhadas, _)                            \
    F(Text, Opt, recomendacao_atraso, _)                       \
    F(List, Opt, tags, tags)                                   \
    F(Text, Opt, pessoa_fisica, _)                             \
    F(Text, Opt, exterior, _)                                  \
    F(Text, Opt, logradouro, _)                                \
    F(Text, Opt, importado_api, _)                             \
    F(Text, Opt, bloqueado, _)                                 \
    F(Text, Opt, cidade_ibge, _)                               \
    F(Decimal, Opt, valor_limite_credito, _)                   \
    F(Text, Opt, bloquear_faturamento, _)                      \
    F(Object, Opt, recomendacoes, recomendacoes)               \
    F(Object, Opt, enderecoEntrega, enderecoEntrega)           \
    F(Text, Opt, nif, _)                                       \
    F(Text, Opt, documento_exterior, _)                        \
    F(Text, Opt, inativo, _)                                   \
    F(Object, Opt, dadosBancarios, dadosBancarios)             \
    F(List, Opt, caracteristicas, caracteristicas)             \
    F(Text, Opt, enviar_anexos, _)                             \
    F(Object, Opt, info, info)                                 \
    F(Text, Opt, bloquear_exclusao, _)
ZEFRA_SOAP_RECORD(clientes_cadastro)

#define ZEFRA_FIELDS_SOAPClientesCadastro_clientes_cadastro_chave(F) \
    F(Int64, Opt, codigo_cliente_omie, _)                            \
    F(Text, Opt, codigo_cliente_integracao, _)
ZEFRA_SOAP_RECORD(clientes_cadastro_chave)

// As the service's published description gives it.
#define ZEFRA_FIELDS_SOAPClientesCadastro_clientes_status(F) \
    F(Int64, Opt, codigo_cliente_omie, _)                    \
    F(Text, Opt, codigo_cliente_integracao, _)               \
    F(Text, Req, codigo_status, _)                           \
    F(Text, Req, descricao_status, _)
ZEFRA_SOAP_RECORD(clientes_status)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPClientesCadastro_clientesFiltro(F) F(List, Opt, tags, tags)
ZEFRA_SOAP_RECORD(clientesFiltro)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPClientesCadastro_clientesPorCodigo(F)
ZEFRA_SOAP_RECORD(clientesPorCodigo)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPClientesCadastro_clientes_list_request(F) \
    F(Object, Opt, clientesFiltro, clientesFiltro)                 \
    F(List, Opt, clientesPorCodigo, clientesPorCodigo)
ZEFRA_SOAP_RECORD(clientes_list_request)

// As the service's published description gives it.
#define ZEFRA_FIELDS_SOAPClientesCadastro_clientes_listfull_response(F) \
    F(Int64, Req, pagina, _)                                            \
    F(Int64, Req, total_de_paginas, _)                                  \
    F(Int64, Req, registros, _)                                         \
    F(Int64, Req, total_de_registros, _)                                \
    F(List, Req, clientes_cadastro, clientes_cadastro)
ZEFRA_SOAP_RECORD(clientes_listfull_response)

// As the service's published description gives it.
#define ZEFRA_FIELDS_SOAPClientesCadastro_clientes_cadastro_resumido(F) \
    F(Int64, Opt, codigo_cliente, _)                                    \
    F(Text, Opt, codigo_cliente_integracao, _)                          \
    F(Text, Opt, razao_social, _)                                       \
    F(Text, Opt, nome_fantasia, _)                                      \
    F(Text, Opt, cnpj_cpf, _)
ZEFRA_SOAP_RECORD(clientes_cadastro_resumido)

// As the service's published description gives it.
#define ZEFRA_FIELDS_SOAPClientesCadastro_clientes_list_response(F) \
    F(Int64, Req, pagina, _)                                        \
    F(Int64, Req, total_de_paginas, _)                              \
    F(Int64, Req, registros, _)                                     \
    F(Int64, Req, total_de_registros, _)                            \
    F(List, Req, clientes_cadastro_resumido, clientes_cadastro_resumido)
ZEFRA_SOAP_RECORD(clientes_list_response)

// As the service's published description gives it.
#define ZEFRA_FIELDS_SOAPClientesCadastro_clientes_lote_request(F) \
    F(Int64, Req, lote, _)                                         \
    F(List, Req, clientes_cadastro, clientes_cadastro)
ZEFRA_SOAP_RECORD(clientes_lote_request)

// As the service's published description gives it.
#define ZEFRA_FIELDS_SOAPClientesCadastro_clientes_lote_response(F) \
    F(Int64, Req, lote, _)                                          \
    F(Text, Req, codigo_status, _)                                  \
    F(Text, Req, descricao_status, _)
ZEFRA_SOAP_RECORD(clientes_lote_response)

#define ZEFRA_OPS_SOAPClientesCadastro(OP)                                    \
    OP(IncluirCliente, clientes_cadastro, clientes_status)                    \
    OP(AlterarCliente, clientes_cadastro, clientes_status)                    \
    OP(ExcluirCliente, clientes_cadastro_chave, clientes_status)              \
    OP(ConsultarCliente, clientes_cadastro_chave, clientes_cadastro)          \
    OP(ListarClientes, clientes_list_request, clientes_listfull_response)     \
    OP(ListarClientesResumido, clientes_list_request, clientes_list_response) \
    OP(IncluirClientesPorLote, clientes_lote_request, clientes_lote_response) \
    OP(UpsertCliente, clientes_cadastro, clientes_status)                     \
    OP(UpsertClientesPorLote, clientes_lote_request, clientes_lote_response)  \
    OP(UpsertClienteCpfCnpj, clientes_cadastro, clientes_status)              \
    OP(AssociarCodIntCliente, clientes_cadastro_chave, clientes_status)
ZEFRA_SOAP_INTERFACE(ClientesCadastroSoap)
ZEFRA_SOAP_FACTORY(ClientesCadastroSoap)

}  // namespace zefra::SOAPClientesCadastro

#undef ZEFRA_SOAP_MODULE
