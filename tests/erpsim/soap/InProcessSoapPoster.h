#pragma once

#include <QUrl>

#include "erpsim/soap/SoapSimulator.h"
#include "platform/soap/SoapErrors.h"
#include "platform/soap/SoapPoster.h"

namespace zefra::erpsim {

// Hands SOAP posts straight to a simulator, without a network; installed for
// its lifetime. An answer slower than the call's receive time-out fails as
// the transport would.
class InProcessSoapPoster : public soap::SoapPoster {
public:
    explicit InProcessSoapPoster(SoapSimulator& sim) : sim_(sim) { soap::setSoapPoster(this); }
    ~InProcessSoapPoster() override { soap::setSoapPoster(nullptr); }

    soap::SoapPostReply post(const soap::SoapPost& request) override {
        const QUrl url(request.url);
        SoapSimReply r =
            sim_.handle({url.path(), request.soapAction, request.contentType, request.body});
        if (r.delayMs > 0 &&
            (request.receiveTimeoutMs == 0 || r.delayMs > request.receiveTimeoutMs))
            throw soap::ESOAPTransportError(QStringLiteral("Tempo de espera esgotado."));
        return {r.status, r.body};
    }

private:
    SoapSimulator& sim_;
};

}  // namespace zefra::erpsim
