/*
 * Declares the receivables records and the typed interface of the service, all from macro tables.
 * Each ZEFRA_FIELDS table lists the elements of one record and is followed at once by the
 * ZEFRA_SOAP_RECORD line that uses it; the table has to come first, since a macro defined later
 * would not be seen. Small records such as boleto and info precede conta_receber_cadastro, which
 * nests them, and that record in turn precedes the batch and listing records that hold lists of
 * it. The ZEFRA_OPS table at the end ties these records to operations, and the interface and
 * factory lines close the set.
 */
#pragma once

// Receivables: titles, receipts, reconciliation and department distribution.

#include "platform/soap/SoapRecord.h"

// This token is also the middle part of the ZEFRA_FIELDS and ZEFRA_OPS macro names below, so the
// spelling must agree everywhere. The prefix matters because other services reuse short record
// names: payables has its own distribuicao and info, with different tables, and unprefixed macros
// would collide when one source file includes both headers. The definition lasts only to the
// #undef on the last line, which lets the next service header set its own value.
#define ZEFRA_SOAP_MODULE SOAPLancamentoContaReceber

namespace zefra::SOAPLancamentoContaReceber {

// Each service namespace declares a function with this same name, so callers outside must qualify
// it. The object behind it is a function-local static in the source file: it is built on the first
// call, C++ guarantees that this happens once even when threads race, and the reference stays
// valid until static objects are destroyed at exit. An operation added to ZEFRA_OPS below also
// needs a row in the table that this function's definition passes to the module.
const soap::SoapModuleDesc& soapModule();
// In the tables below, a row gives the value kind, Req or Opt, the element name, and the nested
// record, with _ where there is none. For example, F(List, Opt, distribuicao, distribuicao) is an
// optional repeated element whose items are distribuicao records, while info and boleto are single
// objects. In conta_receber_cadastro only valor_documento and acao are Req. Dates such as
// data_vencimento and flags such as retem_pis are Text, so these tables impose no date or boolean
// type on them. Amounts and percentages use Decimal. A table with an empty body adds no elements
// to its record.
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_lancamento_detalhe(F) \
    F(Text, Opt, nCodInt, _)                                          \
    F(Text, Opt, COO, _)                                              \
    F(Text, Opt, CCF, _)
ZEFRA_SOAP_RECORD(lancamento_detalhe)

#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_distribuicao(F) \
    F(Text, Opt, cCodDep, _)                                    \
    F(Text, Opt, cDesDep, _)                                    \
    F(Decimal, Opt, nValDep, _)                                 \
    F(Decimal, Opt, nPerDep, _)
ZEFRA_SOAP_RECORD(distribuicao)

#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_info(F) \
    F(Text, Opt, dInc, _)                               \
    F(Text, Opt, hInc, _)                               \
    F(Text, Opt, uInc, _)                               \
    F(Text, Opt, dAlt, _)                               \
    F(Text, Opt, hAlt, _)                               \
    F(Text, Opt, uAlt, _)                               \
    F(Text, Opt, cImpAPI, _)
ZEFRA_SOAP_RECORD(info)

#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_boleto(F) \
    F(Text, Opt, cGerado, _)                              \
    F(Text, Opt, dDtEmBol, _)                             \
    F(Text, Opt, cNumBoleto, _)                           \
    F(Text, Opt, cNumBancario, _)                         \
    F(Decimal, Opt, nPerJuros, _)                         \
    F(Decimal, Opt, nPerMulta, _)
ZEFRA_SOAP_RECORD(boleto)

#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_conta_receber_cadastro(F) \
    F(Int64, Opt, codigo_lancamento_omie, _)                              \
    F(Text, Opt, codigo_lancamento_integracao, _)                         \
    F(Int64, Opt, codigo_cliente_fornecedor, _)                           \
    F(Text, Opt, codigo_cliente_fornecedor_integracao, _)                 \
    F(Text, Opt, data_vencimento, _)                                      \
    F(Decimal, Req, valor_documento, _)                                   \
    F(Text, Opt, codigo_categoria, _)                                     \
    F(Text, Opt, data_previsao, _)                                        \
    F(Int64, Opt, id_conta_corrente, _)                                   \
    F(Text, Opt, numero_documento, _)                                     \
    F(Text, Opt, numero_parcela, _)                                       \
    F(Text, Opt, codigo_tipo_documento, _)                                \
    F(Text, Opt, numero_documento_fiscal, _)                              \
    F(Text, Opt, numero_pedido, _)                                        \
    F(Text, Opt, chave_nfe, _)                                            \
    F(Text, Opt, observacao, _)                                           \
    F(Text, Opt, codigo_barras_ficha_compensacao, _)                      \
    F(Text, Opt, codigo_cmc7_cheque, _)                                   \
    F(Text, Opt, data_emissao, _)                                         \
    F(Text, Opt, id_origem, _)                                            \
    F(Text, Opt, operacao, _)                                             \
    F(Decimal, Opt, valor_pis, _)                                         \
    F(Text, Opt, retem_pis, _)                                            \
    F(Decimal, Opt, valor_cofins, _)                                      \
    F(Text, Opt, retem_cofins, _)                                         \
    F(Decimal, Opt, valor_csll, _)                                        \
    F(Text, Opt, retem_csll, _)                                           \
    F(Decimal, Opt, valor_ir, _)                                          \
    F(Text, Opt, retem_ir, _)                                             \
    F(Decimal, Opt, valor_iss, _)                                         \
    F(Text, Opt, retem_iss, _)                                            \
    F(Decimal, Opt, valor_inss, _)                                        \
    F(Text, Opt, retem_inss, _)                                           \
    F(Text, Opt, bloqueado, _)                                            \
    F(Text, Opt, bloquear_baixa, _)                                       \
    F(Text, Opt, importado_api, _)                                        \
    F(Text, Opt, baixar_documento, _)                                     \
    F(Text, Opt, conciliar_documento, _)                                  \
    F(Text, Req, acao, _)                                                 \
    F(List, Opt, lancamento_detalhe, lancamento_detalhe)                  \
    F(List, Opt, distribuicao, distribuicao)                              \
    F(Text, Opt, status_titulo, _)                                        \
    F(Int64, Opt, codigo_vendedor, _)                                     \
    F(Int64, Opt, codigo_projeto, _)                                      \
    F(Text, Opt, nsu, _)                                                  \
    F(Text, Opt, data_registro, _)                                        \
    F(Text, Opt, tipo_agrupamento, _)                                     \
    F(Object, Opt, info, info)                                            \
    F(Object, Opt, boleto, boleto)
ZEFRA_SOAP_RECORD(conta_receber_cadastro)

#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_conta_receber_cadastro_response(F) \
    F(Int64, Opt, codigo_lancamento_omie, _)                                       \
    F(Text, Opt, codigo_lancamento_integracao, _)                                  \
    F(Text, Req, codigo_status, _)                                                 \
    F(Text, Req, descricao_status, _)
ZEFRA_SOAP_RECORD(conta_receber_cadastro_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_conta_receber_cadastro_chave(F)
ZEFRA_SOAP_RECORD(conta_receber_cadastro_chave)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_rateio_cadastro(F)
ZEFRA_SOAP_RECORD(rateio_cadastro)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_conta_receber_lancar_recebimento(F)
ZEFRA_SOAP_RECORD(conta_receber_lancar_recebimento)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_conta_receber_lancar_recebimento_resposta(F)
ZEFRA_SOAP_RECORD(conta_receber_lancar_recebimento_resposta)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_conta_receber_cancelar_recebimento(F)
ZEFRA_SOAP_RECORD(conta_receber_cancelar_recebimento)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_conta_receber_cancelar_recebimento_resposta(F)
ZEFRA_SOAP_RECORD(conta_receber_cancelar_recebimento_resposta)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_conta_receber_conciliar_request(F)
ZEFRA_SOAP_RECORD(conta_receber_conciliar_request)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_conta_receber_conciliar_response(F)
ZEFRA_SOAP_RECORD(conta_receber_conciliar_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_conta_receber_lote(F) \
    F(List, Opt, conta_receber_cadastro, conta_receber_cadastro)
ZEFRA_SOAP_RECORD(conta_receber_lote)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_conta_receber_lote_response(F)
ZEFRA_SOAP_RECORD(conta_receber_lote_response)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_lcrChave(F)
ZEFRA_SOAP_RECORD(lcrChave)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_lcrListarRequest(F)
ZEFRA_SOAP_RECORD(lcrListarRequest)

// Incomplete: only the elements known without the service's description.
#define ZEFRA_FIELDS_SOAPLancamentoContaReceber_lcrListarResponse(F) \
    F(List, Opt, conta_receber_cadastro, conta_receber_cadastro)
ZEFRA_SOAP_RECORD(lcrListarResponse)

#define ZEFRA_OPS_SOAPLancamentoContaReceber(OP)                                                   \
    OP(IncluirContaReceber, conta_receber_cadastro, conta_receber_cadastro_response)               \
    OP(AlterarContaReceber, conta_receber_cadastro, conta_receber_cadastro_response)               \
    OP(ExcluirContaReceber, conta_receber_cadastro_chave, conta_receber_cadastro_response)         \
    OP(IncluirDistribuicaoDepartamento, rateio_cadastro, conta_receber_cadastro_chave)             \
    OP(AlterarDistribuicaoDepartamento, rateio_cadastro, conta_receber_cadastro_chave)             \
    OP(ExcluirDistribuicaoDepartamento, conta_receber_cadastro_chave,                              \
       conta_receber_cadastro_response)                                                            \
    OP(LancarRecebimento, conta_receber_lancar_recebimento,                                        \
       conta_receber_lancar_recebimento_resposta)                                                  \
    OP(CancelarRecebimento, conta_receber_cancelar_recebimento,                                    \
       conta_receber_cancelar_recebimento_resposta)                                                \
    OP(ConciliarRecebimento, conta_receber_conciliar_request, conta_receber_conciliar_response)    \
    OP(DesconciliarRecebimento, conta_receber_conciliar_request, conta_receber_conciliar_response) \
    OP(IncluirContaReceberPorLote, conta_receber_lote, conta_receber_lote_response)                \
    OP(UpsertContaReceber, conta_receber_cadastro, conta_receber_cadastro_response)                \
    OP(UpsertContaReceberPorLote, conta_receber_lote, conta_receber_lote_response)                 \
    OP(ConsultarContaReceber, lcrChave, conta_receber_cadastro)                                    \
    OP(ListarContasReceber, lcrListarRequest, lcrListarResponse)
ZEFRA_SOAP_INTERFACE(LancamentoContaReceberSoap)
ZEFRA_SOAP_FACTORY(LancamentoContaReceberSoap)

}  // namespace zefra::SOAPLancamentoContaReceber

#undef ZEFRA_SOAP_MODULE
