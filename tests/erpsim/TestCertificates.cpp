/*
 * Creates, at run time, a test certificate authority and three server certificates: one that
 * should verify, one that no authority vouches for and one issued for another host. The
 * constructor makes them all in memory, the authority first because it signs two of the others,
 * and writes only the authority's certificate to a temporary folder for clients to load. The
 * instance is built on first use and shared by the whole process.
 */
#include "erpsim/TestCertificates.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>

namespace zefra::erpsim {

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("erpsim certificates: ") + what);
}

KeyPtr makeKey() {
    KeyPtr key(EVP_EC_gen("P-256"));
    if (!key) fail("EVP_EC_gen");
    return key;
}

// The context gives the extension code both certificates: "hash" needs the subject's public key,
// and "keyid:always" reads the issuer's key identifier. X509_add_ext stores a copy, so the
// extension is freed here.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) fail("X509V3_EXT_conf_nid");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

X509Ptr makeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                        bool isCa, long serial, const char* names = "IP:127.0.0.1,DNS:localhost") {
    X509Ptr cert(X509_new());
    if (!cert) fail("X509_new");
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Starting a day in the past tolerates clocks that differ a little.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24L * 3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Zefra testes"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // Without an issuer the certificate signs itself, so its own subject, which must be filled in
    // by now, becomes the issuer name.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    if (isCa) {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature");
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // Clients match the host against these names, so they must cover the address a test
        // connects to.
        addExtension(cert.get(), signer, NID_subject_alt_name, names);
    }
    if (issuer) addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    // Signing comes last because the signature covers all fields and extensions set above.
    if (!X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256())) fail("X509_sign");
    return cert;
}

void writePem(const QString& file, X509* cert) {
    FILE* f = std::fopen(QFile::encodeName(file).constData(), "wb");
    if (!f) fail("fopen");
    PEM_write_X509(f, cert);
    std::fclose(f);
}

}  // namespace

const TestCertificates& TestCertificates::instance() {
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::TestCertificates() {
    caKey_ = makeKey();
    ca_ = makeCertificate(caKey_.get(), "Zefra CA de testes", nullptr, nullptr, true, 1);
    serverKey_ = makeKey();
    server_ = makeCertificate(serverKey_.get(), "127.0.0.1", ca_.get(), caKey_.get(), false, 2);
    // Has the right host names but is signed by its own key, so a client that trusts only the test
    // authority rejects it.
    untrustedKey_ = makeKey();
    untrusted_ = makeCertificate(untrustedKey_.get(), "127.0.0.1", nullptr, nullptr, false, 3);
    // The reverse case: the chain verifies, but the name does not fit the local address. It reuses
    // the server's key, so only the certificate differs.
    otherHost_ = makeCertificate(serverKey_.get(), "outro.exemplo.com.br", ca_.get(), caKey_.get(),
                                 false, 4, "DNS:outro.exemplo.com.br");

    // Lives, and is removed, with the test process.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zefra-erpsim-XXXXXX"));
    if (!dir.isValid()) fail("temporary folder");
    folder_ = dir.path();
    caFile_ = folder_ + QStringLiteral("/ca.pem");
    writePem(caFile_, ca_.get());
}

}  // namespace zefra::erpsim
