#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/dataset/ClientDataSet.h"
#include "platform/db/DbConnection.h"

namespace zefra {

// A named parameter of a query (":name" in the SQL text). Its value always
// travels bound, never spliced into the text.
class DbParam {
public:
    explicit DbParam(QString name) : name_(std::move(name)) {}
    const QString& Name() const { return name_; }
    const FieldValue& Value() const { return value_; }
    void setValue(const FieldValue& v) { value_ = v; }
    void setAsString(const QString& v) { value_ = FieldValue(v); }
    void setAsInteger(qint64 v) { value_ = FieldValue(v); }
    void setAsFloat(double v) { value_ = FieldValue(v); }
    void setAsCurrency(Currency v) { value_ = FieldValue(v); }
    void setAsDate(const QDate& v) { value_ = FieldValue(v); }
    void setAsDateTime(const QDateTime& v) { value_ = FieldValue(v); }
    void setAsBoolean(bool v) { value_ = FieldValue(v); }
    void Clear() { value_ = FieldValue(); }

private:
    QString name_;
    FieldValue value_;
};

// A query on a DbConnection. Open runs a SELECT and holds its rows as a client
// dataset (fields typed from the columns), so callers move through it and
// read fields as with any dataset; ExecSQL runs any other statement.
class DbQuery : public TClientDataSet {
    Q_OBJECT

public:
    explicit DbQuery(DbConnection* connection = nullptr, QObject* parent = nullptr);

    DbConnection* Connection() const { return connection_; }
    void setConnection(DbConnection* connection) { connection_ = connection; }

    QString SQL() const { return sql_; }
    // Parameters are found in the text; values of names that stay are kept.
    void setSQL(const QString& sql);
    const std::vector<DbParam>& Params() const { return params_; }
    // Names match without regard to case; an unknown name raises.
    DbParam& ParamByName(const QString& name);

    // Runs the SELECT and opens the rows. Raises EDatabaseError with the
    // driver's text on failure (the dataset is then closed).
    void Open() override;
    // Runs a statement that returns no rows.
    void ExecSQL();
    int RowsAffected() const { return rowsAffected_; }

private:
    QSqlQuery prepared() const;

    DbConnection* connection_;
    QString sql_;
    std::vector<DbParam> params_;
    int rowsAffected_ = -1;
};

// The ":name" parameters of an SQL text in order of first appearance; text in
// quotes and comments is skipped.
QStringList sqlParameterNames(const QString& sql);
// The SQL text with its "--" and "/* */" comments taken out (text in quotes
// kept), as it goes to the driver.
QString sqlWithoutComments(const QString& sql);

}  // namespace zefra
