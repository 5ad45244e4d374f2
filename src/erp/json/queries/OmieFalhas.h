#pragma once

#include <QString>

#include "erp/json/JsonValue.h"
#include "erp/json/ListaNomeValor.h"

namespace zefra {

// The reply's "faultstring"; empty when it is no fault.
QString fOmieFalha(const JsonValue& reply);
// Whether a fault code says there are no (more) records ("SOAP-ENV:Client-5113").
bool fOmieSemRegistros(const QString& faultcode);
// Writes a fault reply into a document: "erro" := its faultstring and
// "faultcode" := its faultcode.
void pListaFalha(ListaNomeValor& list, const JsonValue& reply);
// A fault as above; any other reply flattened whole from its root.
void pListaResposta(ListaNomeValor& list, const JsonValue& reply);

}  // namespace zefra
