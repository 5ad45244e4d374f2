#include "platform/http/ErpEndpoint.h"

#include "platform/ini/IniFile.h"

namespace zefra::http {

namespace {
QString& baseAddress() {
    static QString value = defaultErpBaseAddress();
    return value;
}
QString& caFile() {
    static QString value;
    return value;
}
}  // namespace

QString defaultErpBaseAddress() {
    return QStringLiteral("https://app.omie.com.br");
}

QString erpBaseAddress() {
    return baseAddress();
}

void setErpBaseAddress(const QString& address) {
    QString value = address.trimmed();
    while (value.endsWith(QLatin1Char('/'))) value.chop(1);
    baseAddress() = value.isEmpty() ? defaultErpBaseAddress() : value;
}

QString loadErpBaseAddress(const QString& configIniFile) {
    const QString value =
        IniFile(configIniFile).readString(QStringLiteral("OMIE"), QStringLiteral("ENDERECO_API"));
    setErpBaseAddress(value);
    return erpBaseAddress();
}

QString erpCaFileForTests() {
    return caFile();
}

void setErpCaFileForTests(const QString& pemFile) {
    caFile() = pemFile;
}

ScopedErpEndpoint::ScopedErpEndpoint(const QString& address, const QString& caFile)
    : previousAddress_(erpBaseAddress()), previousCaFile_(erpCaFileForTests()) {
    setErpBaseAddress(address);
    setErpCaFileForTests(caFile);
}

ScopedErpEndpoint::~ScopedErpEndpoint() {
    setErpBaseAddress(previousAddress_);
    setErpCaFileForTests(previousCaFile_);
}

}  // namespace zefra::http
