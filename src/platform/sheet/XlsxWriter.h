#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <stdexcept>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace zefra {

// A spreadsheet that could not be written.
class ESheetError : public std::runtime_error {
public:
    explicit ESheetError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// Writes one .xlsx workbook with one sheet. Rows and columns are 0-based.
// Nothing is on disk until save(), which raises ESheetError when the file
// cannot be written.
class XlsxWriter {
public:
    explicit XlsxWriter(const QString& fileName, const QString& sheetName = QString());
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    void writeText(int row, int column, const QString& text, bool bold = false);
    // numberFormat in spreadsheet notation ("#,##0.00"); empty for General.
    void writeNumber(int row, int column, double value, const QString& numberFormat = QString());
    void writeDateTime(int row, int column, const QDateTime& value, const QString& numberFormat);
    void setColumnWidth(int column, double characters);
    void save();

private:
    lxw_format* format(const QString& numberFormat, bool bold);

    QString fileName_;
    QByteArray fileNameBytes_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    QHash<QString, lxw_format*> formats_;
};

}  // namespace zefra
