/*
 * Keeps a cursor over a table of records held in a DataStore that several cursors can share. view_
 * lists record ids in the current order and filter, pos_ and curRecord_ mark the place in it, and
 * ensureView brings it up to date before positions are used. Append, Insert and Edit fill buffer_,
 * setCurrentValue changes it, and Post writes it to the store, places the record and tells the
 * other cursors. Moving the cursor posts a changed edit first. Searches walk the view or use
 * lookup indexes, which are dropped when the view is rebuilt.
 */
#include "platform/dataset/ClientDataSet.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/dataset/Collation.h"
#include "platform/dataset/DataPacket.h"
#include "platform/dataset/DataStore.h"
#include "platform/dataset/FilterExpression.h"
#include "platform/dataset/LookupIndex.h"
#include "platform/dataset/SortKeys.h"
#include "platform/regional/Regional.h"

namespace zefra {

namespace {

// Needs only the less-than operator. Values that are neither less nor greater, such as a
// not-a-number against 5, give 0.
template <typename T>
int cmp3(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Empty parts are skipped: "A; B;;" gives A and B.
QStringList splitNames(const QString& names) {
    QStringList out;
    for (const QString& part : names.split(QLatin1Char(';'))) {
        QString n = part.trimmed();
        if (!n.isEmpty()) out << n;
    }
    return out;
}

}  // namespace

TClientDataSet::TClientDataSet(QObject* parent) : QObject(parent) {}

TClientDataSet::~TClientDataSet() {
    detachStore();
}

QString TClientDataSet::Name() const {
    return objectName().isEmpty() ? QStringLiteral("tabela") : objectName();
}

// The static gives callers a reference that stays valid after the call.
const FieldValue& TClientDataSet::nullValue() {
    static const FieldValue v;
    return v;
}

// --- Structure

TField* TClientDataSet::FindField(const QString& name) const {
    // The exact spelling is tried first, which saves making a lower-case copy, then the name
    // without regard to case. Both maps hold indexes into fields_, so they must be rebuilt
    // together with it.
    auto it = fieldByExactName_.constFind(name);
    if (it != fieldByExactName_.constEnd()) return fields_[static_cast<size_t>(*it)].get();
    it = fieldByLowerName_.constFind(name.toLower());
    if (it != fieldByLowerName_.constEnd()) return fields_[static_cast<size_t>(*it)].get();
    return nullptr;
}

TField& TClientDataSet::FieldByName(const QString& name) const {
    if (TField* f = FindField(name)) return *f;
    throw EDatabaseError(QStringLiteral("Campo '%1' não encontrado em %2").arg(name, Name()));
}

// Reuses the TField object of a field whose type and name, ignoring case, are unchanged, so
// pointers to it stay valid across a reopen. Old fields without a match are destroyed at the end.
void TClientDataSet::rebuildFields() {
    std::vector<std::unique_ptr<TField>> old = std::move(fields_);
    fields_.clear();
    fieldByExactName_.clear();
    fieldByLowerName_.clear();
    // The mask is kept by field index, and an index may now mean another field.
    readFields_ = 0;
    for (int i = 0; i < fieldDefs_.Count(); ++i) {
        const TFieldDef& def = fieldDefs_[i];
        std::unique_ptr<TField> field;
        for (auto& f : old) {
            if (f && f->type_ == def.DataType &&
                f->name_.compare(def.Name, Qt::CaseInsensitive) == 0) {
                field = std::move(f);
                field->redefine(def, i);
                break;
            }
        }
        if (!field) field = std::make_unique<TField>(this, def, i);
        fieldByExactName_.insert(def.Name, i);
        fieldByLowerName_.insert(def.Name.toLower(), i);
        fields_.push_back(std::move(field));
    }
}

// --- Opening and closing

void TClientDataSet::CreateDataSet() {
    if (Active()) Close();
    if (fieldDefs_.Count() == 0)
        throw EDatabaseError(QStringLiteral("Não há campos definidos em %1").arg(Name()));
    for (const auto& def : fieldDefs_)
        if (def.DataType == ftUnknown)
            throw EDatabaseError(
                QStringLiteral("O campo %1 de %2 não tem tipo").arg(def.Name, Name()));
    rebuildFields();
    openStore(std::make_shared<DataStore>(fieldDefs_, logChanges_));
}

void TClientDataSet::Open() {
    if (Active()) return;
    if (fieldDefs_.Count() == 0)
        throw EDatabaseError(
            QStringLiteral("Não há dados nem campos definidos para abrir %1").arg(Name()));
    CreateDataSet();
}

// Registers this cursor with the store, then compiles order and filter. If either throws, the
// cursor is taken out again and the table stays inactive.
void TClientDataSet::openStore(std::shared_ptr<DataStore> store) {
    store_ = std::move(store);
    store_->cursors.push_back(this);
    state_ = dsBrowse;
    buffer_.clear();
    modified_ = false;
    try {
        compileOrder();
        compileFilter();
    } catch (...) {
        detachStore();
        state_ = dsInactive;
        throw;
    }
    viewValid_ = false;
    pos_ = -1;
    curRecord_ = -1;
    // The view is built with no current record, then the cursor goes to the first one. Eof is true
    // only for an empty view, so a loop until Eof starts properly.
    ensureView();
    pos_ = view_.empty() ? -1 : 0;
    curRecord_ = pos_ < 0 ? -1 : view_[0];
    bof_ = true;
    eof_ = view_.empty();
    notifyChanged();
    emit stateChanged();
}

// Takes this cursor off the store's list, as storeChanged would otherwise call through a dangling
// pointer. The store lives on while another cursor holds it.
void TClientDataSet::detachStore() {
    dropLookups();  // they refer to the store
    if (!store_) return;
    auto& c = store_->cursors;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    store_.reset();
}

// An edit that was not posted is dropped. Both flags end as true, so loops over a closed table
// stop at once.
void TClientDataSet::Close() {
    if (!Active()) return;
    buffer_.clear();
    modified_ = false;
    detachStore();
    state_ = dsInactive;
    pending_.clear();
    view_.clear();
    viewValid_ = false;
    pos_ = -1;
    curRecord_ = -1;
    bof_ = eof_ = true;
    notifyChanged();
    emit stateChanged();
}

void TClientDataSet::setActive(bool active) {
    if (active)
        Open();
    else
        Close();
}

// Removes the records but keeps the table open. The view is emptied by hand and takes the store's
// new version, so it counts as current without a rebuild.
void TClientDataSet::EmptyDataSet() {
    checkActive();
    if (state_ != dsBrowse) Cancel();
    store_->clear();
    dropLookups();
    pending_.clear();
    view_.clear();
    viewValid_ = true;
    viewVersion_ = store_->version();
    pos_ = curRecord_ = -1;
    bof_ = eof_ = true;
    storeChanged();
    notifyChanged();
}

void TClientDataSet::checkActive() const {
    if (!Active())
        throw EDatabaseError(
            QStringLiteral("Operação não permitida: a tabela %1 está fechada").arg(Name()));
}

// Ends an edit before the cursor moves or the view changes: a changed record is posted, an
// untouched one dropped. Post may throw, for example on a required field without a value, and the
// calling operation then stops with the edit still open.
void TClientDataSet::checkBrowseMode() {
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert) {
        if (modified_)
            Post();
        else
            Cancel();
    }
}

// --- View

void TClientDataSet::storeChanged() {
    // The other cursors are only marked stale and rebuild when they next need positions. This one
    // is skipped, because its caller updates its view.
    for (TClientDataSet* c : store_->cursors) {
        if (c == this) continue;
        c->viewValid_ = false;
        c->notifyChanged();
    }
}

// Does the delayed work on the view: a full rebuild when it is stale or the store's version has
// moved on, otherwise just placing the inserts that wait in pending_. A rebuild takes those from
// the store anyway.
void TClientDataSet::ensureView() const {
    if (!store_) return;
    if (!viewValid_ || viewVersion_ != store_->version())
        rebuildView();
    else if (!pending_.empty())
        settlePending();
}

void TClientDataSet::settlePending() const {
    // With 1000 records in view, 62 waiting ones (62 * 16 = 992) are inserted one by one, while 63
    // (1008) cause a sort of the whole view.
    if (pending_.size() * 16 < static_cast<size_t>(view_.size())) {
        // A few: each to its place.
        for (int id : pending_)
            view_.insert(view_.lowerBound([&](int other) { return lessInView(other, id); }), id);
    } else {
        // Many (a fill): sorted with the view in one go.
        std::vector<int> ids = view_.toVector();
        ids.insert(ids.end(), pending_.begin(), pending_.end());
        sortView(ids);
        view_.assign(std::move(ids));
    }
    pending_.clear();
    // Inserts shift positions, so pos_ is found again from the record id, which does not change.
    pos_ = curRecord_ >= 0 ? positionOf(curRecord_) : -1;
}

// The expression is tested before the callback, so the callback is not run for a record already
// refused. With filtering off everything passes.
bool TClientDataSet::accepts(int record) const {
    if (!filtered_) return true;
    if (filter_ && !filter_->accepts(store_->columns(), record)) return false;
    if (onFilter_) {
        int saved = evalRecord_;
        // While evalRecord_ is set, currentValue reads that record, so the callback sees its
        // fields although the cursor has not moved. The former value is put back, also on a throw,
        // which lets evaluations nest.
        evalRecord_ = record;
        bool ok = false;
        try {
            ok = onFilter_(const_cast<TClientDataSet&>(*this));
        } catch (...) {
            evalRecord_ = saved;
            throw;
        }
        evalRecord_ = saved;
        return ok;
    }
    return true;
}

// Two values of one kind are compared in that kind; mixed dates and mixed numbers meet as
// date-times and doubles. The order of the tests matters: as doubles, the integers
// 9007199254740992 and 9007199254740993 would tie. Kinds with nothing in common give 0, and
// lessInView goes on to the next key.
int TClientDataSet::compareCells(const FieldValue& x, const FieldValue& y, const SortKey& k) const {
    if (x.isNull() || y.isNull()) {
        if (x.isNull() && y.isNull()) return 0;
        return x.isNull() ? -1 : 1;  // nulls first
    }
    if (auto a = x.text()) {
        if (auto b = y.text()) return collate(*a, *b, k.caseInsensitive);
    }
    if (auto a = x.integer()) {
        if (auto b = y.integer()) return cmp3(*a, *b);
    }
    if (auto a = x.money()) {
        if (auto b = y.money()) return cmp3(*a, *b);
    }
    if (auto a = x.real()) {
        if (auto b = y.real()) return cmp3(*a, *b);
    }
    if (auto a = x.date()) {
        if (auto b = y.date()) return cmp3(*a, *b);
    }
    if (auto a = x.boolean()) {
        if (auto b = y.boolean()) return cmp3(*a, *b);
    }
    if (auto a = x.bytes()) {
        if (auto b = y.bytes()) return cmp3(*a, *b);
    }
    if (x.isTemporal() && y.isTemporal()) return cmp3(x.toDateTime(), y.toDateTime());
    if (x.isNumber() && y.isNumber()) return cmp3(x.toDouble(), y.toDouble());
    return 0;
}

void TClientDataSet::sortView(std::vector<int>& ids) const {
    // One key per record, built once, instead of comparing cells at every step
    // of the sort; the keys order exactly as lessInView does.
    const size_t n = ids.size();
    // The first pass adds up the largest size the keys can take, so the pool is allocated once.
    // The entries point into it, and growing it later would leave them dangling.
    size_t bound = 0;
    for (int id : ids)
        for (const SortKey& k : order_)
            bound += cellKeyBound(store_->cell(id, k.field), k.caseInsensitive);
    std::vector<unsigned char> pool(bound);
    std::vector<SortEntry> entries(n);
    unsigned char* p = pool.data();
    for (size_t i = 0; i < n; ++i) {
        SortEntry& e = entries[i];
        e.key = p;
        for (const SortKey& k : order_)
            p = writeCellKey(store_->cell(ids[i], k.field), k.descending, k.caseInsensitive, p);
        e.len = static_cast<quint32>(p - e.key);
        e.order = store_->meta(ids[i]).order;
        e.id = ids[i];
    }
    sortKeyed(entries.data(), entries.data() + n);
    for (size_t i = 0; i < n; ++i) ids[i] = entries[i].id;
}

// The first key that differs decides, reversed if descending. Full ties follow the natural order
// even then: 5, 7, 7 sorted descending puts the two sevens first, the earlier record leading.
bool TClientDataSet::lessInView(int a, int b) const {
    for (const SortKey& k : order_) {
        int c = compareCells(store_->cell(a, k.field), store_->cell(b, k.field), k);
        if (c != 0) return k.descending ? c > 0 : c < 0;
    }
    return store_->meta(a).order < store_->meta(b).order;
}

// Builds view_ afresh from the store, filtering before sorting so that refused records are not
// sorted, and then finds the cursor's place again. Lookup indexes are dropped because they were
// built on the old view.
void TClientDataSet::rebuildView() const {
    const int keep = curRecord_;
    const int keepPos = pos_;
    pending_.clear();  // the store holds them: the view is built from it
    const RecordSequence& natural = store_->natural();
    dropLookups();
    if (!filtered_ && order_.empty()) {
        view_ = natural;
    } else {
        std::vector<int> ids;
        if (!filtered_) {
            ids = natural.toVector();
        } else {
            ids.reserve(static_cast<size_t>(natural.size()));
            constexpr int ahead = 16;
            natural.forEachBlock([&](const int* block, int count) {
                for (int i = 0; i < count; ++i) {
                    // Asks for the record 16 places ahead while this one is tested, so its cells
                    // have time to reach the cache.
                    if (filter_ && i + ahead < count)
                        filter_->prefetch(store_->columns(), block[i + ahead]);
                    if (accepts(block[i])) ids.push_back(block[i]);
                }
            });
        }
        if (!order_.empty()) sortView(ids);
        view_.assign(std::move(ids));
    }
    viewValid_ = true;
    viewVersion_ = store_->version();
    pos_ = -1;
    // The cursor follows its record if that is live and still in view. Otherwise it keeps its old
    // position, held within bounds: position 5 in a view that now has 5 records becomes 4.
    if (keep >= 0 && store_->live(keep)) pos_ = positionOf(keep);
    if (pos_ < 0 && !view_.empty()) pos_ = std::clamp(keepPos, 0, view_.size() - 1);
    curRecord_ = pos_ < 0 ? -1 : view_[pos_];
    if (view_.empty()) {
        bof_ = eof_ = true;
    } else if (eof_ && bof_) {
        eof_ = false;  // it was empty and has records now
    }
}

int TClientDataSet::positionOf(int record) const {
    // The view is in lessInView's order: a binary search finds the record,
    // and a walk makes sure where values that compare alike sit apart.
    const int at = view_.lowerBound([&](int id) { return lessInView(id, record); });
    if (at < view_.size() && view_[at] == record) return at;
    for (int p = 0; p < view_.size(); ++p)
        if (view_[p] == record) return p;
    return -1;
}

std::vector<int> TClientDataSet::resolveFields(const QString& names) const {
    std::vector<int> out;
    for (const QString& n : splitNames(names)) out.push_back(FieldByName(n).Index());
    return out;
}

// A named index goes before a list of field names; with neither, the natural order applies. The
// keys are gathered in a local list, so an unknown name that raises leaves order_ empty and not
// half built.
void TClientDataSet::compileOrder() {
    order_.clear();
    if (!indexName_.isEmpty()) {
        const TIndexDef* def = indexDefs_.Find(indexName_);
        if (!def)
            throw EDatabaseError(
                QStringLiteral("Índice '%1' não encontrado em %2").arg(indexName_, Name()));
        QStringList desc = splitNames(def->DescFields);
        QStringList ci = splitNames(def->CaseInsFields);
        auto listed = [](const QStringList& list, const QString& name) {
            for (const QString& s : list)
                if (s.compare(name, Qt::CaseInsensitive) == 0) return true;
            return false;
        };
        std::vector<SortKey> keys;
        for (int f : resolveFields(def->Fields)) {
            const QString& name = fields_[static_cast<size_t>(f)]->FieldName();
            SortKey k{f, fields_[static_cast<size_t>(f)]->DataType(), false, false};
            // The option alone makes all keys descending, and DescFields narrows it to the named
            // ones. With Fields "A;B" and DescFields "B", A ascends and B descends, whether or not
            // the option is set. Case follows the same pattern below.
            if (def->Options & ixDescending)
                k.descending = desc.isEmpty() || listed(desc, name);
            else
                k.descending = listed(desc, name);
            if (def->Options & ixCaseInsensitive)
                k.caseInsensitive = ci.isEmpty() || listed(ci, name);
            else
                k.caseInsensitive = listed(ci, name);
            keys.push_back(k);
        }
        order_ = std::move(keys);
    } else if (!indexFieldNames_.isEmpty()) {
        std::vector<SortKey> keys;
        for (int f : resolveFields(indexFieldNames_))
            keys.push_back(SortKey{f, fields_[static_cast<size_t>(f)]->DataType(), false, false});
        order_ = std::move(keys);
    }
}

// The old filter is dropped first. When filtering is off or the text is blank, filter_ stays null
// and accepts relies on the callback alone.
void TClientDataSet::compileFilter() {
    filter_.reset();
    if (filtered_ && store_ && !filterText_.trimmed().isEmpty())
        filter_ = std::make_unique<FilterExpression>(filterText_, store_->defs(),
                                                     filterOptions_ & foCaseInsensitive,
                                                     !(filterOptions_ & foNoPartialCompare));
}

// --- Cursor

void TClientDataSet::moveTo(int pos) {
    // Holds the target within the view, so callers need no range check. The flags are left to the
    // caller unless the view is empty.
    ensureView();
    if (view_.empty()) {
        pos_ = curRecord_ = -1;
        bof_ = eof_ = true;
    } else {
        pos_ = std::clamp(pos, 0, view_.size() - 1);
        curRecord_ = view_[pos_];
    }
    notifyCursor();
}

void TClientDataSet::First() {
    checkBrowseMode();
    moveTo(0);
    bof_ = true;
    eof_ = view_.empty();
}

void TClientDataSet::Last() {
    checkBrowseMode();
    ensureView();
    moveTo(view_.size() - 1);
    eof_ = true;
    bof_ = view_.empty();
}

// At the last record only Eof is raised and the cursor stays. Starting on the first of three
// records, two calls reach the third and the next one ends the loop.
void TClientDataSet::Next() {
    checkBrowseMode();
    ensureView();
    if (view_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    if (pos_ >= view_.size() - 1) {
        eof_ = true;
        return;
    }
    bof_ = eof_ = false;
    moveTo(pos_ + 1);
    readAhead();
}

void TClientDataSet::readAhead() const {
    // A walk over a view larger than the caches, in an order other than the
    // records were stored in, would wait on memory at every record: the
    // fields the walk reads are fetched some records ahead (their cells,
    // then the texts they hold).
    constexpr int kFrom = 1 << 15, kCells = 16, kTexts = 8;
    if (view_.size() < kFrom || readFields_ == 0) return;
#if defined(__GNUC__) || defined(__clang__)
    const int cells = pos_ + kCells, texts = pos_ + kTexts;
    if (texts >= view_.size()) return;
    // This record's cells were asked for eight steps earlier, when it was 16 ahead, so reading one
    // now for its text pointer should not wait.
    const int textRecord = view_[texts];
    const int cellRecord = cells < view_.size() ? view_[cells] : -1;
    // A set bit is a field that has been read. countr_zero gives its index and m &= m - 1 clears
    // it, so mask 5 visits fields 0 and 2. Indexes rise, so the first one past the field count
    // ends the loop.
    for (quint64 m = readFields_; m; m &= m - 1) {
        const int f = std::countr_zero(m);
        if (f >= store_->fieldCount()) break;
        if (cellRecord >= 0) __builtin_prefetch(&store_->cell(cellRecord, f));
        if (const QString* t = store_->cell(textRecord, f).text())
            __builtin_prefetch(t->constData());
    }
    view_[pos_];  // back to the current block
#endif
}

void TClientDataSet::Prior() {
    checkBrowseMode();
    ensureView();
    if (view_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    if (pos_ <= 0) {
        bof_ = true;
        return;
    }
    bof_ = eof_ = false;
    moveTo(pos_ - 1);
}

// Returns the distance really moved. A flag is raised only when the move would pass an end: from
// position 8 of 10 records, counted from 0, MoveBy(5) moves 1 and sets Eof, while MoveBy(1)
// reaches the same record without it.
int TClientDataSet::MoveBy(int distance) {
    checkBrowseMode();
    ensureView();
    if (view_.empty()) {
        bof_ = eof_ = true;
        return 0;
    }
    int last = view_.size() - 1;
    int target = std::clamp(pos_ + distance, 0, last);
    int moved = target - pos_;
    bof_ = eof_ = false;
    if (distance > 0 && pos_ + distance > last) eof_ = true;
    if (distance < 0 && pos_ + distance < 0) bof_ = true;
    if (moved != 0) moveTo(target);
    return moved;
}

// ensureView can change the flags, for instance after another cursor has filled an empty table, so
// it runs before they are read.
bool TClientDataSet::Bof() const {
    if (!Active()) return true;
    ensureView();
    return bof_;
}

bool TClientDataSet::Eof() const {
    if (!Active()) return true;
    ensureView();
    return eof_;
}

// Counts from 1. A closed table, an empty view and a new record that has no place yet give -1.
int TClientDataSet::RecNo() const {
    if (!Active() || state_ == dsInsert) return -1;
    ensureView();
    return pos_ < 0 ? -1 : pos_ + 1;
}

void TClientDataSet::setRecNo(int recNo) {
    checkBrowseMode();
    ensureView();
    if (recNo < 1 || recNo > view_.size()) return;
    bof_ = eof_ = false;
    if (recNo - 1 != pos_) moveTo(recNo - 1);
}

int TClientDataSet::RecordCount() const {
    checkActive();
    ensureView();
    return view_.size();
}

// --- Editing

void TClientDataSet::setState(TDataSetState s) {
    if (state_ == s) return;
    state_ = s;
    emit stateChanged();
}

// The new record exists only in buffer_ until Post. modified_ is cleared again after OnNewRecord,
// so defaults set there do not count as a change, and moving away drops the record.
void TClientDataSet::Append() {
    checkBrowseMode();
    buffer_.assign(fields_.size(), FieldValue());
    insertBefore_ = -1;
    modified_ = false;
    setState(dsInsert);
    if (OnNewRecord) OnNewRecord(*this);
    modified_ = false;
}

void TClientDataSet::Insert() {
    checkBrowseMode();
    ensureView();
    buffer_.assign(fields_.size(), FieldValue());
    // Post puts the record in front of this one; in an empty view it is -1 and Post appends.
    insertBefore_ = curRecord_;
    modified_ = false;
    setState(dsInsert);
    if (OnNewRecord) OnNewRecord(*this);
    modified_ = false;
}

// Works on a copy of the row, so Cancel only has to drop it. The record id and the store's
// identity are kept for Post, which checks that the record still exists. In an empty view the edit
// becomes an insert.
void TClientDataSet::Edit() {
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert) return;
    ensureView();
    if (curRecord_ < 0) {
        Insert();
        return;
    }
    buffer_ = store_->row(curRecord_);
    editRecord_ = curRecord_;
    editStore_ = store_->identity();
    modified_ = false;
    setState(dsEdit);
}

// Checks come before writing, so a missing value or a deleted record raises with the edit still
// open. After them the order is fixed: the record leaves the lookup indexes under its old values,
// is written, gets its place in the view and joins the indexes again.
void TClientDataSet::Post() {
    checkActive();
    if (state_ != dsEdit && state_ != dsInsert) return;
    if (BeforePost) BeforePost(*this);
    for (const auto& f : fields_) {
        // Filled before the required check, so a required counter field without a value passes on
        // insert.
        if (f->DataType() == ftAutoInc && buffer_[static_cast<size_t>(f->Index())].isNull() &&
            state_ == dsInsert)
            buffer_[static_cast<size_t>(f->Index())] = FieldValue(store_->nextAutoInc());
        if (f->Required() && buffer_[static_cast<size_t>(f->Index())].isNull())
            throw EDatabaseError(
                QStringLiteral("O campo '%1' precisa ter um valor").arg(f->DisplayLabel()));
    }
    const bool inserting = state_ == dsInsert;
    // Another cursor on these records may have deleted the one being edited,
    // or emptied them all: the edit then has nowhere to go.
    if (!inserting && (editStore_ != store_->identity() || !store_->live(editRecord_)))
        throw EDatabaseError(
            QStringLiteral("O registro em edição em %1 foi excluído por outro cursor; a alteração "
                           "não foi gravada")
                .arg(Name()));
    // An insert under an index waits for its place until positions are asked
    // for (a fill sorts its records in one go); anything else finds it now.
    if (!inserting || order_.empty() || !viewValid_ || viewVersion_ != store_->version())
        ensureView();
    const bool viewWasCurrent = viewValid_ && viewVersion_ == store_->version();
    // A record whose place in a lookup index may change leaves the indexes
    // while it still holds the values it was indexed with.
    bool reindex = inserting;
    if (!inserting && viewWasCurrent && pos_ >= 0 && view_[pos_] == editRecord_ &&
        movesInLookups(editRecord_, buffer_)) {
        for (auto& index : lookups_)
            if (index->built()) index->remove(editRecord_, viewLess());
        reindex = true;
    }
    int record;
    if (inserting) {
        // If the record to insert before has been deleted meanwhile, the new one goes to the end.
        if (insertBefore_ >= 0 && store_->live(insertBefore_))
            record = store_->insertBefore(insertBefore_, std::move(buffer_));
        else
            record = store_->append(std::move(buffer_), true);
    } else {
        record = editRecord_;
        store_->modify(record, std::move(buffer_));
    }
    buffer_.clear();
    modified_ = false;
    insertBefore_ = -1;
    const int oldPos = pos_;
    const bool shown = placeInView(record, !inserting, viewWasCurrent);
    // Done after the write, so the record is indexed under its new values. A record that the
    // filter hides stays out, as the indexes cover the view.
    if (reindex && shown)
        for (auto& index : lookups_)
            if (index->built()) index->add(record, viewLess());
    bof_ = eof_ = false;
    if (view_.empty() && pending_.empty()) bof_ = eof_ = true;
    setState(dsBrowse);
    storeChanged();
    // An edit that stays in place needs one row refreshed; an insert or a move shifts others, so
    // the whole is refreshed.
    if (!inserting && pos_ == oldPos && curRecord_ == record)
        notifyRecord(pos_);
    else
        notifyChanged();
    if (AfterPost) AfterPost(*this);
}

// Places a record just written without rebuilding a current view, and returns whether the view
// holds it. The paths take over the store's new version; without that the next ensureView would
// rebuild everything.
bool TClientDataSet::placeInView(int record, bool wasInView, bool viewWasCurrent) {
    if (!viewWasCurrent) {
        curRecord_ = record;
        viewValid_ = false;
        rebuildView();
        return curRecord_ == record;
    }
    const bool unordered = order_.empty() && !filtered_;
    if (wasInView && unordered) {
        viewVersion_ = store_->version();
        return true;  // an edit keeps its place in the natural order
    }
    // Holds the filter's answer, so the callback is not run a second time for a refused insert.
    std::optional<bool> accepted;
    if (!wasInView && !order_.empty()) {
        accepted = accepts(record);
        if (*accepted) {
            pending_.push_back(record);  // placed by settlePending
            pos_ = -1;
            curRecord_ = record;
            viewVersion_ = store_->version();
            return true;
        }
        // Earlier waiting inserts have left pos_ at -1; placing them gives the step to a neighbour
        // below a real position.
        if (!pending_.empty()) settlePending();
    }
    if (wasInView && pos_ >= 0 && pos_ < view_.size() && view_[pos_] == record) {
        const int last = view_.size() - 1;
        // The record stays if it sorts neither before its left neighbour nor after its right one.
        // With keys 10, 20, 30, changing 20 to 25 keeps the place; changing it to 35 takes the
        // record out and puts it back at the end.
        bool inPlace = (pos_ == 0 || !lessInView(record, view_[pos_ - 1])) &&
                       (pos_ == last || !lessInView(view_[pos_ + 1], record));
        if (inPlace && accepts(record)) {
            viewVersion_ = store_->version();
            return true;
        }
        view_.erase(pos_);
    }
    if (accepted ? *accepted : accepts(record)) {
        int at;
        if (order_.empty() &&
            (view_.empty() || store_->meta(view_.back()).order < store_->meta(record).order))
            at = view_.size();  // appended in natural order
        else
            at = view_.lowerBound([&](int id) { return lessInView(id, record); });
        view_.insert(at, record);
        pos_ = at;
        curRecord_ = record;
    } else {
        // The posted record no longer passes the filter: the cursor goes to its neighbour.
        if (view_.empty()) {
            pos_ = curRecord_ = -1;
        } else {
            pos_ = std::clamp(pos_, 0, view_.size() - 1);
            curRecord_ = view_[pos_];
        }
        viewValid_ = true;
        viewVersion_ = store_->version();
        return false;
    }
    viewValid_ = true;
    viewVersion_ = store_->version();
    return true;
}

// The store was not touched, so dropping the buffer is enough. The notice lets attached views show
// the stored values again.
void TClientDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    buffer_.clear();
    modified_ = false;
    insertBefore_ = -1;
    setState(dsBrowse);
    notifyCursor();
}

// A record being inserted is not in the store yet, so deleting it means cancelling. For one being
// edited, the changes are dropped first and then the record is removed.
void TClientDataSet::Delete() {
    checkActive();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (state_ == dsEdit) Cancel();
    ensureView();
    if (curRecord_ < 0)
        throw EDatabaseError(
            QStringLiteral("Não é possível excluir: a tabela %1 está vazia").arg(Name()));
    const int record = curRecord_;
    const bool viewWasCurrent = viewValid_ && viewVersion_ == store_->version();
    const bool inView = viewWasCurrent && pos_ >= 0 && view_[pos_] == record;
    // Removal from an index compares stored values, so it comes before the store gives up the
    // record.
    if (inView)
        for (auto& index : lookups_)
            if (index->built()) index->remove(record, viewLess());
    store_->remove(record);
    if (inView) {
        view_.erase(pos_);
        viewVersion_ = store_->version();
        if (view_.empty()) {
            pos_ = curRecord_ = -1;
        } else {
            // The following record slides into this position. After deleting the last of five,
            // min(4, 3) steps back to the new last one.
            pos_ = std::min(pos_, view_.size() - 1);
            curRecord_ = view_[pos_];
        }
    } else {
        curRecord_ = -1;
        viewValid_ = false;
        rebuildView();
    }
    bof_ = eof_ = view_.empty();
    storeChanged();
    notifyChanged();
    if (AfterScroll) AfterScroll(*this);
}

// Values go to the fields by position. Surplus values are ignored, and fields without one keep
// null or what OnNewRecord gave them.
void TClientDataSet::AppendRecord(const std::vector<FieldValue>& values) {
    Append();
    for (size_t i = 0; i < values.size() && i < fields_.size(); ++i)
        fields_[i]->setValue(values[i]);
    Post();
}

TUpdateStatus TClientDataSet::UpdateStatus() const {
    checkActive();
    if (state_ == dsInsert) return usInserted;
    ensureView();
    if (curRecord_ < 0) return usUnmodified;
    switch (store_->meta(curRecord_).state) {
        case DataStore::Inserted:
            return usInserted;
        case DataStore::Modified:
            return usModified;
        case DataStore::Deleted:
            return usDeleted;
        default:
            return usUnmodified;
    }
}

const FieldValue& TClientDataSet::currentValue(int fieldIndex) const {
    // Tested before ensureView: a filter callback runs while the view is being built, and going
    // further would start that build again.
    if (evalRecord_ >= 0) return store_->cell(evalRecord_, fieldIndex);
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert) return buffer_[static_cast<size_t>(fieldIndex)];
    ensureView();
    if (curRecord_ < 0) return nullValue();
    // Notes the field for readAhead. Indexes from 64 on do not fit the mask, and shifting that far
    // would be undefined.
    if (fieldIndex < 64) readFields_ |= quint64(1) << fieldIndex;
    return store_->cell(curRecord_, fieldIndex);
}

// The value reaches buffer_ only; the store and the other cursors see it after Post.
void TClientDataSet::setCurrentValue(int fieldIndex, FieldValue&& value) {
    checkActive();
    if (state_ != dsEdit && state_ != dsInsert)
        throw EDatabaseError(
            QStringLiteral("A tabela %1 não está em modo de edição ou inclusão").arg(Name()));
    const TField& f = *fields_[static_cast<size_t>(fieldIndex)];
    if (f.ReadOnly())
        throw EDatabaseError(
            QStringLiteral("O campo '%1' não pode ser modificado").arg(f.FieldName()));
    buffer_[static_cast<size_t>(fieldIndex)] = std::move(value);
    modified_ = true;
    // A new record has no row to refresh, so an insert sends nothing. The receivers test saves the
    // call when nothing is connected.
    if (state_ == dsEdit && receivers(SIGNAL(recordChanged(int))) > 0) notifyRecord(pos_);
}

// Reads a row without moving the cursor. The row being edited comes from the buffer, so its
// changes show before Post; a closed table or a row out of range gives null.
const FieldValue& TClientDataSet::valueAt(int row, int fieldIndex) const {
    if (!Active()) return nullValue();
    ensureView();
    if (row < 0 || row >= view_.size()) return nullValue();
    if (state_ == dsEdit && row == pos_) return buffer_[static_cast<size_t>(fieldIndex)];
    return store_->cell(view_[row], fieldIndex);
}

// --- Order and filter

void TClientDataSet::setOrder(const QString& indexName, const QString& fieldNames) {
    // On a closed table the names are just stored and are checked when it opens. On an open one a
    // wrong name brings back the old order and raises. The current record stays current, since the
    // rebuild looks it up again.
    if (Active()) checkBrowseMode();
    const QString oldName = indexName_, oldFields = indexFieldNames_;
    indexName_ = indexName;
    indexFieldNames_ = fieldNames;
    if (!Active()) return;
    try {
        compileOrder();
    } catch (...) {
        indexName_ = oldName;
        indexFieldNames_ = oldFields;
        compileOrder();
        throw;
    }
    viewValid_ = false;
    ensureView();
    notifyChanged();
}

void TClientDataSet::setIndexName(const QString& name) {
    setOrder(name, QString());
}

void TClientDataSet::setIndexFieldNames(const QString& fields) {
    setOrder(QString(), fields);
}

// Runs the filter and the sort again, as is needed when the filter callback depends on values
// outside the table.
void TClientDataSet::Refresh() {
    if (!Active()) return;
    checkBrowseMode();
    viewValid_ = false;
    ensureView();
    notifyChanged();
}

void TClientDataSet::setFilter(const QString& expression) {
    if (Active()) checkBrowseMode();
    QString old = filterText_;
    filterText_ = expression;
    // While filtering is off the text is not compiled, so a mistake in it shows up only when
    // filtering is turned on.
    if (!Active() || !filtered_) return;
    try {
        compileFilter();
    } catch (...) {
        filterText_ = old;
        compileFilter();
        throw;
    }
    viewValid_ = false;
    First();
    notifyChanged();
}

void TClientDataSet::setFiltered(bool on) {
    if (Active()) checkBrowseMode();
    if (filtered_ == on) return;
    // Set before compileFilter, which reads it. A failure leaves filtering off, with no filter in
    // force.
    filtered_ = on;
    if (!Active()) return;
    try {
        compileFilter();
    } catch (...) {
        filtered_ = false;
        filter_.reset();
        throw;
    }
    viewValid_ = false;
    First();
    notifyChanged();
}

void TClientDataSet::setFilterOptions(TFilterOptions options) {
    if (Active()) checkBrowseMode();
    filterOptions_ = options;
    if (!Active() || !filtered_) return;
    compileFilter();
    viewValid_ = false;
    First();
    notifyChanged();
}

void TClientDataSet::setOnFilterRecord(FilterCallback callback) {
    if (Active()) checkBrowseMode();
    onFilter_ = std::move(callback);
    if (!Active() || !filtered_) return;
    viewValid_ = false;
    First();
    notifyChanged();
}

// --- Lookups

bool TClientDataSet::matches(int record, const std::vector<int>& fields,
                             const std::vector<FieldValue>& values, TLocateOptions options) const {
    const bool ci = options & loCaseInsensitive;
    const bool partial = options & loPartialKey;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldValue& cell = store_->cell(record, fields[i]);
        const FieldValue& want = values[i];
        // A wanted null finds only a null cell. A wanted empty text is another case and, as shown
        // below, finds null texts too.
        if (want.isNull()) {
            if (!cell.isNull()) return false;
            continue;
        }
        if (const QString* w = want.text()) {
            // A text field that is null matches an empty text.
            const QString* c = cell.text();
            QStringView have = c ? QStringView(*c) : QStringView();
            if (partial) {
                if (!startsWithText(have, *w, ci)) return false;
            } else if (ci) {
                if (!sameTextIgnoringCase(have, *w)) return false;
            } else if (have != QStringView(*w)) {
                return false;
            }
            continue;
        }
        if (cell != want) return false;
    }
    return true;
}

int TClientDataSet::findFirst(const QString& keyFields, const std::vector<FieldValue>& values,
                              TLocateOptions options) const {
    // Returns a position in the view, not a record id, or -1 when nothing matches.
    std::vector<int> fields = resolveFields(keyFields);
    if (fields.size() != values.size())
        throw EDatabaseError(QStringLiteral("A pesquisa em %1 tem %2 campos e %3 valores")
                                 .arg(Name())
                                 .arg(fields.size())
                                 .arg(values.size()));
    // Each value in the kind of its field, so the scan compares like with like.
    std::vector<FieldValue> wanted;
    wanted.reserve(values.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        const TField& f = *fields_[static_cast<size_t>(fields[i])];
        const FieldValue& v = values[i];
        if (v.isNull()) {
            wanted.emplace_back();
        } else if (isTextType(f.DataType())) {
            wanted.emplace_back(v.text() ? *v.text() : v.toString());
        } else {
            try {
                FieldValue c = f.convert(v);
                // A value that becomes null in conversion finds nothing; otherwise it would match
                // the null cells.
                if (c.isNull()) return -1;
                wanted.push_back(std::move(c));
            } catch (const EConvertError&) {
                return -1;  // no record can hold it
            }
        }
    }
    ensureView();
    if (LookupIndex* index = lookupFor(fields, wanted, options)) {
        // The index gives a record id, which is checked again and turned into a position. A
        // negative answer is final and saves the walk.
        const int record = index->find(wanted);
        if (record < 0) return -1;
        if (matches(record, fields, wanted, options)) return positionOf(record);
        // Values the index holds alike but a lookup does not (not-a-number): walk.
    }
    for (int p = 0; p < view_.size(); ++p)
        if (matches(view_[p], fields, wanted, options)) return p;
    return -1;
}

LookupIndex* TClientDataSet::lookupFor(const std::vector<int>& fields,
                                       const std::vector<FieldValue>& wanted,
                                       TLocateOptions options) const {
    // A partial key matches a range that is not in the view's order, and a
    // null text matches only null where the index holds it alike with empty.
    if (options & loPartialKey) return nullptr;
    for (size_t i = 0; i < fields.size(); ++i)
        if (wanted[i].isNull() && isTextType(fields_[static_cast<size_t>(fields[i])]->DataType()))
            return nullptr;
    const bool ci = options & loCaseInsensitive;
    // lookups_ runs from the least to the most recently used. A known index moves to the end, so
    // with A, B, C a request for A gives B, C, A; a new one is added there, and a ninth pushes out
    // the first.
    auto it = std::find_if(lookups_.begin(), lookups_.end(),
                           [&](const auto& index) { return index->covers(fields, ci); });
    if (it == lookups_.end()) {
        // The ones least recently asked for go first.
        constexpr size_t kKept = 8;
        if (lookups_.size() >= kKept) lookups_.erase(lookups_.begin());
        lookups_.push_back(std::make_unique<LookupIndex>(*store_, fields, ci));
    } else {
        std::rotate(it, it + 1, lookups_.end());
    }
    LookupIndex& index = *lookups_.back();
    // A single lookup walks the view; the index pays off from the second on.
    if (!index.built() && ++index.uses < 2) return nullptr;

    // Built from view_ as it stands, so ensureView must have run before.
    if (!index.built()) index.build(view_);
    return &index;
}

// Tells whether an edit can change what an index holds or its order: the index fields are the
// search key, and the sort keys set the record's place in the view. Without a built index there is
// nothing to update.
bool TClientDataSet::movesInLookups(int record, const std::vector<FieldValue>& values) const {
    bool any = false;
    for (const auto& index : lookups_) any = any || index->built();
    if (!any) return false;
    if (filtered_) return true;  // it may leave the view
    auto changed = [&](int field) {
        return store_->cell(record, field) != values[static_cast<size_t>(field)];
    };
    for (const SortKey& k : order_)
        if (changed(k.field)) return true;
    for (const auto& index : lookups_)
        if (index->built())
            for (int f : index->fields())
                if (changed(f)) return true;
    return false;
}

void TClientDataSet::dropLookups() const {
    lookups_.clear();
}

bool TClientDataSet::Locate(const QString& keyFields, const FieldValue& value,
                            TLocateOptions options) {
    return Locate(keyFields, std::vector<FieldValue>{value}, options);
}

bool TClientDataSet::Locate(const QString& keyFields, const std::vector<FieldValue>& values,
                            TLocateOptions options) {
    // Goes to the first match in view order; without one the cursor stays. A hit on the current
    // record still gives notice, so AfterScroll runs then too.
    checkBrowseMode();
    int p = findFirst(keyFields, values, options);
    if (p < 0) return false;
    bof_ = eof_ = false;
    if (p != pos_)
        moveTo(p);
    else
        notifyCursor();
    return true;
}

FieldValue TClientDataSet::Lookup(const QString& keyFields, const std::vector<FieldValue>& values,
                                  const QString& resultField) {
    // Searches like Locate but leaves the cursor alone. The result field is resolved first, so a
    // wrong name raises even when nothing matches; no match gives null.
    checkBrowseMode();
    int result = FieldByName(resultField).Index();
    int p = findFirst(keyFields, values, 0);
    if (p < 0) return {};
    return store_->cell(view_[p], result);
}

// --- Bookmarks

TBookmark TClientDataSet::GetBookmark() const {
    // A bookmark holds the record's id and the store's identity, so it outlives a new order and
    // also works in another cursor on the same store.
    if (!Active()) return {};
    ensureView();
    if (curRecord_ < 0) return {};
    return TBookmark(store_->identity(), curRecord_);
}

bool TClientDataSet::BookmarkValid(const TBookmark& bookmark) const {
    if (!Active() || bookmark.isEmpty() || bookmark.store_ != store_->identity() ||
        !store_->live(bookmark.record_))
        return false;
    // A live record that the filter hides counts as invalid, since the cursor cannot stand on it.
    ensureView();
    return positionOf(bookmark.record_) >= 0;
}

void TClientDataSet::GotoBookmark(const TBookmark& bookmark) {
    // Comes before the validity test, as posting an edit may push the bookmarked record out of the
    // filter.
    checkBrowseMode();
    if (!BookmarkValid(bookmark))
        throw EDatabaseError(QStringLiteral("Registro não encontrado em %1").arg(Name()));
    const int at = positionOf(bookmark.record_);
    bof_ = eof_ = false;
    moveTo(at);
}

// --- Clone

void TClientDataSet::CloneCursor(TClientDataSet& source, bool reset, bool keepSettings) {
    // Both cursors then share one store, so a record posted through one shows in the other, while
    // position, order and filter stay separate. reset clears this cursor's settings and goes
    // before keepSettings; with neither, the source's settings are copied.
    source.checkActive();
    if (&source == this) return;
    Close();
    fieldDefs_ = source.store_->defs();
    rebuildFields();
    for (size_t i = 0; i < fields_.size() && i < source.fields_.size(); ++i) {
        TField& mine = *fields_[i];
        const TField& theirs = *source.fields_[i];
        mine.displayLabel_ = theirs.displayLabel_;
        mine.displayFormat_ = theirs.displayFormat_;
        mine.editFormat_ = theirs.editFormat_;
        mine.displayWidth_ = theirs.displayWidth_;
        mine.visible_ = theirs.visible_;
        mine.readOnly_ = theirs.readOnly_;
    }
    if (reset) {
        indexName_.clear();
        indexFieldNames_.clear();
        filterText_.clear();
        filtered_ = false;
        filterOptions_ = 0;
        onFilter_ = nullptr;
    } else if (!keepSettings) {
        indexDefs_ = source.indexDefs_;
        indexName_ = source.indexName_;
        indexFieldNames_ = source.indexFieldNames_;
        filterText_ = source.filterText_;
        filtered_ = source.filtered_;
        filterOptions_ = source.filterOptions_;
        onFilter_ = source.onFilter_;
    }
    logChanges_ = source.logChanges_;
    openStore(source.store_);
}

// --- Views

void TClientDataSet::DisableControls() {
    ++controlsDisabled_;
}

// Calls nest, and attached views hear once, when the count is back at zero. A surplus call is
// ignored.
void TClientDataSet::EnableControls() {
    if (controlsDisabled_ == 0) return;
    if (--controlsDisabled_ == 0) {
        pendingNotify_ = false;
        emit dataSetChanged();
        emit cursorMoved();
    }
}

void TClientDataSet::notifyChanged() {
    if (controlsDisabled_ > 0) {
        pendingNotify_ = true;
        return;
    }
    emit dataSetChanged();
}

void TClientDataSet::notifyRecord(int pos) {
    if (controlsDisabled_ > 0) {
        pendingNotify_ = true;
        return;
    }
    emit recordChanged(pos);
}

// Disabled controls silence the signal but not AfterScroll, so its handler still runs for each
// move.
void TClientDataSet::notifyCursor() {
    if (controlsDisabled_ == 0) emit cursorMoved();
    if (AfterScroll) AfterScroll(*this);
}

// --- Data packets

void TClientDataSet::setLogChanges(bool on) {
    // The setting reaches the shared store, so it applies to the other cursors as well. On a
    // closed table it is kept for CreateDataSet.
    logChanges_ = on;
    if (store_) store_->setLogChanges(on);
}

void TClientDataSet::MergeChangeLog() {
    checkActive();
    store_->mergeChangeLog();
    if (viewValid_) viewVersion_ = store_->version();
    storeChanged();
}

int TClientDataSet::ChangeCount() const {
    checkActive();
    return store_->changeCount();
}

QByteArray TClientDataSet::XMLData() {
    // Posts a changed edit first, so the packet includes it.
    checkBrowseMode();
    return DataPacket::write(*this);
}

void TClientDataSet::setXMLData(const QByteArray& xml) {
    // An open edit belongs to the data being replaced and is dropped. The packet is read before
    // Close, so if reading throws, the present records are still there.
    if (Active() && state_ != dsBrowse) Cancel();
    DataPacket::Loaded loaded = DataPacket::read(*this, xml);
    Close();
    fieldDefs_ = loaded.store->defs();
    rebuildFields();
    openStore(std::move(loaded.store));
}

void TClientDataSet::SaveToFile(const QString& fileName) {
    // The bytes are ready before the file is opened, and QSaveFile puts them in place only on
    // commit(), so a failed write leaves the former file as it was.
    QByteArray bytes = XMLData();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EDatabaseError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                 .arg(fileName, file.errorString()));
}

void TClientDataSet::LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                                 .arg(fileName, file.errorString()));
    QByteArray bytes = file.readAll();
    try {
        setXMLData(bytes);
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(QStringLiteral("Arquivo %1: %2").arg(fileName, e.text()));
    }
}

}  // namespace zefra
