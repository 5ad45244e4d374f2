#pragma once

#include <QString>
#include <functional>

#include "erp/json/OmieChamada.h"

namespace zefra {

// How a paged query ended.
enum class OmieFimPaginas {
    Completa,      // every page read, or the ERP said there are no (more) records ("5113")
    Cancelada,     // the progress hook asked to stop
    Interrompida,  // the caller stopped it (antesDaPagina or aPagina returned false)
    SemResposta,   // a call gave no reply; the error has been reported already
    Falha,         // an ERP fault other than "5113"; the caller reports it
};

struct OmieResultadoPaginas {
    OmieFimPaginas fim = OmieFimPaginas::Completa;
    int paginasLidas = 0;
    QString faultstring;  // of the fault that ended it (Falha and a "5113" end)
    QString faultcode;
};

// One paged ERP query: which call, how its pages are asked and counted, and
// what to do with each page.
struct OmieConsultaPaginada {
    QString url;
    QString call;
    QString key;
    QString secret;
    // The parameter object of a page: page number, page size and the filters,
    // in the order they are sent.
    std::function<OmieParametros(int pagina)> parametros;
    // The reply member holding the total number of pages ("total_de_paginas",
    // "nTotPaginas"); missing or not a number counts as 1.
    QString membroTotalPaginas = QStringLiteral("total_de_paginas");
    // The query's own progress hook; unset uses pubOmieProgresso.
    TOmieProgresso progresso;
    // Optional: asked after the progress hook, before each page is requested;
    // false ends the query (Interrompida).
    std::function<bool(int pagina)> antesDaPagina;
    // Takes the records of a page reply (no fault); false ends the query (Interrompida).
    std::function<bool(const JsonValue& resposta, int pagina)> aPagina;
};

// Runs the paging loop: before each page the progress hook, then the call;
// a "5113" fault ends it quietly, another fault ends it as Falha.
OmieResultadoPaginas fOmiePaginas(const OmieConsultaPaginada& consulta);

}  // namespace zefra
