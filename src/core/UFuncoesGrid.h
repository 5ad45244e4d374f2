#pragma once

#include <QString>
#include <functional>
#include <memory>

class QDialog;
class QPlainTextEdit;
class QTableView;
class QWidget;

namespace zefra {

class TClientDataSet;

// Key filter for a grid's key handler: keeps an editable grid from adding
// rows from the keyboard. Returns 0 (the key swallowed) for Insert, for Down
// on the last record and for Tab on the last record's last visible column;
// otherwise the key (Qt key codes).
int NaoInsereDBGrid(const QTableView* grid, const TClientDataSet* dataSet, int key);

// A click on a column title of a grid over a dataset: sorts by that column,
// and by the same column downwards (index "<FIELD>_INV") when it is already
// the ascending order; then goes to the first record.
void DoubleClickTitleGrid(QTableView* grid, int column);

// Column widths of a grid in section "PICKING_COLUNAS" of an INI file, key =
// column index: mode "GRAVAR" saves them, "LER" restores those that are
// integers; any other mode does nothing.
void pSizeDBGrid(QTableView* grid, const QString& fileName, const QString& mode);

// Writes the dataset to a spreadsheet: a header row of the fields' display
// names, then one row per record with the fields' display texts (numbers and
// dates as spreadsheet numbers and dates shown the same way). A name without
// extension gets ".xlsx". Then opens the file for the user through
// pubAbrirPlanilha. Returns the file written; raises when it cannot be written.
QString pExpXLS(TClientDataSet& dataSet, const QString& fileName);
// How an exported spreadsheet is opened; the desktop's handler by default.
// Tests set it to nothing.
extern std::function<void(const QString&)> pubAbrirPlanilha;

// Shows a copy of the memo's lines in a modal, read-only window "Informação".
void MostrarMemo(const QPlainTextEdit* memo);
// The window MostrarMemo shows, for a text.
std::unique_ptr<QDialog> fJanelaMemo(const QString& text, QWidget* parent = nullptr);

}  // namespace zefra
