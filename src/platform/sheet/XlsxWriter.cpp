#include "platform/sheet/XlsxWriter.h"

#include <xlsxwriter.h>

namespace zefra {

XlsxWriter::XlsxWriter(const QString& fileName, const QString& sheetName)
    : fileName_(fileName), fileNameBytes_(fileName.toUtf8()) {
    book_ = workbook_new(fileNameBytes_.constData());
    if (!book_) throw ESheetError(QStringLiteral("Não foi possível criar a planilha %1").arg(fileName));
    QByteArray name = sheetName.left(31).toUtf8();
    sheet_ = workbook_add_worksheet(book_, name.isEmpty() ? nullptr : name.constData());
    if (!sheet_) throw ESheetError(QStringLiteral("Não foi possível criar a planilha %1").arg(fileName));
}

XlsxWriter::~XlsxWriter() {
    // Not saved: the workbook's memory goes, no file is written.
    if (book_) lxw_workbook_free(book_);
}

lxw_format* XlsxWriter::format(const QString& numberFormat, bool bold) {
    if (numberFormat.isEmpty() && !bold) return nullptr;
    const QString key = numberFormat + (bold ? QStringLiteral("|b") : QString());
    auto it = formats_.constFind(key);
    if (it != formats_.constEnd()) return *it;
    lxw_format* f = workbook_add_format(book_);
    if (!numberFormat.isEmpty()) format_set_num_format(f, numberFormat.toUtf8().constData());
    if (bold) format_set_bold(f);
    formats_.insert(key, f);
    return f;
}

void XlsxWriter::writeText(int row, int column, const QString& text, bool bold) {
    worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                           text.toUtf8().constData(), format(QString(), bold));
}

void XlsxWriter::writeNumber(int row, int column, double value, const QString& numberFormat) {
    worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value,
                           format(numberFormat, false));
}

void XlsxWriter::writeDateTime(int row, int column, const QDateTime& value, const QString& numberFormat) {
    lxw_datetime dt{};
    dt.year = value.date().year();
    dt.month = value.date().month();
    dt.day = value.date().day();
    dt.hour = value.time().hour();
    dt.min = value.time().minute();
    dt.sec = value.time().second() + value.time().msec() / 1000.0;
    worksheet_write_datetime(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), &dt,
                             format(numberFormat, false));
}

void XlsxWriter::setColumnWidth(int column, double characters) {
    worksheet_set_column(sheet_, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), characters, nullptr);
}

void XlsxWriter::save() {
    lxw_workbook* book = book_;
    book_ = nullptr;
    lxw_error err = workbook_close(book);  // frees the workbook whatever the outcome
    if (err != LXW_NO_ERROR)
        throw ESheetError(QStringLiteral("Não foi possível gravar a planilha %1: %2")
                              .arg(fileName_, QString::fromUtf8(lxw_strerror(err))));
}

}  // namespace zefra
