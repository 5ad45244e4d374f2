// Transports, headers and factories: what a call posts and what it leaves behind.
#include <gtest/gtest.h>

#include "FakePoster.h"
#include "TestService.h"
#include "platform/regional/Regional.h"
#include "platform/soap/SoapEndpoint.h"
#include "support/ScopedSoapEndpoint.h"

namespace zefra {
namespace {

using namespace SOAPTeste;

// A successful reply whose page count of 3 is read back below. It also answers ConsultarPedido in
// a later test, so the wrapper element's name is not matched against the operation.
const QByteArray kOk =
    "<SOAP-ENV:Envelope "
    "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
    "<IncluirPedidoResponse><resposta><codigo_status>0</codigo_status><total_de_paginas>3"
    "</total_de_paginas></resposta></IncluirPedidoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";

TEST(SoapTransport, FactoryBindsTheDefaultOrTheGivenAddress) {
    test::ScopedSoapEndpoint endpoint(QStringLiteral("https://app.omie.com.br"));
    auto rio = std::make_shared<THTTPRIO>();
    // An empty address stands for the default one, made of the base address in force and the
    // service's path.
    auto service = GetTesteSoap(false, QString(), rio);
    EXPECT_EQ(rio->URL, "https://app.omie.com.br/api/v1/teste/");
    EXPECT_EQ(service->transport(), rio);

    // Binding the same transport again overwrites its URL, and the first service shares that
    // transport, so it now points to the new address too.
    auto other = GetTesteSoap(false, QStringLiteral("https://outro/x/"), rio);
    EXPECT_EQ(rio->URL, "https://outro/x/");

    // With no transport given, the factory makes one and sets the WSDL location, service and port
    // instead of a URL. The address to post to is then the location without its "?WSDL".
    auto byWsdl = GetTesteSoap(true);
    EXPECT_EQ(byWsdl->transport()->WSDLLocation, "https://app.omie.com.br/api/v1/teste/?WSDL");
    EXPECT_EQ(byWsdl->transport()->Service, "Teste");
    EXPECT_EQ(byWsdl->transport()->Port, "TesteSoap");
    EXPECT_EQ(byWsdl->transport()->effectiveAddress(), "https://app.omie.com.br/api/v1/teste/");

    // A transport the factory made lives as long as its interface; a given one stays the caller's.
    std::weak_ptr<THTTPRIO> made = byWsdl->transport();
    // The weak pointer does not keep the transport alive, so this drops its last owner.
    byWsdl.reset();
    EXPECT_TRUE(made.expired());
    service.reset();
    other.reset();
    // Both services held the given transport, so the count falls to the caller's own reference
    // only after both resets above.
    EXPECT_EQ(rio.use_count(), 1);
}

TEST(SoapTransport, CallPostsActionHeadersAndTimeoutsThenForgetsTheHeaders) {
    // Replies are used up in the order queued: the first call gets the 200, the second the 500,
    // and the third finds the queue empty, which the poster turns into a transport error.
    test::FakePoster poster;
    poster.reply(200, kOk);
    poster.reply(500, "<html/>");
    auto rio = std::make_shared<THTTPRIO>();
    auto key = std::make_shared<APP_KEY>();
    key->Value = QStringLiteral("chave");
    auto secret = std::make_shared<APP_SECRET>();
    secret->Value = QStringLiteral("segredo");
    rio->SOAPHeaders.Send(key);
    rio->SOAPHeaders.Send(secret);
    rio->SOAPHeaders.Send(key);  // not twice
    rio->HTTPWebNode.ConnectTimeout = 1000;
    rio->HTTPWebNode.SendTimeout = 2000;
    rio->HTTPWebNode.ReceiveTimeout = 3000;
    auto service = GetTesteSoap(false, QString(), rio);

    pedido p;
    auto r = service->IncluirPedido(p);
    EXPECT_EQ(r->total_de_paginas(), 3);
    ASSERT_EQ(poster.posts.size(), 1u);
    // Refers into the poster's vector, which may move its elements when another post is added, so
    // it must not be used after the next call.
    const soap::SoapPost& sent = poster.posts[0];
    EXPECT_EQ(sent.url, soap::soapBaseAddress() + "/api/v1/teste/");
    // The quotes belong to the header value, and the operation name follows the namespace with
    // nothing in between.
    EXPECT_EQ(sent.soapAction,
              '"' + (soapModule().namespaceUri() + "IncluirPedido").toUtf8() + '"');
    // The trailing space limits the count to opening tags with attributes, so one match shows that
    // the header handed over twice was written once.
    EXPECT_EQ(sent.body.count("<app_key "), 1);
    EXPECT_EQ(sent.body.count("<app_secret "), 1);
    EXPECT_TRUE(sent.body.contains(">segredo</app_secret>"));
    EXPECT_EQ(sent.connectTimeoutMs, 1000);
    EXPECT_EQ(sent.sendTimeoutMs, 2000);
    EXPECT_EQ(sent.receiveTimeoutMs, 3000);
    EXPECT_TRUE(rio->SOAPHeaders.outgoing().empty());

    // The next call carries no headers unless handed again; a failure raises, no retry.
    EXPECT_THROW(service->IncluirPedido(p), soap::ESOAPHttpError);
    ASSERT_EQ(poster.posts.size(), 2u);
    // Both the header's element and its wrapper must be missing: with no headers to send, no empty
    // Header element is written.
    EXPECT_FALSE(poster.posts[1].body.contains("app_key"));
    EXPECT_FALSE(poster.posts[1].body.contains("SOAP-ENV:Header"));

    // A transport failure keeps its text and also clears handed headers.
    rio->SOAPHeaders.Send(key);
    try {
        service->IncluirPedido(p);
        FAIL();
    } catch (const soap::ESOAPTransportError& e) {
        EXPECT_EQ(e.text(), "sem resposta");
    }
    EXPECT_TRUE(rio->SOAPHeaders.outgoing().empty());
}

TEST(SoapTransport, WritesGoOnANewConnectionReadsOnTheKeptOne) {
    test::FakePoster poster;
    poster.reply(200, kOk);
    poster.reply(200, kOk);
    auto service = GetTesteSoap();
    pedido p;
    service->ConsultarPedido(p);
    service->IncluirPedido(p);
    ASSERT_EQ(poster.posts.size(), 2u);
    // ConsultarPedido reads and may use the kept connection. IncluirPedido writes, so it asks for
    // a new one.
    EXPECT_FALSE(poster.posts[0].freshConnection);
    EXPECT_TRUE(poster.posts[1].freshConnection);
    // A lost reply of a write is reported, never sent again.
    EXPECT_THROW(service->IncluirPedido(p), soap::ESOAPTransportError);
    // The poster records a request before it throws, so the failed write counts as the third post,
    // and a repeat would have made it four.
    EXPECT_EQ(poster.posts.size(), 3u);
}

TEST(SoapTransport, OperationsOutsideTheDescriptionsAreRefused) {
    test::FakePoster poster;
    auto service = GetTesteSoap();
    pedido p;
    // Listed for the service, but its classes are not described yet.
    EXPECT_THROW(service->invoke(QStringLiteral("ExcluirPedido"), &p), soap::ESOAPError);
    EXPECT_THROW(service->invoke(QStringLiteral("Inexistente"), &p), soap::ESOAPError);
    // A record of the wrong class is refused as well: IncluirPedido takes a pedido.
    info wrong;
    EXPECT_THROW(service->invoke(QStringLiteral("IncluirPedido"), &wrong), soap::ESOAPError);
    // No reply was queued, so a post would have failed too. The empty list shows that the refusals
    // came before posting.
    EXPECT_TRUE(poster.posts.empty());
}

TEST(SoapTransport, RecordsOwnAndReplaceTheirMembers) {
    pedido p;
    auto first = std::make_unique<info>();
    first->SetdInc(QStringLiteral("a"));
    p.Setinfo(std::move(first));
    auto second = std::make_unique<info>();
    // Taken before the move, which leaves the unique_ptr null. It lets the test see that the
    // record keeps the very object it was given.
    info* kept = second.get();
    p.Setinfo(std::move(second));
    EXPECT_EQ(p.info(), kept);
    // Setting null removes the object but still marks the element as specified, so presence
    // follows the call to the setter and not the value.
    p.Setinfo(nullptr);
    EXPECT_TRUE(p.info_Specified());
    EXPECT_EQ(p.info(), nullptr);
    // A list takes only items of its class.
    TRemotable::Items wrong;
    wrong.push_back(std::make_unique<info>());
    EXPECT_THROW(p.setListAt(pedido::k_item, std::move(wrong)), std::logic_error);
    // The generic setters check the member's type: numero is an integer and takes no text.
    EXPECT_THROW(p.setTextAt(pedido::k_numero, QStringLiteral("x")), std::logic_error);
}

TEST(SoapTransport, StrToDecimalWritesTheXmlForm) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The input is written with a decimal comma and the result with a point, rounded to at most
    // four decimals, so "3,14159" gives "3.1416". Text that does not convert gives "0" instead of
    // an error, and that includes grouped thousands such as "1.234,56".
    const Case cases[] = {
        {"1,5", "1.5"}, {"-0,105", "-0.105"}, {"12", "12"},       {"abc", "0"},
        {"", "0"},      {"1.234,56", "0"},    {" 7,25 ", "7.25"}, {"3,14159", "3.1416"}};
    for (const Case& c : cases)
        EXPECT_EQ(fStrToDecimal(QString::fromUtf8(c.in))->DecimalString, c.out) << c.in;
}

}  // namespace
}  // namespace zefra
