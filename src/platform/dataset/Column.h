#pragma once

#include <vector>

#include "platform/dataset/FieldValue.h"

namespace zefra {

// The values of one field by record id, in chunks of kChunk values: a column
// grows a chunk at a time instead of doubling into a copy of itself, so a
// large fill neither holds two copies while it grows nor keeps half of its
// room unused when it ends. Only the first chunk grows as a vector does, so
// a small dataset stays small.
class Column {
public:
    static constexpr int kShift = 10;
    static constexpr size_t kChunk = size_t(1) << kShift;

    size_t size() const { return size_; }
    const FieldValue& operator[](size_t record) const {
        return chunks_[record >> kShift][record & (kChunk - 1)];
    }
    FieldValue& operator[](size_t record) {
        return chunks_[record >> kShift][record & (kChunk - 1)];
    }
    void push_back(FieldValue&& value) {
        if (chunks_.empty() || chunks_.back().size() == kChunk) {
            chunks_.emplace_back();
            if (chunks_.size() > 1) chunks_.back().reserve(kChunk);
        }
        chunks_.back().push_back(std::move(value));
        ++size_;
    }
    void clear() {
        chunks_.clear();
        size_ = 0;
    }

private:
    std::vector<std::vector<FieldValue>> chunks_;
    size_t size_ = 0;
};

// A dataset's values by field, then record.
using Columns = std::vector<Column>;

}  // namespace zefra
