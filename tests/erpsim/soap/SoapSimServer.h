#pragma once

#include "erpsim/ErpSimulator.h"
#include "erpsim/soap/SoapSimulator.h"

namespace zefra::erpsim {

// Adds the SOAP services to a running simulator: requests that carry a
// SOAPAction or an XML body go to `soap`, the others pass on to the JSON API.
void addSoapRoutes(ErpSimulator& server, SoapSimulator& soap);

// The loopback HTTPS simulator with its SOAP services, whose namespaces name
// the simulator's own host.
class SoapSimServer {
public:
    explicit SoapSimServer(ErpSimulator::Options options = {});
    ErpSimulator& server() { return server_; }
    SoapSimulator& soap() { return soap_; }

private:
    ErpSimulator server_;
    SoapSimulator soap_;
};

}  // namespace zefra::erpsim
