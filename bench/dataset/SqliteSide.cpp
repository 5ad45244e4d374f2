/*
 * Carries out the same operations as the dataset side on one table of an in-memory SQLite
 * database. prepare drops or creates the indexes that an operation should find, and run executes
 * it with prepared statements, the writes grouped in one transaction. A workload position serves
 * as a rowid: fill inserts into a new table in order, so row 1 gets rowid 1. The table is kept
 * between operations, and only the appends rebuild it.
 */
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cstdio>
#include <cstdlib>

#include "BenchSides.h"
#include "support/Measure.h"

namespace zefra::bench {

using test::check;

namespace {

// Values go by position, in the column order of CREATE TABLE. The price is bound in whole units,
// so 1234 centavos become 12.34, the same value the dataset side stores.
void bind(QSqlQuery& q, const Row& r) {
    q.bindValue(0, r.codigo);
    q.bindValue(1, r.descricao);
    q.bindValue(2, r.quantidade);
    q.bindValue(3, static_cast<double>(r.centavos) / 100.0);
    q.bindValue(4, r.data);
    q.bindValue(5, r.ativo);
}

}  // namespace

// The row count is part of the connection name, since Qt keeps connections in a list by name:
// sizes of 100,000 and 1,000,000 rows get separate connections and so separate in-memory
// databases.
SqliteSide::SqliteSide(const Workload& work)
    : work_(work), connection_(QStringLiteral("bench%1").arg(work.size())) {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(QStringLiteral(":memory:"));
    check(db_.open(), "sqlite open");
}

SqliteSide::~SqliteSide() {
    db_.close();
    // removeDatabase wants no QSqlDatabase object still using the connection, so the member is
    // replaced by an empty one first.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

void SqliteSide::exec(const QString& sql) {
    QSqlQuery q(db_);
    if (!q.exec(sql)) {
        std::fprintf(stderr, "falhou: %s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        std::exit(1);
    }
}

void SqliteSide::fill(bool indexed) {
    // Dropping the table takes its indexes along, so CREATE INDEX below can't meet an ix_descricao
    // left from an earlier run.
    exec(QStringLiteral("DROP TABLE IF EXISTS t"));
    exec(QStringLiteral(
        "CREATE TABLE t (codigo VARCHAR(20), descricao VARCHAR(100), quantidade INTEGER,"
        " valor NUMERIC, data DATE, ativo BOOLEAN)"));
    // Created before the rows go in, so each insert maintains it, like the dataset that is
    // appended to under an index.
    if (indexed) exec(QStringLiteral("CREATE INDEX ix_descricao ON t (descricao)"));
    db_.transaction();
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)"));
    for (const Row& r : work_.rows) {
        bind(q, r);
        q.exec();
    }
    db_.commit();
    filled_ = true;
}

void SqliteSide::prepare(Op op) {
    if (op == Op::Append || op == Op::AppendIndexed) return;
    if (!filled_) fill(false);
    // An index left over would change what is measured: with ix_descricao in place, for one,
    // SQLite could read the sort order from it.
    exec(QStringLiteral("DROP INDEX IF EXISTS ix_descricao"));
    if (op == Op::EditIndexed)
        exec(QStringLiteral("CREATE INDEX IF NOT EXISTS ix_quantidade ON t (quantidade)"));
    else
        exec(QStringLiteral("DROP INDEX IF EXISTS ix_quantidade"));
}

void SqliteSide::run(Op op) {
    QSqlQuery q(db_);
    // Rows are only read forwards, so Qt needn't keep the ones already passed.
    q.setForwardOnly(true);
    switch (op) {
        case Op::Append:
            fill(false);
            break;
        case Op::AppendIndexed:
            fill(true);
            break;
        case Op::Sort: {
            check(q.exec(QStringLiteral("SELECT codigo FROM t ORDER BY descricao, valor DESC")),
                  "sort");
            int walked = 0;
            while (q.next())
                if (!q.value(0).toString().isEmpty()) ++walked;
            check(walked == work_.size(), "sqlite sort");
            break;
        }
        case Op::Filter:
            // SQLite's LIKE ignores the case of ASCII letters by default, which matches the
            // case-insensitive option of the dataset's filter.
            check(q.exec(QStringLiteral(
                      "SELECT codigo FROM t WHERE quantidade > 500 AND descricao LIKE '%ca%'")),
                  "filter");
            filtered_ = 0;
            while (q.next())
                if (!q.value(0).toString().isEmpty()) ++filtered_;
            break;
        case Op::Locate:
        case Op::Lookup: {
            // No index covers codigo, so each query scans the table from the start, and LIMIT 1
            // stops it at the first match.
            q.prepare(op == Op::Locate
                          ? QStringLiteral("SELECT rowid FROM t WHERE codigo = ? LIMIT 1")
                          : QStringLiteral("SELECT descricao FROM t WHERE codigo = ? LIMIT 1"));
            int found = 0;
            for (const QString& k : work_.keys) {
                q.bindValue(0, k);
                q.exec();
                if (q.next()) ++found;
            }
            check(found == kLocates, "sqlite locate");
            break;
        }
        case Op::Bookmarks: {
            // A bookmark is a row id: taking one reads the row, going to it reads it again.
            q.prepare(QStringLiteral("SELECT codigo FROM t WHERE rowid = ?"));
            for (int pass = 0; pass < 2; ++pass)
                for (int p : work_.positions) {
                    q.bindValue(0, p);
                    q.exec();
                    q.next();
                }
            break;
        }
        case Op::EditIndexed:
            // One transaction for all the updates; otherwise each statement would commit on its
            // own and the commits would be timed too.
            db_.transaction();
            q.prepare(QStringLiteral("UPDATE t SET quantidade = ? WHERE rowid = ?"));
            for (size_t i = 0; i < work_.positions.size(); ++i) {
                q.bindValue(0, work_.quantities[i]);
                q.bindValue(1, work_.positions[i]);
                q.exec();
            }
            db_.commit();
            break;
        case Op::Insert:
            db_.transaction();
            q.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)"));
            for (int p : work_.positions) {
                // p only chooses which row is copied; the new record gets the next free rowid.
                bind(q, work_.rows[static_cast<size_t>(p)]);
                q.exec();
            }
            db_.commit();
            break;
        case Op::Delete:
            db_.transaction();
            q.prepare(QStringLiteral("DELETE FROM t WHERE rowid = ?"));
            for (int p : work_.positions) {
                q.bindValue(0, p);
                q.exec();
            }
            db_.commit();
            break;
    }
}

}  // namespace zefra::bench
