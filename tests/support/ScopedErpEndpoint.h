#pragma once

#include <QString>

#include "erp/ErpEndpoint.h"

namespace zefra::test {

// Points the ERP address and the trusted CA at a test server for its lifetime;
// the SOAP layer follows them too.
class ScopedErpEndpoint {
public:
    ScopedErpEndpoint(const QString& address, const QString& caFile)
        : previousAddress_(erp::erpBaseAddress()), previousCaFile_(erp::erpCaFileForTests()) {
        erp::useErpEndpointForSoap();
        erp::setErpBaseAddress(address);
        erp::setErpCaFileForTests(caFile);
    }
    ~ScopedErpEndpoint() {
        erp::setErpBaseAddress(previousAddress_);
        erp::setErpCaFileForTests(previousCaFile_);
    }
    ScopedErpEndpoint(const ScopedErpEndpoint&) = delete;
    ScopedErpEndpoint& operator=(const ScopedErpEndpoint&) = delete;

private:
    QString previousAddress_;
    QString previousCaFile_;
};

}  // namespace zefra::test
