/*
 * Supplies the list of operations and generates the rows and picks that both sides share. The
 * generators have fixed seeds, so a given size yields the same work in each run of the program and
 * times can be compared. The picks are drawn after the rows, because the keys are copied from
 * them.
 */
#include <QRandomGenerator>
#include <cstdio>

#include "BenchSides.h"

namespace zefra::bench {

const std::vector<Operation>& operations() {
    // Results are stored by position in this list, and the sort check expects exactly the loaded
    // rows, so sort must stay before insert and delete.
    static const std::vector<Operation> ops = {
        {Op::Append, "append"},          {Op::Sort, "sort"},
        {Op::Filter, "filter"},          {Op::Locate, "locate"},
        {Op::Lookup, "lookup"},          {Op::Bookmarks, "bookmarks"},
        {Op::EditIndexed, "edit+index"}, {Op::Insert, "insert"},
        {Op::Delete, "delete"},          {Op::AppendIndexed, "append+index"},
    };
    return ops;
}

Workload::Workload(int count) {
    static const char* words[] = {"caneta",  "caderno", "borracha", "lápis",   "régua",   "estojo",
                                  "mochila", "papel",   "tinta",    "cola",    "tesoura", "grampo",
                                  "clipe",   "pasta",   "agenda",   "marcador"};
    QRandomGenerator rng(20240115);
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Row r;
        // Seven random digits followed by the row number: 1234 in row 57 gives P000123457. The
        // fixed width in front makes each code unique.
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
    // A generator of its own, so changing how rows are drawn doesn't shift the picks.
    QRandomGenerator pick(7);
    for (int i = 0; i < kLocates; ++i)
        keys.push_back(rows[static_cast<size_t>(pick.bounded(count))].codigo);
    // Deletes take kPerRecord rows per run: positions stay clear of the end.
    const int reach = count - 10 * kPerRecord;
    for (int i = 0; i < kPerRecord; ++i) {
        // With 100,000 rows reach is 90,000 and positions run from 1 to 90,000. count must exceed
        // 10 * kPerRecord, or no range is left.
        positions.push_back(1 + static_cast<int>(pick.bounded(reach)));
        quantities.push_back(static_cast<int>(pick.bounded(1000)));
    }
}

}  // namespace zefra::bench
