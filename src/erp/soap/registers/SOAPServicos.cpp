/*
 * Expands one list of classes twice, first into definitions and then into the descriptor that
 * soapModule() hands out. The operation rows pair each operation with its request and response by
 * class name. Those names don't follow from the operation: AlterarCadastroServico uses the
 * srvEditar classes.
 */
#include "erp/soap/registers/SOAPServicos.h"

#define ZEFRA_SOAP_MODULE SOAPServicos

namespace zefra::SOAPServicos {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I) \
    I(srvIncluirRequest)    \
    I(intIncluir)           \
    I(cabecalho)            \
    I(descricao)            \
    I(impostos)             \
    I(srvIncluirResponse)   \
    I(srvEditarRequest)     \
    I(intEditar)            \
    I(srvEditarResponse)    \
    I(srvUpsertRequest)     \
    I(srvUpsertResponse)    \
    I(srvExcluirRequest)    \
    I(srvExcluirResponse)   \
    I(srvConsultarRequest)  \
    I(srvConsultarResponse) \
    I(intListar)            \
    I(info)                 \
    I(srvListarRequest)     \
    I(srvListarResponse)    \
    I(cadastros)            \
    I(srvAssociarRequest)   \
    I(srvAssociarResponse)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // The list is expanded again with the same macro for C and I, so the descriptor makes no
    // difference between complete and incomplete classes.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPServicos"), QStringLiteral("ServicosSoap"),
        QStringLiteral("/api/v1/servicos/servico/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirCadastroServico", "srvIncluirRequest", "srvIncluirResponse", true},
            {"AlterarCadastroServico", "srvEditarRequest", "srvEditarResponse", true},
            {"UpsertCadastroServico", "srvUpsertRequest", "srvUpsertResponse", true},
            {"ExcluirCadastroServico", "srvExcluirRequest", "srvExcluirResponse", true},
            {"ConsultarCadastroServico", "srvConsultarRequest", "srvConsultarResponse", false},
            {"ListarCadastroServico", "srvListarRequest", "srvListarResponse", false},
            {"AssociarCodIntServico", "srvAssociarRequest", "srvAssociarResponse", true},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPServicos
