/*
 * Answers a handful of ERP calls from fixture files, shaping the recorded data by the parameters
 * of the request. addQueryRoutes ties a responder to each call; those for clients, products and
 * production orders load a fixture, filter or sort its records and leave the paging to
 * JsonRoutes::page. The price table is paged here instead, because its items sit in a nested
 * member, and the two order calls look the order up among the fixtures and build a small status
 * reply. Nothing is kept between requests, so one request's filtering cannot affect the next. The
 * responders dereference request.param, so they need a request that was read as a JSON envelope.
 */
#include "erpsim/ConsultaRoutes.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <stdexcept>

#include "erpsim/JsonRoutes.h"
#include "erpsim/RouteValues.h"

namespace zefra::erpsim {

namespace {

// Reads and parses the file on each call, so the caller gets a value of its own to filter, sort or
// trim. A file that cannot be opened or parsed throws with its relative path, which keeps a
// fixture problem apart from an ERP fault.
JsonValue fixture(const QString& relative) {
    QFile file(fixturesFolder() + QStringLiteral("/json/") + relative);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("erpsim: no fixture " + relative).toStdString());
    auto value = parseJson(file.readAll());
    if (!value) throw std::runtime_error(("erpsim: bad fixture " + relative).toStdString());
    return *value;
}

using rotas::sameNumber;
using rotas::text;

// The fixture's records as a paged list.
PagedList listOf(const JsonValue& reply, const QString& member) {
    // asPagedList is given only the reply, so the member it reports is compared with the one the
    // caller expects. A fixture of another shape then throws here instead of being filtered on
    // fields it does not have.
    std::optional<PagedList> list = JsonRoutes::asPagedList(reply);
    if (!list || list->recordsMember != member)
        throw std::runtime_error(("erpsim: no list " + member).toStdString());
    return *list;
}

// Keeps the surviving records in their order and replaces only list.records. The predicate sees a
// record before it is moved away.
template <typename Keep>
void keepOnly(PagedList& list, Keep keep) {
    std::vector<JsonValue> kept;
    for (JsonValue& record : list.records)
        if (keep(record)) kept.push_back(std::move(record));
    list.records = std::move(kept);
}

SimReply clientes(const RecordedRequest& request) {
    PagedList list = listOf(fixture(QStringLiteral("geral/clientes/ListarClientes.json")),
                            QStringLiteral("clientes_cadastro"));
    // Null when the request has no clientesFiltro, and text is called with that null parent.
    const JsonValue* filtro = request.param->member(u"clientesFiltro");
    const QString codigo = text(filtro, "codigo_cliente_omie");
    const QString cnpj = text(filtro, "cnpj_cpf");
    // An empty filter is skipped, and a client must pass both when both are given.
    keepOnly(list, [&](const JsonValue& c) {
        if (!codigo.isEmpty() && !sameNumber(text(&c, "codigo_cliente_omie"), codigo)) return false;
        if (!cnpj.isEmpty() && text(&c, "cnpj_cpf") != cnpj) return false;
        return true;
    });
    return JsonRoutes::page(list, *request.param);
}

SimReply produtos(const RecordedRequest& request) {
    PagedList list = listOf(fixture(QStringLiteral("geral/produtos/ListarProdutos.json")),
                            QStringLiteral("produto_servico_cadastro"));
    const JsonValue& p = *request.param;
    const QString descricao = text(&p, "filtrar_apenas_descricao");
    const QString ean = text(&p, "ean");
    const QString inativo = text(&p, "inativo");
    const QString familia = text(&p, "filtrar_apenas_familia");
    const JsonValue* familiaValor = p.member(u"filtrar_apenas_familia");
    const JsonValue* porCodigo = p.member(u"produtosPorCodigo");
    keepOnly(list, [&](const JsonValue& r) {
        if (!descricao.isEmpty() && !likeErp(text(&r, "descricao"), descricao)) return false;
        if (!ean.isEmpty() && text(&r, "ean") != ean) return false;
        if (!inativo.isEmpty() && text(&r, "inativo") != inativo) return false;
        // The JSON type of the value picks the field: a number is compared with codigo_familia by
        // value, anything else with descricao_familia without regard to case. familia was read
        // from this same member, so familiaValor is not tested for null again.
        if (!familia.isEmpty()) {
            const bool numero = familiaValor->isNumber();
            if (numero && !sameNumber(text(&r, "codigo_familia"), familia)) return false;
            if (!numero && text(&r, "descricao_familia").compare(familia, Qt::CaseInsensitive))
                return false;
        }
        // The entries are alternatives, but inside one entry both codes must match where given: an
        // entry with codigo_produto 10 and another with codigo "A" keep product 10 and product A.
        // An entry with neither code matches any record, while an empty array matches none.
        if (porCodigo && porCodigo->isArray()) {
            bool any = false;
            for (const JsonValue& k : porCodigo->items()) {
                const QString id = text(&k, "codigo_produto"), cod = text(&k, "codigo");
                if ((id.isEmpty() || sameNumber(text(&r, "codigo_produto"), id)) &&
                    (cod.isEmpty() || text(&r, "codigo") == cod))
                    any = true;
            }
            if (!any) return false;
        }
        return true;
    });
    return JsonRoutes::page(list, p);
}

SimReply ordensProducao(const RecordedRequest& request) {
    PagedList list = listOf(fixture(QStringLiteral("produtos/op/ListarOrdemProducao.json")),
                            QStringLiteral("cadastros"));
    const JsonValue& p = *request.param;
    // An absent or malformed date gives an invalid QDate, which below means that this end of the
    // range is open.
    const QDate de = QDate::fromString(text(&p, "dDtConclusaoDe"), QStringLiteral("dd/MM/yyyy"));
    const QDate ate = QDate::fromString(text(&p, "dDtConclusaoAte"), QStringLiteral("dd/MM/yyyy"));
    // Both ends are inclusive. Once either is given, orders without a readable conclusion date
    // drop out; with neither, they stay.
    if (de.isValid() || ate.isValid()) {
        keepOnly(list, [&](const JsonValue& op) {
            const QDate d = QDate::fromString(text(op.member(u"outrasInf"), "dConclusao"),
                                              QStringLiteral("dd/MM/yyyy"));
            return d.isValid() && (!de.isValid() || d >= de) && (!ate.isValid() || d <= ate);
        });
    }
    // Compared as numbers, so 9 comes before 10, which text order would reverse. Text that is no
    // number counts as 0.
    auto codigo = [](const JsonValue& op) {
        return text(op.member(u"identificacao"), "nCodOP").toLongLong();
    };
    const bool desc = text(&p, "ordem_decrescente") == QLatin1String("S");
    // Sorting comes before paging, so that pages are cut from the whole ordered list. Equal codes
    // keep their fixture order in both directions.
    std::stable_sort(list.records.begin(), list.records.end(),
                     [&](const JsonValue& a, const JsonValue& b) {
                         return desc ? codigo(a) > codigo(b) : codigo(a) < codigo(b);
                     });
    return JsonRoutes::page(list, p);
}

// Empty, non-numeric or out-of-range text gives the fallback. A zero or negative number is
// returned as read, so the caller has to clamp it.
int intParam(const JsonValue& p, const char* name, int fallback) {
    bool ok = false;
    const int n = text(&p, name).toInt(&ok);
    return ok ? n : fallback;
}

SimReply itensTabela(const RecordedRequest& request) {
    const JsonValue& p = *request.param;
    // Both values are raised to at least 1: the size is a divisor below, and the page number sets
    // the offset of the first item.
    const int pagina = std::max(1, intParam(p, "nPagina", 1));
    const int tamanho = std::max(1, intParam(p, "nRegPorPagina", 50));
    const QString codigo = text(&p, "nCodTabPreco");
    // Passing the code through toLongLong lets only a number into the path: "007" opens 7.json,
    // and text that is no number looks for 0.json.
    const QString file = QStringLiteral("produtos/tabelaprecos/ListarTabelaItens/") +
                         QString::number(codigo.toLongLong()) + QStringLiteral(".json");
    // A table without a fixture gets the ERP's fault for a page without records; fixture() would
    // throw.
    if (!QFile::exists(fixturesFolder() + QStringLiteral("/json/") + file))
        return noRecordsFault(pagina);
    JsonValue reply = fixture(file);
    JsonValue* dados = reply.member(u"listaTabelaPreco");
    JsonValue* itens = dados ? dados->member(u"itensTabela") : nullptr;
    const int total = itens ? itens->size() : 0;
    // Rounds up: 101 items at 50 per page give (101 + 49) / 50 = 3 pages, and no items give 0.
    const int paginas = (total + tamanho - 1) / tamanho;
    // When itens is null or empty, paginas is 0 and pagina is at least 1, so this return also
    // protects the dereference below.
    if (pagina > paginas) return noRecordsFault(pagina);
    // itens points into reply, so the page is cut in place; page 3 at 50 per page starts at item
    // 100. total was taken before the cut, while nRegistros is read after it and counts this page
    // alone.
    itens->keepRange((pagina - 1) * tamanho, tamanho);
    reply.set(QStringLiteral("nPagina"), JsonValue::number(pagina));
    reply.set(QStringLiteral("nTotPaginas"), JsonValue::number(paginas));
    reply.set(QStringLiteral("nRegistros"), JsonValue::number(itens->size()));
    reply.set(QStringLiteral("nTotRegistros"), JsonValue::number(total));
    return jsonReply(reply);
}

// Goes by the codigo_pedido inside each file, not by the file name, and parses files until one
// matches. An unreadable file met on the way throws.
bool pedidoExiste(const QString& codigo) {
    const QDir folder(fixturesFolder() + QStringLiteral("/json/produtos/pedido/ConsultarPedido"));
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const JsonValue pedido = fixture(QStringLiteral("produtos/pedido/ConsultarPedido/") + name);
        const JsonValue* pv = pedido.member(u"pedido_venda_produto");
        if (sameNumber(text(pv ? pv->member(u"cabecalho") : nullptr, "codigo_pedido"), codigo))
            return true;
    }
    return false;
}

// The handler keeps the pointer, not a copy of the text, so descricao must outlive it; the string
// literals passed by addQueryRoutes do.
Handler statusPedido(const char* descricao) {
    return [descricao](const RecordedRequest& request) -> std::optional<SimReply> {
        const QString codigo = text(&*request.param, "codigo_pedido");
        if (!pedidoExiste(codigo))
            return faultReply(
                QStringLiteral("SOAP-ENV:Client-103"),
                QStringLiteral("ERROR: Pedido não cadastrado para o Código [%1] !").arg(codigo));
        JsonValue reply = JsonValue::object();
        reply.insert(QStringLiteral("codigo_pedido"), JsonValue::number(codigo));
        reply.insert(QStringLiteral("codigo_pedido_integracao"), JsonValue::string({}));
        reply.insert(QStringLiteral("codigo_status"), JsonValue::string(QStringLiteral("0")));
        reply.insert(QStringLiteral("descricao_status"),
                     JsonValue::string(QString::fromUtf8(descricao)));
        return jsonReply(reply);
    };
}

}  // namespace

// The pieces between the "%" signs must appear in order without overlapping. For "%AB%C" and
// "XABYC" the pieces are "", "AB" and "C": "AB" is found at 1 and ends at 3, before the final "C"
// at 4, so it matches.
bool likeErp(const QString& value, const QString& pattern) {
    const QStringList pieces = pattern.split(QLatin1Char('%'));
    if (pieces.size() == 1) return value == pattern;
    // A leading or trailing "%" makes the first or last piece empty, which any value starts and
    // ends with.
    if (!value.startsWith(pieces.first()) || !value.endsWith(pieces.last())) return false;
    qsizetype at = pieces.first().size();
    const qsizetype end = value.size() - pieces.last().size();
    // Stops the two ends from sharing characters: "aba" starts with "ab" and ends with "ba", but
    // for "ab%ba" at is 2 and end is 1.
    if (at > end) return false;
    // Taking the earliest place for a piece leaves the most room for those after it. "%%" gives an
    // empty piece, which is found at once and moves nothing.
    for (int i = 1; i + 1 < pieces.size(); ++i) {
        const qsizetype found = value.indexOf(pieces[i], at);
        if (found < 0 || found + pieces[i].size() > end) return false;
        at = found + pieces[i].size();
    }
    return true;
}

// Only registers the responders; fixtures are opened when a request arrives, so a missing file
// shows up then and not here. The two order calls share a path and differ by call name and success
// text.
void addQueryRoutes(ErpSimulator& sim) {
    JsonRoutes& json = sim.json();
    json.setResponder(QStringLiteral("/api/v1/geral/clientes/"), QStringLiteral("ListarClientes"),
                      clientes);
    json.setResponder(QStringLiteral("/api/v1/geral/produtos/"), QStringLiteral("ListarProdutos"),
                      produtos);
    json.setResponder(QStringLiteral("/api/v1/produtos/op/"), QStringLiteral("ListarOrdemProducao"),
                      ordensProducao);
    json.setResponder(QStringLiteral("/api/v1/produtos/tabelaprecos/"),
                      QStringLiteral("ListarTabelaItens"), itensTabela);
    json.setResponder(QStringLiteral("/api/v1/produtos/pedido/"),
                      QStringLiteral("TrocarEtapaPedido"),
                      statusPedido("Etapa alterada com sucesso!"));
    json.setResponder(QStringLiteral("/api/v1/produtos/pedido/"),
                      QStringLiteral("AlterarPedFaturado"),
                      statusPedido("Pedido alterado com sucesso!"));
}

}  // namespace zefra::erpsim
