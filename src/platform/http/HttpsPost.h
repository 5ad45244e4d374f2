#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include "platform/error/EZefra.h"

namespace zefra::http {

// What went wrong with a transfer, so that each caller can word it in its own terms.
enum class HttpFailure {
    Setup,        // the library could not make a handle
    InvalidUrl,   // no host, or an address the library refuses
    Dns,          // the host name did not resolve
    Connect,      // no TCP connection (refused, unreachable)
    Timeout,      // connect, send or receive took longer than allowed
    Tls,          // the secure channel could not be set up
    Certificate,  // the server's certificate is not trusted or names another host
    Reset,        // the server closed or reset the connection
    Cancelled,    // the progress hook asked to stop
    Protocol,     // the reply is no HTTP the library understands
    Other,
};

// Where the transfer was when it failed: before the status line of the reply
// arrived (connecting or sending), or while the reply was being read.
enum class HttpPhase { Sending, Receiving };

class HttpError : public EZefra {
public:
    HttpError(HttpFailure failure, HttpPhase phase, int libraryCode, const QString& detail);
    HttpFailure failure() const { return failure_; }
    HttpPhase phase() const { return phase_; }
    // The libcurl code (CURLcode), 0 when the failure was detected by this layer.
    int libraryCode() const { return libraryCode_; }
    // The library's own (English) text, for logs.
    QString detail() const { return detail_; }

private:
    HttpFailure failure_;
    HttpPhase phase_;
    int libraryCode_;
    QString detail_;
};

// Connect: until the TCP and TLS handshakes are done. Send: the longest pause
// while the body goes out. Receive: the longest pause while waiting for and
// reading the reply.
struct HttpTimeouts {
    std::chrono::milliseconds connect{60000};
    std::chrono::milliseconds send{60000};
    std::chrono::milliseconds receive{60000};
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// Called often during a transfer with the bytes sent and received so far;
// returning false stops the transfer (HttpFailure::Cancelled).
using HttpProgress = std::function<bool(qint64 sent, qint64 received)>;

struct HttpRequest {
    QString host;  // "name" or "name:port"; always reached over HTTPS
    QString path;  // from the first "/", query included
    QByteArray body;
    HttpHeaders headers;  // sent as given, after the library's own
    HttpTimeouts timeouts;
    // A PEM file of the certificate authorities to trust instead of the
    // system's trust store; empty: the system's store.
    QString trustedCaFile;
    HttpProgress progress;
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
};

// Host and path of an address. The scheme is dropped (everything up to the
// first "://"): every request goes over HTTPS, so an "http://" setting never
// sends a secret in the clear.
struct HttpTarget {
    QString host;
    QString path;
};
HttpTarget splitAddress(const QString& address);

// One kept connection to one host. Consecutive posts to the same host (names
// compared without regard to case) reuse it; a post to another host replaces
// it; any transport failure drops it, so the next post starts afresh. Peer and
// host verification are always on. Not thread-safe: one session per thread.
class HttpsSession {
public:
    HttpsSession();
    ~HttpsSession();
    HttpsSession(const HttpsSession&) = delete;
    HttpsSession& operator=(const HttpsSession&) = delete;

    // Sends a POST and reads the whole reply. Any HTTP status is a reply; only
    // transport failures raise HttpError.
    HttpResponse post(const HttpRequest& request);

    // Makes sure a handle for `host` exists (replacing one for another host).
    void open(const QString& host);
    // Drops the handle and its connection and forgets the host.
    void close();
    bool isOpen() const;
    QString host() const;
    // How many handles this session has made so far (each one a new connection).
    int handlesMade() const { return handlesMade_; }

private:
    HttpResponse transfer(const QString& host, const HttpRequest& request);

    struct Handles;
    std::unique_ptr<Handles> handles_;
    QString host_;
    int handlesMade_ = 0;
};

}  // namespace zefra::http
