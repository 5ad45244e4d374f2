#include "erpsim/ErpSimulator.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <QString>
#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "erpsim/JsonRoutes.h"
#include "erpsim/TestCertificates.h"

namespace zefra::erpsim {

namespace {

// Meant for header names, which HTTP compares without regard to case. The sizes are checked first
// because std::equal reads as many characters from b as a has. The casts are needed because
// tolower is undefined for negative values other than EOF, which a plain char can hold.
bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

JsonValue faultObject(const QString& faultcode, const QString& faultstring) {
    JsonValue fault = JsonValue::object();
    fault.insert(QStringLiteral("faultstring"), JsonValue::string(faultstring));
    fault.insert(QStringLiteral("faultcode"), JsonValue::string(faultcode));
    return fault;
}

// Sets param for any body that is a JSON object, and isJsonCall depends on that. Any other body,
// including a JSON array, leaves param unset and takes the call name from the SOAPAction header.
void fillEnvelope(RecordedRequest& r) {
    if (auto parsed = parseJson(r.body); parsed && parsed->isObject()) {
        auto text = [&](const char* name) {
            const JsonValue* v = parsed->member(QLatin1String(name));
            // Numbers are taken as text too; a member that is absent, null, an object or an array
            // reads as empty.
            return v && v->isScalar() && !v->isNull() ? v->text() : QString();
        };
        r.call = text("call");
        r.appKey = text("app_key");
        r.appSecret = text("app_secret");
        // Only the first element counts. A missing param, one that is not an array and an empty
        // array all become an empty object, so handlers of JSON calls can look up members without
        // a special case.
        if (const JsonValue* param = parsed->member(u"param"); param && param->isArray()) {
            r.param = param->isEmpty() ? JsonValue::object() : param->at(0);
        } else {
            r.param = JsonValue::object();
        }
        return;
    }
    // A SOAP call names its operation in SOAPAction ("urn:x#Operation", ".../Operation" or,
    // as the ERP's services register it, ".../?WSDLOperation").
    std::string action = r.header("SOAPAction");
    // The quotes go first, or the closing one would stay on the name. "urn:x#Incluir" is then cut
    // after "#" to "Incluir", and ".../?WSDLIncluir" after the last "/" to "?WSDLIncluir", which
    // loses its first five characters below. A value without a separator is used whole.
    action.erase(std::remove(action.begin(), action.end(), '"'), action.end());
    if (const auto cut = action.find_last_of("#/"); cut != std::string::npos)
        action = action.substr(cut + 1);
    if (action.rfind("?WSDL", 0) == 0) action = action.substr(5);
    r.call = QString::fromStdString(action);
}

// Resets the connection that carries `req`: the socket is closed with a zero
// linger (which sends a TCP RST) by putting /dev/null in its place, so the
// server's later reads and writes on that descriptor harm nothing.
void resetConnection(const httplib::Request& req) {
    if (!req.ssl) return;
    const int fd = SSL_get_fd(req.ssl);
    if (fd < 0) return;
    linger zero{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &zero, sizeof zero);
    // dup2 closes the socket and reuses its number in one step, so no other thread can be given
    // that number in between. If /dev/null cannot be opened, the socket stays as it is and the
    // client gets the status that serve sets.
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull < 0) return;
    ::dup2(devNull, fd);
    ::close(devNull);
}

}  // namespace

std::string RecordedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (sameText(key, name)) return value;
    return {};
}

SimReply jsonReply(const JsonValue& value, int status) {
    return jsonReply(value.toJson(), status);
}

// The bytes are sent as given, without being parsed, so a test can also send a body that is not
// valid JSON.
SimReply jsonReply(const QByteArray& body, int status) {
    SimReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

SimReply faultReply(const QString& faultcode, const QString& faultstring, int status) {
    return jsonReply(faultObject(faultcode, faultstring), status);
}

SimReply noRecordsFault(int page) {
    return faultReply(QStringLiteral("SOAP-ENV:Client-5113"),
                      QStringLiteral("ERROR: Não existem registros para a página [%1]!").arg(page));
}

// The seconds appear in the text alone: no waiting time is enforced, and the next request is
// answered as usual.
SimReply redundantFault(int seconds) {
    return faultReply(
        QStringLiteral("SOAP-ENV:Client-6"),
        QStringLiteral(
            "ERROR: Consumo redundante detectado. Aguarde %1 segundos para tentar novamente "
            "(REDUNDANT).")
            .arg(seconds));
}

// The status is passed explicitly because faultReply would send 500. As with redundantFault, no
// block is kept afterwards.
SimReply blockedFault(int seconds) {
    return faultReply(
        QStringLiteral("SOAP-ENV:Client-8"),
        QStringLiteral("API bloqueada por consumo indevido. Tente novamente em %1 segundos.")
            .arg(seconds),
        425);
}

SimReply brokenResponseFault() {
    return faultReply(QStringLiteral("SOAP-ENV:Server"),
                      QStringLiteral("Broken response from Application Server"));
}

// The content type is changed because SimReply's default would announce JSON for a body that has
// none.
SimReply emptyReply(int status) {
    SimReply reply;
    reply.status = status;
    reply.contentType = "text/plain";
    return reply;
}

// Also what serve falls back on when neither the script nor a handler answers.
SimReply htmlNotFound() {
    SimReply reply;
    reply.status = 404;
    reply.contentType = "text/html; charset=utf-8";
    reply.body =
        "<!DOCTYPE html>\n<html><head><title>404 Not Found</title></head>\n<body><h1>Not Found</h1>"
        "<p>The requested URL was not found on this server.</p><hr><address>Apache Server at "
        "app.omie.com.br Port 443</address></body></html>\n";
    return reply;
}

// Changes only the delay, so it combines with the other builders: slow(cutReply(reply), 200) waits
// 200 ms and then sends half of the body.
SimReply slow(SimReply reply, int delayMs) {
    reply.delayMs = delayMs;
    return reply;
}

// Only marks the reply; the overload that takes the request does the closing when serve reaches
// it. Any delay is still waited out first.
SimReply resetConnection() {
    SimReply reply;
    reply.drop = SimReply::Drop::ResetBeforeReply;
    return reply;
}

SimReply cutReply(SimReply reply) {
    reply.drop = SimReply::Drop::CutBody;
    return reply;
}

// The folder is fixed at compile time: ZEFRA_ERPSIM_FIXTURES has to expand to a string literal for
// QStringLiteral to accept it.
QString fixturesFolder() {
    return QStringLiteral(ZEFRA_ERPSIM_FIXTURES);
}

// Kept behind a pointer whose address does not change, since the server's callbacks hold that
// pointer. It must outlive the listening thread, which the simulator's destructor ensures by
// joining first.
struct ErpSimulator::Impl {
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    std::unique_ptr<JsonRoutes> json;

    // Guards the members below it once the server runs. It is mutable so that const readers can
    // lock it.
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::vector<RecordedRequest> requests;
    // Each entry pairs a call name with its reply; an empty name serves any call.
    std::deque<std::pair<QString, SimReply>> queue;
    struct Route {
        std::string prefix;
        Handler handler;
        int order;
    };
    std::vector<Route> routes;
    int nextOrder = 0;
    // Entries are not removed when a connection closes, so a number here may be stale or belong to
    // something else by now. The destructor checks each one before using it.
    std::set<int> connections;  // descriptors that carried requests
    bool fixturesWithScript = false;

    // Takes the first entry that fits, not strictly the front one. With replies queued for "A" and
    // then for any call, a request for "B" takes the second and leaves the first waiting for "A".
    // The reply is moved out before erase destroys its entry.
    std::optional<SimReply> scripted(const QString& call) {
        std::lock_guard lock(mutex);
        for (auto it = queue.begin(); it != queue.end(); ++it) {
            if (it->first.isEmpty() || it->first == call) {
                SimReply reply = std::move(it->second);
                queue.erase(it);
                return reply;
            }
        }
        return std::nullopt;
    }

    // Returns copies, so handlers run without the lock and a route added meanwhile cannot disturb
    // the loop in serve. "/api/v1/geral/" is tried before "/api/" because it is longer, and for
    // equal prefixes the higher order, added later, comes first.
    std::vector<Route> routesFor(const std::string& path) {
        std::lock_guard lock(mutex);
        std::vector<Route> matching;
        for (const Route& r : routes)
            if (path.compare(0, r.prefix.size(), r.prefix) == 0) matching.push_back(r);
        std::sort(matching.begin(), matching.end(), [](const Route& a, const Route& b) {
            return a.prefix.size() != b.prefix.size() ? a.prefix.size() > b.prefix.size()
                                                      : a.order > b.order;
        });
        return matching;
    }

    // False when the simulator is stopping.
    bool waitFor(int delayMs) {
        // The lock is released while waiting, so a delayed reply does not hold up other requests.
        // wait_for returns the value of stopped: false once the time has run out, true as soon as
        // the simulator stops, even if that happened before the wait began.
        std::unique_lock lock(mutex);
        return !stopping.wait_for(lock, std::chrono::milliseconds(delayMs),
                                  [this] { return stopped; });
    }

    // For routes where the server has already read the body into the request. The slow-reading
    // route collects the body itself and calls the other overload.
    void serve(const httplib::Request& req, httplib::Response& res) { serve(req, res, req.body); }

    void serve(const httplib::Request& req, httplib::Response& res, const std::string& body) {
        RecordedRequest record;
        record.method = req.method;
        record.path = req.path;
        record.target = req.target;
        for (const auto& [key, value] : req.headers) record.headers.emplace_back(key, value);
        record.body = QByteArray::fromStdString(body);
        record.remotePort = req.remote_port;
        fillEnvelope(record);
        {
            // Recorded before an answer is chosen or delayed, so a test can see the request while
            // its reply is still pending, and also when the connection is then reset.
            std::lock_guard lock(mutex);
            requests.push_back(record);
            if (req.ssl) connections.insert(SSL_get_fd(req.ssl));
        }

        // The scripted reply leaves the queue here, so it is used up even if it ends in a reset or
        // a cut body.
        std::optional<SimReply> reply = scripted(record.call);
        if (!reply) {
            // A handler that returns nothing passes the request to the next, less specific one.
            for (const Route& route : routesFor(record.path)) {
                reply = route.handler(record);
                if (reply) break;
            }
        }
        if (!reply) reply = htmlNotFound();

        // When the simulator stops during the delay, the prepared reply is dropped so that this
        // thread can finish.
        if (reply->delayMs > 0 && !waitFor(reply->delayMs)) return;
        if (reply->drop == SimReply::Drop::ResetBeforeReply) {
            resetConnection(req);
            // The server still writes a response after this returns; with the socket replaced, it
            // goes to /dev/null.
            res.status = 500;
            return;
        }
        res.status = reply->status;
        for (const auto& [key, value] : reply->headers) res.set_header(key, value);
        if (reply->drop == SimReply::Drop::CutBody) {
            const std::string body = reply->body.toStdString();
            const size_t half = body.size() / 2;
            // The full size is announced but only half is written: for 100 bytes the client is
            // promised 100 and gets 50. The next call comes with offset 50 and returns false,
            // which makes the server give up the connection. A one-byte body has a half of 0, so
            // none of it is sent. The lambda owns a copy of the body because it runs after serve
            // has returned.
            res.set_content_provider(
                body.size(), reply->contentType,
                [body, half](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset == 0 && half > 0) return sink.write(body.data(), half);
                    return false;  // closes the connection with the body half sent
                });
            return;
        }
        res.set_content(reply->body.toStdString(), reply->contentType);
    }
};

ErpSimulator::ErpSimulator() : ErpSimulator(Options{}) {}

// The order of the steps matters: handlers are in place before any request can arrive, and both
// throws come before the thread exists, so a failed construction leaves no thread to join.
ErpSimulator::ErpSimulator(Options options) : impl_(std::make_unique<Impl>()) {
    // A client that gives up on a slow reply leaves the server writing to a
    // closed socket; that must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);

    const TestCertificates& certificates = TestCertificates::instance();
    // If both options are set, the untrusted certificate wins. The one for another host is served
    // with the ordinary server key, so it has to be issued for that key.
    if (options.untrustedCertificate)
        impl_->server = std::make_unique<httplib::SSLServer>(certificates.untrustedCertificate(),
                                                             certificates.untrustedKey());
    else if (options.otherHostCertificate)
        impl_->server = std::make_unique<httplib::SSLServer>(certificates.otherHostCertificate(),
                                                             certificates.serverKey());
    else
        impl_->server = std::make_unique<httplib::SSLServer>(certificates.serverCertificate(),
                                                             certificates.serverKey());
    if (!impl_->server->is_valid())
        throw std::runtime_error("erpsim: SSL server could not be set up");
    // Up to 1000 requests may share one connection, which may stay idle for 10 seconds between
    // them. Tests can then recognise a reused connection by its equal remotePort.
    impl_->server->set_keep_alive_max_count(1000);
    impl_->server->set_keep_alive_timeout(10);

    auto serve = [impl = impl_.get()](const httplib::Request& req, httplib::Response& res) {
        impl->serve(req, res);
    };
    if (options.bodyReadPauseMs > 0 || options.bodyReadStallMs > 0) {
        // A small receive buffer, so the client's bytes wait for the server
        // instead of piling up in the kernel.
        impl_->server->set_socket_options([](socket_t sock) {
            // Setting options of our own replaces the library's defaults, so those are applied
            // here first. The buffer size set on the listening socket carries over to the
            // connections it accepts.
            httplib::default_socket_options(sock);
            const int size = 64 * 1024;
            setsockopt(sock, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        });
        // With a content reader the handler receives the body piece by piece as it comes off the
        // connection, which is what makes pausing in the middle possible.
        impl_->server->Post(".*", [impl = impl_.get(), pause = options.bodyReadPauseMs,
                                   stall = options.bodyReadStallMs](
                                      const httplib::Request& req, httplib::Response& res,
                                      const httplib::ContentReader& reader) {
            constexpr std::size_t kChunk = 64 * 1024;
            std::string body;
            std::size_t unpaused = 0;
            bool stalled = false;
            const bool whole = reader([&](const char* data, std::size_t length) {
                body.append(data, length);
                // Pieces come in any size, so the bytes not yet paused for are carried over: two
                // pieces of 40 KiB cause one pause and leave 16 KiB, while a single piece of 130
                // KiB causes two pauses.
                for (unpaused += length; unpaused >= kChunk; unpaused -= kChunk) {
                    // The stall is added to the first pause only: a stall of 2000 and a pause of
                    // 50 give waits of 2050, 50, 50 and so on.
                    const int wait = stalled ? pause : stall + pause;
                    stalled = true;
                    // Returning false ends the reading when the simulator stops.
                    if (wait > 0 && !impl->waitFor(wait)) return false;
                }
                return true;
            });
            // A body that did not arrive whole is neither recorded nor answered from the script or
            // the handlers.
            if (whole) impl->serve(req, res, body);
        });
    } else {
        impl_->server->Post(".*", serve);
    }
    impl_->server->Get(".*", serve);

    impl_->json = std::make_unique<JsonRoutes>(options.jsonFixtures.isEmpty()
                                                   ? fixturesFolder() + QStringLiteral("/json")
                                                   : options.jsonFixtures);
    // Registered first and with a short prefix, so any handler a test adds for "/api/" or a longer
    // path is asked before the fixtures.
    addHandler("/api/",
               [json = impl_->json.get()](const RecordedRequest& r) { return json->handle(r); });

    impl_->fixturesWithScript = options.fixturesWithScript;

    // Bound here and not in the thread, so that port_ is known and a failure can throw before the
    // constructor returns.
    port_ = impl_->server->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("erpsim: no free port on 127.0.0.1");
    impl_->thread = std::thread([server = impl_->server.get()] { server->listen_after_bind(); });
    // stop() does nothing to a server whose loop has not started yet, so a
    // simulator destroyed at once would wait forever on its thread.
    for (int i = 0; i < 5000 && !impl_->server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ErpSimulator::~ErpSimulator() {
    {
        // The flag is set under the lock so that a thread in waitFor cannot test it, miss the
        // change and then go to sleep without being woken.
        std::lock_guard lock(impl_->mutex);
        impl_->stopped = true;
        // A worker keeps a kept-alive connection open until its client goes
        // away or the keep-alive time runs out; shut the ones still ours so
        // stopping does not wait for that. A descriptor closed and reused
        // meanwhile is left alone unless it is again a connection to this server.
        for (const int fd : impl_->connections) {
            sockaddr_in local{};
            socklen_t size = sizeof local;
            if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) == 0 &&
                local.sin_family == AF_INET && ntohs(local.sin_port) == port_)
                ::shutdown(fd, SHUT_RDWR);
        }
    }
    // Wakes replies still waiting out their delay; otherwise stopping could take as long as the
    // longest of them.
    impl_->stopping.notify_all();
    impl_->server->stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

QString ErpSimulator::host() const {
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

QString ErpSimulator::baseAddress() const {
    return QStringLiteral("https://") + host();
}

QString ErpSimulator::caFile() {
    return TestCertificates::instance().caFile();
}

// May be called while the server runs: the new route counts from the next lookup, and a request
// already going through its handlers keeps the list it copied.
void ErpSimulator::addHandler(const std::string& pathPrefix, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes.push_back({pathPrefix, std::move(handler), impl_->nextOrder++});
}

void ErpSimulator::enqueue(SimReply reply, const QString& call) {
    std::lock_guard lock(impl_->mutex);
    impl_->queue.emplace_back(call, std::move(reply));
    // clearQueue does not undo this, so after scripting, the fixtures stay off until they are
    // enabled again, as useFixturesWithScript does.
    if (!impl_->fixturesWithScript) impl_->json->setFixturesEnabled(false);
}

// Queues the replies one by one in their order, so a request arriving midway can already take the
// first. An empty vector changes nothing and leaves the fixtures as they were.
void ErpSimulator::enqueue(std::vector<SimReply> replies, const QString& call) {
    for (SimReply& reply : replies) enqueue(std::move(reply), call);
}

// Setting the flag as well as enabling the fixtures matters, since the next enqueue would
// otherwise switch them off again.
void ErpSimulator::useFixturesWithScript() {
    std::lock_guard lock(impl_->mutex);
    impl_->fixturesWithScript = true;
    impl_->json->setFixturesEnabled(true);
}

void ErpSimulator::clearQueue() {
    std::lock_guard lock(impl_->mutex);
    impl_->queue.clear();
}

// Returns a copy, so the test can go through it while further requests are being recorded.
std::vector<RecordedRequest> ErpSimulator::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

int ErpSimulator::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<int>(impl_->requests.size());
}

void ErpSimulator::clearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->requests.clear();
}

// The reference is valid as long as the simulator lives, and this class's lock does not cover what
// is done through it.
JsonRoutes& ErpSimulator::json() {
    return *impl_->json;
}

}  // namespace zefra::erpsim
