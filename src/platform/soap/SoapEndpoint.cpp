/*
 * Keeps one endpoint source for the whole program and answers from it, calling its functions anew
 * each time and giving empty text for those not set.
 */
#include "platform/soap/SoapEndpoint.h"

#include <QUrl>

namespace zefra::soap {

namespace {
SoapEndpointSource& source() {
    static SoapEndpointSource value;
    return value;
}
}  // namespace

void setSoapEndpointSource(SoapEndpointSource value) {
    source() = std::move(value);
}

QString soapBaseAddress() {
    return source().baseAddress ? source().baseAddress() : QString();
}

QString soapHost() {
    const QUrl url(soapBaseAddress());
    QString host = url.host();
    // QUrl gives -1 when the address names no port, so a default port is not added.
    if (url.port() != -1) host += QLatin1Char(':') + QString::number(url.port());
    return host;
}

QString soapTrustedCaFile() {
    return source().trustedCaFile ? source().trustedCaFile() : QString();
}

QString soapPeerName() {
    return source().peerName;
}

}  // namespace zefra::soap
