#pragma once

#include <QString>

#include "erp/json/JsonValue.h"

namespace zefra {

class TClientDataSet;

// Readers of reply members that never raise. `object` may be null or no object.

// The member's scalar text (a number as sent, "true"/"false"); empty when the
// member is missing, null, an object or an array.
QString fJStr(const JsonValue* object, const QString& name);
// The member when it is an object / an array; nullptr otherwise.
const JsonValue* fJObj(const JsonValue* object, const QString& name);
const JsonValue* fJArr(const JsonValue* object, const QString& name);

// A number from a text with any mix of separators: "1.234,56" and "1,234.56"
// both give 1234.56, "R$ 10,00" gives 10, "1e3" 1000; 0 when no number is there.
double fJSONToFloat(const QString& text);

// The field's text in the current record; empty when the dataset is null,
// closed or has no such field.
QString fCDSValor(const TClientDataSet* dataSet, const QString& campo);

}  // namespace zefra
