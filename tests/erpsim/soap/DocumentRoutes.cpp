// The order, invoice and fiscal-document services' lists, each in its own
// paging style, filtered as far as the program's requests filter.
#include <QDate>

#include "erpsim/soap/SoapSimRoutes.h"

namespace zefra::erpsim::soapsim {

namespace {

QString localName(const pugi::xml_node& n) {
    const QString name = QString::fromUtf8(n.name());
    return name.mid(name.indexOf(QLatin1Char(':')) + 1);
}

pugi::xml_node child(const pugi::xml_node& n, const QString& name) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && localName(c) == name) return c;
    return {};
}

// The text at a path of nested elements ("ide/dEmi").
QString valueAt(const pugi::xml_node& n, const QString& path) {
    pugi::xml_node at = n;
    for (const QString& step : path.split(QLatin1Char('/'))) at = child(at, step);
    return QString::fromUtf8(at.text().get()).trimmed();
}

QDate dateOf(const QString& text) {
    return QDate::fromString(text.left(10), QStringLiteral("dd/MM/yyyy"));
}

// Whether the record's date lies in the range the request's two elements
// give; an element not sent leaves that side open.
bool inRange(const pugi::xml_node& rec, const QString& recordDate, const pugi::xml_node& req,
             const QString& from, const QString& to) {
    const QDate date = dateOf(valueAt(rec, recordDate));
    const QDate first = dateOf(valueAt(req, from));
    const QDate last = dateOf(valueAt(req, to));
    if ((first.isValid() || last.isValid()) && !date.isValid()) return false;
    return (!first.isValid() || date >= first) && (!last.isValid() || date <= last);
}

bool sameIfAsked(const pugi::xml_node& rec, const QString& recordPath, const pugi::xml_node& req,
                 const QString& element) {
    const QString asked = valueAt(req, element);
    return asked.isEmpty() || valueAt(rec, recordPath) == asked;
}

// Orders changed (or, never changed, included) from the date on.
bool orderFilter(const pugi::xml_node& rec, const pugi::xml_node& req) {
    const QString stamp = valueAt(rec, QStringLiteral("infoCadastro/dAlt")).isEmpty()
                              ? QStringLiteral("infoCadastro/dInc")
                              : QStringLiteral("infoCadastro/dAlt");
    return inRange(rec, stamp, req, QStringLiteral("filtrar_por_data_de"),
                   QStringLiteral("filtrar_por_data_ate"));
}

// Invoices by direction and issue date.
bool invoiceFilter(const pugi::xml_node& rec, const pugi::xml_node& req) {
    return sameIfAsked(rec, QStringLiteral("ide/tpNF"), req, QStringLiteral("tpNF")) &&
           inRange(rec, QStringLiteral("ide/dEmi"), req, QStringLiteral("dEmiInicial"),
                   QStringLiteral("dEmiFinal"));
}

// Receipt items by the receipt's issue date.
bool receiptItemFilter(const pugi::xml_node& rec, const pugi::xml_node& req) {
    return inRange(rec, QStringLiteral("dDtEmissaoCupom"), req, QStringLiteral("dDtEmisDe"),
                   QStringLiteral("dDtEmisAte"));
}

Route list(const char* path, const char* operation, const char* request, const char* response,
           const char* file, const char* record, Paging paging,
           std::function<bool(const pugi::xml_node&, const pugi::xml_node&)> filter = nullptr) {
    return {QString::fromLatin1(path),
            QString::fromLatin1(operation),
            QString::fromLatin1(request),
            QString::fromLatin1(response),
            Kind::Paged,
            QString::fromLatin1(file),
            QString::fromLatin1(record),
            {},
            {},
            std::move(paging),
            std::move(filter)};
}

}  // namespace

const std::vector<Route>& documentRoutes() {
    static const std::vector<Route> table = [] {
        const Paging inboundPaging{"nPagina",       "nRegistrosPorPagina", "nPagina",
                                   "nTotalPaginas", "nRegistros",          "nTotalRegistros"};
        // The purchase-order search repeats its request's elements and sends two counters.
        const Paging searchPaging{
            "nPagina",
            "nRegsPorPagina",
            {},
            "nTotalPaginas",
            {},
            "nTotalRegistros",
            {"nPagina", "nRegsPorPagina", "lApenasImportadoApi", "lExibirPedidosPendentes",
             "lExibirPedidosFaturados", "lExibirPedidosRecebidos", "lExibirPedidosCancelados",
             "lExibirPedidosEncerrados", "dDataInicial", "dDataFinal"}};
        std::vector<Route> t = {
            list("/api/v1/produtos/pedido/", "ListarPedidos", "pvpListarRequest",
                 "pvpListarResponse", "pedidos.xml", "pedido_venda_produto", kPaginaPaging,
                 orderFilter),
            list("/api/v1/produtos/etapafat/", "ListarEtapasFaturamento", "etaproListarRequest",
                 "etaproListarResponse", "etapas.xml", "cadastros", kPaginaPaging),
            list("/api/v1/produtos/nfconsultar/", "ListarNF", "nfListarRequest", "nfListarResponse",
                 "notas.xml", "nfCadastro", kPaginaPaging, invoiceFilter),
            list("/api/v1/produtos/cupomfiscalconsultar/", "CuponsItens", "cfcItensRequest",
                 "cfcItensResponse", "itens.xml", "itens", kNPaginaPaging, receiptItemFilter),
            list("/api/v1/produtos/notaentrada/", "ListarNotaEnt", "neListarRequest",
                 "neListarResponse", "notas.xml", "notas", inboundPaging),
            list("/api/v1/produtos/pedidocompra/", "PesquisarPedCompra",
                 "com_pedido_pesquisar_request", "com_pedido_pesquisar_response", "pedidos.xml",
                 "pedidos_pesquisa", searchPaging),
            list("/api/v1/produtos/tabelaprecos/", "ListarTabelasPreco", "tprListarRequest",
                 "tprListarResponse", "tabelas.xml", "listaTabelasPreco", kNPaginaPaging),
            list("/api/v1/produtos/tabelaprecos/", "ListarTabelaItens", "tprItensListarRequest",
                 "tprItensListarResponse", "itens.xml", "listaTabelaPreco", kNPaginaPaging),
            list("/api/v1/produtos/op/", "ListarOrdemProducao", "copListarRequest",
                 "copListarResponse", "ordens.xml", "cadastros", kPaginaPaging),
            list("/api/v1/servicos/os/", "ListarOS", "osListarRequest", "osListarResponse",
                 "ordens.xml", "osCadastro", kPaginaPaging),
            list("/api/v1/servicos/contrato/", "ListarContratos", "csListarRequest",
                 "csListarResponse", "contratos.xml", "contratoCadastro", kPaginaPaging),
        };
        // One price table's items, paged inside the table they belong to.
        Route& items = t[7];
        items.kind = Kind::PagedInside;
        items.keys = {"nCodTabPreco", "cCodIntTabPreco"};
        items.notFound =
            QStringLiteral("ERROR: Tabela de preço não cadastrada para o Código [%1] !");
        items.innerList = QStringLiteral("itensTabela");
        return t;
    }();
    return table;
}

}  // namespace zefra::erpsim::soapsim
