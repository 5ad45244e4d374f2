#pragma once

#include <QString>

#include "platform/regional/Currency.h"

namespace zefra {

// Rounds half away from zero after removing the binary noise of value x 10^decimals
// (2.675 to 2 decimals is 2.68).
double Arredondar(double value, int decimals);
// A currency text as users type it: "1,5", "1.5" and "1.234,56" all read;
// anything else raises EConvertError.
Currency FStrToCurr(const QString& text);
// A decimal written with a point, as SOAP sends it; 0 when it is not a number.
Currency fTXSDecimalToCurr(const QString& text);
// Whole days between two dates in the short date format, never negative;
// raises EConvertError when a text is not a date.
int fDiasEntreDatas(const QString& firstDate, const QString& secondDate);

}  // namespace zefra
