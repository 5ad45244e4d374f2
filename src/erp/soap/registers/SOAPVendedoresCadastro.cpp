#include "erp/soap/registers/SOAPVendedoresCadastro.h"

#define ZEFRA_SOAP_MODULE SOAPVendedoresCadastro

namespace zefra::SOAPVendedoresCadastro {

ZEFRA_SOAP_DEFINE(cadastro)
ZEFRA_SOAP_DEFINE(vendListarRequest)
ZEFRA_SOAP_DEFINE(vendListarResponse)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPVendedoresCadastro"), QStringLiteral("VendedoresCadastroSoap"),
        QStringLiteral("/api/v1/geral/vendedores/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            {"IncluirVendedor", "vendincluirRequest", "vendIncluirResponse", true},
            {"AlterarVendedor", "vendAlterarRequest", "vendAlterarResponse", true},
            {"UpsertVendedor", "vendUpsertRequest", "vendUpsertResponse", true},
            {"ExcluirVendedor", "vendExcluirRequest", "vendExcluirResponse", true},
            {"ConsultarVendedor", "vendConsultarRequest", "vendConsultarResponse"},
            {"ListarVendedores", "vendListarRequest", "vendListarResponse"},
        },
        {ZEFRA_SOAP_CLASS_REF(cadastro) ZEFRA_SOAP_CLASS_REF(vendListarRequest)
             ZEFRA_SOAP_CLASS_REF(vendListarResponse)});
    return module;
}

}  // namespace zefra::SOAPVendedoresCadastro
