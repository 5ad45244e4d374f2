/*
 * Defines the invoice records and describes the two invoice queries to the SOAP layer. The class
 * list serves both the definitions and the registration in soapModule(). ConsultarNF answers with
 * a bare nfCadastro, while ListarNF wraps a list of them in a page.
 */
#include "erp/soap/documents/SOAPNFConsultar.h"

// The header has already undefined this name, and the macros below are expanded after it is set
// again.
#define ZEFRA_SOAP_MODULE SOAPNFConsultar

namespace zefra::SOAPNFConsultar {

// Every class of the service, in declaration order.
#define ZEFRA_CLASSES(C) \
    C(nfChave)           \
    C(nfListarRequest)   \
    C(ide)               \
    C(nfEmitInt)         \
    C(nfDestInt)         \
    C(prod)              \
    C(nfProdInt)         \
    C(itemPedido)        \
    C(rastreabilidade)   \
    C(det)               \
    C(ICMSTot)           \
    C(ISSQNtot)          \
    C(retTrib)           \
    C(total)             \
    C(info)              \
    C(compl_)            \
    C(titulos)           \
    C(Departamentos)     \
    C(Categorias)        \
    C(pedido)            \
    C(nfCadastro)        \
    C(nfListarResponse)

// Nested records stand before the records that hold them, as in the header; keep a new class in
// that order.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE)

const soap::SoapModuleDesc& soapModule() {
    // This service uses HeaderScheme::Https, where the contract, receipt and billing-stage
    // services use Http. The table repeats ZEFRA_OPS_SOAPNFConsultar as strings, so a renamed
    // operation or class has to be changed in both.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPNFConsultar"), QStringLiteral("NFConsultarSoap"),
        QStringLiteral("/api/v1/produtos/nfconsultar/"), soap::HeaderScheme::Https,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"ConsultarNF", "nfChave", "nfCadastro", false},
            {"ListarNF", "nfListarRequest", "nfListarResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPNFConsultar
