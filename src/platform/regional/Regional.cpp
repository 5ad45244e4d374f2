/*
 * Converts numbers, money, dates and times to text and back, using the separators, names and
 * currency style of one program-wide FormatSettings. The settings are built from the system locale
 * on first use, and conversions read them through regional(), so setRegional or a ScopedRegional
 * changes what later calls return. Number parsing reduces text to a digit string and a power of
 * ten; number formatting turns a value into Digits, picks a section of the pattern, parses it and
 * fills its placeholders. Each Try function reports bad input with an empty optional, and its
 * plain counterpart throws EConvertError instead.
 */
#include "platform/regional/Regional.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

#include "platform/clock/Clock.h"

namespace zefra {

namespace {

// Built on the first call, so use from other static initialisers does not depend on their order.
// fromSystemLocale() must not call regional(), because that would re-enter this initialiser while
// it is still running.
FormatSettings& settingsStore() {
    static FormatSettings settings = FormatSettings::fromSystemLocale();
    return settings;
}

// Cuts characters with code 32 or lower from both ends, so tabs, line breaks and other control
// characters go along with spaces. A no-break space (code 160) stays.
QString trimmedBlanks(const QString& text) {
    int b = 0, e = text.size();
    while (b < e && text.at(b).unicode() <= 32) ++b;
    while (e > b && text.at(e - 1).unicode() <= 32) --e;
    return text.mid(b, e - b);
}

// Parses "[+-]digits[<sep>digits][E[+-]digits]" into sign, digit string and
// decimal exponent: value = digits x 10^exponent.
struct DecimalText {
    bool negative = false;
    QString digits;  // without leading zeros, may be empty for zero
    int exponent = 0;
};

// Reads one number that must fill the whole text; anything left over, such as a thousand
// separator, gives an empty result. With a comma as separator, "-012,50" yields negative, digits
// "1250" and exponent -2, since each fraction digit lowers the exponent by one. Digits on one side
// of the separator are enough, so "5," and ",5" both pass.
std::optional<DecimalText> parseDecimal(const QString& raw, QChar decimalSeparator,
                                        bool allowExponent) {
    const QString text = trimmedBlanks(raw);
    DecimalText out;
    int i = 0, n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        out.negative = text[i] == QLatin1Char('-');
        ++i;
    }
    bool anyDigit = false;
    QString digits;
    int fractionDigits = 0;
    // isDigit() also accepts digits of other scripts; the limit of 128 keeps this to ASCII 0 to 9.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        digits += text[i++];
        anyDigit = true;
    }
    if (i < n && text[i] == decimalSeparator) {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            digits += text[i++];
            ++fractionDigits;
            anyDigit = true;
        }
    }
    if (!anyDigit) return std::nullopt;
    int exponent = 0;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        if (!allowExponent) return std::nullopt;
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            expNegative = text[i] == QLatin1Char('-');
            ++i;
        }
        bool expDigit = false;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            // Growth stops once the value has six digits, so it peaks at 999999 and a long run
            // cannot overflow the int. Further digits are still consumed, or the leftover check
            // below would reject the text.
            if (exponent < 100000) exponent = exponent * 10 + text[i].digitValue();
            ++i;
            expDigit = true;
        }
        if (!expDigit) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    if (i != n) return std::nullopt;
    int lead = 0;
    while (lead < digits.size() && digits[lead] == QLatin1Char('0')) ++lead;
    // Zero in any spelling, such as "0,00", ends up with an empty digit string, which callers have
    // to handle.
    out.digits = digits.mid(lead);
    out.exponent = exponent - fractionDigits;
    return out;
}

// Decimal digits of |value| rounded to 15 significant digits: value = 0.digits x 10^point.
struct Digits {
    QString digits;  // 15 digits, first non-zero (empty for zero)
    int point = 0;
};

Digits digitsOf(double value) {
    Digits d;
    value = std::fabs(value);
    // Infinity and NaN come back like zero, with no digits. A caller that has to show them, as
    // FloatToStr does, must test for them beforehand.
    if (value == 0 || !std::isfinite(value)) return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    // buf = "d.dddddddddddddde[+-]xx"
    QString s = QString::fromLatin1(buf);
    int e = s.indexOf(QLatin1Char('e'));
    // Skips the point at index 1. For 1234.5 the buffer holds "1.23450000000000e+03", giving
    // digits "123450000000000"; the exponent 3 becomes point 4 because the value is read as
    // 0.12345 x 10^4.
    d.digits = s.left(1) + s.mid(2, e - 2);
    d.point = s.mid(e + 1).toInt() + 1;
    return d;
}

// Rounds digits (value = 0.digits x 10^point) half away from zero so that
// `decimals` fraction digits remain; returns integer and fraction digit strings.
void roundDigits(const Digits& in, int decimals, QString& integerPart, QString& fractionPart) {
    QString digits = in.digits;
    int point = in.point;
    // Number of significant digits that survive. Below zero, the value is under a tenth of the
    // last shown place and rounds to zero. At exactly zero the first digit still decides: 0.006
    // with two decimals has point -2 and becomes fraction "01".
    int keep = point + decimals;
    if (digits.isEmpty() || keep < 0) {
        integerPart.clear();
        fractionPart = QString(decimals, QLatin1Char('0'));
        return;
    }
    if (keep < digits.size()) {
        bool up = digits[keep].digitValue() >= 5;
        digits.truncate(keep);
        if (up) {
            // Carries through trailing nines. For 9.99 with one decimal, "99" turns into "00", a 1
            // goes in front and point moves from 1 to 2, leaving "10" and "0".
            int k = keep - 1;
            while (k >= 0 && digits[k] == QLatin1Char('9')) digits[k--] = QLatin1Char('0');
            if (k >= 0)
                digits[k] = QChar(digits[k].unicode() + 1);
            else {
                digits.prepend(QLatin1Char('1'));
                ++point;
            }
        }
    }
    // Lay the digits out around the decimal point.
    if (point > 0) {
        integerPart = digits.left(point).leftJustified(point, QLatin1Char('0'));
        fractionPart = digits.mid(point);
    } else {
        // Below one the integer part stays empty rather than "0"; applyNumberPattern relies on
        // that to detect zero and lets the pattern decide whether a 0 is shown.
        integerPart.clear();
        fractionPart = QString(-point, QLatin1Char('0')) + digits;
    }
    // Brings the fraction to exactly `decimals` characters. Zeros the pattern treats as optional
    // are dropped later by the caller.
    fractionPart = fractionPart.leftJustified(decimals, QLatin1Char('0')).left(decimals);
    int lead = 0;
    while (lead < integerPart.size() && integerPart[lead] == QLatin1Char('0')) ++lead;
    integerPart = integerPart.mid(lead);
}

QString groupThousands(const QString& digits, QChar separator) {
    QString out;
    int n = digits.size();
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        // Counting what is left on the right puts the groups at the right end: in "1234567" a
        // separator follows the 1 (six left) and the 4 (three left).
        int rest = n - i - 1;
        if (rest > 0 && rest % 3 == 0) out += separator;
    }
    return out;
}

// Splits at semicolons outside quotes. The quotes stay in the section because parseNumberPattern
// needs them to recognise literals. The result has at least one entry, possibly empty, so index 0
// can be read without a check.
QStringList splitSections(const QString& pattern) {
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            current += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

// Parsed form of one section. "#,##0.0#" gives the integer tokens #, #, #, 0, sets thousands and
// decimalPoint, and leaves fractionZeros at 1 and fractionPlaces at 2.
struct NumberPattern {
    QString prefix, suffix;
    QStringList integerTokens;  // each token: "0", "#" or a literal
    int fractionZeros = 0;      // fraction digits always shown
    int fractionPlaces = 0;     // fraction digits at most
    bool thousands = false;
    bool decimalPoint = false;
    bool scientific = false;
    bool exponentPlus = false;
    int exponentDigits = 0;
    QString fractionTail;  // literals after the fraction placeholders
};

// Walks the section once, collecting literal text in pendingLiteral until the next symbol shows
// where it belongs: before the first placeholder it becomes the prefix, between integer
// placeholders a token of its own, and at the end the suffix. So "(0.00)" gets prefix "(" and
// suffix ")".
NumberPattern parseNumberPattern(const QString& section) {
    NumberPattern p;
    bool seenPlaceholder = false, afterPoint = false, inExponent = false;
    QString pendingLiteral;
    int lastZeroInFraction = 0;
    for (int i = 0; i < section.size(); ++i) {
        QChar c = section[i];
        // Zeros straight after the exponent sign set the minimum exponent width. The first other
        // character ends that state and is then handled as usual.
        if (inExponent) {
            if (c == QLatin1Char('0')) {
                ++p.exponentDigits;
                continue;
            }
            inExponent = false;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int end = section.indexOf(c, i + 1);
            // An unclosed quote takes the rest of the section as literal text.
            if (end < 0) end = section.size();
            pendingLiteral += section.mid(i + 1, end - i - 1);
            i = end;
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!seenPlaceholder) {
                p.prefix = pendingLiteral;
                pendingLiteral.clear();
                seenPlaceholder = true;
            }
            if (afterPoint) {
                if (!pendingLiteral.isEmpty()) pendingLiteral.clear();
                ++p.fractionPlaces;
                if (c == QLatin1Char('0')) lastZeroInFraction = p.fractionPlaces;
            } else {
                if (!pendingLiteral.isEmpty()) {
                    p.integerTokens << pendingLiteral;
                    pendingLiteral.clear();
                }
                p.integerTokens << QString(c);
            }
            continue;
        }
        // Only the first point separates integer and fraction; a later one falls through to the
        // literals. A section may start with the point, in which case there are no integer tokens.
        if (c == QLatin1Char('.') && !afterPoint) {
            if (!seenPlaceholder) {
                p.prefix = pendingLiteral;
                pendingLiteral.clear();
                seenPlaceholder = true;
            } else if (!pendingLiteral.isEmpty()) {
                p.integerTokens << pendingLiteral;
                pendingLiteral.clear();
            }
            afterPoint = true;
            p.decimalPoint = true;
            continue;
        }
        // A comma before the point switches grouping on wherever it stands; its position does not
        // set the group size.
        if (c == QLatin1Char(',') && !afterPoint) {
            p.thousands = true;
            continue;
        }
        // Without a sign right after it, or before any placeholder, an E is plain literal text.
        if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && seenPlaceholder &&
            i + 1 < section.size() &&
            (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-'))) {
            p.scientific = true;
            p.exponentPlus = section[i + 1] == QLatin1Char('+');
            ++i;
            inExponent = true;
            continue;
        }
        pendingLiteral += c;
    }
    // A section without placeholders is all prefix, so it prints its text and no digits.
    if (!seenPlaceholder)
        p.prefix = pendingLiteral;
    else
        p.suffix = pendingLiteral;
    // The last zero makes the places before it mandatory too: "0.#0" always shows two fraction
    // digits.
    p.fractionZeros = lastZeroInFraction;
    return p;
}

// Builds the final text from a parsed section and the digits of the absolute value; the sign comes
// in only through addMinus.
QString applyNumberPattern(const NumberPattern& p, const Digits& digitsIn, bool addMinus) {
    const FormatSettings& fs = regional();
    Digits digits = digitsIn;
    QString exponentText;
    if (p.scientific) {
        int intPlaces = 0;
        for (const QString& t : p.integerTokens)
            if (t == QLatin1String("0") || t == QLatin1String("#")) ++intPlaces;
        if (intPlaces == 0) intPlaces = 1;
        int exp = 0;
        // Moves the decimal point so that the integer placeholders are filled, and puts the
        // difference in the exponent. For 12345 with "0.00E+00", point 5 becomes 1 and the
        // exponent 4, giving "1,23E+04" with a decimal comma. Zero keeps exponent 0.
        if (!digits.digits.isEmpty()) {
            exp = digits.point - intPlaces;
            digits.point = intPlaces;
        }
        QString e =
            QString::number(std::abs(exp)).rightJustified(p.exponentDigits, QLatin1Char('0'));
        exponentText =
            QStringLiteral("E") +
            (exp < 0 ? QStringLiteral("-") : (p.exponentPlus ? QStringLiteral("+") : QString())) +
            e;
    }
    QString integerPart, fractionPart;
    roundDigits(digits, p.fractionPlaces, integerPart, fractionPart);
    // Removes optional zeros only: 1.5 with "0.0##" is rounded to fraction "500" and shortened to
    // "5".
    while (fractionPart.size() > p.fractionZeros && fractionPart.endsWith(QLatin1Char('0')))
        fractionPart.chop(1);
    // Judged after rounding, so that -0.004 with "0.00" is shown without a minus.
    bool isZero = integerPart.isEmpty();
    for (QChar c : fractionPart)
        if (c != QLatin1Char('0')) isZero = false;
    // Grouping comes before the placeholders are filled, so the loop below has to count separators
    // as characters of integerPart.
    if (p.thousands) integerPart = groupThousands(integerPart, fs.thousandSeparator);

    // Fill the integer placeholders from the right; extra digits go to the leftmost one.
    QString out;
    int pos = integerPart.size();
    int firstPlaceholder = -1;
    for (int t = 0; t < p.integerTokens.size(); ++t)
        if (p.integerTokens[t] == QLatin1String("0") || p.integerTokens[t] == QLatin1String("#")) {
            firstPlaceholder = t;
            break;
        }
    QStringList pieces;
    for (int t = p.integerTokens.size() - 1; t >= 0; --t) {
        const QString& tok = p.integerTokens[t];
        if (tok == QLatin1String("0") || tok == QLatin1String("#")) {
            QString piece;
            // The leftmost placeholder takes everything not yet placed: 1234 with "#0" puts "4" in
            // the last token and "123" in the first. With nothing left, "0" prints a zero and "#"
            // prints nothing.
            if (t == firstPlaceholder) {
                piece = integerPart.left(pos);
                pos = 0;
                if (piece.isEmpty() && tok == QLatin1String("0")) piece = QStringLiteral("0");
            } else if (pos > 0) {
                piece = integerPart.mid(pos - 1, 1);
                --pos;
                // A separator must not use up a placeholder, so it is taken together with the
                // digit to its left. For 1234567 with "##,##0", the second token receives "4." and
                // the first "1.23", when the separator is a point.
                if (p.thousands && piece == QString(fs.thousandSeparator) && pos > 0) {
                    piece = integerPart.mid(pos - 1, 1) + piece;
                    --pos;
                }
            } else if (tok == QLatin1String("0")) {
                piece = QStringLiteral("0");
            }
            pieces.prepend(piece);
        } else {
            pieces.prepend(tok);
        }
    }
    out = p.prefix + pieces.join(QString());
    // When all fraction digits were optional zeros the separator goes as well: 3 with "0.##" gives
    // "3".
    if (p.decimalPoint && !fractionPart.isEmpty()) out += fs.decimalSeparator + fractionPart;
    out += exponentText + p.suffix;
    // The minus goes before the prefix, so a literal currency symbol in the pattern ends up after
    // it.
    if (addMinus && !isZero) out.prepend(QLatin1Char('-'));
    return out;
}

// Chooses the section by the sign of value and takes the digits separately, which lets FormatCurr
// pass exact ones. Sections stand for positive, negative and zero, in that order.
QString formatNumber(const QString& pattern, double value, const Digits& digits) {
    if (pattern.isEmpty()) return FloatToStr(value);
    QStringList sections = splitSections(pattern);
    bool negative = value < 0;
    QString section = sections[0];
    bool addMinus = negative;
    // A negative section carries its own sign marks: -5 with "0.00;(0.00)" becomes "(5,00)" with a
    // decimal comma. If that section is missing or empty, the first one is used with a minus.
    if (negative && sections.size() >= 2 && !sections[1].isEmpty()) {
        section = sections[1];
        addMinus = false;
    }
    // Tests the value before rounding, so 0.001 with two decimals does not use the zero section.
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty()) section = sections[2];
    return applyNumberPattern(parseNumberPattern(section), digits, addMinus);
}

// The year of the program's clock, so that tests can pin "today".
int currentYear() {
    return appClock().now().date().year();
}

// Expands a year typed with one or two digits into the hundred years that start 50 before the
// current one. The count of typed digits decides, not the number, so "0005" stays year 5.
int centuryYear(int year, int digitsTyped) {
    if (digitsTyped > 2) return year;
    int current = currentYear();
    int base = current - 50;
    // With 2024 as current year, base is 1974: 80 becomes 1980, while 30 becomes 1930, lies before
    // base and moves on to 2030.
    year += base / 100 * 100;
    if (year < base) year += 100;
    return year;
}

}  // namespace

// Sets only the names; the other fields keep the defaults of FormatSettings. The day lists start
// with Sunday, as FormatDateTime expects from its index.
FormatSettings FormatSettings::brazilian() {
    FormatSettings fs;
    fs.shortMonthNames = {"jan", "fev", "mar", "abr", "mai", "jun",
                          "jul", "ago", "set", "out", "nov", "dez"};
    fs.longMonthNames = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                         "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    fs.shortDayNames = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    fs.longDayNames = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                       "quinta-feira", "sexta-feira",   "sábado"};
    return fs;
}

namespace {

// The symbol's place as the locale writes an amount ("$1.00", "1,00 €").
int currencyFormatOf(const QLocale& locale) {
    const QString symbol = locale.currencySymbol();
    const QString sample = locale.toCurrencyString(1.0);
    // Returns the codes that WithCurrencySymbol reads: 0 symbol first, 1 symbol last, 2 and 3 the
    // same with a space between. Without a symbol to look for, 2 is the fallback.
    if (symbol.isEmpty() || !sample.contains(symbol)) return 2;
    const bool before = sample.indexOf(symbol) == 0;
    // Locales often separate amount and symbol with a no-break space (00A0) or its narrow form
    // (202F).
    auto blank = [](QChar c) { return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F); };
    if (before) {
        const qsizetype next = symbol.size();
        return next < sample.size() && blank(sample.at(next)) ? 2 : 0;
    }
    const qsizetype at = sample.lastIndexOf(symbol);
    return at > 0 && blank(sample.at(at - 1)) ? 3 : 1;
}

}  // namespace

FormatSettings FormatSettings::fromSystemLocale() {
    return fromLocale(QLocale::system());
}

FormatSettings FormatSettings::fromLocale(const QLocale& locale) {
    // Without a configured locale ("C"/POSIX) the program runs as it always
    // ran: with the Brazilian settings.
    if (locale.language() == QLocale::C) return brazilian();
    // Starting from complete settings leaves a usable value in any field that the locale does not
    // fill below.
    FormatSettings fs = brazilian();
    fs.decimalSeparator =
        locale.decimalPoint().isEmpty() ? QLatin1Char(',') : locale.decimalPoint().at(0);
    fs.thousandSeparator =
        locale.groupSeparator().isEmpty() ? QLatin1Char('.') : locale.groupSeparator().at(0);
    fs.shortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    // The first character that is not a letter counts as the separator: "dd/MM/yyyy" gives "/". If
    // there is none, the value from brazilian() remains.
    for (QChar c : fs.shortDateFormat)
        if (!c.isLetter()) {
            fs.dateSeparator = c;
            break;
        }
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    for (QChar c : timeFormat)
        if (!c.isLetter()) {
            fs.timeSeparator = c;
            break;
        }
    fs.currencySymbol = locale.currencySymbol();
    fs.currencyFormat = currencyFormatOf(locale);
    fs.shortMonthNames.clear();
    fs.longMonthNames.clear();
    for (int m = 1; m <= 12; ++m) {
        fs.shortMonthNames << locale.monthName(m, QLocale::ShortFormat);
        fs.longMonthNames << locale.monthName(m, QLocale::LongFormat);
    }
    fs.shortDayNames.clear();
    fs.longDayNames.clear();
    for (int d = 0; d < 7; ++d) {
        // Qt numbers the days from Monday = 1 to Sunday = 7, while these lists begin with Sunday,
        // so index 0 asks for day 7.
        int qtDay = d == 0 ? 7 : d;
        fs.shortDayNames << locale.dayName(qtDay, QLocale::ShortFormat);
        fs.longDayNames << locale.dayName(qtDay, QLocale::LongFormat);
    }
    return fs;
}

// Returns a reference to the live settings, not a snapshot: a reference held across setRegional
// shows the new values.
const FormatSettings& regional() {
    return settingsStore();
}
void setRegional(const FormatSettings& settings) {
    settingsStore() = settings;
}

// Saves the settings in force before replacing them; the destructor puts them back. Nested scopes
// must therefore end in reverse order of creation, or an outer scope's settings would be restored
// too early.
ScopedRegional::ScopedRegional(const FormatSettings& settings) : saved_(regional()) {
    setRegional(settings);
}
ScopedRegional::~ScopedRegional() {
    setRegional(saved_);
}

// ---------------------------------------------------------------- numbers

std::optional<Currency> TryStrToCurr(const QString& text) {
    auto d = parseDecimal(text, regional().decimalSeparator, true);
    if (!d) return std::nullopt;
    // raw = digits x 10^(exponent + 4), rounded half to even.
    int shift = d->exponent + 4;
    // The largest 64-bit value has 19 digits. Refusing longer results here keeps the arithmetic
    // well inside __int128 and limits the scaling loop.
    if (d->digits.size() + shift > 19) return std::nullopt;
    __int128 raw = 0;
    QString digits = d->digits;
    bool roundUp = false, exactHalf = false;
    if (shift < 0) {
        // Splits off the digits beyond the fourth decimal. "12,34567" has digits "1234567" and
        // shift -1, so cut is 6: "123456" stays, "7" is dropped and raw becomes 123457. A negative
        // cut puts zeros in front of the dropped digits, so tiny values round to zero.
        int cut = digits.size() + shift;
        QString dropped = cut > 0 ? digits.mid(cut) : QString(-cut, QLatin1Char('0')) + digits;
        digits = cut > 0 ? digits.left(cut) : QString();
        if (!dropped.isEmpty()) {
            int first = dropped[0].digitValue();
            bool restZero = true;
            for (int i = 1; i < dropped.size(); ++i)
                if (dropped[i] != QLatin1Char('0')) restZero = false;
            roundUp = first > 5 || (first == 5 && !restZero);
            exactHalf = first == 5 && restZero;
        }
        shift = 0;
    }
    for (QChar c : digits) raw = raw * 10 + c.digitValue();
    for (int i = 0; i < shift; ++i) raw *= 10;
    // An exact half goes up only from an odd last digit: "0,00015" becomes 0.0002, but "0,00005"
    // becomes 0.
    if (roundUp || (exactHalf && (raw & 1))) raw += 1;
    // Checked after rounding, which may add one. The limit applies to the magnitude, so negating
    // it below cannot overflow.
    if (raw > static_cast<__int128>(INT64_MAX)) return std::nullopt;
    auto value = static_cast<std::int64_t>(raw);
    return Currency::fromRaw(d->negative ? -value : value);
}

Currency StrToCurr(const QString& text) {
    auto v = TryStrToCurr(text);
    if (!v) throw EConvertError(QStringLiteral("'%1' não é um valor válido").arg(text));
    return *v;
}

std::optional<double> TryStrToFloat(const QString& text) {
    auto d = parseDecimal(text, regional().decimalSeparator, true);
    if (!d) return std::nullopt;
    QString plain = (d->negative ? QStringLiteral("-") : QString()) +
                    (d->digits.isEmpty() ? QStringLiteral("0") : d->digits) + QStringLiteral("e") +
                    QString::number(d->exponent);
    bool ok = false;
    double v = plain.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

double StrToFloat(const QString& text) {
    auto v = TryStrToFloat(text);
    if (!v) throw EConvertError(QStringLiteral("'%1' não é um valor válido").arg(text));
    return *v;
}

// Accepts leading blanks, a sign, and hexadecimal digits after "$" or "0x". Unlike the decimal
// parser it does not trim the end, so a trailing blank makes the text invalid.
std::optional<qint64> TryStrToInt64(const QString& text) {
    int i = 0, n = text.size();
    while (i < n && text[i].unicode() <= 32) ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Catches empty text as well as a sign or hexadecimal prefix with no digits after it.
    if (i >= n) return std::nullopt;
    unsigned long long value = 0;
    for (; i < n; ++i) {
        int digit = -1;
        QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (base == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
            digit = c.toLower().unicode() - 'a' + 10;
        if (digit < 0) return std::nullopt;
        // Rearranged from value * base + digit > maximum, so the test itself cannot wrap around.
        if (value > (~0ULL - digit) / base) return std::nullopt;
        value = value * base + digit;
    }
    if (negative) {
        // The negative range reaches one further than the positive, to 2^63. Subtracting in
        // unsigned arithmetic yields that minimum without signed overflow.
        if (value > 9223372036854775808ULL) return std::nullopt;
        return static_cast<qint64>(0ULL - value);
    }
    // Hexadecimal text is read as a magnitude, not a bit pattern: "$FFFFFFFFFFFFFFFF" is rejected,
    // not read as -1.
    if (value > static_cast<unsigned long long>(INT64_MAX)) return std::nullopt;
    return static_cast<qint64>(value);
}

std::optional<int> TryStrToInt(const QString& text) {
    auto v = TryStrToInt64(text);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

int StrToInt(const QString& text) {
    auto v = TryStrToInt(text);
    if (!v) throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return *v;
}

qint64 StrToInt64(const QString& text) {
    auto v = TryStrToInt64(text);
    if (!v) throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return *v;
}

// The fallback covers empty, malformed and out-of-range text alike.
int StrToIntDef(const QString& text, int fallback) {
    return TryStrToInt(text).value_or(fallback);
}
qint64 StrToInt64Def(const QString& text, qint64 fallback) {
    return TryStrToInt64(text).value_or(fallback);
}

QString FloatToStr(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    Digits d = digitsOf(value);
    if (d.digits.isEmpty()) return QStringLiteral("0");
    QString digits = d.digits;
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    const QChar sep = regional().decimalSeparator;
    QString out;
    // Very large and very small values use an exponent: 1e15 has point 16 and prints as "1E15",
    // while 0.00001 has point -4 and is still written out in full.
    if (d.point > 15 || d.point < -4) {
        out = digits.left(1);
        if (digits.size() > 1) out += sep + digits.mid(1);
        out += QStringLiteral("E") + QString::number(d.point - 1);
    } else if (d.point <= 0) {
        out = QStringLiteral("0") + sep + QString(-d.point, QLatin1Char('0')) + digits;
    } else if (digits.size() <= d.point) {
        out = digits.leftJustified(d.point, QLatin1Char('0'));
    } else {
        out = digits.left(d.point) + sep + digits.mid(d.point);
    }
    return value < 0 ? QLatin1Char('-') + out : out;
}

QString CurrToStr(Currency value) {
    QString plain = value.toPlainString();
    return plain.replace(QLatin1Char('.'), regional().decimalSeparator);
}

QString FormatFloat(const QString& pattern, double value) {
    return formatNumber(pattern, value, digitsOf(value));
}

QString FormatCurr(const QString& pattern, Currency value) {
    // Exact digits of the fixed-point value, so no binary noise enters.
    Digits d;
    std::int64_t raw = value.raw();
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose magnitude
    // does not fit the signed type.
    unsigned long long a = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw) : raw;
    if (a != 0) {
        QString all = QString::number(a);
        d.digits = all;
        // The last four digits of raw are decimals: raw 123400 gives point 2, that is 0.1234 x
        // 10^2 = 12.34. Point has to be set before the zeros are trimmed, because it depends on
        // the full length.
        d.point = all.size() - 4;
        while (d.digits.endsWith(QLatin1Char('0')) && d.digits.size() > 1) d.digits.chop(1);
    }
    // The double serves to choose the section and the sign, and supplies the text itself only when
    // the pattern is empty.
    return formatNumber(pattern, value.toDouble(), d);
}

// Joins an already formatted amount and the symbol by the codes of currencyFormatOf; code 2 and
// unknown codes share the default branch. The minus goes in front of everything, as in "-R$
// 10,00".
QString WithCurrencySymbol(const QString& digits, bool negative) {
    const FormatSettings& fs = regional();
    QString out;
    switch (fs.currencyFormat) {
        case 0:
            out = fs.currencySymbol + digits;
            break;
        case 1:
            out = digits + fs.currencySymbol;
            break;
        case 3:
            out = digits + QLatin1Char(' ') + fs.currencySymbol;
            break;
        default:
            out = fs.currencySymbol + QLatin1Char(' ') + digits;
            break;
    }
    return negative ? QLatin1Char('-') + out : out;
}

// ---------------------------------------------------------------- dates

QDateTime CalendarDateTime(const QDate& date, const QTime& time) {
    // An invalid date gives an invalid result, an invalid time gives midnight. UTC is used because
    // it has no daylight-saving gaps, so every valid date and time can be represented.
    if (!date.isValid()) return {};
    return QDateTime(date, time.isValid() ? time : QTime(0, 0), Qt::UTC);
}

// Keeps the clock reading and changes only the label: 10:00 local time becomes 10:00 UTC, with no
// conversion between zones.
QDateTime AsCalendar(const QDateTime& value) {
    if (value.timeSpec() == Qt::UTC && value.isValid()) return value;
    return CalendarDateTime(value.date(), value.time());
}

// Reads two or three numbers split by the regional date separator, in the order of the short date
// format. Each part needs one to four ASCII digits.
std::optional<QDate> TryStrToDate(const QString& text) {
    const FormatSettings& fs = regional();
    QString t = trimmedBlanks(text);
    if (t.isEmpty()) return std::nullopt;
    QStringList parts = t.split(fs.dateSeparator);
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    QList<int> values;
    QList<int> lengths;
    for (const QString& p : parts) {
        if (p.isEmpty() || p.size() > 4) return std::nullopt;
        for (QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        values << p.toInt();
        lengths << p.size();
    }
    // Order of day, month and year as the short date format has them.
    QString order;
    // Keeps the first occurrence of each letter, so "M/d/yy" gives "mdy" and "dd/MM/yyyy" gives
    // "dmy". A format that lacks one of the three falls back to "dmy".
    for (QChar c : fs.shortDateFormat) {
        QChar l = c.toLower();
        if ((l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y')) &&
            !order.contains(l))
            order += l;
    }
    if (order.size() != 3) order = QStringLiteral("dmy");
    int day = 0, month = 0, year = currentYear();
    if (values.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            QChar k = order[i];
            if (k == QLatin1Char('d'))
                day = values[i];
            else if (k == QLatin1Char('m'))
                month = values[i];
            else
                year = centuryYear(values[i], lengths[i]);
        }
    } else {
        // With two parts the year is the current one and only the order of day and month matters:
        // under "yyyy-MM-dd", "12-25" is 25 December.
        QString dm = order;
        dm.remove(QLatin1Char('y'));
        for (int i = 0; i < 2; ++i) {
            if (dm[i] == QLatin1Char('d'))
                day = values[i];
            else
                month = values[i];
        }
    }
    // QDate does the range check, including month lengths and leap years, so "29/02" without a
    // year passes only when the current year is a leap year.
    QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

QDate StrToDate(const QString& text) {
    auto d = TryStrToDate(text);
    if (!d) throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(text));
    return *d;
}

// Splits at the first space: the date part is required, and a missing time means midnight. A time
// needs at least hours and minutes.
std::optional<QDateTime> TryStrToDateTime(const QString& text) {
    const FormatSettings& fs = regional();
    QString t = trimmedBlanks(text);
    int space = t.indexOf(QLatin1Char(' '));
    QString datePart = space < 0 ? t : t.left(space);
    QString timePart = space < 0 ? QString() : trimmedBlanks(t.mid(space + 1));
    auto date = TryStrToDate(datePart);
    if (!date) return std::nullopt;
    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        QStringList hms = timePart.split(fs.timeSeparator);
        if (hms.size() < 2 || hms.size() > 3) return std::nullopt;
        int values[3] = {0, 0, 0};
        int ms = 0;
        for (int i = 0; i < hms.size(); ++i) {
            QString p = hms[i];
            if (i == 2) {
                int dot = p.indexOf(QLatin1Char('.'));
                if (dot >= 0) {
                    bool okMs = false;
                    // Reads the fraction of the seconds as milliseconds by padding on the right:
                    // ".5" becomes "500", and digits after the third are cut off.
                    ms = p.mid(dot + 1).leftJustified(3, QLatin1Char('0')).left(3).toInt(&okMs);
                    if (!okMs) return std::nullopt;
                    p = p.left(dot);
                }
            }
            bool ok = false;
            values[i] = p.toInt(&ok);
            if (!ok || p.isEmpty() || p.size() > 2) return std::nullopt;
        }
        time = QTime(values[0], values[1], values[2], ms);
        if (!time.isValid()) return std::nullopt;
    }
    return CalendarDateTime(*date, time);
}

QDateTime StrToDateTime(const QString& text) {
    auto d = TryStrToDateTime(text);
    if (!d) throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(text));
    return *d;
}

QString DateToStr(const QDate& date) {
    // The short date format is in the system's notation (M = month); turn it
    // into ours (m = month) and format.
    QString pattern;
    for (QChar c : regional().shortDateFormat)
        pattern += c == QLatin1Char('M') ? QLatin1Char('m') : c;
    return FormatDateTime(pattern, CalendarDateTime(date));
}

// Pattern "c" stands for the short date, followed by the time unless it is exactly midnight.
QString DateTimeToStr(const QDateTime& value) {
    return FormatDateTime(QStringLiteral("c"), value);
}

QString FormatDateTime(const QString& pattern, const QDate& value) {
    return FormatDateTime(pattern, CalendarDateTime(value));
}

// Scans the pattern from left to right; a run of the same letter, in either case, forms one field
// whose length selects the style. Quoted text and unknown characters are copied as they are.
QString FormatDateTime(const QString& pattern, const QDateTime& value) {
    const FormatSettings& fs = regional();
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    // Lets "m" mean minutes after an hour field. Separators and quoted text leave it set, so
    // "hh:mm" gives minutes while "dd/mm" gives the month.
    bool lastWasHour = false;
    int i = 0, n = pattern.size();
    // Counts from the current i, captured by reference, without advancing it; each branch adds the
    // run itself.
    auto countRun = [&](QChar c) {
        int k = i;
        while (k < n && pattern[k].toLower() == c) ++k;
        return k - i;
    };
    while (i < n) {
        QChar c = pattern[i];
        QChar l = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int end = pattern.indexOf(c, i + 1);
            if (end < 0) end = n;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (l == QLatin1Char('c')) {
            QString datePattern;
            for (QChar ch : fs.shortDateFormat)
                datePattern += ch == QLatin1Char('M') ? QLatin1Char('m') : ch;
            out += FormatDateTime(datePattern, value);
            // The recursive call uses "nn" for minutes and ":" for the regional time separator.
            if (t != QTime(0, 0))
                out += QLatin1Char(' ') + FormatDateTime(QStringLiteral("hh:nn:ss"), value);
            ++i;
            continue;
        }
        // One or two letters give the number, three the short name, more the long name. Modulo 7
        // turns Qt's Sunday, 7, into index 0, and value() returns empty text for an index outside
        // the list.
        if (l == QLatin1Char('d')) {
            int run = countRun(l);
            if (run == 1)
                out += QString::number(d.day());
            else if (run == 2)
                out += QString::number(d.day()).rightJustified(2, QLatin1Char('0'));
            else if (run == 3)
                out += fs.shortDayNames.value(d.dayOfWeek() % 7);
            else
                out += fs.longDayNames.value(d.dayOfWeek() % 7);
            i += run;
            lastWasHour = false;
            continue;
        }
        if (l == QLatin1Char('m')) {
            int run = countRun(l);
            // Three or more letters are a month name even after an hour.
            if (lastWasHour && run <= 2) {
                out += run == 1 ? QString::number(t.minute())
                                : QString::number(t.minute()).rightJustified(2, QLatin1Char('0'));
            } else if (run == 1) {
                out += QString::number(d.month());
            } else if (run == 2) {
                out += QString::number(d.month()).rightJustified(2, QLatin1Char('0'));
            } else if (run == 3) {
                out += fs.shortMonthNames.value(d.month() - 1);
            } else {
                out += fs.longMonthNames.value(d.month() - 1);
            }
            i += run;
            lastWasHour = false;
            continue;
        }
        if (l == QLatin1Char('y')) {
            int run = countRun(l);
            // One or two letters give the last two digits, so 2005 becomes "05"; longer runs give
            // the year with four.
            out += run <= 2 ? QString::number(d.year() % 100).rightJustified(2, QLatin1Char('0'))
                            : QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
            i += run;
            lastWasHour = false;
            continue;
        }
        if (l == QLatin1Char('h')) {
            int run = countRun(l);
            out += run == 1 ? QString::number(t.hour())
                            : QString::number(t.hour()).rightJustified(2, QLatin1Char('0'));
            i += run;
            lastWasHour = true;
            continue;
        }
        if (l == QLatin1Char('n')) {
            int run = countRun(l);
            out += run == 1 ? QString::number(t.minute())
                            : QString::number(t.minute()).rightJustified(2, QLatin1Char('0'));
            i += run;
            lastWasHour = false;
            continue;
        }
        if (l == QLatin1Char('s')) {
            int run = countRun(l);
            out += run == 1 ? QString::number(t.second())
                            : QString::number(t.second()).rightJustified(2, QLatin1Char('0'));
            i += run;
            lastWasHour = false;
            continue;
        }
        if (l == QLatin1Char('z')) {
            int run = countRun(l);
            // Below three letters the milliseconds are not padded: 7 ms is "7" with "z" and "007"
            // with "zzz".
            out += run < 3 ? QString::number(t.msec())
                           : QString::number(t.msec()).rightJustified(3, QLatin1Char('0'));
            i += run;
            continue;
        }
        // Slash and colon are placeholders for the regional separators; to print them literally
        // they must be quoted.
        if (c == QLatin1Char('/')) {
            out += fs.dateSeparator;
            ++i;
            continue;
        }
        if (c == QLatin1Char(':')) {
            out += fs.timeSeparator;
            ++i;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace zefra
