/*
 * Follows the ERP base address through its sources: the built-in default, a value set by the
 * program and the one in Config.INI.
 */
#include <gtest/gtest.h>

#include "erp/ErpEndpoint.h"
#include "support/TestSupport.h"

using namespace zefra;
using namespace zefra::erp;

TEST(ErpEndpoint, OneSettingWithTheErpDefaultOrConfigIni) {
    test::TestProgramFolder folder;
    forgetErpBaseAddress();
    EXPECT_EQ(erpBaseAddress(), QStringLiteral("https://app.omie.com.br"));
    // Outer spaces and the final slash are dropped, so a path can be appended directly.
    setErpBaseAddress(QStringLiteral(" https://127.0.0.1:9443/ "));
    EXPECT_EQ(erpBaseAddress(), QStringLiteral("https://127.0.0.1:9443"));
    setErpBaseAddress(QString());
    EXPECT_EQ(erpBaseAddress(), defaultErpBaseAddress());

    test::writeFile(
        folder.file(QStringLiteral("Config.INI")),
        "[DB]\r\nTIPO_DB=SQLITE\r\n[omie]\r\nendereco_api = https://erp.exemplo.com.br:8443/\r\n");
    // Forgetting the address makes the next read load the file just written.
    forgetErpBaseAddress();
    EXPECT_EQ(erpBaseAddress(), QStringLiteral("https://erp.exemplo.com.br:8443"));
    test::writeFile(folder.file(QStringLiteral("Config.INI")), "[OMIE]\r\nENDERECO_API=\r\n");
    EXPECT_EQ(loadErpBaseAddress(folder.file(QStringLiteral("Config.INI"))),
              defaultErpBaseAddress());
    forgetErpBaseAddress();
}
