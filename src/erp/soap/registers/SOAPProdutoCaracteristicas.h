#pragma once

// The characteristics of each product.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPProdutoCaracteristicas

namespace zefra::SOAPProdutoCaracteristicas {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoCaracteristicas_prcIncluirCaractRequest(F)
ZEFRA_SOAP_RECORD(prcIncluirCaractRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoCaracteristicas_prcIncluirCaractResponse(F)
ZEFRA_SOAP_RECORD(prcIncluirCaractResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoCaracteristicas_prcAlterarCaractRequest(F)
ZEFRA_SOAP_RECORD(prcAlterarCaractRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoCaracteristicas_prcAlterarCaractResponse(F)
ZEFRA_SOAP_RECORD(prcAlterarCaractResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoCaracteristicas_prcExcluirCaractRequest(F)
ZEFRA_SOAP_RECORD(prcExcluirCaractRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoCaracteristicas_prcExcluirCaractResponse(F)
ZEFRA_SOAP_RECORD(prcExcluirCaractResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoCaracteristicas_prcConsultarCaractRequest(F)
ZEFRA_SOAP_RECORD(prcConsultarCaractRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoCaracteristicas_info(F)
ZEFRA_SOAP_RECORD(info)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoCaracteristicas_prcConsultarCaractResponse(F) \
    F(Object, Opt, info, info)
ZEFRA_SOAP_RECORD(prcConsultarCaractResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoCaracteristicas_prcListarCaractRequest(F)
ZEFRA_SOAP_RECORD(prcListarCaractRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoCaracteristicas_listaCaracteristicas(F) F(Object, Opt, info, info)
ZEFRA_SOAP_RECORD(listaCaracteristicas)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoCaracteristicas_prcListarCaractResponse(F) \
    F(List, Opt, listaCaracteristicas, listaCaracteristicas)
ZEFRA_SOAP_RECORD(prcListarCaractResponse)

#define ZEFRA_OPS_SOAPProdutoCaracteristicas(OP)                                      \
    OP(IncluirCaractProduto, prcIncluirCaractRequest, prcIncluirCaractResponse)       \
    OP(AlterarCaractProduto, prcAlterarCaractRequest, prcAlterarCaractResponse)       \
    OP(ExcluirCaractProduto, prcExcluirCaractRequest, prcExcluirCaractResponse)       \
    OP(ConsultarCaractProduto, prcConsultarCaractRequest, prcConsultarCaractResponse) \
    OP(ListarCaractProduto, prcListarCaractRequest, prcListarCaractResponse)
ZEFRA_SOAP_INTERFACE(ProdutosCaracteristicasSoap)

}  // namespace zefra::SOAPProdutoCaracteristicas

#undef ZEFRA_SOAP_MODULE
