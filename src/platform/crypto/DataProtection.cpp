/*
 * Opens values protected by the Windows data-protection API and returns the plain bytes in
 * self-wiping memory. On other systems dataProtectionAvailable() returns false and the opening
 * function throws, so callers can ask first.
 */
#include "platform/crypto/DataProtection.h"

#ifdef _WIN32
#include <dpapi.h>
#include <windows.h>
#endif

namespace zefra::crypto {

#ifdef _WIN32

namespace {

// The error code is read before other calls can replace it. Windows allocates the message buffer,
// hence LocalFree; without a message the text falls back to the number.
QString lastErrorText() {
    const DWORD code = GetLastError();
    wchar_t* buffer = nullptr;
    const DWORD size = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    QString text = size ? QString::fromWCharArray(buffer, int(size)).trimmed()
                        : QStringLiteral("erro %1").arg(code);
    if (buffer) LocalFree(buffer);
    return text;
}

}  // namespace

bool dataProtectionAvailable() {
    return true;
}

SecureBytes unprotectForCurrentUser(ByteView blob, ByteView entropy) {
    DATA_BLOB in{DWORD(blob.size()), const_cast<BYTE*>(blob.data())};
    DATA_BLOB extra{DWORD(entropy.size()), const_cast<BYTE*>(entropy.data())};
    DATA_BLOB out{0, nullptr};
    if (!CryptUnprotectData(&in, nullptr, &extra, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                            &out))
        throw DataProtectionError(lastErrorText());
    // The bytes are copied before the next line wipes the system's buffer; the other order would
    // return zeros.
    SecureBytes plain(ByteView(out.pbData, out.cbData));
    // The system's copy of the secret is wiped before it is given back.
    SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);
    return plain;
}

#else

bool dataProtectionAvailable() {
    return false;
}

SecureBytes unprotectForCurrentUser(ByteView, ByteView) {
    throw DataProtectionError(
        QStringLiteral("a proteção de dados do Windows não existe neste sistema"));
}

#endif

}  // namespace zefra::crypto
