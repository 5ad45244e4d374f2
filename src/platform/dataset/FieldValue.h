#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <variant>

#include "platform/regional/Currency.h"

namespace zefra {

// One cell of a dataset: null, or a typed value. Null is distinct from an
// empty text. The field that holds a value decides its kind; conversions
// between kinds follow the field's rules (see TField).
class FieldValue {
public:
    enum class Kind : quint8 {
        Null,
        Text,
        Integer,
        Float,
        Money,
        Date,
        Time,
        DateTime,
        Boolean,
        Bytes
    };

    FieldValue() = default;
    FieldValue(const QString& v) : v_(v) {}
    FieldValue(QString&& v) : v_(std::move(v)) {}
    FieldValue(const char* v) : v_(QString::fromUtf8(v)) {}
    FieldValue(int v) : v_(static_cast<qint64>(v)) {}
    FieldValue(qint64 v) : v_(v) {}
    FieldValue(double v) : v_(v) {}
    FieldValue(Currency v) : v_(v) {}
    FieldValue(const QDate& v) {
        if (v.isValid()) v_ = v;
    }
    FieldValue(const QTime& v) {
        if (v.isValid()) v_ = v;
    }
    // Kept as a calendar value: its day and time of day, whatever its zone
    // (see AsCalendar); null when it has no valid date.
    FieldValue(const QDateTime& v);
    FieldValue(bool v) : v_(v) {}
    FieldValue(const QByteArray& v) : v_(v) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return v_.index() == 0; }

    // Typed access; nullptr when the value is of another kind.
    const QString* text() const { return std::get_if<QString>(&v_); }
    const qint64* integer() const { return std::get_if<qint64>(&v_); }
    const double* real() const { return std::get_if<double>(&v_); }
    const Currency* money() const { return std::get_if<Currency>(&v_); }
    const QDate* date() const { return std::get_if<QDate>(&v_); }
    const QTime* time() const { return std::get_if<QTime>(&v_); }
    const QDateTime* dateTime() const { return std::get_if<QDateTime>(&v_); }
    const bool* boolean() const { return std::get_if<bool>(&v_); }
    const QByteArray* bytes() const { return std::get_if<QByteArray>(&v_); }

    // Loose readings used by expressions and lookups: a number of any kind as
    // double, a date or date-time as a date-time; nothing for other kinds.
    bool isNumber() const;
    double toDouble() const;
    bool isTemporal() const;
    QDateTime toDateTime() const;

    // The value's text in the regional settings (numbers with the decimal
    // comma, dates in the short date format); bytes read as UTF-8 (one
    // character per byte when they are not); empty for null.
    QString toString() const;

    QVariant toVariant() const;
    static FieldValue fromVariant(const QVariant& v);

    bool operator==(const FieldValue& o) const { return v_ == o.v_; }
    bool operator!=(const FieldValue& o) const { return !(v_ == o.v_); }

private:
    std::variant<std::monostate, QString, qint64, double, Currency, QDate, QTime, QDateTime, bool,
                 QByteArray>
        v_;
};

}  // namespace zefra
