/*
 * Pins down the character tables behind four text helpers that strip accents, detect special
 * characters and turn marked-up text into plain text. The tables differ on purpose-built cases
 * here, so the functions cannot stand in for one another: ê passes unchanged through one and
 * becomes e in another. Most tests run a list of inputs with their expected texts and name the
 * failing input.
 */
#include <gtest/gtest.h>

#include "core/UFuncoes.h"

using namespace zefra;

namespace {
QString u(const char* text) {
    return QString::fromUtf8(text);
}
// Carriage return, which fDecodeUTF8 puts in place of a vertical bar.
const QChar CR(13);
}  // namespace

// With symbols on, the apostrophe turns into a space while other symbols are deleted: "it's 50%"
// gives "it s 50", and "Pão & Cia" keeps both spaces around the lost sign.
TEST(TrocaCaracterEspecial, AccentsAndSymbols) {
    struct Case {
        QString text;
        bool removeSymbols;
        QString expected;
    } cases[] = {
        {u("AÇÃO Útil"), false, u("ACAO Util")},
        {u("it's 50%"), true, u("it s 50")},
        {u("it's 50%"), false, u("it's 50%")},
        {u("êÊîûëº°ª"), false, u("êÊîûëº°ª")},  // not in its table
        {u("áàãâäÁÀÃÂÄéèÉÈíìÍÌóòöõôÓÒÖÕÔúùüÚÙÜçÇñÑ"), false,
         u("aaaaaAAAAAeeEEiiIIoooooOOOOOuuuUUUcCnN")},
        {u("<a>!@#$%¨&*()_+={}[]?;:,|~^´æÆø£Øƒªº¿®½¼ßµþýÝ\"`–b"), true, u("ab")},
        {u("Fita 3/4 - x.y 10º"), true, u("Fita 3/4 - x.y 10")},
        {u("Pão & Cia"), true, u("Pao  Cia")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrocaCaracterEspecial(c.text, c.removeSymbols), c.expected)
            << c.text.toStdString();
}

// A text that passes this check can still be changed by the removal: the en dash is accepted here,
// yet TrocaCaracterEspecial deletes it when symbols are removed.
TEST(TrocaCaracterEspecial, DetectsAccentsAndSymbols) {
    struct Case {
        QString text;
        bool checkSymbols;
        bool expected;
    } cases[] = {
        {u("NOME_ARQUIVO"), true, false}, {u("NOME#1"), true, true}, {u("NOME#1"), false, false},
        {u("A – B"), true, false},  // en dash allowed
        {u("Ação"), false, true},         {u("ê"), true, false},     {u(""), true, false},
        {u("a|b"), true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fTemCaracterEspecial(c.text, c.checkSymbols), c.expected) << c.text.toStdString();
}

TEST(RetiraAcento, SecondTableKeepsTheLength) {
    EXPECT_EQ(RetiraAcento(u("áÁéÉíÍóÓúÚçÇàÀèÈìÌòÒùÙâÂêÊîÎôÔûÛãÃõÕëË")),
              u("aAeEiIoOuUcCaAeEiIoOuUaAeEiIoOuUaAoOeE"));
    // The ordinal signs and the degree sign each become one full stop, so positions in the text do
    // not shift.
    EXPECT_EQ(RetiraAcento(u("Nº 1° 2ª")), u("N. 1. 2."));
    EXPECT_EQ(RetiraAcento(u("äöüñÄÖÜÑ")), u("äöüñÄÖÜÑ"));  // not in this table
}

// Entities are resolved before tags are removed, so "&lt;b&gt;Nota&lt;/b&gt;" first becomes a
// tagged text and then just "Nota". A resolved ampersand is dropped, which leaves two spaces in "3
// 4".
TEST(fDecodeUTF8, EntitiesTagsAndFilter) {
    struct Case {
        QString text, expected;
    } cases[] = {
        {u("&gt;"), u(">")},
        {u("&lt;b&gt;Nota&lt;/b&gt;"), u("Nota")},
        {u("Linha um|Linha dois"), u("Linha um") + CR + u("Linha dois")},
        {u("3 &amp; 4"), u("3  4")},
        {u("Nº 10"), u("N. 10")},
        {u("êÊ"), u("eE")},
        {u("&amp;lt;"), u("<")},  // an escaped entity resolves at the later "&lt;" entry
        {u("a&vert;b"), u("a") + CR + u("b")},
        {u("x &gt y"), u("x > y")},
        {u("&quot;Caf&eacute;&quot; &ndash; p&atilde;o"), u(" Cafe  - pao")},
        {u("<p>Um</p><br>dois<b>;"), u("Umdois")},
        {u("<P>Maiúscula</P>"), u("<P>Maiuscula</P>")},  // tags in lower case only
        {u("&tilde;&circ;&grave;&cent;&reg;"), u("cR")},
        {u("AÇÃO Ñ ü"), u("ACAO N u")},
        {u("100% (ok) ~"), u("100% (ok) ")},
    };
    for (const Case& c : cases) EXPECT_EQ(fDecodeUTF8(c.text), c.expected) << c.text.toStdString();
}
