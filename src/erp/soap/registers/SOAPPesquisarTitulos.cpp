/*
 * Defines the title-search records and builds the run-time description of their service. One class
 * list produces both the definitions and the class references, while the three operations name
 * their classes by string and must match that list by hand.
 */
#include "erp/soap/registers/SOAPPesquisarTitulos.h"

#define ZEFRA_SOAP_MODULE SOAPPesquisarTitulos

namespace zefra::SOAPPesquisarTitulos {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)      \
    C(ltPesquisarRequest)        \
    C(ltPesquisarResponse)       \
    C(titulosEncontrados)        \
    C(cabecTitulo)               \
    C(lancamentos)               \
    C(resumo)                    \
    C(aCodCateg)                 \
    C(departamentos)             \
    I(ltListarExcluidosRequest)  \
    I(ltListarExcluidosResponse) \
    I(titulosExcluidos)          \
    I(ltLinkBoletoRequest)       \
    I(ltLinkBoletoResponse)

// Eight entries take the first macro and five the second; the five are those used by
// PesquisarExcluidos and ObterURLBoleto.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // None of the operations is marked as changing data.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPPesquisarTitulos"), QStringLiteral("PesquisarTitulosSoap"),
        QStringLiteral("/api/v1/financas/pesquisartitulos/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"PesquisarLancamentos", "ltPesquisarRequest", "ltPesquisarResponse", false},
            {"PesquisarExcluidos", "ltListarExcluidosRequest", "ltListarExcluidosResponse", false},
            {"ObterURLBoleto", "ltLinkBoletoRequest", "ltLinkBoletoResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPPesquisarTitulos
