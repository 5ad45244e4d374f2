// 50 pages of 200 product records shaped like the ERP's product register
// (times a size factor: "bench_json_rows 10" also runs 500 pages): parsed,
// flattened into TTabelaOmie rows and filled into a client dataset, against a
// bare parse of the same bytes. Prints both times (processor time, best of
// several runs) and their ratio, and what the rows and the dataset hold on
// the heap against the reply bytes (goal for both: at most 3).
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "erp/json/JsonValue.h"
#include "erp/json/OmieAcesso.h"
#include "erp/json/TTabelaOmie.h"
#include "platform/dataset/ClientDataSet.h"
#include "support/Measure.h"

using namespace zefra;

namespace {

constexpr int kPages = 50;
// With kPages this makes 10,000 records at the base size; bareParse is told the product of the two
// and stops the program if the replies hold another number.
constexpr int kPerPage = 200;

// Derives everything from n, so the same pages come out each time. The nested lists vary in
// length: n = 7 has three characteristics (7 % 4), one image (7 % 3) and one tag (7 % 2).
// ordered_json keeps the fields in the order they are set here.
nlohmann::ordered_json product(int n) {
    nlohmann::ordered_json p;
    p["aliquota_cofins"] = 0;
    p["aliquota_ibpt"] = 0;
    p["aliquota_icms"] = 18;
    p["aliquota_pis"] = 0;
    p["altura"] = 0.1 * (n % 7);
    p["bloqueado"] = "N";
    p["bloquear_exclusao"] = "N";
    // Made as an array explicitly: a default json value is null, so a product without entries
    // would otherwise carry null in place of an empty list. The same goes for imagens and tags.
    auto caracteristicas = nlohmann::ordered_json::array();
    for (int c = 0; c < n % 4; ++c)
        caracteristicas.push_back(
            {{"cCodIntCaract", ""},
             {"cConteudo", "Valor " + std::to_string(c)},
             {"cExibirItemNF", "N"},
             {"cExibirItemPedido", "N"},
             {"cExibirOrdemProd", "N"},
             {"cNomeCaract", c == 0 ? "Cor" : "Atributo " + std::to_string(c)},
             {"nCodCaract", 2486200 + c}});
    p["caracteristicas"] = caracteristicas;
    p["cest"] = "";
    p["cfop"] = "5.102";
    p["codInt_familia"] = "";
    char code[16];
    // The number is padded to at least five digits and grows when needed: 42 gives PRD00042, and
    // 100000, the last record at factor 10, gives PRD100000, which still fits the buffer.
    std::snprintf(code, sizeof code, "PRD%05d", n);
    p["codigo"] = code;
    p["codigo_beneficio"] = "";
    p["codigo_familia"] = 2486100 + n % 12;
    p["codigo_produto"] = 2485869 + n;
    p["codigo_produto_integracao"] = "";
    p["csosn_icms"] = "";
    p["cst_cofins"] = "";
    p["cst_icms"] = "";
    p["cst_pis"] = "";
    p["dadosIbpt"] = {{"aliqEstadual", 0}, {"aliqFederal", 0}, {"aliqMunicipal", 0}, {"chave", ""},
                      {"fonte", ""},       {"valido_ate", ""}, {"versao", ""}};
    // Every fifth product carries a longer text with accented letters and a line break, which dump
    // writes as the escapes \r\n, so a parser has to unescape it.
    p["descr_detalhada"] = n % 5 == 0 ? "Descrição detalhada do produto\r\ncom duas linhas" : "";
    p["descricao"] = "Cabo Flexível " + std::to_string(n % 50) + " mm² Azul";
    p["descricao_familia"] = "Cabos e fios";
    p["dias_crossdocking"] = 0;
    p["dias_garantia"] = 90;
    p["ean"] = "789" + std::to_string(1000000000 + n);
    p["estoque_minimo"] = 5;
    p["exibir_descricao_nfe"] = "N";
    p["exibir_descricao_pedido"] = "N";
    auto imagens = nlohmann::ordered_json::array();
    for (int i = 0; i < n % 3; ++i)
        imagens.push_back({{"url_imagem", "https://imagens.exemplo.com.br/" + std::string(code) +
                                              "-" + std::to_string(i) + ".jpg"}});
    p["imagens"] = imagens;
    p["importado_api"] = "N";
    p["info"] = {{"dAlt", "02/12/2026"}, {"dInc", "10/01/2025"}, {"hAlt", "09:12:44"},
                 {"hInc", "14:20:01"},   {"uAlt", "P000012345"}, {"uInc", "P000012345"}};
    p["inativo"] = n % 17 == 0 ? "S" : "N";
    p["indicador_escala"] = "";
    p["largura"] = 0;
    p["lead_time"] = 0;
    p["marca"] = "Condulux";
    p["modelo"] = "";
    p["ncm"] = "8544.49.00";
    p["obs_internas"] = "";
    p["origem_mercadoria"] = "0";
    p["peso_bruto"] = 0.25;
    p["peso_liq"] = 0.2;
    p["profundidade"] = 0;
    p["quantidade_estoque"] = n % 40;
    p["recomendacoes_fiscais"] = {{"cupom_fiscal", "S"},
                                  {"id_cest", ""},
                                  {"id_preco_tabelado", 0},
                                  {"market_place", "N"},
                                  {"origem_mercadoria", 0}};
    p["red_base_cofins"] = 0;
    p["red_base_icms"] = 0;
    p["red_base_pis"] = 0;
    auto tags = nlohmann::ordered_json::array();
    if (n % 2) tags.push_back({{"tag", "cabos"}});
    p["tags"] = tags;
    p["tipoItem"] = "00";
    p["unidade"] = "UN";
    p["valor_unitario"] = 10.5 + n % 100;
    return p;
}

std::vector<QByteArray> makePages(int count) {
    std::vector<QByteArray> pages;
    for (int page = 1; page <= count; ++page) {
        nlohmann::ordered_json reply;
        reply["pagina"] = page;
        reply["total_de_paginas"] = count;
        reply["registros"] = kPerPage;
        reply["total_de_registros"] = count * kPerPage;
        auto records = nlohmann::ordered_json::array();
        // Numbers run on across the pages: page 1 holds products 1 to 200 and page 2 starts at (2
        // - 1) * 200 + 0 + 1 = 201.
        for (int i = 0; i < kPerPage; ++i)
            records.push_back(product((page - 1) * kPerPage + i + 1));
        reply["produto_servico_cadastro"] = records;
        pages.push_back(QByteArray::fromStdString(reply.dump()));
    }
    return pages;
}

// Gives the processor time in seconds. Each parsed page is freed before the next one is read, so
// the time covers building and releasing the trees while only one is alive.
double bareParse(const std::vector<QByteArray>& pages, int records) {
    const double start = test::cpuMs();
    size_t count = 0;
    for (const QByteArray& page : pages) {
        const auto reply = nlohmann::json::parse(page.constBegin(), page.constEnd());
        count += reply["produto_servico_cadastro"].size();
    }
    // Besides checking the pages, this uses the parsed result, so the work being timed can't be
    // left out as having no effect.
    if (count != static_cast<size_t>(records)) std::abort();
    return (test::cpuMs() - start) / 1000;
}

// What the rows and the filled dataset hold on the heap: the rows before the
// fill, the dataset after it (the fill lets each row go once appended), and
// the most both held together while it ran.
struct Held {
    qint64 rows = 0, dataSet = 0, together = 0;
    int records = 0, columns = 0;
};

// Works in two modes. With a null pointer it samples the heap during the fill; with a pointer it
// stores the processor time there and leaves the sampling out, so that it doesn't weigh on the
// time.
Held rowsAndDataSet(const std::vector<QByteArray>& pages, double* seconds) {
    const qint64 before = test::heapInUse();
    const double start = test::cpuMs();
    Held held;
    // Declared outside the block that holds the table, so it outlives the rows and the heap
    // reading after the block counts the dataset without them.
    TClientDataSet dataSet;
    qint64 afterRows = 0, most = 0;
    {
        TTabelaOmie tabela;
        for (const QByteArray& page : pages) {
            const auto reply = parseJson(page);
            const JsonValue* records = fJArr(&*reply, QStringLiteral("produto_servico_cadastro"));
            for (const JsonValue& record : records->items())
                tabela.Linhas().push_back(tabela.NovaLinha(record));
        }
        // Taken after the last reply has gone out of scope and before the dataset gets a record.
        // It also starts the peak, in case the fill never rises above it.
        afterRows = most = test::heapInUse();
        int posted = 0;
        if (!seconds)  // the heap is sampled in untimed runs only
            dataSet.AfterPost = [&](TClientDataSet&) {
                // Samples after every 256th record, so 10,000 records give 39 samples, the last at
                // 9,984; the reading after the fill covers the end. The handler refers to posted,
                // so records must be posted only within this block.
                if (++posted % 256 == 0) most = std::max(most, test::heapInUse());
            };
        tabela.PreencheDataSet(dataSet, {});
        most = std::max(most, test::heapInUse());
    }  // the table goes, as a query's does when it returns
    // Read after the table is gone and before the dataset is, so the time includes freeing the
    // table but not the dataset.
    if (seconds) *seconds = (test::cpuMs() - start) / 1000;
    const qint64 afterFill = test::heapInUse();
    // The heap figures are differences from the reading at the start, so the reply bytes and
    // whatever else was already allocated don't count.
    held.rows = afterRows - before;
    held.dataSet = afterFill - before;
    held.together = most - before;
    held.records = dataSet.RecordCount();
    held.columns = dataSet.FieldCount();
    return held;
}

struct Figures {
    int pages = 0;
    qint64 bytes = 0;
    // Seconds, started far above a real run so that the first measurement replaces them in
    // std::min.
    double bare = 1e9, ours = 1e9;
    Held held;
};

Figures measure(int pages, int runs) {
    Figures f;
    f.pages = pages;
    // Built once and outside the timing; both sides then parse the same bytes in every run.
    const std::vector<QByteArray> replies = makePages(pages);
    for (const QByteArray& p : replies) f.bytes += p.size();
    f.held = rowsAndDataSet(replies, nullptr);  // the heap figures of a first, untimed run
    for (int run = 0; run < runs; ++run) {
        // The caches are cleared before each side, so the second one doesn't gain from pages the
        // first has just read.
        test::evictCaches();
        f.bare = std::min(f.bare, bareParse(replies, pages * kPerPage));
        test::evictCaches();
        double seconds = 0;
        rowsAndDataSet(replies, &seconds);
        f.ours = std::min(f.ours, seconds);
    }
    return f;
}

constexpr double kMiB = 1048576.0;

bool print(const Figures& f) {
    const double ratio = f.ours / f.bare;
    // Judged by the peak held together during the fill, not by the final size: 20 MiB of replies
    // and a peak of 50 MiB give 2.5, which passes.
    const double memory = static_cast<double>(f.held.together) / static_cast<double>(f.bytes);
    std::printf("\njson_rows: %d pages x %d records, %.1f MiB of replies, %d rows x %d columns\n",
                f.pages, kPerPage, f.bytes / kMiB, f.held.records, f.held.columns);
    std::printf("  bare parse (nlohmann::json):              %8.1f ms\n", f.bare * 1000);
    std::printf("  parse + TTabelaOmie rows + filled dataset: %8.1f ms\n", f.ours * 1000);
    std::printf("  time ratio: %.2f (goal: at most 3)\n", ratio);
    std::printf(
        "  heap held: rows %.1f MiB before the fill, dataset %.1f MiB after it,"
        " both at most %.1f MiB together\n",
        f.held.rows / kMiB, f.held.dataSet / kMiB, f.held.together / kMiB);
    std::printf("  memory ratio: %.2f x the reply bytes (goal: at most 3)\n", memory);
    return ratio <= 3 && memory <= 3;
}

}  // namespace

int main(int argc, char** argv) {
    const int factor = test::sizeFactor(argc, argv);
    QCoreApplication app(argc, argv);
    const Figures base = measure(kPages, 5);
    bool ok = print(base);
    if (factor > 1) {
        const Figures big = measure(kPages * factor, 3);
        // print comes first in the condition, so the larger size is reported even when the base
        // size has missed a goal.
        ok = print(big) && ok;
        // Here memory is the rows before the fill plus the dataset after it, not the peak. From
        // 10,000 to 100,000 records n log n grows 10 * 5 / 4 = 12.5 times. The growth is only
        // printed; the exit code depends on the two goals at each size.
        std::printf(
            "\ngrowth from 1x to %dx (n log n grows %.1fx): time %.1fx, held memory %.1fx\n",
            factor, test::nLogNGrowth(kPages * kPerPage, factor), big.ours / base.ours,
            static_cast<double>(big.held.rows + big.held.dataSet) /
                static_cast<double>(base.held.rows + base.held.dataSet));
    }
    std::printf("process peak memory: %.0f MiB\n", test::peakResident() / kMiB);
    return ok ? 0 : 1;
}
