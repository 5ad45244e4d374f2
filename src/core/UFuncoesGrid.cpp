/*
 * Holds the grid behaviour that screens share: key filtering, sorting by title, stored column
 * widths, spreadsheet export and a read-only text window. The one piece of shared state is
 * pubAbrirPlanilha, the replaceable handler that pExpXLS calls with the saved file. The export
 * goes record by record through writeCell, which asks displayedNumber to turn a shown text back
 * into a number and a matching cell format. Column widths go through the INI routines, one key for
 * each column.
 */
#include "core/UFuncoesGrid.h"

#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "core/UFuncoesIni.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/ControlesDesligados.h"
#include "platform/dataset/view/DataSetModel.h"
#include "platform/os/Os.h"
#include "platform/regional/Regional.h"
#include "platform/sheet/XlsxWriter.h"

namespace zefra {

std::function<void(const QString&)> pubAbrirPlanilha = [](const QString& file) { shellOpen(file); };

int NaoInsereDBGrid(const QTableView* grid, const TClientDataSet* dataSet, int key) {
    if (!grid || grid->editTriggers() == QAbstractItemView::NoEditTriggers) return key;
    if (key == Qt::Key_Insert) return 0;
    const bool onLast = dataSet && dataSet->Active() && dataSet->RecNo() == dataSet->RecordCount();
    if (key == Qt::Key_Down && onLast) return 0;
    if (key == Qt::Key_Tab && onLast) {
        // Hidden columns are skipped so that the last one shown counts. Columns go by model index,
        // so moving them on screen does not change which one is last.
        int lastVisible = -1;
        const int columns = grid->model() ? grid->model()->columnCount() : 0;
        for (int c = 0; c < columns; ++c)
            if (!grid->isColumnHidden(c)) lastVisible = c;
        const int selected = grid->currentIndex().isValid() ? grid->currentIndex().column() : -1;
        if (selected == lastVisible) return 0;
    }
    return key;
}

void DoubleClickTitleGrid(QTableView* grid, int column) {
    auto* model = grid ? qobject_cast<DataSetModel*>(grid->model()) : nullptr;
    if (!model || !model->dataSet() || !model->dataSet()->Active()) return;
    TClientDataSet& ds = *model->dataSet();
    const QString field = model->fieldNameAt(column);
    if (field.isEmpty()) return;
    // With PRECO as the ascending order, a click adds the descending index PRECO_INV once and
    // reuses it later. The next click sorts upwards again only if IndexFieldNames no longer
    // returns PRECO while an index name is set.
    if (ds.IndexFieldNames() == field) {
        const QString name = (field + QStringLiteral("_INV")).toUpper();
        if (!ds.IndexDefs().Find(name)) ds.IndexDefs().Add(name, field, ixDescending);
        ds.setIndexName(name);
    } else {
        ds.setIndexFieldNames(field);
    }
    ds.First();
}

void pSizeDBGrid(QTableView* grid, const QString& fileName, const QString& mode) {
    if (!grid || !grid->model()) return;
    const QString section = QStringLiteral("PICKING_COLUNAS");
    const int columns = grid->model()->columnCount();
    if (mode == QLatin1String("GRAVAR")) {
        for (int i = 0; i < columns; ++i)
            fGravarINI(fileName, section, QString::number(i),
                       QString::number(grid->columnWidth(i)));
    } else if (mode == QLatin1String("LER")) {
        grid->setUpdatesEnabled(false);
        for (int i = 0; i < columns; ++i) {
            // A missing key reads as empty, gives no integer and leaves the column at its current
            // width. Keys are column positions, so a changed column order applies the old widths
            // to other columns.
            auto width = TryStrToInt(fLerINI(fileName, section, QString::number(i)));
            if (width && *width >= 0) grid->setColumnWidth(i, *width);
        }
        grid->setUpdatesEnabled(true);
    }
}

namespace {

// A display text as the number it shows, with its decimals and grouping, so
// the spreadsheet holds numbers shown as the grid shows them.
bool displayedNumber(const QString& text, double& value, QString& format) {
    // With "R$", "." and "," as the regional signs, "-R$ 1.234,50" loses symbol and grouping to
    // become "-1234,50", which has 2 decimals and gives the format "#,##0.00".
    const FormatSettings& r = regional();
    QString s = text.trimmed();
    if (s.startsWith(r.currencySymbol)) s = s.mid(r.currencySymbol.size()).trimmed();
    if (s.startsWith(QLatin1Char('-')) && s.mid(1).trimmed().startsWith(r.currencySymbol))
        s = QLatin1Char('-') + s.mid(1).trimmed().mid(r.currencySymbol.size()).trimmed();
    const bool grouped =
        s.contains(r.thousandSeparator) && r.thousandSeparator != r.decimalSeparator;
    if (grouped) s.remove(r.thousandSeparator);
    const int point = s.indexOf(r.decimalSeparator);
    const int decimals = point < 0 ? 0 : static_cast<int>(s.size()) - point - 1;
    auto number = TryStrToFloat(s);
    if (!number) return false;
    value = *number;
    format = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0) format += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return true;
}

// One cell of the export: numbers and dates as the spreadsheet's own, shown
// as the grid shows them; anything else as the text the grid shows.
void writeCell(XlsxWriter& sheet, int row, int column, const TField& f) {
    if (f.IsNull()) return;
    const QString text = f.DisplayText();
    double number = 0;
    QString format;
    if (isNumericType(f.DataType()) && displayedNumber(text, number, format)) {
        sheet.writeNumber(row, column, number, format);
    } else if ((f.DataType() == ftDate || f.DataType() == ftDateTime) &&
               f.DisplayFormat().isEmpty()) {
        const QDateTime dt = f.AsDateTime();
        // A date and time at midnight is shown as a date alone. Fields with a display format of
        // their own do not get here; they are written as text.
        const bool withTime = f.DataType() == ftDateTime && dt.time() != QTime(0, 0);
        sheet.writeDateTime(
            row, column, dt,
            withTime ? QStringLiteral("dd/mm/yyyy hh:mm:ss") : QStringLiteral("dd/mm/yyyy"));
    } else {
        sheet.writeText(row, column, text);
    }
}

}  // namespace

QString pExpXLS(TClientDataSet& dataSet, const QString& fileName) {
    QString file = fileName;
    if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".xlsx");
    XlsxWriter sheet(file);
    const int n = dataSet.FieldCount();
    if (n > 0) {
        for (int c = 0; c < n; ++c) {
            sheet.writeText(0, c, dataSet.Fields(c).DisplayName(), true);
            // The width is held between 8 and 60 and then widened by 2, so 3 gives 10 and 100
            // gives 62.
            sheet.setColumnWidth(c,
                                 std::min(std::max(dataSet.Fields(c).DisplayWidth(), 8), 60) + 2);
        }
        const TBookmark here = dataSet.GetBookmark();
        // Declared inside this block so that it ends only after the cursor is back on the
        // bookmark.
        const ControlesDesligados desligados(dataSet);
        int row = 1;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next(), ++row)
            for (int c = 0; c < n; ++c) writeCell(sheet, row, c, dataSet.Fields(c));
        if (dataSet.BookmarkValid(here)) dataSet.GotoBookmark(here);
    }
    // Saving comes before the handler runs, which needs the finished file; if it raises, nothing
    // is opened.
    sheet.save();
    if (pubAbrirPlanilha) pubAbrirPlanilha(file);
    return file;
}

// The caller owns the window, and the layout and memo go with it as its children. With a parent
// given, release the window before the parent, which would otherwise delete it too.
std::unique_ptr<QDialog> fJanelaMemo(const QString& text, QWidget* parent) {
    auto window = std::make_unique<QDialog>(parent, Qt::Tool);
    window->setWindowTitle(QStringLiteral("Informação"));
    window->resize(640, 480);
    // Needs the size set above: on a 1920 by 1040 area starting at 0, 0 the corner lands at 640,
    // 280.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* memo = new QPlainTextEdit(window.get());
    memo->setObjectName(QStringLiteral("Memo"));
    QFont font(QStringLiteral("Fixedsys"));
    font.setStyleHint(QFont::TypeWriter);
    memo->setFont(font);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setPlainText(text);
    layout->addWidget(memo);
    return window;
}

void MostrarMemo(const QPlainTextEdit* memo) {
    // A null memo gives an empty window, and exec() holds the caller until it is closed.
    std::unique_ptr<QDialog> window = fJanelaMemo(memo ? memo->toPlainText() : QString());
    window->exec();
}

}  // namespace zefra
