/*
 * Opens and closes one named Qt SQL connection and keeps track of its transaction. Connect() picks
 * the driver from the protocol text, registers the connection under connectionName_ and opens it;
 * the other methods find it again by that name instead of holding a handle. inTransaction_ records
 * whether a transaction was begun here. With autoCommit_ off, Connect(), Commit() and Rollback()
 * each begin the next transaction themselves.
 */
#include "platform/db/DbConnection.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QStringList>

#include "platform/db/DbError.h"

namespace zefra {

namespace {

QString nextConnectionName() {
    // Qt keeps connections in a table by name, so each object needs its own. The counter returns
    // its old value, hence + 1: the first name is "zefra-db-1".
    static QAtomicInt counter;
    return QStringLiteral("zefra-db-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

}  // namespace

DbConnection::DbConnection(QObject* parent)
    : QObject(parent), connectionName_(nextConnectionName()) {}

DbConnection::~DbConnection() {
    Disconnect();
}

DbConnection::Kind DbConnection::kind() const {
    // Only the beginning counts, whatever the case or outer blanks: " SQLite-3" gives SQLite.
    const QString p = protocol_.trimmed().toLower();
    if (p.startsWith(QLatin1String("sqlite"))) return Kind::SQLite;
    if (p.startsWith(QLatin1String("firebird")) || p.startsWith(QLatin1String("interbase")))
        return Kind::Firebird;
    if (p.startsWith(QLatin1String("mysql")) || p.startsWith(QLatin1String("mariadb")))
        return Kind::MySQL;
    return Kind::Unknown;
}

void DbConnection::Connect() {
    // Frees connectionName_ for addDatabase() and rolls back a transaction still open, even if the
    // new attempt then fails.
    Disconnect();
    QString driver;
    switch (kind()) {
        case Kind::SQLite:
            driver = QStringLiteral("QSQLITE");
            break;
        case Kind::Firebird:
            driver = QStringLiteral("QIBASE");
            break;
        case Kind::MySQL:
            // Falls back to QMARIADB when QMYSQL is missing; the check below covers whichever was
            // chosen.
            driver = QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"))
                         ? QStringLiteral("QMYSQL")
                         : QStringLiteral("QMARIADB");
            break;
        case Kind::Unknown:
            throw EDatabaseError(
                QStringLiteral("Protocolo de banco de dados desconhecido: '%1'").arg(protocol_));
    }
    if (!QSqlDatabase::isDriverAvailable(driver))
        throw EDatabaseError(
            QStringLiteral("O driver %1 do Qt SQL não está instalado").arg(driver));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, connectionName_);
        db.setDatabaseName(database_);
        if (kind() != Kind::SQLite) {
            db.setHostName(hostName_);
            if (port_ > 0) db.setPort(port_);
            db.setUserName(user_);
            db.setPassword(password_);
        }
        if (kind() == Kind::Firebird) db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        // A server that does not answer gives up after a while instead of freezing the counter.
        if (kind() == Kind::MySQL)
            db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=15"));
        if (!db.open()) {
            // The error text is read while the handle still exists. The handle is then emptied,
            // because removeDatabase() expects no live QSqlDatabase to refer to the connection.
            QString text = DbErrorText(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName_);
            throw EDatabaseError(text);
        }
    }
    if (!autoCommit_) StartTransaction();
}

void DbConnection::Disconnect() {
    if (!QSqlDatabase::contains(connectionName_)) return;
    {
        // The false stops Qt from opening a closed connection on lookup. The inner block ends the
        // handle's life before removeDatabase().
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen()) {
            if (inTransaction_) db.rollback();
            db.close();
        }
    }
    inTransaction_ = false;
    QSqlDatabase::removeDatabase(connectionName_);
}

bool DbConnection::Connected() const {
    if (!QSqlDatabase::contains(connectionName_)) return false;
    return QSqlDatabase::database(connectionName_, false).isOpen();
}

QSqlDatabase DbConnection::database() const {
    if (!QSqlDatabase::contains(connectionName_)) return {};
    return QSqlDatabase::database(connectionName_, false);
}

void DbConnection::StartTransaction() {
    if (!Connected()) throw EDatabaseError(QStringLiteral("Não há conexão com o banco de dados"));
    // Transactions don't nest: a second call leaves the open one running.
    if (inTransaction_) return;
    QSqlDatabase db = database();
    if (!db.transaction()) throw EDatabaseError(DbErrorText(db.lastError()));
    inTransaction_ = true;
}

void DbConnection::Commit() {
    if (!Connected() || !inTransaction_) return;
    QSqlDatabase db = database();
    // On failure the exception leaves inTransaction_ set, so Rollback() can still act.
    if (!db.commit()) throw EDatabaseError(DbErrorText(db.lastError()));
    inTransaction_ = false;
    if (!autoCommit_) StartTransaction();
}

void DbConnection::Rollback() {
    if (!Connected() || !inTransaction_) return;
    QSqlDatabase db = database();
    db.rollback();
    inTransaction_ = false;
    if (!autoCommit_) StartTransaction();
}

}  // namespace zefra
