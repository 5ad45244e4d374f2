/*
 * Checks what the client writes to its log: how fOmieMascara hides credentials, how a call leaves
 * one request line and one reply line, which file the lines go to, and when that file is moved
 * aside. OmieTestEnv's fake clock fixes the time stamp and its folder holds the files, so whole
 * lines can be compared.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "OmieTestEnv.h"

using namespace zefra;
using namespace zefra::erpsim;
using zefra::test::OmieTestEnv;

TEST(OmieMascara, HidesTheSecretAndCutsTheKey) {
    // The key keeps its first four characters, so a key of just four shows whole. They are counted
    // before escaping: KEY\" in the JSON is four characters of the key. An empty secret masks
    // nothing.
    struct Case {
        const char *text, *key, *secret, *expected;
    } cases[] = {
        {R"({"app_key":"KEY12345","app_secret":"segredo"})", "KEY12345", "segredo",
         R"({"app_key":"KEY1***","app_secret":"***"})"},
        {R"({"app_key":"ABCD","app_secret":"x"})", "ABCD", "x",
         R"({"app_key":"ABCD","app_secret":"***"})"},
        // As the JSON writer escaped them.
        {R"({"app_key":"KEY\"12345","app_secret":"se\"gr\\edo\n"})", "KEY\"12345", "se\"gr\\edo\n",
         R"({"app_key":"KEY\"***","app_secret":"***"})"},
        {"sem segredo", "KEY12345", "", "sem segredo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fOmieMascara(QString::fromUtf8(c.text), QString::fromUtf8(c.key),
                               QString::fromUtf8(c.secret)),
                  QString::fromUtf8(c.expected))
            << c.text;
}

TEST(OmieLog, RequestLinesAreMaskedAndRepliesLoggedAsReceived) {
    OmieTestEnv env;
    env.logTo(QStringLiteral("omie.log"));
    // The quote inside the secret below makes the writer escape it, so masking has to find the
    // escaped form in the request.
    env.sim.enqueue(jsonReply(QByteArray(R"({"ok":"S"})")));
    OmieParametros p;
    p["pagina"] = 1;
    fOmieChamada(env.url("/api/v1/geral/produtos/"), QStringLiteral("ListarProdutos"),
                 QStringLiteral("1234567890"), QStringLiteral("o\"segredo"), p);
    const QStringList lines = env.log().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(
        lines[0],
        QStringLiteral("15/12/2026 10:30:00 REQUEST  ") + env.url("/api/v1/geral/produtos/") +
            QStringLiteral(R"( : {"call":"ListarProdutos","app_key":"1234***","app_secret":"***",)"
                           R"("param":[{"pagina":1}]})"));
    EXPECT_EQ(lines[1], QStringLiteral(R"(15/12/2026 10:30:00 RESPONSE HTTP 200 : {"ok":"S"})"));
    EXPECT_FALSE(env.log().contains(QStringLiteral("segredo")));
}

TEST(OmieLog, OffByDefaultAndOneFilePerDayInTheProgramFolder) {
    OmieTestEnv env;
    // Logging is off in a new environment, so this call must not even create the file.
    pGravaLogOmie(QStringLiteral("nada"));
    const QString daily = env.folder.file(QStringLiteral("omie_json_20261215.log"));
    EXPECT_FALSE(QFile::exists(daily));
    // With no file name set, the name is built from the clock's date.
    pubOmieLog = true;
    pGravaLogOmie(QStringLiteral("linha um"));
    pGravaLogOmie(QStringLiteral("ação"));
    EXPECT_EQ(QString::fromUtf8(test::readFile(daily)),
              QStringLiteral("15/12/2026 10:30:00 linha um\r\n15/12/2026 10:30:00 ação\r\n"));
}

TEST(OmieLog, ANamedFileIsMovedAsideOnceItPassesFiveMebibytes) {
    OmieTestEnv env;
    env.logTo(QStringLiteral("chamadas.log"));
    const QString old = env.folder.file(QStringLiteral("chamadas.old"));
    test::writeFile(old, "antigo");
    // Exactly 5 x 1024 x 1024 bytes, the largest size that is still appended to.
    test::writeFile(pubOmieLogArquivo, QByteArray(5242880, 'x'));
    pGravaLogOmie(QStringLiteral("a"));
    // The 23 bytes are 19 of time stamp, a space, the letter and CR LF.
    EXPECT_EQ(fTamanhoArquivo(pubOmieLogArquivo), 5242880 + 23);  // not rotated at exactly 5 MiB
    EXPECT_EQ(test::readFile(old), "antigo");

    // The size is tested before writing, so this second line finds the file over the limit. The
    // full file replaces the earlier .old one and the line starts a new log.
    pGravaLogOmie(QStringLiteral("b"));
    EXPECT_EQ(test::readFile(pubOmieLogArquivo), "15/12/2026 10:30:00 b\r\n");
    EXPECT_EQ(fTamanhoArquivo(old), 5242880 + 23);
    EXPECT_EQ(fTamanhoArquivo(env.folder.file(QStringLiteral("nao-existe.log"))), -1);
}

TEST(OmieLog, AFileThatCannotBeWrittenIsSkipped) {
    OmieTestEnv env;
    pubOmieLog = true;
    // The folder sem-pasta does not exist, so the file cannot be opened.
    pubOmieLogArquivo = env.folder.file(QStringLiteral("sem-pasta/omie.log"));
    pGravaLogOmie(QStringLiteral("x"));  // no exception, nothing shown
    env.sim.enqueue(jsonReply(QByteArray("{}")));
    // The call must still return its reply, because a log failure may not stop the request.
    EXPECT_TRUE(fOmieChamada(env.url("/api/v1/x/"), QStringLiteral("X"), QStringLiteral("k"),
                             QStringLiteral("s"), OmieParametros::object()));
    EXPECT_TRUE(env.dialogs.messages().isEmpty());
}
