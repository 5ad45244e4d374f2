/*
 * Wraps OpenSSL's random bytes, PBKDF2, HMAC-SHA256 and AES-256-CBC in functions that return whole
 * buffers and throw CryptoError on failure. Calls into the library go through check(), which hands
 * a bad result to fail(). OpenSSL objects sit in unique_ptrs and secrets in SecureBytes, so a
 * throw frees the first and wipes the second.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace zefra::crypto {

namespace {

// The code is read before the queue is cleared, as clearing loses it. Callers also clear the queue
// before they start, so an older error is not reported as theirs.
[[noreturn]] void fail(const char* operation) {
    const unsigned long code = ERR_peek_last_error();
    ERR_clear_error();
    throw CryptoError(QString::fromUtf8(operation), code);
}

void check(int ok, const char* operation) {
    if (ok != 1) fail(operation);
}

struct MacFree {
    void operator()(EVP_MAC* p) const { EVP_MAC_free(p); }
};
struct MacCtxFree {
    void operator()(EVP_MAC_CTX* p) const { EVP_MAC_CTX_free(p); }
};
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* p) const { EVP_CIPHER_CTX_free(p); }
};

// Runs both directions, since they differ only in the flag and the step name in errors. The sizes
// are checked first because OpenSSL gets bare pointers and would read 32 and 16 bytes whatever the
// views hold.
SecureBytes aes256Cbc(bool encrypt, ByteView key, ByteView iv, ByteView input) {
    const char* runName = encrypt ? "AES criptografar" : "AES descriptografar";
    if (key.size() != 32 || iv.size() != 16) throw CryptoError(QStringLiteral("AES chave"), 0);
    ERR_clear_error();
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) fail("AES abrir");
    check(EVP_CipherInit_ex2(ctx.get(), EVP_aes_256_cbc(), key.data(), iv.data(), encrypt ? 1 : 0,
                             nullptr),
          "AES chave");
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes encrypt to 32, and 16
    // bytes also to 32.
    SecureBytes out(input.size() + 16);
    int written = 0, tail = 0;
    check(EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), int(input.size())),
          runName);
    // Writes the last block behind what the update wrote. When decrypting, wrong padding makes
    // this step fail, and out is wiped as the exception leaves.
    check(EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail), runName);
    // Copies only the bytes really written; the larger work buffer is wiped on return.
    SecureBytes result(out.view(0, std::size_t(written + tail)));
    return result;
}

}  // namespace

CryptoError::CryptoError(QString operation, unsigned long code)
    : EZefra(operation), operation_(std::move(operation)), code_(code) {}

// The old bytes are wiped before the new ones move in, as the vector would free them unwiped.
// Assigning an object to itself must skip this, or it would lose its content.
SecureBytes& SecureBytes::operator=(SecureBytes&& other) noexcept {
    if (this != &other) {
        wipe();
        bytes_ = std::move(other.bytes_);
    }
    return *this;
}

void SecureBytes::wipe() {
    if (!bytes_.empty()) OPENSSL_cleanse(bytes_.data(), bytes_.size());
    bytes_.clear();
}

QByteArray toByteArray(ByteView bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

void cleanse(void* data, std::size_t size) {
    if (data && size) OPENSSL_cleanse(data, size);
}

void cleanse(QByteArray& array) {
    if (array.isEmpty()) return;
    // A shared copy would detach on data(), leaving the other copy untouched;
    // wipe what this object owns and drop it.
    cleanse(array.data(), std::size_t(array.size()));
    array.clear();
}

SecureBytes randomBytes(std::size_t count) {
    SecureBytes out(count);
    ERR_clear_error();
    if (count) check(RAND_bytes(out.data(), int(count)), "RAND_bytes");
    return out;
}

SecureBytes pbkdf2HmacSha256(ByteView password, ByteView salt, int iterations, std::size_t length) {
    SecureBytes out(length);
    ERR_clear_error();
    // An empty password is legal for PBKDF2; OpenSSL wants a non-null pointer.
    static const char kNothing = 0;
    // The pointer is replaced for an empty password while the length stays 0, so the placeholder
    // byte is not part of the input.
    const char* pass =
        password.empty() ? &kNothing : reinterpret_cast<const char*>(password.data());
    check(PKCS5_PBKDF2_HMAC(pass, int(password.size()), salt.data(), int(salt.size()), iterations,
                            EVP_sha256(), int(length), out.data()),
          "PBKDF2");
    return out;
}

QByteArray hmacSha256(ByteView key, std::initializer_list<ByteView> pieces) {
    ERR_clear_error();
    std::unique_ptr<EVP_MAC, MacFree> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    if (!mac) fail("HMAC abrir");
    std::unique_ptr<EVP_MAC_CTX, MacCtxFree> ctx(EVP_MAC_CTX_new(mac.get()));
    if (!ctx) fail("HMAC criar");
    // A writable array, because the OpenSSL parameter takes a non-const pointer. It must live
    // until EVP_MAC_init has read it.
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_end(),
    };
    static const unsigned char kNothing = 0;
    check(EVP_MAC_init(ctx.get(), key.empty() ? &kNothing : key.data(), key.size(), params),
          "HMAC criar");
    // Pieces are joined without separator or length, so "ab" and "c" give the same result as "a"
    // and "bc".
    for (ByteView piece : pieces)
        if (!piece.empty())
            check(EVP_MAC_update(ctx.get(), piece.data(), piece.size()), "HMAC dados");
    QByteArray out(32, '\0');
    std::size_t written = 0;
    check(EVP_MAC_final(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                        std::size_t(out.size())),
          "HMAC finalizar");
    out.truncate(qsizetype(written));
    return out;
}

QByteArray aes256CbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    return toByteArray(aes256Cbc(true, key, iv, plain).view());
}

SecureBytes aes256CbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    return aes256Cbc(false, key, iv, cipher);
}

// Sizes are compared openly, so a difference in length returns early; only the content is compared
// in constant time.
bool constantTimeEquals(ByteView a, ByteView b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace zefra::crypto
