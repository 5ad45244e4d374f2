// Client dataset against an in-memory SQLite table on the same work: append
// 100,000 rows of 6 fields, sort on two fields (one descending), filter with an
// expression, locate by a text key. Prints each time and the ratio
// SQLite / dataset (above 1: the dataset is faster).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"

using namespace zefra;

namespace {

constexpr int kRows = 100000;
constexpr int kLocates = 200;
constexpr int kRepeats = 5;

struct Row {
    QString codigo;
    QString descricao;
    int quantidade;
    qint64 centavos;
    QDate data;
    bool ativo;
};

std::vector<Row> makeRows() {
    static const char* words[] = {"caneta",  "caderno", "borracha", "lápis",   "régua",   "estojo",
                                  "mochila", "papel",   "tinta",    "cola",    "tesoura", "grampo",
                                  "clipe",   "pasta",   "agenda",   "marcador"};
    QRandomGenerator rng(20240115);
    std::vector<Row> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        Row r;
        r.codigo = QStringLiteral("P%1").arg(rng.bounded(10000000), 7, 10, QLatin1Char('0')) +
                   QString::number(i);
        r.descricao = QString::fromUtf8(words[rng.bounded(16)]) + QLatin1Char(' ') +
                      QString::fromUtf8(words[rng.bounded(16)]) + QLatin1Char(' ') +
                      QString::number(rng.bounded(1000));
        r.quantidade = static_cast<int>(rng.bounded(1000));
        r.centavos = rng.bounded(1000000);
        r.data = QDate(2020, 1, 1).addDays(rng.bounded(1500));
        r.ativo = rng.bounded(2) == 1;
        rows.push_back(r);
    }
    return rows;
}

double timeIt(const std::function<void()>& work, int repeat = 3) {
    double best = 1e30;
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "falhou: %s\n", what);
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    setRegional(FormatSettings::brazilian());
    const std::vector<Row> rows = makeRows();
    std::vector<QString> keys;
    QRandomGenerator pick(7);
    for (int i = 0; i < kLocates; ++i)
        keys.push_back(rows[static_cast<size_t>(pick.bounded(kRows))].codigo);

    // --- The dataset.
    TClientDataSet ds;
    auto dsAppend = [&] {
        ds.Close();
        ds.FieldDefs().Clear();
        ds.FieldDefs().Add("codigo", ftString, 20);
        ds.FieldDefs().Add("descricao", ftString, 100);
        ds.FieldDefs().Add("quantidade", ftInteger);
        ds.FieldDefs().Add("valor", ftCurrency);
        ds.FieldDefs().Add("data", ftDate);
        ds.FieldDefs().Add("ativo", ftBoolean);
        ds.CreateDataSet();
        for (const Row& r : rows) {
            ds.Append();
            ds.FieldByName("codigo").setAsString(r.codigo);
            ds.FieldByName("descricao").setAsString(r.descricao);
            ds.FieldByName("quantidade").setAsInteger(r.quantidade);
            ds.FieldByName("valor").setAsCurrency(Currency::fromRaw(r.centavos * 100));
            ds.FieldByName("data").setAsDate(r.data);
            ds.FieldByName("ativo").setAsBoolean(r.ativo);
            ds.Post();
        }
        check(ds.RecordCount() == kRows, "dataset append");
    };
    auto dsSort = [&] {
        if (ds.IndexDefs().IndexOf("ordem") < 0)
            ds.IndexDefs().Add("ordem", "descricao;valor", ixDescending).DescFields = "valor";
        ds.setIndexName("");
        ds.setIndexName("ordem");
        int walked = 0;
        TField& codigo = ds.FieldByName("codigo");
        for (ds.First(); !ds.Eof(); ds.Next())
            if (!codigo.AsString().isEmpty()) ++walked;
        check(walked == kRows, "dataset sort");
        ds.setIndexName("");
    };
    int dsFiltered = 0;
    auto dsFilter = [&] {
        ds.setFiltered(false);
        ds.setFilterOptions(foCaseInsensitive);
        ds.setFilter("quantidade > 500 AND descricao LIKE '%ca%'");
        ds.setFiltered(true);
        dsFiltered = 0;
        TField& codigo = ds.FieldByName("codigo");
        for (ds.First(); !ds.Eof(); ds.Next())
            if (!codigo.AsString().isEmpty()) ++dsFiltered;
        ds.setFiltered(false);
    };
    auto dsLocate = [&] {
        int found = 0;
        for (const QString& k : keys)
            if (ds.Locate("codigo", k)) ++found;
        check(found == kLocates, "dataset locate");
    };

    // --- SQLite in memory, through the same Qt SQL layer the program uses.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    check(db.open(), "sqlite open");
    auto sqlAppend = [&] {
        QSqlQuery q(db);
        q.exec(QStringLiteral("DROP TABLE IF EXISTS t"));
        check(q.exec(QStringLiteral(
                  "CREATE TABLE t (codigo VARCHAR(20), descricao VARCHAR(100), quantidade INTEGER,"
                  " valor NUMERIC, data DATE, ativo BOOLEAN)")),
              "create");
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)"));
        for (const Row& r : rows) {
            q.bindValue(0, r.codigo);
            q.bindValue(1, r.descricao);
            q.bindValue(2, r.quantidade);
            q.bindValue(3, static_cast<double>(r.centavos) / 100.0);
            q.bindValue(4, r.data);
            q.bindValue(5, r.ativo);
            q.exec();
        }
        db.commit();
    };
    auto sqlSort = [&] {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        check(q.exec(QStringLiteral("SELECT codigo FROM t ORDER BY descricao, valor DESC")),
              "sort");
        int walked = 0;
        while (q.next())
            if (!q.value(0).toString().isEmpty()) ++walked;
        check(walked == kRows, "sqlite sort");
    };
    int sqlFiltered = 0;
    auto sqlFilter = [&] {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        check(q.exec(QStringLiteral(
                  "SELECT codigo FROM t WHERE quantidade > 500 AND descricao LIKE '%ca%'")),
              "filter");
        sqlFiltered = 0;
        while (q.next())
            if (!q.value(0).toString().isEmpty()) ++sqlFiltered;
    };
    auto sqlLocate = [&] {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT rowid FROM t WHERE codigo = ? LIMIT 1"));
        int found = 0;
        for (const QString& k : keys) {
            q.bindValue(0, k);
            q.exec();
            if (q.next()) ++found;
        }
        check(found == kLocates, "sqlite locate");
    };

    // Each pair runs alternately, best of several, so load on the machine
    // falls on both sides alike.
    struct Pair {
        const char* name;
        std::function<void()> dataset, sqlite;
        double d = 1e30, s = 1e30;
    } pairs[] = {{"append", dsAppend, sqlAppend},
                 {"sort", dsSort, sqlSort},
                 {"filter", dsFilter, sqlFilter},
                 {"locate", dsLocate, sqlLocate}};
    for (auto& p : pairs) {
        for (int i = 0; i < kRepeats; ++i) {
            p.d = std::min(p.d, timeIt(p.dataset, 1));
            p.s = std::min(p.s, timeIt(p.sqlite, 1));
        }
    }

    std::printf("%d linhas de 6 campos; %d localizações\n", kRows, kLocates);
    std::printf("%-10s %12s %12s %10s\n", "operação", "dataset ms", "sqlite ms", "razão");
    bool ok = true;
    auto line = [&](const char* name, double d, double s) {
        std::printf("%-10s %12.1f %12.1f %9.2fx\n", name, d, s, s / d);
        if (d > s) ok = false;
    };
    for (const auto& p : pairs) line(p.name, p.d, p.s);
    std::printf("filtro: %d registros no dataset, %d no sqlite\n", dsFiltered, sqlFiltered);
    std::printf(ok ? "o dataset não ficou mais lento que o SQLite em nenhuma operação\n"
                   : "ATENÇÃO: o dataset ficou mais lento que o SQLite em alguma operação\n");
    return ok ? 0 : 2;
}
