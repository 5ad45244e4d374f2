#pragma once

#include <QString>

#include "platform/soap/SoapEndpoint.h"

namespace zefra::test {

// Gives the SOAP layer a fixed base address for the lifetime of the object;
// afterwards it has none.
class ScopedSoapEndpoint {
public:
    explicit ScopedSoapEndpoint(QString baseAddress, const QString& caFile = {}) {
        while (baseAddress.endsWith(QLatin1Char('/'))) baseAddress.chop(1);
        soap::setSoapEndpointSource({[baseAddress] { return baseAddress; },
                                     [caFile] { return caFile; }, QStringLiteral("Omie")});
    }
    ~ScopedSoapEndpoint() { soap::setSoapEndpointSource({}); }
    ScopedSoapEndpoint(const ScopedSoapEndpoint&) = delete;
    ScopedSoapEndpoint& operator=(const ScopedSoapEndpoint&) = delete;
};

}  // namespace zefra::test
