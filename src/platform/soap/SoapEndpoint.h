#pragma once

#include <QString>

namespace zefra::soap {

// The ERP base address (scheme, host and an optional port) that every
// service address and namespace is made from: the one the JSON client uses.
QString soapBaseAddress();
// "host" or "host:port" of the base address.
QString soapHost();

}  // namespace zefra::soap
