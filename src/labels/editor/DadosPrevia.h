#pragma once

namespace zefra {

class TClientDataSet;

// The data a layout's test print runs on: a dataset with the fields of the
// caller's data holding up to 4 of its records from the chosen one on, or,
// when there are none, one sample row. The caller's cursor does not move.
inline constexpr int kMaxRegistrosPrevia = 4;

// Rebuilds `previa` from `dados`, starting at record `inicio` (from 0, in the
// order the record browser lists them). False, and `previa` untouched, when
// there is no data or it has no fields.
bool ConstroiDadosPreview(TClientDataSet* dados, int inicio, TClientDataSet& previa);

}  // namespace zefra
