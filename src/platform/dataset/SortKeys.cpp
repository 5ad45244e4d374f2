#include "platform/dataset/SortKeys.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/dataset/Collation.h"

namespace zefra {

namespace {

void put64(unsigned char*& p, quint64 v) {
    for (int shift = 56; shift >= 0; shift -= 8)
        *p++ = static_cast<unsigned char>((v >> shift) & 0xFF);
}

quint64 signedKey(qint64 v) {
    return static_cast<quint64>(v) ^ (quint64(1) << 63);
}

}  // namespace

size_t cellKeyBound(const FieldValue& v, bool caseInsensitive) {
    switch (v.kind()) {
        case FieldValue::Kind::Null:
            return 1;
        case FieldValue::Kind::Text:
            return 1 + sortKeyBytes(v.text()->size(), caseInsensitive);
        case FieldValue::Kind::Boolean:
            return 2;
        case FieldValue::Kind::Bytes:
            return 1 + 2 * static_cast<size_t>(v.bytes()->size()) + 1;
        default:
            return 9;
    }
}

unsigned char* writeCellKey(const FieldValue& v, bool descending, bool caseInsensitive,
                            unsigned char* p) {
    unsigned char* start = p;
    if (v.isNull()) {
        *p++ = 1;
    } else {
        *p++ = 2;
        switch (v.kind()) {
            case FieldValue::Kind::Text:
                p = writeSortKey(*v.text(), caseInsensitive, p);
                break;
            case FieldValue::Kind::Integer:
                put64(p, signedKey(*v.integer()));
                break;
            case FieldValue::Kind::Money:
                put64(p, signedKey(v.money()->raw()));
                break;
            case FieldValue::Kind::Float: {
                quint64 bits;
                double d = *v.real();
                std::memcpy(&bits, &d, sizeof bits);
                put64(p, (bits >> 63) ? ~bits : bits ^ (quint64(1) << 63));
                break;
            }
            case FieldValue::Kind::Date:
                put64(p, signedKey(v.date()->toJulianDay()));
                break;
            case FieldValue::Kind::DateTime:
                put64(p, signedKey(v.dateTime()->toMSecsSinceEpoch()));
                break;
            case FieldValue::Kind::Time:
                put64(p, static_cast<quint64>(v.time()->msecsSinceStartOfDay()));
                break;
            case FieldValue::Kind::Boolean:
                *p++ = *v.boolean() ? 2 : 1;
                break;
            case FieldValue::Kind::Bytes:
                for (char c : *v.bytes()) {
                    *p++ = static_cast<unsigned char>(((static_cast<unsigned char>(c) >> 4) & 0xF) +
                                                      1);
                    *p++ = static_cast<unsigned char>((static_cast<unsigned char>(c) & 0xF) + 1);
                }
                *p++ = 0;
                break;
            case FieldValue::Kind::Null:
                break;
        }
    }
    if (descending)
        for (unsigned char* q = start; q < p; ++q) *q = static_cast<unsigned char>(0xFF - *q);
    return p;
}

namespace {

// Keys are sorted 16 bytes at a time: entries are ordered on the chunk at a
// depth (held in the entry, so the sort stays in cache), then each run that
// ties on it is sorted on the next chunk. Common beginnings are read once per
// level instead of once per comparison.
void loadChunk(SortEntry& e, size_t depth) {
    unsigned char buf[16] = {};
    if (depth < e.len) std::memcpy(buf, e.key + depth, std::min<size_t>(16, size_t(e.len) - depth));
    quint64 hi = 0, lo = 0;
    for (int b = 0; b < 8; ++b) hi = (hi << 8) | buf[b];
    for (int b = 8; b < 16; ++b) lo = (lo << 8) | buf[b];
    e.hi = hi;
    e.lo = lo;
}

inline void prefetchKey(const SortEntry& e, size_t depth) {
#if defined(__GNUC__) || defined(__clang__)
    if (depth < e.len) __builtin_prefetch(e.key + depth);
#else
    (void)e;
    (void)depth;
#endif
}

// Entries whose chunk at `depth` is loaded.
void sortLoaded(SortEntry* first, SortEntry* last, size_t depth) {
    if (last - first < 2) return;
    const size_t end = depth + 16;
    std::sort(first, last, [end](const SortEntry& x, const SortEntry& y) {
        if (x.hi != y.hi) return x.hi < y.hi;
        if (x.lo != y.lo) return x.lo < y.lo;
        // Equal chunks: a key that ends here is the other's beginning.
        bool ex = x.len <= end, ey = y.len <= end;
        if (ex != ey) return ex;
        if (!ex) return false;  // decided by the next chunk
        if (x.len != y.len) return x.len < y.len;
        return x.order < y.order;
    });
    // The runs that tie go on to the next chunk. It is loaded for all of them
    // in one pass, reading ahead: the entries are no longer in the order of
    // their keys, so each read would otherwise wait on memory.
    std::vector<std::pair<SortEntry*, SortEntry*>> runs;
    for (SortEntry* p = first; p < last;) {
        SortEntry* q = p + 1;
        if (p->len > end) {
            while (q < last && q->hi == p->hi && q->lo == p->lo) ++q;
            if (q - p > 1) runs.emplace_back(p, q);
        }
        p = q;
    }
    constexpr int ahead = 8;
    for (const auto& [from, to] : runs)
        for (SortEntry* e = from; e < to; ++e) {
            if (e + ahead < last) prefetchKey(e[ahead], end);
            loadChunk(*e, end);
        }
    for (const auto& [from, to] : runs) sortLoaded(from, to, end);
}

}  // namespace

void sortKeyed(SortEntry* first, SortEntry* last) {
    for (SortEntry* e = first; e < last; ++e) loadChunk(*e, 0);
    // Many entries are first spread into buckets by the bits that follow the
    // beginning all their keys share, so each bucket is sorted within the
    // caches instead of the whole array being sorted through memory.
    constexpr std::ptrdiff_t kSpreadFrom = 1 << 16;
    constexpr int kBits = 11;
    const std::ptrdiff_t n = last - first;
    quint64 differ = 0;
    if (n >= kSpreadFrom)
        for (const SortEntry* e = first; e < last; ++e) differ |= e->hi ^ first->hi;
    if (differ == 0) {
        sortLoaded(first, last, 0);
        return;
    }
    const int top = 63 - std::countl_zero(differ);
    const int shift = std::max(0, top - (kBits - 1));
    auto bucket = [shift](const SortEntry& e) {
        return static_cast<size_t>((e.hi >> shift) & ((1u << kBits) - 1));
    };
    std::vector<size_t> start((size_t(1) << kBits) + 1, 0);
    for (const SortEntry* e = first; e < last; ++e) ++start[bucket(*e) + 1];
    for (size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    // In place: each entry is swapped straight into its bucket.
    std::vector<size_t> next(start.begin(), start.end() - 1);
    for (size_t b = 0; b + 1 < start.size(); ++b)
        while (next[b] < start[b + 1]) {
            SortEntry& e = first[next[b]];
            const size_t d = bucket(e);
            if (d == b)
                ++next[b];
            else
                std::swap(e, first[next[d]++]);
        }
    for (size_t b = 0; b + 1 < start.size(); ++b)
        sortLoaded(first + start[b], first + start[b + 1], 0);
}

}  // namespace zefra
