/*
 * Emits the definitions of the twelve attachment records and builds the descriptor that gives the
 * SOAP layer the service's names, path, operations and classes. ZEFRA_CLASSES is expanded twice,
 * for the definitions and for the class references, so both follow one list. The operation table
 * repeats the header's ZEFRA_OPS list as strings, so an operation added or renamed there must be
 * changed here too.
 */
#include "erp/soap/registers/SOAPDocumentoAnexo.h"

// Set again because the header undefines it on its last line.
#define ZEFRA_SOAP_MODULE SOAPDocumentoAnexo

namespace zefra::SOAPDocumentoAnexo {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I)      \
    C(docIncluirAnexoRequest)    \
    C(docIncluirAnexoResponse)   \
    C(docConsultarAnexoRequest)  \
    C(docConsultarAnexoResponse) \
    C(docExcluirAnexoRequest)    \
    C(docExcluirAnexoResponse)   \
    C(docListarAnexosRequest)    \
    C(docListarAnexosResponse)   \
    C(listaAnexos)               \
    C(docObterAnexoRequest)      \
    C(docObterAnexoResponse)     \
    C(info)

ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // Built on the first call and shared by later ones; C++ guarantees that concurrent first calls
    // construct it once.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPDocumentoAnexo"), QStringLiteral("DocumentoAnexoSoap"),
        QStringLiteral("/api/v1/geral/anexo/"), soap::HeaderScheme::Https,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirAnexo", "docIncluirAnexoRequest", "docIncluirAnexoResponse", true},
            {"ConsultarAnexo", "docConsultarAnexoRequest", "docConsultarAnexoResponse", false},
            {"ExcluirAnexo", "docExcluirAnexoRequest", "docExcluirAnexoResponse", true},
            {"ListarAnexo", "docListarAnexosRequest", "docListarAnexosResponse", false},
            {"ObterAnexo", "docObterAnexoRequest", "docObterAnexoResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPDocumentoAnexo
