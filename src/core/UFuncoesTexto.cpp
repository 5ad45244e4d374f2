/*
 * Gives the small text routines for padding, trimming, searching and splitting. What counts as
 * blank differs by routine: codes up to 32, the space alone, or whatever lies outside 33 to 126.
 * Positions are counted from 1, with 0 for not found. FContem and FDefault only combine other
 * routines here.
 */
#include "core/UFuncoesTexto.h"

#include "platform/regional/Regional.h"

namespace zefra {

namespace {

bool isPrintableAscii(QChar c) {
    return c.unicode() >= 33 && c.unicode() <= 126;
}

QString trimUpToBlank(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b).unicode() <= 32) ++b;
    while (e > b && text.at(e - 1).unicode() <= 32) --e;
    return text.mid(b, e - b);
}

bool isAsciiLower(QChar c) {
    return c.unicode() >= 'a' && c.unicode() <= 'z';
}
bool isAsciiUpper(QChar c) {
    return c.unicode() >= 'A' && c.unicode() <= 'Z';
}

}  // namespace

int PosChar(QChar c, const QString& text) {
    return int(text.indexOf(c)) + 1;
}

bool TextoSoBrancos(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 33) return false;
    return true;
}

// Stricter than TextoSoBrancos: a tab or line break makes this false. An empty text is true in
// both.
bool Empty(const QString& text) {
    for (QChar c : text)
        if (c.unicode() != 32) return false;
    return true;
}

// Both ends stop at the first character of code 33 to 126, so an accented letter at an end goes
// with the blanks, while those inside stay.
QString Alltrim(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && !isPrintableAscii(text.at(first))) ++first;
    if (first == text.size()) return {};
    // 255 characters at most, counted from the first kept one.
    qsizetype last = first + std::min<qsizetype>(text.size() - first, 255) - 1;
    while (last > first && !isPrintableAscii(text.at(last))) --last;
    return text.mid(first, last - first + 1);
}

QString AlinhaD(const QString& text, int width) {
    const QString trimmed = trimUpToBlank(text);
    if (trimmed.size() < width) return QString(width - trimmed.size(), QLatin1Char(' ')) + trimmed;
    return trimmed;
}

// The fill is repeated once for each missing character, so only a one-character fill gives the
// exact width: "7" to width 3 with "0" is "007".
QString FormataStringD(const QString& text, const QString& widthText, const QString& fill) {
    const int width = StrToInt(widthText);
    if (text.size() < width) return Replicate(fill, int(width - text.size())) + text;
    return text;
}

QString Replicate(const QString& text, int count) {
    if (count < 1 || text.isEmpty()) return {};
    return text.repeated(count);
}

QString StrZero(qint64 number, int width) {
    const QString digits = QString::number(number);
    if (digits.size() >= width) return digits;
    return QString(width - digits.size(), QLatin1Char('0')) + digits;
}

// Alltrim only serves the test; a value that holds something comes back untrimmed.
QString FDefault(const QString& value, const QString& fallback) {
    return Empty(Alltrim(value)) ? fallback : value;
}

QString OnlyDigit(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() >= '0' && c.unicode() <= '9') out += c;
    return out;
}

int Instr(const QString& text, const QString& part) {
    // An empty part counts as found at 1, so FContem is true for it.
    if (part.isEmpty()) return 1;
    return int(text.indexOf(part, 0, Qt::CaseSensitive)) + 1;
}

bool FContem(const QString& text, const QString& part) {
    return Instr(text, part) > 0;
}

// "JOSE DA SILVA" becomes "Jose Da Silva". Only a space starts a new word, and accented letters
// keep their case, so "ÁGUA" becomes "Água".
QString fInitCap(const QString& text) {
    QString out = trimUpToBlank(text);
    if (out.isEmpty()) return out;
    for (QChar& c : out)
        if (isAsciiUpper(c)) c = QChar(c.unicode() + 32);
    auto capitalise = [&out](qsizetype i) {
        if (isAsciiLower(out.at(i))) out[i] = QChar(out.at(i).unicode() - 32);
    };
    capitalise(0);
    for (qsizetype i = 0; i + 1 < out.size(); ++i)
        if (out.at(i) == QLatin1Char(' ')) capitalise(i + 1);
    return out;
}

// The markers go wherever they stand, not only in front.
QString RemoverSimbologia(const QString& text) {
    QString out = text;
    out.remove(QStringLiteral("]C1"), Qt::CaseSensitive);
    out.remove(QStringLiteral("[C1"), Qt::CaseSensitive);
    out.remove(QStringLiteral("<GS>"), Qt::CaseSensitive);
    return out;
}

// With ";" as separator, "a;b;" gives "a" and "b", since a closing separator adds no empty piece,
// while "a;;b" keeps its empty middle one. A text without the separator, even an empty one, comes
// back as a list of one.
QStringList fStringToTStringList(const QString& text, QChar separator) {
    if (!text.contains(separator)) return {text};
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).unicode() <= 32) --end;
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < end; ++i) {
        if (text.at(i) == separator) {
            pieces << text.mid(start, i - start);
            start = i + 1;
        }
    }
    // The last piece keeps its trailing blanks.
    if (start < end) pieces << text.mid(start);
    return pieces;
}

int fContarOcorrencias(const QString& text, QChar c) {
    return int(text.count(c));
}

}  // namespace zefra
