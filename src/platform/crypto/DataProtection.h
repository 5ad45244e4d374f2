#pragma once

#include <QString>
#include <stdexcept>

#include "platform/crypto/Crypto.h"
#include "platform/error/EZefra.h"

namespace zefra::crypto {

// The system could not open a protected value; `systemText` is its reason.
class DataProtectionError : public EZefra {
public:
    explicit DataProtectionError(const QString& systemText)
        : EZefra(systemText), systemText_(systemText) {}
    const QString& systemText() const { return systemText_; }

private:
    QString systemText_;
};

// Whether this system has the Windows data-protection API.
bool dataProtectionAvailable();

// Opens a blob that the Windows data-protection API made for the current user
// with the given entropy, never prompting the user. Raises DataProtectionError
// when it cannot (another computer or user, a damaged blob, or a system
// without that API).
SecureBytes unprotectForCurrentUser(ByteView blob, ByteView entropy);

}  // namespace zefra::crypto
