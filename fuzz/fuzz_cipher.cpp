// Enciphered setting values sit in INI files anyone can edit: any text must
// read back as a value or as "" with the reason, never crash; what the cipher
// writes must read back as it was.
#include <cstdint>
#include <cstdlib>

#include "core/UCriptografia.h"
#include "platform/regional/Regional.h"

using namespace zefra;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setRegional(FormatSettings::brazilian());
    // The built-in master secret: no passphrase file of this machine.
    qputenv("ZEFRA_CRIPTO_ARQUIVO", "/nonexistent/zefra-fuzz/chave-mestra.txt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(bytes);
    fDescriptografar(text);
    fDescriptografar(QStringLiteral("v2:") + QString::fromLatin1(bytes.toBase64()));
    try {
        fCriptoLegado(QStringLiteral("D"), text);
    } catch (const ECripto&) {
    }
    // The round trip costs a key derivation: only for short inputs.
    if (size > 0 && size <= 48 && data[0] == 'C') {
        const QString plain = text.mid(1);
        if (!plain.isEmpty() && fDescriptografar(fCriptografar(plain)) != plain) std::abort();
    }
    return 0;
}
