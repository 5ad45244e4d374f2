#include "erp/soap/registers/SOAPAjusteEstoque.h"

#define ZEFRA_SOAP_MODULE SOAPAjusteEstoque

namespace zefra::SOAPAjusteEstoque {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)                  \
    C(estoque_mov_ajuste_cadastro)           \
    C(estoque_mov_ajuste_cadastro_resposta)  \
    I(estoque_mov_ajuste_cadastro_id_ajuste) \
    I(estoque_mov_ajuste_estoque_minimo)     \
    I(estoque_mov_ajuste_estoque_minimo_resposta)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPAjusteEstoque"), QStringLiteral("AjusteEstoqueSoap"),
        QStringLiteral("/api/v1/estoque/ajuste/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirAjusteEstoque", "estoque_mov_ajuste_cadastro",
             "estoque_mov_ajuste_cadastro_resposta", true},
            {"ExcluirAjusteEstoque", "estoque_mov_ajuste_cadastro_id_ajuste",
             "estoque_mov_ajuste_cadastro_resposta", true},
            {"AlterarEstoqueMinimo", "estoque_mov_ajuste_estoque_minimo",
             "estoque_mov_ajuste_estoque_minimo_resposta", true},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPAjusteEstoque
