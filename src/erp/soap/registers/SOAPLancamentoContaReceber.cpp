#include "erp/soap/registers/SOAPLancamentoContaReceber.h"

// The header has already dropped its own definition of this name, so the macros used in this file
// need it set again here.
#define ZEFRA_SOAP_MODULE SOAPLancamentoContaReceber

namespace zefra::SOAPLancamentoContaReceber {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)                        \
    C(conta_receber_cadastro)                      \
    C(lancamento_detalhe)                          \
    C(distribuicao)                                \
    C(info)                                        \
    C(boleto)                                      \
    C(conta_receber_cadastro_response)             \
    I(conta_receber_cadastro_chave)                \
    I(rateio_cadastro)                             \
    I(conta_receber_lancar_recebimento)            \
    I(conta_receber_lancar_recebimento_resposta)   \
    I(conta_receber_cancelar_recebimento)          \
    I(conta_receber_cancelar_recebimento_resposta) \
    I(conta_receber_conciliar_request)             \
    I(conta_receber_conciliar_response)            \
    I(conta_receber_lote)                          \
    I(conta_receber_lote_response)                 \
    I(lcrChave)                                    \
    I(lcrListarRequest)                            \
    I(lcrListarResponse)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // Thirteen of the fifteen operations are marked as changing data; ConsultarContaReceber and
    // ListarContasReceber are not. Request and response types do not identify an operation:
    // ConciliarRecebimento and DesconciliarRecebimento share both, as do ExcluirContaReceber and
    // ExcluirDistribuicaoDepartamento, so only the name in the first column tells them apart.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPLancamentoContaReceber"), QStringLiteral("LancamentoContaReceberSoap"),
        QStringLiteral("/api/v1/financas/contareceber/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirContaReceber", "conta_receber_cadastro", "conta_receber_cadastro_response",
             true},
            {"AlterarContaReceber", "conta_receber_cadastro", "conta_receber_cadastro_response",
             true},
            {"ExcluirContaReceber", "conta_receber_cadastro_chave",
             "conta_receber_cadastro_response", true},
            {"IncluirDistribuicaoDepartamento", "rateio_cadastro", "conta_receber_cadastro_chave",
             true},
            {"AlterarDistribuicaoDepartamento", "rateio_cadastro", "conta_receber_cadastro_chave",
             true},
            {"ExcluirDistribuicaoDepartamento", "conta_receber_cadastro_chave",
             "conta_receber_cadastro_response", true},
            {"LancarRecebimento", "conta_receber_lancar_recebimento",
             "conta_receber_lancar_recebimento_resposta", true},
            {"CancelarRecebimento", "conta_receber_cancelar_recebimento",
             "conta_receber_cancelar_recebimento_resposta", true},
            {"ConciliarRecebimento", "conta_receber_conciliar_request",
             "conta_receber_conciliar_response", true},
            {"DesconciliarRecebimento", "conta_receber_conciliar_request",
             "conta_receber_conciliar_response", true},
            {"IncluirContaReceberPorLote", "conta_receber_lote", "conta_receber_lote_response",
             true},
            {"UpsertContaReceber", "conta_receber_cadastro", "conta_receber_cadastro_response",
             true},
            {"UpsertContaReceberPorLote", "conta_receber_lote", "conta_receber_lote_response",
             true},
            {"ConsultarContaReceber", "lcrChave", "conta_receber_cadastro", false},
            {"ListarContasReceber", "lcrListarRequest", "lcrListarResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    // Hands out the same object on every call; the caller gets a const reference and does not own
    // it.
    return module;
}

}  // namespace zefra::SOAPLancamentoContaReceber
