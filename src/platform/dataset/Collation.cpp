#include "platform/dataset/Collation.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <array>
#include <vector>

namespace zefra {

namespace {

// Weight of one character: primary << 9 | secondary << 1 | tertiary.
constexpr int kTableSize = 0x250;  // Latin-1 and Latin Extended-A/B

quint32 pack(quint32 primary, quint32 secondary, quint32 tertiary) {
    return (primary << 9) | (secondary << 1) | tertiary;
}

// Characters beyond the Latin letters sort after them by their lower-case
// code; primaries stay within 16 bits so sort keys are 16-bit sequences.
quint32 otherPrimary(char16_t c) {
    return std::min<quint32>(0x2000u + QChar::toLower(c), 0xFFFFu);
}

quint32 letterPrimary(char16_t lower) {
    return 0x200u + 2u * static_cast<quint32>(lower - u'a');
}

quint32 accentRank(char16_t mark) {
    switch (mark) {
        case 0x0301:
            return 1;  // acute
        case 0x0300:
            return 2;  // grave
        case 0x0302:
            return 3;  // circumflex
        case 0x0303:
            return 4;  // tilde
        case 0x0308:
            return 5;  // diaeresis
        case 0x030A:
            return 6;  // ring
        case 0x0327:
            return 7;  // cedilla
        default:
            return 8 + (mark & 0x3F);
    }
}

quint32 computeWeight(char16_t c) {
    QChar ch(c);
    quint32 tertiary = ch.isUpper() ? 1 : 0;
    if (c < 0x20) return pack(1 + c, 0, 0);
    if (c < 0x80) {
        if (c >= u'0' && c <= u'9') return pack(0x100u + (c - u'0'), 0, 0);
        if (c >= u'a' && c <= u'z') return pack(letterPrimary(c), 0, 0);
        if (c >= u'A' && c <= u'Z') return pack(letterPrimary(c - u'A' + u'a'), 0, 1);
        return pack(0x40u + c, 0, 0);  // blanks and punctuation come before digits
    }
    switch (c) {  // letters without a canonical decomposition
        case 0xDF:
            return pack(letterPrimary(u's'), 20, 0);  // ß
        case 0xE6:
        case 0xC6:
            return pack(letterPrimary(u'a'), 21, tertiary);  // æ
        case 0xF8:
        case 0xD8:
            return pack(letterPrimary(u'o'), 21, tertiary);  // ø
        case 0xF0:
        case 0xD0:
        case 0x111:
        case 0x110:
            return pack(letterPrimary(u'd'), 21, tertiary);
        case 0x142:
        case 0x141:
            return pack(letterPrimary(u'l'), 21, tertiary);
        case 0x131:
            return pack(letterPrimary(u'i'), 21, 0);  // dotless i
        default:
            break;
    }
    QString decomposed = ch.decomposition();
    if (ch.decompositionTag() == QChar::Canonical && !decomposed.isEmpty()) {
        char16_t base = decomposed.at(0).unicode();
        char16_t lower = base >= u'A' && base <= u'Z' ? char16_t(base - u'A' + u'a') : base;
        if (lower >= u'a' && lower <= u'z') {
            quint32 secondary = decomposed.size() > 1 ? accentRank(decomposed.at(1).unicode()) : 0;
            return pack(letterPrimary(lower), secondary, tertiary);
        }
    }
    if (!ch.isLetterOrNumber()) return pack(0x80u + (c & 0x7F), 0, 0);  // Latin-1 signs
    return pack(otherPrimary(c), 0, tertiary);
}

std::array<quint32, kTableSize> buildTable() {
    std::array<quint32, kTableSize> a{};
    for (int c = 0; c < kTableSize; ++c) a[static_cast<size_t>(c)] = computeWeight(char16_t(c));
    return a;
}

// Built before main runs, so lookups need no first-use check.
const std::array<quint32, kTableSize> kWeights = buildTable();

inline const std::array<quint32, kTableSize>& table() {
    return kWeights;
}

inline quint32 weight(char16_t c) {
    if (c < kTableSize) return table()[c];
    return pack(otherPrimary(c), 0, QChar::isUpper(c) ? 1 : 0);
}

inline quint32 primary(quint32 w) {
    return w >> 9;
}
inline quint32 secondary(quint32 w) {
    return (w >> 1) & 0xFF;
}
inline quint32 tertiary(quint32 w) {
    return w & 1;
}

}  // namespace

int collate(QStringView a, QStringView b, bool caseInsensitive) {
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.data());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.data());
    qsizetype i = 0;
    // Identical leading code units weigh the same on every level.
    while (i < n && pa[i] == pb[i]) ++i;
    if (i == n && a.size() == b.size()) return 0;
    for (qsizetype k = i; k < n; ++k) {
        quint32 x = primary(weight(pa[k])), y = primary(weight(pb[k]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (qsizetype k = i; k < n; ++k) {
        quint32 x = secondary(weight(pa[k])), y = secondary(weight(pb[k]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (caseInsensitive) return 0;
    for (qsizetype k = i; k < n; ++k) {
        quint32 x = tertiary(weight(pa[k])), y = tertiary(weight(pb[k]));
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

namespace {

// Primaries below 0x2000 (the Latin letters, digits, signs) as one byte each,
// in order; the rest as 0xFF and two bytes, above them all.
struct PrimaryBytes {
    std::array<quint8, 0x2000> rank{};
    PrimaryBytes() {
        std::vector<quint32> seen;
        for (int c = 0; c < kTableSize; ++c) {
            quint32 p = primary(table()[static_cast<size_t>(c)]);
            if (p < 0x2000) seen.push_back(p);
        }
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        for (size_t i = 0; i < seen.size() && i < 254; ++i)
            rank[seen[i]] = static_cast<quint8>(i + 1);
    }
};

const PrimaryBytes& primaryBytes() {
    static const PrimaryBytes b;
    return b;
}

}  // namespace

size_t sortKeyBytes(qsizetype length, bool caseInsensitive) {
    const size_t n = static_cast<size_t>(length);
    return (3 * n + 1) + (n + 1) + (caseInsensitive ? 0 : n + 1);
}

unsigned char* writeSortKey(QStringView s, bool caseInsensitive, unsigned char* out) {
    const char16_t* p = reinterpret_cast<const char16_t*>(s.data());
    const qsizetype n = s.size();
    const auto& rank = primaryBytes().rank;
    quint32 local[128];
    std::vector<quint32> heap;
    quint32* w = local;
    if (n > 128) {
        heap.resize(static_cast<size_t>(n));
        w = heap.data();
    }
    for (qsizetype k = 0; k < n; ++k) w[k] = weight(p[k]);
    // Three runs: primaries, secondaries + 1, tertiaries + 1, each closed by
    // 0, so a shorter run sorts first. The later runs are only compared
    // between texts of the same primaries, so of the same length: a run of
    // nothing but ones (no accent, no capital), the least such a run can be,
    // is written as one 1, which still sorts below every other run.
    for (qsizetype k = 0; k < n; ++k) {
        const quint32 pr = primary(w[k]);
        const quint8 r = pr < 0x2000 ? rank[pr] : 0;
        if (r) {
            *out++ = r;
        } else {
            *out++ = 0xFF;
            *out++ = static_cast<unsigned char>(pr >> 8);
            *out++ = static_cast<unsigned char>(pr & 0xFF);
        }
    }
    *out++ = 0;
    auto run = [&](quint32 (*level)(quint32)) {
        qsizetype k = 0;
        while (k < n && level(w[k]) == 0) ++k;
        if (k == n) {
            if (n > 0) *out++ = 1;
        } else {
            for (k = 0; k < n; ++k) *out++ = static_cast<unsigned char>(level(w[k]) + 1);
        }
        *out++ = 0;
    };
    run(secondary);
    if (caseInsensitive) return out;
    run(tertiary);
    return out;
}

bool sameTextIgnoringCase(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    return collate(a, b, true) == 0;
}

bool startsWithText(QStringView text, QStringView prefix, bool caseInsensitive) {
    if (prefix.size() > text.size()) return false;
    QStringView head = text.left(prefix.size());
    if (!caseInsensitive) return head == prefix;
    return collate(head, prefix, true) == 0;
}

}  // namespace zefra
