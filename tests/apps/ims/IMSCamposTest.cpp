// The fixed-width fields, number texts, text cleaning, file names and bytes
// of the IMS files.
#include <gtest/gtest.h>

#include <vector>

#include "apps/ims/IMSArquivo.h"
#include "apps/ims/IMSCampos.h"
#include "apps/ims/IMSRegistro.h"
#include "apps/ims/ImsTestSupport.h"

using namespace zefra;

namespace {

// Checks the pieces an IMS record is built from, each on its own: field formatting, number texts,
// text cleaning, file names, output bytes and the record builder. Most tests run a table of inputs
// and exact expected texts, because a record is read by position and one character too many would
// shift what follows. This helper builds amounts from plain decimal text in whole ten-thousandths,
// so that the rounding cases start from exact values. It takes at most four decimals.
Currency cur(const char* plain) {
    // "1234.5" -> ten-thousandths, so the cases read as numbers.
    const QString s = QString::fromLatin1(plain);
    // The sign is set aside because the whole part of a value such as -0.5 is "-0", which reads as
    // 0 and would lose it.
    const bool negative = s.startsWith(QLatin1Char('-'));
    const QStringList parts = s.mid(negative ? 1 : 0).split(QLatin1Char('.'));
    std::int64_t raw = parts[0].toLongLong() * 10000;
    // Padding on the right gives the digits their place: "5" becomes 5000 and "891" becomes 8910
    // ten-thousandths.
    if (parts.size() > 1) raw += parts[1].leftJustified(4, QLatin1Char('0')).toLongLong();
    return Currency::fromRaw(negative ? -raw : raw);
}

}  // namespace

TEST(IMSCampos, FormatterByTypeCode) {
    struct Case {
        int width;
        const char* code;
        const char* value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {4, "I", "AB", "00AB"},  // not only digits: taken as they come
        {4, "I", "0007", "0007"},
        {4, "I", "12345", "1234"},  // cut, keeping the first characters
        {5, "S", "ab", "ab   "},
        {3, "S", "abcdef", "abc"},
        {8, "D", "15/07/2026", "15072026"},
        {8, "D", "", "00000000"},
        {8, "D", "sem data", "00000000"},
        {10, "C", "1.234,56", "0000123456"},
        {6, "C", "12,5", "000125"},
        {4, "Q", "12,5", "0012"},
        {8, "Q", "1.234,56", "00001234"},
        {8, "Q", "0,40", "00000000"},
        {4, "X", "1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fFormatar(c.width, QString::fromLatin1(c.code), QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.expected))
            << c.code << " " << c.value;
}

TEST(IMSCampos, NumberTextIsBrazilianWithHalvesToTheEvenNeighbour) {
    struct Case {
        const char* value;
        int decimals;
        const char* expected;
    };
    // An exact half goes to the even digit: 0.125 gives 0,12 but 0.135 gives 0,14. Negatives
    // follow the same rule, and in 999.995 the carry adds a thousands separator.
    const std::vector<Case> cases = {
        {"1234.5", 2, "1.234,50"},
        {"2.5", 0, "2"},
        {"3.5", 0, "4"},
        {"0.125", 2, "0,12"},
        {"0.135", 2, "0,14"},
        {"0.4", 0, "0"},
        {"0.8", 0, "1"},
        {"1.5", 0, "2"},
        {"6.75", 0, "7"},
        {"2.75", 2, "2,75"},
        {"0", 2, "0,00"},
        {"1234567.891", 2, "1.234.567,89"},
        {"999.995", 2, "1.000,00"},
        {"-2.5", 0, "-2"},
        {"-1.005", 2, "-1,00"},
        {"-1.015", 2, "-1,02"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fNumeroTexto(cur(c.value), c.decimals), QString::fromLatin1(c.expected))
            << c.value << " at " << c.decimals;
}

TEST(IMSCampos, TextCleanerDropsEntitiesAccentsAndSymbols) {
    // What is dropped leaves no space of its own, so the blanks around an ampersand end up side by
    // side. Quotes and apostrophes become a space instead, and the hyphen is kept.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Pão &amp; Cia", "Pao  Cia"},
        {"Arruela &quot;M6&quot;", "Arruela  M6 "},
        {"A &lt; B &gt; C", "A  B  C"},
        {"CABO FLEX 2,5MM (AZUL)", "CABO FLEX 25MM AZUL"},
        {"TOMADA 2P+T 10A", "TOMADA 2PT 10A"},
        {"D'Água nº 5", "D Agua n. 5"},
        {"&euro; &reg;", "e R"},
        {"FB-2210", "FB-2210"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(fRetString(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(IMSArquivo, NamesCarryCodeMonthAndDay) {
    // The code is padded to four digits. The year is not part of the name, so the same day of
    // another year gives the same one.
    EXPECT_EQ(
        fNomeArquivoIMS(QLatin1Char('B'), QStringLiteral("123"), QStringLiteral("31/03/2026")),
        QStringLiteral("B0123M03.D31"));
    EXPECT_EQ(fNomeArquivoIMS(QLatin1Char('V'), QStringLiteral("7"), QStringLiteral("01/12/2026")),
              QStringLiteral("V0007M12.D01"));
}

TEST(IMSArquivo, BytesAreWindows1252AndKeepTheRecordLength) {
    const QString text = QStringLiteral("Pão – Ω €") + QString::fromUtf8("\xF0\x9F\x98\x80");
    const QByteArray bytes = fBytesIMS(text);
    EXPECT_EQ(bytes, QByteArray("P\xE3o \x96 ? \x80??"));
    // Each UTF-16 unit gives one byte. The last character takes two units and so becomes two
    // question marks, which keeps the field positions after it.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(fTextoLinhas({QStringLiteral("a"), QStringLiteral("b")}),
              QStringLiteral("a\r\nb\r\n"));
}

TEST(IMSRegistro, NumbersThatDoNotFitAreNinesAndReported) {
    std::vector<std::pair<QString, int>> reported;
    TRegistroIMS r([&](const QString& v, int w) { reported.emplace_back(v, w); });
    // Without its comma 123,45 has five digits for four places, so it turns into 9999 and is
    // reported; 99,99 gives the same four digits but fits, so it is not. The last value has nine
    // whole digits for eight places. Codes passed through campo are cut without a report.
    r.numero(4, QStringLiteral("C"), QStringLiteral("123,45"))    // 12345 in 4
        .numero(4, QStringLiteral("C"), QStringLiteral("99,99"))  // fits
        .campo(4, QStringLiteral("I"), QStringLiteral("12345"))   // a code is cut
        .numero(8, QStringLiteral("Q"), QStringLiteral("123.456.789,00"));
    EXPECT_EQ(r.texto(), QStringLiteral("99999999123499999999"));
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], std::make_pair(QStringLiteral("123,45"), 4));
    EXPECT_EQ(reported[1], std::make_pair(QStringLiteral("123.456.789,00"), 8));
}
