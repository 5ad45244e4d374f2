// Every exception of the program's own derives from EZefra, so a handler that
// treats failures alike catches them once and shows their text.
#include <gtest/gtest.h>

#include <type_traits>

#include "core/UCriptografia.h"
#include "core/UFuncoesZip.h"
#include "erp/json/OmieTransporte.h"
#include "labels/EtqBanco.h"
#include "labels/UNFeXML.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/DataProtection.h"
#include "platform/dataset/DataSetError.h"
#include "platform/http/HttpsPost.h"
#include "platform/ini/IniFile.h"
#include "platform/regional/Regional.h"
#include "platform/report/ReportError.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/soap/SoapErrors.h"

using namespace zefra;

// Folds the base check over the whole list, so one class outside the hierarchy makes the result
// false. An empty list would give true.
template <class... E>
constexpr bool allDeriveFromTheRoot = (std::is_base_of_v<EZefra, E> && ...);

// Checked at compile time: a class that loses the base stops the build. A new exception type is
// covered only once it is added to this list.
static_assert(allDeriveFromTheRoot<
              ECripto, ECompactar, EOmieTransporte, EEtqBanco, ENFeXML, crypto::CryptoError,
              crypto::DataProtectionError, EDatabaseError, http::HttpError, IniWriteError,
              EConvertError, report::EReportError, ESheetError, soap::ESOAPError, soap::ESOAPFault,
              soap::ESOAPHttpError, soap::ESOAPTransportError>);

TEST(ErrorRoot, OneHandlerSeesEveryTextAsThrown) {
    // The accented letters matter: what() returns bytes, and they must be UTF-8 for the text to
    // survive the round trip.
    const QString text = QStringLiteral("Não foi possível gravar o arquivo ação.ini");
    try {
        throw IniWriteError(text);
    } catch (const EZefra& e) {
        EXPECT_EQ(e.text(), text);
        EXPECT_EQ(QString::fromUtf8(e.what()), text);
    }
    try {
        // The fault code is a separate argument and must not leak into text(), which is what a
        // general handler shows.
        throw soap::ESOAPFault(QStringLiteral("SOAP-ENV:Client-5113"), text);
    } catch (const EZefra& e) {
        EXPECT_EQ(e.text(), text);
    }
}
