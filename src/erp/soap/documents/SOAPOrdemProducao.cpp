/*
 * Builds the descriptor through which the production order service is known to the SOAP layer: its
 * names, endpoint path, header scheme, operations and classes. One class list drives two
 * expansions, first the per-class definitions and then the class references handed to the
 * descriptor, so both cover the same classes. The operation rows name their request and response
 * classes as strings and must agree with the operation list in the header. Callers reach all of it
 * through soapModule().
 */
#include "erp/soap/documents/SOAPOrdemProducao.h"

// The header undefines this macro at its end, so it has to be set again before the ZEFRA_SOAP_
// macros are expanded in this source.
#define ZEFRA_SOAP_MODULE SOAPOrdemProducao

namespace zefra::SOAPOrdemProducao {

// Every class of the service, in declaration order.
#define ZEFRA_CLASSES(C)    \
    C(identificacao)        \
    C(infAdicionais)        \
    C(observacoes)          \
    C(outrasInf)            \
    C(copIncluirRequest)    \
    C(copAlterarRequest)    \
    C(copUpsertRequest)     \
    C(copConsultarResponse) \
    C(cadastros)            \
    C(copExcluirRequest)    \
    C(copConsultarRequest)  \
    C(copReverterRequest)   \
    C(copIncluirResponse)   \
    C(copAlterarResponse)   \
    C(copUpsertResponse)    \
    C(copExcluirResponse)   \
    C(copConcluirResponse)  \
    C(copReverterResponse)  \
    C(copConcluirRequest)   \
    C(copListarRequest)     \
    C(copListarResponse)

// A record declared in the header but left out of ZEFRA_CLASSES gets neither this expansion nor a
// reference in the descriptor, so a new class goes into that list as well.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE)

const soap::SoapModuleDesc& soapModule() {
    // Being a function-local static, the descriptor is built on the first call, once even if
    // several threads arrive together. The last column of a row separates the six changing
    // operations from the two reads, ConsultarOrdemProducao and ListarOrdemProducao. Class names
    // in the rows are plain strings, so renaming a record means editing its rows by hand.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPOrdemProducao"), QStringLiteral("OrdemProducaoSoap"),
        QStringLiteral("/api/v1/produtos/op/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirOrdemProducao", "copIncluirRequest", "copIncluirResponse", true},
            {"AlterarOrdemProducao", "copAlterarRequest", "copAlterarResponse", true},
            {"UpsertOrdemProducao", "copUpsertRequest", "copUpsertResponse", true},
            {"ExcluirOrdemProducao", "copExcluirRequest", "copExcluirResponse", true},
            {"ConsultarOrdemProducao", "copConsultarRequest", "copConsultarResponse", false},
            {"ListarOrdemProducao", "copListarRequest", "copListarResponse", false},
            {"ConcluirOrdemProducao", "copConcluirRequest", "copConcluirResponse", true},
            {"ReverterOrdemProducao", "copReverterRequest", "copReverterResponse", true},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPOrdemProducao
