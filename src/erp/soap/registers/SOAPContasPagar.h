#pragma once

// Payables, first revision of the service's description. SOAPLancamentoContaPagar
// binds the later revision of the same service.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPContasPagar

namespace zefra::SOAPContasPagar {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_distribuicao(F)
ZEFRA_SOAP_RECORD(distribuicao)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_info(F)
ZEFRA_SOAP_RECORD(info)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_conta_pagar_cadastro(F) \
    F(Decimal, Req, valor_documento, _)                      \
    F(Text, Opt, codigo_categoria, _)                        \
    F(Text, Req, acao, _)                                    \
    F(List, Opt, distribuicao, distribuicao)                 \
    F(Object, Opt, info, info)
ZEFRA_SOAP_RECORD(conta_pagar_cadastro)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_conta_pagar_cadastro_response(F)
ZEFRA_SOAP_RECORD(conta_pagar_cadastro_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_conta_pagar_cadastro_chave(F)
ZEFRA_SOAP_RECORD(conta_pagar_cadastro_chave)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_conta_pagar_lancar_pagamento(F)
ZEFRA_SOAP_RECORD(conta_pagar_lancar_pagamento)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_conta_pagar_lancar_pagamento_resposta(F)
ZEFRA_SOAP_RECORD(conta_pagar_lancar_pagamento_resposta)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_conta_pagar_cancelar_pagamento(F)
ZEFRA_SOAP_RECORD(conta_pagar_cancelar_pagamento)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_conta_pagar_cancelar_pagamento_resposta(F)
ZEFRA_SOAP_RECORD(conta_pagar_cancelar_pagamento_resposta)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_conta_pagar_lote(F) \
    F(List, Opt, conta_pagar_cadastro, conta_pagar_cadastro)
ZEFRA_SOAP_RECORD(conta_pagar_lote)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_conta_pagar_lote_response(F)
ZEFRA_SOAP_RECORD(conta_pagar_lote_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_lcpListarRequest(F) F(Text, Opt, filtrar_apenas_alteracao, _)
ZEFRA_SOAP_RECORD(lcpListarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPContasPagar_lcpListarResponse(F) \
    F(List, Opt, conta_pagar_cadastro, conta_pagar_cadastro)
ZEFRA_SOAP_RECORD(lcpListarResponse)

#define ZEFRA_OPS_SOAPContasPagar(OP)                                                              \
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

}  // namespace zefra::SOAPContasPagar

#undef ZEFRA_SOAP_MODULE
