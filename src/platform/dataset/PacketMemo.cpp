/*
 * Turns memo text into Base64 for a packet and back. Reading accepts strict Base64 only, then
 * tries decoders in turn and takes the first result with no decoding error and no unwanted control
 * characters. A value that no step accepts comes back unchanged.
 */
#include "platform/dataset/PacketMemo.h"

#include <QByteArray>
#include <QStringDecoder>
#include <optional>

namespace zefra {

namespace {

// Strict Base64: the alphabet, whole groups of four, padding only at the end.
bool isBase64(const QString& s) {
    if (s.isEmpty() || s.size() % 4 != 0) return false;
    const qsizetype padding = s.endsWith(QLatin1String("==")) ? 2
                              : s.endsWith(QLatin1Char('='))  ? 1
                                                              : 0;
    // Only the trailing padding is exempt: "QQ==" has its first two characters checked, while an
    // "=" further forward fails.
    for (qsizetype i = 0; i < s.size() - padding; ++i) {
        const char16_t c = s[i].unicode();
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!ok) return false;
    }
    return true;
}

// A text a memo can hold: no control characters but tab and line breaks.
bool isMemoText(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7F) return false;
    }
    return true;
}

std::optional<QString> decoded(const QByteArray& bytes, QStringDecoder::Encoding encoding) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError() || !isMemoText(text)) return std::nullopt;
    return text;
}

}  // namespace

QString MemoToPacket(const QString& text, bool wide) {
    QByteArray bytes;
    if (wide) {
        bytes.resize(text.size() * 2);
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Shifts put the low byte first whatever the machine's own byte order.
            const char16_t u = text[i].unicode();
            bytes[2 * i] = char(u & 0xFF);
            bytes[2 * i + 1] = char(u >> 8);
        }
    } else {
        bytes = text.toUtf8();
    }
    return QString::fromLatin1(bytes.toBase64());
}

QString MemoFromPacket(const QString& value, bool wide) {
    if (!isBase64(value)) return value;
    const QByteArray bytes = QByteArray::fromBase64(value.toLatin1());
    // UTF-8 can go first even for a wide memo: "A" in UTF-16LE is 41 00, valid UTF-8, but
    // isMemoText refuses the zero and the UTF-16 step gets its turn.
    if (auto utf8 = decoded(bytes, QStringDecoder::Utf8)) return *utf8;
    if (wide && bytes.size() % 2 == 0)
        if (auto utf16 = decoded(bytes, QStringDecoder::Utf16LE)) return *utf16;
    if (!wide) {
        // A single-byte encoding accepts nearly any bytes, so it must come after UTF-8, or "é"
        // stored as two bytes would read as two characters.
        QStringDecoder cp1252("windows-1252", QStringDecoder::Flag::Stateless);
        if (cp1252.isValid()) {
            const QString text = cp1252(bytes);
            if (!cp1252.hasError() && isMemoText(text)) return text;
        }
    }
    return value;
}

}  // namespace zefra
