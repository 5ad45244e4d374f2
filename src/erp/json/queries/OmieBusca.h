#pragma once

#include <QString>

#include "erp/json/JsonValue.h"
#include "erp/json/ListaNomeValor.h"

namespace zefra {

// The first non-empty value of an item named `name` or ending with "_" + name
// (both without regard to case); empty when there is none.
QString fListaBuscaFim(const ListaNomeValor& list, const QString& name);

// Whether the value is an array whose first element is an object.
bool fListaDeObjetos(const JsonValue* value);
// The first member of the object that is such an array; nullptr when none.
const JsonValue* fPrimeiraListaObjetos(const JsonValue* object);

}  // namespace zefra
