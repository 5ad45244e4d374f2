#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/dataset/Column.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/FieldValue.h"
#include "platform/dataset/RecordSequence.h"

namespace zefra {

class TClientDataSet;

// The records behind one or more cursors (a dataset and its clones): values
// by record id and field, the natural order (the order records were added in,
// Insert placing a record before another), and the change log since the
// records were created or loaded.
class DataStore {
public:
    enum RowState : quint8 { Unmodified = 0, Deleted = 2, Inserted = 4, Modified = 8 };

    struct Meta {
        quint64 order = 0;      // natural order key
        quint32 changeSeq = 0;  // when it entered the change log (0: not in it)
        RowState state = Unmodified;
        bool live = false;
    };

    explicit DataStore(TFieldDefs defs, bool logChanges);

    const TFieldDefs& defs() const { return defs_; }
    int fieldCount() const { return nf_; }

    const FieldValue& cell(int record, int field) const {
        return columns_[static_cast<size_t>(field)][static_cast<size_t>(record)];
    }
    // Values are kept by field, so a scan over one field (a filter, a sort
    // key, a lookup) reads that field's values only.
    const Columns& columns() const { return columns_; }
    std::vector<FieldValue> row(int record) const;
    const Meta& meta(int record) const { return meta_[static_cast<size_t>(record)]; }
    bool live(int record) const {
        return record >= 0 && record < static_cast<int>(meta_.size()) &&
               meta_[static_cast<size_t>(record)].live;
    }
    const RecordSequence& natural() const { return natural_; }
    int naturalIndexOf(int record) const;  // -1 when not live; O(log n)
    int recordCount() const { return static_cast<int>(natural_.size()); }

    // Adds a record at the end of the natural order, or before `before`.
    int append(std::vector<FieldValue>&& values, bool inserted);
    int insertBefore(int before, std::vector<FieldValue>&& values);
    void modify(int record, std::vector<FieldValue>&& values);
    void remove(int record);
    void clear();

    bool logChanges() const { return logChanges_; }
    void setLogChanges(bool on) { logChanges_ = on; }
    void mergeChangeLog();
    int changeCount() const { return changed_; }
    // The values a changed record had before it entered the log (modified or
    // deleted base records); nullptr otherwise.
    const std::vector<FieldValue>* original(int record) const;
    // Records in the change log that are no longer live (deleted base records).
    std::vector<int> deletedRecords() const;
    // Loading: a base record as it came from a file, with its log state.
    int restore(std::vector<FieldValue>&& values, RowState state, quint32 changeSeq,
                std::vector<FieldValue>* original);
    quint32 nextChangeSeq() { return ++changeSeq_; }

    qint64 nextAutoInc() { return autoInc_++; }
    void setAutoIncAtLeast(qint64 next) { autoInc_ = std::max(autoInc_, next); }

    // Names these records until they are emptied: every store, and every
    // clear(), takes a number never used before in the process, so a bookmark
    // or an edit begun before never finds a record that took an old one's id.
    quint64 identity() const { return identity_; }

    // Bumped on every change of the records; cursors rebuild their views when
    // it differs from theirs.
    quint64 version() const { return version_; }
    void touch() { ++version_; }

    std::vector<TClientDataSet*> cursors;

private:
    int allocate(std::vector<FieldValue>&& values);
    void setRowState(Meta& m, RowState state);
    void clearRow(int record);
    void renumber();

    TFieldDefs defs_;
    int nf_;
    bool logChanges_;
    Columns columns_;
    std::vector<Meta> meta_;
    RecordSequence natural_;
    int changed_ = 0;  // records whose state is not Unmodified
    std::unordered_map<int, std::vector<FieldValue>> originals_;
    quint64 lastOrder_ = 0;
    quint32 changeSeq_ = 0;
    qint64 autoInc_ = 1;
    quint64 version_ = 1;
    quint64 identity_;
};

}  // namespace zefra
