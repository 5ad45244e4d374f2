#pragma once

#include <QString>

#include "erp/json/JsonValue.h"

namespace zefra::erpsim::rotas {

// A scalar member of a request or fixture object as text; empty when the
// object or member is missing, null, an object or an array.
inline QString text(const JsonValue* object, const char* name) {
    if (!object || !object->isObject()) return {};
    const JsonValue* v = object->member(QLatin1String(name));
    return v && v->isScalar() && !v->isNull() ? v->text() : QString();
}

// Two integers written alike or not ("1287" and "000000000001287").
inline bool sameNumber(const QString& a, const QString& b) {
    bool okA = false, okB = false;
    const qlonglong x = a.trimmed().toLongLong(&okA), y = b.trimmed().toLongLong(&okB);
    return okA && okB && x == y;
}

}  // namespace zefra::erpsim::rotas
