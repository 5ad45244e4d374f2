#include "platform/db/DbError.h"

#include <QStringDecoder>

namespace zefra {

namespace {

// The MySQL driver reads the server's messages as Latin-1 while the server
// writes UTF-8 ("nÃ£o" for "não"). Only a text whose Latin-1 bytes are valid
// UTF-8 with accents in it is read again: real Latin-1 accents are no UTF-8.
QString mendedUtf8(const QString& text) {
    bool high = false;
    for (QChar c : text) {
        if (c.unicode() > 0xFF) return text;
        high = high || c.unicode() >= 0x80;
    }
    if (!high) return text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString mended = utf8(text.toLatin1());
    return utf8.hasError() ? text : mended;
}

}  // namespace

QString DbErrorText(const QSqlError& error) {
    const QString text = mendedUtf8(error.text().trimmed());
    if (!text.isEmpty()) return text;
    QString fallback = QStringLiteral("O banco de dados não informou o motivo do erro");
    if (!error.nativeErrorCode().isEmpty())
        fallback += QStringLiteral(" (código %1)").arg(error.nativeErrorCode());
    return fallback;
}

}  // namespace zefra
