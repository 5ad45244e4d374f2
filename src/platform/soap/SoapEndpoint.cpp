#include "platform/soap/SoapEndpoint.h"

#include <QUrl>

namespace zefra::soap {

namespace {
QString& baseAddress() {
    static QString value = QStringLiteral("https://app.omie.com.br");
    return value;
}
}  // namespace

QString soapBaseAddress() {
    return baseAddress();
}

void setSoapBaseAddress(const QString& address) {
    baseAddress() = address;
}

QString soapHost() {
    const QUrl url(soapBaseAddress());
    QString host = url.host();
    if (url.port() != -1) host += QLatin1Char(':') + QString::number(url.port());
    return host;
}

}  // namespace zefra::soap
