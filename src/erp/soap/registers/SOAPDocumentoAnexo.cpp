#include "erp/soap/registers/SOAPDocumentoAnexo.h"

#define ZEFRA_SOAP_MODULE SOAPDocumentoAnexo

namespace zefra::SOAPDocumentoAnexo {

ZEFRA_SOAP_DEFINE(info)
ZEFRA_SOAP_DEFINE(listaAnexos)
ZEFRA_SOAP_DEFINE(docIncluirAnexoRequest)
ZEFRA_SOAP_DEFINE(docIncluirAnexoResponse)
ZEFRA_SOAP_DEFINE(docConsultarAnexoRequest)
ZEFRA_SOAP_DEFINE(docConsultarAnexoResponse)
ZEFRA_SOAP_DEFINE(docExcluirAnexoRequest)
ZEFRA_SOAP_DEFINE(docExcluirAnexoResponse)
ZEFRA_SOAP_DEFINE(docListarAnexosRequest)
ZEFRA_SOAP_DEFINE(docListarAnexosResponse)
ZEFRA_SOAP_DEFINE(docObterAnexoRequest)
ZEFRA_SOAP_DEFINE(docObterAnexoResponse)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPDocumentoAnexo"), QStringLiteral("DocumentoAnexoSoap"),
        QStringLiteral("/api/v1/geral/anexo/"), soap::HeaderScheme::Https,
        soap::ActionForm::Placeholder, true,
        {
            {"IncluirAnexo", "docIncluirAnexoRequest", "docIncluirAnexoResponse", true},
            {"ConsultarAnexo", "docConsultarAnexoRequest", "docConsultarAnexoResponse"},
            {"ExcluirAnexo", "docExcluirAnexoRequest", "docExcluirAnexoResponse", true},
            {"ListarAnexo", "docListarAnexosRequest", "docListarAnexosResponse"},
            {"ObterAnexo", "docObterAnexoRequest", "docObterAnexoResponse"},
        },
        {ZEFRA_SOAP_CLASS_REF(info) ZEFRA_SOAP_CLASS_REF(listaAnexos) ZEFRA_SOAP_CLASS_REF(
            docIncluirAnexoRequest) ZEFRA_SOAP_CLASS_REF(docIncluirAnexoResponse)
             ZEFRA_SOAP_CLASS_REF(docConsultarAnexoRequest) ZEFRA_SOAP_CLASS_REF(
                 docConsultarAnexoResponse) ZEFRA_SOAP_CLASS_REF(docExcluirAnexoRequest)
                 ZEFRA_SOAP_CLASS_REF(docExcluirAnexoResponse) ZEFRA_SOAP_CLASS_REF(
                     docListarAnexosRequest) ZEFRA_SOAP_CLASS_REF(docListarAnexosResponse)
                     ZEFRA_SOAP_CLASS_REF(docObterAnexoRequest)
                         ZEFRA_SOAP_CLASS_REF(docObterAnexoResponse)});
    return module;
}

}  // namespace zefra::SOAPDocumentoAnexo
