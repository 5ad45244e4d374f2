/*
 * Builds the single runtime description of the sales-order SOAP service and expands the
 * definitions of its record classes. One list macro names the classes and is expanded twice, first
 * to define each class and then to list it in the module descriptor, so the two uses cannot drift
 * apart. The descriptor joins that list to the service name, interface name, path and a table of
 * operations. Code that needs the description calls soapModule(), which builds it on the first
 * call and hands out the same object afterwards.
 */
#include "erp/soap/documents/SOAPPedidoVenda.h"

// The binding's header undefines this macro at its end, so the name has to be set again here,
// after the include and before the class list is expanded. Placed above the include, it would be
// gone by the time the code below is reached.
#define ZEFRA_SOAP_MODULE SOAPPedidoVenda

namespace zefra::SOAPPedidoVenda {

// Every class of the service, in declaration order.
#define ZEFRA_CLASSES(C)        \
    C(ide)                      \
    C(produto)                  \
    C(observacao)               \
    C(inf_adic)                 \
    C(icms_sn)                  \
    C(icms)                     \
    C(icms_st)                  \
    C(icms_ie)                  \
    C(icms_efet)                \
    C(ipi)                      \
    C(pis_padrao)               \
    C(pis_st)                   \
    C(cofins_padrao)            \
    C(cofins_st)                \
    C(inss)                     \
    C(csll)                     \
    C(irrf)                     \
    C(iss)                      \
    C(imposto)                  \
    C(rastreabilidade)          \
    C(combustivel)              \
    C(tributavel)               \
    C(det)                      \
    C(cabecalho)                \
    C(departamentos)            \
    C(icms_retido)              \
    C(frete)                    \
    C(outros_detalhes)          \
    C(nrProdutorRural)          \
    C(nrNF)                     \
    C(nrCupomFiscal)            \
    C(nrModelo1_1A)             \
    C(nfRelacionada)            \
    C(informacoes_adicionais)   \
    C(parcela)                  \
    C(lista_parcelas)           \
    C(observacoes)              \
    C(market_place)             \
    C(total_pedido)             \
    C(infoCadastro)             \
    C(exportacao)               \
    C(lancamentos)              \
    C(agropecuario)             \
    C(pedido_venda_produto)     \
    C(cliente_simul)            \
    C(frete_simul)              \
    C(produto_simul)            \
    C(det_simul)                \
    C(pvpSimularImpRequest)     \
    C(produto_simul_resp)       \
    C(det_simul_resp)           \
    C(pvpSimularImpResponse)    \
    C(pvpConsultarRequest)      \
    C(pvpConsultarResponse)     \
    C(pvpListarRequest)         \
    C(pvpListarResponse)        \
    C(pvpExcluirRequest)        \
    C(pvpExcluirResponse)       \
    C(pvpStatusRequest)         \
    C(mensagens)                \
    C(ListaNfe)                 \
    C(pvpStatusResponse)        \
    C(pvpTrocarEtapaRequest)    \
    C(pvpTrocarEtapaResponse)   \
    C(pvpAlterarPedFatRequest)  \
    C(pvpAlterarPedFatResponse) \
    C(itens)                    \
    C(pvpDevolverRequest)       \
    C(pvpDevolverResponse)      \
    C(pedido_venda_produto_response)

// Each entry C(x) becomes one ZEFRA_SOAP_DEFINE(x), so C(ide) turns into ZEFRA_SOAP_DEFINE(ide).
// The list puts nothing between entries, neither comma nor semicolon, so the macro passed in must
// supply whatever punctuation its place needs. Parts stand before the records that hold them: icms
// comes before imposto, and imposto before det. A new record needs its field list in a header and
// one entry here; that entry also carries it into the descriptor below.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE)

const soap::SoapModuleDesc& soapModule() {
    // A function-local static is built on the first call, and the language makes concurrent first
    // calls wait for that one construction. It also spares callers in other source files any
    // dependence on the order of static initialisation. The operation rows hold names as strings,
    // which the compiler does not check against the records, so a renamed record or operation must
    // be changed here and in the header's operation list together. The last flag is false for
    // SimularImpostos, as for the three reading operations, because a simulation leaves ERP data
    // unchanged.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPPedidoVenda"), QStringLiteral("PedidoVendaProdutoSoap"),
        QStringLiteral("/api/v1/produtos/pedido/"), soap::HeaderScheme::Https,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirPedido", "pedido_venda_produto", "pedido_venda_produto_response", true},
            {"AlterarPedidoVenda", "pedido_venda_produto", "pedido_venda_produto_response", true},
            {"ConsultarPedido", "pvpConsultarRequest", "pvpConsultarResponse", false},
            {"ListarPedidos", "pvpListarRequest", "pvpListarResponse", false},
            {"ExcluirPedido", "pvpExcluirRequest", "pvpExcluirResponse", true},
            {"StatusPedido", "pvpStatusRequest", "pvpStatusResponse", false},
            {"TrocarEtapaPedido", "pvpTrocarEtapaRequest", "pvpTrocarEtapaResponse", true},
            {"AlterarPedFaturado", "pvpAlterarPedFatRequest", "pvpAlterarPedFatResponse", true},
            {"SimularImpostos", "pvpSimularImpRequest", "pvpSimularImpResponse", false},
            {"DevolverPedido", "pvpDevolverRequest", "pvpDevolverResponse", true},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF)});
    // The reference stays valid after the return because the object has static storage. It is the
    // same object on each call, so callers can keep the reference instead of a copy.
    return module;
}

}  // namespace zefra::SOAPPedidoVenda
