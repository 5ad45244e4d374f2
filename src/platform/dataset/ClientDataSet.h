#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/dataset/DataSetError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/FieldValue.h"
#include "platform/dataset/IndexDefs.h"
#include "platform/dataset/RecordSequence.h"

namespace zefra {

class DataStore;
class FilterExpression;
class LookupIndex;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum TLocateOption : unsigned {
    loCaseInsensitive = 1u << 0,
    loPartialKey = 1u << 1,  // a text matches when it begins with the value
};
using TLocateOptions = unsigned;

enum TFilterOption : unsigned {
    foCaseInsensitive = 1u << 0,
    foNoPartialCompare = 1u << 1,  // "Nome = 'Jo*'" compares the asterisk literally
};
using TFilterOptions = unsigned;

enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };

// A position in a dataset that survives sorting and filtering: it names a
// record, not a row number. Empty when taken from an empty dataset.
class TBookmark {
public:
    TBookmark() = default;
    bool isEmpty() const { return record_ < 0; }
    bool operator==(const TBookmark&) const = default;

private:
    friend class TClientDataSet;
    TBookmark(quint64 store, int record) : store_(store), record_(record) {}
    quint64 store_ = 0;  // the identity of the records it was taken on
    int record_ = -1;
};

// The in-memory client dataset: typed fields, a cursor over the records in
// the order of the active index and limited by the filter, editing through a
// record buffer (Append/Insert/Edit, then Post or Cancel), lookups,
// bookmarks, cursors cloned over the same records, and save/load in the XML
// data-packet format with its change log.
//
// Errors are EDatabaseError (or EConvertError from a field conversion) with a
// Portuguese text naming the dataset (its objectName) where that helps.
class TClientDataSet : public QObject {
    Q_OBJECT

public:
    explicit TClientDataSet(QObject* parent = nullptr);
    ~TClientDataSet() override;

    // The name used in messages: the object name, or "tabela" without one.
    QString Name() const;

    // --- Structure.
    TFieldDefs& FieldDefs() { return fieldDefs_; }
    const TFieldDefs& FieldDefs() const { return fieldDefs_; }
    TIndexDefs& IndexDefs() { return indexDefs_; }
    const TIndexDefs& IndexDefs() const { return indexDefs_; }
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField& Fields(int i) const { return *fields_[static_cast<size_t>(i)]; }
    TField* FindField(const QString& name) const;
    TField& FieldByName(const QString& name) const;  // throws when absent

    // --- Opening and closing.
    // A new, empty dataset with fields as FieldDefs say. Fields whose name and
    // kind are unchanged keep their objects and display settings; the index
    // and filter settings stay.
    void CreateDataSet();
    // Opens an empty dataset when it has field definitions (and nothing else
    // to open from); throws when it has none.
    virtual void Open();
    // Drops the records; fields, index and filter settings stay.
    void Close();
    bool Active() const { return state_ != dsInactive; }
    void setActive(bool active);
    // Deletes every record (and the change log).
    void EmptyDataSet();

    // --- Cursor.
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);  // the number of records actually moved
    bool Bof() const;
    bool Eof() const;
    // 1-based position of the current record; -1 when empty or inserting.
    int RecNo() const;
    void setRecNo(int recNo);
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }

    // --- Editing.
    TDataSetState State() const { return state_; }
    void Append();
    void Insert();
    void Edit();  // on an empty dataset, inserts
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const { return modified_; }
    // Appends a record whose fields take the values in order (null for the rest).
    void AppendRecord(const std::vector<FieldValue>& values);
    TUpdateStatus UpdateStatus() const;

    // --- Order.
    QString IndexName() const { return indexName_; }
    void setIndexName(const QString& name);  // clears IndexFieldNames
    QString IndexFieldNames() const { return indexFieldNames_; }
    void setIndexFieldNames(const QString& fields);  // "A;B", ascending; clears IndexName

    // --- Filter. Records pass when the expression holds and the callback
    // (when set) accepts them, while Filtered is on.
    QString Filter() const { return filterText_; }
    void setFilter(const QString& expression);
    bool Filtered() const { return filtered_; }
    void setFiltered(bool on);
    TFilterOptions FilterOptions() const { return filterOptions_; }
    void setFilterOptions(TFilterOptions options);
    using FilterCallback = std::function<bool(TClientDataSet&)>;
    void setOnFilterRecord(FilterCallback callback);
    // Re-applies the filter and the order after the callback's own state changed.
    void Refresh();

    // --- Lookups. Fields "A;B" with one value each, compared in the field's
    // kind; the first match in the current order becomes the current record.
    bool Locate(const QString& keyFields, const FieldValue& value, TLocateOptions options = 0);
    bool Locate(const QString& keyFields, const std::vector<FieldValue>& values,
                TLocateOptions options = 0);
    // The value of resultField in the first match, null when there is none;
    // the cursor does not move.
    FieldValue Lookup(const QString& keyFields, const std::vector<FieldValue>& values,
                      const QString& resultField);

    // --- Bookmarks.
    TBookmark GetBookmark() const;
    // Throws when the record is gone or hidden by the filter.
    void GotoBookmark(const TBookmark& bookmark);
    bool BookmarkValid(const TBookmark& bookmark) const;

    // --- A second cursor over the records of source: changes through either
    // are seen by both. With reset the clone starts without index and
    // filter; otherwise, unless keepSettings, it takes the source's.
    void CloneCursor(TClientDataSet& source, bool reset, bool keepSettings = false);

    // --- Views. While disabled, views are not told of changes; the last
    // EnableControls tells them once.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return controlsDisabled_ > 0; }

    // --- Data packets (XML). Saving writes every record with the change log;
    // loading replaces the records (atomically: a file that cannot be read
    // leaves the dataset as it was) and opens the dataset.
    void SaveToFile(const QString& fileName);
    void LoadFromFile(const QString& fileName);
    QByteArray XMLData();
    void setXMLData(const QByteArray& xml);
    bool LogChanges() const { return logChanges_; }
    void setLogChanges(bool on);
    void MergeChangeLog();
    int ChangeCount() const;

    // --- Events.
    std::function<void(TClientDataSet&)> OnNewRecord;
    std::function<void(TClientDataSet&)> BeforePost;
    std::function<void(TClientDataSet&)> AfterPost;
    std::function<void(TClientDataSet&)> AfterScroll;

    // --- Random access for views (0-based row in the current order). The
    // row being edited shows its unposted values.
    const FieldValue& valueAt(int row, int fieldIndex) const;

signals:
    // Rows came, went or moved: views redraw everything.
    void dataSetChanged();
    // The values of one row (0-based) changed in place.
    void recordChanged(int row);
    // The current record changed.
    void cursorMoved();
    void stateChanged();

private:
    friend class TField;
    friend class DataPacket;

    struct SortKey {
        int field;
        TFieldType type;
        bool descending;
        bool caseInsensitive;
    };

    const FieldValue& currentValue(int fieldIndex) const;
    void setCurrentValue(int fieldIndex, FieldValue&& value);
    void checkActive() const;
    void checkBrowseMode();
    void rebuildFields();
    void openStore(std::shared_ptr<DataStore> store);
    void detachStore();
    void storeChanged();
    void ensureView() const;
    void rebuildView() const;
    void sortView(std::vector<int>& ids) const;
    // The record's position in the view; -1 when it is not in it. O(log n).
    int positionOf(int record) const;
    auto viewLess() const {
        return [this](int a, int b) { return lessInView(a, b); };
    }
    bool accepts(int record) const;
    bool lessInView(int a, int b) const;
    // Places a posted record in the view; false when the view does not show it.
    bool placeInView(int record, bool wasInView, bool viewWasCurrent);
    void settlePending() const;
    void readAhead() const;
    int compareCells(const FieldValue& x, const FieldValue& y, const SortKey& k) const;
    void compileOrder();
    void setOrder(const QString& indexName, const QString& fieldNames);
    void compileFilter();
    void moveTo(int pos);
    void notifyChanged();
    void notifyRecord(int pos);
    void notifyCursor();
    void setState(TDataSetState s);
    std::vector<int> resolveFields(const QString& names) const;
    bool matches(int record, const std::vector<int>& fields, const std::vector<FieldValue>& values,
                 TLocateOptions options) const;
    int findFirst(const QString& keyFields, const std::vector<FieldValue>& values,
                  TLocateOptions options) const;
    // The lookup index to answer with, built on its second use; nullptr when
    // the view is to be walked.
    LookupIndex* lookupFor(const std::vector<int>& fields, const std::vector<FieldValue>& wanted,
                           TLocateOptions options) const;
    // Whether posting these values may move the record in a lookup index.
    bool movesInLookups(int record, const std::vector<FieldValue>& values) const;
    void dropLookups() const;
    static const FieldValue& nullValue();

    TFieldDefs fieldDefs_;
    TIndexDefs indexDefs_;
    std::vector<std::unique_ptr<TField>> fields_;
    QHash<QString, int> fieldByExactName_;
    QHash<QString, int> fieldByLowerName_;
    std::shared_ptr<DataStore> store_;
    TDataSetState state_ = dsInactive;

    // Cursor: view_ holds record ids in the current order (lessInView's);
    // pos_ indexes it.
    mutable RecordSequence view_;
    mutable std::vector<std::unique_ptr<LookupIndex>> lookups_;  // over view_
    // Records posted under an index whose places in view_ are not found yet;
    // ensureView places them (pos_ is then found again).
    mutable std::vector<int> pending_;
    mutable quint64 readFields_ = 0;  // fields read through the cursor (the first 64)
    mutable quint64 viewVersion_ = 0;
    mutable bool viewValid_ = false;
    mutable int pos_ = -1;
    mutable int curRecord_ = -1;
    mutable int evalRecord_ = -1;  // the record a filter callback is asked about
    mutable bool bof_ = true;
    mutable bool eof_ = true;

    // Edit buffer.
    std::vector<FieldValue> buffer_;
    bool modified_ = false;
    int insertBefore_ = -1;  // the record an Insert goes before; -1 appends
    // The record an Edit began on, and the identity of the records then: a
    // Post writes there or nowhere.
    int editRecord_ = -1;
    quint64 editStore_ = 0;

    QString indexName_;
    QString indexFieldNames_;
    std::vector<SortKey> order_;

    QString filterText_;
    bool filtered_ = false;
    TFilterOptions filterOptions_ = 0;
    FilterCallback onFilter_;
    std::unique_ptr<FilterExpression> filter_;

    int controlsDisabled_ = 0;
    bool pendingNotify_ = false;
    bool logChanges_ = true;
};

}  // namespace zefra
