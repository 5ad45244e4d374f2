/*
 * Registers the current account service, pairing each of nine operations with a request and a
 * response class. Callers get the result through soapModule(), which builds one descriptor on the
 * first call and hands out the same object afterwards. Five operations are flagged as changing ERP
 * data; the lookup, search, list and summary ones are not.
 */
#include "erp/soap/registers/SOAPContaCorrenteCadastro.h"

#define ZEFRA_SOAP_MODULE SOAPContaCorrenteCadastro

namespace zefra::SOAPContaCorrenteCadastro {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)                  \
    I(ListarContasCorrentes)                 \
    I(fin_conta_corrente_cadastro_response)  \
    I(fin_conta_corrente_chave)              \
    I(fin_conta_corrente_pesquisar)          \
    I(fin_conta_corrente_pesquisar_resposta) \
    I(conta_corrente_lista)                  \
    I(fin_conta_corrente_lote_request)       \
    I(fin_conta_corrente_cadastro)           \
    I(fin_conta_corrente_lote_response)      \
    I(fin_conta_corrente_listar_request)     \
    I(fin_conta_corrente_listar_response)    \
    I(fin_conta_corrente_resumo_request)     \
    I(fin_conta_corrente_resumo_response)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // ListarContasCorrentes appears in two roles: as an operation it takes
    // fin_conta_corrente_listar_request, while as a class it is what IncluirContaCorrente sends
    // and ConsultarContaCorrente returns. Mixing them up still compiles, as both are strings here.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPContaCorrenteCadastro"), QStringLiteral("ContaCorrenteCadastroSoap"),
        QStringLiteral("/api/v1/geral/contacorrente/"), soap::HeaderScheme::Https,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirContaCorrente", "ListarContasCorrentes",
             "fin_conta_corrente_cadastro_response", true},
            {"AlterarContaCorrente", "ListarContasCorrentes",
             "fin_conta_corrente_cadastro_response", true},
            {"ExcluirContaCorrente", "fin_conta_corrente_chave",
             "fin_conta_corrente_cadastro_response", true},
            {"ConsultarContaCorrente", "fin_conta_corrente_chave", "ListarContasCorrentes", false},
            {"PesquisarContaCorrente", "fin_conta_corrente_pesquisar",
             "fin_conta_corrente_pesquisar_resposta", false},
            {"UpsertContaCorrente", "ListarContasCorrentes", "fin_conta_corrente_cadastro_response",
             true},
            {"UpsertContaCorrentePorLote", "fin_conta_corrente_lote_request",
             "fin_conta_corrente_lote_response", true},
            {"ListarContasCorrentes", "fin_conta_corrente_listar_request",
             "fin_conta_corrente_listar_response", false},
            {"ListarResumoContasCorrentes", "fin_conta_corrente_resumo_request",
             "fin_conta_corrente_resumo_response", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    // The static outlives every caller, so the reference may be kept until program exit.
    return module;
}

}  // namespace zefra::SOAPContaCorrenteCadastro
