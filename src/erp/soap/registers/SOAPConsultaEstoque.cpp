#include "erp/soap/registers/SOAPConsultaEstoque.h"

#define ZEFRA_SOAP_MODULE SOAPConsultaEstoque

namespace zefra::SOAPConsultaEstoque {

ZEFRA_SOAP_DEFINE(lista_produtos)
ZEFRA_SOAP_DEFINE(produtos)
ZEFRA_SOAP_DEFINE(ListarEstPosRequest)
ZEFRA_SOAP_DEFINE(ListarEstPosResponse)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPConsultaEstoque"), QStringLiteral("ConsultaEstoqueSoap"),
        QStringLiteral("/api/v1/estoque/consulta/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            {"PosicaoEstoque", "estoque_mov_consulta_cadastro",
             "estoque_mov_consulta_cadastro_resposta"},
            {"MovimentoEstoque", "estoqueMovimentoRequest", "estoqueMovimentoResponse"},
            {"ListarPosEstoque", "ListarEstPosRequest", "ListarEstPosResponse"},
            {"ListarSaldoPendente", "estoque_listar_pendente_request",
             "estoque_listar_pendente_response"},
            {"ListarMovimentoEstoque", "ListarMovEstoqueRequest", "ListarMovEstoqueResponse"},
        },
        {ZEFRA_SOAP_CLASS_REF(lista_produtos) ZEFRA_SOAP_CLASS_REF(produtos)
             ZEFRA_SOAP_CLASS_REF(ListarEstPosRequest) ZEFRA_SOAP_CLASS_REF(ListarEstPosResponse)});
    return module;
}

}  // namespace zefra::SOAPConsultaEstoque
