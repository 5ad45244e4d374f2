#pragma once

#include <algorithm>
#include <vector>

#include "platform/soap/SoapPoster.h"

namespace zefra::test {

// Shortens every SOAP time-out to `capMs` for its lifetime, so a test of an
// answer that never comes waits a moment instead of the transport's minutes,
// and remembers the time-outs each call asked for. Wraps the poster in force
// when made (the HTTPS transport: no other may be installed meanwhile).
class ScopedSoapTimeoutCap : public soap::SoapPoster {
public:
    explicit ScopedSoapTimeoutCap(int capMs) : inner_(soap::soapPoster()), capMs_(capMs) {
        soap::setSoapPoster(this);
    }
    ~ScopedSoapTimeoutCap() override { soap::setSoapPoster(nullptr); }
    ScopedSoapTimeoutCap(const ScopedSoapTimeoutCap&) = delete;
    ScopedSoapTimeoutCap& operator=(const ScopedSoapTimeoutCap&) = delete;

    soap::SoapPostReply post(const soap::SoapPost& request) override {
        asked.push_back(
            {request.connectTimeoutMs, request.sendTimeoutMs, request.receiveTimeoutMs});
        soap::SoapPost capped = request;
        for (int* t : {&capped.connectTimeoutMs, &capped.sendTimeoutMs, &capped.receiveTimeoutMs})
            *t = *t == 0 ? capMs_ : std::min(*t, capMs_);
        return inner_.post(capped);
    }

    // Connect, send and receive time-outs as each call asked (0: the default).
    struct Asked {
        int connect, send, receive;
    };
    std::vector<Asked> asked;

private:
    soap::SoapPoster& inner_;
    int capMs_;
};

}  // namespace zefra::test
