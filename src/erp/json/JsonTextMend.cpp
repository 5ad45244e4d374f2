#include "erp/json/JsonTextMend.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace zefra::json_detail {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(const QByteArray& s, qsizetype at) {
    if (at + 4 > s.size()) return -1;
    int v = 0;
    for (qsizetype i = at; i < at + 4; ++i) {
        const char c = s[i];
        v <<= 4;
        if (isDigit(c))
            v |= c - '0';
        else if (c >= 'a' && c <= 'f')
            v |= c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v |= c - 'A' + 10;
        else
            return -1;
    }
    return v;
}

// Whether a JSON number's text is beyond the range of a double.
bool overflows(const char* begin, const char* end) {
    double value = 0;
    if (std::from_chars(begin, end, value).ec != std::errc::result_out_of_range) return false;
    // Out of range also means too small (1e-400 reads as 0): only a number
    // whose first significant digit stands left of the point overflows.
    const char* p = begin;
    if (*p == '-') ++p;
    long integerDigits = 0, fractionZeros = 0;
    bool significant = false, fraction = false;
    for (; p < end && (isDigit(*p) || *p == '.'); ++p) {
        if (*p == '.') {
            fraction = true;
        } else if (!fraction) {
            significant = significant || *p != '0';
            if (significant) ++integerDigits;
        } else if (!significant) {
            significant = *p != '0';
            if (!significant) ++fractionZeros;
        }
    }
    // strtol saturates a huge exponent; bounded further, the sums below
    // cannot overflow (the digit counts are below a reply's length).
    constexpr long kBound = 1L << 40;
    const long exponent =
        p < end ? std::clamp(std::strtol(p + 1, nullptr, 10), -kBound, kBound) : 0;
    const long place = integerDigits > 0 ? integerDigits + exponent : exponent - fractionZeros;
    return place > 0;
}

bool isSurrogate(int unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}
bool isHighSurrogate(int unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(int unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Copies a string from its opening quote at `i` to past its closing one.
qsizetype mendString(const QByteArray& in, qsizetype i, MendedText& out) {
    const qsizetype n = in.size();
    out.text.append(in[i++]);
    while (i < n && in[i] != '"') {
        if (in[i] != '\\' || i + 1 >= n) {
            out.text.append(in[i++]);
            continue;
        }
        const int unit = in[i + 1] == 'u' ? hexValue(in, i + 2) : -1;
        if (!isSurrogate(unit)) {  // any other escape, copied as it is
            out.text.append(in.constData() + i, 2);
            i += 2;
            continue;
        }
        const bool paired = isHighSurrogate(unit) && i + 12 <= n && in[i + 6] == '\\' &&
                            in[i + 7] == 'u' && isLowSurrogate(hexValue(in, i + 8));
        if (paired) {
            out.text.append(in.constData() + i, 12);
            i += 12;
        } else {
            out.text.append("\\ufffd");
            out.changed = true;
            i += 6;
        }
    }
    if (i < n) out.text.append(in[i++]);
    return i;
}

// Copies the number token starting at `i`; returns the index past it.
qsizetype mendNumber(const QByteArray& in, qsizetype i, size_t index, MendedText& out) {
    const qsizetype n = in.size();
    qsizetype e = i + 1;
    while (e < n && (isDigit(in[e]) || in[e] == '.' || in[e] == 'e' || in[e] == 'E' ||
                     ((in[e] == '+' || in[e] == '-') && (in[e - 1] == 'e' || in[e - 1] == 'E'))))
        ++e;
    const QByteArray token = in.mid(i, e - i);
    if (token == "-0") {
        out.numberTexts.emplace(index, QStringLiteral("-0"));
        out.text.append(token);
    } else if (overflows(token.constBegin(), token.constEnd())) {
        out.numberTexts.emplace(index, QString::fromLatin1(token));
        out.text.append('0');
        out.changed = true;
    } else {
        out.text.append(token);
    }
    return e;
}

}  // namespace

MendedText MendJsonText(const QByteArray& in) {
    MendedText out;
    out.text.reserve(in.size());
    size_t numbers = 0;
    for (qsizetype i = 0; i < in.size();) {
        const char c = in[i];
        if (c == '"')
            i = mendString(in, i, out);
        else if (c == '-' || isDigit(c))
            i = mendNumber(in, i, numbers++, out);
        else
            out.text.append(in[i++]);
    }
    return out;
}

}  // namespace zefra::json_detail
