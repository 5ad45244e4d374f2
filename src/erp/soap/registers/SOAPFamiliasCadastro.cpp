/*
 * Emits the product family records and builds the service descriptor. The include, change and
 * upsert operations share famCadastro as their request, while deletion takes only famChave; all
 * four answer with famStatus. GetVersion stands apart because its answer is plain text and not a
 * record.
 */
#include "erp/soap/registers/SOAPFamiliasCadastro.h"

#define ZEFRA_SOAP_MODULE SOAPFamiliasCadastro

namespace zefra::SOAPFamiliasCadastro {

// Every class of the service in declaration order: C whose every element is
// known, I incomplete.
#define ZEFRA_CLASSES(C, I) \
    I(famCadastro)          \
    I(famStatus)            \
    I(famChave)             \
    I(famConsultarRequest)  \
    I(famConsultarResponse) \
    I(famListarRequest)     \
    I(famListarResponse)

// All seven classes are marked I, so each goes through the incomplete variant; an entry moves to C
// once its field list is whole.
ZEFRA_CLASSES(ZEFRA_SOAP_DEFINE, ZEFRA_SOAP_DEFINE_INCOMPLETE)

const soap::SoapModuleDesc& soapModule() {
    // string_ is no class of ZEFRA_CLASSES, so the extra last argument describes GetVersion's text
    // answer.
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPFamiliasCadastro"), QStringLiteral("FamiliasCadastroSoap"),
        QStringLiteral("/api/v1/geral/familias/"), soap::HeaderScheme::Http,
        soap::ActionForm::Placeholder, false,
        {
            // operation, request, response, and whether it changes ERP data
            {"GetVersion", "", "string_", false},
            {"IncluirFamilia", "famCadastro", "famStatus", true},
            {"AlterarFamilia", "famCadastro", "famStatus", true},
            {"UpsertFamilia", "famCadastro", "famStatus", true},
            {"ExcluirFamilia", "famChave", "famStatus", true},
            {"ConsultarFamilia", "famConsultarRequest", "famConsultarResponse", false},
            {"PesquisarFamilias", "famListarRequest", "famListarResponse", false},
        },
        {ZEFRA_CLASSES(ZEFRA_SOAP_CLASS_REF, ZEFRA_SOAP_CLASS_REF)},
        {{"GetVersion", "string_", "string"}});
    return module;
}

}  // namespace zefra::SOAPFamiliasCadastro
