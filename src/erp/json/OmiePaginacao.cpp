/*
 * Reads a paged ERP list one page at a time and hands each good reply to the caller's callback.
 * The hooks, the request and the callback run in that order for each page, and the first that
 * stops, fails or brings a fault fixes how the query ended. Pages already handed over are not
 * taken back, so a caller must check `fim` before treating its records as complete.
 */
#include "erp/json/OmiePaginacao.h"

#include "erp/json/OmieAcesso.h"

namespace zefra {

OmieResultadoPaginas fOmiePaginas(const OmieConsultaPaginada& consulta) {
    OmieResultadoPaginas result;
    int pagina = 1;
    // Starting at 1 lets the loop reach the first page before any reply has told the real total.
    int total = 1;
    while (pagina <= total) {
        if (fOmieCancelou(pagina, total, consulta.progresso)) {
            result.fim = OmieFimPaginas::Cancelada;
            return result;
        }
        if (consulta.antesDaPagina && !consulta.antesDaPagina(pagina)) {
            result.fim = OmieFimPaginas::Interrompida;
            return result;
        }
        std::optional<JsonValue> reply = fOmieChamada(
            consulta.url, consulta.call, consulta.key, consulta.secret,
            consulta.parametros ? consulta.parametros(pagina) : OmieParametros::object());
        if (!reply) {
            result.fim = OmieFimPaginas::SemResposta;
            return result;
        }
        const QString faultstring = fJStr(&*reply, QStringLiteral("faultstring"));
        if (!faultstring.isEmpty()) {
            result.faultstring = faultstring;
            result.faultcode = fJStr(&*reply, QStringLiteral("faultcode"));
            // The code is searched for "5113" rather than compared, so a longer code containing it
            // also counts as a normal end.
            result.fim = result.faultcode.contains(QLatin1String("5113")) ? OmieFimPaginas::Completa
                                                                          : OmieFimPaginas::Falha;
            return result;
        }
        bool ok = false;
        // The total is read again from each reply, so the loop follows a list that grows or
        // shrinks meanwhile. A total of 0, or an unreadable one taken as 1, ends the loop after
        // the current page.
        total = fJStr(&*reply, consulta.membroTotalPaginas).trimmed().toInt(&ok);
        if (!ok) total = 1;
        // Counted before the callback, so a page on which aPagina stops the query is included.
        ++result.paginasLidas;
        if (consulta.aPagina && !consulta.aPagina(*reply, pagina)) {
            result.fim = OmieFimPaginas::Interrompida;
            return result;
        }
        ++pagina;
    }
    return result;
}

}  // namespace zefra
