// Client dataset against an in-memory SQLite table on the same work, at a
// base size and, given a size factor ("bench_dataset 10"), at that many times
// the rows: append rows of 6 fields, sort on two fields (one descending),
// filter with an expression, locate and look up by a text key, go to
// bookmarks, edit and post under an index, insert and delete in the middle,
// append under an index. Prints each time (processor time, best of several
// runs, each started with the caches holding other data), the ratio SQLite / dataset (above 1: the
// dataset is faster) and, with a factor, how much each cost grew against how much n·log n grows.
#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchSides.h"
#include "platform/regional/Regional.h"
#include "support/Measure.h"

using namespace zefra;
using namespace zefra::bench;

namespace {

constexpr int kBaseRows = 100000;

struct Figures {
    std::vector<double> dataset, sqlite;
    int dsFiltered = 0, sqlFiltered = 0;
};

// One size of the work, both sides over it.
struct Size {
    explicit Size(int rows) : work(rows), ds(work), sql(work) {}
    Workload work;
    DataSetSide ds;
    SqliteSide sql;
    Figures f;
};

// Runs every operation on every size, best of `repeats`. The sides and the
// sizes take turns, so load on the machine falls on all of them alike.
void run(std::vector<std::unique_ptr<Size>>& sizes, int repeats) {
    auto timed = [](auto& side, Op op) {
        return test::bestOfMs([&] { side.run(op); }, 1,
                              [&] {
                                  side.prepare(op);
                                  test::evictCaches();
                              });
    };
    for (const Operation& op : operations()) {
        for (auto& size : sizes) {
            size->f.dataset.push_back(1e300);
            size->f.sqlite.push_back(1e300);
        }
        for (int i = 0; i < repeats; ++i)
            for (auto& size : sizes) {
                double& d = size->f.dataset.back();
                double& q = size->f.sqlite.back();
                d = std::min(d, timed(size->ds, op.kind));
                q = std::min(q, timed(size->sql, op.kind));
            }
    }
    for (auto& size : sizes) {
        size->f.dsFiltered = size->ds.filtered();
        size->f.sqlFiltered = size->sql.filtered();
    }
}

bool print(int rows, const Figures& f) {
    std::printf(
        "\n%d linhas de 6 campos; %d localizações e lookups; %d marcadores, edições,"
        " inserções e exclusões\n",
        rows, kLocates, kPerRecord);
    std::printf("%-14s %12s %12s %10s\n", "operação", "dataset ms", "sqlite ms", "razão");
    bool faster = true;
    for (size_t i = 0; i < operations().size(); ++i) {
        const double d = f.dataset[i], s = f.sqlite[i];
        std::printf("%-14s %12.1f %12.1f %9.2fx\n", operations()[i].name, d, s, s / d);
        if (d > s) faster = false;
    }
    std::printf("filtro: %d registros no dataset, %d no sqlite\n", f.dsFiltered, f.sqlFiltered);
    return faster;
}

}  // namespace

int main(int argc, char** argv) {
    const int factor = test::sizeFactor(argc, argv);
    QCoreApplication app(argc, argv);
    setRegional(FormatSettings::brazilian());

    std::vector<std::unique_ptr<Size>> sizes;
    sizes.push_back(std::make_unique<Size>(kBaseRows));
    if (factor > 1) sizes.push_back(std::make_unique<Size>(kBaseRows * factor));
    run(sizes, 5);
    const Figures& base = sizes.front()->f;
    bool faster = print(kBaseRows, base);
    bool bounded = true;
    if (factor > 1) {
        const Figures& big = sizes.back()->f;
        faster = print(kBaseRows * factor, big) && faster;
        const double limit = test::nLogNGrowth(kBaseRows, factor);
        std::printf("\ncrescimento de 1x para %dx (n·log n cresce %.1fx)\n", factor, limit);
        std::printf("%-14s %10s %10s\n", "operação", "dataset", "sqlite");
        for (size_t i = 0; i < operations().size(); ++i) {
            const double g = big.dataset[i] / base.dataset[i];
            std::printf("%-14s %9.1fx %9.1fx%s\n", operations()[i].name, g,
                        big.sqlite[i] / base.sqlite[i], g > limit ? "  ACIMA DE n·log n" : "");
            if (g > limit) bounded = false;
        }
    }
    std::printf("\npico de memória do processo: %.0f MiB\n", test::peakResident() / 1048576.0);
    if (!faster)
        std::printf("ATENÇÃO: o dataset ficou mais lento que o SQLite em alguma operação\n");
    if (!bounded) std::printf("ATENÇÃO: algum custo do dataset cresceu mais que n·log n\n");
    if (faster && bounded)
        std::printf("o dataset não ficou mais lento que o SQLite em nenhuma operação%s\n",
                    factor > 1 ? " e nenhum custo cresceu mais que n·log n" : "");
    return !bounded ? 3 : (!faster ? 2 : 0);
}
