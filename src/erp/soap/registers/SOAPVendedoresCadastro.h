#pragma once

// The seller register.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPVendedoresCadastro

namespace zefra::SOAPVendedoresCadastro {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPVendedoresCadastro_vendListarRequest(F) \
    F(Int64, Req, pagina, _)                                     \
    F(Int64, Req, registros_por_pagina, _)                       \
    F(Text, Opt, apenas_importado_api, _)                        \
    F(Text, Opt, ordenar_por, _)                                 \
    F(Text, Opt, ordem_descrescente, _)                          \
    F(Text, Opt, filtrar_por_data_de, _)                         \
    F(Text, Opt, filtrar_por_data_ate, _)                        \
    F(Text, Opt, filtrar_apenas_inclusao, _)                     \
    F(Text, Opt, filtrar_apenas_alteracao, _)
ZEFRA_SOAP_RECORD(vendListarRequest)

#define ZEFRA_FIELDS_SOAPVendedoresCadastro_cadastro(F) \
    F(Int64, Opt, codigo, _)                            \
    F(Text, Opt, codInt, _)                             \
    F(Text, Opt, nome, _)                               \
    F(Text, Opt, inativo, _)                            \
    F(Text, Opt, email, _)                              \
    F(Text, Opt, fatura_pedido, _)                      \
    F(Text, Opt, visualiza_pedido, _)                   \
    F(Decimal, Opt, comissao, _)
ZEFRA_SOAP_RECORD(cadastro)

#define ZEFRA_FIELDS_SOAPVendedoresCadastro_vendListarResponse(F) \
    F(Int64, Req, pagina, _)                                      \
    F(Int64, Req, total_de_paginas, _)                            \
    F(Int64, Req, registros, _)                                   \
    F(Int64, Req, total_de_registros, _)                          \
    F(List, Req, cadastro, cadastro)
ZEFRA_SOAP_RECORD(vendListarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPVendedoresCadastro_vendincluirRequest(F)
ZEFRA_SOAP_RECORD(vendincluirRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPVendedoresCadastro_vendIncluirResponse(F)
ZEFRA_SOAP_RECORD(vendIncluirResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPVendedoresCadastro_vendAlterarRequest(F)
ZEFRA_SOAP_RECORD(vendAlterarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPVendedoresCadastro_vendAlterarResponse(F)
ZEFRA_SOAP_RECORD(vendAlterarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPVendedoresCadastro_vendUpsertRequest(F)
ZEFRA_SOAP_RECORD(vendUpsertRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPVendedoresCadastro_vendUpsertResponse(F)
ZEFRA_SOAP_RECORD(vendUpsertResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPVendedoresCadastro_vendExcluirRequest(F)
ZEFRA_SOAP_RECORD(vendExcluirRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPVendedoresCadastro_vendExcluirResponse(F)
ZEFRA_SOAP_RECORD(vendExcluirResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPVendedoresCadastro_vendConsultarRequest(F)
ZEFRA_SOAP_RECORD(vendConsultarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPVendedoresCadastro_vendConsultarResponse(F)
ZEFRA_SOAP_RECORD(vendConsultarResponse)

#define ZEFRA_OPS_SOAPVendedoresCadastro(OP)                           \
    OP(IncluirVendedor, vendincluirRequest, vendIncluirResponse)       \
    OP(AlterarVendedor, vendAlterarRequest, vendAlterarResponse)       \
    OP(UpsertVendedor, vendUpsertRequest, vendUpsertResponse)          \
    OP(ExcluirVendedor, vendExcluirRequest, vendExcluirResponse)       \
    OP(ConsultarVendedor, vendConsultarRequest, vendConsultarResponse) \
    OP(ListarVendedores, vendListarRequest, vendListarResponse)
ZEFRA_SOAP_INTERFACE(VendedoresCadastroSoap)
ZEFRA_SOAP_FACTORY(VendedoresCadastroSoap)

}  // namespace zefra::SOAPVendedoresCadastro

#undef ZEFRA_SOAP_MODULE
