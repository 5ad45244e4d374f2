/*
 * Registers the service order service with the SOAP layer by building a single descriptor from its
 * names, endpoint path, operation rows and class list. The class list is expanded twice, for the
 * definitions and for the references in the descriptor, which keeps the two in step. The record
 * osCadastro appears in the rows both as the request of IncluirOS and as the response of
 * ConsultarOS.
 */
#include "erp/soap/documents/SOAPOrdemServico.h"

// Needed a second time because the header has already undefined it when its last line is reached.
#define ZEFRA_SOAP_MODULE SOAPOrdemServico

namespace zefra::SOAPOrdemServico {

// Every class of the service, in declaration order.
#define ZEFRA_CLASSES(C)     \
    C(Cabecalho)             \
    C(InformacoesAdicionais) \
    C(Email)                 \
    C(Departamentos)         \
    C(impostos)              \
    C(ServicosPrestados)     \
    C(Parcelas)              \
    C(Observacoes)           \
    C(osCadastro)            \
    C(osChave)               \
    C(osStatus)              \
    C(osStatusRequest)       \
    C(mensagens)             \
    C(ListaRpsNfse)          \
    C(osStatusResponse)      \
    C(osTrocarEtapaRequest)  \
    C(osTrocarEtapaResponse) \
    C(filtrar_por_codigo)    \
    C(osListarRequest)       \
    C(osListarResponse)

// Applies ZEFRA_SOAP_DEFINE to each entry of the list, so the name of an entry must match a record
// declared in the header.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE)

const soap::SoapModuleDesc& soapModule() {
    // Built on the first call and kept for later ones. IncluirOS and TrocarEtapaOS are the rows
    // marked as changing data; the other three are reads. A new row needs its flag chosen by what
    // the operation does in the ERP, not by its name.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPOrdemServico"), QStringLiteral("OrdemServicoSoap"),
        QStringLiteral("/api/v1/servicos/os/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirOS", "osCadastro", "osStatus", true},
            {"ConsultarOS", "osChave", "osCadastro", false},
            {"ListarOS", "osListarRequest", "osListarResponse", false},
            {"StatusOS", "osStatusRequest", "osStatusResponse", false},
            {"TrocarEtapaOS", "osTrocarEtapaRequest", "osTrocarEtapaResponse", true},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPOrdemServico
