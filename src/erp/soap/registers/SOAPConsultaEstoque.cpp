/*
 * Registers the stock query service: its record classes, its five operations and the path they are
 * served under. One class list drives both the definitions and the descriptor, so a class added
 * there reaches both. All five operations are marked as leaving ERP data unchanged.
 */
#include "erp/soap/registers/SOAPConsultaEstoque.h"

// Needed again after the include, because the header undefines the name on its last line.
#define ZEFRA_SOAP_MODULE SOAPConsultaEstoque

namespace zefra::SOAPConsultaEstoque {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)                   \
    C(ListarEstPosRequest)                    \
    C(lista_produtos)                         \
    C(ListarEstPosResponse)                   \
    C(produtos)                               \
    I(estoque_mov_consulta_cadastro)          \
    I(estoque_mov_consulta_cadastro_resposta) \
    I(estoqueMovimentoRequest)                \
    I(estoqueMovimentoResponse)               \
    I(movProduto)                             \
    I(movPeriodo)                             \
    I(estoque_listar_pendente_request)        \
    I(estoque_listar_pendente_response)       \
    I(saldo_pendente_lista)                   \
    I(ListarMovEstoqueRequest)                \
    I(ListarMovEstoqueResponse)               \
    I(movProdutoListar)

// Request classes may precede the records they nest, as ListarEstPosRequest does lista_produtos,
// since the header has already declared them all.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // Class names in the operation rows are plain strings, so the compiler cannot check them
    // against the header's ZEFRA_OPS list; change both together. Http differs from the Https of
    // the two current account modules.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPConsultaEstoque"), QStringLiteral("ConsultaEstoqueSoap"),
        QStringLiteral("/api/v1/estoque/consulta/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"PosicaoEstoque", "estoque_mov_consulta_cadastro",
             "estoque_mov_consulta_cadastro_resposta", false},
            {"MovimentoEstoque", "estoqueMovimentoRequest", "estoqueMovimentoResponse", false},
            {"ListarPosEstoque", "ListarEstPosRequest", "ListarEstPosResponse", false},
            {"ListarSaldoPendente", "estoque_listar_pendente_request",
             "estoque_listar_pendente_response", false},
            {"ListarMovimentoEstoque", "ListarMovEstoqueRequest", "ListarMovEstoqueResponse",
             false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPConsultaEstoque
