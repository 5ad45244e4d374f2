#pragma once

// Financial categories. The lookups send this binding's key headers to every service.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPCategorias

namespace zefra::SOAPCategorias {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCategorias_categoria_consultar(F)
ZEFRA_SOAP_RECORD(categoria_consultar)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCategorias_dadosDRE(F)
ZEFRA_SOAP_RECORD(dadosDRE)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCategorias_categoria_cadastro(F) F(Object, Opt, dadosDRE, dadosDRE)
ZEFRA_SOAP_RECORD(categoria_cadastro)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCategorias_categoria_list_request(F)
ZEFRA_SOAP_RECORD(categoria_list_request)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPCategorias_categoria_listfull_response(F) \
    F(List, Opt, categoria_cadastro, categoria_cadastro)
ZEFRA_SOAP_RECORD(categoria_listfull_response)

#define ZEFRA_OPS_SOAPCategorias(OP)                                \
    OP(ConsultarCategoria, categoria_consultar, categoria_cadastro) \
    OP(ListarCategorias, categoria_list_request, categoria_listfull_response)
ZEFRA_SOAP_INTERFACE(CategoriasCadastroSoap)

}  // namespace zefra::SOAPCategorias

#undef ZEFRA_SOAP_MODULE
