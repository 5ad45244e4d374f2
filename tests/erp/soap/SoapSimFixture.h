#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/UDMGlobals.h"
#include "erpsim/soap/InProcessSoapPoster.h"
#include "erpsim/soap/SoapSimulator.h"
#include "platform/soap/SoapEndpoint.h"

namespace zefra::test {

// A test against the simulator's SOAP services, with the current account
// holding the simulator's key and secret.
class SoapSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedBase_ = soap::soapBaseAddress();
        savedKey_ = pubAPP_KEY;
        savedSecret_ = pubAPP_SECRET;
        soap::setSoapBaseAddress(QStringLiteral("https://sim.test"));
        sim.setHost(QStringLiteral("sim.test"));
        sim.setCredentials(QStringLiteral("KEY-123"), QStringLiteral("SEGREDO-456"));
        pubAPP_KEY = QStringLiteral("KEY-123");
        pubAPP_SECRET = QStringLiteral("SEGREDO-456");
        poster_ = std::make_unique<erpsim::InProcessSoapPoster>(sim);
    }
    void TearDown() override {
        poster_.reset();
        soap::setSoapBaseAddress(savedBase_);
        pubAPP_KEY = savedKey_;
        pubAPP_SECRET = savedSecret_;
    }
    // No request the simulator saw was malformed.
    void expectWellFormed() {
        for (const erpsim::SoapCall& c : sim.calls())
            EXPECT_TRUE(c.formError.isEmpty())
                << c.operation.toStdString() << ": " << c.formError.toStdString();
    }

    erpsim::SoapSimulator sim;

private:
    std::unique_ptr<erpsim::InProcessSoapPoster> poster_;
    QString savedBase_, savedKey_, savedSecret_;
};

}  // namespace zefra::test
