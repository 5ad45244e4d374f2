/*
 * Pins the text helpers on their edge cases: trimming, blank tests, padding, searching,
 * capitalising and splitting. Several of them treat blanks and non-ASCII letters differently from
 * the usual Qt calls, and the expected values record those differences. Literals pass through a
 * small UTF-8 conversion so that accented text reaches the helpers intact.
 */
#include <gtest/gtest.h>

#include "core/UFuncoes.h"
#include "platform/regional/Regional.h"

using namespace zefra;

namespace {
QString u(const char* text) {
    return QString::fromUtf8(text);
}
}  // namespace

TEST(UFuncoesTexto, AlltrimKeepsOnlyPrintableAsciiAtTheEnds) {
    struct Case {
        QString text, expected;
    } cases[] = {
        {u("  Café  "), u("Caf")},  // the accented last letter is outside "!".."~"
        {u("   "), u("")},
        {u(""), u("")},
        {u("\t\r\nABC\x01 "), u("ABC")},
        {u("  a b  c "), u("a b  c")},
        {u("ã"), u("")},
        {u("é123é"), u("123")},
    };
    for (const Case& c : cases) EXPECT_EQ(Alltrim(c.text), c.expected) << c.text.toStdString();

    const QString long300 = QString(300, QLatin1Char('x'));
    EXPECT_EQ(Alltrim(long300), long300.left(255));
    // 255 counted from the first kept character, then trailing blanks of that window go.
    const QString padded = u("   ") + QString(254, QLatin1Char('y')) + u(" z");
    // The window opens at the first y and takes 255 characters: 254 y and one blank. The z falls
    // outside it, and the blank is then trimmed away.
    EXPECT_EQ(Alltrim(padded), QString(254, QLatin1Char('y')));
}

TEST(UFuncoesTexto, BlanksAndEmptiness) {
    EXPECT_TRUE(Empty(u("")));
    EXPECT_TRUE(Empty(u("    ")));
    // Empty counts spaces alone as blank, while TextoSoBrancos also accepts tabs and line ends.
    // The two are not interchangeable.
    EXPECT_FALSE(Empty(u("\t")));
    EXPECT_TRUE(TextoSoBrancos(u("\t")));
    EXPECT_TRUE(TextoSoBrancos(u(" \r\n")));
    EXPECT_FALSE(TextoSoBrancos(u(" a")));

    // A lone accented letter trims to nothing under the Alltrim rule, so the fallback is taken.
    EXPECT_EQ(FDefault(u("ã"), u("x")), u("x"));
    EXPECT_EQ(FDefault(u("  a "), u("x")), u("  a "));  // the value itself, untrimmed
    EXPECT_EQ(FDefault(u(""), u("x")), u("x"));

    // The text is trimmed before it is right-aligned: "12" gets three blanks to reach width 5.
    // Longer text is not cut.
    EXPECT_EQ(AlinhaD(u(" 12 "), 5), u("   12"));
    EXPECT_EQ(AlinhaD(u("123456"), 3), u("123456"));
}

TEST(UFuncoesTexto, PaddingAndRepetition) {
    EXPECT_EQ(StrZero(7, 3), u("007"));
    EXPECT_EQ(StrZero(1234, 3), u("1234"));
    // The sign counts towards the width and the zeros go in front of it: "-5" has two characters,
    // so two zeros are added.
    EXPECT_EQ(StrZero(-5, 4), u("00-5"));
    // This value does not fit in 32 bits, so the numeric form must take a 64-bit integer.
    EXPECT_EQ(StrZero(Q_INT64_C(4422421234), 12), u("004422421234"));
    // The bar-code module's text form.
    EXPECT_EQ(StrZero(u("7"), 3), u("007"));
    EXPECT_EQ(StrZero(u("78912"), 3), u("78912"));
    EXPECT_EQ(StrZero(u(""), 2), u("00"));

    EXPECT_EQ(Replicate(u("ab"), 3), u("ababab"));
    EXPECT_EQ(Replicate(u("ab"), 0), u(""));
    EXPECT_EQ(Replicate(u("ab"), -1), u(""));
    EXPECT_EQ(Replicate(u(""), 5), u(""));

    EXPECT_EQ(FormataStringD(u("12"), u("5"), u("0")), u("00012"));
    // The fill is repeated once per missing character, as a whole: 5 - 2 = 3 copies of "ab",
    // giving 8 characters in all.
    EXPECT_EQ(FormataStringD(u("12"), u("5"), u("ab")), u("ababab12"));  // longer than width
    EXPECT_EQ(FormataStringD(u("123456"), u("5"), u("0")), u("123456"));
    EXPECT_THROW(FormataStringD(u("12"), u("cinco"), u("0")), EConvertError);
}

TEST(UFuncoesTexto, SearchAndDigits) {
    // Positions count from 1, and 0 means not found.
    EXPECT_EQ(PosChar(QLatin1Char('b'), u("abcb")), 2);
    EXPECT_EQ(PosChar(QLatin1Char('z'), u("abc")), 0);
    EXPECT_EQ(PosChar(QLatin1Char('a'), u("")), 0);
    EXPECT_EQ(Instr(u("abcabc"), u("ca")), 3);
    EXPECT_EQ(Instr(u("abc"), u("C")), 0);  // case-sensitive
    // An empty search text is found at position 1, in line with FContem accepting it below.
    EXPECT_EQ(Instr(u("abc"), u("")), 1);
    EXPECT_TRUE(FContem(u("Pedido 123"), u("123")));
    EXPECT_FALSE(FContem(u("Pedido"), u("pedido")));
    EXPECT_TRUE(FContem(u(""), u("")));
    // The last character is an Arabic-Indic digit, which is dropped because only 0 to 9 are kept.
    EXPECT_EQ(OnlyDigit(u("12.345.678/0001-90 ٣")), u("12345678000190"));
    EXPECT_EQ(fContarOcorrencias(u("a;b;;c"), QLatin1Char(';')), 3);
}

TEST(UFuncoesTexto, InitCapAndScannerSymbols) {
    // Leading blanks go, but the double blank between words stays.
    EXPECT_EQ(fInitCap(u("  ação  da nota")), u("Ação  Da Nota"));
    EXPECT_EQ(fInitCap(u("ORDEM DE COMPRA")), u("Ordem De Compra"));
    EXPECT_EQ(fInitCap(u("ÉGIDE ÚNICA")), u("Égide Única"));  // only ASCII letters change case
    EXPECT_EQ(fInitCap(u("   ")), u(""));
    EXPECT_EQ(fInitCap(u("x ")), u("X"));

    EXPECT_EQ(RemoverSimbologia(u("]C17891234567895")), u("7891234567895"));
    // The three-character prefix is removed and so is the written-out <GS> mark, leaving "01" and
    // "10ABC" joined.
    EXPECT_EQ(RemoverSimbologia(u("[C101<GS>10ABC")), u("0110ABC"));
    EXPECT_EQ(RemoverSimbologia(u("]c1")), u("]c1"));  // case-sensitive
}

TEST(UFuncoesTexto, StringToListKeepsInnerEmptyPieces) {
    // A blank piece after the last separator is dropped, so "a;b;" gives two pieces. Text without
    // a separator still gives one piece, even when it is empty.
    struct Case {
        QString text;
        QStringList expected;
    } cases[] = {
        {u("abc"), {u("abc")}},
        {u(""), {u("")}},
        {u("a;b;c"), {u("a"), u("b"), u("c")}},
        {u("a;;c"), {u("a"), u(""), u("c")}},
        {u("a;b;"), {u("a"), u("b")}},
        {u("a;b;  "), {u("a"), u("b")}},
        {u("a;b  "), {u("a"), u("b  ")}},  // the last piece runs to the end
        {u(";a"), {u(""), u("a")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fStringToTStringList(c.text, QLatin1Char(';')), c.expected)
            << c.text.toStdString();
}
