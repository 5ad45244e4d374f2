#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <vector>

#include "platform/dataset/ClientDataSet.h"

namespace zefra::bench {

constexpr int kLocates = 200;     // locates and lookups per run
constexpr int kPerRecord = 1000;  // bookmarks, edits, inserts and deletes per run

enum class Op {
    Append,
    Sort,
    Filter,
    Locate,
    Lookup,
    Bookmarks,
    EditIndexed,
    Insert,
    Delete,
    AppendIndexed
};
struct Operation {
    Op kind;
    const char* name;
};
// In the order they run: the ones that change the records come last.
const std::vector<Operation>& operations();

struct Row {
    QString codigo;
    QString descricao;
    int quantidade;
    qint64 centavos;
    QDate data;
    bool ativo;
};

// The rows and the picks both sides work on.
struct Workload {
    explicit Workload(int rows);
    int size() const { return static_cast<int>(rows.size()); }
    std::vector<Row> rows;
    std::vector<QString> keys;    // codes to locate, all present
    std::vector<int> positions;   // 1-based row numbers, clear of the rows deletes take away
    std::vector<int> quantities;  // the values edits write
};

// The client dataset side. prepare (untimed) sets up what an operation
// starts from; run does it.
class DataSetSide {
public:
    explicit DataSetSide(const Workload& work) : work_(work) {}
    void prepare(Op op);
    void run(Op op);
    int filtered() const { return filtered_; }

private:
    void fill(const QString& indexFields);
    void setRow(const Row& r);

    const Workload& work_;
    TClientDataSet ds_;
    bool filled_ = false;
    int filtered_ = 0;
};

// SQLite in memory, through the same Qt SQL layer the program uses.
class SqliteSide {
public:
    explicit SqliteSide(const Workload& work);
    ~SqliteSide();
    void prepare(Op op);
    void run(Op op);
    int filtered() const { return filtered_; }

private:
    void fill(bool indexed);
    void exec(const QString& sql);

    const Workload& work_;
    QString connection_;
    QSqlDatabase db_;
    bool filled_ = false;
    int filtered_ = 0;
};

}  // namespace zefra::bench
