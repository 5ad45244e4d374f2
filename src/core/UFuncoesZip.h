#pragma once

#include <QString>
#include <stdexcept>
#include "platform/error/EZefra.h"

namespace zefra {

// A file could not be read or packed.
class ECompactar : public EZefra {
public:
    using EZefra::EZefra;
};

// Zips the one file in memory (entry = its name without folder, deflate) and
// gives the zip's bytes in Base64 without line breaks and their MD5 as 32
// lower-case hexadecimal digits, as the ERP's attachment upload expects.
// Raises ECompactar when the file cannot be read or packed.
void pCompactarPDFParaZIP_Base64_MD5(const QString& filePath, QString& base64, QString& md5);

}  // namespace zefra
