#include "erp/soap/registers/SOAPAjusteEstoque.h"

#define ZEFRA_SOAP_MODULE SOAPAjusteEstoque

namespace zefra::SOAPAjusteEstoque {

ZEFRA_SOAP_DEFINE(estoque_mov_ajuste_cadastro)
ZEFRA_SOAP_DEFINE(estoque_mov_ajuste_cadastro_resposta)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPAjusteEstoque"), QStringLiteral("AjusteEstoqueSoap"),
        QStringLiteral("/api/v1/estoque/ajuste/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            {"IncluirAjusteEstoque", "estoque_mov_ajuste_cadastro",
             "estoque_mov_ajuste_cadastro_resposta", true},
            {"ExcluirAjusteEstoque", "estoque_mov_ajuste_cadastro_id_ajuste",
             "estoque_mov_ajuste_cadastro_resposta", true},
            {"AlterarEstoqueMinimo", "estoque_mov_ajuste_estoque_minimo",
             "estoque_mov_ajuste_estoque_minimo_resposta", true},
        },
        {ZEFRA_SOAP_CLASS_REF(estoque_mov_ajuste_cadastro)
             ZEFRA_SOAP_CLASS_REF(estoque_mov_ajuste_cadastro_resposta)});
    return module;
}

}  // namespace zefra::SOAPAjusteEstoque
