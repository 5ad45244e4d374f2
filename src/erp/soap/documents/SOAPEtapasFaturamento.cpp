#include "erp/soap/documents/SOAPEtapasFaturamento.h"

#define ZEFRA_SOAP_MODULE SOAPEtapasFaturamento

namespace zefra::SOAPEtapasFaturamento {

// Every class of the service, in declaration order.
#define ZEFRA_CLASSES(C)   \
    C(etaproListarRequest) \
    C(etapas)              \
    C(cadastros)           \
    C(etaproListarResponse)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPEtapasFaturamento"), QStringLiteral("EtapasFaturamentoSoap"),
        QStringLiteral("/api/v1/produtos/etapafat/"), soap::HeaderScheme::Http,
        soap::ActionForm::Finished, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"ListarEtapasFaturamento", "etaproListarRequest", "etaproListarResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPEtapasFaturamento
