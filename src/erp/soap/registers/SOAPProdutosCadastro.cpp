/*
 * Defines the classes of the product register service and builds the descriptor that soapModule()
 * hands out. ZEFRA_CLASSES is expanded twice: once to define each class, and once inside the
 * descriptor to refer to it, which keeps the two sets equal. The operation table ties each of the
 * ten operations to a request class and a response class by name.
 */
#include "erp/soap/registers/SOAPProdutosCadastro.h"

// The header has already undefined this name, so it is set again before the first macro that
// depends on it.
#define ZEFRA_SOAP_MODULE SOAPProdutosCadastro

namespace zefra::SOAPProdutosCadastro {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)              \
    C(produto_servico_cadastro)          \
    C(recomendacoes_fiscais)             \
    C(imagens)                           \
    C(videos)                            \
    C(caracteristicas)                   \
    C(tabelas_preco)                     \
    C(info)                              \
    C(medicamento)                       \
    C(combustivel)                       \
    C(veiculo)                           \
    C(armamento)                         \
    C(dadosIbpt)                         \
    C(componentes_kit)                   \
    C(produto_servico_cadastro_chave)    \
    C(produto_servico_list_request)      \
    C(produtosPorCodigo)                 \
    C(produto_servico_listfull_response) \
    I(produto_servico_status)            \
    I(produto_servico_lote_request)      \
    I(produto_servico_lote_response)     \
    I(produto_servico_list_response)     \
    I(produto_servico_resumido)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // The last value of each operation row is true for the seven that write and false for
    // ConsultarProduto, ListarProdutos and ListarProdutosResumido. Set it with care for a new row:
    // UpsertProduto is true although it shares its classes with IncluirProduto. Both arguments of
    // the class list are the same macro here, so complete and incomplete classes are referenced
    // alike.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPProdutosCadastro"), QStringLiteral("ProdutosCadastroSoap"),
        QStringLiteral("/api/v1/geral/produtos/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirProduto", "produto_servico_cadastro", "produto_servico_status", true},
            {"AlterarProduto", "produto_servico_cadastro", "produto_servico_status", true},
            {"ExcluirProduto", "produto_servico_cadastro_chave", "produto_servico_status", true},
            {"ConsultarProduto", "produto_servico_cadastro_chave", "produto_servico_cadastro",
             false},
            {"IncluirProdutosPorLote", "produto_servico_lote_request",
             "produto_servico_lote_response", true},
            {"ListarProdutos", "produto_servico_list_request", "produto_servico_listfull_response",
             false},
            {"ListarProdutosResumido", "produto_servico_list_request",
             "produto_servico_list_response", false},
            {"UpsertProduto", "produto_servico_cadastro", "produto_servico_status", true},
            {"UpsertProdutosPorLote", "produto_servico_lote_request",
             "produto_servico_lote_response", true},
            {"AssociarCodIntProduto", "produto_servico_cadastro_chave", "produto_servico_status",
             true},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    // Every call returns this same object, which is never rebuilt.
    return module;
}

}  // namespace zefra::SOAPProdutosCadastro
