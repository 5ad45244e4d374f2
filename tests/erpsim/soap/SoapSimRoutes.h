#pragma once

// The simulator's table of SOAP operations: what each takes, how it answers
// and from which records. The register and stock services' table stands in
// SoapSimulator.cpp, the document services' in DocumentRoutes.cpp.

#include <QString>
#include <QStringList>
#include <functional>
#include <pugixml.hpp>
#include <vector>

namespace zefra::erpsim::soapsim {

// The request's page elements and the reply's counters; an empty name is a
// counter the service does not send. `echo` names request elements the reply
// repeats, in that order, before its counters.
struct Paging {
    QString page, size, respPage, respTotalPages, respCount, respTotalCount;
    QStringList echo = {};
};

inline const Paging kPaginaPaging{"pagina",    "registros_por_pagina", "pagina", "total_de_paginas",
                                  "registros", "total_de_registros"};
inline const Paging kNPaginaPaging{"nPagina",     "nRegPorPagina", "nPagina",
                                   "nTotPaginas", "nRegistros",    "nTotRegistros"};

enum class Kind {
    Lookup,       // one record by key
    Paged,        // a page of the records
    PagedInside,  // one record by key, a page of the list it holds (`innerList`)
    Adjustment,
    Attachment,
    Version,  // GetVersion: no part in, text out
    Change,   // a write of one record, answered by a status
    Batch,    // a batch of records, answered by the batch number and a status
};

// Which record a Change call acts on.
enum class Target {
    Existing,  // found by its keys, or the not-found fault
    New,       // a new record with a new id
    Either,    // the one found, else a new one (upsert)
};

struct Route {
    QString path;
    QString operation;
    QString requestPart;
    QString responseRecord;
    Kind kind;
    QString file;           // records of the service
    QString recordElement;  // a record's element in the file, and the list's in replies
    QStringList keys;       // lookups: request elements matched against the record's
    QString notFound;       // lookups: fault text, %1 the key asked
    Paging paging;
    std::function<bool(const pugi::xml_node& record, const pugi::xml_node& request)> filter;
    QString innerList = {};  // PagedInside: the record's list that is paged
    // Change and Batch: the answer.
    QString okText = {};          // descricao_status of a success
    QStringList idElements = {};  // Change: the id and integration-code elements echoed back
    QStringList required = {};    // request elements the ERP refuses to do without
    Target target = Target::Existing;
};

// The routes of the order, invoice and fiscal-document services.
const std::vector<Route>& documentRoutes();

}  // namespace zefra::erpsim::soapsim
