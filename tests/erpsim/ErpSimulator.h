#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "erp/json/JsonValue.h"

namespace zefra::erpsim {

class JsonRoutes;

// One request as the simulator received it.
struct RecordedRequest {
    std::string method;
    std::string path;    // without the query
    std::string target;  // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;
    QByteArray body;
    int remotePort = 0;  // the client's port: equal ports mean one kept connection

    // From the body when it is a JSON envelope, else from the SOAPAction header.
    QString call;
    QString appKey;
    QString appSecret;
    std::optional<JsonValue> param;  // the envelope's param[0]

    // First header of that name (without regard to case); empty when absent.
    std::string header(const std::string& name) const;
    bool isJsonCall() const { return param.has_value(); }
};

// What the simulator answers.
struct SimReply {
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    QByteArray body;
    std::vector<std::pair<std::string, std::string>> headers;
    int delayMs = 0;  // waits this long (real time) before answering
    enum class Drop {
        None,
        ResetBeforeReply,  // resets the TCP connection instead of answering
        CutBody,           // sends the status, headers and half the body, then closes
    } drop = Drop::None;
};

// A handler answers a request or passes it on (nothing).
using Handler = std::function<std::optional<SimReply>(const RecordedRequest&)>;

// --- Replies the real ERP gives.
SimReply jsonReply(const JsonValue& value, int status = 200);
SimReply jsonReply(const QByteArray& body, int status = 200);
// {"faultstring": ..., "faultcode": ...}, HTTP 500 as the ERP sends nearly every fault.
SimReply faultReply(const QString& faultcode, const QString& faultstring, int status = 500);
// "SOAP-ENV:Client-5113": no (more) records for the page.
SimReply noRecordsFault(int page);
// "SOAP-ENV:Client-6": the same call again too soon.
SimReply redundantFault(int seconds);
// The block after abuse, with HTTP 425.
SimReply blockedFault(int seconds);
// "SOAP-ENV:Server" "Broken response from Application Server", HTTP 500.
SimReply brokenResponseFault();
// Any status with an empty body (429 "Too many requests", say).
SimReply emptyReply(int status);
// A web server's HTML error page.
SimReply htmlNotFound();
SimReply slow(SimReply reply, int delayMs);
SimReply resetConnection();
SimReply cutReply(SimReply reply);

// A loopback HTTPS server standing in for the ERP, run in-process on a thread
// of its own. Each request is recorded, then answered by, in this order: the
// scripted queue (front first, for its call or for any call), the handlers
// (longest path prefix first; among equal prefixes the one added last), and
// finally an HTML 404.
class ErpSimulator {
public:
    struct Options {
        // Serve a certificate that the test CA did not sign.
        bool untrustedCertificate = false;
        // Serve a certificate of the test CA issued for another host name.
        bool otherHostCertificate = false;
        // Answer the JSON API from these fixtures (tests/erpsim/fixtures/json by default).
        QString jsonFixtures;
        // Keep answering JSON calls from the fixtures once a test scripts
        // replies; by default scripting switches them off.
        bool fixturesWithScript = false;
        // Read request bodies slowly, as a server behind a slow line: after
        // every 64 KiB this pause (real time), and once, after the first
        // 64 KiB, this longer stall.
        int bodyReadPauseMs = 0;
        int bodyReadStallMs = 0;
    };
    ErpSimulator();
    explicit ErpSimulator(Options options);
    ~ErpSimulator();
    ErpSimulator(const ErpSimulator&) = delete;
    ErpSimulator& operator=(const ErpSimulator&) = delete;

    int port() const { return port_; }
    QString host() const;         // "127.0.0.1:<port>"
    QString baseAddress() const;  // "https://127.0.0.1:<port>"
    // The PEM file of the test CA, which signed the simulator's certificate.
    static QString caFile();

    void addHandler(const std::string& pathPrefix, Handler handler);
    // Scripted replies, used up by the next requests for `call` (any call when
    // empty). The first one switches the JSON fixtures off unless the options
    // asked to keep them, so a request past the script gets a fault naming it.
    void enqueue(SimReply reply, const QString& call = {});
    void enqueue(std::vector<SimReply> replies, const QString& call = {});
    void clearQueue();
    // What Options::fixturesWithScript asks, for a simulator already made.
    void useFixturesWithScript();

    std::vector<RecordedRequest> requests() const;
    int requestCount() const;
    void clearRequests();

    // The JSON API routes, answering from fixture files and from records set by tests.
    JsonRoutes& json();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

// The fixtures folder of the simulator in the source tree.
QString fixturesFolder();

}  // namespace zefra::erpsim
