#pragma once

#include <QString>

#include "erp/json/ListaNomeValor.h"

namespace zefra {

class TClientDataSet;

// Reads any JSON text into rows of `dataSet` (fields linha, id, id_sub,
// variavel, valor; defined when the dataset has none), one row per leaf,
// numbered by the record they belong to: the elements of the top-level array,
// or of the first top-level member that is an array. Returns the same leaves
// as "full.path=value" lines. A text that is no JSON gives only the line
// "erro=JSON invalido" and leaves the dataset untouched.
ListaNomeValor pLoadJSONGenerica(const QString& texto, TClientDataSet& dataSet);

}  // namespace zefra
