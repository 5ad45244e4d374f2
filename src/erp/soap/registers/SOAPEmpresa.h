/*
 * Declares the records and the interface for reading companies, either one at a time or in pages;
 * neither operation changes ERP data. Both paths end in the same record: ConsultarEmpresa answers
 * with a single empresas_cadastro, and ListarEmpresas wraps a list of them with the page counters.
 * A change to that record's fields therefore reaches both operations. Code that handles a company
 * can serve either answer, but must cope with absent elements, since every field of the record is
 * optional.
 */
#pragma once

// The companies of the account.

#include "platform/soap/SoapRecord.h"

// Supplies the module part of names such as ZEFRA_FIELDS_SOAPEmpresa_empresas_cadastro to macros
// that are given only the class name. It must stay defined until the interface and factory macros
// at the end have been expanded, which is why the undefinition is the last line.
#define ZEFRA_SOAP_MODULE SOAPEmpresa

namespace zefra::SOAPEmpresa {

const soap::SoapModuleDesc& soapModule();
// In empresas_cadastro only codigo_empresa is a number. The rest is Text, including cnpj, cep and
// the telephone parts, so leading zeros survive: a cep of 01001000 would become 1001000 as an
// integer. Switches such as inativa and bloqueado, and the dates, are Text too, so callers have to
// interpret the strings themselves. A list request must give pagina and registros_por_pagina,
// while its filters and ordering are optional. In the list response even the list is required,
// unlike listaAnexos in SOAPDocumentoAnexo, which is optional. The field list of
// empresas_consultar is empty, so this binding names no element that selects a company.
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPEmpresa_empresas_cadastro(F)          \
    F(Int64, Opt, codigo_empresa, _)                           \
    F(Text, Opt, codigo_empresa_integracao, _)                 \
    F(Text, Opt, cnpj, _)                                      \
    F(Text, Opt, razao_social, _)                              \
    F(Text, Opt, nome_fantasia, _)                             \
    F(Text, Opt, logradouro, _)                                \
    F(Text, Opt, endereco, _)                                  \
    F(Text, Opt, endereco_numero, _)                           \
    F(Text, Opt, complemento, _)                               \
    F(Text, Opt, bairro, _)                                    \
    F(Text, Opt, cidade, _)                                    \
    F(Text, Opt, estado, _)                                    \
    F(Text, Opt, cep, _)                                       \
    F(Text, Opt, codigo_pais, _)                               \
    F(Text, Opt, data_adesao_sn, _)                            \
    F(Text, Opt, telefone1_ddd, _)                             \
    F(Text, Opt, telefone1_numero, _)                          \
    F(Text, Opt, telefone2_ddd, _)                             \
    F(Text, Opt, telefone2_numero, _)                          \
    F(Text, Opt, fax_ddd, _)                                   \
    F(Text, Opt, fax_numero, _)                                \
    F(Text, Opt, email, _)                                     \
    F(Text, Opt, website, _)                                   \
    F(Text, Opt, cnae, _)                                      \
    F(Text, Opt, cnae_municipal, _)                            \
    F(Text, Opt, inscricao_estadual, _)                        \
    F(Text, Opt, inscricao_municipal, _)                       \
    F(Text, Opt, inscricao_suframa, _)                         \
    F(Text, Opt, regime_tributario, _)                         \
    F(Text, Opt, inativa, _)                                   \
    F(Text, Opt, gera_nfse, _)                                 \
    F(Text, Opt, optante_simples_nacional, _)                  \
    F(Text, Opt, sped_codigo_incidencia_tributaria, _)         \
    F(Text, Opt, sped_codigo_tipo_contribuicao, _)             \
    F(Text, Opt, sped_cpf_contador, _)                         \
    F(Text, Opt, sped_crc_contador, _)                         \
    F(Text, Opt, sped_usa_contabilidade_terceirizada, _)       \
    F(Text, Opt, sped_email_contador, _)                       \
    F(Text, Opt, sped_codigo_indicador_apropriacao_credito, _) \
    F(Text, Opt, sped_codigo_tipo_atividade, _)                \
    F(Text, Opt, sped_natureza_pessoa_juridica, _)             \
    F(Text, Opt, sped_codigo_criterio_escrituracao, _)         \
    F(Text, Opt, sped_junta_comercial, _)                      \
    F(Text, Opt, sped_matriz, _)                               \
    F(Text, Opt, sped_nome_contador, _)                        \
    F(Text, Opt, sped_registro_junta_comercial, _)             \
    F(Text, Opt, efd_atividade_industrial, _)                  \
    F(Text, Opt, efd_perfil_arquivo_fiscal, _)                 \
    F(Text, Opt, ecd_codigo_cadastral, _)                      \
    F(Text, Opt, ecd_codigo_instituicao_responsavel, _)        \
    F(Text, Opt, gera_nfe, _)                                  \
    F(Text, Opt, inclusao_data, _)                             \
    F(Text, Opt, inclusao_hora, _)                             \
    F(Text, Opt, alteracao_data, _)                            \
    F(Text, Opt, alteracao_hora, _)                            \
    F(Text, Opt, bloqueado, _)                                 \
    F(Text, Opt, importado_api, _)                             \
    F(Text, Opt, pdv_sincr_analitica, _)                       \
    F(Text, Opt, dt_adesao_simpnac, _)                         \
    F(Text, Opt, ie_st, _)                                     \
    F(Text, Opt, recibo_ide, _)                                \
    F(Text, Opt, gera_recibo, _)                               \
    F(Text, Opt, recibo_tipo, _)                               \
    F(Text, Opt, recibo_num_vias, _)
ZEFRA_SOAP_RECORD(empresas_cadastro)

#define ZEFRA_FIELDS_SOAPEmpresa_empresas_list_request(F) \
    F(Int64, Req, pagina, _)                              \
    F(Int64, Req, registros_por_pagina, _)                \
    F(Text, Opt, apenas_importado_api, _)                 \
    F(Text, Opt, ordenar_por, _)                          \
    F(Text, Opt, ordem_descrescente, _)                   \
    F(Text, Opt, filtrar_por_data_de, _)                  \
    F(Text, Opt, filtrar_por_data_ate, _)                 \
    F(Text, Opt, filtrar_apenas_inclusao, _)              \
    F(Text, Opt, filtrar_apenas_alteracao, _)
ZEFRA_SOAP_RECORD(empresas_list_request)

#define ZEFRA_FIELDS_SOAPEmpresa_empresas_list_response(F) \
    F(Int64, Req, pagina, _)                               \
    F(Int64, Req, total_de_paginas, _)                     \
    F(Int64, Req, registros, _)                            \
    F(Int64, Req, total_de_registros, _)                   \
    F(List, Req, empresas_cadastro, empresas_cadastro)
ZEFRA_SOAP_RECORD(empresas_list_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPEmpresa_empresas_consultar(F)
ZEFRA_SOAP_RECORD(empresas_consultar)

#define ZEFRA_OPS_SOAPEmpresa(OP)                               \
    OP(ConsultarEmpresa, empresas_consultar, empresas_cadastro) \
    OP(ListarEmpresas, empresas_list_request, empresas_list_response)
ZEFRA_SOAP_INTERFACE(EmpresasCadastroSoap)
ZEFRA_SOAP_FACTORY(EmpresasCadastroSoap)

}  // namespace zefra::SOAPEmpresa

#undef ZEFRA_SOAP_MODULE
