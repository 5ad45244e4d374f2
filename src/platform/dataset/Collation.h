#pragma once

#include <QStringView>

namespace zefra {

// The order in which grids and indexes sort texts, as a Portuguese-speaking
// user reads them: letters by their base letter first (a, á, à, â, ã and A
// sort together, ç with c), punctuation before digits before letters; then
// unaccented before accented; then, unless case is ignored, lower case
// before upper case. Texts equal in all three compare by their code units,
// so the order is total.
int collate(QStringView a, QStringView b, bool caseInsensitive);

// Equality as a case-insensitive lookup sees it: the same letters and
// accents, case aside.
bool sameTextIgnoringCase(QStringView a, QStringView b);
// Whether text begins with prefix, case aside when asked.
bool startsWithText(QStringView text, QStringView prefix, bool caseInsensitive);

}  // namespace zefra
