/*
 * Sends HTTPS POSTs over a kept libcurl connection and turns transport failures into HttpError. A
 * post checks the host, opens or keeps the handles, then runs the transfer in a polling loop while
 * callbacks fill a Transfer object on the stack. libcurl enforces the connect time-out; the loop
 * enforces the send and receive pauses and calls the progress hook. An exception from the transfer
 * closes the session before it reaches the caller.
 */
#include "platform/http/HttpsPost.h"

#include <curl/curl.h>

#include <mutex>

namespace zefra::http {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The pause between two looks at a running transfer: the precision of the
// send and receive time-outs and of the progress hook.
constexpr int kPollMs = 25;

// Sessions on several threads may open at the same moment; the once flag lets one of them run the
// set-up while the others wait for it to finish.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Sorts libcurl codes into the kinds a caller can word. Pauses that last too long and cancels by
// the progress hook are detected in the transfer loop and thrown there with their kind already
// set, so they do not pass through here.
HttpFailure classify(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpFailure::Dns;
        case CURLE_COULDNT_CONNECT:
            return HttpFailure::Connect;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::Timeout;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
            return HttpFailure::Certificate;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
            return HttpFailure::Tls;
        // An empty reply or one cut short counts as a reset too, since the connection ended before
        // the reply was whole.
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            return HttpFailure::Reset;
        case CURLE_ABORTED_BY_CALLBACK:
            return HttpFailure::Cancelled;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpFailure::InvalidUrl;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_BAD_CONTENT_ENCODING:
            return HttpFailure::Protocol;
        case CURLE_OUT_OF_MEMORY:
        case CURLE_FAILED_INIT:
            return HttpFailure::Setup;
        default:
            return HttpFailure::Other;
    }
}

// The state of one post, reached by the callbacks through their user pointer. The callbacks run
// inside curl_multi_perform on the calling thread, so the loop can read these fields without a
// lock.
struct Transfer {
    const HttpRequest* request = nullptr;
    HttpResponse response;
    bool statusSeen = false;
    // Until this is set the send and receive limits are not applied, so a slow handshake is judged
    // by the connect time-out alone.
    bool connected = false;
    curl_off_t sent = 0;  // body bytes handed to the connection so far
    // Moved forward when the connection is up, when body bytes go out and when header or body data
    // comes in; the time since then is the current pause.
    SteadyClock::time_point lastActivity;
};

// Returning the full count tells libcurl that the chunk was taken; a smaller number would end the
// transfer with a write error.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->response.body.append(data, static_cast<qsizetype>(size * count));
    t->lastActivity = SteadyClock::now();
    return size * count;
}

// libcurl hands over one header line per call, line end included. "Content-Type: text/xml" is
// stored as the pair "Content-Type" and "text/xml"; the blank line that closes the headers has no
// colon and is skipped.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * count)).trimmed();
    t->lastActivity = SteadyClock::now();
    if (line.startsWith("HTTP/")) {
        t->statusSeen = true;
        t->response.headers.clear();  // a new reply (after a "100 Continue", say)
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        t->response.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return size * count;
}

// Called once the connection is up (new or reused), just before the request goes out.
int onConnected(void* user, char*, char*, int, int) {
    auto* t = static_cast<Transfer*>(user);
    t->connected = true;
    t->lastActivity = SteadyClock::now();
    return CURL_PREREQFUNC_OK;
}

// Owns the list for the length of a transfer. libcurl does not copy it, so it must outlive the
// time the easy handle is in use.
struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    void add(const QByteArray& line) { list = curl_slist_append(list, line.constData()); }
};

}  // namespace

HttpError::HttpError(HttpFailure failure, HttpPhase phase, int libraryCode, const QString& detail)
    : EZefra(detail),
      failure_(failure),
      phase_(phase),
      libraryCode_(libraryCode),
      detail_(detail) {}

HttpTarget splitAddress(const QString& address) {
    QString rest = address.trimmed();
    if (const qsizetype scheme = rest.indexOf(QLatin1String("://")); scheme >= 0)
        rest = rest.mid(scheme + 3);
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    if (slash < 0) return {rest, QStringLiteral("/")};
    return {rest.left(slash), rest.mid(slash)};
}

struct HttpsSession::Handles {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    // The easy handle goes first because libcurl wants the multi handle cleaned up last. The null
    // tests cover an open that made only one of the two.
    ~Handles() {
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }
};

HttpsSession::HttpsSession() = default;
// Defined here, where Handles is a complete type, because the unique_ptr needs that to delete it.
HttpsSession::~HttpsSession() = default;

bool HttpsSession::isOpen() const {
    return handles_ != nullptr;
}

QString HttpsSession::host() const {
    return host_;
}

void HttpsSession::close() {
    handles_.reset();
    host_.clear();
}

void HttpsSession::open(const QString& host) {
    // The port is part of the comparison: "API.test" keeps the connection of "api.test", but
    // "api.test:8443" replaces it. An empty host does not match, so it makes new handles.
    if (handles_ && !host.isEmpty() && host.compare(host_, Qt::CaseInsensitive) == 0) return;
    close();
    globalInit();
    auto handles = std::make_unique<Handles>();
    handles->multi = curl_multi_init();
    handles->easy = curl_easy_init();
    if (!handles->multi || !handles->easy)
        throw HttpError(HttpFailure::Setup, HttpPhase::Sending, CURLE_FAILED_INIT,
                        QStringLiteral("curl init failed"));
    // Stored once both handles exist, so a failed open leaves the session closed with no host.
    handles_ = std::move(handles);
    host_ = host;
    ++handlesMade_;
}

HttpResponse HttpsSession::post(const HttpRequest& request) {
    const QString host = request.host.trimmed();
    // Checked before the session is touched, so a bad host raises without dropping the kept
    // connection. A slash would move part of the host into the path of the URL built later.
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char(' ')))
        throw HttpError(HttpFailure::InvalidUrl, HttpPhase::Sending, CURLE_URL_MALFORMAT,
                        QStringLiteral("invalid host '%1'").arg(request.host));
    open(host);
    try {
        return transfer(host, request);
    } catch (...) {
        close();  // whatever failed, the next post starts with a new connection
        throw;
    }
}

HttpResponse HttpsSession::transfer(const QString& host, const HttpRequest& request) {
    CURL* easy = handles_->easy;
    CURLM* multi = handles_->multi;
    // Options start from scratch on every post; the connection cache of the
    // multi handle survives the reset, which is what keeps the connection.
    curl_easy_reset(easy);

    Transfer t;
    t.request = &request;
    t.lastActivity = SteadyClock::now();
    char errorText[CURL_ERROR_SIZE] = {0};

    QString path = request.path.isEmpty() ? QStringLiteral("/") : request.path;
    const QByteArray url = QStringLiteral("https://%1%2").arg(host, path).toUtf8();
    HeaderList headers;
    for (const auto& [name, value] : request.headers) headers.add(name + ": " + value);
    // A POST body above 1 KiB would otherwise wait for "100 Continue".
    headers.add("Expect:");

    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The explicit size lets a body with zero bytes inside go out whole. libcurl keeps a pointer
    // to the body instead of copying it, so the request must stay unchanged until the transfer
    // ends.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.constData());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Zefra");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray caFile = request.trustedCaFile.toLocal8Bit();
    if (!caFile.isEmpty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.constData());
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(request.timeouts.connect.count()));
    // A redirect comes back to the caller as an ordinary reply with its 3xx status.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &onConnected);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, &t);

    curl_multi_add_handle(multi, easy);
    // Takes the easy handle off the multi handle on each way out, exceptions included. Being
    // declared after the Transfer, the error buffer and the header list, it is destroyed before
    // them, while the pointers libcurl holds are still valid. The next post could not add the
    // handle again if it were still attached.
    struct Detach {
        CURLM* multi;
        CURL* easy;
        ~Detach() { curl_multi_remove_handle(multi, easy); }
    } detach{multi, easy};

    const auto phase = [&t] { return t.statusSeen ? HttpPhase::Receiving : HttpPhase::Sending; };
    CURLcode result = CURLE_OK;
    bool done = false;
    while (!done) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            throw HttpError(HttpFailure::Other, phase(), CURLE_FAILED_INIT,
                            QStringLiteral("curl_multi_perform failed"));
        int queued = 0;
        // curl_multi_perform can return CURLM_OK although the transfer itself failed; the
        // transfer's own result arrives in this message.
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                result = message->data.result;
                done = true;
            }
        }
        if (done) break;

        curl_off_t sent = 0, received = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent);
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        // Bytes of the body going out are activity too: the limit is on the
        // longest pause, never on the whole upload.
        if (sent > t.sent) {
            t.sent = sent;
            t.lastActivity = SteadyClock::now();
        }
        if (t.connected) {
            // Picks the limit by what is still to go out: with 400 of 1000 body bytes sent the
            // send limit applies, at 1000 the receive limit. An empty body is under the receive
            // limit from the start.
            const bool sending = sent < request.body.size();
            const auto limit = sending ? request.timeouts.send : request.timeouts.receive;
            if (SteadyClock::now() - t.lastActivity > limit)
                throw HttpError(HttpFailure::Timeout, phase(), CURLE_OPERATION_TIMEDOUT,
                                sending ? QStringLiteral("send timed out")
                                        : QStringLiteral("receive timed out"));
        }
        // Called while connecting as well, so a cancel need not wait for the connection. The round
        // that finds the transfer done leaves the loop earlier, so the hook may not see the final
        // totals.
        if (request.progress && !request.progress(sent, received))
            throw HttpError(HttpFailure::Cancelled, phase(), CURLE_ABORTED_BY_CALLBACK,
                            QStringLiteral("cancelled"));
        // Wakes early when the socket has something to do; otherwise the pause bounds how late a
        // time-out or cancel is noticed.
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }

    if (result != CURLE_OK) {
        // libcurl does not fill the buffer for every error, so the general text for the code
        // stands in when it is empty.
        const QString detail =
            QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(result));
        throw HttpError(classify(result), phase(), result, detail);
    }
    long status = 0;
    if (curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
        t.response.status = static_cast<int>(status);
    // A member of a local is not moved by a plain return, so without the move the headers and body
    // would be copied.
    return std::move(t.response);
}

}  // namespace zefra::http
