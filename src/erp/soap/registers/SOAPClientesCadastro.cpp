/*
 * Defines the customer record classes and builds the run-time description of the service: path,
 * header scheme, operations and classes. One class list feeds both the definitions and the class
 * table, so a class added to it reaches both.
 */
#include "erp/soap/registers/SOAPClientesCadastro.h"

// The header undefines this name at its end, so a definition placed above the include would be
// lost here.
#define ZEFRA_SOAP_MODULE SOAPClientesCadastro

namespace zefra::SOAPClientesCadastro {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)       \
    C(clientes_cadastro)          \
    C(tags)                       \
    C(recomendacoes)              \
    C(enderecoEntrega)            \
    C(dadosBancarios)             \
    C(caracteristicas)            \
    C(info)                       \
    C(clientes_cadastro_chave)    \
    C(clientes_status)            \
    I(clientes_list_request)      \
    I(clientesFiltro)             \
    I(clientesPorCodigo)          \
    C(clientes_listfull_response) \
    C(clientes_list_response)     \
    C(clientes_cadastro_resumido) \
    C(clientes_lote_request)      \
    C(clientes_lote_response)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // The last flag of an operation cannot be derived from its request: clientes_cadastro_chave
    // serves ConsultarCliente with false but ExcluirCliente and AssociarCodIntCliente with true.
    // Record names are strings here, so a misspelling still compiles.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPClientesCadastro"), QStringLiteral("ClientesCadastroSoap"),
        QStringLiteral("/api/v1/geral/clientes/"), soap::HeaderScheme::Https,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirCliente", "clientes_cadastro", "clientes_status", true},
            {"AlterarCliente", "clientes_cadastro", "clientes_status", true},
            {"ExcluirCliente", "clientes_cadastro_chave", "clientes_status", true},
            {"ConsultarCliente", "clientes_cadastro_chave", "clientes_cadastro", false},
            {"ListarClientes", "clientes_list_request", "clientes_listfull_response", false},
            {"ListarClientesResumido", "clientes_list_request", "clientes_list_response", false},
            {"IncluirClientesPorLote", "clientes_lote_request", "clientes_lote_response", true},
            {"UpsertCliente", "clientes_cadastro", "clientes_status", true},
            {"UpsertClientesPorLote", "clientes_lote_request", "clientes_lote_response", true},
            {"UpsertClienteCpfCnpj", "clientes_cadastro", "clientes_status", true},
            {"AssociarCodIntCliente", "clientes_cadastro_chave", "clientes_status", true},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    // Later calls return this same object without rebuilding it.
    return module;
}

}  // namespace zefra::SOAPClientesCadastro
