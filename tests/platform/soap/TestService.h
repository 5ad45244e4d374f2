/*
 * Declares a service's records from field lists and its interface from an operation list. Each
 * field row gives a kind, Opt or Req, a name and, for Object and List, the record it holds, with _
 * elsewhere. The records info and item stand before pedido and resposta, which refer to them. The
 * module name is undefined at the end, which leaves it free for another header.
 */
#pragma once

// A small service of every element kind, to drive the runtime without the
// ERP's bindings.

#include "platform/soap/SoapRecord.h"

#define ZEFRA_SOAP_MODULE SOAPTeste

namespace zefra::SOAPTeste {

const soap::SoapModuleDesc& soapModule();
ZEFRA_SOAP_HEADERS()

#define ZEFRA_FIELDS_SOAPTeste_info(F) \
    F(Text, Opt, dInc, _)              \
    F(Text, Opt, uInc, _)
ZEFRA_SOAP_RECORD(info)

#define ZEFRA_FIELDS_SOAPTeste_item(F) \
    F(Int64, Opt, codigo, _)           \
    F(Text, Opt, nome, _)              \
    F(Decimal, Opt, preco, _)
ZEFRA_SOAP_RECORD(item)

#define ZEFRA_FIELDS_SOAPTeste_pedido(F) \
    F(Int64, Req, numero, _)             \
    F(Text, Req, cliente, _)             \
    F(Text, Opt, obs, _)                 \
    F(Int64, Opt, local, _)              \
    F(Decimal, Req, total, _)            \
    F(Decimal, Opt, desconto, _)         \
    F(Object, Opt, info, info)           \
    F(List, Opt, item, item)             \
    F(Object, Req, extra, info)          \
    F(Text, Opt, mod_, _)
ZEFRA_SOAP_RECORD(pedido)

#define ZEFRA_FIELDS_SOAPTeste_resposta(F) \
    F(Text, Req, codigo_status, _)         \
    F(Int64, Req, total_de_paginas, _)     \
    F(List, Req, item, item)               \
    F(Object, Opt, info, info)
ZEFRA_SOAP_RECORD(resposta)

#define ZEFRA_OPS_SOAPTeste(OP)         \
    OP(IncluirPedido, pedido, resposta) \
    OP(ConsultarPedido, pedido, resposta)
ZEFRA_SOAP_INTERFACE(TesteSoap)
ZEFRA_SOAP_FACTORY(TesteSoap)

// A second service of one operation, whose action is registered finished.
namespace unica {
// Shares its name with the outer function, so callers outside this namespace must qualify it.
const soap::SoapModuleDesc& soapModule();
}

}  // namespace zefra::SOAPTeste

#undef ZEFRA_SOAP_MODULE
