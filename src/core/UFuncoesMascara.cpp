#include "core/UFuncoesMascara.h"

#include <array>

namespace zefra {

namespace {

constexpr int kFirst = 33, kCount = 94;  // "!" to "~"

// The code table: a fixed shuffle of "!".."~", so masked prices stay printable
// on every label printer. Labels printed before depend on it: never change it.
struct MaskTable {
    std::array<char16_t, kCount> code{};  // position -> character
    std::array<int, kCount> position{};   // character - kFirst -> position
};

const MaskTable& maskTable() {
    static const MaskTable table = [] {
        static constexpr char16_t kShuffle[] =
            u"K7q#Vd2(LmZ!xH9[uR&b0Ew>Ny5-jT{f@Ps3*Ya}8gC:Jk1|O^iW;n6X\\l+Fo%Dh"
            u"4?Ue]Gr<Ic~tS=Qz'pA/\"B`M_v,$.)";
        MaskTable t;
        for (int i = 0; i < kCount; ++i) {
            t.code[i] = kShuffle[i];
            t.position[kShuffle[i] - kFirst] = i;
        }
        return t;
    }();
    return table;
}

}  // namespace

QString Criptografa(const QString& text, int shift) {
    bool anyPrintable = false;
    for (QChar c : text)
        if (c.unicode() >= 33) anyPrintable = true;
    if (!anyPrintable || shift == 0) return text;
    const MaskTable& table = maskTable();
    const int step = ((shift % kCount) + kCount) % kCount;
    QString out = text;
    for (QChar& c : out) {
        const int code = c.unicode();
        if (code < kFirst || code >= kFirst + kCount) continue;  // blanks and accents stay
        c = QChar(table.code[(table.position[code - kFirst] + step) % kCount]);
    }
    return out;
}

}  // namespace zefra
