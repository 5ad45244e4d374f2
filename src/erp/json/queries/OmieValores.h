#pragma once

#include <QString>
#include <optional>

namespace zefra {

// A decimal integer (blanks around it, an optional sign, digits only) that
// fits 64 bits; nothing otherwise. Order numbers and codes are decimal, so the
// hexadecimal forms of the general conversion do not apply to them.
std::optional<qint64> fInteiroDecimal(const QString& text);

// A date typed as d/m/y, d-m-y or d.m.y (a year of 1 to 99 is 2000 plus it)
// as "dd/mm/yyyy". An empty text gives an empty result and success; a text
// that is no calendar date gives an empty result and failure.
QString fDataOmie(const QString& text, bool& ok);

// Two production-order numbers name the same order: equal without regard to
// case once trimmed, or equal as integers ("0042" and "42").
bool fMesmoNumOP(const QString& a, const QString& b);

// Letters a to z in upper case; every other character as it is.
QString fMaiusculaASCII(const QString& text);

}  // namespace zefra
