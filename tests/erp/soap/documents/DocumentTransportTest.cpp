// How the document services travel: always over verified HTTPS, writes once
// on a new connection, and bad replies refused with the layer's texts.
#include <gtest/gtest.h>

#include "erp/soap/SoapSimFixture.h"
#include "erp/soap/documents/SOAPCupomFiscal.h"
#include "erp/soap/documents/SOAPNFConsultar.h"
#include "erp/soap/documents/SOAPPedidoVenda.h"
#include "erp/soap/registers/UFuncoesSOAP.h"

namespace zefra {
namespace {

// Each test sets what the simulated server will answer, makes one or more calls through a
// service's factory function, and then checks two sides: what the caller got, and what the
// simulator recorded. The records come at two levels: sim holds the decoded SOAP calls, while
// server() holds the raw requests with their client ports and bodies. Replies queued by call name
// must be queued before the call they are meant for. RIO is a macro because M is a namespace,
// which C++ accepts neither as a template argument nor as a parameter.
#define RIO(M) fNovoTransporteSOAP<M::APP_KEY, M::APP_SECRET>(0)

// The outgoing invoices of a day, first page.
const SOAPNFConsultar::nfListarRequest& invoicesOf(const char* day) {
    // One static object serves all callers, so a later call rewrites the request an earlier one
    // returned. Each use here passes the reference straight into ListarNF, and every field is set
    // again each time.
    static SOAPNFConsultar::nfListarRequest request;
    request.Setpagina(1);
    request.Setregistros_por_pagina(100);
    request.SetdEmiInicial(QString::fromLatin1(day));
    request.SetdEmiFinal(QString::fromLatin1(day));
    request.SettpNF(QStringLiteral("1"));
    return request;
}

// Returns copies, so a list taken before a later call stays as it was and can be compared with
// that call's requests.
std::vector<erpsim::RecordedRequest> requestsOf(erpsim::ErpSimulator& server, const char* call) {
    std::vector<erpsim::RecordedRequest> out;
    for (const erpsim::RecordedRequest& r : server.requests())
        if (r.call == QLatin1String(call)) out.push_back(r);
    return out;
}

class DocumentTransport : public test::SoapSimTest {};

TEST_F(DocumentTransport, AnHttpBaseAddressStillTravelsOverVerifiedTls) {
    // The endpoint override lasts as long as this object, so it must stay a named local until the
    // last check.
    test::ScopedErpEndpoint plain("http://" + host(), erpsim::ErpSimulator::caFile());
    using namespace SOAPNFConsultar;
    auto r = GetNFConsultarSoap(false, QString(), RIO(SOAPNFConsultar))
                 ->ListarNF(invoicesOf("15/12/2026"));
    EXPECT_EQ(r->nfCadastro().size(), 4);
    // An assert, not an expect, because the lines below index the first call.
    ASSERT_EQ(sim.calls().size(), 1u);
    // "http://" stays only in the names.
    EXPECT_EQ(sim.calls()[0].soapAction,
              "\"http://" + host().toUtf8() + "/api/v1/produtos/nfconsultar/?WSDLListarNF\"");
    // The namespaces of key and secret carry https although the configured address says http; the
    // SOAPAction and the service address keep the http form.
    EXPECT_EQ(sim.calls()[0].keyNamespace, "https://" + host() + "/api/v1/produtos/nfconsultar/");
    EXPECT_EQ(sim.calls()[0].secretNamespace,
              "https://" + host() + "/api/v1/produtos/nfconsultar/");
    EXPECT_EQ(sim.calls()[0].appKey, "KEY-123");
    EXPECT_EQ(soapModule().serviceAddress(), "http://" + host() + "/api/v1/produtos/nfconsultar/");
    expectWellFormed();
}

class UntrustedDocumentServer : public test::SoapSimTest {
protected:
    UntrustedDocumentServer() : test::SoapSimTest(untrusted()) {}
    // Static because it runs as an argument of the base constructor, before the object has any
    // constructed part to call a member on.
    static erpsim::ErpSimulator::Options untrusted() {
        erpsim::ErpSimulator::Options options;
        options.untrustedCertificate = true;
        return options;
    }
};

TEST_F(UntrustedDocumentServer, CertificateIsRefusedBeforeAnythingIsSent) {
    // The same CA file as in the passing test is given, so only the server's certificate differs.
    test::ScopedErpEndpoint plain("http://" + host(), erpsim::ErpSimulator::caFile());
    try {
        SOAPNFConsultar::GetNFConsultarSoap(false, QString(), RIO(SOAPNFConsultar))
            ->ListarNF(invoicesOf("15/12/2026"));
        // Reached only when the call returns normally; FAIL then ends the test.
        FAIL();
    } catch (const soap::ESOAPTransportError& e) {
        EXPECT_EQ(e.text(), "O certificado do servidor da Omie não é válido ou não é confiável (" +
                                host() + ").");
    }
    // Checked at both levels: no SOAP call was decoded, and not even a raw HTTP request arrived,
    // so the key and secret never left the client.
    EXPECT_TRUE(sim.calls().empty());
    EXPECT_EQ(server().requestCount(), 0);
}

TEST_F(DocumentTransport, AWriteGoesOnceOnANewConnectionAndALostReplyIsReported) {
    using namespace SOAPPedidoVenda;
    pvpListarRequest list;
    list.Setpagina(1);
    list.Setregistros_por_pagina(50);
    // Two reads: the second reuses the kept connection.
    GetPedidoVendaProdutoSoap(false, QString(), RIO(SOAPPedidoVenda))->ListarPedidos(list);
    // Each call builds its own service through the factory, so the reuse checked below is not tied
    // to a single service object.
    GetPedidoVendaProdutoSoap(false, QString(), RIO(SOAPPedidoVenda))->ListarPedidos(list);
    const auto reads = requestsOf(server(), "ListarPedidos");
    ASSERT_EQ(reads.size(), 2u);
    // The remote port is the client's end of the connection: equal ports mean that both reads used
    // the same one.
    EXPECT_EQ(reads[0].remotePort, reads[1].remotePort);

    // The server takes the stage change and the connection dies before the reply.
    server().enqueue(erpsim::resetConnection(), QStringLiteral("TrocarEtapaPedido"));
    pvpTrocarEtapaRequest change;
    change.Setcodigo_pedido(2487003);
    change.Setetapa(QStringLiteral("50"));
    try {
        GetPedidoVendaProdutoSoap(false, QString(), RIO(SOAPPedidoVenda))
            ->TrocarEtapaPedido(change);
        FAIL() << "a reply lost after the server acted must be reported";
    } catch (const soap::ESOAPTransportError& e) {
        EXPECT_EQ(e.text(), "A conexão com o servidor da Omie foi interrompida (" + host() + ").");
    }
    const auto writes = requestsOf(server(), "TrocarEtapaPedido");
    // Exactly one request, although the reply was lost. A silent retry would show up here as a
    // second stage change.
    ASSERT_EQ(writes.size(), 1u);
    // A port other than the reads' shows that the write did not take the kept connection, even
    // though one had just been reused.
    EXPECT_NE(writes[0].remotePort, reads[1].remotePort);
    // The server received the new stage in full while the caller saw an error, so a transport
    // error on a write does not mean that nothing changed.
    EXPECT_TRUE(writes[0].body.contains("<etapa xsi:type=\"xsd:string\">50</etapa>"));
}

TEST_F(DocumentTransport, BadRepliesRaiseTheLayersTextsAndGiveNoPage) {
    using namespace SOAPNFConsultar;
    // A valid one-invoice reply from which three of the bad cases are derived, so that each
    // differs from a good reply in one way only.
    const QByteArray good = sim.replyEnvelope(
        QStringLiteral("/api/v1/produtos/nfconsultar/"), QStringLiteral("ListarNF"),
        QStringLiteral("nfListarResponse"),
        "<pagina>1</pagina><total_de_paginas>1</total_de_paginas><nfCadastro "
        "SOAP-ENC:arrayType=\"ns1:nfCadastro[1]\"><item><ide><nNF>00004567</nNF></ide></item>"
        "</nfCadastro>");
    auto xml = [](int status, const QByteArray& body, const char* type = "text/xml") {
        erpsim::SimReply r;
        r.status = status;
        r.contentType = type;
        r.body = body;
        return r;
    };
    struct Case {
        const char* what;
        erpsim::SimReply reply;
        QString text;  // the start of the error's text
        // Tells which handler must catch the error: true for ESOAPTransportError, false for
        // ESOAPError.
        bool transport;
    };
    // replace() edits in place, so it works on a copy of good. The two shortened bodies differ:
    // the half envelope arrives as a complete HTTP response and fails as XML, while cutReply
    // breaks off the transfer and counts as a transport error. An HTML page is reported by its
    // status when that is 500, and as a missing envelope when it is 200.
    const Case cases[] = {
        {"an integer element that is not one",
         xml(200, QByteArray(good).replace("<pagina>1</pagina>", "<pagina>um</pagina>")),
         "Resposta inválida do serviço SOAP da Omie: o elemento nfListarResponse.pagina não é um "
         "número inteiro (\"um\").",
         false},
        {"a body that ends halfway", xml(200, good.left(good.size() / 2)),
         "Resposta inválida do serviço SOAP da Omie: ", false},
        {"a body cut off in transit", erpsim::cutReply(xml(200, good)),
         "A conexão com o servidor da Omie foi interrompida (" + host() + ").", true},
        {"an HTML error page",
         xml(500, "<html><body><h1>500 Internal Server Error</h1></body></html>", "text/html"),
         "Resposta inesperada do serviço SOAP da Omie (HTTP 500).", false},
        {"an HTML page with success", xml(200, "<html><body>Manutenção</body></html>", "text/html"),
         "Resposta inválida do serviço SOAP da Omie: não é um envelope SOAP.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server().enqueue(c.reply, QStringLiteral("ListarNF"));
        // Declared outside the try so that it can be checked after the handlers. A call that
        // throws never assigns it, so it stays null.
        std::unique_ptr<nfListarResponse> page;
        try {
            page = GetNFConsultarSoap(false, QString(), RIO(SOAPNFConsultar))
                       ->ListarNF(invoicesOf("15/12/2026"));
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const soap::ESOAPTransportError& e) {
            EXPECT_TRUE(c.transport);
            EXPECT_EQ(e.text(), c.text);
        } catch (const soap::ESOAPFault& e) {
            // None of these replies carries a SOAP fault, so being reported as one is a failure in
            // every case.
            ADD_FAILURE() << e.text().toStdString();
        } catch (const soap::ESOAPError& e) {
            EXPECT_FALSE(c.transport);
            // Only the start is compared, because the half envelope's text goes on with details
            // that the table leaves out.
            EXPECT_TRUE(e.text().startsWith(c.text)) << e.text().toStdString();
        }
        EXPECT_EQ(page, nullptr);
    }
    // The same call answers again once the server does.
    EXPECT_EQ(GetNFConsultarSoap(false, QString(), RIO(SOAPNFConsultar))
                  ->ListarNF(invoicesOf("15/12/2026"))
                  ->nfCadastro()
                  .size(),
              4);

    // A wrong kind deep in a receipt item fails the whole page too.
    sim.setRecords(QStringLiteral("/api/v1/produtos/cupomfiscalconsultar/"),
                   QStringLiteral("itens.xml"),
                   "<registros><itens><nIdCupom>1</nIdCupom><dDtEmissaoCupom>15/12/2026"
                   "</dDtEmissaoCupom></itens><itens><nIdCupom>2,5</nIdCupom><dDtEmissaoCupom>"
                   "15/12/2026</dDtEmissaoCupom></itens></registros>");
    SOAPCupomFiscal::cfcItensRequest items;
    items.SetnPagina(1);
    items.SetnRegPorPagina(100);
    try {
        SOAPCupomFiscal::GetCupomFiscalConsultarSoap(false, QString(), RIO(SOAPCupomFiscal))
            ->CuponsItens(items);
        FAIL();
    } catch (const soap::ESOAPError& e) {
        // The path names the element but not the item's position; the quoted value 2,5 points to
        // the second item. The valid first item does not save the page.
        EXPECT_EQ(e.text(),
                  "Resposta inválida do serviço SOAP da Omie: o elemento itens.nIdCupom não é um "
                  "número inteiro (\"2,5\").");
    }
}

}  // namespace
}  // namespace zefra
