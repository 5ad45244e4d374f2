/*
 * Keeps the ERP address and a test CA path in two function-local statics that last as long as the
 * process. The address is read on demand: the first read loads it from the INI file through the
 * setter, which tidies it and marks it decided, so later reads skip the file until it is
 * forgotten.
 */
#include "platform/http/ErpEndpoint.h"

#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"

namespace zefra::http {

namespace {
struct Address {
    QString value;
    bool decided = false;  // set, or read from Config.INI
};
Address& address() {
    static Address value;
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
    if (!address().decided) loadErpBaseAddress(programFolder() + QStringLiteral("Config.INI"));
    return address().value;
}

void setErpBaseAddress(const QString& text) {
    QString value = text.trimmed();
    while (value.endsWith(QLatin1Char('/'))) value.chop(1);
    address().value = value.isEmpty() ? defaultErpBaseAddress() : value;
    address().decided = true;
}

void forgetErpBaseAddress() {
    address() = Address{};
}

QString loadErpBaseAddress(const QString& configIniFile) {
    const QString value =
        IniFile(configIniFile).readString(QStringLiteral("OMIE"), QStringLiteral("ENDERECO_API"));
    setErpBaseAddress(value);
    // The setter has just marked the address as decided, so this read does not load again.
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
