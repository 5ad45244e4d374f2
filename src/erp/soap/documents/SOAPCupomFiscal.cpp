/*
 * Defines the receipt records and describes their two read operations to the SOAP layer.
 * ZEFRA_CLASSES feeds both the definitions and the class table inside soapModule(), so the two
 * cannot drift apart. Neither operation is marked as changing ERP data.
 */
#include "erp/soap/documents/SOAPCupomFiscal.h"

// Set again because the header undefines it at its end.
#define ZEFRA_SOAP_MODULE SOAPCupomFiscal

namespace zefra::SOAPCupomFiscal {

// Every class of the service, in declaration order.
#define ZEFRA_CLASSES(C)     \
    C(cfcPagamentosRequest)  \
    C(pagamentos)            \
    C(cfcPagamentosResponse) \
    C(cfcItensRequest)       \
    C(itens)                 \
    C(cfcItensResponse)

// The list puts no separator between its entries, so whatever must stand between two expansions
// has to come from the macro passed in.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE)

const soap::SoapModuleDesc& soapModule() {
    // Built on the first call and kept until the program ends. The strings in the operation table
    // must match the names in ZEFRA_OPS_SOAPCupomFiscal, which the compiler does not check.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPCupomFiscal"), QStringLiteral("CupomFiscalConsultarSoap"),
        QStringLiteral("/api/v1/produtos/cupomfiscalconsultar/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, true,
        {
            // operation, request, response, and whether it changes ERP data
            {"CuponsPagamentos", "cfcPagamentosRequest", "cfcPagamentosResponse", false},
            {"CuponsItens", "cfcItensRequest", "cfcItensResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPCupomFiscal
