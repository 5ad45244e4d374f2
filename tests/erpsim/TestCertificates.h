#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <QString>
#include <memory>

namespace zefra::erpsim {

struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

// The certificates of the simulator, made once per test process in a
// temporary folder: a test CA, a server certificate for 127.0.0.1 and
// localhost signed by it, and a second server certificate for the same names
// that is self-signed, so no client trusting only the test CA accepts it, and
// a third signed by the test CA but issued for another host name only.
class TestCertificates {
public:
    static const TestCertificates& instance();

    QString caFile() const { return caFile_; }  // PEM of the test CA
    X509* serverCertificate() const { return server_.get(); }
    EVP_PKEY* serverKey() const { return serverKey_.get(); }
    X509* untrustedCertificate() const { return untrusted_.get(); }
    EVP_PKEY* untrustedKey() const { return untrustedKey_.get(); }
    // Issued for "outro.exemplo.com.br", with the server key.
    X509* otherHostCertificate() const { return otherHost_.get(); }

private:
    TestCertificates();

    KeyPtr caKey_, serverKey_, untrustedKey_;
    X509Ptr ca_, server_, untrusted_, otherHost_;
    QString folder_;
    QString caFile_;
};

}  // namespace zefra::erpsim
