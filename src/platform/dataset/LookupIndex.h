#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dataset/FieldValue.h"
#include "platform/dataset/RecordSequence.h"

namespace zefra {

class DataStore;

// The records of a cursor's view ordered by the values of some fields, equal
// values in view order, so a lookup on those fields is a binary search
// instead of a walk over the view. Values an exact lookup calls equal hold
// equal keys: texts as they are or without regard to case (a null text
// counts as empty), other values of the field's kind as they are; the few
// unequal values that may share a key are told apart by checking the answer
// (TClientDataSet::findFirst). The cursor keeps it in step as records enter
// and leave its view, and drops it when the view is rebuilt. It refers to the
// store it was made over, which must outlive it.
class LookupIndex {
public:
    LookupIndex(const DataStore& store, std::vector<int> fields, bool caseInsensitive);

    bool covers(const std::vector<int>& fields, bool caseInsensitive) const {
        return fields == fields_ && caseInsensitive == caseInsensitive_;
    }
    const std::vector<int>& fields() const { return fields_; }
    bool built() const { return built_; }
    // Lookups asked of it; the cursor builds it on the second.
    int uses = 0;

    // Orders the view's records (ids in view order).
    void build(const RecordSequence& view);
    // The first record in view order whose fields hold the values (one per
    // field, each of its field's kind, no null text); -1 when there is none.
    int find(const std::vector<FieldValue>& values) const;

    // A record entering the view; `less` is the view's order.
    template <typename Less>
    void add(int record, Less less) {
        std::string key;
        keyOf(record, key);
        entries_.insert(placeOf(record, key, less), record);
    }
    // A record leaving the view, while it still holds the values it was added with.
    template <typename Less>
    void remove(int record, Less less) {
        std::string key;
        keyOf(record, key);
        const int at = placeOf(record, key, less);
        if (at < entries_.size() && entries_[at] == record)
            entries_.erase(at);
        else
            removeByScan(record);
    }

private:
    template <typename Less>
    int placeOf(int record, const std::string& key, Less less) const {
        return entries_.lowerBound([&](int id) {
            const int c = compareKey(id, key);
            return c < 0 || (c == 0 && less(id, record));
        });
    }
    void keyOf(int record, std::string& out) const;
    // memcmp order of the record's key against `key`: <0, 0 or >0.
    int compareKey(int record, std::string_view key) const;
    void removeByScan(int record);

    const DataStore& store_;
    std::vector<int> fields_;
    std::vector<bool> text_;  // by position in fields_
    bool caseInsensitive_;
    bool built_ = false;
    RecordSequence entries_;
    mutable std::string scratch_;
};

}  // namespace zefra
