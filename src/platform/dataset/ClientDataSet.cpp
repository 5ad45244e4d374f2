#include "platform/dataset/ClientDataSet.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/dataset/Collation.h"
#include "platform/dataset/DataPacket.h"
#include "platform/dataset/DataStore.h"
#include "platform/dataset/FilterExpression.h"
#include "platform/regional/Regional.h"

namespace zefra {

namespace {

template <typename T>
int cmp3(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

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

const FieldValue& TClientDataSet::nullValue() {
    static const FieldValue v;
    return v;
}

// --- Structure

TField* TClientDataSet::FindField(const QString& name) const {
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

void TClientDataSet::rebuildFields() {
    std::vector<std::unique_ptr<TField>> old = std::move(fields_);
    fields_.clear();
    fieldByExactName_.clear();
    fieldByLowerName_.clear();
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
    ensureView();
    pos_ = view_.empty() ? -1 : 0;
    curRecord_ = pos_ < 0 ? -1 : view_[0];
    bof_ = true;
    eof_ = view_.empty();
    notifyChanged();
    emit stateChanged();
}

void TClientDataSet::detachStore() {
    if (!store_) return;
    auto& c = store_->cursors;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    store_.reset();
}

void TClientDataSet::Close() {
    if (!Active()) return;
    buffer_.clear();
    modified_ = false;
    detachStore();
    state_ = dsInactive;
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

void TClientDataSet::EmptyDataSet() {
    checkActive();
    if (state_ != dsBrowse) Cancel();
    store_->clear();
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
    for (TClientDataSet* c : store_->cursors) {
        if (c == this) continue;
        c->viewValid_ = false;
        c->notifyChanged();
    }
}

void TClientDataSet::ensureView() const {
    if (!store_) return;
    if (!viewValid_ || viewVersion_ != store_->version()) rebuildView();
}

bool TClientDataSet::accepts(int record) const {
    if (!filtered_) return true;
    if (filter_ && !filter_->accepts(store_->columns(), record)) return false;
    if (onFilter_) {
        int saved = evalRecord_;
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

namespace {

// Index keys are byte strings whose memcmp order is lessInView's order: per
// field a null/value marker and the value (texts through their sort key,
// numbers big-endian with the sign flipped); a descending field's bytes inverted.
void put64(unsigned char*& p, quint64 v) {
    for (int shift = 56; shift >= 0; shift -= 8)
        *p++ = static_cast<unsigned char>((v >> shift) & 0xFF);
}

quint64 signedKey(qint64 v) {
    return static_cast<quint64>(v) ^ (quint64(1) << 63);
}

// At most this many bytes for one cell's key.
size_t cellKeyBound(const FieldValue& v, bool caseInsensitive) {
    switch (v.kind()) {
        case FieldValue::Kind::Null:
            return 1;
        case FieldValue::Kind::Text:
            return 1 + sortKeyBytes(v.text()->size(), caseInsensitive);
        case FieldValue::Kind::Boolean:
            return 2;
        case FieldValue::Kind::Bytes:
            return 1 + 2 * static_cast<size_t>(v.bytes()->size()) + 1;
        default:
            return 9;
    }
}

unsigned char* writeCellKey(const FieldValue& v, bool descending, bool caseInsensitive,
                            unsigned char* p) {
    unsigned char* start = p;
    if (v.isNull()) {
        *p++ = 1;
    } else {
        *p++ = 2;
        switch (v.kind()) {
            case FieldValue::Kind::Text:
                p = writeSortKey(*v.text(), caseInsensitive, p);
                break;
            case FieldValue::Kind::Integer:
                put64(p, signedKey(*v.integer()));
                break;
            case FieldValue::Kind::Money:
                put64(p, signedKey(v.money()->raw()));
                break;
            case FieldValue::Kind::Float: {
                quint64 bits;
                double d = *v.real();
                std::memcpy(&bits, &d, sizeof bits);
                put64(p, (bits >> 63) ? ~bits : bits ^ (quint64(1) << 63));
                break;
            }
            case FieldValue::Kind::Date:
                put64(p, signedKey(v.date()->toJulianDay()));
                break;
            case FieldValue::Kind::DateTime:
                put64(p, signedKey(v.dateTime()->toMSecsSinceEpoch()));
                break;
            case FieldValue::Kind::Time:
                put64(p, static_cast<quint64>(v.time()->msecsSinceStartOfDay()));
                break;
            case FieldValue::Kind::Boolean:
                *p++ = *v.boolean() ? 2 : 1;
                break;
            case FieldValue::Kind::Bytes:
                for (char c : *v.bytes()) {
                    *p++ = static_cast<unsigned char>(((static_cast<unsigned char>(c) >> 4) & 0xF) +
                                                      1);
                    *p++ = static_cast<unsigned char>((static_cast<unsigned char>(c) & 0xF) + 1);
                }
                *p++ = 0;
                break;
            case FieldValue::Kind::Null:
                break;
        }
    }
    if (descending)
        for (unsigned char* q = start; q < p; ++q) *q = static_cast<unsigned char>(0xFF - *q);
    return p;
}

// Keys are sorted 16 bytes at a time: entries are ordered on the chunk at a
// depth (held in the entry, so the sort stays in cache), then each run that
// ties on it is sorted on the next chunk. Common beginnings are read once per
// level instead of once per comparison.
struct SortEntry {
    quint64 hi = 0, lo = 0;  // the chunk at the current depth, big-endian, zero-padded
    const unsigned char* key = nullptr;
    size_t len = 0;
    quint64 order = 0;
    int id = -1;
};

void loadChunk(SortEntry& e, size_t depth) {
    unsigned char buf[16] = {};
    if (depth < e.len) std::memcpy(buf, e.key + depth, std::min<size_t>(16, e.len - depth));
    quint64 hi = 0, lo = 0;
    for (int b = 0; b < 8; ++b) hi = (hi << 8) | buf[b];
    for (int b = 8; b < 16; ++b) lo = (lo << 8) | buf[b];
    e.hi = hi;
    e.lo = lo;
}

void sortEntries(SortEntry* first, SortEntry* last, size_t depth) {
    if (last - first < 2) return;
    for (SortEntry* e = first; e < last; ++e) loadChunk(*e, depth);
    const size_t end = depth + 16;
    std::sort(first, last, [end](const SortEntry& x, const SortEntry& y) {
        if (x.hi != y.hi) return x.hi < y.hi;
        if (x.lo != y.lo) return x.lo < y.lo;
        // Equal chunks: a key that ends here is the other's beginning.
        bool ex = x.len <= end, ey = y.len <= end;
        if (ex != ey) return ex;
        if (!ex) return false;  // decided by the next chunk
        if (x.len != y.len) return x.len < y.len;
        return x.order < y.order;
    });
    for (SortEntry* p = first; p < last;) {
        SortEntry* q = p + 1;
        if (p->len > end) {
            while (q < last && q->hi == p->hi && q->lo == p->lo) ++q;
            sortEntries(p, q, end);
        }
        p = q;
    }
}

}  // namespace

void TClientDataSet::sortView() const {
    // One key per record, built once, instead of comparing cells at every step
    // of the sort; the keys order exactly as lessInView does.
    const size_t n = view_.size();
    size_t bound = 0;
    for (int id : view_)
        for (const SortKey& k : order_)
            bound += cellKeyBound(store_->cell(id, k.field), k.caseInsensitive);
    std::vector<unsigned char> pool(bound);
    std::vector<SortEntry> entries(n);
    unsigned char* p = pool.data();
    for (size_t i = 0; i < n; ++i) {
        SortEntry& e = entries[i];
        e.key = p;
        for (const SortKey& k : order_)
            p = writeCellKey(store_->cell(view_[i], k.field), k.descending, k.caseInsensitive, p);
        e.len = static_cast<size_t>(p - e.key);
        e.order = store_->meta(view_[i]).order;
        e.id = view_[i];
    }
    sortEntries(entries.data(), entries.data() + n, 0);
    for (size_t i = 0; i < n; ++i) view_[i] = entries[i].id;
}

bool TClientDataSet::lessInView(int a, int b) const {
    for (const SortKey& k : order_) {
        int c = compareCells(store_->cell(a, k.field), store_->cell(b, k.field), k);
        if (c != 0) return k.descending ? c > 0 : c < 0;
    }
    return store_->meta(a).order < store_->meta(b).order;
}

void TClientDataSet::rebuildView() const {
    const int keep = curRecord_;
    const int keepPos = pos_;
    const auto& natural = store_->natural();
    view_.clear();
    if (!filtered_) {
        view_ = natural;
    } else {
        view_.reserve(natural.size());
        constexpr size_t ahead = 16;
        for (size_t i = 0; i < natural.size(); ++i) {
            if (filter_ && i + ahead < natural.size())
                filter_->prefetch(store_->columns(), natural[i + ahead]);
            if (accepts(natural[i])) view_.push_back(natural[i]);
        }
    }
    if (!order_.empty()) sortView();
    viewValid_ = true;
    viewVersion_ = store_->version();
    pos_ = -1;
    if (keep >= 0 && store_->live(keep)) {
        auto it = std::find(view_.begin(), view_.end(), keep);
        if (it != view_.end()) pos_ = static_cast<int>(it - view_.begin());
    }
    if (pos_ < 0 && !view_.empty())
        pos_ = std::clamp(keepPos, 0, static_cast<int>(view_.size()) - 1);
    curRecord_ = pos_ < 0 ? -1 : view_[static_cast<size_t>(pos_)];
    if (view_.empty()) {
        bof_ = eof_ = true;
    } else if (eof_ && bof_) {
        eof_ = false;  // it was empty and has records now
    }
}

std::vector<int> TClientDataSet::resolveFields(const QString& names) const {
    std::vector<int> out;
    for (const QString& n : splitNames(names)) out.push_back(FieldByName(n).Index());
    return out;
}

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

void TClientDataSet::compileFilter() {
    filter_.reset();
    if (filtered_ && store_ && !filterText_.trimmed().isEmpty())
        filter_ = std::make_unique<FilterExpression>(filterText_, store_->defs(),
                                                     filterOptions_ & foCaseInsensitive,
                                                     !(filterOptions_ & foNoPartialCompare));
}

// --- Cursor

void TClientDataSet::moveTo(int pos) {
    ensureView();
    if (view_.empty()) {
        pos_ = curRecord_ = -1;
        bof_ = eof_ = true;
    } else {
        pos_ = std::clamp(pos, 0, static_cast<int>(view_.size()) - 1);
        curRecord_ = view_[static_cast<size_t>(pos_)];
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
    moveTo(static_cast<int>(view_.size()) - 1);
    eof_ = true;
    bof_ = view_.empty();
}

void TClientDataSet::Next() {
    checkBrowseMode();
    ensureView();
    if (view_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    if (pos_ >= static_cast<int>(view_.size()) - 1) {
        eof_ = true;
        return;
    }
    bof_ = eof_ = false;
    moveTo(pos_ + 1);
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

int TClientDataSet::MoveBy(int distance) {
    checkBrowseMode();
    ensureView();
    if (view_.empty()) {
        bof_ = eof_ = true;
        return 0;
    }
    int last = static_cast<int>(view_.size()) - 1;
    int target = std::clamp(pos_ + distance, 0, last);
    int moved = target - pos_;
    bof_ = eof_ = false;
    if (distance > 0 && pos_ + distance > last) eof_ = true;
    if (distance < 0 && pos_ + distance < 0) bof_ = true;
    if (moved != 0) moveTo(target);
    return moved;
}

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

int TClientDataSet::RecNo() const {
    if (!Active() || state_ == dsInsert) return -1;
    ensureView();
    return pos_ < 0 ? -1 : pos_ + 1;
}

void TClientDataSet::setRecNo(int recNo) {
    checkBrowseMode();
    ensureView();
    if (recNo < 1 || recNo > static_cast<int>(view_.size())) return;
    bof_ = eof_ = false;
    if (recNo - 1 != pos_) moveTo(recNo - 1);
}

int TClientDataSet::RecordCount() const {
    checkActive();
    ensureView();
    return static_cast<int>(view_.size());
}

// --- Editing

void TClientDataSet::setState(TDataSetState s) {
    if (state_ == s) return;
    state_ = s;
    emit stateChanged();
}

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
    insertBefore_ = curRecord_;
    modified_ = false;
    setState(dsInsert);
    if (OnNewRecord) OnNewRecord(*this);
    modified_ = false;
}

void TClientDataSet::Edit() {
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert) return;
    ensureView();
    if (curRecord_ < 0) {
        Insert();
        return;
    }
    buffer_ = store_->row(curRecord_);
    modified_ = false;
    setState(dsEdit);
}

void TClientDataSet::Post() {
    checkActive();
    if (state_ != dsEdit && state_ != dsInsert) return;
    if (BeforePost) BeforePost(*this);
    for (const auto& f : fields_) {
        if (f->DataType() == ftAutoInc && buffer_[static_cast<size_t>(f->Index())].isNull() &&
            state_ == dsInsert)
            buffer_[static_cast<size_t>(f->Index())] = FieldValue(store_->nextAutoInc());
        if (f->Required() && buffer_[static_cast<size_t>(f->Index())].isNull())
            throw EDatabaseError(
                QStringLiteral("O campo '%1' precisa ter um valor").arg(f->DisplayLabel()));
    }
    ensureView();
    const bool viewWasCurrent = viewValid_ && viewVersion_ == store_->version();
    const bool inserting = state_ == dsInsert;
    int record;
    if (inserting) {
        if (insertBefore_ >= 0 && store_->live(insertBefore_))
            record = store_->insertBefore(insertBefore_, std::move(buffer_));
        else
            record = store_->append(std::move(buffer_), true);
    } else {
        record = curRecord_;
        store_->modify(record, std::move(buffer_));
    }
    buffer_.clear();
    modified_ = false;
    insertBefore_ = -1;
    const int oldPos = pos_;
    placeInView(record, !inserting, viewWasCurrent);
    bof_ = eof_ = false;
    if (view_.empty()) bof_ = eof_ = true;
    setState(dsBrowse);
    storeChanged();
    if (!inserting && pos_ == oldPos && curRecord_ == record)
        notifyRecord(pos_);
    else
        notifyChanged();
    if (AfterPost) AfterPost(*this);
}

void TClientDataSet::placeInView(int record, bool wasInView, bool viewWasCurrent) {
    if (!viewWasCurrent) {
        curRecord_ = record;
        viewValid_ = false;
        rebuildView();
        return;
    }
    const bool unordered = order_.empty() && !filtered_;
    if (wasInView && unordered) {
        viewVersion_ = store_->version();
        return;  // an edit keeps its place in the natural order
    }
    if (wasInView && pos_ >= 0 && pos_ < static_cast<int>(view_.size()) &&
        view_[static_cast<size_t>(pos_)] == record) {
        const int last = static_cast<int>(view_.size()) - 1;
        bool inPlace = (pos_ == 0 || !lessInView(record, view_[static_cast<size_t>(pos_ - 1)])) &&
                       (pos_ == last || !lessInView(view_[static_cast<size_t>(pos_ + 1)], record));
        if (inPlace && accepts(record)) {
            viewVersion_ = store_->version();
            return;
        }
        view_.erase(view_.begin() + pos_);
    }
    if (accepts(record)) {
        std::vector<int>::iterator at;
        if (order_.empty()) {
            if (view_.empty() || store_->meta(view_.back()).order < store_->meta(record).order) {
                at = view_.end();
            } else {
                quint64 key = store_->meta(record).order;
                at = std::lower_bound(view_.begin(), view_.end(), key, [this](int id, quint64 k) {
                    return store_->meta(id).order < k;
                });
            }
        } else {
            at = std::lower_bound(view_.begin(), view_.end(), record,
                                  [this](int a, int b) { return lessInView(a, b); });
        }
        at = view_.insert(at, record);
        pos_ = static_cast<int>(at - view_.begin());
        curRecord_ = record;
    } else {
        // The posted record no longer passes the filter: the cursor goes to its neighbour.
        if (view_.empty()) {
            pos_ = curRecord_ = -1;
        } else {
            pos_ = std::clamp(pos_, 0, static_cast<int>(view_.size()) - 1);
            curRecord_ = view_[static_cast<size_t>(pos_)];
        }
    }
    viewValid_ = true;
    viewVersion_ = store_->version();
}

void TClientDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    buffer_.clear();
    modified_ = false;
    insertBefore_ = -1;
    setState(dsBrowse);
    notifyCursor();
}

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
    store_->remove(record);
    if (viewWasCurrent && pos_ >= 0 && view_[static_cast<size_t>(pos_)] == record) {
        view_.erase(view_.begin() + pos_);
        viewVersion_ = store_->version();
        if (view_.empty()) {
            pos_ = curRecord_ = -1;
        } else {
            pos_ = std::min(pos_, static_cast<int>(view_.size()) - 1);
            curRecord_ = view_[static_cast<size_t>(pos_)];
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
    if (evalRecord_ >= 0) return store_->cell(evalRecord_, fieldIndex);
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert) return buffer_[static_cast<size_t>(fieldIndex)];
    ensureView();
    if (curRecord_ < 0) return nullValue();
    return store_->cell(curRecord_, fieldIndex);
}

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
    if (state_ == dsEdit && receivers(SIGNAL(recordChanged(int))) > 0) notifyRecord(pos_);
}

const FieldValue& TClientDataSet::valueAt(int row, int fieldIndex) const {
    if (!Active()) return nullValue();
    ensureView();
    if (row < 0 || row >= static_cast<int>(view_.size())) return nullValue();
    if (state_ == dsEdit && row == pos_) return buffer_[static_cast<size_t>(fieldIndex)];
    return store_->cell(view_[static_cast<size_t>(row)], fieldIndex);
}

// --- Order and filter

void TClientDataSet::setOrder(const QString& indexName, const QString& fieldNames) {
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
                if (c.isNull()) return -1;
                wanted.push_back(std::move(c));
            } catch (const EConvertError&) {
                return -1;  // no record can hold it
            }
        }
    }
    ensureView();
    for (size_t p = 0; p < view_.size(); ++p)
        if (matches(view_[p], fields, wanted, options)) return static_cast<int>(p);
    return -1;
}

bool TClientDataSet::Locate(const QString& keyFields, const FieldValue& value,
                            TLocateOptions options) {
    return Locate(keyFields, std::vector<FieldValue>{value}, options);
}

bool TClientDataSet::Locate(const QString& keyFields, const std::vector<FieldValue>& values,
                            TLocateOptions options) {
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
    checkBrowseMode();
    int result = FieldByName(resultField).Index();
    int p = findFirst(keyFields, values, 0);
    if (p < 0) return {};
    return store_->cell(view_[static_cast<size_t>(p)], result);
}

// --- Bookmarks

TBookmark TClientDataSet::GetBookmark() const {
    if (!Active()) return {};
    ensureView();
    if (curRecord_ < 0) return {};
    return TBookmark(store_.get(), curRecord_);
}

bool TClientDataSet::BookmarkValid(const TBookmark& bookmark) const {
    if (!Active() || bookmark.isEmpty() || bookmark.store_ != store_.get() ||
        !store_->live(bookmark.record_))
        return false;
    ensureView();
    return std::find(view_.begin(), view_.end(), bookmark.record_) != view_.end();
}

void TClientDataSet::GotoBookmark(const TBookmark& bookmark) {
    checkBrowseMode();
    if (!BookmarkValid(bookmark))
        throw EDatabaseError(QStringLiteral("Registro não encontrado em %1").arg(Name()));
    auto it = std::find(view_.begin(), view_.end(), bookmark.record_);
    bof_ = eof_ = false;
    moveTo(static_cast<int>(it - view_.begin()));
}

// --- Clone

void TClientDataSet::CloneCursor(TClientDataSet& source, bool reset, bool keepSettings) {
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

void TClientDataSet::notifyCursor() {
    if (controlsDisabled_ == 0) emit cursorMoved();
    if (AfterScroll) AfterScroll(*this);
}

// --- Data packets

void TClientDataSet::setLogChanges(bool on) {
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
    checkBrowseMode();
    return DataPacket::write(*this);
}

void TClientDataSet::setXMLData(const QByteArray& xml) {
    if (Active() && state_ != dsBrowse) Cancel();
    DataPacket::Loaded loaded = DataPacket::read(*this, xml);
    Close();
    fieldDefs_ = loaded.store->defs();
    rebuildFields();
    openStore(std::move(loaded.store));
}

void TClientDataSet::SaveToFile(const QString& fileName) {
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
