#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "platform/sheet/SheetError.h"

namespace zefra {

// Writes one .xlsx workbook with one sheet (Office Open XML, zipped with the
// program's zip library). Rows and columns are 0-based. Nothing is on disk
// until save(), which replaces the file whole or leaves it as it was, and
// raises ESheetError when it cannot be written.
class XlsxWriter {
public:
    explicit XlsxWriter(const QString& fileName, const QString& sheetName = QString());

    void writeText(int row, int column, const QString& text, bool bold = false);
    // numberFormat in spreadsheet notation ("#,##0.00"); empty for General.
    void writeNumber(int row, int column, double value, const QString& numberFormat = QString());
    void writeDateTime(int row, int column, const QDateTime& value, const QString& numberFormat);
    void setColumnWidth(int column, double characters);
    void save();

private:
    struct Cell {
        bool text = false;
        int sharedString = 0;
        double number = 0;
        int style = 0;
    };
    int style(const QString& numberFormat, bool bold);
    QByteArray sheetXml() const;
    QByteArray stylesXml() const;
    QByteArray sharedStringsXml() const;

    QString fileName_;
    QString sheetName_;
    std::map<int, std::map<int, Cell>> rows_;
    std::map<int, double> widths_;
    QStringList strings_;
    QHash<QString, int> stringIndex_;
    struct Style {
        QString numberFormat;
        bool bold;
    };
    std::vector<Style> styles_{{QString(), false}};
};

}  // namespace zefra
