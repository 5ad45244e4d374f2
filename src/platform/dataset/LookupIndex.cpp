#include "platform/dataset/LookupIndex.h"

#include <algorithm>

#include "platform/dataset/Collation.h"
#include "platform/dataset/DataStore.h"
#include "platform/dataset/SortKeys.h"

namespace zefra {

namespace {

// A key is the fields' values one after the other: a text as its characters
// and a closing zero (one byte each when all are Latin-1, as codes and names
// mostly are, else two), or without regard to case its collation key
// without the case level; any other value as its kind and its index key.
// Equal values give equal keys; the rare unequal values that give equal keys
// (a text holding a zero unit) are told apart by the match every answer is
// checked with.
size_t keyBound(const FieldValue& v, bool text, bool caseInsensitive) {
    if (text) {
        const qsizetype n = v.text() ? v.text()->size() : 0;
        return 1 + (caseInsensitive ? sortKeyBytes(n, true) : 2 * static_cast<size_t>(n) + 2);
    }
    return 1 + cellKeyBound(v, false);
}

unsigned char* writeKey(const FieldValue& v, bool text, bool caseInsensitive, unsigned char* p) {
    if (text) {
        const QStringView s = v.text() ? QStringView(*v.text()) : QStringView();
        if (caseInsensitive) {
            *p++ = 2;
            return writeSortKey(s, true, p);
        }
        const bool latin1 =
            std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x100; });
        *p++ = latin1 ? 3 : 2;
        for (QChar c : s) {
            if (!latin1) *p++ = static_cast<unsigned char>(c.unicode() >> 8);
            *p++ = static_cast<unsigned char>(c.unicode() & 0xFF);
        }
        *p++ = 0;
        if (!latin1) *p++ = 0;
        return p;
    }
    *p++ = static_cast<unsigned char>(v.kind());
    // 0.0 and -0.0 are one value to a lookup.
    if (const double* d = v.real(); d && *d == 0.0)
        return writeCellKey(FieldValue(0.0), false, false, p);
    return writeCellKey(v, false, false, p);
}

}  // namespace

LookupIndex::LookupIndex(const DataStore& store, std::vector<int> fields, bool caseInsensitive)
    : store_(store), fields_(std::move(fields)), caseInsensitive_(caseInsensitive) {
    for (int f : fields_) text_.push_back(isTextType(store_.defs()[f].DataType));
}

void LookupIndex::keyOf(int record, std::string& out) const {
    size_t bound = 0;
    for (size_t i = 0; i < fields_.size(); ++i)
        bound += keyBound(store_.cell(record, fields_[i]), text_[i], caseInsensitive_);
    out.resize(bound);
    auto* start = reinterpret_cast<unsigned char*>(out.data());
    unsigned char* p = start;
    for (size_t i = 0; i < fields_.size(); ++i)
        p = writeKey(store_.cell(record, fields_[i]), text_[i], caseInsensitive_, p);
    out.resize(static_cast<size_t>(p - start));
}

int LookupIndex::compareKey(int record, std::string_view key) const {
    keyOf(record, scratch_);
    return std::string_view(scratch_).compare(key);
}

void LookupIndex::build(const RecordSequence& view) {
    const int n = view.size();
    size_t bound = 0;
    view.forEach([&](int id) {
        for (size_t i = 0; i < fields_.size(); ++i)
            bound += keyBound(store_.cell(id, fields_[i]), text_[i], caseInsensitive_);
    });
    std::vector<unsigned char> pool(bound);
    std::vector<SortEntry> sorted(static_cast<size_t>(n));
    unsigned char* p = pool.data();
    size_t at = 0;
    view.forEach([&](int id) {
        SortEntry& e = sorted[at];
        e.key = p;
        for (size_t i = 0; i < fields_.size(); ++i)
            p = writeKey(store_.cell(id, fields_[i]), text_[i], caseInsensitive_, p);
        e.len = static_cast<quint32>(p - e.key);
        e.order = at++;  // equal keys keep the view's order
        e.id = id;
    });
    sortKeyed(sorted.data(), sorted.data() + n);
    std::vector<int> ids(static_cast<size_t>(n));
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = sorted[i].id;
    entries_.assign(std::move(ids));
    built_ = true;
}

int LookupIndex::find(const std::vector<FieldValue>& values) const {
    size_t bound = 0;
    for (size_t i = 0; i < fields_.size(); ++i)
        bound += keyBound(values[i], text_[i], caseInsensitive_);
    std::string key(bound, '\0');
    auto* start = reinterpret_cast<unsigned char*>(key.data());
    unsigned char* p = start;
    for (size_t i = 0; i < fields_.size(); ++i)
        p = writeKey(values[i], text_[i], caseInsensitive_, p);
    key.resize(static_cast<size_t>(p - start));
    const int at = entries_.lowerBound([&](int id) { return compareKey(id, key) < 0; });
    if (at >= entries_.size() || compareKey(entries_[at], key) != 0) return -1;
    return entries_[at];
}

void LookupIndex::removeByScan(int record) {
    for (int i = 0; i < entries_.size(); ++i)
        if (entries_[i] == record) {
            entries_.erase(i);
            return;
        }
}

}  // namespace zefra
