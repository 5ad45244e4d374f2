#pragma once

#include <QString>
#include <optional>

#include "platform/regional/Regional.h"

namespace zefra {

// Number texts of layouts, report positions and scripts: always "." as decimal
// separator, whatever the user's regional settings.

// The user's regional settings with the decimal separator forced to ".".
FormatSettings FSInv();
// General form with up to 15 significant digits: "30", "2.5", "-0.75", "1E-6",
// "1E15". Magnitudes below 0.00001 or of 1E15 and more use the exponent form.
QString NumTxt(double value);
// The number of a text in "." notation (blanks around it allowed, an exponent
// allowed), or the default. Non-finite results count as not a number.
double TxtNum(const QString& text, double fallback);
// The same without a default.
std::optional<double> LeNumeroPonto(const QString& text);
// Blanks and control characters removed at both ends.
QString TrimBrancos(const QString& text);

}  // namespace zefra
