/*
 * Serves dollar quotations from a map kept by date, and offers a small HTTPS client to fetch them
 * as a browser would. Tests fill the map through setQuote or setWorkingDays; handle then checks
 * the method, path and dates of a request and builds the JSON text by hand from the days in range.
 * A mutex guards the map, since quotes may be set while requests are being answered.
 */
#include "erpsim/PtaxRoutes.h"

#include <httplib.h>

#include <QStringList>
#include <QUrl>

namespace zefra::erpsim {

namespace {

const char* const kPath = "/olinda/servico/PTAX/versao/v1/odata/";

// The message goes into the JSON unescaped, so it must hold no double quote or backslash.
SimReply odataError(const QString& message) {
    SimReply r;
    r.status = 400;
    r.body = "{\"error\":{\"code\":\"\",\"message\":\"" + message.toUtf8() + "\"}}";
    return r;
}

// 'MM-DD-YYYY' as the service takes it.
QDate day(QString text) {
    if (text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))
        text = text.mid(1, text.size() - 2);
    return QDate::fromString(text, QStringLiteral("MM-dd-yyyy"));
}

}  // namespace

PtaxService::PtaxService(ErpSimulator& sim) {
    sim.addHandler(kPath, [this](const RecordedRequest& r) { return handle(r); });
}

void PtaxService::setQuote(const QDate& d, PtaxQuote quote) {
    std::lock_guard lock(mutex_);
    quotes_[d] = std::move(quote);
}

// Calls setQuote for each day, which takes the lock, so this loop must not hold it.
void PtaxService::setWorkingDays(const QDate& first, const QDate& last) {
    int n = 0;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        if (d.dayOfWeek() > 5) continue;
        setQuote(d, {QString::number(5.0 + n * 0.0001, 'f', 4),
                     QString::number(5.0006 + n * 0.0001, 'f', 4)});
        // Counts quoted days only, so a weekend leaves no gap in the rates: a Friday start at
        // 5.0000 is followed by Monday at 5.0001.
        ++n;
    }
}

std::optional<SimReply> PtaxService::handle(const RecordedRequest& request) const {
    if (request.method != "GET") return odataError(QStringLiteral("Método não suportado"));
    // The target holds only path and query; the made-up scheme and host let QUrl parse it.
    const QUrl url(QStringLiteral("https://host") + QString::fromStdString(request.target));
    if (!url.path().endsWith(QLatin1String(
            "CotacaoDolarPeriodo(dataInicial=@dataInicial,dataFinalCotacao=@dataFinalCotacao)")))
        return odataError(QStringLiteral("Recurso desconhecido"));
    // The query's items, percent-decoded (a browser may escape the commas).
    std::map<QString, QString> query;
    // Splits while still encoded, so an escaped "&" inside a value does not cut it in two.
    for (const QString& item : url.query(QUrl::FullyEncoded).split(QLatin1Char('&'))) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        if (eq > 0)
            query[QUrl::fromPercentEncoding(item.left(eq).toUtf8())] =
                QUrl::fromPercentEncoding(item.mid(eq + 1).toUtf8());
    }
    auto value = [&](const char* name) { return query[QString::fromLatin1(name)]; };
    const QDate first = day(value("@dataInicial"));
    const QDate last = day(value("@dataFinalCotacao"));
    if (!first.isValid() || !last.isValid())
        return odataError(QStringLiteral("Parâmetro inválido"));
    // With $top=0 the loop below stops before its first day, and the value array is empty.
    const int top = value("$top").isEmpty() ? 100000 : value("$top").toInt();
    QStringList select = value("$select").split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (select.isEmpty())
        select = {QStringLiteral("cotacaoCompra"), QStringLiteral("cotacaoVenda"),
                  QStringLiteral("dataHoraCotacao")};

    QByteArray values;
    int count = 0;
    std::lock_guard lock(mutex_);
    // Days without a quote are simply absent from the reply. A first day after the last gives an
    // empty array, not an error.
    for (auto it = quotes_.lower_bound(first); it != quotes_.end() && it->first <= last; ++it) {
        if (count == top) break;
        QStringList members;
        for (const QString& m : select) {
            if (m == QLatin1String("cotacaoCompra"))
                members << QStringLiteral("\"cotacaoCompra\":") + it->second.compra;
            else if (m == QLatin1String("cotacaoVenda"))
                members << QStringLiteral("\"cotacaoVenda\":") + it->second.venda;
            else if (m == QLatin1String("dataHoraCotacao"))
                members << QStringLiteral("\"dataHoraCotacao\":\"%1 %2\"")
                               .arg(it->first.toString(Qt::ISODate), it->second.hora);
        }
        values += (count++ ? "," : "") + ("{" + members.join(QLatin1Char(',')) + "}").toUtf8();
    }
    SimReply reply;
    reply.body =
        "{\"@odata.context\":\"https://was-p.bcnet.bcb.gov.br/olinda/servico/PTAX/versao/"
        "v1/odata$metadata#_CotacaoDolarPeriodo(" +
        select.join(QLatin1Char(',')).toUtf8() + ")\",\"value\":[" + values + "]}";
    return reply;
}

QByteArray browserGet(const QString& url, int* status) {
    const QUrl u(url);
    httplib::SSLClient client(u.host().toStdString(), u.port(443));
    client.set_ca_cert_path(ErpSimulator::caFile().toStdString());
    client.enable_server_certificate_verification(true);
    const std::string target = url.mid(url.indexOf(QLatin1Char('/'), 8)).toStdString();
    const httplib::Result result = client.Get(target);
    // Status 0 means that no reply came at all, for instance because the certificate was refused.
    if (status) *status = result ? result->status : 0;
    return result ? QByteArray::fromStdString(result->body) : QByteArray();
}

}  // namespace zefra::erpsim
