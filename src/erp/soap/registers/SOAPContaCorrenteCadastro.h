#pragma once

// Current accounts (bank and cash accounts). The class ListarContasCorrentes is
// the account record (request of the include, alter and upsert operations,
// answer of ConsultarContaCorrente), beside the operation of the same name.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPContaCorrenteCadastro

namespace zefra::SOAPContaCorrenteCadastro {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_ListarContasCorrentes(F)
ZEFRA_SOAP_RECORD(ListarContasCorrentes)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_fin_conta_corrente_cadastro_response(F)
ZEFRA_SOAP_RECORD(fin_conta_corrente_cadastro_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_fin_conta_corrente_chave(F)
ZEFRA_SOAP_RECORD(fin_conta_corrente_chave)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_fin_conta_corrente_pesquisar(F)
ZEFRA_SOAP_RECORD(fin_conta_corrente_pesquisar)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_conta_corrente_lista(F)
ZEFRA_SOAP_RECORD(conta_corrente_lista)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_fin_conta_corrente_pesquisar_resposta(F) \
    F(List, Opt, conta_corrente_lista, conta_corrente_lista)
ZEFRA_SOAP_RECORD(fin_conta_corrente_pesquisar_resposta)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_fin_conta_corrente_cadastro(F)
ZEFRA_SOAP_RECORD(fin_conta_corrente_cadastro)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_fin_conta_corrente_lote_request(F) \
    F(List, Opt, fin_conta_corrente_cadastro, fin_conta_corrente_cadastro)
ZEFRA_SOAP_RECORD(fin_conta_corrente_lote_request)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_fin_conta_corrente_lote_response(F)
ZEFRA_SOAP_RECORD(fin_conta_corrente_lote_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_fin_conta_corrente_listar_request(F)
ZEFRA_SOAP_RECORD(fin_conta_corrente_listar_request)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_fin_conta_corrente_listar_response(F) \
    F(List, Opt, ListarContasCorrentes, ListarContasCorrentes)
ZEFRA_SOAP_RECORD(fin_conta_corrente_listar_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_fin_conta_corrente_resumo_request(F)
ZEFRA_SOAP_RECORD(fin_conta_corrente_resumo_request)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContaCorrenteCadastro_fin_conta_corrente_resumo_response(F) \
    F(List, Opt, conta_corrente_lista, conta_corrente_lista)
ZEFRA_SOAP_RECORD(fin_conta_corrente_resumo_response)

#define ZEFRA_OPS_SOAPContaCorrenteCadastro(OP)                                              \
    OP(IncluirContaCorrente, ListarContasCorrentes, fin_conta_corrente_cadastro_response)    \
    OP(AlterarContaCorrente, ListarContasCorrentes, fin_conta_corrente_cadastro_response)    \
    OP(ExcluirContaCorrente, fin_conta_corrente_chave, fin_conta_corrente_cadastro_response) \
    OP(ConsultarContaCorrente, fin_conta_corrente_chave, ListarContasCorrentes)              \
    OP(PesquisarContaCorrente, fin_conta_corrente_pesquisar,                                 \
       fin_conta_corrente_pesquisar_resposta)                                                \
    OP(UpsertContaCorrente, ListarContasCorrentes, fin_conta_corrente_cadastro_response)     \
    OP(UpsertContaCorrentePorLote, fin_conta_corrente_lote_request,                          \
       fin_conta_corrente_lote_response)                                                     \
    OP(ListarContasCorrentes, fin_conta_corrente_listar_request,                             \
       fin_conta_corrente_listar_response)                                                   \
    OP(ListarResumoContasCorrentes, fin_conta_corrente_resumo_request,                       \
       fin_conta_corrente_resumo_response)
ZEFRA_SOAP_INTERFACE(ContaCorrenteCadastroSoap)

}  // namespace zefra::SOAPContaCorrenteCadastro

#undef ZEFRA_SOAP_MODULE
