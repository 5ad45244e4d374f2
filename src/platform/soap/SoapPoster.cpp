#include "platform/soap/SoapPoster.h"

#include <chrono>

#include "platform/http/HttpsPost.h"
#include "platform/soap/SoapErrors.h"

namespace zefra::soap {

namespace {

QString failureText(http::HttpFailure failure, const QString& host) {
    using F = http::HttpFailure;
    switch (failure) {
        case F::Timeout:
            return QStringLiteral("Tempo esgotado aguardando a resposta da Omie (%1).").arg(host);
        case F::Dns:
            return QStringLiteral("Não foi possível encontrar o servidor da Omie (%1).").arg(host);
        case F::Connect:
            return QStringLiteral("Não foi possível conectar ao servidor da Omie (%1).").arg(host);
        case F::Reset:
            return QStringLiteral("A conexão com o servidor da Omie foi interrompida (%1).")
                .arg(host);
        case F::Tls:
            return QStringLiteral(
                       "Não foi possível estabelecer uma conexão segura com a Omie (%1).")
                .arg(host);
        case F::Certificate:
            return QStringLiteral(
                       "O certificado do servidor da Omie não é válido ou não é confiável (%1).")
                .arg(host);
        case F::Cancelled:
            return QStringLiteral("A chamada à Omie foi cancelada.");
        case F::InvalidUrl:
            return QStringLiteral("Endereço inválido do serviço da Omie (%1).").arg(host);
        case F::Protocol:
            return QStringLiteral("O servidor da Omie respondeu fora do protocolo HTTP (%1).")
                .arg(host);
        case F::Setup:
        case F::Other:
            break;
    }
    return QStringLiteral("Falha na comunicação com a Omie (%1).").arg(host);
}

// The program's transport: HTTPS with verification always on, one kept
// connection for the SOAP calls, replaced when the host changes.
class HttpsSoapPoster : public SoapPoster {
public:
    SoapPostReply post(const SoapPost& request) override {
        const http::HttpTarget target = http::splitAddress(request.url);
        http::HttpRequest r;
        r.host = target.host;
        r.path = target.path;
        r.body = request.body;
        r.headers = {{"Content-Type", request.contentType}, {"SOAPAction", request.soapAction}};
        using std::chrono::milliseconds;
        if (request.connectTimeoutMs > 0)
            r.timeouts.connect = milliseconds(request.connectTimeoutMs);
        if (request.sendTimeoutMs > 0) r.timeouts.send = milliseconds(request.sendTimeoutMs);
        if (request.receiveTimeoutMs > 0)
            r.timeouts.receive = milliseconds(request.receiveTimeoutMs);
        if (request.freshConnection) session_.close();
        try {
            const http::HttpResponse reply = session_.post(r);
            return {reply.status, reply.body};
        } catch (const http::HttpError& e) {
            throw ESOAPTransportError(failureText(e.failure(), target.host));
        }
    }

    void close() { session_.close(); }

private:
    http::HttpsSession session_;
};

SoapPoster*& installed() {
    static SoapPoster* poster = nullptr;
    return poster;
}

HttpsSoapPoster& httpsPoster() {
    static HttpsSoapPoster https;
    return https;
}

}  // namespace

SoapPoster& soapPoster() {
    return installed() ? *installed() : httpsPoster();
}

void closeSoapConnection() {
    httpsPoster().close();
}

void setSoapPoster(SoapPoster* poster) {
    installed() = poster;
}

}  // namespace zefra::soap
