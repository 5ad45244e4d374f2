// What is stored comes back as it was, on each database kind the program
// connects: SQLite in a file, and the MariaDB and Firebird servers the test
// script starts on loopback.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbQuery.h"
#include "platform/regional/Regional.h"
#include "support/ScopedTimeZone.h"
#include "support/TestSupport.h"

using namespace zefra;

namespace {

// The three type names are pasted into the create table of ensureTable, and momentText into a
// select list of the dates test, so they must be valid SQL for the row's own database.
struct Kind {
    const char* name;
    DbConnection::Kind kind;
    const char* memoType;    // long text
    const char* bytesType;   // binary
    const char* momentType;  // date and time
    const char* momentText;  // the database's own text of the date and time column
};

// The name ends up in the test names, so it must be unique and made of letters, digits or
// underscores. MariaDB gets datetime(3) because its plain datetime keeps whole seconds and drops
// the milliseconds.
const Kind kKinds[] = {
    {"SQLite", DbConnection::Kind::SQLite, "text", "blob", "datetime", "momento"},
    {"MariaDB", DbConnection::Kind::MySQL, "text", "blob", "datetime(3)",
     "cast(momento as char(30))"},
    {"Firebird", DbConnection::Kind::Firebird, "blob sub_type text", "blob sub_type binary",
     "timestamp", "cast(momento as varchar(30))"},
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Kind. Without it
// a failing test would show the struct as raw bytes.
void PrintTo(const Kind& kind, std::ostream* os) {
    *os << kind.name;
}

// Firebird keeps a refused schema change pending in its driver, so the tests
// share one table, made by the first and never dropped, and each works on
// rows of its own key. (These tests run one at a time: see the folder's
// CMakeLists.txt.)
const QString kTable = QStringLiteral("zefra_db_tipos_2");

class DbKinds : public ::testing::TestWithParam<Kind> {
protected:
    // Members are destroyed in reverse order: the query, then the connection, then the directory.
    // Keep this order, so that the SQLite file is closed before its directory is removed and q
    // never outlives the connection it points to.
    QTemporaryDir dir;
    DbConnection conn;
    DbQuery q{&conn};
    const QString table = kTable;
    // Process id and a random 32-bit number, such as "4242-3000000000". Two numbers of up to ten
    // digits and the dash make 21 characters, which fits the varchar(30) of chave.
    const QString key = QStringLiteral("%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QRandomGenerator::global()->generate());

    void SetUp() override {
        switch (GetParam().kind) {
            case DbConnection::Kind::SQLite:
                conn.setProtocol(QStringLiteral("sqlite-3"));
                conn.setDatabase(dir.filePath(QStringLiteral("ZFdados.dat")));
                break;
            case DbConnection::Kind::MySQL: {
                const auto s = test::mariaDbServer();
                // The check has to come before s is dereferenced on the next line.
                ZEFRA_REQUIRE_SERVER(s, "MariaDB");
                connectTo(QStringLiteral("mysql-5"), *s);
                break;
            }
            // Firebird comes through here. A new kind added to kKinds needs a case of its own, or
            // it would be connected as Firebird too.
            default: {
                const auto s = test::firebirdServer();
                ZEFRA_REQUIRE_SERVER(s, "Firebird");
                connectTo(QStringLiteral("firebird-2.5"), *s);
                break;
            }
        }
        conn.Connect();
        // A failed assertion in ensureTable only returns from ensureTable, but GoogleTest then
        // skips the test body, because a fatal failure was recorded during SetUp.
        ensureTable();
    }
    // SQLite starts from an empty directory, so it creates the table for each test; a server does
    // so just the first time. An existing table is taken as it is: after a change to these
    // columns, a server that already has the table keeps the old ones until kTable gets another
    // name.
    void ensureTable() {
        if (tableReads()) return;
        exec(QStringLiteral("create table %1 (chave varchar(30), id integer, nome varchar(40), "
                            "memo %2, dados %3, momento %4)")
                 .arg(table, QLatin1String(GetParam().memoType),
                      QLatin1String(GetParam().bytesType), QLatin1String(GetParam().momentType)));
        // Firebird makes the table usable to this connection once committed.
        conn.Disconnect();
        conn.Connect();
        ASSERT_TRUE(tableReads()) << "the table could not be made";
    }
    // Probes by running a query on chave, which works alike on the three databases without asking
    // their catalogs. It replaces the SQL of q, and a database error of whatever cause counts as
    // "not readable".
    bool tableReads() {
        try {
            q.setSQL(QStringLiteral("select count(*) from %1 where chave = :chave").arg(table));
            q.ParamByName(QStringLiteral("chave")).setAsString(key);
            q.Open();
            q.Close();
            return true;
        } catch (const EDatabaseError&) {
            return false;
        }
    }
    // Runs after failed tests as well, and removes just the rows of this test's key, since the
    // table is shared. An error here is swallowed so that cleaning up does not change the test's
    // result.
    void TearDown() override {
        // SetUp can end before Connect, and then there are no rows to delete.
        if (!conn.Connected()) return;
        try {
            // A test that stopped at a failed assertion may have left the query open.
            q.Close();
            q.setSQL(QStringLiteral("delete from %1 where chave = :chave").arg(table));
            q.ParamByName(QStringLiteral("chave")).setAsString(key);
            q.ExecSQL();
        } catch (const EDatabaseError&) {
        }
    }
    // Only fills in the settings; SetUp calls Connect afterwards.
    void connectTo(const QString& protocol, const test::ServerAddress& s) {
        conn.setProtocol(protocol);
        conn.setHostName(s.host);
        conn.setPort(s.port);
        conn.setUser(s.user);
        conn.setPassword(s.password);
        conn.setDatabase(s.database);
    }
    void exec(const QString& sql) {
        q.setSQL(sql);
        q.ExecSQL();
    }
};

}  // namespace

TEST_P(DbKinds, AccentedTextComesBackFromTextAndBlobColumns) {
    q.setSQL(QStringLiteral("insert into %1 (chave, id, nome, memo, dados) values (:chave, 1, "
                            ":nome, :memo, :dados)")
                 .arg(table));
    q.ParamByName(QStringLiteral("chave")).setAsString(key);
    // The apostrophe would end a quoted literal, so this name also shows that the value travels
    // apart from the SQL.
    q.ParamByName(QStringLiteral("nome")).setAsString(QStringLiteral("José d'Ávila"));
    q.ParamByName(QStringLiteral("memo")).setAsString(QStringLiteral("memo ção"));
    // Text goes into the binary column as a string and has to be decoded to the same string on
    // reading.
    q.ParamByName(QStringLiteral("dados")).setAsString(QStringLiteral("ação"));
    q.ExecSQL();
    q.setSQL(QStringLiteral("select nome, memo, dados from %1 where chave = :chave").arg(table));
    q.ParamByName(QStringLiteral("chave")).setAsString(key);
    q.Open();
    // Fatal on purpose: the field checks below mean nothing without a row.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("José d'Ávila"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("memo")).AsString(), QStringLiteral("memo ção"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("dados")).AsString(), QStringLiteral("ação"));
}

TEST_P(DbKinds, CommentsInAStatementDoNotTakeParameters) {
    q.setSQL(
        QStringLiteral("insert into %1 (chave, id, nome) values (:chave, :id, :nome)").arg(table));
    q.ParamByName(QStringLiteral("chave")).setAsString(key);
    // The statement is prepared once and run twice. chave is set before the loop and has to keep
    // its value for the second run. The stored text contains a quote and ":nome" itself, which
    // must not be taken for a parameter.
    for (int id : {1, 2}) {
        q.ParamByName(QStringLiteral("id")).setAsInteger(id);
        q.ParamByName(QStringLiteral("nome")).setAsString(QStringLiteral("it's :nome %1").arg(id));
        q.ExecSQL();
    }
    // The comments hold unclosed quotes and names with colons. A scanner that took 'aspas for the
    // start of a string would lose its place in the rest. The \n ends the first -- comment;
    // without it the where clause would be part of that comment.
    q.setSQL(QStringLiteral("select nome /* :bloco, 'aspas */ from %1 -- :linha 'x\n"
                            "where id = :id /* fim :x */ and chave = :chave -- :y")
                 .arg(table));
    // Names come in order of appearance, and bloco, linha, x and y are left out.
    EXPECT_EQ(sqlParameterNames(q.SQL()),
              (QStringList{QStringLiteral("id"), QStringLiteral("chave")}));
    // Both rows share the key, so finding exactly the one with id 2 shows that each value reached
    // its own place in the statement.
    q.ParamByName(QStringLiteral("id")).setAsInteger(2);
    q.ParamByName(QStringLiteral("chave")).setAsString(key);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("it's :nome 2"));
}

TEST_P(DbKinds, EveryFailureHasAText) {
    struct Case {
        QString sql;
        QString says;  // what the text names, when the kind refuses the statement
    } cases[] = {
        {QStringLiteral("select * from %1_nao_existe where id = :id"),
         QStringLiteral("nao_existe")},
        {QStringLiteral("select nome from %1 where id = :id and 1 = 1 +"), QString()},
        // SQLite keeps a text in a whole-number column; the servers refuse it.
        {QStringLiteral("insert into %1 (chave, id) values ('%2', 'não é número')"),
         QStringLiteral("não é número")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        // replace works on a copy and leaves a statement without %2 as it is. The key goes into
        // the insert as a literal, so TearDown also finds the row that SQLite accepts.
        q.setSQL(
            QString(c.sql).replace(QLatin1String("%1"), table).replace(QLatin1String("%2"), key));
        // False for a single pair, SQLite with the insert. SQLite with a select gives !(true &&
        // false), which is true.
        const bool refuses =
            !(GetParam().kind == DbConnection::Kind::SQLite && c.sql.startsWith("insert"));
        try {
            if (c.sql.startsWith(QLatin1String("select")))
                q.Open();
            else
                q.ExecSQL();
            EXPECT_FALSE(refuses) << "no error";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(refuses);
            // More than five characters, so a blank text or a bare code such as "-804" does not
            // pass.
            EXPECT_GT(e.text().trimmed().size(), 5);
            // Case is ignored because Firebird turns unquoted names into capitals and reports
            // NAO_EXISTE.
            EXPECT_TRUE(e.text().contains(c.says, Qt::CaseInsensitive)) << e.text().toStdString();
        }
    }
}

TEST_P(DbKinds, DatesOfTheDayTheClockSkippedAreStoredAndRead) {
    // Stays in force to the end of the test, so writing and reading both happen in this zone.
    const test::ScopedTimeZone zone(test::kBrasilia);
    // That night the clocks of Brasília went from 00:00 straight to 01:00, so 00:30:15 did not
    // exist as local time. A conversion through local time would move it, for example to 01:30:15.
    const QDateTime moment = CalendarDateTime(QDate(2018, 11, 4), QTime(0, 30, 15));
    q.setSQL(QStringLiteral("insert into %1 (chave, id, momento) values (:chave, 1, :momento)")
                 .arg(table));
    q.ParamByName(QStringLiteral("chave")).setAsString(key);
    q.ParamByName(QStringLiteral("momento")).setAsDateTime(moment);
    q.ExecSQL();
    // The moment is also compared inside the database, so a date bound in a where clause is
    // covered, not just one being inserted.
    q.setSQL(QStringLiteral("select momento from %1 where chave = :chave and momento > :antes")
                 .arg(table));
    q.ParamByName(QStringLiteral("chave")).setAsString(key);
    q.ParamByName(QStringLiteral("antes")).setAsDateTime(CalendarDateTime(QDate(2018, 11, 3)));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // The field belongs to the current result of q, so it is checked before q gets its next
    // statement.
    const TField& field = q.FieldByName(QStringLiteral("momento"));
    if (field.DataType() == ftDateTime)
        EXPECT_EQ(field.AsDateTime(), moment);
    else  // SQLite keeps the text it was given
        EXPECT_EQ(field.AsString(), QStringLiteral("2018-11-04T00:30:15.000"));
    // What the database itself holds is the day and time given, not the
    // moment moved by a time zone.
    q.setSQL(QStringLiteral("select %1 as texto from %2 where chave = :chave")
                 .arg(QLatin1String(GetParam().momentText), table));
    q.ParamByName(QStringLiteral("chave")).setAsString(key);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // SQLite's text has a T between day and time, and the databases write different fractions of a
    // second. "2018-11-04T00:30:15.000" becomes "2018-11-04 00:30:15.000", and only its start is
    // compared.
    EXPECT_TRUE(q.FieldByName(QStringLiteral("texto"))
                    .AsString()
                    .replace(QLatin1Char('T'), QLatin1Char(' '))
                    .startsWith(QStringLiteral("2018-11-04 00:30:15")))
        << q.FieldByName(QStringLiteral("texto")).AsString().toStdString();
}

TEST(DbError, TextsAreNeverEmptyAndAccentsAreMended) {
    EXPECT_EQ(DbErrorText(QSqlError()),
              QStringLiteral("O banco de dados não informou o motivo do erro"));
    // With nothing but a native code, the general sentence stays and the code is added in
    // brackets.
    EXPECT_EQ(DbErrorText(QSqlError(QString(), QString(), QSqlError::StatementError,
                                    QStringLiteral("-804"))),
              QStringLiteral("O banco de dados não informou o motivo do erro (código -804)"));
    // In the first case fromLatin1 makes one character of each UTF-8 byte, so ã (C3 A3) arrives as
    // two characters and must be joined again. The others must pass unchanged; the ✓ cannot come
    // from a Latin-1 byte at all.
    struct Case {
        QString database, expected;
    } cases[] = {
        {QString::fromLatin1("Incorrect integer value: 'n\xC3\xA3o \xC3\xA9 n\xC3\xBAmero'"),
         QStringLiteral("Incorrect integer value: 'não é número'")},
        {QStringLiteral("conversion error from string \"não é número\""),
         QStringLiteral("conversion error from string \"não é número\"")},  // already right
        {QStringLiteral("Tabela 'ação' não existe ✓"),
         QStringLiteral("Tabela 'ação' não existe ✓")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DbErrorText(QSqlError(QString(), c.database)), c.expected);
}

// Gives names such as Each/DbKinds.EveryFailureHasAText/SQLite, so one database can be picked with
// a test filter.
INSTANTIATE_TEST_SUITE_P(Each, DbKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });
