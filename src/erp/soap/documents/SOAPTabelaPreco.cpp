/*
 * Defines the classes of the price table service and builds the descriptor that ties its nine
 * operations to them. One class list, ZEFRA_CLASSES, is expanded twice: once to define the classes
 * and once to register them in the descriptor, so a class added to the list reaches both places.
 * soapModule() then hands out that one descriptor.
 */
#include "erp/soap/documents/SOAPTabelaPreco.h"

// Set before the class list is expanded, and spelled like the namespace and the first string of
// the descriptor; the three change together.
#define ZEFRA_SOAP_MODULE SOAPTabelaPreco

namespace zefra::SOAPTabelaPreco {

// Every class of the service, in declaration order.
#define ZEFRA_CLASSES(C)      \
    C(tprExcluirRequest)      \
    C(tprConsultarRequest)    \
    C(tprAtivarRequest)       \
    C(tprSuspenderRequest)    \
    C(tprIncluirResponse)     \
    C(tprAlterarResponse)     \
    C(tprExcluirResponse)     \
    C(tprAtivarResponse)      \
    C(tprSuspenderResponse)   \
    C(tprAtualizarResponse)   \
    C(produtos)               \
    C(clientes)               \
    C(outrasInfo)             \
    C(caracteristicas)        \
    C(tprIncluirRequest)      \
    C(tprAlterarRequest)      \
    C(info)                   \
    C(tprConsultarResponse)   \
    C(listaTabelasPreco)      \
    C(tprListarRequest)       \
    C(tprListarResponse)      \
    C(tprItensListarRequest)  \
    C(itemInfo)               \
    C(itensTabela)            \
    C(listaTabelaPreco)       \
    C(tprItensListarResponse) \
    C(tprAtualizarRequest)

// The operation table below names its request and response classes as strings, so the compiler
// does not notice when a name there differs from the one in this list. Rename a class in both
// places.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE)

const soap::SoapModuleDesc& soapModule() {
    // Built on the first call and only once, even when several threads call at the same time, as
    // C++ guarantees for a local static. The last value of an operation row must be true when the
    // call writes: AtivarTabelaPreco has true, while ConsultarTabelaPreco and the two Listar
    // operations have false.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPTabelaPreco"), QStringLiteral("TabelaPrecosSoap"),
        QStringLiteral("/api/v1/produtos/tabelaprecos/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirTabelaPreco", "tprIncluirRequest", "tprIncluirResponse", true},
            {"AlterarTabelaPreco", "tprAlterarRequest", "tprAlterarResponse", true},
            {"ExcluirTabelaPreco", "tprExcluirRequest", "tprExcluirResponse", true},
            {"ConsultarTabelaPreco", "tprConsultarRequest", "tprConsultarResponse", false},
            {"ListarTabelasPreco", "tprListarRequest", "tprListarResponse", false},
            {"ListarTabelaItens", "tprItensListarRequest", "tprItensListarResponse", false},
            {"AtivarTabelaPreco", "tprAtivarRequest", "tprAtivarResponse", true},
            {"SuspenderTabelaPreco", "tprSuspenderRequest", "tprSuspenderResponse", true},
            {"AtualizarProdutos", "tprAtualizarRequest", "tprAtualizarResponse", true},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF)});
    // The reference stays valid after the return because the object is static, and later calls
    // give the same object.
    return module;
}

}  // namespace zefra::SOAPTabelaPreco
