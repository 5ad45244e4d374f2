/*
 * Reads values out of parsed replies, number texts and dataset records, giving an empty text,
 * nullptr or 0 where nothing usable is found. The member readers test the container first and the
 * kind of the member next, so the result of one can be passed to another without a null test
 * between them. They hand on the pointer that member() gives and copy no part of the reply.
 */
#include "erp/json/OmieAcesso.h"

#include <QLocale>

#include "platform/dataset/ClientDataSet.h"

namespace zefra {

QString fJStr(const JsonValue* object, const QString& name) {
    if (!object || !object->isObject()) return {};
    const JsonValue* v = object->member(name);
    if (!v || v->isNull() || !v->isScalar()) return {};
    return v->text();
}

const JsonValue* fJObj(const JsonValue* object, const QString& name) {
    if (!object || !object->isObject()) return nullptr;
    const JsonValue* v = object->member(name);
    return v && v->isObject() ? v : nullptr;
}

const JsonValue* fJArr(const JsonValue* object, const QString& name) {
    if (!object || !object->isObject()) return nullptr;
    const JsonValue* v = object->member(name);
    return v && v->isArray() ? v : nullptr;
}

double fJSONToFloat(const QString& text) {
    QString kept;
    int points = 0, commas = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('.')) ++points;
        if (c == QLatin1Char(',')) ++commas;
        // isDigit() also accepts the digits of other scripts, so the second test keeps only 0 to
        // 9.
        if (c.isDigit() && c.unicode() < 128)
            kept += c;
        else if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char(',') ||
                 c == QLatin1Char('.') || c == QLatin1Char('E') || c == QLatin1Char('e'))
            kept += c;
    }
    if (kept.isEmpty()) return 0;
    // With both signs present the later one is decimal. A sign that stands alone is decimal when
    // it occurs once and groups digits when repeated: "1.234" and "1,234" give 1.234, "1.234.567"
    // gives 1234567.
    if (points > 0 && commas > 0) {
        if (kept.lastIndexOf(QLatin1Char(',')) > kept.lastIndexOf(QLatin1Char('.'))) {
            kept.remove(QLatin1Char('.'));
            kept.replace(QLatin1Char(','), QLatin1Char('.'));
        } else {
            kept.remove(QLatin1Char(','));
        }
    } else if (commas > 1) {
        kept.remove(QLatin1Char(','));
    } else if (commas == 1) {
        kept.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (points > 1) {
        kept.remove(QLatin1Char('.'));
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(kept, &ok);
    // An "e" from a word passes the filter, so "Preço 10" is tried as "e10", fails to convert and
    // gives 0.
    return ok ? value : 0;
}

QString fCDSValor(const TClientDataSet* dataSet, const QString& campo) {
    if (!dataSet || !dataSet->Active()) return {};
    const TField* field = dataSet->FindField(campo);
    if (!field) return {};
    try {
        return field->AsString();
    } catch (...) {
        return {};
    }
}

}  // namespace zefra
