#pragma once

#include <QString>
#include <optional>

#include "erp/json/JsonValue.h"
#include "erp/json/ListaNomeValor.h"
#include "erp/json/OmiePaginacao.h"

namespace zefra {

// Which records a product or price-table query asks for, by their active flag.
enum TOmieSituacaoProd { psAtivos = 0, psInativos = 1, psTodos = 2 };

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

// A date typed as d/m/y, d-m-y or d.m.y (a year of 1 to 99 is 2000 plus it)
// as "dd/mm/yyyy". An empty text gives an empty result and success; a text
// that is no calendar date gives an empty result and failure.
QString fDataOmie(const QString& text, bool& ok);

// The first non-empty value of an item named `name` or ending with "_" + name
// (both without regard to case); empty when there is none.
QString fListaBuscaFim(const ListaNomeValor& list, const QString& name);

// Whether the value is an array whose first element is an object.
bool fListaDeObjetos(const JsonValue* value);
// The first member of the object that is such an array; nullptr when none.
const JsonValue* fPrimeiraListaObjetos(const JsonValue* object);

// Two production-order numbers name the same order: equal without regard to
// case once trimmed, or equal as integers ("0042" and "42").
bool fMesmoNumOP(const QString& a, const QString& b);

// A decimal integer (blanks around it, an optional sign, digits only) that
// fits 64 bits; nothing otherwise. Order numbers and codes are decimal, so the
// hexadecimal forms of the general conversion do not apply to them.
std::optional<qint64> fInteiroDecimal(const QString& text);

// The reply's "faultstring"; empty when it is no fault.
QString fOmieFalha(const JsonValue& reply);
// Whether a fault code says there are no (more) records ("SOAP-ENV:Client-5113").
bool fOmieSemRegistros(const QString& faultcode);
// Writes a fault reply into a document: "erro" := its faultstring and
// "faultcode" := its faultcode.
void pListaFalha(ListaNomeValor& list, const JsonValue& reply);
// A fault as above; any other reply flattened whole from its root.
void pListaResposta(ListaNomeValor& list, const JsonValue& reply);

// Letters a to z in upper case; every other character as it is.
QString fMaiusculaASCII(const QString& text);

}  // namespace zefra
