/*
 * Turns a TClientDataSet into a Qt table model: row r stands for record number r + 1, and column c
 * for the dataset field whose index is in fieldIndex_[c]. reset() rebuilds that map from the
 * columns that were set, or from the visible fields when there are none, and the cell, header and
 * edit methods look their field up through fieldAt(). Position travels both ways: the dataset's
 * cursorMoved signal runs syncViews(), which moves the attached views, while a row picked in a
 * view calls setRecNo(). The syncing_ flag keeps the first direction from setting off the second.
 */
#include "platform/dataset/view/DataSetModel.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

DataSetModel::DataSetModel(TClientDataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent), dataSet_(dataSet) {
    if (dataSet) {
        connect(dataSet, &TClientDataSet::dataSetChanged, this, &DataSetModel::reset);
        connect(dataSet, &TClientDataSet::recordChanged, this, [this](int row) {
            // A row outside the current range, or a model without columns, has no valid cell range
            // to announce, so the whole model is rebuilt instead.
            if (row < 0 || row >= rowCount() || columnCount() == 0) {
                reset();
                return;
            }
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        });
        // The views are moved before the signal goes out, so its listeners find them on the new
        // row. RecNo counts from 1: record 1 is sent as row 0, and a closed dataset as -1.
        connect(dataSet, &TClientDataSet::cursorMoved, this, [this] {
            syncViews();
            emit currentRowChanged(dataSet_ && dataSet_->Active() ? dataSet_->RecNo() - 1 : -1);
        });
    }
    reset();
}

std::vector<int> DataSetModel::visibleFields() const {
    std::vector<int> out;
    if (!dataSet_) return out;
    for (int i = 0; i < dataSet_->FieldCount(); ++i)
        if (dataSet_->Fields(i).Visible()) out.push_back(i);
    return out;
}

void DataSetModel::setColumnTitle(int column, const QString& title) {
    if (column < 0 || column >= static_cast<int>(columns_.size())) return;
    columns_[static_cast<size_t>(column)].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void DataSetModel::setColumnText(int column, const QColor& foreground, bool bold) {
    if (column < 0 || column >= static_cast<int>(columns_.size())) return;
    // The list grows only as far as needed: styling column 3 first makes four entries, and the
    // three before it keep an invalid colour and normal weight, which data() treats as unstyled.
    if (textStyles_.size() <= static_cast<size_t>(column))
        textStyles_.resize(static_cast<size_t>(column) + 1);
    textStyles_[static_cast<size_t>(column)] = {foreground, bold};
    if (rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void DataSetModel::setColumns(std::vector<DataSetColumn> columns) {
    // Styles are held by column position, so they would land on the wrong columns if they outlived
    // the old list.
    textStyles_.clear();
    columns_ = std::move(columns);
    // An empty list switches back to showing the visible fields.
    explicitColumns_ = !columns_.empty();
    reset();
}

void DataSetModel::reset() {
    beginResetModel();
    fieldIndex_.clear();
    if (dataSet_) {
        if (explicitColumns_) {
            for (const auto& c : columns_) {
                TField* f = dataSet_->FindField(c.fieldName);
                // A column whose field is missing keeps its place as -1, so fieldIndex_ stays in
                // step with columns_; its cells come out empty and can't be edited.
                fieldIndex_.push_back(f ? f->Index() : -1);
            }
        } else {
            fieldIndex_ = visibleFields();
        }
    }
    endResetModel();
    // Must follow endResetModel(): a reset makes the views drop their current index, and this puts
    // them back on the dataset's record.
    syncViews();
}

TField* DataSetModel::fieldAt(int column) const {
    if (!dataSet_ || column < 0 || column >= static_cast<int>(fieldIndex_.size())) return nullptr;
    int f = fieldIndex_[static_cast<size_t>(column)];
    // The map is only rebuilt by reset(), so a stored index is checked against the present field
    // count before use.
    if (f < 0 || f >= dataSet_->FieldCount()) return nullptr;
    return &dataSet_->Fields(f);
}

QString DataSetModel::fieldNameAt(int column) const {
    // The configured name is returned even when the dataset has no such field, which lets
    // headerData() still label that column.
    if (explicitColumns_ && column >= 0 && column < static_cast<int>(columns_.size()))
        return columns_[static_cast<size_t>(column)].fieldName;
    TField* f = fieldAt(column);
    return f ? f->FieldName() : QString();
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !dataSet_ || !dataSet_->Active()) return 0;
    return dataSet_->RecordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(fieldIndex_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    TField* f = fieldAt(index.column());
    // fieldAt() returns a field only while dataSet_ is set, so the pointer needs no check of its
    // own here.
    if (!f || !dataSet_->Active()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return f->displayText(dataSet_->valueAt(index.row(), f->Index()));
        case Qt::EditRole:
            return f->editText(dataSet_->valueAt(index.row(), f->Index()));
        case Qt::TextAlignmentRole:
            if (isNumericType(f->DataType()))
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (explicitColumns_ && index.column() < static_cast<int>(columns_.size()) &&
                columns_[static_cast<size_t>(index.column())].background.isValid())
                return columns_[static_cast<size_t>(index.column())].background;
            return {};
        case Qt::ForegroundRole:
            if (index.column() < static_cast<int>(textStyles_.size()) &&
                textStyles_[static_cast<size_t>(index.column())].foreground.isValid())
                return textStyles_[static_cast<size_t>(index.column())].foreground;
            return {};
        case Qt::FontRole:
            if (index.column() < static_cast<int>(textStyles_.size()) &&
                textStyles_[static_cast<size_t>(index.column())].bold) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A set title wins, then the field's DisplayLabel, then the configured field name.
    if (explicitColumns_ && section >= 0 && section < static_cast<int>(columns_.size()) &&
        !columns_[static_cast<size_t>(section)].title.isEmpty())
        return columns_[static_cast<size_t>(section)].title;
    TField* f = fieldAt(section);
    return f ? f->DisplayLabel() : fieldNameAt(section);
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    TField* f = fieldAt(index.column());
    if (!readOnly_ && f && !f->ReadOnly()) flags |= Qt::ItemIsEditable;
    return flags;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || readOnly_) return false;
    TField* f = fieldAt(index.column());
    if (!f || !dataSet_->Active()) return false;
    try {
        // The edit acts on the current record, so the cursor is first brought to the edited row;
        // row 4 is record 5.
        if (dataSet_->RecNo() != index.row() + 1) dataSet_->setRecNo(index.row() + 1);
        dataSet_->Edit();
        f->setText(value.toString());
        dataSet_->Post();
        return true;
    } catch (const EZefra& e) {  // a value of the wrong kind, or a refused post
        // Ends the edit begun above, so the refused value isn't left pending; returning false
        // tells the view that nothing was stored.
        dataSet_->Cancel();
        ShowMessage(e.text());
    }
    return false;
}

void DataSetModel::attachView(QTableView* view) {
    if (!view) return;
    // Has to come before the connect below, because setModel() gives the view a new selection
    // model.
    view->setModel(this);
    views_.emplace_back(view);
    const int charWidth = QFontMetrics(view->font()).averageCharWidth();
    for (int c = 0; c < columnCount(); ++c) {
        int width = explicitColumns_ && c < static_cast<int>(columns_.size())
                        ? columns_[static_cast<size_t>(c)].width
                        : 0;
        if (width <= 0) {
            TField* f = fieldAt(c);
            int chars =
                f ? std::max(f->DisplayWidth(), static_cast<int>(f->DisplayLabel().size())) : 10;
            // Without a set width, the wider of DisplayWidth and label counts, up to 40
            // characters. A width of 10 with a 12-character label at 7 pixels a character gives 12
            // * 7 + 12 = 96 pixels.
            width = std::min(chars, 40) * charWidth + 12;
        }
        view->setColumnWidth(c, width);
    }
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                // While syncViews() is moving the views the change came from the dataset, so it
                // must not be sent back as a cursor move.
                if (syncing_ || !current.isValid() || !dataSet_ || !dataSet_->Active()) return;
                if (dataSet_->RecNo() == current.row() + 1) return;
                try {
                    dataSet_->setRecNo(current.row() + 1);
                } catch (const EZefra& e) {
                    ShowMessage(e.text());
                }
            });
    syncViews();
}

void DataSetModel::syncViews() {
    if (!dataSet_ || !dataSet_->Active()) return;
    const int row = dataSet_->RecNo() - 1;
    syncing_ = true;
    for (auto& v : views_) {
        // The QPointer turns null once its view is destroyed, and a view may since have been given
        // another model; both are passed over.
        if (!v || v->model() != this || !v->selectionModel()) continue;
        if (row < 0 || row >= rowCount()) continue;
        // The user's column is kept where possible: no current cell (-1) becomes column 0, and a
        // column beyond the end becomes the last one.
        int column = std::max(v->currentIndex().column(), 0);
        if (columnCount() == 0) continue;
        QModelIndex idx = index(row, std::min(column, columnCount() - 1));
        if (v->currentIndex() == idx) continue;
        QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
        // Without the Rows flag, a view that selects by row would get only the single cell
        // selected.
        if (v->selectionBehavior() == QAbstractItemView::SelectRows)
            how |= QItemSelectionModel::Rows;
        v->selectionModel()->setCurrentIndex(idx, how);
        v->scrollTo(idx);
    }
    syncing_ = false;
}

}  // namespace zefra
