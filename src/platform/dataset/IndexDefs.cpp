/*
 * Keeps index definitions in a vector and finds them by a linear, case-insensitive search on the
 * name, which Add also runs first to refuse a duplicate.
 */
#include "platform/dataset/IndexDefs.h"

#include "platform/dataset/DataSetError.h"

namespace zefra {

TIndexDef& TIndexDefs::Add(const QString& name, const QString& fields, TIndexOptions options) {
    if (IndexOf(name) >= 0)
        throw EDatabaseError(QStringLiteral("Índice '%1' definido duas vezes").arg(name));
    TIndexDef def;
    def.Name = name;
    def.Fields = fields;
    def.Options = options;
    defs_.push_back(def);
    // The reference points into the vector, so it holds only until the next Add, Delete or Clear.
    return defs_.back();
}

int TIndexDefs::IndexOf(const QString& name) const {
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].Name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

const TIndexDef* TIndexDefs::Find(const QString& name) const {
    int i = IndexOf(name);
    return i < 0 ? nullptr : &defs_[static_cast<size_t>(i)];
}

}  // namespace zefra
