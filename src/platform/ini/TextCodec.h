#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zefra {

// Windows-1252, the code page the Windows program wrote its files in.
QString fromWindows1252(const QByteArray& bytes);
// Nothing when a character has no Windows-1252 form.
std::optional<QByteArray> toWindows1252(const QString& text);
// Strict UTF-8; nothing when the bytes are not valid UTF-8.
std::optional<QString> fromStrictUtf8(const QByteArray& bytes);

}  // namespace zefra
