#pragma once

#include <QStringView>
#include <cstddef>

namespace zefra {

// The order in which grids and indexes sort texts, as a Portuguese-speaking
// user reads them: letters by their base letter first (a, á, à, â, ã and A
// sort together, ç with c), punctuation before digits before letters; then
// unaccented before accented; then, unless case is ignored, lower case
// before upper case. Texts equal on all three levels compare equal (an index
// then keeps the order the records were added in).
int collate(QStringView a, QStringView b, bool caseInsensitive);

// The text's sort key: bytes whose memcmp order (a shorter key first when it
// is the other's beginning) is collate's order. writeSortKey writes
// sortKeyBytes(s.size()) bytes and returns the end.
size_t sortKeyBytes(qsizetype length, bool caseInsensitive);
unsigned char* writeSortKey(QStringView s, bool caseInsensitive, unsigned char* out);

// Equality as a case-insensitive lookup sees it: the same letters and
// accents, case aside.
bool sameTextIgnoringCase(QStringView a, QStringView b);
// Whether text begins with prefix, case aside when asked.
bool startsWithText(QStringView text, QStringView prefix, bool caseInsensitive);

}  // namespace zefra
