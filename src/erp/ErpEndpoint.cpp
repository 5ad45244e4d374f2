/*
 * Keeps the ERP address and the CA file path as process-wide state and hands both to the SOAP
 * layer. An address read from the INI file passes through the same setter as one given by a
 * caller, so both are cleaned alike.
 */
#include "erp/ErpEndpoint.h"

#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "platform/soap/SoapEndpoint.h"

namespace zefra::erp {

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
    // Loading marks the address as decided before it reads it back through this function, which
    // ends the mutual recursion.
    if (!address().decided) loadErpBaseAddress(programFolder() + QStringLiteral("Config.INI"));
    return address().value;
}

void setErpBaseAddress(const QString& text) {
    QString value = text.trimmed();
    while (value.endsWith(QLatin1Char('/'))) value.chop(1);
    // A lone "/" is empty by now and gives the default too.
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
    return erpBaseAddress();
}

QString erpCaFileForTests() {
    return caFile();
}

void setErpCaFileForTests(const QString& pemFile) {
    caFile() = pemFile;
}

void useErpEndpointForSoap() {
    // Passes functions, not values, so a later change of address is seen the next time they are
    // called.
    soap::setSoapEndpointSource({&erpBaseAddress, &erpCaFileForTests, QStringLiteral("Omie")});
}

}  // namespace zefra::erp
