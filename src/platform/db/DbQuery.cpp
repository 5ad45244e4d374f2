/*
 * Runs SQL on a DbConnection and holds the result as an in-memory dataset. setSQL() scans the text
 * for :name parameters, the caller fills them through ParamByName(), and prepared() binds them for
 * both Open() and ExecSQL(). Open() reads every row before it defines a field, because
 * columnKind() settles each column's type from the values found; defineField() then adds the
 * fields in column order and fillRows() copies the values in by the same position. Later moves
 * through the records therefore don't touch the database.
 */
#include "platform/db/DbQuery.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/dataset/ControlesDesligados.h"

namespace zefra {

// Lists the :name parameters in order of first appearance, a repeated one once. The scan steps
// over quoted text and comments, so the colon in ':x' inside quotes doesn't count.
QStringList sqlParameterNames(const QString& sql) {
    QStringList names;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            // Quoted text or name, with doubled quotes inside.
            for (++i; i < n; ++i) {
                if (sql[i] == c) {
                    // A doubled quote stands for one quote inside the text: in 'it''s' the pair is
                    // skipped and the text ends at the last quote. Unclosed text runs to the end
                    // of the SQL.
                    if (i + 1 < n && sql[i + 1] == c) {
                        ++i;
                        continue;
                    }
                    break;
                }
            }
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            i = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0) break;
            // Moves onto the closing slash; the loop's own step then goes past it.
            ++i;
        } else if (c == QLatin1Char(':') && i + 1 < n &&
                   (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_')) &&
                   (i == 0 || sql[i - 1] != QLatin1Char(':'))) {
            // A name begins with a letter or underscore, so the colon in 12:30 is no parameter,
            // and neither colon of a double "::" starts one.
            qsizetype b = i + 1, e = b;
            while (e < n && (sql[e].isLetterOrNumber() || sql[e] == QLatin1Char('_'))) ++e;
            QString name = sql.mid(b, e - b);
            bool seen = false;
            for (const QString& s : names) seen = seen || s.compare(name, Qt::CaseInsensitive) == 0;
            if (!seen) names << name;
            // Stops on the name's last character, since the loop adds one.
            i = e - 1;
        }
    }
    return names;
}

namespace {

// Money is bound as a double, and a null as an invalid QVariant, which Qt SQL sends as NULL.
QVariant bindable(const FieldValue& v) {
    if (auto m = v.money()) return m->toDouble();
    if (v.isNull()) return QVariant();
    return v.toVariant();
}

enum class ColumnKind { Unknown, Text, Integer, Large, Real, Date, Time, DateTime, Boolean, Bytes };

// Reduces Qt's value types to the few kinds that defineField() can turn into a field; whole
// numbers are split so that long types get the larger field.
ColumnKind kindOf(QMetaType::Type t) {
    switch (t) {
        case QMetaType::QString:
        case QMetaType::QChar:
            return ColumnKind::Text;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return ColumnKind::Integer;
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return ColumnKind::Large;
        case QMetaType::Double:
        case QMetaType::Float:
            return ColumnKind::Real;
        case QMetaType::QDate:
            return ColumnKind::Date;
        case QMetaType::QTime:
            return ColumnKind::Time;
        case QMetaType::QDateTime:
            return ColumnKind::DateTime;
        case QMetaType::Bool:
            return ColumnKind::Boolean;
        case QMetaType::QByteArray:
            return ColumnKind::Bytes;
        default:
            return ColumnKind::Unknown;
    }
}

using Rows = std::vector<std::vector<QVariant>>;

// Firebird hands CHAR(n) values back padded with blanks to the column's
// byte length; the padding is not part of the value ("N   " is "N").
std::vector<bool> paddedColumns(const QSqlRecord& record, DbConnection::Kind kind) {
    // One flag per column, all false for databases other than Firebird. The mask drops the lowest
    // bit of the type number, so 452 and 453 both match.
    std::vector<bool> padded(static_cast<size_t>(record.count()), false);
    if (kind == DbConnection::Kind::Firebird)
        for (int c = 0; c < record.count(); ++c)
            padded[static_cast<size_t>(c)] = (record.field(c).typeID() & ~1) == 452;
    return padded;
}

Rows readRows(QSqlQuery& q, const std::vector<bool>& padded) {
    // The flags also give the column count, so they must come from this query's own record.
    const int columns = static_cast<int>(padded.size());
    Rows rows;
    while (q.next()) {
        std::vector<QVariant> row(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            QVariant v = q.value(c);
            if (padded[static_cast<size_t>(c)] && v.metaType().id() == QMetaType::QString) {
                QString s = v.toString();
                // Only blanks at the end are cut: " A B  " becomes " A B", and a value of blanks
                // alone becomes an empty text.
                qsizetype end = s.size();
                while (end > 0 && s[end - 1] == QLatin1Char(' ')) --end;
                s.truncate(end);
                v = s;
            }
            row[static_cast<size_t>(c)] = v;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// A column's kind from the values it holds (SQLite columns may mix kinds:
// those become text), else from its declared type; `longest` gets the
// longest value's length as text.
ColumnKind columnKind(const Rows& rows, int c, const QSqlField& declared, int& longest) {
    ColumnKind k = ColumnKind::Unknown;
    longest = 0;
    auto whole = [](ColumnKind x) { return x == ColumnKind::Integer || x == ColumnKind::Large; };
    for (const auto& row : rows) {
        const QVariant& v = row[static_cast<size_t>(c)];
        // Nulls say nothing about the kind, so a column holding only nulls is typed by its
        // declaration.
        if (v.isNull()) continue;
        // Measured as text for every kind, because a later value may still turn the column into
        // text.
        longest = std::max(longest, static_cast<int>(v.toString().size()));
        ColumnKind vk = kindOf(static_cast<QMetaType::Type>(v.metaType().id()));
        // The first known kind is taken, and later values can only widen it: an integer 0 followed
        // by 1500.25 gives Real, while a number followed by "abc" gives Text, which no later value
        // changes.
        if (k == ColumnKind::Unknown)
            k = vk;
        else if (k == vk)
            continue;
        else if (whole(k) && whole(vk))
            k = ColumnKind::Large;
        // SQLite keeps 0 of a numeric column as an integer beside 1500.25.
        else if ((whole(k) && vk == ColumnKind::Real) || (k == ColumnKind::Real && whole(vk)))
            k = ColumnKind::Real;
        else
            k = ColumnKind::Text;
    }
    if (k == ColumnKind::Unknown)
        k = kindOf(static_cast<QMetaType::Type>(declared.metaType().id()));
    if (k == ColumnKind::Unknown) k = ColumnKind::Text;
    return k;
}

// The field a column becomes: named after it (made unique, "campoN" when it
// has no name), typed after its kind; a text sized to its longest value or
// its declared length, a memo beyond 8,000 characters.
void defineField(TFieldDefs& defs, const QSqlRecord& record, int c, ColumnKind k, int longest) {
    QString name = record.fieldName(c);
    if (name.isEmpty()) name = QStringLiteral("campo%1").arg(c + 1);
    // Field names have to differ, yet a join may return the same one several times: three columns
    // named id become id, id_1 and id_2.
    for (int suffix = 1; defs.IndexOf(name) >= 0; ++suffix)
        name = record.fieldName(c) + QStringLiteral("_%1").arg(suffix);
    TFieldType type = ftWideString;
    int size = 0;
    switch (k) {
        case ColumnKind::Text: {
            int declared = record.field(c).length();
            // A longest value of 12 in a column declared with 50 gives 50. A declared length above
            // 8000 is ignored, so with a longest value of 300 the field is a string of 300. The 1
            // keeps the size above zero when there are only nulls or empty texts.
            size = std::max({longest, declared > 0 && declared <= 8000 ? declared : 0, 1});
            type = size > 8000 ? ftWideMemo : ftWideString;
            break;
        }
        case ColumnKind::Integer:
            type = ftInteger;
            break;
        case ColumnKind::Large:
            type = ftLargeint;
            break;
        case ColumnKind::Real:
            type = ftFloat;
            break;
        case ColumnKind::Date:
            type = ftDate;
            break;
        case ColumnKind::Time:
            type = ftTime;
            break;
        case ColumnKind::DateTime:
            type = ftDateTime;
            break;
        case ColumnKind::Boolean:
            type = ftBoolean;
            break;
        case ColumnKind::Bytes:
            type = ftBlob;
            break;
        case ColumnKind::Unknown:
            break;
    }
    defs.Add(name, type, size);
}

// Appends the rows, the views told once at the end, even when a row fails.
void fillRows(TClientDataSet& ds, const Rows& rows, const std::vector<ColumnKind>& kinds) {
    const ControlesDesligados desligados(ds);
    for (const auto& row : rows) {
        ds.Append();
        // Position c is the same in the row, in kinds and among the fields, because Open() defined
        // one field per column in order.
        for (size_t c = 0; c < kinds.size(); ++c) {
            const QVariant& v = row[c];
            if (v.isNull()) continue;
            // In a column that became text, every value is converted, so an integer 5 beside "abc"
            // is stored as "5".
            FieldValue value = kinds[c] == ColumnKind::Text ? FieldValue(v.toString())
                                                            : FieldValue::fromVariant(v);
            ds.Fields(static_cast<int>(c)).setValue(value);
        }
        ds.Post();
    }
    // Appending leaves the cursor at the last row; a reader expects to start at the first.
    ds.First();
}

}  // namespace

DbQuery::DbQuery(DbConnection* connection, QObject* parent)
    : TClientDataSet(parent), connection_(connection) {
    // Set before any data arrives, so the Append and Post calls of fillRows() run with it off.
    setLogChanges(false);
}

void DbQuery::setSQL(const QString& sql) {
    if (Active()) Close();
    // The old parameters are set aside so that a name also used in the new SQL, whatever its case,
    // keeps its value. The list itself is rebuilt, so a reference got earlier from ParamByName()
    // must not be used after this call.
    std::vector<DbParam> old = std::move(params_);
    params_.clear();
    sql_ = sql;
    for (const QString& name : sqlParameterNames(sql)) {
        DbParam p(name);
        for (const auto& o : old)
            if (o.Name().compare(name, Qt::CaseInsensitive) == 0) p.setValue(o.Value());
        params_.push_back(std::move(p));
    }
}

// The result refers to the entry in params_ itself, so a value set through it is what prepared()
// binds next.
DbParam& DbQuery::ParamByName(const QString& name) {
    for (auto& p : params_)
        if (p.Name().compare(name, Qt::CaseInsensitive) == 0) return p;
    throw EDatabaseError(QStringLiteral("Parâmetro '%1' não encontrado na consulta").arg(name));
}

QSqlQuery DbQuery::prepared() const {
    if (!connection_ || !connection_->Connected())
        throw EDatabaseError(QStringLiteral("Não há conexão com o banco de dados"));
    QSqlQuery q(connection_->database());
    // Has to be set before the query runs. It lets the driver skip caching rows for backward
    // moves, and readRows() only goes forward.
    q.setForwardOnly(true);
    if (!q.prepare(sql_)) throw EDatabaseError(q.lastError().text().trimmed());
    for (const auto& p : params_) q.bindValue(QLatin1Char(':') + p.Name(), bindable(p.Value()));
    return q;
}

void DbQuery::Open() {
    if (Active()) Close();
    QSqlQuery q = prepared();
    if (!q.exec()) throw EDatabaseError(q.lastError().text().trimmed());
    const QSqlRecord record = q.record();
    const int columns = record.count();
    const Rows rows = readRows(q, paddedColumns(record, connection_->kind()));
    // After Open() this is the number of rows read; ExecSQL() stores the driver's count of changed
    // rows in the same place.
    rowsAffected_ = static_cast<int>(rows.size());

    FieldDefs().Clear();
    std::vector<ColumnKind> kinds(static_cast<size_t>(columns), ColumnKind::Unknown);
    for (int c = 0; c < columns; ++c) {
        int longest = 0;
        kinds[static_cast<size_t>(c)] = columnKind(rows, c, record.field(c), longest);
        defineField(FieldDefs(), record, c, kinds[static_cast<size_t>(c)], longest);
    }
    // A statement that returns no result set, such as an UPDATE, ends here. It has already been
    // executed by then, so such statements belong in ExecSQL().
    if (columns == 0) throw EDatabaseError(QStringLiteral("A consulta não devolveu colunas"));
    CreateDataSet();
    try {
        fillRows(*this, rows, kinds);
    } catch (...) {
        Close();  // no half-filled rows left behind
        throw;
    }
}

void DbQuery::ExecSQL() {
    QSqlQuery q = prepared();
    if (!q.exec()) throw EDatabaseError(q.lastError().text().trimmed());
    // Qt gives -1 when the driver can't tell the number. The dataset's own rows aren't touched.
    rowsAffected_ = q.numRowsAffected();
}

}  // namespace zefra
