#pragma once

#include <QString>

#include "labels/LayoutEtq.h"

namespace zefra {

// Bounds every layout is brought within when it comes from outside the editor
// (an .etq file, a history entry, a store row), so that no value read from a
// file can make the report, the canvas or a file name misbehave. Values the
// editor itself produces lie inside them and pass unchanged.
constexpr double kMaxMedidaMM = 1000;  // label, paper, margin and item sizes
constexpr double kMaxCalibMM = 30;     // calibration offsets, either sign
constexpr int kMaxColunas = 10;
constexpr int kMaxTamanhoFonte = 200;  // points
constexpr int kMaxEspessura = 5;
constexpr int kMaxItensLayout = 1000;
constexpr int kMaxNomeLayout = 200;  // also the printer and font names
constexpr int kMaxCaminhoArquivo = 1024;
constexpr int kMaxTextoItem = 10000;  // fixed text, prefix, suffix
constexpr int kMaxNomeCampo = 128;

// A print-row field name: ASCII letters, digits and "_", not starting with a
// digit. Report expressions and scripts embed it as it stands.
bool NomeDeCampoValido(const QString& nome);

// Brings every value of the item within the bounds above: sizes and positions
// clamped, codes outside their lists replaced by the code they print as, field
// names that are not identifiers cleared, control characters removed from
// names and paths, over-long texts cut.
void LimitaItemEtq(TItemEtq& item);
// The same for the layout and all its items; items beyond kMaxItensLayout are
// dropped. A width, height or column count below the minimum is left as it
// is, so that such a layout stays unusable rather than becoming another one.
void LimitaLayoutEtq(TLayoutEtq& layout);

}  // namespace zefra
