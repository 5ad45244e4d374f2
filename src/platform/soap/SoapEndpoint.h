#pragma once

#include <QString>
#include <functional>

namespace zefra::soap {

// Where the services are, which certificate authorities the HTTPS transport
// trusts and how messages name the server: given by the program's ERP layer
// (and by tests), asked again at every use so that a changed setting holds at
// the next call.
struct SoapEndpointSource {
    // Scheme, host and an optional port, no path; every service address and
    // namespace is made from it.
    std::function<QString()> baseAddress;
    // A PEM file trusted instead of the system's trust store; empty or unset:
    // the system's store.
    std::function<QString()> trustedCaFile;
    // The server's name in failure messages ("da <nome>").
    QString peerName;
};
void setSoapEndpointSource(SoapEndpointSource source);

// The base address of the source; empty while none is set.
QString soapBaseAddress();
// "host" or "host:port" of the base address.
QString soapHost();
QString soapTrustedCaFile();
QString soapPeerName();

}  // namespace zefra::soap
