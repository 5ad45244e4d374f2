/*
 * Answers the simulator's JSON calls, first from replies set by a test and then from fixture files
 * on disk. A request enters at handle, which looks up a responder by path and call name, then
 * falls back to fromFixtures, and turns whatever is left into a fault. Paged lists set by a test
 * and list fixtures both end in page, so both are cut into pages by the same rules. Fixture files
 * are read again on each request. One mutex guards the responders, the fixtures switch and the
 * list of unanswered calls, and it is not held while a responder runs or a file is read.
 */
#include "erpsim/JsonRoutes.h"

#include <QRegularExpression>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zefra::erpsim {

namespace {

struct PagingNames {
    QLatin1String pageIn, sizeIn, page, totalPages, records, totalRecords;
};

PagingNames namesOf(PagingStyle style) {
    if (style == PagingStyle::NPagina)
        return {QLatin1String("nPagina"),    QLatin1String("nRegPorPagina"),
                QLatin1String("nPagina"),    QLatin1String("nTotPaginas"),
                QLatin1String("nRegistros"), QLatin1String("nTotRegistros")};
    return {QLatin1String("pagina"),    QLatin1String("registros_por_pagina"),
            QLatin1String("pagina"),    QLatin1String("total_de_paginas"),
            QLatin1String("registros"), QLatin1String("total_de_registros")};
}

// A missing, non-scalar or unparsable parameter gives the fallback, not a fault, so a request
// without paging members still gets a page.
int intParam(const JsonValue& param, QLatin1String name, int fallback) {
    const JsonValue* v = param.member(name);
    if (!v || !v->isScalar()) return fallback;
    bool ok = false;
    const int n = v->text().trimmed().toInt(&ok);
    return ok ? n : fallback;
}

// Texts equal without regard to case, or numbers of equal value ("1287" and
// "000000000001287": the ERP pads order numbers).
bool sameValue(const QString& a, const QString& b) {
    // The tests run from strictest to loosest: text, then integers, then doubles, which make
    // "1.50" equal to "1.5".
    if (a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0) return true;
    bool okA = false, okB = false;
    const qlonglong na = a.trimmed().toLongLong(&okA), nb = b.trimmed().toLongLong(&okB);
    if (okA && okB) return na == nb;
    // Digit strings too long for an integer are codes (access keys): a double
    // would round two different ones to the same value.
    static const QRegularExpression digits(QStringLiteral("^\\s*\\d+\\s*$"));
    if (digits.match(a).hasMatch() || digits.match(b).hasMatch()) return false;
    const double da = a.trimmed().toDouble(&okA), db = b.trimmed().toDouble(&okB);
    return okA && okB && da == db;
}

// Flattens a value into (name, text) pairs. Items of an array take the array's name, and nulls are
// dropped: {"a":{"b":1},"c":[2,3]} gives b=1, c=2, c=3. A scalar at the top has no name and is
// left out.
void scalars(const JsonValue& value, const QString& name,
             std::vector<std::pair<QString, QString>>& out) {
    if (value.isObject()) {
        for (int i = 0; i < value.size(); ++i) scalars(value.at(i), value.name(i), out);
    } else if (value.isArray()) {
        for (const JsonValue& item : value.items()) scalars(item, name, out);
    } else if (!name.isEmpty() && !value.isNull()) {
        out.emplace_back(name, value.text());
    }
}

// Every value of a member of that name anywhere in `value`.
void valuesOf(const JsonValue& value, const QString& name, QStringList& out) {
    for (int i = 0; i < value.size(); ++i) {
        const JsonValue& child = value.at(i);
        if (value.isObject() && value.name(i) == name && child.isScalar()) out << child.text();
        valuesOf(child, name, out);
    }
}

// True unless some named value of the request is held by the reply only with other values. One
// equal value anywhere in the reply is enough for a name, and a request with no values agrees with
// every reply.
bool agrees(const JsonValue& reply, const JsonValue& param) {
    std::vector<std::pair<QString, QString>> wanted;
    scalars(param, {}, wanted);
    for (const auto& [name, value] : wanted) {
        QStringList held;
        valuesOf(reply, name, held);
        if (held.isEmpty()) continue;  // a flag or option the reply does not echo
        if (std::none_of(held.begin(), held.end(),
                         [&](const QString& h) { return sameValue(h, value); }))
            return false;
    }
    return true;
}

// A file that cannot be opened gives nullopt, so the caller can try its next source. One that
// opens but does not parse throws, so a broken fixture is not mistaken for an absent one.
std::optional<JsonValue> readFixture(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QString error;
    auto value = parseJson(f.readAll(), &error);
    if (!value)
        throw std::runtime_error(QStringLiteral("erpsim: %1: %2").arg(file, error).toStdString());
    return value;
}

// "/api/v1/geral/produtos/" -> "geral/produtos"
QString serviceFolder(const std::string& path) {
    QString p = QString::fromStdString(path);
    if (p.startsWith(QLatin1String("/api/v1/"))) p = p.mid(8);
    while (p.startsWith(QLatin1Char('/'))) p.remove(0, 1);
    while (p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}

// Keeps the names taken from a request from climbing out of the fixtures folder. A forward slash
// is let through because the service folder contains one, so fromFixtures checks the call name for
// it separately.
bool safeName(const QString& text) {
    return !text.isEmpty() && !text.contains(QLatin1String("..")) &&
           !text.contains(QLatin1Char('\\'));
}

}  // namespace

JsonRoutes::JsonRoutes(QString fixturesFolder) : fixtures_(std::move(fixturesFolder)) {}

// A second responder for the same path and call replaces the first.
void JsonRoutes::setResponder(const QString& path, const QString& call, Handler handler) {
    std::lock_guard lock(mutex_);
    responders_[{path, call}] = std::move(handler);
}

// Takes no lock itself: setResponder locks the mutex, which is not recursive. The reply is kept by
// value and copied for each request.
void JsonRoutes::setReply(const QString& path, const QString& call, SimReply reply) {
    setResponder(path, call, [reply](const RecordedRequest&) { return reply; });
}

void JsonRoutes::setPagedList(const QString& path, const QString& call, PagedList list) {
    setResponder(path, call,
                 [list = std::move(list)](const RecordedRequest& r) -> std::optional<SimReply> {
                     return page(list, *r.param);
                 });
}

// Only the responders go; the fixtures switch and the unanswered calls stay as they are.
void JsonRoutes::clear() {
    std::lock_guard lock(mutex_);
    responders_.clear();
}

SimReply JsonRoutes::page(const PagedList& list, const JsonValue& param) {
    const PagingNames names = namesOf(list.style);
    // Page numbers and sizes below 1 are raised to 1, which also keeps the division below from
    // dividing by zero.
    const int pageNumber = std::max(1, intParam(param, names.pageIn, 1));
    const int size = std::max(1, intParam(param, names.sizeIn, list.defaultPageSize));
    const int total = static_cast<int>(list.records.size());
    // Rounds up: 101 records at 50 a page give (101 + 49) / 50 = 3 pages, and page 3 starts at 100
    // and holds 1 record. An empty list gives 0 pages, so even page 1 gets the no-records fault.
    const int pages = (total + size - 1) / size;
    if (pageNumber > pages) return noRecordsFault(pageNumber);

    const int from = (pageNumber - 1) * size;
    const int count = std::min(size, total - from);
    JsonValue records = JsonValue::array();
    for (int i = from; i < from + count; ++i) records.append(list.records[static_cast<size_t>(i)]);

    // Starts from a copy of the shape, so members of the fixture that have nothing to do with
    // paging are sent with each page.
    JsonValue reply = list.shape.isObject() ? list.shape : JsonValue::object();
    reply.set(names.page, JsonValue::number(pageNumber));
    reply.set(names.totalPages, JsonValue::number(pages));
    reply.set(names.records, JsonValue::number(count));
    reply.set(names.totalRecords, JsonValue::number(total));
    reply.set(list.recordsMember, std::move(records));
    return jsonReply(reply);
}

std::optional<PagedList> JsonRoutes::asPagedList(const JsonValue& reply) {
    if (!reply.isObject()) return std::nullopt;
    PagedList list;
    if (reply.member(u"total_de_paginas"))
        list.style = PagingStyle::Pagina;
    else if (reply.member(u"nTotPaginas"))
        list.style = PagingStyle::NPagina;
    else
        return std::nullopt;
    // Only the first array counts as the records; later arrays stay in the shape and go out
    // unchanged on each page.
    for (int i = 0; i < reply.size(); ++i) {
        if (reply.at(i).isArray()) {
            list.recordsMember = reply.name(i);
            list.records = reply.at(i).items();
            break;
        }
    }
    if (list.recordsMember.isEmpty()) return std::nullopt;
    list.shape = reply;
    // The records now live in list.records, so the shape keeps just an empty array in their place
    // for page to fill.
    list.shape.set(list.recordsMember, JsonValue::array());
    return list;
}

std::optional<SimReply> JsonRoutes::fromFixtures(const RecordedRequest& request) {
    const QString folder = serviceFolder(request.path);
    if (!safeName(folder) || !safeName(request.call) || request.call.contains(QLatin1Char('/')))
        return std::nullopt;
    const QString base = fixtures_ + QLatin1Char('/') + folder + QLatin1Char('/') + request.call;

    // The single file wins over a folder of the same name, which is looked at only when the file
    // cannot be opened.
    if (auto reply = readFixture(base + QStringLiteral(".json"))) {
        if (auto list = asPagedList(*reply)) return page(*list, *request.param);
        return jsonReply(*reply);
    }
    const QDir lookups(base);
    if (lookups.exists()) {
        // Sorting by name makes the choice repeatable when several files agree with the request.
        for (const QFileInfo& file :
             lookups.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            auto reply = readFixture(file.filePath());
            if (reply && agrees(*reply, *request.param)) return jsonReply(*reply);
        }
        return faultReply(
            QStringLiteral("SOAP-ENV:Client-105"),
            QStringLiteral("ERROR: Não existem registros para os parâmetros informados!"));
    }
    return std::nullopt;
}

std::optional<SimReply> JsonRoutes::handle(const RecordedRequest& request) {
    if (!request.isJsonCall()) {
        // Returning nullopt leaves SOAP and XML requests to other handlers; anything else that is
        // no JSON call is answered here with a fault.
        if (!request.header("SOAPAction").empty() || request.body.trimmed().startsWith('<'))
            return std::nullopt;
        return faultReply(QStringLiteral("SOAP-ENV:Client-71"),
                          QStringLiteral("ERROR: Nenhum parâmetro foi recebido em WS_PARAMS!"));
    }
    // The responder is copied under the lock and called after it is released, so it may itself
    // call setReply or clear without a deadlock.
    Handler responder;
    {
        std::lock_guard lock(mutex_);
        const auto found = responders_.find({QString::fromStdString(request.path), request.call});
        if (found != responders_.end()) responder = found->second;
    }
    if (responder) {
        // A responder can decline a request by returning nullopt; the call then goes on as if none
        // had been set.
        if (auto reply = responder(request)) return reply;
    }
    {
        std::lock_guard lock(mutex_);
        if (!fixturesEnabled_) {
            unanswered_ << request.call;
            return faultReply(QStringLiteral("erpsim"),
                              QStringLiteral("Simulador: nenhuma resposta roteirizada para %1 "
                                             "(as respostas do teste acabaram)")
                                  .arg(request.call));
        }
    }
    if (auto reply = fromFixtures(request)) return reply;
    return faultReply(
        QStringLiteral("SOAP-ENV:Client-1"),
        QStringLiteral("ERROR: O método [%1] não existe neste serviço!").arg(request.call));
}

void JsonRoutes::setFixturesEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    fixturesEnabled_ = enabled;
}

// Returns a copy made under the lock, so the caller can read it while handle goes on adding calls.
QStringList JsonRoutes::unanswered() const {
    std::lock_guard lock(mutex_);
    return unanswered_;
}

}  // namespace zefra::erpsim
