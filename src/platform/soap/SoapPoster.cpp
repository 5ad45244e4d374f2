#include "platform/soap/SoapPoster.h"

#include "platform/soap/SoapErrors.h"

namespace zefra::soap {

namespace {

class UnavailablePoster : public SoapPoster {
public:
    SoapPostReply post(const SoapPost&) override {
        throw ESOAPTransportError(QStringLiteral("O transporte HTTPS não está disponível."));
    }
};

SoapPoster*& installed() {
    static SoapPoster* poster = nullptr;
    return poster;
}

}  // namespace

SoapPoster& soapPoster() {
    static UnavailablePoster fallback;
    return installed() ? *installed() : fallback;
}

void setSoapPoster(SoapPoster* poster) {
    installed() = poster;
}

}  // namespace zefra::soap
