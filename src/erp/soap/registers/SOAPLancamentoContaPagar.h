#pragma once

// Payables, later revision of the service's description (categories per
// title, bank-integration data).

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPLancamentoContaPagar

namespace zefra::SOAPLancamentoContaPagar {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_categorias(F)
ZEFRA_SOAP_RECORD(categorias)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_distribuicao(F)
ZEFRA_SOAP_RECORD(distribuicao)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_info(F)
ZEFRA_SOAP_RECORD(info)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_cnab_integracao_bancaria(F)
ZEFRA_SOAP_RECORD(cnab_integracao_bancaria)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_conta_pagar_cadastro(F) \
    F(Decimal, Req, valor_documento, _)                               \
    F(Text, Opt, codigo_categoria, _)                                 \
    F(List, Opt, categorias, categorias)                              \
    F(Text, Req, acao, _)                                             \
    F(List, Opt, distribuicao, distribuicao)                          \
    F(Object, Opt, info, info)                                        \
    F(Text, Opt, bloquear_exclusao, _)                                \
    F(Object, Opt, cnab_integracao_bancaria, cnab_integracao_bancaria)
ZEFRA_SOAP_RECORD(conta_pagar_cadastro)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_conta_pagar_cadastro_response(F)
ZEFRA_SOAP_RECORD(conta_pagar_cadastro_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_conta_pagar_cadastro_chave(F)
ZEFRA_SOAP_RECORD(conta_pagar_cadastro_chave)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_conta_pagar_lancar_pagamento(F)
ZEFRA_SOAP_RECORD(conta_pagar_lancar_pagamento)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_conta_pagar_lancar_pagamento_resposta(F)
ZEFRA_SOAP_RECORD(conta_pagar_lancar_pagamento_resposta)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_conta_pagar_cancelar_pagamento(F)
ZEFRA_SOAP_RECORD(conta_pagar_cancelar_pagamento)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_conta_pagar_cancelar_pagamento_resposta(F)
ZEFRA_SOAP_RECORD(conta_pagar_cancelar_pagamento_resposta)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_conta_pagar_lote(F) \
    F(List, Opt, conta_pagar_cadastro, conta_pagar_cadastro)
ZEFRA_SOAP_RECORD(conta_pagar_lote)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_conta_pagar_lote_response(F)
ZEFRA_SOAP_RECORD(conta_pagar_lote_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_lcpListarRequest(F) \
    F(Text, Opt, filtrar_apenas_alteracao, _)                     \
    F(Text, Opt, filtrar_por_emissao_de, _)                       \
    F(Text, Opt, filtrar_por_registro_de, _)                      \
    F(Text, Opt, filtrar_por_emissao_ate, _)                      \
    F(Text, Opt, filtrar_por_registro_ate, _)
ZEFRA_SOAP_RECORD(lcpListarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaPagar_lcpListarResponse(F) \
    F(List, Opt, conta_pagar_cadastro, conta_pagar_cadastro)
ZEFRA_SOAP_RECORD(lcpListarResponse)

#define ZEFRA_OPS_SOAPLancamentoContaPagar(OP)                                                     \
    OP(IncluirContaPagar, conta_pagar_cadastro, conta_pagar_cadastro_response)                     \
    OP(AlterarContaPagar, conta_pagar_cadastro, conta_pagar_cadastro_response)                     \
    OP(ExcluirContaPagar, conta_pagar_cadastro_chave, conta_pagar_cadastro_response)               \
    OP(ConsultarContaPagar, conta_pagar_cadastro_chave, conta_pagar_cadastro)                      \
    OP(LancarPagamento, conta_pagar_lancar_pagamento, conta_pagar_lancar_pagamento_resposta)       \
    OP(CancelarPagamento, conta_pagar_cancelar_pagamento, conta_pagar_cancelar_pagamento_resposta) \
    OP(IncluirContaPagarPorLote, conta_pagar_lote, conta_pagar_lote_response)                      \
    OP(UpsertContaPagar, conta_pagar_cadastro, conta_pagar_cadastro_response)                      \
    OP(UpsertContaPagarPorLote, conta_pagar_lote, conta_pagar_lote_response)                       \
    OP(ListarContasPagar, lcpListarRequest, lcpListarResponse)
ZEFRA_SOAP_INTERFACE(LancamentoContaPagarSoap)

}  // namespace zefra::SOAPLancamentoContaPagar

#undef ZEFRA_SOAP_MODULE
