#include "platform/sheet/XlsxNumberFormat.h"

#include <cmath>

namespace zefra::xlsx {

namespace {

// Built-in formats: 14-17 and 22 are days (22 with a time), 18-21 and 45-47
// times; 27-36 and 50-58 are the East Asian date forms.
NumberFormatKind builtInKind(int id) {
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return NumberFormatKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return NumberFormatKind::TimeOnly;
    return NumberFormatKind::Plain;
}

// The letters of the code that are format letters: quoted texts, escaped
// characters, fill and padding characters and bracketed parts other than the
// elapsed-time ones ([h], [mm], [ss]) are left out.
QString formatLetters(const QString& code) {
    QString out;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"')) {
            const int end = code.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0) break;
            i = end;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            const int end = code.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0) break;
            const QString inside = code.mid(i + 1, end - i - 1).toLower();
            bool elapsed = !inside.isEmpty();
            for (QChar k : inside)
                if (k != QLatin1Char('h') && k != QLatin1Char('m') && k != QLatin1Char('s'))
                    elapsed = false;
            if (elapsed) out += inside;
            i = end;
        } else {
            out += c.toLower();
        }
    }
    return out;
}

}  // namespace

NumberFormatKind numberFormatKind(int numFmtId, const QString& formatCode) {
    if (formatCode.isEmpty()) return builtInKind(numFmtId);
    // Only the first section decides: it is the one positive numbers use.
    const QString letters = formatLetters(formatCode).section(QLatin1Char(';'), 0, 0);
    const bool day = letters.contains(QLatin1Char('d')) || letters.contains(QLatin1Char('y'));
    const bool time = letters.contains(QLatin1Char('h')) || letters.contains(QLatin1Char('s'));
    const bool m = letters.contains(QLatin1Char('m'));
    if (day || (m && !time)) return NumberFormatKind::Date;
    if (time) return NumberFormatKind::TimeOnly;
    return NumberFormatKind::Plain;
}

std::optional<QDateTime> serialToDateTime(double serial, bool date1904) {
    // 2958465 is 31/12/9999 in the 1900 system, the last day a sheet shows.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) return std::nullopt;
    const double wholeDays = std::floor(serial);
    qint64 ms = std::llround((serial - wholeDays) * 86400000.0);
    qint64 days = static_cast<qint64>(wholeDays);
    if (ms >= 86400000) {
        ms -= 86400000;
        ++days;
    }
    QDate epoch = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    if (!date1904 && days < 60) epoch = QDate(1899, 12, 31);
    const QDate day = epoch.addDays(days);
    if (!day.isValid()) return std::nullopt;
    return QDateTime(day, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

}  // namespace zefra::xlsx
