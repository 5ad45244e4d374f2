#pragma once

#include <QString>
#include <vector>

namespace zefra {

enum TIndexOption : unsigned {
    ixPrimary = 1u << 0,
    ixUnique = 1u << 1,
    ixDescending = 1u << 2,
    ixCaseInsensitive = 1u << 3,
};
using TIndexOptions = unsigned;

// A named order over one or more fields ("A;B"). With ixDescending every field
// runs downwards unless DescFields names the ones that do; likewise
// ixCaseInsensitive and CaseInsFields.
struct TIndexDef {
    QString Name;
    QString Fields;
    TIndexOptions Options = 0;
    QString DescFields;
    QString CaseInsFields;
};

// Index definitions of a dataset; names are matched without regard to case.
class TIndexDefs {
public:
    TIndexDef& Add(const QString& name, const QString& fields, TIndexOptions options = 0);
    int Count() const { return static_cast<int>(defs_.size()); }
    TIndexDef& operator[](int i) { return defs_[static_cast<size_t>(i)]; }
    const TIndexDef& operator[](int i) const { return defs_[static_cast<size_t>(i)]; }
    int IndexOf(const QString& name) const;  // -1 when absent
    const TIndexDef* Find(const QString& name) const;
    void Clear() { defs_.clear(); }
    void Delete(int i) { defs_.erase(defs_.begin() + i); }

private:
    std::vector<TIndexDef> defs_;
};

}  // namespace zefra
