/*
 * Defines the classes and the module descriptor that the inbound-invoice headers declare. One
 * class list drives both jobs: it is expanded once to define each class and once more to hand the
 * same classes to the descriptor. The descriptor also holds the service names, the path and an
 * operation table that ties each request class to its response class by name.
 */
#include "erp/soap/documents/SOAPNFEntrada.h"

// The included headers undefine this macro when they end, so it is set again here for the
// expansions below.
#define ZEFRA_SOAP_MODULE SOAPNFEntrada

namespace zefra::SOAPNFEntrada {

// Every class of the service, in declaration order.
#define ZEFRA_CLASSES(C)   \
    C(ICMS)                \
    C(ICMS_ST)             \
    C(ICMS_SN)             \
    C(ICMS_INTER)          \
    C(IPI)                 \
    C(PIS)                 \
    C(COFINS)              \
    C(infAdicItem)         \
    C(rastreabilidade)     \
    C(medicamentos)        \
    C(potenciaMotor)       \
    C(pinturaCor)          \
    C(outrasInfVeiculo)    \
    C(veiculos)            \
    C(combustivel)         \
    C(custos)              \
    C(produtos)            \
    C(cabec)               \
    C(frete)               \
    C(outrosDet)           \
    C(nrProdutorRural)     \
    C(nrNF)                \
    C(nrCupomFiscal)       \
    C(nrModelo1_1A)        \
    C(nfRelacionada)       \
    C(infAdic)             \
    C(email)               \
    C(obs)                 \
    C(departamentos)       \
    C(neIncluirRequest)    \
    C(neAlterarRequest)    \
    C(neIncluirResponse)   \
    C(neAlterarResponse)   \
    C(neConsultarRequest)  \
    C(neStatusRequest)     \
    C(neExcluirRequest)    \
    C(totais)              \
    C(neConsultarResponse) \
    C(neListarRequest)     \
    C(notas)               \
    C(neListarResponse)    \
    C(mensagens)           \
    C(ListaNfe)            \
    C(neStatusResponse)    \
    C(neExcluirResponse)

// A new class goes into this one list, after the classes its fields name, as produtos follows ICMS
// and custos.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE)

const soap::SoapModuleDesc& soapModule() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; C++ makes this initialisation thread-safe. The table repeats ZEFRA_OPS_SOAPNFEntrada
    // as strings, which the compiler can't compare with the class names, so both must change
    // together. IncluirNotaEnt, AlterarNotaEnt and ExcluirNotaEnt carry true; the three reading
    // operations carry false.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPNFEntrada"), QStringLiteral("NotaEntradaSoap"),
        QStringLiteral("/api/v1/produtos/notaentrada/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"IncluirNotaEnt", "neIncluirRequest", "neIncluirResponse", true},
            {"AlterarNotaEnt", "neAlterarRequest", "neAlterarResponse", true},
            {"ConsultarNotaEnt", "neConsultarRequest", "neConsultarResponse", false},
            {"ListarNotaEnt", "neListarRequest", "neListarResponse", false},
            {"StatusNotaEnt", "neStatusRequest", "neStatusResponse", false},
            {"ExcluirNotaEnt", "neExcluirRequest", "neExcluirResponse", true},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF)});
    return module;
}

}  // namespace zefra::SOAPNFEntrada
