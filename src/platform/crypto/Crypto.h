#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>
#include "platform/error/EZefra.h"

namespace zefra::crypto {

// A cryptographic primitive failed; `operation` names the step, `code` is the
// library's error code (0 when it gave none).
class CryptoError : public EZefra {
public:
    CryptoError(QString operation, unsigned long code);
    const QString& operation() const { return operation_; }
    unsigned long code() const { return code_; }

private:
    QString operation_;
    unsigned long code_;
};

using ByteView = std::span<const unsigned char>;

// Key material: overwritten with zeros when it goes out of scope. Movable, not
// copyable, so no stray copy outlives the wipe.
class SecureBytes {
public:
    SecureBytes() = default;
    explicit SecureBytes(std::size_t size) : bytes_(size) {}
    explicit SecureBytes(ByteView bytes) : bytes_(bytes.begin(), bytes.end()) {}
    ~SecureBytes() { wipe(); }
    SecureBytes(SecureBytes&& other) noexcept : bytes_(std::move(other.bytes_)) {}
    SecureBytes& operator=(SecureBytes&& other) noexcept;
    SecureBytes(const SecureBytes&) = delete;
    SecureBytes& operator=(const SecureBytes&) = delete;

    unsigned char* data() { return bytes_.data(); }
    const unsigned char* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    unsigned char& operator[](std::size_t i) { return bytes_[i]; }
    ByteView view() const { return {bytes_.data(), bytes_.size()}; }
    ByteView view(std::size_t offset, std::size_t count) const {
        return view().subspan(offset, count);
    }
    operator ByteView() const { return view(); }
    // Zeros every byte and empties the buffer.
    void wipe();

private:
    std::vector<unsigned char> bytes_;
};

inline ByteView bytesOf(const QByteArray& array) {
    return {reinterpret_cast<const unsigned char*>(array.constData()),
            static_cast<std::size_t>(array.size())};
}
QByteArray toByteArray(ByteView bytes);

// Overwrites memory with zeros in a way the compiler does not optimise away.
void cleanse(void* data, std::size_t size);
void cleanse(QByteArray& array);  // detaches first, so only this copy's bytes are touched

// Wipes a byte array when the scope ends, also when an exception passes.
class ScopedCleanse {
public:
    explicit ScopedCleanse(QByteArray& array) : array_(array) {}
    ~ScopedCleanse() { cleanse(array_); }
    ScopedCleanse(const ScopedCleanse&) = delete;
    ScopedCleanse& operator=(const ScopedCleanse&) = delete;

private:
    QByteArray& array_;
};

// Bytes from the system's preferred random generator.
SecureBytes randomBytes(std::size_t count);
// PBKDF2 with HMAC-SHA256.
SecureBytes pbkdf2HmacSha256(ByteView password, ByteView salt, int iterations, std::size_t length);
// HMAC-SHA256 over the pieces in order, as if they were one text.
QByteArray hmacSha256(ByteView key, std::initializer_list<ByteView> pieces);
// AES-256 in CBC mode with PKCS#7 padding; key 32 bytes, vector 16 bytes.
QByteArray aes256CbcEncrypt(ByteView key, ByteView iv, ByteView plain);
// Decrypts into wiped memory, since the result is a secret.
SecureBytes aes256CbcDecrypt(ByteView key, ByteView iv, ByteView cipher);
// Equal length and equal bytes, in a time that does not depend on where they differ.
bool constantTimeEquals(ByteView a, ByteView b);

}  // namespace zefra::crypto
