#include "erp/soap/registers/SOAPProdutosCadastro.h"

#define ZEFRA_SOAP_MODULE SOAPProdutosCadastro

namespace zefra::SOAPProdutosCadastro {

ZEFRA_SOAP_DEFINE(recomendacoes_fiscais)
ZEFRA_SOAP_DEFINE(imagens)
ZEFRA_SOAP_DEFINE(videos)
ZEFRA_SOAP_DEFINE(caracteristicas)
ZEFRA_SOAP_DEFINE(tabelas_preco)
ZEFRA_SOAP_DEFINE(info)
ZEFRA_SOAP_DEFINE(medicamento)
ZEFRA_SOAP_DEFINE(combustivel)
ZEFRA_SOAP_DEFINE(veiculo)
ZEFRA_SOAP_DEFINE(armamento)
ZEFRA_SOAP_DEFINE(dadosIbpt)
ZEFRA_SOAP_DEFINE(componentes_kit)
ZEFRA_SOAP_DEFINE(produto_servico_cadastro)
ZEFRA_SOAP_DEFINE(produto_servico_cadastro_chave)
ZEFRA_SOAP_DEFINE(produtosPorCodigo)
ZEFRA_SOAP_DEFINE(produto_servico_list_request)
ZEFRA_SOAP_DEFINE(produto_servico_listfull_response)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPProdutosCadastro"), QStringLiteral("ProdutosCadastroSoap"),
        QStringLiteral("/api/v1/geral/produtos/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            {"IncluirProduto", "produto_servico_cadastro", "produto_servico_status", true},
            {"AlterarProduto", "produto_servico_cadastro", "produto_servico_status", true},
            {"ExcluirProduto", "produto_servico_cadastro_chave", "produto_servico_status", true},
            {"ConsultarProduto", "produto_servico_cadastro_chave", "produto_servico_cadastro"},
            {"IncluirProdutosPorLote", "produto_servico_lote_request",
             "produto_servico_lote_response", true},
            {"ListarProdutos", "produto_servico_list_request", "produto_servico_listfull_response"},
            {"ListarProdutosResumido", "produto_servico_list_request",
             "produto_servico_list_response"},
            {"UpsertProduto", "produto_servico_cadastro", "produto_servico_status", true},
            {"UpsertProdutosPorLote", "produto_servico_lote_request",
             "produto_servico_lote_response", true},
            {"AssociarCodIntProduto", "produto_servico_cadastro_chave", "produto_servico_status",
             true},
        },
        {ZEFRA_SOAP_CLASS_REF(recomendacoes_fiscais) ZEFRA_SOAP_CLASS_REF(
            imagens) ZEFRA_SOAP_CLASS_REF(videos) ZEFRA_SOAP_CLASS_REF(caracteristicas)
             ZEFRA_SOAP_CLASS_REF(tabelas_preco) ZEFRA_SOAP_CLASS_REF(info) ZEFRA_SOAP_CLASS_REF(
                 medicamento) ZEFRA_SOAP_CLASS_REF(combustivel) ZEFRA_SOAP_CLASS_REF(veiculo)
                 ZEFRA_SOAP_CLASS_REF(armamento) ZEFRA_SOAP_CLASS_REF(dadosIbpt)
                     ZEFRA_SOAP_CLASS_REF(componentes_kit)
                         ZEFRA_SOAP_CLASS_REF(produto_servico_cadastro) ZEFRA_SOAP_CLASS_REF(
                             produto_servico_cadastro_chave) ZEFRA_SOAP_CLASS_REF(produtosPorCodigo)
                             ZEFRA_SOAP_CLASS_REF(produto_servico_list_request)
                                 ZEFRA_SOAP_CLASS_REF(produto_servico_listfull_response)});
    return module;
}

}  // namespace zefra::SOAPProdutosCadastro
