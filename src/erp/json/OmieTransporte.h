#pragma once

#include <QString>
#include <stdexcept>

#include "platform/error/EZefra.h"
#include "platform/http/HttpsPost.h"

namespace zefra {

// A transport failure of the ERP JSON client, worded as the client reports it
// ("Error sending data: (12007) Nome do servidor nao resolvido (DNS/proxy)").
class EOmieTransporte : public EZefra {
public:
    using EZefra::EZefra;
};

// The connect, send and receive time-outs of ERP JSON calls: 60 s each unless
// changed (tests shorten them).
http::HttpTimeouts omieTimeouts();
void setOmieTimeouts(const http::HttpTimeouts& timeouts);

// One HTTPS POST of `body` (UTF-8) to the address; `status` gets the HTTP
// status (0 when none came). Any status is a reply; a transport failure closes
// the session and raises EOmieTransporte.
QString fOmiePostTexto(const QString& url, const QString& body, int& status);

// The kept session, opened for `host` (replaced when the host differs).
http::HttpsSession& fOmieConexao(const QString& host);
// Closes the connection and forgets the host.
void pOmieFechaSessao();
// Closes the session and clears the log file name, the last error and the host:
// the client's state at program end.
void pOmieFinaliza();

// "(code) text" for a Windows internet error code, in the client's wording.
QString fErroWinINet(int code);
// The Windows internet error code that stands for a transport failure.
int fCodigoWinINet(http::HttpFailure failure);

}  // namespace zefra
