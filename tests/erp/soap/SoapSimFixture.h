#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/UDMGlobals.h"
#include "erpsim/soap/SoapSimServer.h"
#include "platform/soap/SoapPoster.h"
#include "support/ScopedErpEndpoint.h"

namespace zefra::test {

// A test against the loopback simulator's SOAP services over HTTPS, with the
// current account holding the simulator's key and secret.
class SoapSimTest : public ::testing::Test {
protected:
    explicit SoapSimTest(erpsim::ErpSimulator::Options options = {})
        : server_(std::move(options)),
          sim(server_.soap()),
          endpoint_(server_.server().baseAddress(), erpsim::ErpSimulator::caFile()) {}

    void SetUp() override {
        savedKey_ = pubAPP_KEY;
        savedSecret_ = pubAPP_SECRET;
        sim.setCredentials(QStringLiteral("KEY-123"), QStringLiteral("SEGREDO-456"));
        pubAPP_KEY = QStringLiteral("KEY-123");
        pubAPP_SECRET = QStringLiteral("SEGREDO-456");
    }
    void TearDown() override {
        soap::closeSoapConnection();
        pubAPP_KEY = savedKey_;
        pubAPP_SECRET = savedSecret_;
    }
    // "127.0.0.1:<port>", the host in the services' namespaces.
    QString host() { return server_.server().host(); }
    // The HTTPS server under the SOAP services: its scripted queue and every request it saw.
    erpsim::ErpSimulator& server() { return server_.server(); }
    // No request the simulator saw was malformed.
    void expectWellFormed() {
        for (const erpsim::SoapCall& c : sim.calls())
            EXPECT_TRUE(c.formError.isEmpty())
                << c.operation.toStdString() << ": " << c.formError.toStdString();
    }

private:
    erpsim::SoapSimServer server_;

protected:
    erpsim::SoapSimulator& sim;

private:
    ScopedErpEndpoint endpoint_;
    QString savedKey_, savedSecret_;
};

}  // namespace zefra::test
