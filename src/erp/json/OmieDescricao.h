#pragma once

#include <QString>

namespace zefra {

// Trimmed, upper case, without the accents of Portuguese letters.
QString fNormaliza(const QString& text);

// Whether the description matches the pattern, both normalised: the pieces of
// the pattern between "%" signs must occur in the description in that order,
// anywhere ("%" is a wildcard, no anchoring at either end).
bool fDescricaoConfere(const QString& description, const QString& pattern);

}  // namespace zefra
