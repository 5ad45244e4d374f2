/*
 * Keeps records column by column, with the change log beside the values. A record id indexes meta_
 * and each column and is not reused until clear(), while natural_ holds the live ids sorted by
 * their order keys. With logChanges_ set, edits give a row a state and a change number, and
 * originals_ keeps the values a base row had before its first change. restore() puts back rows
 * whose state and number are already known.
 */
#include "platform/dataset/DataStore.h"

#include <algorithm>
#include <atomic>

namespace zefra {

namespace {
// Gap between neighbouring order keys: 20 inserts in a row before the same record halve it to 1,
// and the next one has to renumber.
constexpr quint64 kOrderStep = quint64(1) << 20;

quint64 newIdentity() {
    static std::atomic<quint64> last{0};
    return ++last;
}
}  // namespace

DataStore::DataStore(TFieldDefs defs, bool logChanges)
    : defs_(std::move(defs)),
      nf_(defs_.Count()),
      logChanges_(logChanges),
      columns_(static_cast<size_t>(nf_)),
      identity_(newIdentity()) {}

// Short value lists are padded with default values and long ones cut, so all columns stay as long
// as meta_. The caller sets the order key and links the id into natural_.
int DataStore::allocate(std::vector<FieldValue>&& values) {
    values.resize(static_cast<size_t>(nf_));
    int id = static_cast<int>(meta_.size());
    meta_.emplace_back();
    meta_.back().live = true;
    for (int f = 0; f < nf_; ++f)
        columns_[static_cast<size_t>(f)].push_back(std::move(values[static_cast<size_t>(f)]));
    return id;
}

void DataStore::setRowState(Meta& m, RowState state) {
    // Counts rows that are not Unmodified: Unmodified to Modified adds 1, Modified to Deleted adds
    // 0, Inserted to Unmodified takes 1 away.
    changed_ += (state != Unmodified) - (m.state != Unmodified);
    m.state = state;
}

std::vector<FieldValue> DataStore::row(int record) const {
    std::vector<FieldValue> out;
    out.reserve(static_cast<size_t>(nf_));
    for (int f = 0; f < nf_; ++f) out.push_back(cell(record, f));
    return out;
}

void DataStore::clearRow(int record) {
    for (auto& c : columns_) c[static_cast<size_t>(record)] = FieldValue();
}

int DataStore::append(std::vector<FieldValue>&& values, bool inserted) {
    int id = allocate(std::move(values));
    Meta& m = meta_.back();
    lastOrder_ += kOrderStep;
    m.order = lastOrder_;
    if (inserted && logChanges_) {
        setRowState(m, Inserted);
        m.changeSeq = nextChangeSeq();
    }
    natural_.push_back(id);
    touch();
    return id;
}

int DataStore::insertBefore(int before, std::vector<FieldValue>&& values) {
    int at = naturalIndexOf(before);
    // Without a live record to insert before, the row goes to the end.
    if (at < 0) return append(std::move(values), true);
    quint64 prev = at > 0 ? meta_[static_cast<size_t>(natural_[at - 1])].order : 0;
    quint64 next = meta_[static_cast<size_t>(before)].order;
    // A midpoint needs a gap of at least 2 to differ from both neighbours. Renumbering changes
    // keys but not positions, so at still holds while prev and next must be read again.
    if (next - prev < 2) {
        renumber();
        prev = at > 0 ? meta_[static_cast<size_t>(natural_[at - 1])].order : 0;
        next = meta_[static_cast<size_t>(before)].order;
    }
    int id = allocate(std::move(values));
    Meta& m = meta_.back();
    // Between 1048576 and 2097152 the new key is 1572864.
    m.order = prev + (next - prev) / 2;
    if (logChanges_) {
        setRowState(m, Inserted);
        m.changeSeq = nextChangeSeq();
    }
    natural_.insert(at, id);
    touch();
    return id;
}

void DataStore::renumber() {
    quint64 key = 0;
    natural_.forEach([&](int id) {
        key += kOrderStep;
        meta_[static_cast<size_t>(id)].order = key;
    });
    lastOrder_ = key;
}

int DataStore::naturalIndexOf(int record) const {
    if (!live(record)) return -1;
    const quint64 key = meta_[static_cast<size_t>(record)].order;
    // Binary search works because natural_ is sorted by order.
    const int at = natural_.lowerBound(
        [this, key](int id) { return meta_[static_cast<size_t>(id)].order < key; });
    if (at >= natural_.size() || natural_[at] != record) return -1;
    return at;
}

void DataStore::modify(int record, std::vector<FieldValue>&& values) {
    Meta& m = meta_[static_cast<size_t>(record)];
    // Only a base row's first edit saves its values, before they are overwritten; an Inserted row
    // stays Inserted.
    if (logChanges_ && m.state == Unmodified) {
        originals_[record] = row(record);
        setRowState(m, Modified);
        m.changeSeq = nextChangeSeq();
    }
    values.resize(static_cast<size_t>(nf_));
    for (int f = 0; f < nf_; ++f)
        columns_[static_cast<size_t>(f)][static_cast<size_t>(record)] =
            std::move(values[static_cast<size_t>(f)]);
    touch();
}

void DataStore::remove(int record) {
    int at = naturalIndexOf(record);
    if (at < 0) return;
    natural_.erase(at);
    Meta& m = meta_[static_cast<size_t>(record)];
    m.live = false;
    if (logChanges_ && (m.state == Unmodified || m.state == Modified)) {
        // A base record stays in the log as deleted, with the values it had when loaded.
        if (m.state == Unmodified) originals_[record] = row(record);
        setRowState(m, Deleted);
        m.changeSeq = nextChangeSeq();
    } else {
        // An inserted row that is removed leaves no trace in the log.
        setRowState(m, Unmodified);
        m.changeSeq = 0;
        originals_.erase(record);
    }
    clearRow(record);
    touch();
}

void DataStore::clear() {
    // Ids start again at 0, so the new identity tells them from earlier ones.
    identity_ = newIdentity();
    for (auto& c : columns_) c.clear();
    meta_.clear();
    natural_.clear();
    originals_.clear();
    lastOrder_ = 0;
    changeSeq_ = 0;
    changed_ = 0;
    touch();
}

void DataStore::mergeChangeLog() {
    // Deleted rows turn Unmodified but stay not live, so deletedRecords() no longer lists them.
    for (auto& m : meta_) {
        m.changeSeq = 0;
        m.state = Unmodified;
    }
    changed_ = 0;
    originals_.clear();
    touch();
}

const std::vector<FieldValue>* DataStore::original(int record) const {
    auto it = originals_.find(record);
    return it == originals_.end() ? nullptr : &it->second;
}

std::vector<int> DataStore::deletedRecords() const {
    std::vector<int> out;
    for (size_t i = 0; i < meta_.size(); ++i)
        if (!meta_[i].live && meta_[i].state == Deleted) out.push_back(static_cast<int>(i));
    return out;
}

int DataStore::restore(std::vector<FieldValue>&& values, RowState state, quint32 changeSeq,
                       std::vector<FieldValue>* original) {
    if (!logChanges_ && state == Deleted) return -1;
    int id = allocate(std::move(values));
    Meta& m = meta_.back();
    setRowState(m, logChanges_ ? state : Unmodified);
    m.changeSeq = logChanges_ ? changeSeq : 0;
    // Keeps the highest number seen, whatever order rows are restored in: 7 then 3 leaves 7.
    changeSeq_ = std::max(changeSeq_, m.changeSeq);
    if (logChanges_ && original) {
        original->resize(static_cast<size_t>(nf_));
        originals_[id] = std::move(*original);
    }
    if (state == Deleted) {
        m.live = false;
        // A deleted row's own values become its original, replacing one passed in, and must be
        // copied before the row is cleared.
        if (logChanges_) originals_[id] = row(id);
        clearRow(id);
    } else {
        lastOrder_ += kOrderStep;
        m.order = lastOrder_;
        natural_.push_back(id);
    }
    touch();
    return id;
}

}  // namespace zefra
