#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "erpsim/soap/StockLedger.h"

namespace zefra::erpsim {

// One SOAP request as the server received it.
struct SoapSimRequest {
    QString path;
    QByteArray soapAction;  // the header as sent, quotes included
    QByteArray contentType;
    QByteArray body;
};

struct SoapSimReply {
    int status = 200;
    QByteArray contentType = "text/xml; charset=utf-8";
    QByteArray body;
    int delayMs = 0;     // how long the server waits before answering
    bool reset = false;  // the connection is reset instead of answered
};

// What the simulator saw of one call, for the tests' assertions.
struct SoapCall {
    QString path;
    QString operation;  // from the SOAPAction header
    QByteArray soapAction;
    QByteArray body;
    QString appKey;
    QString appSecret;
    QString keyNamespace;     // namespace of the app_key header element
    QString secretNamespace;  // namespace of the app_secret header element
    QString formError;        // why the request was refused; empty when well formed
    // The element names, in order, of the request part (the operation's one child).
    QStringList partElements;
    // The text of one element of the request part ("codigo_produto").
    QString partValue(const QString& element) const;
};

enum class SoapFaultMode {
    None,
    SoapFault,        // a SOAP fault, HTTP 500
    Http500,          // HTTP 500 with an HTML page
    Timeout,          // an answer slower than any client waits
    Reset,            // the call is taken, then the connection reset before any reply
    TooManyRequests,  // HTTP 429 "Too Many Requests", the ERP's rate limit
    Refused,          // a write answered with codigo_status "5" and the text as its
                      // descricao_status; nothing is done
};

// The ERP's SOAP services as the program calls them: routes by service path
// and SOAPAction, checks the key headers and the body form of RPC/encoded
// requests, answers from fixture records (paging the lists) and records every
// call. Knows nothing of the client's bindings: its own table says what each
// operation takes and answers. The server thread handles requests while the
// test thread reads the calls: every public member locks.
class SoapSimulator {
public:
    // Records are read from fixtureRoot/<service path below /api/v1/>/<file>.
    explicit SoapSimulator(QString fixtureRoot = defaultFixtureRoot());

    static QString defaultFixtureRoot();

    // The host part of the namespaces the requests must use ("127.0.0.1:PORT").
    void setHost(const QString& host);
    void setCredentials(const QString& key, const QString& secret);

    SoapSimReply handle(const SoapSimRequest& request);

    // Replaces the records a service answers from (the XML of a fixture file:
    // one root element holding the records).
    void setRecords(const QString& path, const QString& file, const QByteArray& xml);
    // The n-th call (1-based, counted since the simulator was made or last
    // cleared with clearCalls()) of the operation fails as asked.
    void failCall(const QString& operation, int n, SoapFaultMode mode,
                  const QString& faultString = QString());
    // Every call of the operation fails.
    void failAlways(const QString& operation, SoapFaultMode mode,
                    const QString& faultString = QString());

    // The stock adjustments booked so far (clearCalls keeps them): the
    // positions answer with them applied.
    std::vector<StockBooking> bookings() const;

    std::vector<SoapCall> calls() const;
    std::vector<SoapCall> callsOf(const QString& operation) const;
    void clearCalls();

    QString namespaceOf(const QString& path) const;

    // An answer in the ERP's reply form: the part is the XML of the response
    // record's children.
    QByteArray replyEnvelope(const QString& path, const QString& operation,
                             const QString& responseRecord, const QByteArray& partXml) const;
    // The same with the whole response part given (an operation answering text).
    QByteArray replyEnvelopeOf(const QString& path, const QString& operation,
                               const QByteArray& responseXml) const;
    static QByteArray faultEnvelope(const QString& code, const QString& text);

private:
    struct Failure {
        SoapFaultMode mode;
        QString text;
    };
    struct Pending {
        QString operation;
        int n;  // 0: every call
        Failure failure;
    };
    QByteArray records(const QString& path, const QString& file);
    SoapSimReply answer(const SoapSimRequest& request, SoapCall& call, const void* part);

    SoapSimReply handleLocked(const SoapSimRequest& request);

    mutable std::mutex mutex_;
    QString fixtureRoot_;
    QString host_ = QStringLiteral("app.omie.com.br");
    QString key_ = QStringLiteral("SIMKEY");
    QString secret_ = QStringLiteral("SIMSECRET");
    std::map<std::pair<QString, QString>, QByteArray> overrides_;
    std::vector<Pending> failures_;
    QHash<QString, int> callCount_;
    std::vector<SoapCall> calls_;
    long long nextId_ = 900000001;
    StockLedger ledger_;
};

}  // namespace zefra::erpsim
