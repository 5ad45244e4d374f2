/*
 * Sends SOAP requests through a replaceable poster, by default one built on a shared HTTPS
 * session. Callers get the poster from soapPoster(), which prefers an installed one. The default
 * poster maps a request onto the HTTP layer, hands back the status and body, and turns an HTTP
 * failure into an ESOAPTransportError with a Portuguese message for the user.
 */
#include "platform/soap/SoapPoster.h"

#include <chrono>

#include "platform/http/HttpsPost.h"
#include "platform/soap/SoapEndpoint.h"
#include "platform/soap/SoapErrors.h"

namespace zefra::soap {

namespace {

QString failureText(http::HttpFailure failure, const QString& host) {
    using F = http::HttpFailure;
    // The host is the first argument and the peer name the second, though the sentences name the
    // peer first. The cancelled case shows no host, so there the peer is %1.
    const QString peer = soapPeerName();
    switch (failure) {
        case F::Timeout:
            return QStringLiteral("Tempo esgotado aguardando a resposta da %2 (%1).")
                .arg(host, peer);
        case F::Dns:
            return QStringLiteral("Não foi possível encontrar o servidor da %2 (%1).")
                .arg(host, peer);
        case F::Connect:
            return QStringLiteral("Não foi possível conectar ao servidor da %2 (%1).")
                .arg(host, peer);
        case F::Reset:
            return QStringLiteral("A conexão com o servidor da %2 foi interrompida (%1).")
                .arg(host, peer);
        case F::Tls:
            return QStringLiteral("Não foi possível estabelecer uma conexão segura com a %2 (%1).")
                .arg(host, peer);
        case F::Certificate:
            return QStringLiteral(
                       "O certificado do servidor da %2 não é válido ou não é confiável (%1).")
                .arg(host, peer);
        case F::Cancelled:
            return QStringLiteral("A chamada à %1 foi cancelada.").arg(peer);
        case F::InvalidUrl:
            return QStringLiteral("Endereço inválido do serviço da %2 (%1).").arg(host, peer);
        case F::Protocol:
            return QStringLiteral("O servidor da %2 respondeu fora do protocolo HTTP (%1).")
                .arg(host, peer);
        // These two have no wording of their own and fall to the general message below.
        case F::Setup:
        case F::Other:
            break;
    }
    return QStringLiteral("Falha na comunicação com a %2 (%1).").arg(host, peer);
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
        // Zero or less leaves the default that HttpRequest already holds; the same goes for the
        // other two.
        if (request.connectTimeoutMs > 0)
            r.timeouts.connect = milliseconds(request.connectTimeoutMs);
        if (request.sendTimeoutMs > 0) r.timeouts.send = milliseconds(request.sendTimeoutMs);
        if (request.receiveTimeoutMs > 0)
            r.timeouts.receive = milliseconds(request.receiveTimeoutMs);
        r.trustedCaFile = soapTrustedCaFile();
        // The kept connection has to be dropped before the post, or the request could travel on
        // it.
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

// Returns a reference to the pointer so that setSoapPoster() can assign it. The pointer does not
// own its poster, which must therefore live until another one or nullptr is set.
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
    // Acts on the HTTPS poster even while another one is installed.
    httpsPoster().close();
}

void setSoapPoster(SoapPoster* poster) {
    installed() = poster;
}

}  // namespace zefra::soap
