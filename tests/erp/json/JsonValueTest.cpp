/*
 * Pins down how JSON text is parsed, changed and written back, and how the lenient readers take
 * values out of it. The main rule is fidelity: numbers keep the text they arrived with, and
 * members keep their order, duplicates included. The parser answers bad input with an empty result
 * and an error text, while the readers turn a missing or unsuitable value into an empty string or
 * a null pointer.
 */
#include <gtest/gtest.h>

#include "erp/json/OmieAcesso.h"

using namespace zefra;

// A lookup by name finds the first "b", while access by position and writing back still show both.
TEST(JsonValue, KeepsMemberOrderDuplicatesAndNumberTexts) {
    // The text starts with a UTF-8 byte order mark, which has to be skipped before the opening
    // brace.
    const auto v =
        parseJson(QByteArray("\xEF\xBB\xBF{\"b\":1,\"a\":[10.50,-0.0,1E3,18446744073709551616],"
                             "\"b\":\"segundo\",\"n\":null,"
                             "\"t\":true,\"s\":\"Ol\xC3\xA1\\n\\u00e7\"}"));
    ASSERT_TRUE(v);
    ASSERT_EQ(v->size(), 6);
    EXPECT_EQ(v->name(0), QStringLiteral("b"));
    EXPECT_EQ(v->name(2), QStringLiteral("b"));
    EXPECT_EQ(v->member(u"b")->text(), QStringLiteral("1"));  // the first of duplicates
    const JsonValue& a = *v->member(u"a");
    EXPECT_EQ(a.at(0).text(), QStringLiteral("10.50"));
    EXPECT_EQ(a.at(1).text(), QStringLiteral("-0.0"));
    EXPECT_EQ(a.at(2).text(), QStringLiteral("1E3"));
    // This is 2 to the power 64, one more than an unsigned 64-bit integer holds; keeping the text
    // avoids rounding.
    EXPECT_EQ(a.at(3).text(), QStringLiteral("18446744073709551616"));
    EXPECT_TRUE(v->member(u"n")->isNull());
    EXPECT_EQ(v->member(u"n")->text(), QStringLiteral("null"));
    EXPECT_EQ(v->member(u"t")->text(), QStringLiteral("true"));
    EXPECT_EQ(v->member(u"s")->text(), QStringLiteral("Olá\nç"));
    EXPECT_EQ(v->toJson(),
              QByteArray("{\"b\":1,\"a\":[10.50,-0.0,1E3,18446744073709551616],\"b\":\"segundo\","
                         "\"n\":null,\"t\":true,\"s\":\"Ol\xC3\xA1\\n\xC3\xA7\"}"));
}

TEST(JsonValue, OddNumbersAndLoneSurrogatesKeepTheRestOfTheReply) {
    // One odd value must not cost the whole reply, so "depois" stands last to prove that parsing
    // reached the end. The raw string is split to insert an integer of 400 digits.
    const auto v = parseJson(QByteArray(
        R"({"grande":1e400,"negativo":-1E+400,"inteiro":)" + QByteArray(400, '9') +
        R"(,"pequeno":1e-400,"zero":-0,"zeros":[-0,0,-0.0,"-0"],"limite":1.7976931348623157e308,)"
        R"("fracao":0.000e400,"expoentes":[99e9223372036854775807,1e-99999999999999999999999],)"
        R"("s":"Jos\udce9 \ud83d\ude00 \ud83d x","t":"a\\udce9",)"
        R"("depois":"lido"})"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->member(u"grande")->text(), QStringLiteral("1e400"));
    EXPECT_TRUE(v->member(u"grande")->isNumber());
    EXPECT_EQ(v->member(u"negativo")->text(), QStringLiteral("-1E+400"));
    EXPECT_EQ(v->member(u"inteiro")->text(), QString(400, QLatin1Char('9')));
    EXPECT_EQ(v->member(u"pequeno")->text(), QStringLiteral("1e-400"));
    EXPECT_EQ(v->member(u"zero")->text(), QStringLiteral("-0"));
    // Converted to integers, -0 and 0 would become the same; the quoted "-0" must stay a string.
    const JsonValue& zeros = *v->member(u"zeros");
    EXPECT_EQ(zeros.at(0).text(), QStringLiteral("-0"));
    EXPECT_EQ(zeros.at(1).text(), QStringLiteral("0"));
    EXPECT_EQ(zeros.at(2).text(), QStringLiteral("-0.0"));
    EXPECT_TRUE(zeros.at(3).isString());
    EXPECT_EQ(v->member(u"limite")->text(), QStringLiteral("1.7976931348623157e308"));
    EXPECT_EQ(v->member(u"fracao")->text(), QStringLiteral("0.000e400"));
    // Exponents beyond any machine number are read too.
    EXPECT_EQ(v->member(u"expoentes")->at(0).text(), QStringLiteral("99e9223372036854775807"));
    EXPECT_EQ(v->member(u"expoentes")->at(1).text(), QStringLiteral("1e-99999999999999999999999"));
    // A lone surrogate becomes the replacement character; a pair stays one character.
    EXPECT_EQ(v->member(u"s")->text(), QString::fromUtf8("Jos\uFFFD \U0001F600 \uFFFD x"));
    EXPECT_EQ(v->member(u"t")->text(), QStringLiteral("a\\udce9"));  // an escaped backslash
    EXPECT_EQ(v->member(u"depois")->text(), QStringLiteral("lido"));
    // Written back, every number is as it came.
    const QByteArray back = v->toJson();
    EXPECT_TRUE(back.contains(R"("grande":1e400,"negativo":-1E+400)")) << back.constData();
    EXPECT_TRUE(back.contains(R"("zeros":[-0,0,-0.0,"-0"])")) << back.constData();

    QString error;
    EXPECT_FALSE(parseJson(QByteArray(R"({"a":1e400,})"), &error));  // still no JSON
    EXPECT_FALSE(error.isEmpty());
}

// The error text must be filled for each rejected input, including an empty one and one with text
// after a complete value.
TEST(JsonValue, RejectsWhatIsNotOneJsonText) {
    QString error;
    for (const char* bad : {"", "   ", "{", "{\"a\":1,}", "[1] x", "{'a':1}", "nul"}) {
        EXPECT_FALSE(parseJson(QByteArray(bad), &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
    // A bare number with spaces around it is a whole JSON text; no object or array is required.
    EXPECT_TRUE(parseJson(QByteArray(" 12.50 ")));
    // Nesting of 500 levels is accepted and 100000 is refused with an error, so deep input ends at
    // a limit and not in an exhausted stack.
    EXPECT_TRUE(parseJson(QByteArray(500, '[') + QByteArray(500, ']')));
    EXPECT_FALSE(parseJson(QByteArray(100000, '[') + QByteArray(100000, ']'), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("deeper")));
}

// Setting an existing name replaces its value in place, so "pagina" stays first; setting a new
// name appends it.
TEST(JsonValue, BuildingAndSlicing) {
    JsonValue o = JsonValue::object();
    o.insert(QStringLiteral("pagina"), JsonValue::number(1));
    o.insert(QStringLiteral("lista"), JsonValue::array());
    o.set(QStringLiteral("pagina"), JsonValue::number(2));
    o.set(QStringLiteral("novo"), JsonValue::string(QStringLiteral("a\"b")));
    // A reference into the object, so the changes made through it show up in o itself.
    JsonValue& lista = *o.member(u"lista");
    for (int i = 0; i < 5; ++i) lista.append(JsonValue::number(i));
    // Of the elements 0 to 4, those at positions 1 and 2 stay.
    lista.keepRange(1, 2);
    EXPECT_EQ(o.toJson(), QByteArray(R"({"pagina":2,"lista":[1,2],"novo":"a\"b"})"));
}

// Callers chain these readers without checks, so a null pointer, a missing name or a value of the
// wrong kind has to be an ordinary input.
TEST(OmieAcesso, ReadersNeverRaise) {
    const auto v =
        parseJson(QByteArray(R"({"s":"x","n":10.50,"b":false,"z":null,"o":{"k":1},"a":[1]})"));
    ASSERT_TRUE(v);
    const JsonValue* o = &*v;
    EXPECT_EQ(fJStr(o, QStringLiteral("s")), QStringLiteral("x"));
    EXPECT_EQ(fJStr(o, QStringLiteral("n")), QStringLiteral("10.50"));
    EXPECT_EQ(fJStr(o, QStringLiteral("b")), QStringLiteral("false"));
    // Null, an object, an array and a missing name read as empty text. The capital "S" shows that
    // names are case-sensitive, as "s" exists.
    for (const char* empty : {"z", "o", "a", "falta", "S"})
        EXPECT_EQ(fJStr(o, QString::fromUtf8(empty)), QString());
    EXPECT_EQ(fJStr(nullptr, QStringLiteral("s")), QString());
    // The receiver here is the number 1, which has no members at all.
    EXPECT_EQ(fJStr(&v->member(u"a")->at(0), QStringLiteral("s")), QString());
    EXPECT_NE(fJObj(o, QStringLiteral("o")), nullptr);
    EXPECT_EQ(fJObj(o, QStringLiteral("a")), nullptr);
    EXPECT_NE(fJArr(o, QStringLiteral("a")), nullptr);
    EXPECT_EQ(fJArr(o, QStringLiteral("o")), nullptr);
    EXPECT_EQ(fJArr(nullptr, QStringLiteral("a")), nullptr);
}

// With both separators present, the last one marks the decimals: "1.234,56" and "1,234.56" are
// both 1234.56. One that occurs once is decimal, as in "12,5", and one that repeats groups
// thousands, as in "1.234.567". Text that gives no number, such as "1-2", becomes 0.
TEST(OmieAcesso, NumberTextsWithAnySeparators) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"1.234,56", 1234.56},
        {"1,234.56", 1234.56},
        {"12,5", 12.5},
        {"1.234.567", 1234567},
        {"1,234,567", 1234567},
        {"R$ 10,00", 10},
        {"", 0},
        {"abc", 0},
        {"1e3", 1000},
        {"-7,25", -7.25},
        {"10.50", 10.5},
        {"+3", 3},
        {"1-2", 0},
        {"  42 ", 42},
        {"2,5E2", 250},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(fJSONToFloat(QString::fromUtf8(c.text)), c.expected) << c.text;
}
