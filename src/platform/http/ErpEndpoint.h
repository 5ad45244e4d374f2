#pragma once

#include <QString>

namespace zefra::http {

// The ERP's API address (scheme, host and optionally a port, no path): one
// value for the JSON client and the SOAP bindings, so that both reach the
// same server. Default "https://app.omie.com.br". Unless set before, the
// first read takes it from "Config.INI" of the program folder, section OMIE,
// key ENDERECO_API.
QString erpBaseAddress();
// A trailing "/" is dropped; an empty or blank value restores the default.
void setErpBaseAddress(const QString& address);
// Reads the address from that INI file, section OMIE, key ENDERECO_API; a
// missing or blank key gives the default. Returns the address in force.
QString loadErpBaseAddress(const QString& configIniFile);
// Makes the next read take the address from "Config.INI" again.
void forgetErpBaseAddress();
QString defaultErpBaseAddress();

// The CA certificate file (PEM) that the HTTPS layer trusts in addition to
// nothing else: set only by tests, to trust the simulator's test CA. While it
// is empty, which is always the case in the program, the system's trust store
// is used.
QString erpCaFileForTests();
void setErpCaFileForTests(const QString& pemFile);

// Points the ERP address and the trusted CA at a test server for its lifetime.
class ScopedErpEndpoint {
public:
    ScopedErpEndpoint(const QString& address, const QString& caFile);
    ~ScopedErpEndpoint();
    ScopedErpEndpoint(const ScopedErpEndpoint&) = delete;
    ScopedErpEndpoint& operator=(const ScopedErpEndpoint&) = delete;

private:
    QString previousAddress_;
    QString previousCaFile_;
};

}  // namespace zefra::http
