#include "platform/soap/SoapEndpoint.h"

#include <QUrl>

#include "platform/http/ErpEndpoint.h"

namespace zefra::soap {

QString soapBaseAddress() {
    return http::erpBaseAddress();
}

QString soapHost() {
    const QUrl url(soapBaseAddress());
    QString host = url.host();
    if (url.port() != -1) host += QLatin1Char(':') + QString::number(url.port());
    return host;
}

}  // namespace zefra::soap
