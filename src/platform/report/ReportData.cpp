/*
 * Holds the in-memory report table and the conversions from field values to text and numbers that
 * reports rely on. A ReportTable keeps a cursor that moveTo sets and value reads, so a caller
 * positions the row first and then asks for fields by name. ReportValueText and ReportValueNumber
 * both follow the regional settings in force when they are called.
 */
#include "platform/report/ReportData.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include "platform/regional/Currency.h"
#include "platform/regional/Regional.h"
#include "platform/report/ReportError.h"

namespace zefra::report {

QString ReportDataSource::displayText(const QString& field) const {
    return ReportValueText(value(field));
}

ReportTable::ReportTable(QString userName, QStringList columns)
    : userName_(std::move(userName)), columns_(std::move(columns)) {}

void ReportTable::addColumn(const QString& name) {
    columns_.append(name);
}

// Short rows are filled with nulls up to the columns known now. Columns added later leave existing
// rows short, which value copes with.
void ReportTable::addRow(const QVariantList& values) {
    QVariantList row = values;
    while (row.size() < columns_.size()) row.append(QVariant());
    rows_.append(row);
}

// A refused row leaves the cursor where it was. The cursor starts at 0, so the first row can be
// read without a move.
void ReportTable::moveTo(int row) {
    if (row < 0 || row >= rows_.size())
        throw EReportError(
            QStringLiteral("Linha %1 fora da fonte de dados \"%2\".").arg(row).arg(userName_));
    current_ = row;
}

// A linear search that ignores letter case; with duplicate names the first column wins.
int ReportTable::columnOf(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool ReportTable::hasField(const QString& name) const {
    return columnOf(name) >= 0;
}

QVariant ReportTable::value(const QString& field) const {
    const int c = columnOf(field);
    if (c < 0) ThrowUnknownField(userName_, field);
    // The cursor can lie outside the rows, as in an empty table or after clearRows, which does not
    // reset it. A known field then reads as null, while an unknown one has already thrown.
    if (current_ < 0 || current_ >= rows_.size()) return QVariant();
    // QList::value gives a null QVariant when the row is shorter than the column index.
    return rows_[current_].value(c);
}

void ThrowUnknownField(const QString& dataSource, const QString& field) {
    throw EReportError(QStringLiteral("O campo \"%1\" não existe na fonte de dados \"%2\".")
                           .arg(field, dataSource));
}

QString ReportValueText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    // Currency is tested before the switch because the type id of a custom type is assigned at run
    // time and cannot be a case label.
    if (value.metaType() == QMetaType::fromType<Currency>())
        return CurrToStr(value.value<Currency>());
    switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString();
        case QMetaType::Double:
        case QMetaType::Float:
            return FloatToStr(value.toDouble());
        case QMetaType::QDate:
            return DateToStr(value.toDate());
        case QMetaType::QDateTime:
            return DateTimeToStr(value.toDateTime());
        case QMetaType::Bool:
            // QVariant's own conversion would give lower-case "true" and "false".
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return value.toString();
    }
}

namespace {

// A number text as the regional settings write it: an optional sign, digits
// grouped by the thousands separator or not grouped at all, an optional
// decimal part.
std::optional<double> regionalNumber(QString text) {
    const FormatSettings& fs = regional();
    text = text.trimmed();
    const QString symbol = fs.currencySymbol;
    bool negative = false;
    // Called before and after a leading currency symbol, so both "-R$ 3" and "R$ -3" give -3.
    auto takeSign = [&] {
        if (text.startsWith(QLatin1Char('-'))) {
            negative = !negative;
            text = text.mid(1).trimmed();
        } else if (text.startsWith(QLatin1Char('+'))) {
            text = text.mid(1).trimmed();
        }
    };
    takeSign();
    if (!symbol.isEmpty()) {
        if (text.startsWith(symbol)) {
            text = text.mid(symbol.size()).trimmed();
            takeSign();
        } else if (text.endsWith(symbol)) {
            text.chop(symbol.size());
            text = text.trimmed();
        }
    }
    // The separators are escaped because a character such as "." would otherwise match anything in
    // the pattern.
    const QString dec = QRegularExpression::escape(QString(fs.decimalSeparator));
    const QString tho = QRegularExpression::escape(QString(fs.thousandSeparator));
    // Under the Brazilian settings "1234,5" and "1.234,50" match, and "1.234" is read as 1234.
    // "5.5" fails because a group needs three digits, and ",5" fails because a digit must come
    // before the decimal separator.
    const QRegularExpression pattern(
        QStringLiteral("^(?:\\d+|\\d{1,3}(?:%1\\d{3})+)(?:%2\\d+)?$").arg(tho, dec));
    if (!pattern.match(text).hasMatch()) return std::nullopt;
    // TryStrToFloat accepts no thousands separators, so they are removed once the pattern has
    // confirmed that they are well placed.
    text.remove(fs.thousandSeparator);
    const std::optional<double> v = TryStrToFloat(text);
    if (!v) return std::nullopt;
    return negative ? -*v : *v;
}

}  // namespace

std::optional<double> ReportValueNumber(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>().toDouble();
    switch (value.typeId()) {
        case QMetaType::QString:
            return regionalNumber(value.toString());
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime:
            return std::nullopt;
        case QMetaType::Bool:
            return value.toBool() ? 1.0 : 0.0;
        default: {
            bool ok = false;
            const double d = value.toDouble(&ok);
            if (!ok) return std::nullopt;
            return d;
        }
    }
}

}  // namespace zefra::report
