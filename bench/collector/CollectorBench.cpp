// A stock count as a large warehouse makes it: a 100,000-line Windows-1252
// collector file of 40,000 codes (every product counted once by its code and
// once by its EAN, some codes quoted) against 20,000 products with positions
// in the loopback simulator, read, compared, posted (1,000 differences) and
// logged on SQLite. The baseline, in the same run against a simulator of its
// own: the file summed in a hash map, the same requests through the bare SOAP
// layer, and one bare reconnect of the data module per file code (the
// comparison reconnects once per code). Prints each stage's time, both totals
// and the ratio (goal: at most 2).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "apps/coletor/Coletor.h"
#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "erp/soap/registers/SOAPAjusteEstoque.h"
#include "erp/soap/registers/SOAPConsultaEstoque.h"
#include "erp/soap/registers/SOAPProdutosCadastro.h"
#include "erp/soap/registers/SOAPResumoEstoque.h"
#include "erp/soap/registers/UFuncoesSOAP.h"
#include "erpsim/soap/SoapSimServer.h"
#include "platform/ini/TextCodec.h"
#include "platform/regional/Regional.h"
#include "platform/soap/SoapPoster.h"
#include "platform/ui/UserInterface.h"
#include "support/ScopedErpEndpoint.h"

using namespace zefra;

namespace {

constexpr int kProducts = 20000;
// Must stay five times kProducts: collectorFile writes five lines per product into exactly this
// many slots. With fewer slots lines would overwrite one another; with more, some would stay
// empty.
constexpr int kLines = 100000;
// Products 0 to 999 get a balance of 4 in the simulator while the file counts 5 of each, so each
// needs an adjustment of 1. main expects this many postings.
constexpr int kDifferences = 1000;
// The stock location in the requests. The same number is typed into the positions XML in
// fillSimulator, so the two change together.
constexpr qint64 kLocal = 4152890;

// Dialogs answered by nobody: the count's messages are not the measure.
class Silent : public UserInterface {
public:
    MsgResult message(const QString&, const QString&, MsgKind, MsgButtons) override {
        return MsgResult::Yes;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&, bool) override {
        return std::nullopt;
    }
    QStringList openFiles(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString selectFolder(const QString&, const QString&) override { return {}; }
    std::optional<Rgb> chooseColour(Rgb, const QString&) override { return std::nullopt; }
};

// Every seventh code holds a Ç, one byte in Windows-1252 and two in UTF-8, so a wrong decoding
// changes the key. Number 7 gives AÇO-00007, number 8 gives P-00008.
QString code(int i) {
    return (i % 7 == 0 ? QString::fromUtf8("AÇO-%1") : QStringLiteral("P-%1"))
        .arg(i, 5, 10, QLatin1Char('0'));
}
QString ean(int i) {
    return QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0'));
}

// Builds both replies from the same i: the id 100000 + i ties a position to its product, and the
// baseline posts its adjustments to the same ids.
void fillSimulator(erpsim::SoapSimulator& soap) {
    QByteArray products = "<r>", positions = "<r>";
    for (int i = 0; i < kProducts; ++i) {
        products += "<produto_servico_cadastro><codigo_produto>" + QByteArray::number(100000 + i) +
                    "</codigo_produto><codigo>" + code(i).toUtf8() +
                    "</codigo><descricao>Produto " + QByteArray::number(i) + "</descricao><ean>" +
                    ean(i).toUtf8() + "</ean><inativo>N</inativo></produto_servico_cadastro>";
        positions += "<produtos><nCodProd>" + QByteArray::number(100000 + i) +
                     "</nCodProd><nSaldo>" + (i < kDifferences ? "4" : "5") +
                     "</nSaldo><nCMC>2.5</nCMC><codigo_local_estoque>4152890</codigo_local_estoque>"
                     "</produtos>";
    }
    soap.setRecords(QStringLiteral("/api/v1/geral/produtos/"), QStringLiteral("produtos.xml"),
                    products + "</r>");
    soap.setRecords(QStringLiteral("/api/v1/estoque/consulta/"), QStringLiteral("posicoes.xml"),
                    positions + "</r>");
    soap.setCredentials(QStringLiteral("KEY"), QStringLiteral("SECRET"));
}

// Each product counted 5 times, 2 or 3 times by code and the rest by EAN,
// the lines spread through the file.
QByteArray collectorFile() {
    std::vector<QByteArray> lines(kLines);
    int n = 0;
    for (int i = 0; i < kProducts; ++i) {
        // Even products get 2 code lines and 3 EAN lines, odd ones 3 and 2, so a total of 5 comes
        // out only when both kinds are summed onto one product.
        const int byCode = 2 + i % 2;
        for (int k = 0; k < 5; ++k) {
            QString c = k < byCode ? code(i) : ean(i);
            // n is a multiple of 10 only at the first line (k = 0) of an even product, so the
            // quotes fall on codes and never on EANs: 10,000 lines in all.
            if (n % 10 == 0) c = QLatin1Char('"') + c + QLatin1Char('"');
            // 7919 shares no factor with 100,000, so each slot is hit exactly once: n = 1 goes to
            // slot 7919, n = 13 to 102947 - 100000 = 2947. With a common factor some slots would
            // be written twice and others left empty.
            lines[static_cast<size_t>((static_cast<long long>(n) * 7919) % kLines)] =
                *toWindows1252(c + QStringLiteral(";1"));
            ++n;
        }
    }
    QByteArray out;
    for (const QByteArray& l : lines) out += l + "\r\n";
    return out;
}

double seconds(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

// The same page requests the count makes, through the bindings alone.
template <class Ask>
void pages(Ask&& ask) {
    // total starts at 1 so that the first page is asked for before the real number is known; each
    // reply then sets it again. A reply of 0 pages ends the loop after that first request.
    for (int page = 1, total = 1; page <= total; ++page) total = int(ask(page));
}

// Does the count's stages by hand and files each time under the name collector uses, which is how
// main pairs the two columns. There is no log stage here. DM and the endpoint must be set before
// the call.
double baseline(const QString& file, erpsim::SoapSimulator& soap,
                std::map<QString, double>& stage) {
    QElapsedTimer all, t;
    all.start();

    t.start();
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    const QString text = fromWindows1252(f.readAll());
    // Codes and EANs are not joined, so the map ends with 40,000 keys, two per product, and its
    // size sets the number of reconnects in the comparison stage.
    QHash<QString, qint64> sums;
    for (QStringView line : QStringView(text).split(u"\r\n", Qt::SkipEmptyParts)) {
        // The quantity follows the last semicolon. The quotes are dropped from the part before it,
        // so quoted and plain lines of one code add to the same key.
        const qsizetype semi = line.lastIndexOf(u';');
        QString c = line.left(semi).toString();
        c.remove(QLatin1Char('"'));
        sums[c.toCaseFolded()] += line.mid(semi + 1).toLongLong();
    }
    stage["leitura"] = seconds(t);

    t.start();
    pages([&](int page) {
        InserirChave();
        SOAPProdutosCadastro::produto_servico_list_request r;
        r.Setpagina(page);
        r.Setregistros_por_pagina(100);
        r.Setapenas_importado_api(QStringLiteral("N"));
        r.Setfiltrar_apenas_omiepdv(QStringLiteral("N"));
        r.Setfiltrar_apenas_pdv(QStringLiteral("N"));
        r.Setexibir_caracteristicas(QStringLiteral("N"));
        r.Setinativo(QStringLiteral("N"));
        return SOAPProdutosCadastro::GetProdutosCadastroSoap(false, QString(), pSOAP_objHTTPRIO())
            ->ListarProdutos(r)
            ->total_de_paginas();
    });
    stage["produtos"] = seconds(t);
    t.start();
    pages([&](int page) {
        InserirChave();
        SOAPConsultaEstoque::ListarEstPosRequest r;
        r.SetnPagina(page);
        r.SetnRegPorPagina(100);
        r.SetdDataPosicao(QStringLiteral("15/12/2026"));
        r.SetcExibeTodos(QStringLiteral("N"));
        r.Setcodigo_local_estoque(kLocal);
        return SOAPConsultaEstoque::GetConsultaEstoqueSoap(false, QString(), pSOAP_objHTTPRIO())
            ->ListarPosEstoque(r)
            ->nTotPaginas();
    });
    stage["posicoes"] = seconds(t);

    t.start();
    for (int i = 0; i < sums.size(); ++i) DM->PConnectDB();
    stage["comparacao"] = seconds(t);

    t.start();
    // These are the products with a balance of 4, taken by number instead of found by comparing:
    // ids 100000 to 100999, one unit each, at the cost of 2.5 that the positions carry.
    for (int i = 0; i < kDifferences; ++i) {
        InserirChave();
        SOAPAjusteEstoque::estoque_mov_ajuste_cadastro r;
        r.Setcodigo_local_estoque(kLocal);
        r.Setid_prod(100000 + i);
        r.Setdata(QStringLiteral("15/12/2026"));
        r.Settipo(QStringLiteral("ENT"));
        r.Setquan(std::make_unique<TXSDecimal>(QStringLiteral("1")));
        r.Setvalor(std::make_unique<TXSDecimal>(QStringLiteral("2.5")));
        r.Setobs(QStringLiteral("AJUSTE VIA COLETOR"));
        r.Setorigem(QStringLiteral("AJU"));
        SOAPAjusteEstoque::GetAjusteEstoqueSoap(false, QString(), pSOAP_objHTTPRIO())
            ->IncluirAjusteEstoque(r);
    }
    stage["ajustes"] = seconds(t);
    (void)soap;
    return seconds(all);
}

// Runs the real count and splits its time by stage, listening to the progress texts. Returns the
// total in seconds, or -1 when the reading fails; posted then keeps the caller's value.
double collector(const QString& file, std::map<QString, double>& stage, int& posted) {
    coletor::TColetor c(*DM);
    QElapsedTimer all, t;
    QString current;
    // The progress texts mark where each stage begins.
    const std::vector<std::pair<QString, QString>> marks = {
        {QStringLiteral("Lendo arquivo"), QStringLiteral("leitura")},
        {QStringLiteral("Carregando produtos"), QStringLiteral("produtos")},
        {QStringLiteral("Carregando custo"), QStringLiteral("posicoes")},
        {QStringLiteral("Consultando produto no Omie: "), QStringLiteral("comparacao")},
        {QStringLiteral("Processando item"), QStringLiteral("ajustes")},
        {QStringLiteral("Aguarde gerando"), QStringLiteral("log")},
    };
    // Closes the running stage and opens the named one. Times are added, so a stage that comes
    // back keeps its earlier share; repeating the current name leaves the clock running, and an
    // empty name only closes.
    auto enter = [&](const QString& name) {
        if (name == current) return;
        if (!current.isEmpty()) stage[current] += seconds(t);
        current = name;
        t.start();
    };
    c.onProgresso = [&](const QString& text, int, int) {
        for (const auto& [prefix, name] : marks)
            if (text.startsWith(prefix)) {
                // The summary's and the log's texts are shared: the log comes after the posting.
                if (name == QLatin1String("log") && current != QLatin1String("ajustes")) return;
                enter(name);
            }
    };
    all.start();
    coletor::PedidoLeitura p;
    p.arquivo = file;
    p.data = QStringLiteral("15/12/2026");
    p.acao = coletor::acIgualar;
    p.itemLocal = coletor::fItemLocal({kLocal, QStringLiteral("Estoque Principal")});
    p.delimitador = QStringLiteral(";");
    // A line is a code, the delimiter and a quantity, hence columns 1 and 2. The file carries no
    // cost, and that column is given as 0.
    p.colCodigo = QStringLiteral("1");
    p.colQuantidade = QStringLiteral("2");
    p.colCusto = QStringLiteral("0");
    if (!c.LendoDados(p)) {
        std::fprintf(stderr, "a leitura falhou\n");
        return -1;
    }
    // Opened by hand so that the work before the first item text counts as posting, and because
    // the log text is accepted only while this stage is the current one.
    enter(QStringLiteral("ajustes"));
    c.AjustaDadosDoEstoque(p.data, p.acao, p.itemLocal);
    enter(QString());
    TClientDataSet& itens = *c.CDSItens();
    posted = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        if (!itens.FieldByName(QStringLiteral("codomie_ajuste")).AsString().isEmpty()) ++posted;
    return seconds(all);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    setRegional(FormatSettings::brazilian());
    Silent silent;
    setUi(&silent);
    QTemporaryDir folder;
    // Set before the data module is created, so that it and all that follows see the temporary
    // folder, which QTemporaryDir removes at the end.
    qputenv("ZEFRA_PROGRAM_DIR", folder.path().toUtf8());
    TDM dm;
    DM = &dm;
    dm.DataModuleCreate();
    pubAPP_KEY = QStringLiteral("KEY");
    pubAPP_SECRET = QStringLiteral("SECRET");

    const QString file = folder.filePath(QStringLiteral("coleta.txt"));
    {
        // The block closes the file, and so flushes it, before either side reads it.
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(collectorFile());
    }
    std::map<QString, double> ours, bare;
    int posted = 0;
    double oursTotal = 0, bareTotal = 0;
    {
        // A simulator per side, so the baseline doesn't meet the adjustments posted by the count.
        // The connection is closed inside the block, while the server at its other end still
        // exists.
        erpsim::SoapSimServer sim;
        fillSimulator(sim.soap());
        test::ScopedErpEndpoint endpoint(sim.server().baseAddress(),
                                         erpsim::ErpSimulator::caFile());
        oursTotal = collector(file, ours, posted);
        soap::closeSoapConnection();
    }
    {
        erpsim::SoapSimServer sim;
        fillSimulator(sim.soap());
        test::ScopedErpEndpoint endpoint(sim.server().baseAddress(),
                                         erpsim::ErpSimulator::caFile());
        bareTotal = baseline(file, sim.soap(), bare);
        soap::closeSoapConnection();
    }
    // silent and dm are locals, so the globals that point at them are cleared before they are
    // destroyed.
    setUi(nullptr);
    DM = nullptr;
    if (oursTotal < 0) return 1;

    std::printf("%d linhas, %d produtos, %d ajustes lançados\n", kLines, kProducts, posted);
    std::printf("%-12s %10s %10s %7s\n", "etapa", "coletor", "base", "razão");
    for (const char* name : {"leitura", "produtos", "posicoes", "comparacao", "ajustes", "log"}) {
        // operator[] yields 0 for a stage that a side lacks. The baseline has no log, so that row
        // prints dashes instead of dividing by zero.
        const double o = ours[QString::fromLatin1(name)], b = bare[QString::fromLatin1(name)];
        if (b > 0)
            std::printf("%-12s %9.2fs %9.2fs %7.2f\n", name, o, b, o / b);
        else
            std::printf("%-12s %9.2fs %10s %7s\n", name, o, "-", "-");
    }
    std::printf("%-12s %9.2fs %9.2fs %7.2f (meta: no máximo 2)\n", "total", oursTotal, bareTotal,
                oursTotal / bareTotal);
    // The exit code tells whether all 1,000 differences were posted; the time ratio is printed but
    // doesn't decide it.
    return posted == kDifferences ? 0 : 1;
}
