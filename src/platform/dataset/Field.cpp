/*
 * Moves values between a field's declared kind and the text, numbers, money and dates that callers
 * work with, and keeps the ordered definitions that fields are built from. On the way in, a typed
 * setter wraps its argument in a FieldValue, setValue runs it through convert, and the dataset
 * stores the result at the field's index. On the way out, Value fetches the current record's
 * value, and the reading and formatting methods work on whatever value they are handed, so they
 * serve other records too. Input that cannot be parsed raises EConvertError naming the field,
 * while asking a kind for a reading it does not have raises EDatabaseError.
 */
#include "platform/dataset/Field.h"

#include <cmath>
#include <limits>

#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"

namespace zefra {

bool isTextType(TFieldType t) {
    return t == ftString || t == ftWideString || t == ftMemo || t == ftWideMemo;
}

bool isIntegerType(TFieldType t) {
    return t == ftSmallint || t == ftInteger || t == ftWord || t == ftAutoInc || t == ftLargeint;
}

bool isNumericType(TFieldType t) {
    return isIntegerType(t) || t == ftFloat || t == ftCurrency || t == ftBCD;
}

QString fieldTypeName(TFieldType t) {
    switch (t) {
        case ftUnknown:
            return QStringLiteral("Unknown");
        case ftString:
            return QStringLiteral("String");
        case ftWideString:
            return QStringLiteral("WideString");
        case ftSmallint:
            return QStringLiteral("Smallint");
        case ftInteger:
            return QStringLiteral("Integer");
        case ftWord:
            return QStringLiteral("Word");
        case ftAutoInc:
            return QStringLiteral("AutoInc");
        case ftLargeint:
            return QStringLiteral("Largeint");
        case ftBoolean:
            return QStringLiteral("Boolean");
        case ftFloat:
            return QStringLiteral("Float");
        case ftCurrency:
            return QStringLiteral("Currency");
        case ftBCD:
            return QStringLiteral("BCD");
        case ftDate:
            return QStringLiteral("Date");
        case ftTime:
            return QStringLiteral("Time");
        case ftDateTime:
            return QStringLiteral("DateTime");
        case ftMemo:
            return QStringLiteral("Memo");
        case ftWideMemo:
            return QStringLiteral("WideMemo");
        case ftBlob:
            return QStringLiteral("Blob");
    }
    return {};
}

// --- TFieldDefs

TFieldDef& TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required) {
    if (name.trimmed().isEmpty()) throw EDatabaseError(QStringLiteral("Nome de campo vazio"));
    if (IndexOf(name) >= 0)
        throw EDatabaseError(QStringLiteral("Campo '%1' definido duas vezes").arg(name));
    TFieldDef def;
    def.Name = name;
    def.DataType = type;
    // Size is kept for the two string kinds alone. For ftBCD the same argument becomes the
    // precision, so a BCD added with size 10 ends with Size 0 and Precision 10. For the other
    // kinds it is dropped.
    def.Size = (type == ftString || type == ftWideString) ? (size > 0 ? size : 20) : 0;
    if (type == ftBCD) def.Precision = size;
    def.Required = required;
    defs_.push_back(def);
    // The reference points into the vector, so a later Add may reallocate the storage and leave it
    // dangling. Finish adjusting one definition before adding the next.
    return defs_.back();
}

int TFieldDefs::IndexOf(const QString& name) const {
    // A linear scan that ignores case, which is also how Add detects a duplicate: "Code" is
    // refused once "CODE" is there.
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].Name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

const TFieldDef* TFieldDefs::Find(const QString& name) const {
    int i = IndexOf(name);
    // Points into the vector as well, so the result must not be kept across changes to the
    // definitions.
    return i < 0 ? nullptr : &defs_[static_cast<size_t>(i)];
}

bool TFieldDefs::operator==(const TFieldDefs& o) const {
    if (defs_.size() != o.defs_.size()) return false;
    for (size_t i = 0; i < defs_.size(); ++i) {
        const auto& a = defs_[i];
        const auto& b = o.defs_[i];
        // Order matters, and names are compared with case here, unlike in IndexOf. Required and
        // Precision take no part, so lists differing only in those count as equal.
        if (a.Name != b.Name || a.DataType != b.DataType || a.Size != b.Size) return false;
    }
    return true;
}

// --- TField

namespace {

// A whole number as money; beyond the range (about ±922 trillion) an error.
Currency moneyOf(qint64 whole) {
    qint64 raw = 0;
    // The raw value is the amount times the scale, so the multiplication is where a large whole
    // number would overflow. The builtin reports that instead of storing a wrapped amount.
    if (__builtin_mul_overflow(whole, Currency::kScale, &raw))
        throw EConvertError(QStringLiteral("O valor %1 não cabe em um valor monetário").arg(whole));
    return Currency::fromRaw(raw);
}

}  // namespace

namespace {

// To the nearest whole number, ties to even (banker's rounding).
qint64 roundEven(double v) {
    // nearbyint follows the current rounding mode, which is ties-to-even by default: 2.5 gives 2
    // and 3.5 gives 4.
    return static_cast<qint64>(std::nearbyint(v));
}

QDate dayZero() {
    // Day number 0; day 2 is therefore 1900-01-01. toDays and fromDays must share this origin, or
    // values would shift when converted there and back.
    return QDate(1899, 12, 30);
}

double toDays(const QDateTime& dt) {
    if (!dt.isValid()) return 0.0;
    double days = static_cast<double>(dayZero().daysTo(dt.date()));
    double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // The fraction always counts away from zero, even before day zero: 1899-12-29 06:00 is day -1
    // plus a quarter, written -1.25 and not -0.75. fromDays relies on the same rule.
    return days < 0 ? days - frac : days + frac;
}

QDateTime fromDays(double v) {
    double whole = std::trunc(v);
    // trunc and fabs undo the rule in toDays: -1.25 splits into day -1 and 0.25, which is
    // 1899-12-29 06:00. With floor, the day would come out as -2.
    double frac = std::fabs(v - whole);
    QDate d = dayZero().addDays(static_cast<qint64>(whole));
    QTime t = QTime(0, 0).addMSecs(static_cast<int>(std::llround(frac * 86400000.0)) % 86400000);
    return CalendarDateTime(d, t);
}

std::optional<QTime> parseTime(const QString& text) {
    QString s = text.trimmed();
    // Each format has to match the whole text, so "14:30" fails the first one and is taken by the
    // second.
    for (const char* f : {"h:m:s", "h:m", "h:m:s.z"}) {
        QTime t = QTime::fromString(s, QString::fromLatin1(f));
        if (t.isValid()) return t;
    }
    // Last resort: a text holding a full date and time is accepted and only its time is kept.
    if (auto dt = TryStrToDateTime(s)) return dt->time();
    return std::nullopt;
}

// Drops the regional thousands separators of a typed number when they group
// the integer digits by three ("1.234,50"), as the grid shows them.
QString withoutGrouping(const QString& text) {
    const QChar sep = regional().thousandSeparator;
    const QChar dec = regional().decimalSeparator;
    // When both separators are the same character, grouping cannot be told from decimals, so the
    // text is left for the parser to judge.
    if (sep == dec || !text.contains(sep)) return text;
    QString s = text.trimmed();
    int end = s.indexOf(dec);
    if (end < 0) end = s.size();
    // The sign is kept out of the first group, since the digit check below would reject it, and is
    // put back in front at the end.
    int start = (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) ? 1 : 0;
    QStringList groups = s.mid(start, end - start).split(sep);
    // The first group may have one to three digits. With "." for thousands and "," for decimals,
    // "1.234,50" splits into "1" and "234" and comes back as "1234,50".
    if (groups.size() < 2 || groups.front().isEmpty() || groups.front().size() > 3) return text;
    for (int i = 0; i < groups.size(); ++i) {
        for (QChar c : groups[i])
            if (!c.isDigit()) return text;
        // Each later group needs exactly three digits. Under the same settings "1.5" is returned
        // untouched, so a misplaced separator does not silently turn it into 15.
        if (i > 0 && groups[i].size() != 3) return text;
    }
    return s.left(start) + groups.join(QString()) + s.mid(end);
}

// --- Conversions into a field's kind (TField::convert), one kind each.

[[noreturn]] void cannotConvert(const TField& f, const FieldValue& value) {
    // Being noreturn, this lets the converters below end on it without a return value.
    throw EConvertError(QStringLiteral("'%1' não é um valor válido para o campo %2 (%3)")
                            .arg(value.toString(), f.FieldName(), fieldTypeName(f.DataType())));
}

// Keeps the parser's own message and adds the field name, which the parsing functions are not
// given.
[[noreturn]] void rethrowFor(const TField& f, const EConvertError& e) {
    throw EConvertError(e.text() + QStringLiteral(" para o campo ") + f.FieldName());
}

// A typed text: empty means null; a bad one names the field.
template <typename Parse>
FieldValue parsedText(const TField& f, const QString& text, Parse parse) {
    // Blank text is caught before the parser runs, so clearing an editor stores null and does not
    // raise an error.
    if (text.trimmed().isEmpty()) return {};
    try {
        return FieldValue(parse(text));
    } catch (const EConvertError& e) {
        rethrowFor(f, e);
    }
}

// Text cut to the field's size.
FieldValue toSizedText(const TField& f, const FieldValue& v) {
    QString s = v.text() ? *v.text() : v.toString();
    // Too long a text is cut without an error. Size counts QString units, and a size of 0 means no
    // limit.
    if (f.Size() > 0 && s.size() > f.Size()) s.truncate(f.Size());
    return FieldValue(std::move(s));
}

// A whole number within the kind's range.
FieldValue toInteger(const TField& f, const FieldValue& v) {
    // Gathers the number in 64 bits from whichever form the value holds, then checks the range
    // once, so all sources obey the same limits. Fractions round half to even: 2.5 is stored as 2.
    qint64 n = 0;
    if (const QString* text = v.text()) {
        if (text->trimmed().isEmpty()) return {};
        try {
            n = StrToInt64(*text);
        } catch (const EConvertError& e) {
            rethrowFor(f, e);
        }
    } else if (auto i = v.integer()) {
        n = *i;
    } else if (auto d = v.real()) {
        n = roundEven(*d);
    } else if (auto m = v.money()) {
        n = roundEven(m->toDouble());
    } else if (auto b = v.boolean()) {
        n = *b ? 1 : 0;
    } else {
        cannotConvert(f, v);
    }
    // The 32-bit range is the default and serves ftInteger and ftAutoInc; the lines below narrow
    // or widen it for the other kinds. For example, 70000 passes for ftInteger but throws for
    // ftWord, whose top is 65535.
    qint64 lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (f.DataType() == ftSmallint) lo = -32768, hi = 32767;
    if (f.DataType() == ftWord) lo = 0, hi = 65535;
    if (f.DataType() == ftLargeint)
        lo = std::numeric_limits<qint64>::min(), hi = std::numeric_limits<qint64>::max();
    if (n < lo || n > hi)
        throw EConvertError(
            QStringLiteral(
                "%1 não é um valor válido para o campo %2: a faixa permitida é de %3 a %4")
                .arg(n)
                .arg(f.FieldName())
                .arg(lo)
                .arg(hi));
    return FieldValue(n);
}

FieldValue toMoney(const TField& f, const FieldValue& v) {
    // Serves both ftCurrency and ftBCD. Whole numbers go through moneyOf to be scaled exactly, not
    // by way of a double; booleans, dates and bytes are refused.
    if (v.text()) return parsedText(f, *v.text(), [](const QString& t) { return StrToCurr(t); });
    if (v.money()) return v;
    if (auto i = v.integer()) return FieldValue(moneyOf(*i));
    if (auto d = v.real()) return FieldValue(Currency::fromDouble(*d));
    cannotConvert(f, v);
}

FieldValue toDate(const TField& f, const FieldValue& v) {
    if (v.text()) return parsedText(f, *v.text(), [](const QString& t) { return StrToDate(t); });
    if (v.date()) return v;
    // The time of day is dropped here. A plain number is read as a day count, so 2.75 gives
    // 1900-01-01.
    if (auto dt = v.dateTime()) return FieldValue(dt->date());
    if (v.isNumber()) return FieldValue(fromDays(v.toDouble()).date());
    cannotConvert(f, v);
}

FieldValue toTime(const TField& f, const FieldValue& v) {
    if (const QString* text = v.text()) {
        if (text->trimmed().isEmpty()) return {};
        if (auto t = parseTime(*text)) return FieldValue(*t);
        throw EConvertError(
            QStringLiteral("'%1' não é uma hora válida para o campo %2").arg(*text, f.FieldName()));
    }
    if (v.time()) return v;
    if (auto dt = v.dateTime()) return FieldValue(dt->time());
    // Only the fraction of a day number matters here: 2.75 gives 18:00.
    if (v.isNumber()) return FieldValue(fromDays(v.toDouble()).time());
    cannotConvert(f, v);
}

FieldValue toBoolean(const TField& f, const FieldValue& v) {
    if (const QString* text = v.text()) {
        QString s = text->trimmed();
        // This test must come before the prefix tests, because every string starts with the empty
        // one and blank text would otherwise become true.
        if (s.isEmpty()) return {};
        // The typed text has to be a beginning of the word, in any case: "t", "Tr" and "TRUE" are
        // all true, while "yes" or "1" raises an error.
        if (QStringLiteral("true").startsWith(s, Qt::CaseInsensitive)) return FieldValue(true);
        if (QStringLiteral("false").startsWith(s, Qt::CaseInsensitive)) return FieldValue(false);
        throw EConvertError(QStringLiteral("'%1' não é um valor lógico válido para o campo %2")
                                .arg(*text, f.FieldName()));
    }
    if (v.boolean()) return v;
    // Only whole numbers are taken as booleans; floats and money fall through to the error.
    if (auto i = v.integer()) return FieldValue(*i != 0);
    cannotConvert(f, v);
}

}  // namespace

// The dataset is held as a plain pointer that Value and setValue follow, so it has to outlive the
// field.
TField::TField(TClientDataSet* dataSet, const TFieldDef& def, int index)
    : dataSet_(dataSet),
      name_(def.Name),
      type_(def.DataType),
      size_(def.Size),
      index_(index),
      required_(def.Required) {}

// Takes over a new definition but leaves the kind and the display settings alone, so it is only
// right for a definition of the same kind. Required is overwritten, including a value set through
// setRequired.
void TField::redefine(const TFieldDef& def, int index) {
    name_ = def.Name;
    size_ = def.Size;
    index_ = index;
    required_ = def.Required;
}

int TField::DisplayWidth() const {
    // A width set by the caller wins; 0 or less means the width is derived from the kind.
    if (displayWidth_ > 0) return displayWidth_;
    switch (type_) {
        case ftString:
        case ftWideString:
            return size_;
        case ftSmallint:
        case ftWord:
            return 6;
        case ftInteger:
        case ftAutoInc:
            return 11;
        case ftLargeint:
            return 15;
        case ftBoolean:
            return 5;
        case ftDate:
            return 10;
        case ftTime:
            return 10;
        case ftDateTime:
            return 18;
        default:
            return 10;
    }
}

// For a kind that has no such reading at all, as opposed to a text that fails to parse, hence the
// different exception class.
void TField::cannotAccess(const char* as) const {
    throw EDatabaseError(QStringLiteral("Não é possível ler o campo %1 como %2")
                             .arg(name_, QString::fromLatin1(as)));
}

const FieldValue& TField::Value() const {
    return dataSet_->currentValue(index_);
}

void TField::setValue(const FieldValue& v) {
    // The conversion finishes before the dataset is called, so a value that cannot be converted
    // throws without changing the record.
    dataSet_->setCurrentValue(index_, convert(v));
}

QByteArray TField::AsBytes() const {
    const FieldValue& v = Value();
    // A field that holds no bytes gives the UTF-8 of its text, and a null gives an empty array.
    if (auto b = v.bytes()) return *b;
    return asString(v).toUtf8();
}

// The setters do not check the field's kind themselves. Setting the text "12" on an integer field
// works because convert parses it, and setting "abc" fails there.
void TField::setAsString(const QString& v) {
    setValue(FieldValue(v));
}
void TField::setAsLargeInt(qint64 v) {
    setValue(FieldValue(v));
}
void TField::setAsFloat(double v) {
    setValue(FieldValue(v));
}
void TField::setAsCurrency(Currency v) {
    setValue(FieldValue(v));
}
void TField::setAsDateTime(const QDateTime& v) {
    setValue(FieldValue(v));
}
void TField::setAsDate(const QDate& v) {
    setValue(FieldValue(v));
}
void TField::setAsBoolean(bool v) {
    setValue(FieldValue(v));
}

void TField::setText(const QString& v) {
    // Separators are removed for numeric kinds only, since in a string field "1.234" is content
    // and must stay as typed. setAsString skips this step.
    if (isNumericType(type_)) {
        setValue(FieldValue(withoutGrouping(v)));
        return;
    }
    setValue(FieldValue(v));
}

QString TField::asString(const FieldValue& v) const {
    if (v.isNull()) return {};
    // A value handed in may hold something other than the field's kind. The cases test for that,
    // and on a mismatch leave the switch for the value's own toString.
    switch (type_) {
        case ftDate:
            if (auto d = v.date()) return DateToStr(*d);
            break;
        case ftTime:
            if (v.time()) return FormatDateTime(QStringLiteral("hh:nn:ss"), v.toDateTime());
            break;
        case ftCurrency:
        case ftBCD:
            if (auto m = v.money()) return CurrToStr(*m);
            break;
        default:
            break;
    }
    return v.toString();
}

QString TField::displayText(const FieldValue& v) const {
    return formatted(v, false);
}

QString TField::editText(const FieldValue& v) const {
    return formatted(v, true);
}

QString TField::formatted(const FieldValue& v, bool editing) const {
    if (v.isNull()) return {};
    // An editor takes the edit format, or the display format without one.
    const QString& fmt = editing && !editFormat_.isEmpty() ? editFormat_ : displayFormat_;
    switch (type_) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
        case ftLargeint:
        case ftFloat:
            // With no format, the number leaves the switch and gets its plain text from asString.
            if (!fmt.isEmpty()) return FormatFloat(fmt, v.toDouble());
            break;
        case ftCurrency: {
            Currency c = asCurrency(v);
            if (!fmt.isEmpty()) return FormatCurr(fmt, c);
            // An editor starts from two decimals with no grouping or currency symbol.
            if (editing) return FormatCurr(QStringLiteral("0.00"), c);
            // Without a format a money field shows as money.
            QString n = FormatCurr(QStringLiteral("#,##0.00"), c < Currency() ? -c : c);
            // The amount is formatted without its sign and the sign is passed as a flag, which
            // leaves its placement to WithCurrencySymbol: -12.5 goes in as the text for 12.5 plus
            // true.
            return WithCurrencySymbol(n, c < Currency());
        }
        case ftBCD:
            if (!fmt.isEmpty()) return FormatCurr(fmt, asCurrency(v));
            break;
        // Dates and booleans are edited as their plain text.
        case ftDate:
        case ftDateTime:
        case ftTime:
            if (!editing && !fmt.isEmpty()) return FormatDateTime(fmt, v.toDateTime());
            break;
        case ftBoolean:
            // The format holds the text for true, then the one for false: "Yes;No" shows a false
            // value as "No". Without a semicolon the format is ignored.
            if (!editing && fmt.contains(QLatin1Char(';')) && v.boolean())
                return *v.boolean() ? fmt.section(QLatin1Char(';'), 0, 0)
                                    : fmt.section(QLatin1Char(';'), 1, 1);
            break;
        default:
            break;
    }
    return asString(v);
}

int TField::asInteger(const FieldValue& v) const {
    // Rounding and text parsing are left to asLargeInt; only the narrower range is checked here,
    // so a large value throws and is not truncated.
    qint64 r = asLargeInt(v);
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
        throw EConvertError(
            QStringLiteral("O valor %1 do campo %2 não cabe num inteiro").arg(r).arg(name_));
    return static_cast<int>(r);
}

template <typename Parse>
auto TField::parseText(const FieldValue& v, Parse parse) const {
    try {
        // A value without text reaches the parser as an empty string, so the parser decides what a
        // null means.
        return parse(v.text() ? *v.text() : QString());
    } catch (const EConvertError& e) {
        throw EConvertError(e.text() + QStringLiteral(" para o campo ") + name_);
    }
}

qint64 TField::asLargeInt(const FieldValue& v) const {
    // The text kinds are handled before the null check, so a null in them does not take the zero
    // that other kinds return. asFloat, asCurrency and asDateTime keep the same order.
    if (isTextType(type_)) return parseText(v, [](const QString& t) { return StrToInt64(t); });
    if (v.isNull()) return 0;
    if (auto i = v.integer()) return *i;
    if (auto d = v.real()) return roundEven(*d);
    if (auto m = v.money()) return roundEven(m->toDouble());
    cannotAccess("Integer");
}

double TField::asFloat(const FieldValue& v) const {
    if (isTextType(type_)) return parseText(v, [](const QString& t) { return StrToFloat(t); });
    if (v.isNull()) return 0.0;
    if (v.isNumber()) return v.toDouble();
    // Dates and times read as days since 1899-12-30, so noon on 1899-12-31 is 1.5.
    if (v.isTemporal()) return toDays(v.toDateTime());
    cannotAccess("Float");
}

Currency TField::asCurrency(const FieldValue& v) const {
    if (isTextType(type_)) return parseText(v, [](const QString& t) { return StrToCurr(t); });
    if (v.isNull()) return Currency();
    if (auto m = v.money()) return *m;
    // May throw: a 64-bit integer can be larger than money is able to hold.
    if (auto i = v.integer()) return moneyOf(*i);
    if (auto d = v.real()) return Currency::fromDouble(*d);
    if (v.isTemporal()) return Currency::fromDouble(toDays(v.toDateTime()));
    cannotAccess("Currency");
}

QDateTime TField::asDateTime(const FieldValue& v) const {
    if (isTextType(type_)) return parseText(v, [](const QString& t) { return StrToDateTime(t); });
    if (v.isNull()) return {};
    // Numbers are refused here, although convert accepts a day number when storing into a date
    // field.
    if (v.isTemporal()) return v.toDateTime();
    cannotAccess("DateTime");
}

bool TField::asBoolean(const FieldValue& v) const {
    if (isTextType(type_)) {
        const QString* s = v.text();
        if (!s || s->isEmpty()) return false;
        // Reading looks at the first character alone, untrimmed, so "Yes" is true and other text
        // is false without an error. This is looser than toBoolean, which checks text when it is
        // stored in a boolean field.
        QChar c = s->front();
        return c == QLatin1Char('T') || c == QLatin1Char('t') || c == QLatin1Char('Y') ||
               c == QLatin1Char('y');
    }
    if (v.isNull()) return false;
    if (auto b = v.boolean()) return *b;
    if (auto i = v.integer()) return *i != 0;
    cannotAccess("Boolean");
}

FieldValue TField::convert(const FieldValue& v) const {
    // Null stays null for every kind. Testing it first lets the converters assume that a value is
    // present.
    if (v.isNull()) return {};
    switch (type_) {
        case ftString:
        case ftWideString:
            return toSizedText(*this, v);
        case ftMemo:
        case ftWideMemo:
            if (auto b = v.bytes()) return QString::fromUtf8(*b);
            return v.text() ? v : FieldValue(v.toString());
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
        case ftLargeint:
            return toInteger(*this, v);
        case ftFloat:
            if (v.text())
                return parsedText(*this, *v.text(), [](const QString& t) { return StrToFloat(t); });
            if (v.isNumber()) return FieldValue(v.toDouble());
            // Does not fall into the money case below, because cannotConvert never returns.
            cannotConvert(*this, v);
        case ftCurrency:
        case ftBCD:
            return toMoney(*this, v);
        case ftDate:
            return toDate(*this, v);
        case ftDateTime:
            if (v.text())
                return parsedText(*this, *v.text(),
                                  [](const QString& t) { return StrToDateTime(t); });
            if (v.isTemporal()) return FieldValue(v.toDateTime());
            // A number is a day count with the time as its fraction: 2.5 gives 1900-01-01 12:00.
            if (v.isNumber()) return FieldValue(fromDays(v.toDouble()));
            cannotConvert(*this, v);
        case ftTime:
            return toTime(*this, v);
        case ftBoolean:
            return toBoolean(*this, v);
        case ftBlob:
            if (v.bytes()) return v;
            // Anything that is not bytes is stored as the UTF-8 of its text.
            return FieldValue(v.toString().toUtf8());
        case ftUnknown:
            break;
    }
    // Reached for ftUnknown, which accepts nothing but null.
    cannotConvert(*this, v);
}

}  // namespace zefra
