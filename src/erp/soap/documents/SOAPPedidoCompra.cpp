/*
 * Ties the purchase order records to the SOAP layer through one descriptor holding the service
 * names, endpoint path, operation table and class references. The class list feeds both the
 * definitions and those references, so an entry added there reaches both. Each operation row links
 * two classes by their string names and says whether the call changes ERP data. The rows mirror
 * the operation list of the header, which has to be edited together with them.
 */
#include "erp/soap/documents/SOAPPedidoCompra.h"

// Including the header leaves this macro undefined, so it is set here for the expansions further
// down.
#define ZEFRA_SOAP_MODULE SOAPPedidoCompra

namespace zefra::SOAPPedidoCompra {

// Every class of the service, in declaration order.
#define ZEFRA_CLASSES(C)            \
    C(cabecalho_incluir)            \
    C(frete_consulta)               \
    C(frete_incluir)                \
    C(produtos_incluir)             \
    C(com_pedido_incluir_request)   \
    C(cabecalho_alterar)            \
    C(frete_alterar)                \
    C(produtos_alterar)             \
    C(com_pedido_alterar_request)   \
    C(cabecalho_upsert)             \
    C(frete_upsert)                 \
    C(produtos_upsert)              \
    C(com_pedido_upsert_request)    \
    C(com_pedido_excluir_request)   \
    C(com_pedido_consultar_request) \
    C(com_pedido_incluir_response)  \
    C(com_pedido_alterar_response)  \
    C(com_pedido_upsert_response)   \
    C(com_pedido_excluir_response)  \
    C(cabecalho_consulta)           \
    C(produtos_consulta)            \
    C(parcelas_consulta)            \
    C(pedidos_pesquisa)             \
    C(com_pedido_pesquisar_request) \
    C(com_pedido_pesquisar_response)

// Each entry expands to code for a record of that name, so the header must be included and the
// namespace open before this point.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE)

const soap::SoapModuleDesc& soapModule() {
    // Initialised once, when first asked for. The operation is spelled AlteraPedCompra while its
    // classes use alterar; the two strings are independent, so neither should be adjusted to fit
    // the other. ConsultarPedCompra answers with pedidos_pesquisa itself, without a response class
    // of its own, whereas PesquisarPedCompra wraps a list of that same class. Four rows are marked
    // as changing data and these two are not.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPPedidoCompra"), QStringLiteral("PedidoCompraSoap"),
        QStringLiteral("/api/v1/produtos/pedidocompra/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirPedCompra", "com_pedido_incluir_request", "com_pedido_incluir_response", true},
            {"AlteraPedCompra", "com_pedido_alterar_request", "com_pedido_alterar_response", true},
            {"ExcluirPedCompra", "com_pedido_excluir_request", "com_pedido_excluir_response", true},
            {"UpsertPedCompra", "com_pedido_upsert_request", "com_pedido_upsert_response", true},
            {"ConsultarPedCompra", "com_pedido_consultar_request", "pedidos_pesquisa", false},
            {"PesquisarPedCompra", "com_pedido_pesquisar_request", "com_pedido_pesquisar_response",
             false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPPedidoCompra
