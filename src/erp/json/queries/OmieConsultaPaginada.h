#pragma once

#include <QString>
#include <functional>

#include "erp/json/OmiePaginacao.h"

namespace zefra {

// The ERP API's base address followed by a call's path ("/api/v1/geral/produtos/").
QString fOmieUrl(const QString& path);

// How a list call numbers its pages: "pagina", "registros_por_pagina" and
// "total_de_paginas", or "nPagina", "nRegPorPagina" and "nTotPaginas".
enum class OmieEstiloPaginas { Pagina, NPagina };

// A paged query of one call at 200 records a page: the paging members of its
// style first, then whatever `filtros` adds to each page's parameters.
OmieConsultaPaginada fConsultaPaginada(
    const QString& path, const QString& call, const QString& key, const QString& secret,
    OmieEstiloPaginas estilo = OmieEstiloPaginas::Pagina,
    std::function<void(OmieParametros&, int pagina)> filtros = {});

// Reports the fault that ended a paged query ("Omie: " + faultstring); "no
// records" is no fault. True when the query ended without a reply or with a
// fault, so that what follows it is not asked.
bool fOmieFalhaPaginas(const OmieResultadoPaginas& fim);

}  // namespace zefra
