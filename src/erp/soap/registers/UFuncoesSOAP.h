#pragma once

// The ERP lookups of the stock, IMS and commission apps over the SOAP
// services: one customer, one product, the product catalogue, the stock
// locations and the sellers. Each call prepares a fresh transport with the
// account's key headers; failures of the service call do not reach the
// caller as exceptions (the lookups return what they have), but their text
// stays in pubSOAPUltimoErro so a caller can stop instead of writing blank data.

#include <QString>
#include <memory>

#include "core/UDMGlobals.h"
#include "erp/json/ListaNomeValor.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/soap/SoapErrors.h"
#include "platform/soap/THTTPRIO.h"

namespace zefra {

// The error text of the last failed service call of the last lookup; empty
// when every call of the last lookup succeeded or only found no record.
extern QString pubSOAPUltimoErro;

// Whether a fault is the ERP's "no record" answer (an empty lookup or a page
// past the last).
bool fSemRegistros(const soap::ESOAPFault& fault);

// A new transport for one call, carrying the current account's key and
// secret in the headers of the binding Key and Secret belong to, with the
// three time-outs set (0 keeps the transport's defaults).
template <class Key, class Secret>
std::shared_ptr<THTTPRIO> fNovoTransporteSOAP(int timeoutMs) {
    auto transport = std::make_shared<THTTPRIO>();
    auto key = std::make_shared<Key>();
    key->Value = pubAPP_KEY;
    auto secret = std::make_shared<Secret>();
    secret->Value = pubAPP_SECRET;
    transport->SOAPHeaders.Send(std::move(key));
    transport->SOAPHeaders.Send(std::move(secret));
    transport->HTTPWebNode.SendTimeout = timeoutMs;
    transport->HTTPWebNode.ReceiveTimeout = timeoutMs;
    transport->HTTPWebNode.ConnectTimeout = timeoutMs;
    return transport;
}

// Replaces the lookups' transport by a new one with the account's key and
// secret (in the categories binding's header namespace) and 240-second
// time-outs.
void InserirChave();
// The transport InserirChave prepared last.
std::shared_ptr<THTTPRIO> pSOAP_objHTTPRIO();

// The customer with that ERP id; an empty list when the call failed. In the
// name=value lists of these lookups a name whose value is empty is absent.
ListaNomeValor fGetDadosCliente(qint64 pCod_Cliente_Omie);
// A product by ERP id (above 0) or else by code, and then by EAN when one is
// given; an empty list when neither lookup ran or found anything.
ListaNomeValor fGetProduto(qint64 pCodInt64, const QString& pCodigo, const QString& pEAN);

// The product catalogue, 100 products a page: codigo_produto, codigo,
// descricao, ean, valor_unitario and valor_custo (70% of the price). Only
// active ones with pSomenteAtivos; pCampo "DESCRICAO", "EAN" or "NCM" filters
// by pValor. A failed page shows its message.
std::unique_ptr<TClientDataSet> fGetProdutosCache(bool pSomenteAtivos, const QString& pCampo,
                                                  const QString& pValor);
// The active stock locations: codigo_local_estoque, codigo, descricao. A
// failed page shows its message and ends the reading.
std::unique_ptr<TClientDataSet> fGetLocalEstoque();
// The sellers (or only the one of that code when not 0): codigo, nome,
// comissao. A failed page ends the reading without a message.
std::unique_ptr<TClientDataSet> fGetVendedores(qint64 pCodigoOmie);

}  // namespace zefra
