#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include "platform/dataset/DataSetError.h"

namespace zefra {

// A connection to the local database over Qt SQL, set up the way the data
// module sets up its connection: a protocol ("sqlite-3", "firebird...",
// "mysql-5"), host, port, database, user and password, then Connect. Every
// failure raises EDatabaseError with the server's or driver's own text.
//
// AutoCommit (the default) lets each statement commit by itself; without it
// a transaction is always open and Commit ends it and opens the next.
class DbConnection : public QObject {
    Q_OBJECT

public:
    enum class Kind { Unknown, SQLite, Firebird, MySQL };

    explicit DbConnection(QObject* parent = nullptr);
    ~DbConnection() override;

    QString Protocol() const { return protocol_; }
    void setProtocol(const QString& protocol) { protocol_ = protocol; }
    Kind kind() const;
    QString HostName() const { return hostName_; }
    void setHostName(const QString& host) { hostName_ = host; }
    int Port() const { return port_; }
    void setPort(int port) { port_ = port; }
    QString Database() const { return database_; }
    void setDatabase(const QString& database) { database_ = database; }
    QString User() const { return user_; }
    void setUser(const QString& user) { user_ = user; }
    void setPassword(const QString& password) { password_ = password; }
    // The client library the Windows program loaded by name; Qt's drivers
    // bring their own, so it is kept for messages only.
    QString LibraryLocation() const { return libraryLocation_; }
    void setLibraryLocation(const QString& path) { libraryLocation_ = path; }
    bool AutoCommit() const { return autoCommit_; }
    void setAutoCommit(bool on) { autoCommit_ = on; }

    void Connect();
    void Disconnect();
    bool Connected() const;

    bool InTransaction() const { return inTransaction_; }
    void StartTransaction();
    void Commit();
    void Rollback();

    // For queries on this connection; invalid when not connected.
    QSqlDatabase database() const;

private:
    QString protocol_ = QStringLiteral("sqlite-3");
    QString hostName_;
    int port_ = 0;
    QString database_;
    QString user_;
    QString password_;
    QString libraryLocation_;
    bool autoCommit_ = true;
    bool inTransaction_ = false;
    QString connectionName_;
};

}  // namespace zefra
