#pragma once

// Product families. GetVersion takes nothing and answers text.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPFamiliasCadastro

namespace zefra::SOAPFamiliasCadastro {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPFamiliasCadastro_famCadastro(F)
ZEFRA_SOAP_RECORD(famCadastro)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPFamiliasCadastro_famStatus(F)
ZEFRA_SOAP_RECORD(famStatus)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPFamiliasCadastro_famChave(F)
ZEFRA_SOAP_RECORD(famChave)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPFamiliasCadastro_famConsultarRequest(F)
ZEFRA_SOAP_RECORD(famConsultarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPFamiliasCadastro_famConsultarResponse(F)
ZEFRA_SOAP_RECORD(famConsultarResponse)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPFamiliasCadastro_famListarRequest(F)
ZEFRA_SOAP_RECORD(famListarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPFamiliasCadastro_famListarResponse(F) \
    F(List, Opt, famCadastro, famCadastro)
ZEFRA_SOAP_RECORD(famListarResponse)

#define ZEFRA_OPS_SOAPFamiliasCadastro(OP)                          \
    OP(IncluirFamilia, famCadastro, famStatus)                      \
    OP(AlterarFamilia, famCadastro, famStatus)                      \
    OP(UpsertFamilia, famCadastro, famStatus)                       \
    OP(ExcluirFamilia, famChave, famStatus)                         \
    OP(ConsultarFamilia, famConsultarRequest, famConsultarResponse) \
    OP(PesquisarFamilias, famListarRequest, famListarResponse)
#define ZEFRA_TEXT_OPS_SOAPFamiliasCadastro(OP) OP(GetVersion, string_)
ZEFRA_SOAP_INTERFACE_WITH_TEXT(FamiliasCadastroSoap)

}  // namespace zefra::SOAPFamiliasCadastro

#undef ZEFRA_SOAP_MODULE
