#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "erpsim/ErpSimulator.h"

namespace zefra::erpsim {

// How a list call names its paging members.
enum class PagingStyle {
    Pagina,   // "pagina", "registros_por_pagina" in; "pagina", "total_de_paginas",
              // "registros", "total_de_registros" out
    NPagina,  // "nPagina", "nRegPorPagina" in; "nPagina", "nTotPaginas", "nRegistros",
              // "nTotRegistros" out
};

// A list call answered page by page.
struct PagedList {
    QString recordsMember;  // "produto_servico_cadastro", say
    PagingStyle style = PagingStyle::Pagina;
    std::vector<JsonValue> records;
    // The reply's shape: its members in order (paging members and the records
    // member included, their values replaced per page). Empty: the paging
    // members, then the records.
    JsonValue shape = JsonValue::object();
    int defaultPageSize = 50;
};

// The JSON API of the simulator: requests are JSON envelopes posted to
// /api/v1/<area>/<service>/; the call name picks the answer. In this order:
//  1. a responder or paged list a test set for (path, call);
//  2. the fixture "<fixtures>/<area>/<service>/<call>.json": a reply holding
//     "total_de_paginas" or "nTotPaginas" is a list, paged by the request's
//     paging parameters (the first array member holds the records); any other
//     reply is sent as it stands, whatever the parameters;
//  3. the folder "<fixtures>/<area>/<service>/<call>/": single-record lookups;
//     the first file (by name) whose members agree with every scalar of the
//     request's param that the file also holds is sent; none gives the ERP's
//     "Client-105" fault;
//  4. otherwise a fault naming the unknown call.
// Requests that are no JSON envelope but carry SOAPAction or an XML body are
// passed on to other handlers.
class JsonRoutes {
public:
    explicit JsonRoutes(QString fixturesFolder);

    void setResponder(const QString& path, const QString& call, Handler handler);
    void setReply(const QString& path, const QString& call, SimReply reply);
    void setPagedList(const QString& path, const QString& call, PagedList list);
    void clear();
    // Whether calls no responder takes are answered from the fixture files
    // (on by default). Off, such a call gets a fault that names it, so a test
    // never reads a reply it did not script.
    void setFixturesEnabled(bool enabled);
    // The calls answered so because the fixtures were off.
    QStringList unanswered() const;

    std::optional<SimReply> handle(const RecordedRequest& request);

    // One page of `list` for the paging parameters of `param`.
    static SimReply page(const PagedList& list, const JsonValue& param);
    // A fixture reply as a paged list, when it is one.
    static std::optional<PagedList> asPagedList(const JsonValue& reply);

private:
    std::optional<SimReply> fromFixtures(const RecordedRequest& request);

    QString fixtures_;
    bool fixturesEnabled_ = true;
    QStringList unanswered_;
    mutable std::mutex mutex_;
    std::map<std::pair<QString, QString>, Handler> responders_;
};

}  // namespace zefra::erpsim
