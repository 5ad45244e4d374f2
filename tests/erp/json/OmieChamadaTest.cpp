/*
 * Drives calls to the ERP service against a simulator that answers with queued replies and records
 * what it received. A call builds a JSON envelope, posts it, and makes up to three attempts; a
 * JSON object comes back as the result even when it describes a fault, and other outcomes return
 * nothing and report an error. Waits between attempts go through the program clock, so the tests
 * read the planned delay from the clock's record. The last tests check the wait rule and the
 * stepped sleep by themselves.
 */
#include <gtest/gtest.h>

#include "OmieTestEnv.h"

using namespace zefra;
using namespace zefra::erpsim;
using zefra::test::OmieTestEnv;

namespace {

const char* const kProdutos = "/api/v1/geral/produtos/";
const QString kKey = QStringLiteral("KEY12345");
// The quote and the backslash make the envelope test cover JSON escaping.
const QString kSecret = QStringLiteral("s3cr\"et\\x");

// The envelope test compares the body as text, so the names used here must match the expected
// string below.
OmieParametros paginaUm() {
    OmieParametros p;
    p["pagina"] = 1;
    p["registros_por_pagina"] = 50;
    return p;
}

// Each test gets a new environment, so queued replies, recorded requests, sleeps and dialogs start
// afresh.
class OmieChamadaTest : public ::testing::Test {
protected:
    // Sends one call with fixed credentials and parameters; the result is empty when the call
    // ended in an error that was reported.
    std::optional<JsonValue> chama(const QString& call = QStringLiteral("ListarProdutos")) {
        return fOmieChamada(env.url(kProdutos), call, kKey, kSecret, paginaUm());
    }
    int requests() const { return env.sim.requestCount(); }

    OmieTestEnv env;
};

}  // namespace

// The body is compared as exact text, not as parsed JSON, so a change in member order or spacing
// fails too.
TEST_F(OmieChamadaTest, SendsExactlyTheEnvelope) {
    env.sim.enqueue(jsonReply(QByteArray("{\"ok\":\"S\"}")));
    ASSERT_TRUE(chama());
    const auto sent = env.sim.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, kProdutos);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    EXPECT_EQ(sent[0].header("Accept"), "application/json");
    EXPECT_EQ(sent[0].body.toStdString(),
              R"({"call":"ListarProdutos","app_key":"KEY12345","app_secret":"s3cr\"et\\x",)"
              R"("param":[{"pagina":1,"registros_por_pagina":50}]})");
    // Without parameters, param is still an array holding one empty object.
    EXPECT_EQ(fOmieMontaCorpo(QStringLiteral("X"), QStringLiteral("k"), QStringLiteral("s"),
                              OmieParametros()),
              QStringLiteral(R"({"call":"X","app_key":"k","app_secret":"s","param":[{}]})"));
}

// The id has 21 digits, beyond 64-bit integers and the precision of a double, and 10.50 would lose
// its final zero as a number. Both survive because the reader returns the original text.
TEST_F(OmieChamadaTest, RepliesKeepMemberOrderAndNumbersAsSent) {
    env.sim.enqueue(jsonReply(QByteArray(
        R"({"z":1,"a":{"valor_unitario":10.50,"id":123456789012345678901},"m":"Não"})")));
    const auto reply = chama();
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->size(), 3);
    EXPECT_EQ(reply->name(0), QStringLiteral("z"));
    EXPECT_EQ(reply->name(1), QStringLiteral("a"));
    EXPECT_EQ(fJStr(fJObj(&*reply, QStringLiteral("a")), QStringLiteral("valor_unitario")),
              QStringLiteral("10.50"));
    EXPECT_EQ(fJStr(fJObj(&*reply, QStringLiteral("a")), QStringLiteral("id")),
              QStringLiteral("123456789012345678901"));
    EXPECT_EQ(fJStr(&*reply, QStringLiteral("m")), QStringLiteral("Não"));
}

// The second product proves that the page was read past the odd values, and the single request
// that they caused no retry.
TEST_F(OmieChamadaTest, OddNumbersAndLoneSurrogatesKeepThePage) {
    env.sim.enqueue(jsonReply(QByteArray(
        R"({"pagina":1,"produtos":[{"valor":1e400,"desconto":-0,"descricao":"Jos\udce9"},)"
        R"({"valor":10.50,"descricao":"Arruela"}]})")));
    const auto reply = chama();
    ASSERT_TRUE(reply);
    const JsonValue* produtos = fJArr(&*reply, QStringLiteral("produtos"));
    ASSERT_TRUE(produtos);
    ASSERT_EQ(produtos->size(), 2);
    EXPECT_EQ(fJStr(&produtos->at(0), QStringLiteral("valor")), QStringLiteral("1e400"));
    EXPECT_EQ(fJStr(&produtos->at(0), QStringLiteral("desconto")), QStringLiteral("-0"));
    EXPECT_EQ(fJStr(&produtos->at(0), QStringLiteral("descricao")), QString::fromUtf8("Jos\uFFFD"));
    EXPECT_EQ(fJStr(&produtos->at(1), QStringLiteral("descricao")), QStringLiteral("Arruela"));
    EXPECT_EQ(requests(), 1);
}

// The fault asks for 12 seconds and one is added, hence 13000 ms. A recovered call leaves no trace
// for the user: no dialog and no last error, just the log lines.
TEST_F(OmieChamadaTest, ARateLimitIsWaitedForAndTheSameRequestSentAgain) {
    env.logTo(QStringLiteral("omie.log"));
    env.sim.enqueue(
        {faultReply(QStringLiteral("SOAP-ENV:Client-6"),
                    QStringLiteral("Consumo redundante detectado. Aguarde 12 segundos.")),
         jsonReply(QByteArray(R"({"pagina":1})"))});
    const auto reply = chama();
    ASSERT_TRUE(reply);
    EXPECT_EQ(fJStr(&*reply, QStringLiteral("pagina")), QStringLiteral("1"));
    const auto sent = env.sim.requests();
    ASSERT_EQ(sent.size(), 2u);
    // Identical bodies show that the retry repeats the request and does not build a different one.
    EXPECT_EQ(sent[0].body, sent[1].body);
    EXPECT_EQ(env.slept(), 13000u);
    EXPECT_TRUE(env.dialogs.messages().isEmpty());
    EXPECT_TRUE(pubOmieUltimoErro.isEmpty());
    EXPECT_TRUE(env.log().contains(QStringLiteral("AGUARDANDO 13 s para repetir ListarProdutos")));
    EXPECT_TRUE(env.log().contains(QStringLiteral("(tentativa 2) : ")));
}

// Three attempts have two waits between them, 2 x 13 s = 26 s; nothing is waited after the last.
// The fault is a JSON object, so it is returned for the caller to examine and no dialog appears.
TEST_F(OmieChamadaTest, ARateLimitOnEveryAttemptComesBackAsTheFault) {
    env.sim.enqueue({redundantFault(12), redundantFault(12), redundantFault(12)});
    const auto reply = chama();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(
        fJStr(&*reply, QStringLiteral("faultstring")).contains(QStringLiteral("redundante")));
    EXPECT_EQ(requests(), 3);
    EXPECT_EQ(env.slept(), 26000u);
    EXPECT_TRUE(env.dialogs.messages().isEmpty());
}

// These faults reach the caller after one request and no wait. A block is not waited out, whatever
// its status, and 45 seconds is over the longest wait a call accepts.
TEST_F(OmieChamadaTest, FaultsThatAreNotRepeated) {
    struct Case {
        const char* what;
        SimReply reply;
    } cases[] = {
        {"blocked, HTTP 425", blockedFault(30)},
        {"blocked, HTTP 429",
         faultReply(QStringLiteral("SOAP-ENV:Client-8"),
                    QStringLiteral("API bloqueada por consumo indevido."), 429)},
        {"a wait above 30 s", redundantFault(45)},
        {"no records", noRecordsFault(1)},
        {"a fault with HTTP 500", brokenResponseFault()},
    };
    for (const Case& c : cases) {
        // The environment is shared by the cases, so the counters are cleared to make the checks
        // below count one case alone.
        env.sim.clearRequests();
        env.clock.clearSleeps();
        env.sim.enqueue(c.reply);
        const auto reply = chama();
        ASSERT_TRUE(reply) << c.what;
        EXPECT_FALSE(fJStr(&*reply, QStringLiteral("faultstring")).isEmpty()) << c.what;
        EXPECT_EQ(requests(), 1) << c.what;
        EXPECT_EQ(env.slept(), 0u) << c.what;
    }
    EXPECT_TRUE(env.dialogs.messages().isEmpty());
}

// Success depends on the reply being an object, not on its having members, so the result is
// present though empty.
TEST_F(OmieChamadaTest, AnEmptyObjectIsASuccess) {
    env.sim.enqueue(jsonReply(QByteArray("{}")));
    const auto reply = chama();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isObject());
    EXPECT_TRUE(reply->isEmpty());
    EXPECT_TRUE(pubOmieUltimoErro.isEmpty());
}

// With no text to name a delay, the wait grows with the attempt: 2 s after the first and 4 s after
// the second. The third failure is reported, and with an empty body the message ends at the line
// break.
TEST_F(OmieChamadaTest, Http429WithAnEmptyBodyIsRepeatedThenReported) {
    env.logTo(QStringLiteral("omie.log"));
    env.sim.enqueue({emptyReply(429), emptyReply(429), emptyReply(429)});
    EXPECT_FALSE(chama());
    EXPECT_EQ(requests(), 3);
    EXPECT_EQ(env.clock.sleeps().size(), 60u);  // 2 s and 4 s in steps of 100 ms
    EXPECT_EQ(env.slept(), 6000u);
    const QString expected = QStringLiteral("Resposta inesperada da Omie (HTTP 429):\r\n");
    EXPECT_EQ(env.dialogs.messages(), QStringList{expected});
    EXPECT_EQ(pubOmieUltimoErro, expected);
    const QString log = env.log();
    EXPECT_TRUE(log.contains(QStringLiteral("AGUARDANDO 2 s para repetir ListarProdutos")));
    EXPECT_TRUE(log.contains(QStringLiteral("AGUARDANDO 4 s para repetir ListarProdutos")));
    EXPECT_TRUE(log.contains(QStringLiteral("ERRO Resposta inesperada da Omie (HTTP 429):")));
}

// HTTP 404 is not among the statuses that are tried again, so one request is enough. The message
// quotes at most the first 300 characters of the page.
TEST_F(OmieChamadaTest, AnHtmlPageIsReportedAtOnceWithItsStart) {
    env.sim.enqueue(htmlNotFound());
    EXPECT_FALSE(chama());
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(env.slept(), 0u);
    const QString body = QString::fromUtf8(htmlNotFound().body);
    EXPECT_EQ(env.dialogs.lastMessage(),
              QStringLiteral("Resposta inesperada da Omie (HTTP 404):\r\n") + body.left(300));
}

// With a 5xx status, a body that is no JSON and one that is JSON but no object are handled alike:
// wait 2 s, then 4 s, and use the third reply.
TEST_F(OmieChamadaTest, ServerErrorsAndNonObjectsAreRetried) {
    env.sim.enqueue({jsonReply(QByteArray("<html>erro</html>"), 502),
                     jsonReply(QByteArray("[1,2]"), 500), jsonReply(QByteArray("{\"ok\":1}"))});
    EXPECT_TRUE(chama());
    EXPECT_EQ(requests(), 3);
    EXPECT_EQ(env.slept(), 6000u);
    EXPECT_TRUE(env.dialogs.messages().isEmpty());

    // A JSON array with HTTP 200 is no object either, and 200 is not retried.
    env.sim.enqueue(jsonReply(QByteArray("[]")));
    EXPECT_FALSE(chama());
    EXPECT_EQ(env.dialogs.lastMessage(),
              QStringLiteral("Resposta inesperada da Omie (HTTP 200):\r\n[]"));
}

// The text tells where the exchange broke: a reset or a timeout is reported as an error in
// sending, a body cut short as an error in reading the reply.
TEST_F(OmieChamadaTest, TransportFailuresAreRetriedThenReportedInTheClientsWords) {
    struct Case {
        const char* what;
        SimReply reply;
        const char* expected;
    } cases[] = {
        {"reset", resetConnection(),
         "Erro de comunicação com a Omie: Error sending data: (12030) Conexao encerrada pelo "
         "servidor"},
        {"cut", cutReply(jsonReply(QByteArray(4000, ' '))),
         "Erro de comunicação com a Omie: Erro lendo resposta: (12030) Conexao encerrada pelo "
         "servidor"},
        {"slow", slow(jsonReply(QByteArray("{}")), 5000),
         "Erro de comunicação com a Omie: Error sending data: (12002) Tempo de conexao esgotado"},
    };
    // The slow reply takes 5000 ms, so the 200 ms limit ends each attempt early and keeps the test
    // short.
    setOmieTimeouts({std::chrono::milliseconds(2000), std::chrono::milliseconds(2000),
                     std::chrono::milliseconds(200)});
    for (const Case& c : cases) {
        env.sim.clearRequests();
        env.clock.clearSleeps();
        env.dialogs.clear();
        // Three copies, one per attempt; with fewer, a later attempt would not meet the same
        // failure.
        env.sim.enqueue({c.reply, c.reply, c.reply});
        EXPECT_FALSE(chama()) << c.what;
        EXPECT_EQ(requests(), 3) << c.what;
        EXPECT_EQ(env.slept(), 6000u) << c.what;
        EXPECT_EQ(env.dialogs.messages(), QStringList{QString::fromUtf8(c.expected)}) << c.what;
    }
    // The next call after the failures goes through.
    env.sim.enqueue(jsonReply(QByteArray("{}")));
    EXPECT_TRUE(chama());
}

// The 64-letter label makes the failure the same on any network. The 6 s of waiting show that name
// errors are retried like other transport failures.
TEST_F(OmieChamadaTest, AHostThatDoesNotResolve) {
    // A label longer than 63 characters fails in the resolver, with no query sent.
    const QString url = QStringLiteral("https://") + QString(64, QLatin1Char('a')) +
                        QStringLiteral(".invalid") + QString::fromUtf8(kProdutos);
    EXPECT_FALSE(fOmieChamada(url, QStringLiteral("ListarProdutos"), kKey, kSecret, paginaUm()));
    EXPECT_EQ(env.slept(), 6000u);
    EXPECT_EQ(env.dialogs.messages(),
              QStringList{QStringLiteral(
                  "Erro de comunicação com a Omie: Error sending data: (12007) Nome do "
                  "servidor nao resolvido (DNS/proxy)")});
}

// The connection fails on the certificate before anything is posted. The count of 0 matters
// because the body would carry the key and the secret.
TEST_F(OmieChamadaTest, AnUntrustedServerIsRefused) {
    ErpSimulator impostor(ErpSimulator::Options{.untrustedCertificate = true, .jsonFixtures = {}});
    EXPECT_FALSE(fOmieChamada(impostor.baseAddress() + QString::fromUtf8(kProdutos),
                              QStringLiteral("X"), kKey, kSecret, paginaUm()));
    EXPECT_EQ(impostor.requestCount(), 0);
    EXPECT_EQ(env.dialogs.lastMessage(),
              QStringLiteral(
                  "Erro de comunicação com a Omie: Error sending data: (12045) A autoridade de "
                  "certificacao e invalida ou esta incorreta"));
}

// The client's port identifies the connection. The first three requests share one, the third is
// reset, and its retry has to arrive from another port; reusing the broken connection would fail
// again.
TEST_F(OmieChamadaTest, TheConnectionIsKeptAndReplacedAfterAFailure) {
    env.sim.enqueue({jsonReply(QByteArray("{}")), jsonReply(QByteArray("{}")), resetConnection(),
                     jsonReply(QByteArray("{}"))});
    chama();
    chama();
    chama();  // reset, then a good reply on a new connection
    const auto sent = env.sim.requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].remotePort, sent[1].remotePort);
    EXPECT_EQ(sent[1].remotePort, sent[2].remotePort);
    EXPECT_NE(sent[2].remotePort, sent[3].remotePort);
}

// An error has three outlets. A hook, when set, receives the text in place of the dialog; without
// a hook the flag decides whether a dialog appears; the last-error text is filled in both cases.
TEST_F(OmieChamadaTest, TheErrorChannel) {
    env.sim.enqueue({htmlNotFound(), htmlNotFound()});
    QStringList hooked;
    // The hook refers to a local list, so it is cleared further down, before that list is gone.
    pubOmieOnErro = [&](const QString& text) { hooked << text; };
    EXPECT_FALSE(chama());
    EXPECT_EQ(hooked.size(), 1);
    EXPECT_TRUE(env.dialogs.messages().isEmpty());
    EXPECT_EQ(pubOmieUltimoErro, hooked.value(0));

    pubOmieOnErro = nullptr;
    pubOmieMostraErros = false;
    EXPECT_FALSE(chama());
    EXPECT_TRUE(env.dialogs.messages().isEmpty());
    EXPECT_TRUE(
        pubOmieUltimoErro.startsWith(QStringLiteral("Resposta inesperada da Omie (HTTP 404):")));

    // The next call clears the last error.
    env.sim.enqueue(jsonReply(QByteArray("{}")));
    EXPECT_TRUE(chama());
    EXPECT_TRUE(pubOmieUltimoErro.isEmpty());
}

// The result is in seconds, and 0 means no wait. A usable number gives that number plus one, so 12
// becomes 13; a rate limit without one gives twice the attempt, so attempt 3 gives 6. A delay of 0
// or one too large to hold counts as no number. A blocked API gives 0 unless the text also says
// "redundante", and an empty text counts as a rate limit with status 429 but not with 500.
TEST(OmieEsperaLimite, TheRateLimitRule) {
    struct Case {
        const char* fault;
        int status, attempt, expected;
    } cases[] = {
        {"ERROR: Consumo redundante detectado. Aguarde 12 segundos.", 500, 1, 13},
        {"Consumo REDUNDANTE; aguarde 59 segundos para tentar novamente", 500, 2, 60},
        {"API bloqueada por consumo indevido. Tente novamente em 30 segundos.", 425, 1, 0},
        {"API bloqueada", 429, 1, 0},
        {"bloqueada e redundante, aguarde 5", 500, 1, 6},
        {"Limite de requisições excedido", 500, 2, 4},
        {"Too Many Requests", 200, 3, 6},
        {"rate limit; aguarde um pouco", 500, 1, 2},
        {"redundante, aguarde 0 segundos", 500, 2, 4},
        {"redundante, aguarde 99999999999 segundos", 500, 1, 2},
        {"", 429, 2, 4},
        {"", 500, 1, 0},
        {"Não existem registros para a página [1]!", 500, 1, 0},
    };
    // A result of 60 is possible here because the 30-second ceiling is applied by the call that
    // uses this rule, not by the rule.
    for (const Case& c : cases)
        EXPECT_EQ(fOmieEsperaLimite(QString::fromUtf8(c.fault), c.status, c.attempt), c.expected)
            << c.fault;
}

// Two seconds become 20 sleeps of 100 ms and not one long one; zero seconds must add no sleep.
TEST(OmieAguarda, SleepsOnTheProgramClockInSteps) {
    FakeClock clock;
    ScopedClock scoped(clock);
    pOmieAguarda(2);
    EXPECT_EQ(clock.sleeps(), std::vector<std::uint64_t>(20, 100));
    pOmieAguarda(0);
    EXPECT_EQ(clock.sleeps().size(), 20u);
}
