#pragma once

#include <QString>

namespace zefra {

// Font fitting of label items, shared by printing and the layout editor's
// drawing so both shrink a text the same way. Sizes in points, boxes in mm.

// Average character width of a typeface divided by its height, measured on
// a sample of letters, blank and digits at 100 pixels; 0.55 when the measure
// is below 0.2 (a font that could not be measured).
double EtqFatorLargura(const QString& fonte, bool negrito);

// The largest size, from the starting size down in steps of 0.5 and never
// below 5, at which that many characters fit the box; with word wrap only
// 90 % of the character cells count. Callers truncate it to whole points.
double EtqFonteQueCabe(double fator, double largura, double altura, int caracteres, int tamanho,
                       bool quebra);

// A text as a single-quoted script string literal: CR removed, LF turned into
// a blank, single quotes doubled.
QString PasStr(const QString& texto);

}  // namespace zefra
