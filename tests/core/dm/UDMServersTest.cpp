// The data module against the real MariaDB and Firebird servers the test
// script starts on loopback.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFileInfo>

#include "core/UCriptografia.h"
#include "core/UDM.h"
#include "support/RecordingUserInterface.h"
#include "support/TestSupport.h"

using namespace zefra;
using zefra::test::TestProgramFolder;
using zefra::test::writeFile;

namespace {

// Tests run side by side against one server: each gets its own table.
QString uniqueTable() {
    // The counter separates tables within one process and the process id separates processes
    // running at the same time.
    static int counter = 0;
    return QStringLiteral("omie_clientes_%1_%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++counter);
}

// A loopback port nothing listens on: bound for a moment, then let go.
int deadPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then overwrites the address with the
    // one chosen. Since listen is not called, the port takes no connections.
    a.sin_port = 0;
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    // The port comes back in network byte order and must be converted before it is written as
    // text.
    return ntohs(a.sin_port);
}

// Each test writes a Config.INI into its own program folder and then has the data module connect
// from it. The folder and the dialog recorder are declared before the module, so they exist when
// it is built and outlive it. A request to end the program is counted instead of carried out.
class Servers : public ::testing::Test {
protected:
    TestProgramFolder folder;
    ScopedRecordingUi dialogs;
    TDM dm;
    int terminations = 0;
    void SetUp() override {
        dm.terminate = [this] { ++terminations; };
        // Tests that call PConnectDB directly skip DataModuleCreate, so the program folder has to
        // be set here.
        pubPATH = folder.path();
    }
    void config(const QString& text) { writeFile(folder.file("Config.INI"), text.toUtf8()); }
    // The password is written exactly as given, so callers encipher it themselves and can also
    // supply an empty or plain one. All five values go into a single arg call, so a percent sign
    // inside one value is not taken for a placeholder.
    QString mysqlConfig(const test::ServerAddress& s, const QString& port, const QString& password,
                        const QString& database) {
        return QStringLiteral(
                   "[DB]\r\nTIPO_DB=MYSQL\r\n[MYSQL]\r\nHOSTNAME=%1\r\nDATABASE=%2\r\nPORT=%"
                   "3\r\nUSER=%4\r\n"
                   "PASSWORD=%5\r\n")
            .arg(s.host, database, port, s.user, password);
    }
    // HOSTNAME carries host and database path joined by a colon. Unlike the MySQL helper, this one
    // enciphers the password itself, and an empty argument means the server's real one. The extra
    // lines come last so that they fall in the FIREBIRD section.
    QString firebirdConfig(const test::ServerAddress& s, const QString& port,
                           const QString& extra = {}, const QString& password = {}) {
        return QStringLiteral(
                   "[DB]\r\nTIPO_DB=FIREBIRD\r\n[FIREBIRD]\r\nHOSTNAME=%1:%2\r\nDATABASE=%"
                   "2\r\nPORTA=%3\r\n"
                   "PASSWORD=%4\r\n%5")
            .arg(s.host, s.database, port,
                 fCriptografar(password.isEmpty() ? s.password : password), extra);
    }
    // Creates the customer table, stores an operator and reads it back
    // through the data module's query, the way the packing check does.
    void customerTableRoundTrip() {
        const QString table = uniqueTable();
        DbQuery& q = *dm.ZQuery;
        q.setSQL("create table " + table +
                 " (cnpj_cpf_num varchar(20), app_key varchar(50), inativo char(1), tags_array "
                 "varchar(200),"
                 " nome_fantasia varchar(100))");
        q.ExecSQL();
        // Drops the table when the helper is left by any route, including a failed assertion or an
        // exception. Errors are swallowed because an exception leaving a destructor would end the
        // whole test program.
        struct Drop {
            DbQuery& q;
            QString table;
            ~Drop() {
                try {
                    q.Close();
                    q.setSQL("drop table " + table);
                    q.ExecSQL();
                } catch (...) {
                }
            }
        } drop{q, table};
        // Values are matched by position, so their order must follow the column list above; 'N'
        // lands in inativo.
        q.setSQL("insert into " + table + " values (:cnpj, :key, 'N', :tags, :nome)");
        q.ParamByName("cnpj").setAsString("11122233344");
        q.ParamByName("key").setAsString("chave-1");
        q.ParamByName("tags").setAsString("CLIENTE; OPERADOR");
        // The apostrophe would break a statement built by joining text, and the accent shows that
        // the character set survives the round trip.
        q.ParamByName("nome").setAsString(QString::fromUtf8("José d'Ávila"));
        q.ExecSQL();
        q.setSQL("select * from " + table +
                 " where cnpj_cpf_num = :cnpj_cpf and app_key = :app_key");
        q.ParamByName("cnpj_cpf").setAsString("11122233344");
        q.ParamByName("app_key").setAsString("chave-1");
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1);
        // The column was created in lower case, so this also checks that field lookup ignores
        // case.
        EXPECT_EQ(q.FieldByName("NOME_FANTASIA").AsString(), QString::fromUtf8("José d'Ávila"));
        EXPECT_EQ(q.FieldByName("inativo").AsString(), "N");
        EXPECT_TRUE(q.FieldByName("tags_array").AsString().contains("OPERADOR"));
        // Opening again with a changed parameter, without closing first, must run the query anew
        // and not keep the earlier row.
        q.ParamByName("app_key").setAsString("outra");
        q.Open();
        EXPECT_EQ(q.RecordCount(), 0);
    }
    // Checks one failed connect and then empties the recorder, so the next attempt cannot pass on
    // an old message. The fixed prefix is 28 characters long, so a size above 30 means more text
    // follows it.
    void expectConnectFailure() {
        EXPECT_FALSE(dm.ZConnect->Connected());
        ASSERT_FALSE(dialogs.messages().isEmpty());
        const QString m = dialogs.lastMessage();
        EXPECT_TRUE(m.startsWith("Falha ao conectar servidor\n\n")) << m.toStdString();
        EXPECT_GT(m.size(), 30) << "the server's error follows";
        dialogs.clear();
    }
};

}  // namespace

TEST_F(Servers, MariaDbThroughConfigIni) {
    auto s = test::mariaDbServer();
    ZEFRA_REQUIRE_SERVER(s, "MariaDB");
    const QString port = QString::number(s->port);
    // The server's plain password is enciphered before it goes into the file, the form in which
    // the module expects it.
    config(mysqlConfig(*s, port, fCriptografar(s->password), s->database));
    dm.DataModuleCreate();
    ASSERT_TRUE(dm.ZConnect->Connected()) << dialogs.lastMessage().toStdString();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(dm.databaseName(), s->database);  // the name as written, not in the program folder
    customerTableRoundTrip();
}

TEST_F(Servers, MariaDbFailuresAreReportedAndTheProgramGoesOn) {
    auto s = test::mariaDbServer();
    ZEFRA_REQUIRE_SERVER(s, "MariaDB");
    const QString good = fCriptografar(s->password);
    const QString port = QString::number(s->port);
    // Each row changes one setting of a working configuration, so a failure can be traced to that
    // setting.
    struct Case {
        const char* what;
        QString config;
    } cases[] = {
        {"port with letters", mysqlConfig(*s, "33o6", good, s->database)},
        {"nothing listening", mysqlConfig(*s, QString::number(deadPort()), good, s->database)},
        {"wrong password", mysqlConfig(*s, port, fCriptografar("errada"), s->database)},
        {"empty password", mysqlConfig(*s, port, "", s->database)},
        {"password not enciphered", mysqlConfig(*s, port, s->password, s->database)},
        {"missing database", mysqlConfig(*s, port, good, "banco_que_nao_existe")},
    };
    for (const auto& c : cases) {
        // Adds the row's description to failures reported inside the shared helper, which
        // otherwise would not say which case was running.
        SCOPED_TRACE(c.what);
        config(c.config);
        // The same module object is used for all the rows, so each call has to read the file
        // again.
        dm.PConnectDB();
        expectConnectFailure();
    }
    // Mended, the next connect works.
    config(mysqlConfig(*s, port, good, s->database));
    // Also shows that the earlier failures left nothing behind that blocks a good connection.
    dm.PConnectDB();
    EXPECT_TRUE(dm.ZConnect->Connected());
}

TEST_F(Servers, FirebirdThroughConfigIni) {
    auto s = test::firebirdServer();
    ZEFRA_REQUIRE_SERVER(s, "Firebird");
    // The default database of the installation is moved from its seed first.
    writeFile(folder.file("semente.gdb"), "x");
    // These two files are separate from the database on the server, so one byte of content is
    // enough: the test checks just that the file changed its name.
    const QString extra = QStringLiteral("BANCO_PADRAO=%1\r\nBANCO_PADRAO_ORIGEM=%2\r\n")
                              .arg(folder.file("padrao.gdb"), folder.file("semente.gdb"));
    config(firebirdConfig(*s, QString::number(s->port), extra));
    dm.DataModuleCreate();
    ASSERT_TRUE(dm.ZConnect->Connected()) << dialogs.lastMessage().toStdString();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(QFileInfo::exists(folder.file("padrao.gdb")));
    EXPECT_FALSE(QFileInfo::exists(folder.file("semente.gdb")));
    customerTableRoundTrip();
}

TEST_F(Servers, FirebirdFailures) {
    auto s = test::firebirdServer();
    ZEFRA_REQUIRE_SERVER(s, "Firebird");
    const QString port = QString::number(s->port);
    config(firebirdConfig(*s, "30x0"));
    dm.PConnectDB();
    expectConnectFailure();
    config(firebirdConfig(*s, QString::number(deadPort())));
    dm.PConnectDB();
    expectConnectFailure();
    // The empty third argument adds no extra lines; the fourth is enciphered by the helper, so the
    // value is well formed but wrong.
    config(firebirdConfig(*s, port, {}, "errada"));
    dm.PConnectDB();
    expectConnectFailure();
    // The server process is not found: the user is told, the program is asked
    // to end, and the connect is still tried.
    config(firebirdConfig(*s, port, "PROCESSO=fbserver-que-nao-roda.exe\r\n"));
    dm.PConnectDB();
    // The counter runs through the whole test, so 1 also proves that the three failed connects
    // above did not ask the program to end.
    EXPECT_EQ(terminations, 1);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    // Looks at the first message because the missing process is reported before the connect is
    // tried.
    EXPECT_TRUE(dialogs.messages().front().startsWith(
        QString::fromUtf8("FIREBIRD 2.5 não está ativo\n\n- Se já")));
    EXPECT_TRUE(dm.ZConnect->Connected());
}
