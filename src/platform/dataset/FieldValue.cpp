/*
 * Gives one value, whichever kind it holds, its readings as number, date-time, text and QVariant,
 * and builds it back from a QVariant. The conversions look at the kind held or try the typed
 * accessors in turn, and they answer a kind they cannot read with a neutral result instead of an
 * error. Callers that need to tell such a result from a real one ask isNumber or isTemporal first.
 */
#include "platform/dataset/FieldValue.h"

#include <QStringDecoder>

#include "platform/regional/Regional.h"

namespace zefra {

namespace {

// Text is stored as UTF-8, in memos and blobs alike; bytes that are no UTF-8
// (binary data, older single-byte text) give one character per byte.
QString bytesText(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end count as an error; otherwise the decoder would
    // hold it back, waiting for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens on conversion to QString, so the type must be spelled out: with auto,
    // hasError would be asked before anything was decoded. A lone byte E9 is an error and gives
    // "é" through Latin-1.
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes);
}

}  // namespace

FieldValue::FieldValue(const QDateTime& v) {
    const QDateTime calendar = AsCalendar(v);
    // An invalid date-time is not stored, which leaves the value as if default-constructed.
    if (calendar.isValid()) v_ = calendar;
}

bool FieldValue::isNumber() const {
    switch (kind()) {
        case Kind::Integer:
        case Kind::Float:
        case Kind::Money:
            return true;
        default:
            return false;
    }
}

double FieldValue::toDouble() const {
    if (auto p = integer()) return static_cast<double>(*p);
    if (auto p = real()) return *p;
    if (auto p = money()) return p->toDouble();
    if (auto p = boolean()) return *p ? 1.0 : 0.0;
    // Text, dates, bytes and null all end here, so 0.0 alone does not prove that a number was
    // held.
    return 0.0;
}

bool FieldValue::isTemporal() const {
    return kind() == Kind::Date || kind() == Kind::DateTime || kind() == Kind::Time;
}

QDateTime FieldValue::toDateTime() const {
    if (auto p = dateTime()) return *p;
    if (auto p = date()) return CalendarDateTime(*p);
    // A time alone falls on 1899-12-30, the day zero of date-time numbers.
    if (auto p = time()) return CalendarDateTime(QDate(1899, 12, 30), *p);
    return {};
}

QString FieldValue::toString() const {
    switch (kind()) {
        case Kind::Null:
            return {};
        case Kind::Text:
            return *text();
        case Kind::Integer:
            return QString::number(*integer());
        case Kind::Float:
            return FloatToStr(*real());
        case Kind::Money:
            return CurrToStr(*money());
        case Kind::Date:
            return DateToStr(*date());
        case Kind::Time:
            // Milliseconds are not shown, so this text may not give back the exact time.
            return FormatDateTime(QStringLiteral("hh:nn:ss"), toDateTime());
        case Kind::DateTime:
            return DateTimeToStr(*dateTime());
        case Kind::Boolean:
            return *boolean() ? QStringLiteral("True") : QStringLiteral("False");
        case Kind::Bytes:
            return bytesText(*bytes());
    }
    return {};
}

QVariant FieldValue::toVariant() const {
    switch (kind()) {
        case Kind::Null:
            return {};
        case Kind::Text:
            return *text();
        case Kind::Integer:
            return *integer();
        case Kind::Float:
            return *real();
        case Kind::Money:
            // Currency is not a type QVariant has a constructor for, so it is wrapped as a custom
            // type, which fromVariant recognises again.
            return QVariant::fromValue(*money());
        case Kind::Date:
            return *date();
        case Kind::Time:
            return *time();
        case Kind::DateTime:
            return *dateTime();
        case Kind::Boolean:
            return *boolean();
        case Kind::Bytes:
            return *bytes();
    }
    return {};
}

FieldValue FieldValue::fromVariant(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.metaType().id()) {
        case QMetaType::QString:
            return v.toString();
        case QMetaType::QByteArray:
            return v.toByteArray();
        case QMetaType::Bool:
            return v.toBool();
        // Integer types of all widths are widened to the single 64-bit form that a value holds.
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return v.toLongLong();
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            return static_cast<qint64>(v.toULongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return v.toDouble();
        case QMetaType::QDate:
            return v.toDate();
        case QMetaType::QTime:
            return v.toTime();
        case QMetaType::QDateTime:
            return v.toDateTime();
        default:
            break;
    }
    // Currency has no fixed type id to use as a case label, so its type is compared at run time.
    // It must come before the text fallback, or money would turn into a string.
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    return v.toString();
}

}  // namespace zefra
