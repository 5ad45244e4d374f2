/*
 * Makes the texts that fill fixed-width fields out of amounts, dates, codes and free text. An
 * amount takes two steps: fNumeroTexto rounds it and writes it in Brazilian form, then the "C" or
 * "Q" code of fFormatarSemCorte takes the separators out again and pads the digits. Separators and
 * the date pattern are fixed here, so regional settings have no effect.
 */
#include "apps/ims/IMSCampos.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/UFuncoesAcentos.h"
#include "core/UFuncoesTexto.h"

namespace zefra {

namespace {

const QLatin1Char kZero('0');

// The whole part of a number text with the decimal comma ("1234,56" gives
// 1234, "-0,5" gives 0); 0 for a text that is no number.
QString parteInteira(const QString& text) {
    // No "." is accepted, so thousands separators have to be removed before the call, as the "Q"
    // code does.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)(\\d*)(?:,(\\d*))?\\s*$"));
    const QRegularExpressionMatch m = number.match(text);
    // The pattern also matches an empty text, a lone sign or a lone comma, so at least one digit
    // is required on either side.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return QStringLiteral("0");
    QString whole = m.captured(2);
    while (whole.size() > 1 && whole.front() == kZero) whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    if (m.captured(1) == QLatin1String("-") && whole != QLatin1String("0"))
        whole.prepend(QLatin1Char('-'));
    return whole;
}

}  // namespace

QString fFormatarSemCorte(int width, const QString& code, const QString& value) {
    // rightJustified and leftJustified do not truncate by default, so a value that is too long
    // comes back whole and its length shows the overflow.
    if (code == QLatin1String("I")) return value.rightJustified(width, kZero);
    if (code == QLatin1String("S")) return value.leftJustified(width, QLatin1Char(' '));
    // This code cuts to eight digits itself, before padding: "31/03/2026" gives "31032026".
    if (code == QLatin1String("D")) return OnlyDigit(value).left(8).rightJustified(width, kZero);
    if (code == QLatin1String("C")) {
        QString digits = value;
        digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
        return digits.rightJustified(width, kZero);
    }
    if (code == QLatin1String("Q")) {
        // "1.234,56" loses its dot, then its decimals, and at width 8 becomes "00001234". The
        // decimals are cut off, not rounded.
        QString number = value;
        return parteInteira(number.remove(QLatin1Char('.'))).rightJustified(width, kZero);
    }
    return QString();
}

QString fFormatar(int width, const QString& code, const QString& value) {
    return fFormatarSemCorte(width, code, value).left(width);
}

QString fRetString(const QString& text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&quot;", " "}, {"&apos;", " "}, {"&lt;", "<"},    {"&gt", ">"},
        {"&amp;", "&"},  {"&cent;", "c"}, {"&pound;", "p"}, {"&yen;", "y"},
        {"&euro;", "e"}, {"&copy;", "c"}, {"&reg;", "R"},
    };
    QString out = text;
    // Entities go first: the symbol step drops the "&" by which they are recognised.
    for (const auto& [from, to] : entities)
        out.replace(QLatin1String(from), QLatin1String(to), Qt::CaseSensitive);
    return TrocaCaracterEspecial(RetiraAcento(out), true);
}

QString fNumeroTexto(Currency value, int decimals) {
    // The raw amount counts ten-thousandths, so four decimals are all it holds. At two decimals
    // the divisor becomes 100.
    decimals = std::clamp(decimals, 0, 4);
    std::int64_t divisor = 1;
    for (int i = decimals; i < 4; ++i) divisor *= 10;
    const std::int64_t raw = value.raw();
    // 2.345 at two decimals has raw 23450: q is 234 and twice the remainder equals the divisor, so
    // the even 234 stays and gives "2,34". For 2.355, q is the odd 235 and moves to 236.
    std::int64_t q = raw / divisor;
    const std::int64_t twice = std::llabs(raw % divisor) * 2;
    // Halfway goes to the even neighbour, past halfway away from zero.
    if (twice > divisor || (twice == divisor && (q % 2) != 0)) q += raw < 0 ? -1 : 1;

    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const std::uint64_t magnitude = static_cast<std::uint64_t>(q < 0 ? -q : q);
    const QString whole = QString::number(magnitude / static_cast<std::uint64_t>(scale));
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A dot goes in wherever the digits still to come are a multiple of three: "1234567" gets
        // one before the 2 and one before the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += QLatin1Char('.');
        grouped += whole[i];
    }
    // The sign is taken from the rounded number, so -0.4 at no decimals gives "0" and not "-0".
    QString out = q < 0 ? QStringLiteral("-") + grouped : grouped;
    // Padding keeps the zeros after the comma: 1.05 leaves a remainder of 5, written as "05".
    if (decimals > 0)
        out += QLatin1Char(',') + QString::number(magnitude % static_cast<std::uint64_t>(scale))
                                      .rightJustified(decimals, kZero);
    return out;
}

QString fDataTexto(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QDate fDataDeTexto(const QString& text) {
    // Only the first ten characters are read, so a time after the date does no harm.
    return QDate::fromString(text.trimmed().left(10), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace zefra
