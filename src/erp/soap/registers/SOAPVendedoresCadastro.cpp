/*
 * Defines the classes of the seller service and describes the service in one descriptor that is
 * created once and shared by all callers of soapModule(). Both parts come from the same class
 * list, while the operation rows repeat the class names as text. Case matters in those rows:
 * vendincluirRequest has a small i, unlike vendIncluirResponse.
 */
#include "erp/soap/registers/SOAPVendedoresCadastro.h"

// Has to follow the include, because the header ends by undefining the name.
#define ZEFRA_SOAP_MODULE SOAPVendedoresCadastro

namespace zefra::SOAPVendedoresCadastro {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I) \
    C(vendListarRequest)    \
    C(vendListarResponse)   \
    C(cadastro)             \
    I(vendincluirRequest)   \
    I(vendIncluirResponse)  \
    I(vendAlterarRequest)   \
    I(vendAlterarResponse)  \
    I(vendUpsertRequest)    \
    I(vendUpsertResponse)   \
    I(vendExcluirRequest)   \
    I(vendExcluirResponse)  \
    I(vendConsultarRequest) \
    I(vendConsultarResponse)

// Only the two listing messages and cadastro take the complete form; the others take the
// incomplete one.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPVendedoresCadastro"), QStringLiteral("VendedoresCadastroSoap"),
        QStringLiteral("/api/v1/geral/vendedores/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirVendedor", "vendincluirRequest", "vendIncluirResponse", true},
            {"AlterarVendedor", "vendAlterarRequest", "vendAlterarResponse", true},
            {"UpsertVendedor", "vendUpsertRequest", "vendUpsertResponse", true},
            {"ExcluirVendedor", "vendExcluirRequest", "vendExcluirResponse", true},
            {"ConsultarVendedor", "vendConsultarRequest", "vendConsultarResponse", false},
            {"ListarVendedores", "vendListarRequest", "vendListarResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPVendedoresCadastro
