/*
 * Defines the record classes of the project service and builds the single descriptor that ties its
 * path to its operations and classes. One class list feeds both jobs, so a class added there
 * reaches the definitions and the descriptor together. The operation rows name their classes by
 * string, so the spelling has to match that list.
 */
#include "erp/soap/registers/SOAPProjetos.h"

// The header undefines this name at its end, so it is defined again here, after the include.
#define ZEFRA_SOAP_MODULE SOAPProjetos

namespace zefra::SOAPProjetos {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I) \
    C(projListarRequest)    \
    C(projListarResponse)   \
    C(cadastro)             \
    I(projIncluirRequest)   \
    I(projIncluirResponse)  \
    I(projAlterarRequest)   \
    I(projAlterarResponse)  \
    I(projUpsertRequest)    \
    I(projUpsertResponse)   \
    I(projExcluirRequest)   \
    I(projExcluirResponse)  \
    I(projConsultarRequest) \
    I(projConsultarResponse)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // Built on the first call; later calls return the same object.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPProjetos"), QStringLiteral("ProjetosCadastroSoap"),
        QStringLiteral("/api/v1/geral/projetos/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirProjeto", "projIncluirRequest", "projIncluirResponse", true},
            {"AlterarProjeto", "projAlterarRequest", "projAlterarResponse", true},
            {"UpsertProjeto", "projUpsertRequest", "projUpsertResponse", true},
            {"ExcluirProjeto", "projExcluirRequest", "projExcluirResponse", true},
            {"ConsultarProjeto", "projConsultarRequest", "projConsultarResponse", false},
            {"ListarProjetos", "projListarRequest", "projListarResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPProjetos
