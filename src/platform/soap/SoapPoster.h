#pragma once

#include <QByteArray>
#include <QString>

namespace zefra::soap {

// One SOAP request as the HTTPS transport posts it.
struct SoapPost {
    QString url;
    QByteArray soapAction;  // the header's value, quotes included
    QByteArray contentType;
    QByteArray body;  // the envelope, UTF-8
    // Milliseconds; 0 keeps the transport's default.
    int connectTimeoutMs = 0;
    int sendTimeoutMs = 0;
    int receiveTimeoutMs = 0;
    // Post on a new connection. libcurl sends a request again by itself when
    // a kept connection dies before the reply; on a new one it never does,
    // so a write the server may have acted on is never repeated.
    bool freshConnection = false;
};

struct SoapPostReply {
    int status = 0;
    QByteArray body;
};

// The HTTPS seam of the SOAP runtime. post() returns whatever status the
// server answered and throws ESOAPTransportError when no answer came (no
// connection, time-out, refused certificate).
class SoapPoster {
public:
    virtual ~SoapPoster() = default;
    virtual SoapPostReply post(const SoapPost& request) = 0;
};

// The poster in force: the program's HTTPS transport unless one was installed.
SoapPoster& soapPoster();
// Installs a poster; nullptr restores the HTTPS transport. The caller keeps ownership.
void setSoapPoster(SoapPoster* poster);
// Drops the HTTPS transport's kept connection (at program end, and before a
// test server goes away).
void closeSoapConnection();

}  // namespace zefra::soap
