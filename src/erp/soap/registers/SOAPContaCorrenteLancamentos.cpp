/*
 * Registers the service for current account entries, with include, alter, delete, consult and list
 * operations. The three that write are flagged as changing ERP data. Records shared between
 * requests and answers, such as cabecalho and detalhes, are listed once and reused by name.
 */
#include "erp/soap/registers/SOAPContaCorrenteLancamentos.h"

#define ZEFRA_SOAP_MODULE SOAPContaCorrenteLancamentos

namespace zefra::SOAPContaCorrenteLancamentos {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)   \
    I(lanccIncluirRequest)    \
    I(cabecalho)              \
    I(detalhes)               \
    I(transferencia)          \
    I(departamentos)          \
    I(aCodCateg)              \
    I(lanccIncluirResponse)   \
    I(lanccAlterarRequest)    \
    I(lanccAlterarResponse)   \
    I(lanccExcluirRequest)    \
    I(lanccExcluirResponse)   \
    I(lanccConsultarRequest)  \
    I(lanccConsultarResponse) \
    I(diversos)               \
    I(info)                   \
    I(lanccListarRequest)     \
    I(lanccListarResponse)    \
    I(listaLancamentos)

// Incomplete does not mean empty: lanccListarRequest already has six elements, two of them
// required, and still belongs under I.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // Both parameters of ZEFRA_CLASSES receive the same macro here, so complete and incomplete
    // classes land in one list, in the order above. Initialisation of a local static is
    // thread-safe, so concurrent first calls still build one descriptor.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPContaCorrenteLancamentos"),
        QStringLiteral("ContaCorrenteLancamentosSoap"),
        QStringLiteral("/api/v1/financas/contacorrentelancamentos/"), soap::HeaderScheme::Https,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirLancCC", "lanccIncluirRequest", "lanccIncluirResponse", true},
            {"AlterarLancCC", "lanccAlterarRequest", "lanccAlterarResponse", true},
            {"ExcluirLancCC", "lanccExcluirRequest", "lanccExcluirResponse", true},
            {"ConsultaLancCC", "lanccConsultarRequest", "lanccConsultarResponse", false},
            {"ListarLancCC", "lanccListarRequest", "lanccListarResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPContaCorrenteLancamentos
