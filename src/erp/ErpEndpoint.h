#pragma once

#include <QString>

namespace zefra::erp {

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

// The CA certificate file (PEM) that the HTTPS calls to the ERP trust instead
// of the system's trust store: set only by tests, to trust the simulator's
// test CA. While it is empty, which is always the case in the program, the
// system's trust store is used.
QString erpCaFileForTests();
void setErpCaFileForTests(const QString& pemFile);

// Makes the SOAP layer take its base address, trusted CA and server name from
// here. The program calls it once at start; the JSON client needs no call.
void useErpEndpointForSoap();

}  // namespace zefra::erp
