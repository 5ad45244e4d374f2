/*
 * Checks the search for parameter names on plain strings, then runs the connection and query
 * classes against a SQLite file made afresh for each test. The fixture connects and creates one
 * table before the test body starts. Its insert helper and the tests share a single query object,
 * so a test must set its own select after inserting. Reading goes from setting the SQL through the
 * parameters and Open to the fields of the current row, and database failures are expected as
 * EDatabaseError.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/db/DbConnection.h"
#include "platform/db/DbQuery.h"

using namespace zefra;

// The lists are compared in order. In the second case :X and :x are one parameter, listed once in
// its first spelling, and :z counts because the \n ended the comment. In the last, the doubled
// quote keeps :x inside the string and :: is a cast.
TEST(DbParams, FoundOutsideQuotesAndComments) {
    struct Case {
        const char* sql;
        QStringList names;
    } cases[] = {
        {"select * from omie_clientes where cnpj_cpf_num = :cnpj_cpf and app_key = :app_key",
         {"cnpj_cpf", "app_key"}},
        {"select ':nao', \"a:b\" from t where x = :X and y = :x -- :comentario\n and z = :z",
         {"X", "z"}},
        {"select 1 /* :bloco */ from t where d = :d1", {"d1"}},
        {"select '10:30' from t where s = 'O''Brien :x' and a::text = :a", {"a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(sqlParameterNames(c.sql), c.names) << c.sql;
}

class SQLiteDb : public ::testing::Test {
protected:
    QTemporaryDir dir;
    DbConnection conn;
    DbQuery q{&conn};
    void SetUp() override {
        conn.setProtocol("sqlite-3");
        conn.setDatabase(dir.filePath("ZFdados.dat"));
        conn.Connect();
        // The file is new for each test, so the table cannot exist yet.
        q.setSQL(
            "create table omie_clientes (cnpj_cpf_num varchar(20), app_key varchar(50), inativo "
            "char(1),"
            " tags_array text, nome_fantasia varchar(100), limite numeric, desde date)");
        q.ExecSQL();
    }
    // Leaves q holding the insert statement. Tags, date and the inativo flag are fixed; tests vary
    // the other columns.
    void insert(const QString& cnpj, const QString& key, const QString& nome, double limite = 0) {
        q.setSQL(
            "insert into omie_clientes (cnpj_cpf_num, app_key, inativo, tags_array, nome_fantasia, "
            "limite, desde)"
            " values (:cnpj, :key, 'N', :tags, :nome, :limite, :desde)");
        // Written in capitals while the SQL says :cnpj, so each insert also relies on names
        // matching whatever their case.
        q.ParamByName("CNPJ").setAsString(cnpj);
        q.ParamByName("key").setAsString(key);
        q.ParamByName("tags").setAsString("[\"OPERADOR\"]");
        q.ParamByName("nome").setAsString(nome);
        q.ParamByName("limite").setAsFloat(limite);
        q.ParamByName("desde").setAsDate(QDate(2024, 1, 15));
        q.ExecSQL();
    }
};

TEST_F(SQLiteDb, ValuesTravelBoundAndComeBackTyped) {
    insert("12345678901", "chave", "Operador Um", 1500.25);
    // A text that would end the statement stays a text.
    insert("999", "chave", "x'); drop table omie_clientes; --");
    // Counts the last insert, so it is read before q gets other SQL.
    EXPECT_EQ(q.RowsAffected(), 1);
    // The order is that of text: "12345678901" comes before "999" because '1' sorts before '9'.
    // The checks below depend on it.
    q.setSQL("select * from omie_clientes where app_key = :app_key order by cnpj_cpf_num");
    q.ParamByName("app_key").setAsString("chave");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("CNPJ_CPF_NUM").AsString(), "12345678901");
    EXPECT_EQ(q.FieldByName("nome_fantasia").AsString(), "Operador Um");
    EXPECT_DOUBLE_EQ(q.FieldByName("limite").AsFloat(), 1500.25);
    EXPECT_TRUE(q.FieldByName("tags_array").AsString().contains("OPERADOR"));
    q.Next();
    EXPECT_EQ(q.FieldByName("nome_fantasia").AsString(), "x'); drop table omie_clientes; --");
    // Rows loaded by Open do not count as changes made by the user.
    EXPECT_EQ(q.ChangeCount(), 0);
    // The SQL kept the parameter values of names that stay.
    q.setSQL("select count(*) as n from omie_clientes where app_key = :APP_KEY");
    q.Open();
    // No value was set for :APP_KEY; "chave", given to :app_key above, still applies and matches
    // both rows.
    EXPECT_EQ(q.FieldByName("n").AsInteger(), 2);
}

TEST_F(SQLiteDb, FailuresRaiseTheDriversText) {
    q.setSQL("select * from tabela_que_nao_existe");
    try {
        q.Open();
        // Reached only if Open did not throw; it ends the test.
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.text().contains("tabela_que_nao_existe")) << e.text().toStdString();
    }
    EXPECT_FALSE(q.Active());
    EXPECT_THROW(q.ParamByName("nada"), EDatabaseError);
    conn.Disconnect();
    EXPECT_FALSE(conn.Connected());
    // A valid statement, so the error can only come from the closed connection, which Open does
    // not reopen.
    q.setSQL("select 1");
    EXPECT_THROW(q.Open(), EDatabaseError);
    DbConnection bad;
    // SQLite can create a missing file but not the folders above it.
    bad.setDatabase(dir.filePath("pasta/que/nao/existe/x.dat"));
    EXPECT_THROW(bad.Connect(), EDatabaseError);
    DbConnection odd;
    // An unknown protocol is accepted here and refused by Connect.
    odd.setProtocol("oracle-9");
    EXPECT_THROW(odd.Connect(), EDatabaseError);
}

TEST_F(SQLiteDb, AFillThatFailsHalfWayLeavesTheViewsLive) {
    insert("1", "chave", "Um");
    insert("2", "chave", "Dois");
    insert("3", "chave", "Tres");
    q.setSQL("select * from omie_clientes order by cnpj_cpf_num");
    int posts = 0;
    // Runs for each row that Open loads. Throwing at the second of three leaves the fill with one
    // row done and two to go.
    q.BeforePost = [&](TClientDataSet&) {
        if (++posts == 2) throw EDatabaseError("falha no segundo registro");
    };
    // Attached after the inserts, so it hears just the fills.
    QSignalSpy told(&q, &TClientDataSet::dataSetChanged);
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(q.ControlsDisabled());
    EXPECT_GE(told.count(), 1);  // the views heard of it
    EXPECT_FALSE(q.Active());    // and no half-filled rows are left
    // The next fill goes through and is seen.
    q.BeforePost = nullptr;
    // Drops the signals of the failed fill, so the count below belongs to the second one.
    told.clear();
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_FALSE(q.ControlsDisabled());
    EXPECT_GE(told.count(), 1);
}

TEST_F(SQLiteDb, WithoutAutoCommitOnlyCommittedWorkStays) {
    conn.Disconnect();
    // Set while disconnected, so that Connect already opens a transaction.
    conn.setAutoCommit(false);
    conn.Connect();
    EXPECT_TRUE(conn.InTransaction());
    insert("1", "k", "guardado");
    conn.Commit();
    EXPECT_TRUE(conn.InTransaction());  // the next one is open
    insert("2", "k", "perdido");
    // Closing without Commit discards the open transaction, and "perdido" with it.
    conn.Disconnect();
    conn.setAutoCommit(true);
    // A new connection to the same file shows what was really stored, not what the old one still
    // held.
    conn.Connect();
    q.setSQL("select nome_fantasia from omie_clientes");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("nome_fantasia").AsString(), "guardado");
}
