/*
 * Reduces text to plain characters through lookup tables. TrocaCaracterEspecial,
 * fTemCaracterEspecial and RetiraAcento each make one pass over the text, the first two sharing an
 * accent table. fDecodeUTF8 chains the passes: accents, entities, tags, the second accent table
 * and a last filter, in that order, since each step works on what the one before leaves.
 */
#include "core/UFuncoesAcentos.h"

#include <array>
#include <utility>

namespace zefra {

namespace {

// Accent table of TrocaCaracterEspecial: each accented letter and its plain letter.
const QString& kAccentedA() {
    static const QString s = QStringLiteral("áàãâäÁÀÃÂÄéèÉÈíìÍÌóòöõôÓÒÖÕÔúùüÚÙÜçÇñÑ");
    return s;
}
// Position pairs each letter with its replacement in kAccentedA, so both strings must keep the
// same length and order; the same holds for kAccentedB and kPlainB.
const QString& kPlainA() {
    static const QString s = QStringLiteral("aaaaaAAAAAeeEEiiIIoooooOOOOOuuuUUUcCnN");
    return s;
}

// Symbols TrocaCaracterEspecial drops; fTemCaracterEspecial checks the same
// set without the en dash.
const QString& kSymbolsS1() {
    static const QString s =
        QStringLiteral("<>!@#$%¨&*()_+={}[]?;:,|~^´æÆø£Øƒªº¿®½¼ßµþýÝ\"`\u2013");
    return s;
}
const QString& kSymbolsS2() {
    static const QString s = QString(kSymbolsS1()).remove(QChar(0x2013));
    return s;
}

// Accent table of RetiraAcento.
const QString& kAccentedB() {
    static const QString s = QStringLiteral("áÁéÉíÍóÓúÚçÇàÀèÈìÌòÒùÙâÂêÊîÎôÔûÛãÃõÕëËº°ª");
    return s;
}
const QString& kPlainB() {
    static const QString s = QStringLiteral("aAeEiIoOuUcCaAeEiIoOuUaAeEiIoOuUaAoOeE...");
    return s;
}

// Characters the final filter of fDecodeUTF8 drops.
const QString& kFilterF() {
    static const QString s = QStringLiteral("¨&~^´æÆø£Øƒªº¿®½¼ßµþýÝ\"`");
    return s;
}

// HTML entities in the order they are replaced; an earlier replacement may
// form a later entity ("&amp;lt;" -> "&lt;" -> "<").
using Entity = std::pair<const char16_t*, const char16_t*>;
// The second "&lt;" and the late "&gt" catch what "&amp;" has just formed, as the first ones have
// already run by then. The late "&gt" has no semicolon, so "&amp;gt;" ends as ">;".
constexpr std::array<Entity, 72> kEntities{{
    {u"&quot;", u" "},   {u"&apos;", u" "},   {u"&lt;", u"<"},     {u"&gt;", u">"},
    {u"&amp;", u"&"},    {u"&cent;", u"c"},   {u"&pound;", u"p"},  {u"&yen;", u"y"},
    {u"&euro;", u"e"},   {u"&copy;", u"c"},   {u"&reg;", u"R"},    {u"&excl;", u"!"},
    {u"&num;", u"#"},    {u"&percnt;", u"%"}, {u"&lpar;", u"("},   {u"&rpar;", u")"},
    {u"&ast;", u"*"},    {u"&comma;", u","},  {u"&period;", u"."}, {u"&sol;", u"/"},
    {u"&bsol;", u"\\"},  {u"&colon;", u":"},  {u"&semi;", u";"},   {u"&quest;", u"?"},
    {u"&lbrack;", u"["}, {u"&rbrack;", u"]"}, {u"&lowbar;", u"_"}, {u"&grave;", u"`"},
    {u"&lbrace;", u"{"}, {u"&rbrace;", u"}"}, {u"&vert;", u"|"},   {u"&tilde;", u"~"},
    {u"&circ;", u"^"},   {u"&nbsp;", u" "},   {u"&ensp;", u" "},   {u"&emsp;", u" "},
    {u"&thinsp;", u" "}, {u"&hyphen;", u"-"}, {u"&ndash;", u"-"},  {u"&mdash;", u"-"},
    {u"&horbar;", u"-"}, {u"&lsaquo;", u"<"}, {u"&rsaquo;", u">"}, {u"&plus;", u"+"},
    {u"&minus;", u"-"},  {u"&equals;", u"="}, {u"&lt;", u"<"},     {u"&gt", u">"},
    {u"&aacute;", u"a"}, {u"&Aacute;", u"A"}, {u"&atilde;", u"a"}, {u"&Atilde;", u"A"},
    {u"&acirc;", u"a"},  {u"&Acirc;", u"A"},  {u"&agrave;", u"a"}, {u"&Agrave;", u"A"},
    {u"&eacute;", u"e"}, {u"&Eacute;", u"E"}, {u"&ecirc;", u"e"},  {u"&Ecirc;", u"E"},
    {u"&iacute;", u"i"}, {u"&Iacute;", u"I"}, {u"&oacute;", u"o"}, {u"&Oacute;", u"O"},
    {u"&otilde;", u"o"}, {u"&Otilde;", u"O"}, {u"&ocirc;", u"o"},  {u"&Ocirc;", u"O"},
    {u"&uacute;", u"u"}, {u"&Uacute;", u"U"}, {u"&ccedil;", u"c"}, {u"&Ccedil;", u"C"},
}};

// HTML tags removed, in this order (lower case only).
constexpr std::array<const char16_t*, 12> kTags{
    u"<p>;",   u"<p>",   u"</p>;", u"</p>", u"<br>;", u"<br>",
    u"</br>;", u"</br>", u"<b>;",  u"<b>",  u"</b>;", u"</b>",
};

}  // namespace

// The accent test comes first, so an accented letter is replaced whatever removeSymbols says. With
// it set, "João's (1)" becomes "Joao s 1". Letters in neither table, such as ê, pass unchanged.
QString TrocaCaracterEspecial(const QString& text, bool removeSymbols) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const qsizetype accent = kAccentedA().indexOf(c);
        if (accent >= 0)
            out += kPlainA().at(accent);
        else if (!removeSymbols)
            out += c;
        else if (kSymbolsS1().contains(c))
            continue;
        else
            out += c == QLatin1Char('\'') ? QChar(QLatin1Char(' ')) : c;
    }
    return out;
}

bool fTemCaracterEspecial(const QString& text, bool checkSymbols) {
    for (QChar c : text) {
        if (kAccentedA().contains(c)) return true;
        // The underscore is in the symbol set, so it has to be let through here by name.
        if (checkSymbols && c != QLatin1Char('_') && kSymbolsS2().contains(c)) return true;
    }
    return false;
}

QString RetiraAcento(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const qsizetype accent = kAccentedB().indexOf(c);
        if (accent >= 0) c = kPlainB().at(accent);
    }
    return out;
}

// Both accent tables are needed: ñ, ä, ö and ü are only in the first, ê, î, û and ë only in the
// second.
QString fDecodeUTF8(const QString& text) {
    QString out = TrocaCaracterEspecial(text, false);
    if (out.contains(QLatin1Char('&'))) {
        for (const auto& [entity, replacement] : kEntities) {
            const QString from = QString::fromUtf16(entity);
            if (out.contains(from, Qt::CaseSensitive))
                out.replace(from, QString::fromUtf16(replacement), Qt::CaseSensitive);
        }
    }
    // A tag escaped twice, as "&amp;lt;p&amp;gt;", arrives here as "<p>;". That form is listed
    // before the bare one because removing "<p>" first would leave the ";" behind.
    if (out.contains(QLatin1Char('<'))) {
        for (const char16_t* tag : kTags) out.remove(QString::fromUtf16(tag), Qt::CaseSensitive);
    }
    out = RetiraAcento(out);
    QString cleaned;
    cleaned.reserve(out.size());
    for (QChar c : out) {
        // RetiraAcento has run by now, so º is already a full stop and stays, while an "&" that
        // formed no known entity is dropped.
        if (kFilterF().contains(c)) continue;
        cleaned += c == QLatin1Char('|') ? QChar(13) : c;
    }
    return cleaned;
}

}  // namespace zefra
