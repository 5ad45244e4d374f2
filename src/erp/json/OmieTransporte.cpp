/*
 * Sends the ERP client's JSON requests over one kept HTTPS session and turns transport failures
 * into Windows internet error codes with their texts. fOmiePostTexto builds the request, gets the
 * session through fOmieConexao, posts, logs the reply and returns its body. The session and the
 * time-outs are process-wide. After any failure inside the exchange the session is closed, so the
 * next call has to open it again.
 */
#include "erp/json/OmieTransporte.h"

#include "erp/ErpEndpoint.h"
#include "erp/json/OmieGlobais.h"
#include "erp/json/OmieLog.h"

namespace zefra {

namespace {

// A function-local static is built on first use, so it is ready even when called during the
// start-up of other globals. The reference lets setOmieTimeouts change the value for later
// requests; one already built keeps its copy.
http::HttpTimeouts& timeouts() {
    static http::HttpTimeouts value;
    return value;
}

http::HttpsSession& session() {
    static http::HttpsSession value;
    return value;
}

// Texts for the codes this client produces that the client's own table does
// not word, in the system's message style.
QString systemText(int code) {
    switch (code) {
        case 12004:
            return QStringLiteral("Ocorreu um erro interno");
        case 12005:
            return QStringLiteral("A URL e invalida");
        case 12017:
            return QStringLiteral("A operacao foi cancelada");
        case 12045:
            return QStringLiteral("A autoridade de certificacao e invalida ou esta incorreta");
        case 12152:
            return QStringLiteral("A resposta do servidor nao pode ser analisada");
        default:
            return QStringLiteral("Erro de comunicacao desconhecido");
    }
}

}  // namespace

http::HttpTimeouts omieTimeouts() {
    return timeouts();
}

void setOmieTimeouts(const http::HttpTimeouts& value) {
    timeouts() = value;
}

// Several failures may share a code: Setup and Other both give 12004. A code returned here needs a
// text in fErroWinINet or systemText, or it is reported as an unknown communication error.
int fCodigoWinINet(http::HttpFailure failure) {
    using F = http::HttpFailure;
    switch (failure) {
        case F::Timeout:
            return 12002;
        case F::Dns:
            return 12007;
        case F::Connect:
            return 12029;
        case F::Reset:
            return 12030;
        case F::Tls:
            return 12157;
        case F::Certificate:
            return 12045;
        case F::Cancelled:
            return 12017;
        case F::InvalidUrl:
            return 12005;
        case F::Protocol:
            return 12152;
        case F::Setup:
        case F::Other:
            return 12004;
    }
    // The switch has no default, so compilers can warn about an enumerator left out. This line
    // serves values outside the enumeration.
    return 12004;
}

QString fErroWinINet(int code) {
    QString base;
    switch (code) {
        case 12002:
            base = QStringLiteral("Tempo de conexao esgotado");
            break;
        case 12007:
            base = QStringLiteral("Nome do servidor nao resolvido (DNS/proxy)");
            break;
        case 12029:
            base = QStringLiteral("Nao foi possivel conectar ao servidor (firewall/proxy)");
            break;
        case 12030:
            base = QStringLiteral("Conexao encerrada pelo servidor");
            break;
        // fCodigoWinINet gives only 12157 of these three; the other two matter to callers that
        // pass a code of their own.
        case 12057:
        case 12157:
        case 12175:
            base = QStringLiteral("Falha na conexao segura (SSL/TLS)");
            break;
        default:
            base = systemText(code);
    }
    // QString::asprintf reads %s as UTF-8, hence the conversion. The temporary byte array lives
    // until the end of the full expression, so its pointer stays valid.
    return QString::asprintf("(%d) %s", code, base.toUtf8().constData());
}

http::HttpsSession& fOmieConexao(const QString& host) {
    http::HttpsSession& s = session();
    try {
        // A failure here is reworded at once as EOmieTransporte. In fOmiePostTexto it therefore
        // reaches the catch-all, which closes the session and passes it on without a second
        // prefix.
        s.open(host);
    } catch (const http::HttpError& e) {
        throw EOmieTransporte(QStringLiteral("InternetOpen: ") +
                              fErroWinINet(fCodigoWinINet(e.failure())));
    }
    return s;
}

void pOmieFechaSessao() {
    session().close();
}

void pOmieFinaliza() {
    pOmieFechaSessao();
    pubOmieLogArquivo.clear();
    pubOmieUltimoErro.clear();
}

QString fOmiePostTexto(const QString& url, const QString& body, int& status) {
    // Cleared first and set only once post has returned, so a caller that catches the exception
    // can tell that no HTTP status came.
    status = 0;
    const http::HttpTarget target = http::splitAddress(url);
    http::HttpRequest request;
    request.host = target.host;
    request.path = target.path;
    request.body = body.toUtf8();
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.timeouts = omieTimeouts();
    request.trustedCaFile = erp::erpCaFileForTests();
    try {
        // Checked inside the try block so that a missing host closes the session like any other
        // failure. The message is "InternetConnect: (12005) A URL e invalida".
        if (target.host.trimmed().isEmpty())
            throw EOmieTransporte(QStringLiteral("InternetConnect: ") + fErroWinINet(12005));
        http::HttpsSession& s = fOmieConexao(target.host);
        const http::HttpResponse response = s.post(request);
        status = response.status;
        const QString result = QString::fromUtf8(response.body);
        // Logged whatever the status is, since an HTTP error reply is returned to the caller like
        // a success.
        pGravaLogOmie(QStringLiteral("RESPONSE HTTP %1 : ").arg(status) + result);
        return result;
    } catch (const http::HttpError& e) {
        // A connection that failed midway may be left in an unknown state, so it is not kept for
        // the next request.
        pOmieFechaSessao();
        // An invalid address decides the prefix before the phase is looked at. A time-out while
        // receiving reads "Erro lendo resposta: (12002) Tempo de conexao esgotado"; in an earlier
        // phase the same code follows "Error sending data: ".
        const QString prefix =
            e.failure() == http::HttpFailure::InvalidUrl ? QStringLiteral("InternetConnect: ")
            : e.phase() == http::HttpPhase::Receiving    ? QStringLiteral("Erro lendo resposta: ")
                                                         : QStringLiteral("Error sending data: ");
        throw EOmieTransporte(prefix + fErroWinINet(fCodigoWinINet(e.failure())));
    } catch (...) {
        pOmieFechaSessao();
        throw;
    }
}

}  // namespace zefra
