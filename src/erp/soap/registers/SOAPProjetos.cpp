#include "erp/soap/registers/SOAPProjetos.h"

#define ZEFRA_SOAP_MODULE SOAPProjetos

namespace zefra::SOAPProjetos {

ZEFRA_SOAP_DEFINE(cadastro)
ZEFRA_SOAP_DEFINE(projListarRequest)
ZEFRA_SOAP_DEFINE(projListarResponse)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPProjetos"), QStringLiteral("ProjetosCadastroSoap"),
        QStringLiteral("/api/v1/geral/projetos/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            {"IncluirProjeto", "projIncluirRequest", "projIncluirResponse", true},
            {"AlterarProjeto", "projAlterarRequest", "projAlterarResponse", true},
            {"UpsertProjeto", "projUpsertRequest", "projUpsertResponse", true},
            {"ExcluirProjeto", "projExcluirRequest", "projExcluirResponse", true},
            {"ConsultarProjeto", "projConsultarRequest", "projConsultarResponse"},
            {"ListarProjetos", "projListarRequest", "projListarResponse"},
        },
        {ZEFRA_SOAP_CLASS_REF(cadastro) ZEFRA_SOAP_CLASS_REF(projListarRequest)
             ZEFRA_SOAP_CLASS_REF(projListarResponse)});
    return module;
}

}  // namespace zefra::SOAPProjetos
