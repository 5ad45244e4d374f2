/*
 * Checks how report values turn into text and back into numbers under the regional settings in
 * force. FormatValue runs over tables of format, value and expected text, ReportValueNumber goes
 * the other way and gives an optional double, and ReportTable is tried on field lookup. Apart from
 * the currency test, which installs a locale for each case through ScopedRegional, the
 * expectations rely on ambient settings with a comma for decimals, a dot for grouping and R$ for
 * money.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "platform/regional/Currency.h"
#include "platform/regional/Regional.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportError.h"

using namespace zefra;
using namespace zefra::report;

TEST(ReportValues, DisplayFormatsFollowTheRegionalSettings) {
    struct Case {
        DisplayFormat format;
        QVariant value;
        QString expected;
    };
    const DisplayFormat n2 = DisplayFormat::numeric(QStringLiteral("%2.2n"));
    const DisplayFormat m2 = DisplayFormat::numeric(QStringLiteral("%2.2m"));
    const DisplayFormat n0 = DisplayFormat::numeric(QStringLiteral("%2.0n"));
    const DisplayFormat n3 = DisplayFormat::numeric(QStringLiteral("%2.3n"));
    const DisplayFormat date = DisplayFormat::dateTime(QStringLiteral("dd/mm/yyyy"));
    // Currency raw values count ten-thousandths, so fromRaw(12345000) is 1234.5. Text that reads
    // as a number is formatted like one ("R$ 12,90" gives "12,90"), while text that does not, like
    // "abc", passes through unchanged, and the same holds for dates. Halves round away from zero:
    // 1234.5 gives "1.235" and 2.0625 gives "2,063", where rounding to even would give 1.234 and
    // 2,062. A value that rounds to zero loses its sign, so -0.004 is "0,00".
    const Case cases[] = {
        {n2, 1234.5, QStringLiteral("1.234,50")},
        {n2, 1234567.891, QStringLiteral("1.234.567,89")},
        {n2, -0.004, QStringLiteral("0,00")},
        {n2, QVariant::fromValue(Currency::fromRaw(12345000)), QStringLiteral("1.234,50")},
        {n2, QStringLiteral("12,5"), QStringLiteral("12,50")},
        {n2, QStringLiteral("R$ 12,90"), QStringLiteral("12,90")},
        {n2, QStringLiteral("abc"), QStringLiteral("abc")},
        {n2, QVariant(), QString()},
        {m2, 1234.5, QStringLiteral("R$ 1.234,50")},
        {m2, -3, QStringLiteral("-R$ 3,00")},
        {m2, QVariant::fromValue(Currency(7)), QStringLiteral("R$ 7,00")},
        {n0, 1234.5, QStringLiteral("1.235")},
        {n0, 999.4, QStringLiteral("999")},
        {n3, 0.5, QStringLiteral("0,500")},
        {n3, 2.0625, QStringLiteral("2,063")},
        {date, QDate(2024, 3, 5), QStringLiteral("05/03/2024")},
        {date, QDateTime(QDate(2024, 12, 31), QTime(23, 59)), QStringLiteral("31/12/2024")},
        {date, QStringLiteral("5/3/2024"), QStringLiteral("05/03/2024")},
        {date, QStringLiteral("sem data"), QStringLiteral("sem data")},
        {DisplayFormat(), 1234.5, QStringLiteral("1234,5")},
        {DisplayFormat(), QDate(2024, 3, 5), QStringLiteral("05/03/2024")},
        {DisplayFormat(), QVariant::fromValue(Currency::fromRaw(15000)), QStringLiteral("1,5")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatValue(c.format, c.value), c.expected)
            << c.format.format.toStdString() << " " << c.value.toString().toStdString();
    // The value 1 is a valid number, so it is the conversion letter that is refused, not the
    // value.
    EXPECT_THROW(FormatValue(DisplayFormat::numeric(QStringLiteral("%x")), 1), EReportError);
}

TEST(ReportValues, MoneyFollowsTheRegionalCurrencyPattern) {
    const DisplayFormat m2 = DisplayFormat::numeric(QStringLiteral("%2.2m"));
    struct Case {
        const char* locale;
        double value;
        QString expected;
    } cases[] = {
        {"pt_BR", 1234.5, QStringLiteral("R$ 1.234,50")},
        {"en_US", 1234.5, QStringLiteral("$1,234.50")},
        {"en_US", -3, QStringLiteral("-$3.00")},
        {"de_DE", 1234.5, QStringLiteral("1.234,50 €")},
    };
    for (const Case& c : cases) {
        // The settings object lives for one pass of the loop, so the FormatValue call has to stay
        // inside the same scope to see that locale.
        const ScopedRegional settings(FormatSettings::fromLocale(QLocale(c.locale)));
        EXPECT_EQ(FormatValue(m2, c.value), c.expected) << c.locale;
    }
}

TEST(ReportValues, NumbersAsTheRegionalSettingsWriteThem) {
    struct Case {
        QVariant value;
        std::optional<double> expected;
    };
    // Outer spaces and the currency symbol are dropped, also with the minus sign in front of the
    // symbol. "5.5" has no value because the dot groups thousands here and a single digit is no
    // group, whereas "1.234,50" is grouped properly. A second decimal comma also gives no value,
    // and so does a date.
    const Case cases[] = {
        {QStringLiteral("5"), 5.0},
        {QStringLiteral(" 0 "), 0.0},
        {QStringLiteral("-1"), -1.0},
        {QStringLiteral("1234,5"), 1234.5},
        {QStringLiteral("1.234,50"), 1234.5},
        {QStringLiteral("R$ 12,90"), 12.9},
        {QStringLiteral("-R$ 2,00"), -2.0},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("5.5"), std::nullopt},
        {QStringLiteral("12,3,4"), std::nullopt},
        {QVariant(), std::nullopt},
        {QDate(2024, 1, 1), std::nullopt},
        {7, 7.0},
        {QVariant::fromValue(Currency::fromRaw(-5)), -0.0005},
    };
    for (const Case& c : cases) {
        const std::optional<double> got = ReportValueNumber(c.value);
        // Stops the test when only one side has a value, so the check below can dereference both
        // optionals.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.value.toString().toStdString();
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.expected) << c.value.toString().toStdString();
        }
    }
}

TEST(ReportValues, TableLooksFieldsUpByNameIgnoringCase) {
    ReportTable table(QStringLiteral("frxDBPRINT"),
                      {QStringLiteral("PROdescricao"), QStringLiteral("PROean")});
    table.addRow({QStringLiteral("Caneta"), QStringLiteral("789")});
    // One value for two fields: the row is accepted and the missing PROean reads as null, which is
    // a different outcome from an unknown field name.
    table.addRow({QStringLiteral("Lápis")});
    // Rows count from 0, so this selects the second, shorter row.
    table.moveTo(1);
    EXPECT_EQ(table.value(QStringLiteral("prodescricao")).toString(), QStringLiteral("Lápis"));
    EXPECT_TRUE(table.value(QStringLiteral("PROEAN")).isNull());
    EXPECT_FALSE(table.hasField(QStringLiteral("PROnada")));
    try {
        // Asking hasField about an unknown name gives false, but reading its value throws, and the
        // message repeats the name as it was asked for along with the table's name.
        table.value(QStringLiteral("PROnada"));
        FAIL();
    } catch (const EReportError& e) {
        EXPECT_EQ(
            e.text(),
            QStringLiteral("O campo \"PROnada\" não existe na fonte de dados \"frxDBPRINT\"."));
    }
}
