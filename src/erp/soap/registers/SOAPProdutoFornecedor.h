#pragma once

// Products by supplier.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPProdutoFornecedor

namespace zefra::SOAPProdutoFornecedor {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoFornecedor_pfListarRequest(F)
ZEFRA_SOAP_RECORD(pfListarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoFornecedor_produtos(F)
ZEFRA_SOAP_RECORD(produtos)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoFornecedor_cadastros(F) F(List, Opt, produtos, produtos)
ZEFRA_SOAP_RECORD(cadastros)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPProdutoFornecedor_pfListarResponse(F) F(List, Opt, cadastros, cadastros)
ZEFRA_SOAP_RECORD(pfListarResponse)

#define ZEFRA_OPS_SOAPProdutoFornecedor(OP) \
    OP(ListarProdutoFornecedor, pfListarRequest, pfListarResponse)
ZEFRA_SOAP_INTERFACE(ProdutosPorFornecedorSoap)

}  // namespace zefra::SOAPProdutoFornecedor

#undef ZEFRA_SOAP_MODULE
