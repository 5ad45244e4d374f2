/*
 * Converts between bytes and text for Windows-1252 and checks UTF-8 strictly. Decoding
 * Windows-1252 accepts any bytes, while the other two conversions return nothing when the input
 * does not fit, which lets a caller try another encoding.
 */
#include "platform/ini/TextCodec.h"

#include <QStringDecoder>

namespace zefra {

namespace {
// 0x80..0x9F of Windows-1252; 0 where the code page leaves the byte undefined
// (those bytes then read as the Latin-1 control of the same number).
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

// Each byte gives one character: 0x80 becomes U+20AC through the table, 0xE9 stays U+00E9.
QString fromWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80])
            out += QChar(kHigh[b - 0x80]);
        else
            out += QChar(b);
    }
    return out;
}

std::optional<QByteArray> toWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += static_cast<char>(u);
            continue;
        }
        // Searches the table backwards: U+20AC is at index 0 and gives byte 0x80. The zero entries
        // cannot match, as u is at least 0x80 here.
        int found = -1;
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u) found = i;
        if (found < 0) return std::nullopt;
        out += static_cast<char>(0x80 + found);
    }
    return out;
}

std::optional<QString> fromStrictUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder converts only when its result is turned into a QString, so this must happen
    // before hasError() is asked.
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

}  // namespace zefra
