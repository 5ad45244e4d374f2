#pragma once

#include <QString>
#include <stdexcept>

namespace zefra {

// A file could not be read or packed.
class ECompactar : public std::runtime_error {
public:
    explicit ECompactar(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// Zips the one file in memory (entry = its name without folder, deflate) and
// gives the zip's bytes in Base64 without line breaks and their MD5 as 32
// lower-case hexadecimal digits, as the ERP's attachment upload expects.
// Raises ECompactar when the file cannot be read or packed.
void pCompactarPDFParaZIP_Base64_MD5(const QString& filePath, QString& base64, QString& md5);

}  // namespace zefra
