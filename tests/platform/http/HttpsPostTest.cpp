/*
 * Posts to a simulated HTTPS server and checks both ends: what the session returns or throws, and
 * what the simulator recorded. The fixture installs an echo handler for /eco/, echoRequest builds
 * a request that fits it, and the tests then change the part they are about, such as the host, a
 * timeout or the CA file. Replies put in the simulator's queue are used before the handler.
 * Sessions are reused within a test because keeping, replacing and dropping the connection is part
 * of what is checked, so the order of the posts matters.
 */
#include <gtest/gtest.h>
#include <openssl/x509_vfy.h>

#include "erpsim/ErpSimulator.h"
#include "erpsim/JsonRoutes.h"
#include "erpsim/TestCertificates.h"
#include "platform/http/HttpsPost.h"
#include "support/TestSupport.h"

using namespace zefra;
using namespace zefra::http;
using zefra::erpsim::ErpSimulator;

namespace {

// Whether the test CA's chain verifies the certificate (its name aside).
bool signedByTestCa(X509* certificate) {
    // The store holds the test CA alone, and no intermediate certificates are passed to the
    // context, so the chain has to end at that CA. No host name is set on the context, which is
    // why a certificate for another host still passes here.
    X509_STORE* store = X509_STORE_new();
    X509_STORE_load_file(store, ErpSimulator::caFile().toLocal8Bit().constData());
    X509_STORE_CTX* context = X509_STORE_CTX_new();
    X509_STORE_CTX_init(context, store, certificate, nullptr);
    // X509_verify_cert gives 1 for a verified chain and 0 or a negative value otherwise, so a
    // plain test for non-zero would take an error for success.
    const bool ok = X509_verify_cert(context) == 1;
    // The context refers to the store without owning it, so it is freed first.
    X509_STORE_CTX_free(context);
    X509_STORE_free(store);
    return ok;
}

// Builds a request the echo handler accepts, trusting the simulator's CA. All three timeouts are 2
// s, so a test that shortens one of them knows which limit ran out.
HttpRequest echoRequest(const ErpSimulator& sim, QByteArray body = "{}") {
    HttpRequest request;
    request.host = sim.host();
    request.path = QStringLiteral("/eco/");
    request.body = std::move(body);
    request.headers = {{"Content-Type", "application/json"}};
    request.trustedCaFile = ErpSimulator::caFile();
    request.timeouts = {std::chrono::milliseconds(2000), std::chrono::milliseconds(2000),
                        std::chrono::milliseconds(2000)};
    return request;
}

class HttpsPostTest : public ::testing::Test {
protected:
    HttpsPostTest() {
        // The handler returns the body it received, with status 201, so a test can tell from the
        // reply what reached the server.
        sim_.addHandler("/eco/",
                        [](const erpsim::RecordedRequest& r) -> std::optional<erpsim::SimReply> {
                            return erpsim::jsonReply(r.body, 201);
                        });
    }

    // Posts and hands back the HttpError for the caller to inspect. ASSERT macros need a void
    // function, so a post that succeeds is recorded with ADD_FAILURE and a placeholder error is
    // returned; the caller's own checks still run. Exceptions of other types pass through to the
    // test.
    HttpError failureOf(HttpsSession& session, const HttpRequest& request) {
        try {
            session.post(request);
        } catch (const HttpError& e) {
            return e;
        }
        ADD_FAILURE() << "no failure";
        return HttpError(HttpFailure::Other, HttpPhase::Sending, 0, {});
    }

    // GoogleTest builds a new fixture for each test, so the request list, the counts and the reply
    // queue start empty.
    ErpSimulator sim_;
};

}  // namespace

// The port stays with the host and the query with the path; blanks around the address are dropped,
// and an address without a path gets "/".
TEST(HttpAddress, SplitsHostAndPathAndIgnoresTheScheme) {
    struct Case {
        const char *address, *host, *path;
    } cases[] = {
        {"https://app.omie.com.br/api/v1/geral/produtos/", "app.omie.com.br",
         "/api/v1/geral/produtos/"},
        {"  http://app.omie.com.br/api/ ", "app.omie.com.br", "/api/"},
        {"app.omie.com.br", "app.omie.com.br", "/"},
        {"https://127.0.0.1:8443/a?b=c", "127.0.0.1:8443", "/a?b=c"},
    };
    for (const Case& c : cases) {
        const HttpTarget t = splitAddress(QString::fromUtf8(c.address));
        EXPECT_EQ(t.host, QString::fromUtf8(c.host)) << c.address;
        EXPECT_EQ(t.path, QString::fromUtf8(c.path)) << c.address;
    }
}

TEST_F(HttpsPostTest, PostsTheBodyAndHeadersAndKeepsOneConnection) {
    HttpsSession session;
    HttpRequest request = echoRequest(sim_, QByteArray(5000, 'x'));  // above 1 KiB: no "Expect"
    // The header value carries its own double quotes, as SOAP 1.1 wants them. The simulator takes
    // the call name from the part after "#", here ConsultarCliente, which is checked below.
    request.headers.append(
        qMakePair(QByteArray("SOAPAction"), QByteArray("\"urn:x#ConsultarCliente\"")));
    const HttpResponse first = session.post(request);
    EXPECT_EQ(first.status, 201);
    EXPECT_EQ(first.body, QByteArray(5000, 'x'));
    const HttpResponse second = session.post(echoRequest(sim_, "abc"));
    EXPECT_EQ(second.body, "abc");

    const auto requests = sim_.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/eco/");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].header("SOAPAction"), "\"urn:x#ConsultarCliente\"");
    EXPECT_EQ(requests[0].header("Expect"), "");
    EXPECT_EQ(requests[0].call, QStringLiteral("ConsultarCliente"));
    // The client's port identifies the TCP connection: a second connection would show another
    // port. The handle count checks the same from the session's side.
    EXPECT_EQ(requests[0].remotePort, requests[1].remotePort) << "the connection was not kept";
    EXPECT_EQ(session.handlesMade(), 1);
    EXPECT_TRUE(session.isOpen());
}

// One server answers all three posts, so what differs is the host text alone. Going from the
// simulator's own host to LOCALHOST makes a second handle; going on to localhost does not, as host
// names ignore case.
TEST_F(HttpsPostTest, AnotherHostReplacesTheConnectionTheSameHostInOtherCaseKeepsIt) {
    HttpsSession session;
    session.post(echoRequest(sim_));
    HttpRequest upper = echoRequest(sim_);
    upper.host = QStringLiteral("LOCALHOST:%1").arg(sim_.port());
    HttpRequest lower = upper;
    lower.host = upper.host.toLower();
    session.post(upper);
    session.post(lower);
    const auto requests = sim_.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_NE(requests[0].remotePort, requests[1].remotePort);
    EXPECT_EQ(requests[1].remotePort, requests[2].remotePort);
    EXPECT_EQ(session.handlesMade(), 2);
    // Either spelling may be the one the session holds, so both sides are compared in lower case.
    EXPECT_EQ(session.host().toLower(), lower.host);
}

TEST_F(HttpsPostTest, AnyHttpStatusIsAReply) {
    // The queue is used up in order, one reply for each post: 429, 404, then 500. The echo
    // handler, which would answer 201, is not reached.
    sim_.enqueue({erpsim::emptyReply(429), erpsim::htmlNotFound(), erpsim::brokenResponseFault()});
    HttpsSession session;
    EXPECT_EQ(session.post(echoRequest(sim_)).status, 429);
    const HttpResponse html = session.post(echoRequest(sim_));
    EXPECT_EQ(html.status, 404);
    EXPECT_TRUE(html.body.contains("<html>"));
    EXPECT_EQ(session.post(echoRequest(sim_)).status, 500);
    // An error status is a complete HTTP reply, so post returns it instead of throwing and the
    // connection stays in use.
    EXPECT_EQ(session.handlesMade(), 1);
}

// One session goes through every failure in turn, so each step also shows that the session can be
// used again after the one before.
TEST_F(HttpsPostTest, FailuresAreClassifiedAndDropTheConnection) {
    HttpsSession session;
    HttpRequest fast = echoRequest(sim_);
    // The reply below is held back for 3000 ms, far beyond these 150 ms.
    fast.timeouts.receive = std::chrono::milliseconds(150);

    sim_.enqueue(erpsim::slow(erpsim::jsonReply(QByteArray("{}")), 3000));
    HttpError e = failureOf(session, fast);
    EXPECT_EQ(e.failure(), HttpFailure::Timeout);
    // The phase stays Sending until something of the reply has arrived, even though the request
    // itself is already out. The reply cut short further down has begun to arrive, so its phase is
    // Receiving.
    EXPECT_EQ(e.phase(), HttpPhase::Sending);
    EXPECT_FALSE(session.isOpen());

    sim_.enqueue(erpsim::resetConnection());
    e = failureOf(session, echoRequest(sim_));
    EXPECT_EQ(e.failure(), HttpFailure::Reset);
    EXPECT_EQ(e.phase(), HttpPhase::Sending);
    EXPECT_FALSE(session.isOpen());

    sim_.enqueue(erpsim::cutReply(erpsim::jsonReply(QByteArray(2000, ' '))));
    e = failureOf(session, echoRequest(sim_));
    EXPECT_EQ(e.failure(), HttpFailure::Reset);
    EXPECT_EQ(e.phase(), HttpPhase::Receiving);

    // A label longer than 63 characters fails in the resolver itself, so no
    // query leaves the machine.
    HttpRequest unresolved = echoRequest(sim_);
    unresolved.host = QString(64, QLatin1Char('a')) + QStringLiteral(".invalid");
    e = failureOf(session, unresolved);
    EXPECT_EQ(e.failure(), HttpFailure::Dns);

    // A simulator is started just to get a port that was really free. It is destroyed when the
    // lambda returns, so nothing listens there and the connection is refused.
    const int deadPort = [] {
        ErpSimulator gone;
        return gone.port();
    }();
    HttpRequest refused = echoRequest(sim_);
    refused.host = QStringLiteral("127.0.0.1:%1").arg(deadPort);
    EXPECT_EQ(failureOf(session, refused).failure(), HttpFailure::Connect);

    HttpRequest cancelled = echoRequest(sim_);
    // A progress callback that returns false ends the post with the failure Cancelled.
    cancelled.progress = [](qint64, qint64) { return false; };
    e = failureOf(session, cancelled);
    EXPECT_EQ(e.failure(), HttpFailure::Cancelled);

    // After all that, the next post works on a fresh connection.
    EXPECT_EQ(session.post(echoRequest(sim_)).status, 201);
    EXPECT_TRUE(session.isOpen());
}

TEST_F(HttpsPostTest, ASlowReplyWithinTheTimeoutArrives) {
    HttpsSession session;
    HttpRequest request = echoRequest(sim_);
    // The reply takes 300 ms, a fifth of the time allowed, so a delay alone must not count as a
    // failure.
    request.timeouts.receive = std::chrono::milliseconds(1500);
    sim_.enqueue(erpsim::slow(erpsim::jsonReply(QByteArray("{\"ok\":1}")), 300));
    EXPECT_EQ(session.post(request).body, "{\"ok\":1}");
}

TEST_F(HttpsPostTest, TheSendTimeoutIsTheLongestPauseNotTheWholeUpload) {
    // 6 MiB, more than the kernel's buffers take at once, read by the server
    // at 64 KiB every 16 ms: a second and a half on the way, never a pause
    // near the 200 ms allowed.
    const QByteArray body(6 * 1024 * 1024, 'x');
    // Builds the same upload for either server, with the send limit cut to 200 ms and the other
    // limits left at 2 s.
    auto upload = [&](const ErpSimulator& server) {
        HttpRequest request = echoRequest(server, body);
        request.timeouts.send = std::chrono::milliseconds(200);
        return request;
    };
    ErpSimulator slowLine(ErpSimulator::Options{.jsonFixtures = {}, .bodyReadPauseMs = 16});
    // Replies with the number of bytes received instead of the bytes, which proves the whole body
    // arrived without sending 6 MiB back.
    slowLine.addHandler("/eco/", [](const erpsim::RecordedRequest& r) {
        return std::optional(erpsim::jsonReply(QByteArray::number(r.body.size()), 201));
    });
    HttpsSession session;
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse response = session.post(upload(slowLine));
    // 600 ms is three times the send limit, so a limit on the upload as a whole would have failed
    // this post.
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600))
        << "the upload was too fast to show anything";
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, QByteArray::number(body.size()));

    // A true pause longer than allowed still fails, as a send time-out.
    ErpSimulator stalled(ErpSimulator::Options{.jsonFixtures = {}, .bodyReadStallMs = 1500});
    // The server stalls for 1500 ms, above the 200 ms for sending but below the 2 s of the other
    // limits, so the send limit is the one that ends the post.
    const HttpError e = failureOf(session, upload(stalled));
    EXPECT_EQ(e.failure(), HttpFailure::Timeout) << e.what();
    EXPECT_EQ(e.phase(), HttpPhase::Sending);
    EXPECT_EQ(e.detail(), QStringLiteral("send timed out"));
}

TEST_F(HttpsPostTest, CertificatesAreAlwaysVerified) {
    HttpsSession session;
    ErpSimulator impostor(ErpSimulator::Options{.untrustedCertificate = true, .jsonFixtures = {}});
    HttpRequest request = echoRequest(impostor);
    EXPECT_EQ(failureOf(session, request).failure(), HttpFailure::Certificate);
    // The handshake fails before any part of the request is sent, so the simulator has recorded
    // nothing.
    EXPECT_EQ(impostor.requestCount(), 0);

    // Signed by the trusted CA, but for another host name: refused too, for the name.
    const auto& certificates = erpsim::TestCertificates::instance();
    // This has to hold first: with the chain known to be good, the refusal below can come from the
    // host name alone.
    ASSERT_TRUE(signedByTestCa(certificates.otherHostCertificate()));
    ErpSimulator elsewhere(ErpSimulator::Options{.otherHostCertificate = true, .jsonFixtures = {}});
    const HttpError e = failureOf(session, echoRequest(elsewhere));
    EXPECT_EQ(e.failure(), HttpFailure::Certificate) << e.what();
    EXPECT_TRUE(e.detail().contains(QStringLiteral("name"))) << e.what();
    EXPECT_EQ(elsewhere.requestCount(), 0);

    // Without the test CA the system's trust store knows nothing of the simulator.
    HttpRequest systemStore = echoRequest(sim_);
    // An empty CA file makes the session fall back on the system's trust store.
    systemStore.trustedCaFile.clear();
    EXPECT_EQ(failureOf(session, systemStore).failure(), HttpFailure::Certificate);
    EXPECT_EQ(sim_.requestCount(), 0);
}
