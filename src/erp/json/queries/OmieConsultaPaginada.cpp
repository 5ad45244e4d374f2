/*
 * Builds the request side of a paged ERP query, so that callers supply only their filters and a
 * page handler, and turns the way a query ended into a yes or no.
 */
#include "erp/json/queries/OmieConsultaPaginada.h"

#include "erp/ErpEndpoint.h"
#include "erp/json/OmieChamada.h"

namespace zefra {

QString fOmieUrl(const QString& path) {
    return erp::erpBaseAddress() + path;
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
    // The lambda runs later, once for each page asked, so it owns its copies of the style flag and
    // the filters. Filters are applied last and can therefore replace a paging member, such as the
    // page size of 200.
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
    if (fim.fim == OmieFimPaginas::Falha) pOmieErro(QStringLiteral("Omie: ") + fim.faultstring);
    return fim.fim == OmieFimPaginas::Falha || fim.fim == OmieFimPaginas::SemResposta;
}

}  // namespace zefra
