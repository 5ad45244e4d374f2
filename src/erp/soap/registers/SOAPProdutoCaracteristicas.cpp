/*
 * Defines the classes of the product characteristics service and builds the descriptor with its
 * names, path, five operations and class list. The single ZEFRA_CLASSES list feeds both the
 * definitions and the descriptor, so a class added there reaches both.
 */
#include "erp/soap/registers/SOAPProdutoCaracteristicas.h"

// Set again because the header undefines it on its last line, and the macros below need it.
#define ZEFRA_SOAP_MODULE SOAPProdutoCaracteristicas

namespace zefra::SOAPProdutoCaracteristicas {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)       \
    I(prcIncluirCaractRequest)    \
    I(prcIncluirCaractResponse)   \
    I(prcAlterarCaractRequest)    \
    I(prcAlterarCaractResponse)   \
    I(prcExcluirCaractRequest)    \
    I(prcExcluirCaractResponse)   \
    I(prcConsultarCaractRequest)  \
    I(prcConsultarCaractResponse) \
    I(info)                       \
    I(prcListarCaractRequest)     \
    I(prcListarCaractResponse)    \
    I(listaCaracteristicas)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // Built once, on the first call. Operations name their classes as strings, so the compiler
    // won't notice a misspelled one.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPProdutoCaracteristicas"), QStringLiteral("ProdutosCaracteristicasSoap"),
        QStringLiteral("/api/v1/geral/prodcaract/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirCaractProduto", "prcIncluirCaractRequest", "prcIncluirCaractResponse", true},
            {"AlterarCaractProduto", "prcAlterarCaractRequest", "prcAlterarCaractResponse", true},
            {"ExcluirCaractProduto", "prcExcluirCaractRequest", "prcExcluirCaractResponse", true},
            {"ConsultarCaractProduto", "prcConsultarCaractRequest", "prcConsultarCaractResponse",
             false},
            {"ListarCaractProduto", "prcListarCaractRequest", "prcListarCaractResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    // The static object outlives the call, so callers may keep the reference.
    return module;
}

}  // namespace zefra::SOAPProdutoCaracteristicas
