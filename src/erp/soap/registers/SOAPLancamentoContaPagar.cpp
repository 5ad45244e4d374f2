/*
 * Defines the payables record types and builds the one object that describes the service at run
 * time: its names, path, operations and classes. A single class list is expanded twice, first into
 * definitions and then into the class references given to that object, so both follow the same
 * membership and order. The operation table refers to classes by string, so the compiler does not
 * check it against the header's ZEFRA_OPS list, and a change to one needs the same change in the
 * other.
 */
#include "erp/soap/registers/SOAPLancamentoContaPagar.h"

// Set after the include because the header ends with an #undef of this name; defined any earlier,
// it would be gone before the macros below expand.
#define ZEFRA_SOAP_MODULE SOAPLancamentoContaPagar

namespace zefra::SOAPLancamentoContaPagar {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)                    \
    I(conta_pagar_cadastro)                    \
    I(categorias)                              \
    I(distribuicao)                            \
    I(info)                                    \
    I(cnab_integracao_bancaria)                \
    I(conta_pagar_cadastro_response)           \
    I(conta_pagar_cadastro_chave)              \
    I(conta_pagar_lancar_pagamento)            \
    I(conta_pagar_lancar_pagamento_resposta)   \
    I(conta_pagar_cancelar_pagamento)          \
    I(conta_pagar_cancelar_pagamento_resposta) \
    I(conta_pagar_lote)                        \
    I(conta_pagar_lote_response)               \
    I(lcpListarRequest)                        \
    I(lcpListarResponse)

// All 15 entries use I, so only the second macro takes effect here. Moving an entry to C changes
// how it is defined, but not its place in the module's class list.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // Of the ten operations, only ConsultarContaPagar and ListarContasPagar carry false in the
    // last column.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPLancamentoContaPagar"), QStringLiteral("LancamentoContaPagarSoap"),
        QStringLiteral("/api/v1/financas/contapagar/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirContaPagar", "conta_pagar_cadastro", "conta_pagar_cadastro_response", true},
            {"AlterarContaPagar", "conta_pagar_cadastro", "conta_pagar_cadastro_response", true},
            {"ExcluirContaPagar", "conta_pagar_cadastro_chave", "conta_pagar_cadastro_response",
             true},
            {"ConsultarContaPagar", "conta_pagar_cadastro_chave", "conta_pagar_cadastro", false},
            {"LancarPagamento", "conta_pagar_lancar_pagamento",
             "conta_pagar_lancar_pagamento_resposta", true},
            {"CancelarPagamento", "conta_pagar_cancelar_pagamento",
             "conta_pagar_cancelar_pagamento_resposta", true},
            {"IncluirContaPagarPorLote", "conta_pagar_lote", "conta_pagar_lote_response", true},
            {"UpsertContaPagar", "conta_pagar_cadastro", "conta_pagar_cadastro_response", true},
            {"UpsertContaPagarPorLote", "conta_pagar_lote", "conta_pagar_lote_response", true},
            {"ListarContasPagar", "lcpListarRequest", "lcpListarResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPLancamentoContaPagar
