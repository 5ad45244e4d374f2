/*
 * Pins the crypto wrapper to fixed answers and to its behaviour on bad input. Inputs pass as views
 * made by bytesOf, and results held in SecureBytes are copied out through toByteArray so that they
 * can be compared with plain byte arrays. The remaining tests cover the step name and code carried
 * by an error, comparison, wiping, and the data protection calls on a system that has none.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"
#include "platform/crypto/DataProtection.h"

using namespace zefra::crypto;

namespace {
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}
QByteArray bytes(const SecureBytes& b) {
    return toByteArray(b.view());
}
}  // namespace

// Published test vectors, so our wrapper is known to call the primitives right.
TEST(Crypto, KnownAnswers) {
    // RFC 7914, section 11.
    const QByteArray pass("passwd"), salt("salt");
    EXPECT_EQ(bytes(pbkdf2HmacSha256(bytesOf(pass), bytesOf(salt), 1, 64)),
              hex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                  "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
    // RFC 4231, test case 2; the data given in two pieces.
    const QByteArray key("Jefe"), part1("what do ya want "), part2("for nothing?");
    // Splitting the message must not change the result; the space ending part1 belongs to the
    // message.
    EXPECT_EQ(hmacSha256(bytesOf(key), {bytesOf(part1), bytesOf(part2)}),
              hex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
    // NIST SP 800-38A F.2.5 (first block), plus the PKCS#7 block of a whole-block text.
    const QByteArray aesKey =
        hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const QByteArray iv = hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = hex("6bc1bee22e409f96e93d7e117393172a");
    const QByteArray cipher = aes256CbcEncrypt(bytesOf(aesKey), bytesOf(iv), bytesOf(plain));
    // PKCS#7 adds a whole block when the text already fills its blocks, so 16 bytes become 32.
    ASSERT_EQ(cipher.size(), 32);
    EXPECT_EQ(cipher.left(16), hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(bytes(aes256CbcDecrypt(bytesOf(aesKey), bytesOf(iv), bytesOf(cipher))), plain);
}

TEST(Crypto, FailuresNameTheStep) {
    const QByteArray key(32, 'k'), iv(16, 'i'), shortKey(31, 'k');
    try {
        // Thirty-two bytes are two whole blocks, so the length is acceptable and the failure comes
        // from the padding check.
        aes256CbcDecrypt(bytesOf(key), bytesOf(iv), bytesOf(QByteArray(32, 'x')));  // bad padding
        FAIL() << "no error";
    } catch (const CryptoError& e) {
        EXPECT_EQ(e.operation(), QStringLiteral("AES descriptografar"));
        EXPECT_NE(e.code(), 0u);
    }
    EXPECT_THROW(aes256CbcEncrypt(bytesOf(shortKey), bytesOf(iv), bytesOf(key)), CryptoError);
    // Fifteen bytes are not a whole number of 16-byte blocks.
    EXPECT_THROW(aes256CbcDecrypt(bytesOf(key), bytesOf(iv), bytesOf(QByteArray(15, 'x'))),
                 CryptoError);
}

TEST(Crypto, RandomEqualityAndWiping) {
    const SecureBytes a = randomBytes(16), b = randomBytes(16);
    EXPECT_EQ(a.size(), 16u);
    EXPECT_NE(bytes(a), bytes(b));

    const QByteArray x = hex("00112233"), y = hex("00112234"), z = hex("001122");
    EXPECT_TRUE(constantTimeEquals(bytesOf(x), bytesOf(x)));
    EXPECT_FALSE(constantTimeEquals(bytesOf(x), bytesOf(y)));
    // z is a prefix of x, so the lengths must count as well as the bytes.
    EXPECT_FALSE(constantTimeEquals(bytesOf(x), bytesOf(z)));
    EXPECT_TRUE(constantTimeEquals({}, {}));

    SecureBytes secret(bytesOf(x));
    secret.wipe();
    EXPECT_TRUE(secret.empty());

    QByteArray shared = hex("aabbcc");
    // QByteArray shares its storage on copy, so cleansing must not write through to this second
    // owner.
    const QByteArray copy = shared;
    cleanse(shared);
    EXPECT_TRUE(shared.isEmpty());
    EXPECT_EQ(copy, hex("aabbcc"));  // another owner's bytes are not touched
}

TEST(DataProtection, ClearFailureWhereTheSystemHasNone) {
    if (dataProtectionAvailable()) GTEST_SKIP() << "Windows";
    try {
        unprotectForCurrentUser(bytesOf(QByteArray("blob")), {});
        FAIL() << "no error";
    } catch (const DataProtectionError& e) {
        EXPECT_EQ(e.systemText(),
                  QStringLiteral("a proteção de dados do Windows não existe neste sistema"));
    }
}
