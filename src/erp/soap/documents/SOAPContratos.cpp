/*
 * Defines the contract records and describes their service to the SOAP layer. ZEFRA_CLASSES is
 * expanded twice, once to define the classes and once to register them, so both uses follow one
 * list and one order. soapModule() returns the description, which joins the service path and
 * header scheme with the operation table and those classes.
 */
#include "erp/soap/documents/SOAPContratos.h"

// The header undefines this name on its last line, so it is set again before the ZEFRA_SOAP_
// macros below are expanded.
#define ZEFRA_SOAP_MODULE SOAPContratos

namespace zefra::SOAPContratos {

// Every class of the service, in declaration order.
#define ZEFRA_CLASSES(C)     \
    C(cabecalho)             \
    C(departamentos)         \
    C(infAdic)               \
    C(vencTextos)            \
    C(itemCabecalho)         \
    C(itemDescrServ)         \
    C(itemImpostos)          \
    C(itemLeiTranspImp)      \
    C(itemOutrasInf)         \
    C(itensContrato)         \
    C(emailCliente)          \
    C(observacoes)           \
    C(despesaReembolsavel)   \
    C(despesasReembolsaveis) \
    C(contratoCadastro)      \
    C(contratoChave)         \
    C(csStatus)              \
    C(csConsultarRequest)    \
    C(csConsultarResponse)   \
    C(ItensExclusao)         \
    C(csExcluirItemRequest)  \
    C(csExcluirItemResponse) \
    C(csListarRequest)       \
    C(csListarResponse)

// A record added to the header needs an entry in the list as well, or it is neither defined nor
// registered here.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE)

const soap::SoapModuleDesc& soapModule() {
    // Built once, on the first call. Operation and class names are plain strings here, so the
    // compiler cannot compare them with ZEFRA_OPS_SOAPContratos in the header: a rename has to be
    // made in both places.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPContratos"), QStringLiteral("ContratoSoap"),
        QStringLiteral("/api/v1/servicos/contrato/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirContrato", "contratoCadastro", "csStatus", true},
            {"AlterarContrato", "contratoCadastro", "csStatus", true},
            {"UpsertContrato", "contratoCadastro", "csStatus", true},
            {"ConsultarContrato", "csConsultarRequest", "csConsultarResponse", false},
            {"ListarContratos", "csListarRequest", "csListarResponse", false},
            {"ExcluirItem", "csExcluirItemRequest", "csExcluirItemResponse", true},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPContratos
