/*
 * Supplies the descriptions of two small SOAP services, each built once on the first call of its
 * soapModule() and returned by reference after that.
 */
#include "TestService.h"

// The header undefines this name at its end, so it is defined again for the macros below.
#define ZEFRA_SOAP_MODULE SOAPTeste

namespace zefra::SOAPTeste {

ZEFRA_SOAP_DEFINE(info)
ZEFRA_SOAP_DEFINE(item)
ZEFRA_SOAP_DEFINE(pedido)
ZEFRA_SOAP_DEFINE(resposta)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPTeste"), QStringLiteral("TesteSoap"), QStringLiteral("/api/v1/teste/"),
        soap::HeaderScheme::Https, soap::ActionForm::Placeholder, true,
        {{"IncluirPedido", "pedido", "resposta", true},
         {"ConsultarPedido", "pedido", "resposta"},
         {"ExcluirPedido", "chave", "resposta", true}},
        {ZEFRA_SOAP_CLASS_REF(info) ZEFRA_SOAP_CLASS_REF(item) ZEFRA_SOAP_CLASS_REF(pedido)
             ZEFRA_SOAP_CLASS_REF(resposta)});
    return module;
}

namespace unica {
// Takes the other header scheme, action form and flag than the first service, and an empty class
// list.
const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPUnica"), QStringLiteral("UnicaSoap"), QStringLiteral("/api/v1/unica/"),
        soap::HeaderScheme::Http, soap::ActionForm::Finished, false,
        {{"ListarTudo", "pedido", "resposta"}}, {});
    return module;
}
}  // namespace unica

}  // namespace zefra::SOAPTeste
