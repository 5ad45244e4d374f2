/*
 * Sends one ERP call and decides whether its outcome is returned, repeated after a wait or
 * reported. The body is built and masked once, then each attempt logs the masked text, posts the
 * body and sorts the result into a JSON object, an unexpected reply or a transport failure. The
 * wait comes from fOmieEsperaLimite for an object and from the attempt number otherwise. Failures
 * end in pOmieErro, which fills the shared pubOmieUltimoErro before it tells anyone. The progress
 * hook for paged queries is also run here.
 */
#include "erp/json/OmieChamada.h"

#include <limits>

#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieLog.h"
#include "erp/json/OmieTransporte.h"
#include "platform/clock/Clock.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

namespace {
constexpr int kAttempts = 3;
// In seconds. A rate limit that asks for more is not waited out; the fault goes back to the caller
// instead.
constexpr int kLongestWait = 30;
}  // namespace

QString fOmieMontaCorpo(const QString& call, const QString& key, const QString& secret,
                        const OmieParametros& param) {
    OmieParametros envelope = OmieParametros::object();
    envelope["call"] = jtxt(call);
    envelope["app_key"] = jtxt(key);
    envelope["app_secret"] = jtxt(secret);
    // The call's parameters travel as the single element of an array; a null param becomes an
    // empty object, giving "param":[{}].
    envelope["param"] = OmieParametros::array({param.is_null() ? OmieParametros::object() : param});
    // With the replace handler, invalid UTF-8 in a text becomes the replacement character; the
    // default handler would throw out of dump().
    return QString::fromStdString(
        envelope.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

int fOmieEsperaLimite(const QString& faultText, int httpStatus, int attempt) {
    const QString text = faultText.toLower();
    const bool redundant = text.contains(QLatin1String("redundante"));
    // A blocked access is not repeated, even with status 429. A text that also says "redundante"
    // is still treated as a limit, so this test must come before the others.
    if (text.contains(QLatin1String("bloquead")) && !redundant) return 0;
    const bool limit = redundant || text.contains(QLatin1String("limite de requisi")) ||
                       text.contains(QLatin1String("requisicoes por minuto")) ||
                       text.contains(QLatin1String("too many requests")) ||
                       text.contains(QLatin1String("rate limit"));
    if (!limit && httpStatus != 429) return 0;

    // Takes the first run of digits after "aguarde" and adds one second: "aguarde 20 segundos"
    // gives 21. With no digits there, or a zero, the wait falls through to 2 seconds per attempt,
    // so 2 and then 4.
    const qsizetype at = text.indexOf(QLatin1String("aguarde"));
    if (at >= 0) {
        qsizetype i = at;
        while (i < text.size() && !(text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')))
            ++i;
        qsizetype end = i;
        while (end < text.size() && text[end] >= QLatin1Char('0') && text[end] <= QLatin1Char('9'))
            ++end;
        bool ok = false;
        const qlonglong n = text.mid(i, end - i).toLongLong(&ok);
        if (ok && n > 0 && n <= std::numeric_limits<qint32>::max()) return static_cast<int>(n) + 1;
    }
    return 2 * attempt;
}

void pOmieAguarda(int seconds) {
    if (seconds <= 0) return;
    Clock& clock = appClock();
    const std::uint64_t deadline = clock.tickCount() + static_cast<std::uint64_t>(seconds) * 1000;
    // Sleeps in slices of at most 100 ms and reads the clock again after each, so the deadline
    // decides the end and not the sum of the slices.
    while (clock.tickCount() < deadline)
        clock.sleep(std::min<std::uint64_t>(100, deadline - clock.tickCount()));
}

void pOmieErro(const QString& text) {
    // Stored and logged before the hook or the message box runs, so a hook can already read the
    // text here.
    pubOmieUltimoErro = text;
    pGravaLogOmie(QStringLiteral("ERRO ") + text);
    if (pubOmieOnErro)
        pubOmieOnErro(text);
    else if (pubOmieMostraErros)
        ShowMessage(text);
}

std::optional<JsonValue> fOmieChamada(const QString& url, const QString& call, const QString& key,
                                      const QString& secret, OmieParametros param,
                                      OmieRepeticao repeticao) {
    const int attempts = repeticao == OmieRepeticao::Nunca ? 1 : kAttempts;
    // The transport sends a request again by itself when a kept connection
    // dies before any reply; on a new connection it never does.
    if (repeticao == OmieRepeticao::Nunca) pOmieFechaSessao();
    // Cleared once for the whole call, not per attempt. A fault returned to the caller therefore
    // leaves it empty, as does a success after a repeat.
    pubOmieUltimoErro.clear();
    const QString body = fOmieMontaCorpo(call, key, secret, param);
    param = OmieParametros();  // the envelope owned it; it is released with the body built
    const QString masked = fOmieMascara(body, key, secret);

    QString error;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        error.clear();
        int status = 0;
        int wait = 0;
        if (attempt == 1)
            pGravaLogOmie(QStringLiteral("REQUEST  ") + url + QStringLiteral(" : ") + masked);
        else
            pGravaLogOmie(QStringLiteral("REQUEST  %1 (tentativa %2) : ").arg(url).arg(attempt) +
                          masked);

        QString reply;
        try {
            reply = fOmiePostTexto(url, body, status);
        } catch (const EOmieTransporte& e) {
            error = QStringLiteral("Erro de comunicação com a Omie: ") + e.text();
        } catch (const std::exception& e) {
            error =
                QStringLiteral("Erro de comunicação com a Omie: ") + QString::fromUtf8(e.what());
        }

        if (error.isEmpty()) {
            std::optional<JsonValue> parsed = parseJson(reply);
            if (parsed && parsed->isObject()) {
                wait = fOmieEsperaLimite(fJStr(&*parsed, QStringLiteral("faultstring")), status,
                                         attempt);
                // The last attempt returns its reply even when it is a rate limit. An announced 29
                // seconds becomes 30 and is waited for; 30 becomes 31 and is returned at once.
                if (wait <= 0 || attempt == attempts || wait > kLongestWait) return parsed;
            } else {
                error = QStringLiteral("Resposta inesperada da Omie (HTTP %1):").arg(status) +
                        QStringLiteral("\r\n") + reply.left(300);
                // Only these statuses are worth another try for a reply that is no JSON object.
                // Another one, such as 404, is reported immediately and ends the call.
                if (status == 0 || status == 429 || status >= 500) {
                    wait = 2 * attempt;
                } else {
                    pOmieErro(error);
                    return std::nullopt;
                }
            }
        } else {
            wait = 2 * attempt;
        }
        if (attempt < attempts) {
            pGravaLogOmie(QString::asprintf("AGUARDANDO %d s para repetir %s", wait,
                                            call.toUtf8().constData()));
            pOmieAguarda(wait);
        }
    }
    // Reached only when the last attempt left an error text, because a last attempt with a JSON
    // object has already returned.
    pOmieErro(error);
    return std::nullopt;
}

bool fOmieCancelou(int pagina, int totalPaginas, const TOmieProgresso& hook) {
    bool cancelar = false;
    const TOmieProgresso& chosen = hook ? hook : pubOmieProgresso;
    if (chosen) chosen(pagina, pagina <= 1 ? 0 : totalPaginas, cancelar);
    // Without a hook the flag stays false, so this line also clears a stop left by an earlier
    // query.
    pubOmieCancelado = cancelar;
    if (cancelar) pGravaLogOmie(QStringLiteral("PESQUISA INTERROMPIDA na pagina %1").arg(pagina));
    return cancelar;
}

}  // namespace zefra
