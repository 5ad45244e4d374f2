#pragma once

#include <QString>

#include "erp/json/JsonValue.h"
#include "erp/json/ListaNomeValor.h"

namespace zefra {

// Flattened ERP documents: every scalar of a reply stored as name=value under
// the path of member names and 1-based array positions joined with "_".

// Appends the items of `value`'s subtree under `prefix` (empty: names start at
// the root's members). With `shorten`, member names go through fChaveCurta.
void pAchataLista(const QString& prefix, const JsonValue* value, ListaNomeValor& list,
                  bool shorten);

// Appends name=value with the value's line breaks stored (fSemQuebra).
void pListaAdd(ListaNomeValor& list, const QString& name, const QString& value);
// Sets the first item of that name, or appends one. A non-empty "erro" (any
// case) also becomes pubOmieUltimoErro.
void pListaSet(ListaNomeValor& list, const QString& name, const QString& value);

// "empresas_cadastro" -> "empresas", "cabecalho" -> "cab", "itemPedido" -> "pedido".
QString fChaveCurta(const QString& name);

// Every line break (CR LF, CR, LF) as the two characters "\n" while
// pubOmieManterQuebras is set, else as one blank.
QString fSemQuebra(const QString& text);
// Every "\n" pair replaced by `replacement`.
QString fOmieTexto(const QString& text, const QString& replacement);
// fOmieTexto of the list's value for the name; empty when the list is null.
QString fListaTexto(const ListaNomeValor* list, const QString& name, const QString& replacement);

// The digits as a CNPJ (14) "12.345.678/0001-90" or a CPF (11) "123.456.789-01";
// any other count as the digits alone.
QString fFormataCNPJCPF(const QString& text);

}  // namespace zefra
