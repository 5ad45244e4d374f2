/*
 * Pins the text rules for numbers, money and dates, together with the fixed-point Currency type
 * beneath the money ones. Currency counts ten-thousandths in a 64-bit integer, so raw 15000 is
 * 1.5. Conversions follow the settings in force, which ScopedRegional replaces for its own scope;
 * a nested one wins until it ends. Tests that depend on today's date or on the time zone pin those
 * in the same scoped way. For bad input, the Try forms give an empty result and the plain forms
 * throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/regional/Regional.h"
#include "support/FakeClock.h"
#include "support/ScopedTimeZone.h"

using namespace zefra;

TEST(Currency, ArithmeticIsExactAndRoundsTiesToEven) {
    // In doubles this sum differs from 0.3; here it is 1000 + 2000 = 3000 ten-thousandths.
    EXPECT_EQ(Currency::fromDouble(0.1) + Currency::fromDouble(0.2), Currency::fromDouble(0.3));
    EXPECT_EQ((Currency::fromRaw(15) * Currency(1)).raw(), 15);
    // 0.0005 x 0.5 = 0.00025 -> 0.0002 (tie to even)
    EXPECT_EQ((Currency::fromRaw(5) * Currency::fromRaw(5000)).raw(), 2);
    EXPECT_EQ((Currency(10) / Currency(3)).raw(), 33333);
    EXPECT_EQ(Currency::fromRaw(-12345).toPlainString(), "-1.2345");
    EXPECT_EQ(Currency(1234).toPlainString(), "1234");
    EXPECT_EQ(Currency::fromRaw(5).toPlainString(), "0.0005");
}

TEST(Currency, WhatItCannotHoldRaisesAnError) {
    EXPECT_THROW(Currency(1) / Currency(), ECurrencyError);
    EXPECT_THROW(Currency::fromRaw(0) / Currency::fromRaw(0), ECurrencyError);
    const Currency big = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(big * Currency(2), ECurrencyError);
    // Dividing by the smallest step multiplies by 10000, which overflows just as the doubling
    // above does.
    EXPECT_THROW(big / Currency::fromRaw(1), ECurrencyError);  // / 0.0001
    // The limit is about 922337203685477.58, so 1e15 is already too large; NaN and infinity have
    // no value to hold.
    for (double v : {4e25, -4e25, 1e15, std::nan(""), HUGE_VAL})
        EXPECT_THROW(Currency::fromDouble(v), EConvertError) << v;
    EXPECT_EQ(Currency::fromDouble(9.2e14).raw(), 9200000000000000000LL);
    // The lowest bound itself is accepted and maps to the smallest 64-bit integer.
    EXPECT_EQ(Currency::fromDouble(-922337203685477.5808).raw(),
              std::numeric_limits<std::int64_t>::min());
}

TEST(Conversions, NumbersFollowTheRegionalSettings) {
    ScopedRegional br(FormatSettings::brazilian());
    // An empty raw means the text must be refused. The dot is refused even as a thousands
    // separator, so "1.234,56" fails. Digits past the fourth are rounded with ties to even:
    // "1,00005" is 10000.5 and gives 10000, while "1,00015" is 10001.5 and gives 10002.
    struct Case {
        const char* text;
        std::optional<qint64> raw;
    } cases[] = {
        {"1,5", 15000},
        {" 1,5 ", 15000},
        {"-0,0001", -1},
        {"1.5", std::nullopt},
        {"1.234,56", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12", 120000},
        {"+3,", 30000},
        {",25", 2500},
        {"1,23456", 12346},
        {"1,00005", 10000},
        {"1,00015", 10002},
    };
    for (const Case& c : cases) {
        auto v = TryStrToCurr(QString::fromUtf8(c.text));
        if (c.raw) {
            ASSERT_TRUE(v.has_value()) << c.text;
            EXPECT_EQ(v->raw(), *c.raw) << c.text;
        } else {
            EXPECT_FALSE(v.has_value()) << c.text;
        }
    }
    EXPECT_THROW(StrToCurr("x"), EConvertError);
    EXPECT_DOUBLE_EQ(StrToFloat("2,675"), 2.675);
    EXPECT_THROW(StrToFloat("2.675"), EConvertError);
    EXPECT_EQ(StrToInt(" 42"), 42);
    // A dollar sign introduces hexadecimal: 1F is 31.
    EXPECT_EQ(StrToInt("$1F"), 31);
    // A leading blank is accepted, but one between digits makes the text invalid and gives the
    // default.
    EXPECT_EQ(StrToIntDef("4 2", -1), -1);
    EXPECT_EQ(StrToIntDef("", 7), 7);
    EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
    // One more than the largest 32-bit integer is refused, not wrapped round.
    EXPECT_FALSE(TryStrToInt("2147483648").has_value());
}

TEST(Conversions, FormatsNumbers) {
    ScopedRegional br(FormatSettings::brazilian());
    EXPECT_EQ(FloatToStr(1234.5), "1234,5");
    EXPECT_EQ(FloatToStr(0.1), "0,1");
    EXPECT_EQ(FloatToStr(-2), "-2");
    EXPECT_EQ(FloatToStr(1e20), "1E20");
    EXPECT_EQ(FloatToStr(0.00001), "0,00001");  // fixed down to 0.00001
    EXPECT_EQ(FloatToStr(0.000009), "9E-6");
    // The double sum is 0.30000000000000004; the text carries fewer digits, so the excess does not
    // show.
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(CurrToStr(Currency::fromRaw(12345000)), "1234,5");
    // Halves move away from zero here, unlike in Currency: 0.5 gives 1. The rounding works on the
    // decimal digits, since 2.675 is stored slightly below that and still gives 2,68. Semicolons
    // separate the patterns for positive, negative and zero; the negative one supplies its own
    // sign, so -5 becomes (5,00). A value that rounds to zero loses its minus.
    struct Case {
        const char* pattern;
        double value;
        const char* expected;
    } cases[] = {
        {"#,##0.00", 1234.5, "1.234,50"},
        {"#,##0.00", -1234567.891, "-1.234.567,89"},
        {"0.00", 2.675, "2,68"},
        {"0.##", 2.5, "2,5"},
        {"0.##", 2, "2"},
        {"000", 7, "007"},
        {"#", 0, ""},
        {"0", 0.5, "1"},
        {"R$ #,##0.00", 10, "R$ 10,00"},
        {"0.000", 1.0005, "1,001"},
        {"#,##0.00;(#,##0.00)", -5, "(5,00)"},
        {"0.00;;'zero'", 0, "zero"},
        {"0.00", -0.001, "0,00"},
        {"#,##0", 999999, "999.999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.expected))
            << c.pattern;
    EXPECT_EQ(FormatCurr("#,##0.00", Currency::fromRaw(12345000)), "1.234,50");
}

TEST(Conversions, DatesFollowTheShortDateFormat) {
    ScopedRegional br(FormatSettings::brazilian());
    EXPECT_EQ(StrToDate("05/03/2024"), QDate(2024, 3, 5));
    EXPECT_EQ(StrToDate("5/3/24"), QDate(2024, 3, 5));
    EXPECT_EQ(StrToDate("1/1/80"), QDate(1980, 1, 1));
    {
        // Two digits fall within 50 years of today: typed in 2026, "76" is
        // 1976, the window's first year, and "75" is 2075.
        FakeClock clock(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        ScopedClock pinned(clock);
        // Four digits are taken literally, so 0076 is the year 76, and a date with no year takes
        // the clock's year.
        struct Case {
            const char* text;
            QDate date;
        } cases[] = {
            {"1/1/76", QDate(1976, 1, 1)}, {"31/12/75", QDate(2075, 12, 31)},
            {"5/3/26", QDate(2026, 3, 5)}, {"5/3/0076", QDate(76, 3, 5)},
            {"5/3", QDate(2026, 3, 5)},
        };
        for (const Case& c : cases) EXPECT_EQ(StrToDate(c.text), c.date) << c.text;
    }
    // A day the month does not have is refused, not carried over into March.
    EXPECT_FALSE(TryStrToDate("31/02/2024").has_value());
    EXPECT_FALSE(TryStrToDate("2024-03-05").has_value());
    EXPECT_FALSE(TryStrToDate("").has_value());
    EXPECT_THROW(StrToDate("abc"), EConvertError);
    EXPECT_EQ(StrToDateTime("15/12/2026 10:30").time(), QTime(10, 30));
    EXPECT_EQ(DateToStr(QDate(2026, 12, 5)), "05/12/2026");

    QDateTime t(QDate(2026, 12, 15), QTime(9, 5, 7));
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", t), "15/12/2026 09:05:07");
    EXPECT_EQ(FormatDateTime("yyyymmdd", t), "20261215");
    EXPECT_EQ(FormatDateTime("hh:mm", t), "09:05");  // minutes after an hour
    EXPECT_EQ(FormatDateTime("d \"de\" mmmm", t), "15 de dezembro");
    EXPECT_EQ(DateTimeToStr(t), "15/12/2026 09:05:07");
    // At midnight the time part is left out altogether.
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2026, 1, 2), QTime(0, 0))), "02/01/2026");

    FormatSettings us = FormatSettings::brazilian();
    us.shortDateFormat = "MM-dd-yyyy";
    us.dateSeparator = '-';
    us.decimalSeparator = '.';
    // Lies inside the Brazilian scope and overrides it, so month-first dates and the decimal dot
    // refused earlier are now accepted.
    ScopedRegional other(us);
    EXPECT_EQ(StrToDate("03-05-2024"), QDate(2024, 3, 5));
    EXPECT_EQ(DateToStr(QDate(2024, 3, 5)), "03-05-2024");
    EXPECT_EQ(StrToCurr("1.5").raw(), 15000);
}

TEST(Conversions, CurrencySymbolStandsWhereTheLocalePutsIt) {
    // The format number places the symbol: 0 before, 1 after, 2 before with a space, 3 after with
    // a space.
    struct Case {
        const char* locale;
        QString symbol;
        int format;
        QString written;
    } cases[] = {
        {"pt_BR", QStringLiteral("R$"), 2, QStringLiteral("R$ 9,90")},
        {"en_US", QStringLiteral("$"), 0, QStringLiteral("$9,90")},
        {"de_DE", QStringLiteral("€"), 3, QStringLiteral("9,90 €")},
        {"C", QStringLiteral("R$"), 2, QStringLiteral("R$ 9,90")},  // no locale set: Brazilian
    };
    for (const Case& c : cases) {
        const FormatSettings fs = FormatSettings::fromLocale(QLocale(c.locale));
        EXPECT_EQ(fs.currencySymbol, c.symbol) << c.locale;
        EXPECT_EQ(fs.currencyFormat, c.format) << c.locale;
        const ScopedRegional settings(fs);
        // The amount arrives as finished text, so its comma stays even under en_US; only the
        // symbol and the sign are added.
        EXPECT_EQ(WithCurrencySymbol(QStringLiteral("9,90"), false), c.written) << c.locale;
        EXPECT_EQ(WithCurrencySymbol(QStringLiteral("9,90"), true), "-" + c.written) << c.locale;
    }
    FormatSettings after = FormatSettings::brazilian();
    // None of the locales above gives format 1, so it is set by hand.
    after.currencyFormat = 1;
    const ScopedRegional settings(after);
    EXPECT_EQ(WithCurrencySymbol(QStringLiteral("1"), false), "1R$");
}

TEST(Conversions, DatesOnTheDaysTheClockSkipped) {
    ScopedRegional br(FormatSettings::brazilian());
    const test::ScopedTimeZone zone(test::kBrasilia);
    // On these days the clocks jumped forward at midnight, so 00:00 to 00:59 never existed as
    // local time.
    const QList<QDate> skipped = test::daysWithoutMidnight(QDate(1985, 1, 1), QDate(2019, 12, 31));
    // Without the zone's data the list could be empty and the loop would pass having checked
    // nothing.
    ASSERT_TRUE(skipped.contains(QDate(2018, 11, 4)) && skipped.contains(QDate(2008, 10, 19)))
        << "the zone's daylight-saving days are missing";
    for (const QDate& day : skipped) {
        const QString text = day.toString(QStringLiteral("dd/MM/yyyy"));
        SCOPED_TRACE(text.toStdString());
        const std::optional<QDateTime> midnight = TryStrToDateTime(text);
        ASSERT_TRUE(midnight && midnight->isValid());
        EXPECT_EQ(midnight->date(), day);
        // A local date-time cannot hold this hour on such a day, so the parsed value must not be
        // tied to the zone.
        EXPECT_EQ(midnight->time(), QTime(0, 0));
        const std::optional<QDateTime> early = TryStrToDateTime(text + QStringLiteral(" 00:30"));
        ASSERT_TRUE(early && early->isValid());
        EXPECT_EQ(early->time(), QTime(0, 30));
        EXPECT_EQ(DateToStr(day), text);
        EXPECT_EQ(DateTimeToStr(*midnight), text);
        EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), *early),
                  text + QStringLiteral(" 00:30"));
        // The step to the next day still counts as one, although that day had only 23 hours.
        EXPECT_EQ(midnight->daysTo(*TryStrToDateTime(day.addDays(1).toString("dd/MM/yyyy"))), 1);
    }
    // A local time in the skipped hour keeps what the clock showed.
    const QDateTime local(QDate(2018, 11, 4), QTime(0, 30));
    EXPECT_EQ(AsCalendar(local), CalendarDateTime(QDate(2018, 11, 4), QTime(0, 30)));
    EXPECT_EQ(AsCalendar(QDateTime(QDate(2018, 6, 1), QTime(12, 0))).time(), QTime(12, 0));
    // Invalid input stays invalid instead of turning into some default date.
    EXPECT_FALSE(AsCalendar(QDateTime()).isValid());
    EXPECT_FALSE(CalendarDateTime(QDate()).isValid());
}
