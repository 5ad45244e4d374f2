// The envelope a request travels in and how replies are read back.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "FakePoster.h"
#include "TestService.h"
#include "platform/soap/SoapEndpoint.h"
#include "platform/soap/SoapErrors.h"
#include "platform/soap/SoapWireForm.h"
#include "support/ScopedSoapEndpoint.h"

namespace zefra {
namespace {

using namespace SOAPTeste;

// Has to be declared before a request is written, because soapModule() derives its namespaces and
// addresses from the base address in force.
struct ScopedBase : test::ScopedSoapEndpoint {
    explicit ScopedBase(const QString& address) : test::ScopedSoapEndpoint(address) {}
};

QString name(const pugi::xml_node& n) {
    return QString::fromUtf8(n.name());
}

// Keeps document order and skips text nodes, so the lists can be compared with the order the wire
// form requires.
QStringList childNames(const pugi::xml_node& n) {
    QStringList out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) out << name(c);
    return out;
}

// Writes the record as the argument of IncluirPedido, whose description must exist because the
// lookup result is dereferenced. The record is passed by pointer and stays the caller's.
QByteArray request(const pedido& p, const std::vector<std::shared_ptr<TSOAPHeader>>& headers = {}) {
    return soap::wire::writeRequest(soapModule(), *soapModule().operation("IncluirPedido"), &p,
                                    headers);
}

// The part element of a written request.
struct Written {
    // A constructor cannot use the ASSERT macros, since they return from the function. If the text
    // does not parse, the nodes below stay null and pugixml reads them as empty, so the later
    // checks fail without a crash.
    explicit Written(const QByteArray& body) {
        EXPECT_TRUE(doc.load_buffer(body.constData(), std::size_t(body.size())));
        envelope = doc.document_element();
        // pugixml does not resolve namespaces, so the prefix is part of the name and has to match
        // what the writer puts out.
        op = envelope.child("SOAP-ENV:Body").first_child();
        part = op.first_child();
    }
    // Owns the tree. The nodes below are mere handles into it and are valid as long as this object
    // lives.
    pugi::xml_document doc;
    pugi::xml_node envelope, op, part;
};

TEST(SoapWire, WholeEnvelopeOfASmallRequest) {
    // The base is https and the header's namespace keeps that, but the operation's namespace is
    // written with http.
    ScopedBase base(QStringLiteral("https://erp.example"));
    pedido p;
    // Only numero and obs are set, yet cliente, total and extra appear too because they are
    // required: the text as an empty element, the decimal and the object as nil. The optional
    // members that were not set are left out.
    p.Setnumero(7);
    p.Setobs(QStringLiteral("ação & <cia>"));
    auto key = std::make_shared<APP_KEY>();
    key->Value = QStringLiteral("K1");
    const QByteArray xml = request(p, {key});
    EXPECT_EQ(xml.toStdString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
              "<SOAP-ENV:Header><app_key xmlns=\"https://erp.example/api/v1/teste/\">K1</app_key>"
              "</SOAP-ENV:Header>"
              "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
              "<NS1:IncluirPedido xmlns:NS1=\"http://erp.example/api/v1/teste/?WSDL\">"
              "<pedido xsi:type=\"NS1:pedido\">"
              "<numero xsi:type=\"xsd:long\">7</numero>"
              "<cliente xsi:type=\"xsd:string\"></cliente>"
              "<obs xsi:type=\"xsd:string\">ação &amp; &lt;cia&gt;</obs>"
              "<total xsi:nil=\"true\"/>"
              "<extra xsi:nil=\"true\"/>"
              "</pedido></NS1:IncluirPedido></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

TEST(SoapWire, OnlyRequiredAndSetElementsInClassOrder) {
    pedido p;
    // Set in another order than the class declares.
    p.Setmod_(QStringLiteral("m"));
    p.Setdesconto(std::make_unique<TXSDecimal>(QStringLiteral("1.5")));
    // A null text counts as set, and so does the 0 below, because the setter call and not the
    // value decides whether an optional element travels.
    p.Setobs(QString());
    p.Setlocal(0);
    Written w(request(p));
    EXPECT_EQ(name(w.op), "NS1:IncluirPedido");
    EXPECT_EQ(childNames(w.op), QStringList{"pedido"});
    // numero, cliente, total and extra are here without having been set, being required. The
    // member mod_ travels as "mod", without the underscore.
    EXPECT_EQ(childNames(w.part), (QStringList{"numero", "cliente", "obs", "local", "total",
                                               "desconto", "extra", "mod"}));
    // A required integer never assigned goes as 0, an optional text set to "" as an empty element.
    EXPECT_STREQ(w.part.child("numero").text().get(), "0");
    EXPECT_STREQ(w.part.child("obs").text().get(), "");
    EXPECT_STREQ(w.part.child("local").text().get(), "0");
    EXPECT_STREQ(w.part.child("desconto").text().get(), "1.5");
}

TEST(SoapWire, ListsAreEncodedArraysAndObjectsNest) {
    pedido p;
    // The decimal is kept as text, so the trailing zero of "10.50" reaches the wire unchanged.
    p.Settotal(std::make_unique<TXSDecimal>(QStringLiteral("10.50")));
    auto stamp = std::make_unique<info>();
    stamp->SetdInc(QStringLiteral("01/02/2026"));
    p.Setextra(std::move(stamp));
    // Additem appends an item and returns a reference to it. Each item gets a different single
    // member, which shows that unset members are left out item by item.
    p.Additem().Setcodigo(1);
    p.Additem().Setnome(QStringLiteral("B"));
    Written w(request(p));
    pugi::xml_node list = w.part.child("item");
    EXPECT_STREQ(list.attribute("xsi:type").value(), "SOAP-ENC:Array");
    // The count in brackets must match the number of items: two here, and 0 for the empty list
    // below.
    EXPECT_STREQ(list.attribute("SOAP-ENC:arrayType").value(), "NS1:item[2]");
    EXPECT_EQ(childNames(list), (QStringList{"item", "item"}));
    EXPECT_EQ(childNames(list.first_child()), QStringList{"codigo"});
    EXPECT_EQ(childNames(list.last_child()), QStringList{"nome"});
    EXPECT_STREQ(list.first_child().attribute("xsi:type").value(), "NS1:item");
    EXPECT_STREQ(w.part.child("extra").attribute("xsi:type").value(), "NS1:info");
    EXPECT_STREQ(w.part.child("extra").child("dInc").text().get(), "01/02/2026");
    EXPECT_STREQ(w.part.child("total").text().get(), "10.50");

    // An empty list that was set still travels, as an array of none.
    pedido q;
    // Setting an empty list marks it as present, whereas the request with no list set at all has
    // no item element.
    q.Setitem({});
    Written e(request(q));
    EXPECT_STREQ(e.part.child("item").attribute("SOAP-ENC:arrayType").value(), "NS1:item[0]");
}

TEST(SoapWire, ActionAndNamespacesFollowTheBaseAddress) {
    // The port is kept, and the slash at the end of the base does not double the one that starts
    // the service's path.
    ScopedBase base(QStringLiteral("https://127.0.0.1:8443/"));
    EXPECT_EQ(soapModule().namespaceUri(), "http://127.0.0.1:8443/api/v1/teste/?WSDL");
    EXPECT_EQ(soapModule().headerNamespace(), "https://127.0.0.1:8443/api/v1/teste/");
    EXPECT_EQ(soapModule().serviceAddress(), "https://127.0.0.1:8443/api/v1/teste/");
    EXPECT_EQ(soapModule().registeredAction(),
              "http://127.0.0.1:8443/api/v1/teste/?WSDL%operationName%");
    // The operation name takes the place of %operationName%, and the result is put in quotes.
    EXPECT_EQ(soap::wire::soapActionHeader(soapModule(), "ExcluirPedido"),
              "\"http://127.0.0.1:8443/api/v1/teste/?WSDLExcluirPedido\"");
    // A service of one operation registered its action written out; it is the same text.
    const soap::SoapModuleDesc& one = unica::soapModule();
    EXPECT_EQ(one.registeredAction(), "http://127.0.0.1:8443/api/v1/unica/?WSDLListarTudo");
    EXPECT_EQ(one.soapAction("ListarTudo"), one.namespaceUri() + "ListarTudo");
    // Here the header's namespace is http under the same https base, while the first module's is
    // https, so the scheme differs from module to module.
    EXPECT_EQ(one.headerNamespace(), "http://127.0.0.1:8443/api/v1/unica/");
}

// Wraps a part in a reply that uses a lower-case ns1 prefix bound to an unrelated namespace, so
// reading must not depend on the prefix or namespace that requests use.
QByteArray reply(const QByteArray& part) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:ns1=\"urn:x\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
           "<SOAP-ENV:Body><ns1:IncluirPedidoResponse>" +
           part + "</ns1:IncluirPedidoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// The descriptor passed in decides which class is created, and that is what makes the cast valid.
// Ownership goes from the generic pointer to the typed one through release().
std::unique_ptr<resposta> read(int status, const QByteArray& body) {
    auto r = soap::wire::readResponse(status, body, resposta::descriptor());
    return std::unique_ptr<resposta>(static_cast<resposta*>(r.release()));
}

TEST(SoapWire, ReplyFillsValuesAndPresenceFlags) {
    // Covers what a reply may do to a record: an unknown element is ignored, spaces are trimmed
    // around a decimal but kept in a text, and a nil element leaves its presence flag off, just as
    // a missing one does.
    auto r = read(200, reply("<resposta><codigo_status>0</codigo_status>"
                             "<novidade>ignored</novidade>"
                             "<item SOAP-ENC:arrayType=\"ns1:item[2]\">"
                             "<item><codigo>12</codigo><preco> 3.25 </preco></item>"
                             "<item><nome>  dois  </nome><codigo xsi:nil=\"true\"/></item>"
                             "</item></resposta>"));
    EXPECT_EQ(r->codigo_status(), "0");
    EXPECT_EQ(r->total_de_paginas(), 0);
    ASSERT_EQ(r->item().size(), 2);
    EXPECT_EQ(r->item()[0]->codigo(), 12);
    EXPECT_TRUE(r->item()[0]->codigo_Specified());
    EXPECT_EQ(decimalText(r->item()[0]->preco()), "3.25");
    EXPECT_FALSE(r->item()[0]->nome_Specified());
    EXPECT_EQ(r->item()[1]->nome(), "  dois  ");
    EXPECT_FALSE(r->item()[1]->codigo_Specified());
    EXPECT_EQ(r->item()[1]->preco(), nullptr);
    // An element the reply lacks keeps its initial value and flag.
    EXPECT_EQ(r->info(), nullptr);
    EXPECT_FALSE(r->info_Specified());
    int n = 0;
    // Iterating gives the items themselves, while indexing gives pointers to them. Only the first
    // item has a codigo, as the second one's is nil.
    for (const item& i : r->item()) n += i.codigo_Specified() ? 1 : 0;
    EXPECT_EQ(n, 1);
}

TEST(SoapWire, WrittenRecordReadsBack) {
    pedido p;
    // This is -(2^53 + 1), which a double cannot hold, so it comes back intact only if integers
    // are written and read without passing through floating point.
    p.Setnumero(-9007199254740993LL);
    p.Setcliente(QStringLiteral("Zé"));
    p.Settotal(std::make_unique<TXSDecimal>(QStringLiteral("0.105")));
    p.Additem().Setpreco(std::make_unique<TXSDecimal>(QStringLiteral("2")));
    auto stamp = std::make_unique<info>();
    stamp->SetuInc(QStringLiteral("x"));
    p.Setinfo(std::move(stamp));
    Written w(request(p));
    auto back = pedido::descriptor().create();
    // Read the written part as if it were a reply's.
    std::string part;
    // pugixml may hand over its output in several pieces, so each is appended. Raw format adds no
    // indentation that would change the texts.
    struct W : pugi::xml_writer {
        std::string* s;
        void write(const void* d, size_t n) override { s->append(static_cast<const char*>(d), n); }
    } writer;
    writer.s = &part;
    w.part.print(writer, "", pugi::format_raw);
    // The part element is still called pedido here, so the reader takes it by its place in the
    // reply and the descriptor alone decides how it is read.
    auto r = soap::wire::readResponse(
        200, reply(QByteArray::fromStdString(part)).replace("<resposta", "<x"),
        pedido::descriptor());
    auto& q = static_cast<pedido&>(*r);
    EXPECT_EQ(q.numero(), -9007199254740993LL);
    EXPECT_EQ(q.cliente(), "Zé");
    EXPECT_EQ(decimalText(q.total()), "0.105");
    ASSERT_EQ(q.item().size(), 1);
    EXPECT_EQ(decimalText(q.item()[0]->preco()), "2");
    ASSERT_NE(q.info(), nullptr);
    EXPECT_EQ(q.info()->uInc(), "x");
    // An optional member that was not set is not written, and so it is still unspecified after the
    // round trip.
    EXPECT_FALSE(q.obs_Specified());
}

TEST(SoapWire, FaultsAndErrorsRaiseWithTheirText) {
    ScopedBase base(QStringLiteral("https://app.omie.com.br"));
    const QByteArray fault =
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Client-5113</faultcode>"
        "<faultstring>ERROR: Não existem registros para a página [2]!</faultstring>"
        "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    try {
        read(500, fault);
        FAIL();
    } catch (const soap::ESOAPFault& e) {
        EXPECT_EQ(e.text(), "ERROR: Não existem registros para a página [2]!");
        EXPECT_EQ(e.faultCode(), "SOAP-ENV:Client-5113");
    }
    // A fault is read before the status, also when the status says success.
    EXPECT_THROW(read(200, fault), soap::ESOAPFault);

    struct Case {
        int status;
        QByteArray body;
        QString text;
    };
    // The first two bodies are no fault and come with an error status, so the status is reported.
    // The others came with 200 and fail on their content: XML that does not parse, a root that is
    // no envelope, and "1,5" for an integer, which is refused rather than cut to 1 and is named by
    // record and element.
    const Case cases[] = {
        {500, "<html><body>Internal error</body></html>",
         "Resposta inesperada do serviço SOAP da Omie (HTTP 500)."},
        {502, "", "Resposta inesperada do serviço SOAP da Omie (HTTP 502)."},
        {200, "<a><b>", "Resposta inválida do serviço SOAP da Omie: "},
        {200, "<html/>", "Resposta inválida do serviço SOAP da Omie: não é um envelope SOAP."},
        {200, reply("<resposta><total_de_paginas>1,5</total_de_paginas></resposta>"),
         "Resposta inválida do serviço SOAP da Omie: o elemento resposta.total_de_paginas não é "
         "um número inteiro (\"1,5\")."},
    };
    // Handlers are tried in order, so the HTTP error, with its exact text and status, has to be
    // caught ahead of ESOAPError. There only the start is compared, because a parse error's own
    // detail follows the colon.
    for (const Case& c : cases) {
        try {
            read(c.status, c.body);
            ADD_FAILURE() << c.body.constData();
        } catch (const soap::ESOAPHttpError& e) {
            EXPECT_EQ(e.text(), c.text);
            EXPECT_EQ(e.status(), c.status);
        } catch (const soap::ESOAPError& e) {
            EXPECT_TRUE(e.text().startsWith(c.text)) << e.text().toStdString();
        }
    }
}

TEST(SoapWire, Latin1ReplyIsDecoded) {
    // The bytes e7 and e3 are ç and ã in Latin-1 and do not form valid UTF-8 here. The next line
    // changes the encoding named in the XML declaration, so the right text comes out only if the
    // reader honours that declaration.
    QByteArray body = reply("<resposta><codigo_status>Situa\xe7\xe3o</codigo_status></resposta>");
    body.replace("UTF-8", "ISO-8859-1");
    EXPECT_EQ(read(200, body)->codigo_status(), "Situação");
}

TEST(SoapWire, EmptyResponsePartGivesAnEmptyRecord) {
    // With no part element in the reply, the result is a record with its initial values and not a
    // null pointer, so callers can read it without a check.
    auto r = read(200, reply(""));
    EXPECT_EQ(r->item().size(), 0);
    EXPECT_FALSE(r->info_Specified());
}

}  // namespace
}  // namespace zefra
