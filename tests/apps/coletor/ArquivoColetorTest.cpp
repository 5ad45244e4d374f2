// The collector's file: encodings, line ends, strict fields, sums, and the
// line that stops a reading.
#include <gtest/gtest.h>

#include "apps/coletor/ArquivoColetor.h"
#include "platform/regional/Regional.h"

namespace zefra::coletor {
namespace {

// An item flattened to text so that expected results can be written as literals. Amounts are
// compared by their spelling, so "1.5" and "1.50" would differ.
struct Row {
    QString codigo;
    QString quantidade;
    QString custo;
    bool operator==(const Row&) const = default;
};

std::vector<Row> rows(const LeituraArquivo& l) {
    std::vector<Row> out;
    for (const ItemArquivo& i : l.itens)
        out.push_back({i.codigo, i.quantidade.toPlainString(), i.custo.toPlainString()});
    return out;
}

// Runs the whole reading: bytes to text, text to lines, lines to items. In the default layout the
// code is in column 1 and the quantity in column 2.
LeituraArquivo ler(const QByteArray& bytes, LayoutLeitura layout = {}) {
    return fLerLinhasColetor(fLinhasColetor(fTextoArquivoColetor(bytes)), layout);
}

// Writes the byte order mark, then each 16-bit unit as two bytes: "A" (0x0041) becomes 00 41 in
// big endian and 41 00 in little endian.
QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out.append(bigEndian ? hi : lo);
        out.append(bigEndian ? lo : hi);
    }
    return out;
}

TEST(ArquivoColetor, EveryEncodingAndLineEndReadsTheSame) {
    // The sample combines a doubled quote inside a quoted field, a decimal point, accented letters
    // and CR LF breaks, so a slip in any stage changes the rows.
    const QString text = QStringLiteral("\"12\"\"34\";2\r\n7891;1.5\r\nAçúcar;3\r\n");
    const std::vector<Row> expected = {
        {"12\"34", "2", "0"}, {"7891", "1.5", "0"}, {QStringLiteral("Açúcar"), "3", "0"}};
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + text.toUtf8()},
        {"Windows-1252", text.toLatin1()},
        {"UTF-16 LE", utf16(text, false)},
        {"UTF-16 BE", utf16(text, true)},
        {"LF", QString(text).replace("\r\n", "\n").toLatin1()},
        {"CR", QString(text).replace("\r\n", "\r").toLatin1()},
        {"no final break", text.chopped(2).toLatin1()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LeituraArquivo l = ler(c.bytes);
        EXPECT_FALSE(l.falha);
        // A final break ends the third line and does not open an empty fourth one, so the count is
        // the same with or without it.
        EXPECT_EQ(l.linhas, 3);
        EXPECT_EQ(rows(l), expected);
    }
    // The euro sign is a Windows-1252 byte, not a Latin-1 control.
    EXPECT_EQ(fTextoArquivoColetor("\x80;1"), QStringLiteral("€;1"));
}

TEST(ArquivoColetor, FieldsSplitStrictly) {
    // A quote has meaning only at the start of a field, and text after its closing quote is joined
    // on. An unclosed quote takes in the rest of the line, separators included. Spaces are kept, a
    // trailing separator adds an empty field, and an empty line is one empty field.
    const struct {
        QString line;
        QStringList fields;
    } cases[] = {
        {"a;;b;", {"a", "", "b", ""}},
        {" a ; 1", {" a ", " 1"}},
        {"\"x;y\";2", {"x;y", "2"}},
        {"\"ab\"c;1", {"abc", "1"}},
        {"\"aberto;sem fim", {"aberto;sem fim"}},
        {"a\"b;1", {"a\"b", "1"}},
        {"", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fCamposColetor(c.line, ';'), c.fields) << c.line.toStdString();
    EXPECT_EQ(fCamposColetor("a|b;c", '|'), (QStringList{"a", "b;c"}));
}

TEST(ArquivoColetor, CodesAddUpWithoutRegardToCase) {
    // The last line's spelling and cost stand; a cost beyond the line or not a number is 0.
    LayoutLeitura withCost;
    // Columns are counted from 1, so this is the third field.
    withCost.colCusto = 3;
    // abc 3 plus ABC 2 gives 5 at the last cost, 2,5. XYZ 1 plus xyz 4 gives 5, and "caro" turns
    // the cost into 0 without stopping the reading.
    const LeituraArquivo l = ler("abc;3;1,25\nXYZ;1\nABC;2;2,5\nxyz;4;caro\n", withCost);
    EXPECT_FALSE(l.falha);
    EXPECT_EQ(rows(l), (std::vector<Row>{{"ABC", "5", "2.5"}, {"xyz", "5", "0"}}));

    // Each line a scan: the quantity column is not even read.
    LayoutLeitura scans;
    scans.semQuantidade = true;
    // Each line counts as 1, so three lines give 3. With the quantity column in use, "lixo" would
    // stop the reading.
    EXPECT_EQ(rows(ler("789;lixo\n789\n789;;\n", scans)), (std::vector<Row>{{"789", "3", "0"}}));

    // Quantities as the pt-BR user writes them, and with a point.
    EXPECT_EQ(rows(ler("A;1.234,5\nB;1,5\nC;-2\n")),
              (std::vector<Row>{{"A", "1234.5", "0"}, {"B", "1.5", "0"}, {"C", "-2", "0"}}));

    // A code longer than the file list holds is cut, then summed with its twin.
    const QString longCode(60, QLatin1Char('7'));
    // The 60 digits are cut to 50, which equals the second line's code, so the two lines merge
    // into one item of quantity 2.
    EXPECT_EQ(rows(ler((longCode + ";1\n" + longCode.left(50) + ";1\n").toLatin1())),
              (std::vector<Row>{{longCode.left(50), "2", "0"}}));
}

TEST(ArquivoColetor, ABadLineStopsTheReadingThere) {
    LayoutLeitura custoNaColuna1;
    // Only the code moves, to column 3; the quantity stays in column 2. "A;1;x" therefore reads as
    // code x, quantity 1.
    custoNaColuna1.colProduto = 3;
    const struct {
        const char* what;
        QByteArray bytes;
        LayoutLeitura layout;
        // Counted from 1, header and blank lines included.
        int line;
        QString motivo;
        // The items read before the bad line are kept. In the overflow case the second
        // 900000000000000 is refused and the first stays in the sum.
        std::vector<Row> before;
    } cases[] = {
        {"a header line",
         "Codigo;Qtd\r\n7891;1\r\n",
         {},
         1,
         QStringLiteral("a quantidade \"Qtd\" não é um número"),
         {}},
        {"a blank line",
         "A;1\n\nB;2\n",
         {},
         2,
         QStringLiteral("está em branco"),
         {{"A", "1", "0"}}},
        {"two final breaks", "A;1\n\n", {}, 2, QStringLiteral("está em branco"), {{"A", "1", "0"}}},
        {"no quantity column",
         "A;1\nB\n",
         {},
         2,
         QStringLiteral("tem 1 coluna, e a quantidade fica na coluna 2"),
         {{"A", "1", "0"}}},
        {"no code column",
         "A;1;x\nB;2\n",
         custoNaColuna1,
         2,
         QStringLiteral("tem 2 colunas, e o código fica na coluna 3"),
         {{"x", "1", "0"}}},
        {"a sum past the largest amount",
         "A;900000000000000\nA;900000000000000\n",
         {},
         2,
         QStringLiteral("a soma das quantidades do código \"A\" passa do maior número que o "
                        "programa guarda"),
         {{"A", "900000000000000", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LeituraArquivo l = ler(c.bytes, c.layout);
        // Must be an ASSERT, because the lines below dereference falha.
        ASSERT_TRUE(l.falha);
        EXPECT_EQ(l.falha->linha, c.line);
        EXPECT_EQ(l.falha->motivo, c.motivo);
        EXPECT_EQ(rows(l), c.before);
    }
    EXPECT_EQ(fMensagemFalhaLinha({1, QStringLiteral("a quantidade \"Qtd\" não é um número")}),
              QStringLiteral("Linha 1 do arquivo: a quantidade \"Qtd\" não é um número.\n\nA "
                             "leitura foi interrompida e nada foi consultado no Omie."));
}

TEST(ArquivoColetor, ProgressGoesLineByLine) {
    std::vector<std::pair<int, int>> seen;
    // The index starts at 0 and the last call is 2 of 3, so the callback never reports a full
    // count.
    fLerLinhasColetor({"A;1", "B;1", "C;1"}, {}, [&](int i, int n) { seen.emplace_back(i, n); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
}

}  // namespace
}  // namespace zefra::coletor
