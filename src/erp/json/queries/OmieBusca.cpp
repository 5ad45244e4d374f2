/*
 * Finds data in replies whose layout varies: a value by the tail of its flattened name, an array
 * of records by its shape.
 */
#include "erp/json/queries/OmieBusca.h"

namespace zefra {

QString fListaBuscaFim(const ListaNomeValor& list, const QString& name) {
    // For "nNF" the suffix is "_nNF", so "ide_nNF" matches but "xnNF" does not; an empty match
    // lets the search go on.
    const QString suffix = QLatin1Char('_') + name;
    for (int i = 0; i < list.count(); ++i) {
        const QString& n = list.name(i);
        if (n.compare(name, Qt::CaseInsensitive) != 0 && !n.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        if (!list.valueFromIndex(i).isEmpty()) return list.valueFromIndex(i);
    }
    return {};
}

bool fListaDeObjetos(const JsonValue* value) {
    return value && value->isArray() && !value->isEmpty() && value->at(0).isObject();
}

const JsonValue* fPrimeiraListaObjetos(const JsonValue* object) {
    if (!object || !object->isObject()) return nullptr;
    for (int i = 0; i < object->size(); ++i)
        if (fListaDeObjetos(&object->at(i))) return &object->at(i);
    return nullptr;
}

}  // namespace zefra
