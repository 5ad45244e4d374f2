/*
 * Pins the numeric helpers: decimal rounding, text to currency, SOAP decimals and the distance
 * between dates. Currency results are compared through their raw integer, which counts
 * ten-thousandths, so no floating-point tolerance is involved.
 */
#include <gtest/gtest.h>

#include "core/UFuncoes.h"
#include "platform/regional/Regional.h"

using namespace zefra;

TEST(UFuncoesNumeros, ArredondarRoundsHalfAwayFromZeroWithoutBinaryNoise) {
    // The comparison is exact, so the result must be the very double the literal denotes. 2.675 is
    // stored slightly below its written value, yet 2.68 is expected. Negative decimals round to
    // the left of the point: 1250 with -2 becomes 1300.
    struct Case {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.675, 2, 2.68},
        {-2.5, 0, -3},
        {2.5, 0, 3},
        {1.44, 1, 1.4},
        {1.005, 2, 1.01},
        {-1.005, 2, -1.01},
        {0.285, 2, 0.29},
        {1.15, 1, 1.2},
        {123.456, 0, 123},
        {-0.4, 0, 0},
        {1234.5678, 3, 1234.568},
        {1250, -2, 1300},
        {0, 2, 0},
        {8.325, 2, 8.33},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Arredondar(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}

TEST(UFuncoesNumeros, StrToCurrAcceptsPointOrCommaAndThousands) {
    ScopedRegional br(FormatSettings::brazilian());
    // Raw is the amount times 10000, so 1234.56 is 12345600. A lone point counts as the decimal
    // mark even under Brazilian settings: "1.234" gives 12340, not 12340000.
    struct Case {
        const char* text;
        qint64 raw;
    } cases[] = {
        {"1.234,56", 12345600}, {"1,5", 15000},   {"1.5", 15000},   {"12", 120000},
        {"-3,25", -32500},      {" 7,1 ", 71000}, {"1.234", 12340},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FStrToCurr(QString::fromUtf8(c.text)).raw(), c.raw) << c.text;
    for (const char* bad : {"abc", "", "1.2.3,4,5", "1,2,3"})
        EXPECT_THROW(FStrToCurr(QString::fromUtf8(bad)), EConvertError) << bad;
}

TEST(UFuncoesNumeros, SoapDecimalsAndDateDistance) {
    ScopedRegional br(FormatSettings::brazilian());
    EXPECT_EQ(fTXSDecimalToCurr("1234.56").raw(), 12345600);
    EXPECT_EQ(fTXSDecimalToCurr("-0.5").raw(), -5000);
    EXPECT_EQ(fTXSDecimalToCurr("10").raw(), 100000);
    EXPECT_EQ(fTXSDecimalToCurr("").raw(), 0);
    // Text that is no number yields zero here, whereas FStrToCurr throws for it.
    EXPECT_EQ(fTXSDecimalToCurr("n/a").raw(), 0);
    EXPECT_EQ(fTXSDecimalToCurr("1.000.5").raw(), 0);

    // 28 to 29 February is one day and 1 March the second; swapping the arguments gives the same
    // 2.
    EXPECT_EQ(fDiasEntreDatas("01/03/2024", "28/02/2024"), 2);  // leap year, never negative
    EXPECT_EQ(fDiasEntreDatas("28/02/2024", "01/03/2024"), 2);
    EXPECT_EQ(fDiasEntreDatas("31/12/2023", "31/12/2023"), 0);
    EXPECT_THROW(fDiasEntreDatas("31/02/2024", "01/03/2024"), EConvertError);
    EXPECT_THROW(fDiasEntreDatas("ontem", "01/03/2024"), EConvertError);
}

TEST(UFuncoesNumeros, SoapDecimalsFollowTheRegionalSeparator) {
    // Same text and same raw value as under the Brazilian settings, so swapping the separators
    // must not change how SOAP text is read.
    FormatSettings us = FormatSettings::brazilian();
    us.decimalSeparator = QLatin1Char('.');
    us.thousandSeparator = QLatin1Char(',');
    ScopedRegional pinned(us);
    EXPECT_EQ(fTXSDecimalToCurr("1234.56").raw(), 12345600);
}
