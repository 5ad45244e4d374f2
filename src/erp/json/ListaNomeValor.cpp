/*
 * Keeps the items in a vector and answers name lookups from a hash of case-folded names, built at
 * the first lookup after a change that invalidated it. Even const lookups can therefore write to
 * the object.
 */
#include "erp/json/ListaNomeValor.h"

namespace zefra {

int ListaNomeValor::indexOfName(const QString& name) const {
    if (!indexed_) {
        index_.clear();
        index_.reserve(count());
        for (int i = 0; i < count(); ++i) {
            const QString folded = items_[static_cast<size_t>(i)].first.toCaseFolded();
            // Keeps the first position: for items A, B, a the name "a" maps to 0.
            if (!index_.contains(folded)) index_.insert(folded, i);
        }
        indexed_ = true;
    }
    return index_.value(name.toCaseFolded(), -1);
}

QString ListaNomeValor::value(const QString& name) const {
    const int i = indexOfName(name);
    return i >= 0 ? valueFromIndex(i) : QString();
}

void ListaNomeValor::add(const QString& name, const QString& value) {
    items_.emplace_back(name, value);
    // An appended item shifts no position, so a built index is extended instead of dropped.
    if (indexed_) {
        const QString folded = name.toCaseFolded();
        if (!index_.contains(folded)) index_.insert(folded, count() - 1);
    }
}

void ListaNomeValor::replace(int index, const QString& name, const QString& value) {
    auto& item = items_[static_cast<size_t>(index)];
    // The same name in another case folds to the same key, so the index stays valid.
    if (item.first.compare(name, Qt::CaseInsensitive) != 0) invalidate();
    item = {name, value};
}

void ListaNomeValor::setValue(const QString& name, const QString& value) {
    const int i = indexOfName(name);
    if (value.isEmpty()) {
        // Only the first item goes: with A=1 and a=2, the next lookup of A finds 2.
        if (i >= 0) removeAt(i);
        return;
    }
    if (i >= 0)
        replace(i, name, value);
    else
        add(name, value);
}

void ListaNomeValor::removeAt(int index) {
    items_.erase(items_.begin() + index);
    invalidate();
}

void ListaNomeValor::clear() {
    items_.clear();
    invalidate();
}

QStringList ListaNomeValor::lines() const {
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i) out << line(i);
    return out;
}

}  // namespace zefra
