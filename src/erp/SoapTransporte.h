#pragma once

#include <memory>

#include "platform/soap/THTTPRIO.h"

namespace zefra {

// The SOAP transport the apps share: empty at start. An app may replace it
// by one of its own making before a call and hand it to a binding's factory;
// the last one made stays here, alive, after the app is done with it.
extern std::shared_ptr<THTTPRIO> objHTTPRIO;

}  // namespace zefra
