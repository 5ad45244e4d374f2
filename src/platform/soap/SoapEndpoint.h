#pragma once

#include <QString>

namespace zefra::soap {

// The ERP base address (scheme, host and an optional port) that every
// service address and namespace is made from.
QString soapBaseAddress();
void setSoapBaseAddress(const QString& address);
// "host" or "host:port" of the base address.
QString soapHost();

}  // namespace zefra::soap
