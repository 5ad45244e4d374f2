#pragma once

#include <QtGlobal>
#include <cstddef>
#include <vector>

#include "platform/dataset/FieldValue.h"

namespace zefra {

// Index keys: byte strings whose memcmp order is an index's order, so a sort
// compares bytes laid out in one pool instead of reaching into the cells at
// every step. Per field a null/value marker and the value (texts through
// their collation sort key, numbers big-endian with the sign flipped); a
// descending field's bytes inverted.

// At most this many bytes for one cell's key.
size_t cellKeyBound(const FieldValue& v, bool caseInsensitive);
// Writes the cell's key at p and returns its end.
unsigned char* writeCellKey(const FieldValue& v, bool descending, bool caseInsensitive,
                            unsigned char* p);

// A record with its key, for sortKeyed.
struct SortEntry {
    quint64 hi = 0, lo = 0;  // the chunk at the current depth, big-endian, zero-padded
    const unsigned char* key = nullptr;
    quint64 order = 0;  // breaks ties between equal keys
    quint32 len = 0;
    int id = -1;
};

// Sorts entries by key (a key that is another's beginning first), equal keys
// by `order`. The keys stay where they are; only the entries move.
void sortKeyed(SortEntry* first, SortEntry* last);

}  // namespace zefra
