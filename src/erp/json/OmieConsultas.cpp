/*
 * Holds the steps shared by the ERP queries: preparing a paged query, turning its end or a fault
 * reply into an error, and reading dates, integers and order numbers. A query is only described
 * here, since fConsultaPaginada returns the address, the names and a function that builds the
 * parameters of a given page. Replies are written into name and value lists through pListaSet and
 * pAchataLista. fInteiroDecimal is the strict number reader behind both the dates and the order
 * numbers.
 */
#include "erp/json/OmieConsultas.h"

#include <QDate>
#include <QStringList>
#include <limits>

#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieChamada.h"
#include "erp/json/OmieLista.h"
#include "platform/http/ErpEndpoint.h"

namespace zefra {

QString fOmieUrl(const QString& path) {
    return http::erpBaseAddress() + path;
}

std::optional<qint64> fInteiroDecimal(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= t.size()) return std::nullopt;
    quint64 value = 0;
    // The negative range reaches one further than the positive, so the limit depends on the sign:
    // 9223372036854775808 is accepted only after a minus.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        const quint64 digit = c - u'0';
        // Tests before multiplying, so value never passes the limit. For a positive number,
        // 922337203685477580 may still take a 7 but not an 8.
        if (value > (limit - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    // The smallest value has no positive counterpart in qint64, so it is returned directly and not
    // by negation.
    if (negative)
        return value == quint64(std::numeric_limits<qint64>::max()) + 1
                   ? std::numeric_limits<qint64>::min()
                   : -static_cast<qint64>(value);
    return static_cast<qint64>(value);
}

OmieConsultaPaginada fConsultaPaginada(const QString& path, const QString& call, const QString& key,
                                       const QString& secret, OmieEstiloPaginas estilo,
                                       std::function<void(OmieParametros&, int pagina)> filtros) {
    const bool n = estilo == OmieEstiloPaginas::NPagina;
    OmieConsultaPaginada consulta;
    consulta.url = fOmieUrl(path);
    consulta.call = call;
    consulta.key = key;
    consulta.secret = secret;
    consulta.membroTotalPaginas =
        n ? QStringLiteral("nTotPaginas") : QStringLiteral("total_de_paginas");
    // Owns its copy of the style flag and the filter, because it is called after this function has
    // returned. The filter runs for each page after the paging members are set, so it can also
    // replace them, for instance the page size.
    consulta.parametros = [n, filtros = std::move(filtros)](int pagina) {
        OmieParametros param;
        param[n ? "nPagina" : "pagina"] = pagina;
        param[n ? "nRegPorPagina" : "registros_por_pagina"] = 200;
        if (filtros) filtros(param, pagina);
        return param;
    };
    return consulta;
}

bool fOmieFalhaPaginas(const OmieResultadoPaginas& fim) {
    // Only a fault is reported here. An end without a reply just gives true, as fOmieChamada
    // reports its error before it returns nothing.
    if (fim.fim == OmieFimPaginas::Falha) pOmieErro(QStringLiteral("Omie: ") + fim.faultstring);
    return fim.fim == OmieFimPaginas::Falha || fim.fim == OmieFimPaginas::SemResposta;
}

QString fOmieFalha(const JsonValue& reply) {
    return fJStr(&reply, QStringLiteral("faultstring"));
}

bool fOmieSemRegistros(const QString& faultcode) {
    return faultcode.contains(QLatin1String("5113"));
}

void pListaFalha(ListaNomeValor& list, const JsonValue& reply) {
    // Setting "erro" through pListaSet also stores a non-empty text in pubOmieUltimoErro, but
    // calls no error hook and shows no message.
    pListaSet(list, QStringLiteral("erro"), fOmieFalha(reply));
    pListaSet(list, QStringLiteral("faultcode"), fJStr(&reply, QStringLiteral("faultcode")));
}

void pListaResposta(ListaNomeValor& list, const JsonValue& reply) {
    // The faultstring alone decides: a reply with a faultcode but an empty faultstring is
    // flattened like a normal one. Member names are kept unshortened.
    if (!fOmieFalha(reply).isEmpty())
        pListaFalha(list, reply);
    else
        pAchataLista(QString(), &reply, list, false);
}

QString fMaiusculaASCII(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return result;
}

QString fDataOmie(const QString& text, bool& ok) {
    ok = false;
    QString t = text.trimmed();
    if (t.isEmpty()) {
        ok = true;
        return {};
    }
    // The three separators are made one, so they may even be mixed: "5-3.24" becomes "5/3/24" and
    // ends as "05/03/2024".
    t.replace(QLatin1Char('-'), QLatin1Char('/')).replace(QLatin1Char('.'), QLatin1Char('/'));
    const QStringList parts = t.split(QLatin1Char('/'));
    if (parts.size() != 3) return {};
    // Blanks may lead a part but not follow it ("5 /3/2024" is no date).
    auto number = [](const QString& part) -> qint64 {
        if (!part.isEmpty() && part.back().unicode() <= 32) return 0;
        // Unreadable parts become 0, which the range test below refuses for day, month and year
        // alike. A time after the date fails this way, since "2024 10:00" is no integer.
        return fInteiroDecimal(part).value_or(0);
    };
    const qint64 day = number(parts[0]);
    const qint64 month = number(parts[1]);
    qint64 year = number(parts[2]);
    if (year >= 1 && year <= 99) year += 2000;
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1 || year > 9999) return {};
    // Catches days that the month lacks, such as 31/04 or 29/02 outside a leap year.
    if (!QDate::isValid(int(year), int(month), int(day))) return {};
    ok = true;
    return QString::asprintf("%.2d/%.2d/%.4d", int(day), int(month), int(year));
}

QString fListaBuscaFim(const ListaNomeValor& list, const QString& name) {
    const QString suffix = QLatin1Char('_') + name;
    // List order decides, not the closeness of the name: for "numero", a filled "cab_numero" found
    // first wins over a later "numero". Matching items with an empty value are passed over.
    for (int i = 0; i < list.count(); ++i) {
        const QString& n = list.name(i);
        if (n.compare(name, Qt::CaseInsensitive) != 0 && !n.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        if (!list.valueFromIndex(i).isEmpty()) return list.valueFromIndex(i);
    }
    return {};
}

bool fListaDeObjetos(const JsonValue* value) {
    return value && value->isArray() && !value->isEmpty() && value->at(0).isObject();
}

const JsonValue* fPrimeiraListaObjetos(const JsonValue* object) {
    if (!object || !object->isObject()) return nullptr;
    // Members are tried in the order of the reply. The result points into the object, so it must
    // not be used after the object is gone.
    for (int i = 0; i < object->size(); ++i)
        if (fListaDeObjetos(&object->at(i))) return &object->at(i);
    return nullptr;
}

bool fMesmoNumOP(const QString& a, const QString& b) {
    const QString x = a.trimmed();
    const QString y = b.trimmed();
    // Text equality comes first so that numbers with letters can match too, "op-7" and "OP-7" for
    // example. Two blank texts also count as equal.
    if (x.compare(y, Qt::CaseInsensitive) == 0) return true;
    const auto nx = fInteiroDecimal(x);
    const auto ny = fInteiroDecimal(y);
    return nx && ny && *nx == *ny;
}

}  // namespace zefra
