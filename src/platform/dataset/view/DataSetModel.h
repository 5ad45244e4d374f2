#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <vector>

#include "platform/dataset/ClientDataSet.h"

class QTableView;

namespace zefra {

// One grid column over a field: title (the field's DisplayLabel when empty),
// width in pixels (0: from the field's DisplayWidth), background colour.
struct DataSetColumn {
    QString fieldName;
    QString title;
    int width = 0;
    QColor background;
};

// Shows a dataset in a grid: one row per record in the dataset's current order, display
// texts through the fields' display formats, the current record followed
// both ways, edits written back through the fields (posted at once).
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DataSetModel(TClientDataSet* dataSet, QObject* parent = nullptr);

    TClientDataSet* dataSet() const { return dataSet_; }
    // Without columns, every visible field is a column.
    void setColumns(std::vector<DataSetColumn> columns);
    const std::vector<DataSetColumn>& columns() const { return columns_; }
    // Retitles one of the columns set with setColumns; the rest stays.
    void setColumnTitle(int column, const QString& title);
    // Text colour (invalid: the view's) and weight of one of those columns.
    void setColumnText(int column, const QColor& foreground, bool bold);
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool readOnly() const { return readOnly_; }

    // The field shown in a column; nullptr when the dataset is closed.
    TField* fieldAt(int column) const;
    QString fieldNameAt(int column) const;

    // Binds a view: the view shows this model, its current row follows the
    // dataset's cursor, and choosing a row moves the cursor.
    void attachView(QTableView* view);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The dataset's current row (0-based; -1 when there is none).
    void currentRowChanged(int row);

private:
    void reset();
    void syncViews();
    std::vector<int> visibleFields() const;

    QPointer<TClientDataSet> dataSet_;
    std::vector<DataSetColumn> columns_;
    struct TextStyle {
        QColor foreground;
        bool bold = false;
    };
    std::vector<TextStyle> textStyles_;  // by column; may be shorter than columns_
    bool explicitColumns_ = false;
    std::vector<int> fieldIndex_;  // field index per column (-1: field missing)
    bool readOnly_ = false;
    bool syncing_ = false;
    std::vector<QPointer<QTableView>> views_;
};

}  // namespace zefra
