/*
 * Checks TTabelaOmie, which turns JSON records of differing shapes into one table and then into a
 * client dataset. NovaLinha flattens a record and adds the columns it needs to the shared table,
 * the caller decides whether to keep the row in Linhas, and PreencheDataSet creates the fields and
 * moves the rows over. The Tabela helper does the first two steps for literal records and prints a
 * row as text. The last test runs the whole path with pages from the simulator.
 */
#include <gtest/gtest.h>

#include "OmieTestEnv.h"
#include "platform/dataset/ClientDataSet.h"

using namespace zefra;

namespace {

JsonValue json(const char* text) {
    auto v = parseJson(QByteArray(text));
    EXPECT_TRUE(v) << text;
    // A bad literal fails the EXPECT and then gives a default value, so the test carries on
    // without dereferencing an empty optional.
    return v ? *v : JsonValue();
}

// The rows of a table built from these records, as "column=value" lines per row.
struct Tabela {
    TTabelaOmie tabela;
    explicit Tabela(std::initializer_list<const char*> registros) {
        // Rows are built in order on one table, so a column keeps the position given by the first
        // record that needed it.
        for (const char* r : registros) tabela.Linhas().push_back(tabela.NovaLinha(json(r)));
    }
    QString linha(int i) const {
        QStringList out;
        const TLinhaOmie& l = *tabela.Linhas()[static_cast<size_t>(i)];
        for (int c = 0; c < l.tamanho(); ++c)
            if (l.valorNaColuna(c))
                out << tabela.Campos()[c] + QLatin1Char('=') + *l.valorNaColuna(c);
        return out.join(QLatin1Char('|'));
    }
};

}  // namespace

TEST(TTabelaOmie, FieldNames) {
    // Characters other than plain letters, digits and underscores become underscores, the accented
    // ç included. A leading digit gets a c in front, an empty key becomes campo, and the name is
    // cut at 31 characters: the alphabet and 01234.
    struct Case {
        const char *key, *expected;
    } cases[] = {
        {"codigo", "codigo"},
        {"1valor", "c1valor"},
        {"  ", "__"},
        {"", "campo"},
        {"preço unit.", "pre_o_unit_"},
        {"a-b/c", "a_b_c"},
        {"abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz01234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fNomeCampo(QString::fromUtf8(c.key)), QString::fromUtf8(c.expected));
    EXPECT_EQ(fPrefixo(QStringLiteral("Recomendacoes_Fiscais")), QStringLiteral("recfiscal"));
    EXPECT_EQ(fPrefixo(QStringLiteral("outro")), QStringLiteral("outro"));
}

TEST(TTabelaOmie, ColumnsAreUniqueWithoutRegardToCase) {
    TTabelaOmie t;
    auto l = t.NovaLinha(JsonValue::object());
    const QString forty = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCD");
    t.SetValor(*l, QStringLiteral("Valor"), QStringLiteral("1"));
    t.SetValor(*l, QStringLiteral("valor"), QStringLiteral("2"));
    t.SetValor(*l, QStringLiteral("VALOR"), QStringLiteral("3"));
    t.SetValor(*l, forty.left(31), QStringLiteral("x"));
    // Cut to 31 characters this key equals the column before it, so it is cut to 29 to make room
    // for _2 within the same limit.
    t.SetValor(*l, forty, QStringLiteral("y"));
    t.SetValor(*l, QStringLiteral("campo"), QStringLiteral("z"));
    // An empty key also becomes campo, which the key above has already taken, hence campo_2.
    t.SetValor(*l, QString(), QStringLiteral("w"));
    t.SetValor(*l, QStringLiteral("valor"), QStringLiteral("22"));  // the same key keeps its column
    EXPECT_EQ(t.Campos(), (QStringList{QStringLiteral("Valor"), QStringLiteral("valor_2"),
                                       QStringLiteral("VALOR_3"), forty.left(31),
                                       forty.left(29) + QStringLiteral("_2"),
                                       QStringLiteral("campo"), QStringLiteral("campo_2")}));
    // Keys differ by case but column names do not: the key valor owns valor_2, and the lookup
    // finds that column as VALOR_2.
    EXPECT_EQ(fLinhaValor(*l, QStringLiteral("VALOR_2")), QStringLiteral("22"));
    // The column's width has grown from one character to the two of 22.
    EXPECT_EQ(t.Tamanho(QStringLiteral("valor_2")), 2);
    EXPECT_EQ(fLinhaValor(*l, QStringLiteral("falta")), QString());
}

TEST(TTabelaOmie, FlatteningARecord) {
    Tabela t(
        {R"({"codigo":"A1","preco":10.50,"ativo":true,"nulo":null,"info":{"dInc":"10/01/2025","vazio":{}},)"
         R"("recomendacoes_fiscais":{"cupom_fiscal":"S"},"lista":["x",null,"",{"k":1}],"m":[[1,2]],"e":[]})"});
    // The empty object and the empty array leave no column, while null leaves an empty value. In
    // lista the object is the fourth element, hence lista_4_k, and the scalars follow as one text
    // that ends in "; " because the last of them is empty.
    EXPECT_EQ(t.linha(0),
              QStringLiteral("codigo=A1|preco=10.50|ativo=true|nulo=|info_dInc=10/01/2025|"
                             "recfiscal_cupom_fiscal=S|lista_4_k=1|lista=x; null; |m_1=1; 2"));
}

TEST(TTabelaOmie, CharacteristicsTagsAndImages) {
    Tabela t(
        {R"({"caracteristicas":[{"cNomeCaract":"Cor","cConteudo":"Azul"},{"campo":"Tensão nominal","conteudo":"220 V"},)"
         R"("x",{"cNomeCaract":"","cConteudo":""}],"tags":[{"tag":"A"},{"tag":"B"},"c"],)"
         R"("imagens":[{"url_imagem":"u1"},{"url_imagem":"u2"}]})",
         R"({"CARACTERISTICAS":[],"tags":[],"imagens":"nenhuma"})"});
    // Both pairs of member names are read as name and content. The plain "x" is skipped and not
    // counted, so the object with the empty name is number 3. It gets no carac_ column but still
    // adds ": " to the summary. Each tag object is followed by "; ", and the bare "c" is left out.
    EXPECT_EQ(
        t.linha(0),
        QStringLiteral(
            "carac_Cor=Azul|caract_1_nome=Cor|caract_1_conteudo=Azul|carac_Tens_o_nominal=220 V|"
            "caract_2_nome=Tensão nominal|caract_2_conteudo=220 V|caract_3_nome=|"
            "caract_3_conteudo=|caracteristicas=Cor: Azul - Tensão nominal: 220 V - : |"
            "qtde_caract=3|tag=A; B; |imagens_1_url_imagem=u1|imagens_2_url_imagem=u2|"
            "qtde_imagens=2"));
    // The member name is matched in any case. Empty lists still give their summary columns, but
    // imagens as plain text is an ordinary value and has no count.
    EXPECT_EQ(t.linha(1), QStringLiteral("caracteristicas=|qtde_caract=0|tag=|imagens=nenhuma"));
}

TEST(TTabelaOmie, FillingTheDataSet) {
    TTabelaOmie t;
    // One character over the limit, so the column must become a memo. The text of exactly 4000
    // below still fits a string field.
    const QString longa(4001, QLatin1Char('m'));
    const QString limite(4000, QLatin1Char('w'));
    auto a = t.NovaLinha(json(R"({"codigo":"A","descricao":"Cabo"})"));
    t.SetValor(*a, QStringLiteral("memo"), longa);
    t.SetValor(*a, QStringLiteral("texto"), limite);
    // The row now belongs to the table and a is null, so values have to be set before this line.
    t.Linhas().push_back(std::move(a));
    t.Linhas().push_back(t.NovaLinha(json(R"({"codigo":"B","extra":"so no segundo"})")));
    auto descartada = t.NovaLinha(json(R"({"codigo":"C","outra":"x"})"));  // made, not kept

    TClientDataSet ds;
    // The names passed here serve only a table without columns, so ignorado must not become a
    // field.
    t.PreencheDataSet(ds, {QStringLiteral("ignorado")});
    EXPECT_TRUE(t.Linhas().empty());  // the rows went into the dataset
    // The six are codigo, descricao, memo, texto, extra and outra. The last comes from the
    // discarded row, as columns are added when a row is made, not when it is kept.
    ASSERT_EQ(ds.FieldCount(), 6);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("codigo")).DataType(), ftWideString);
    // The value has one character, but a string field gets at least 20.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("codigo")).Size(), 20);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("memo")).DataType(), ftWideMemo);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("texto")).DataType(), ftWideString);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("texto")).Size(), 4000);
    EXPECT_EQ(ds.FindField(QStringLiteral("ignorado")), nullptr);
    EXPECT_EQ(ds.RecordCount(), 2);
    // Filling leaves the dataset on its first row, so the reads below need no First.
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("memo")), longa);
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("texto")), limite);
    ds.Next();
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("extra")), QStringLiteral("so no segundo"));
    // A column unknown to this record is null, even though the field exists because of the first
    // one.
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("descricao")).IsNull());
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("outra")).IsNull());
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("falta")), QString());
    EXPECT_EQ(fCDSValor(nullptr, QStringLiteral("codigo")), QString());
}

TEST(TTabelaOmie, AnEmptyResultHasTheFirstNamesAsFields) {
    TTabelaOmie t;
    TClientDataSet ds;
    // The dataset starts open with another layout, to show that filling replaces its fields and
    // does not add to them.
    ds.FieldDefs().Add(QStringLiteral("velho"), ftInteger);
    ds.CreateDataSet();
    t.PreencheDataSet(ds, {QStringLiteral("codigo"), QStringLiteral("descricao")});
    ASSERT_EQ(ds.FieldCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ds.Fields(i).DataType(), ftWideString);
        EXPECT_EQ(ds.Fields(i).Size(), 20);
    }
    EXPECT_EQ(ds.Fields(1).FieldName(), QStringLiteral("descricao"));
    EXPECT_TRUE(ds.Active());
    EXPECT_EQ(ds.RecordCount(), 0);
}

TEST(TTabelaOmie, ProductPagesFromTheSimulator) {
    test::OmieTestEnv env;
    TTabelaOmie t;
    OmieConsultaPaginada c;
    c.url = env.url("/api/v1/geral/produtos/");
    c.call = QStringLiteral("ListarProdutos");
    c.parametros = [](int pagina) {
        OmieParametros p;
        p["pagina"] = pagina;
        p["registros_por_pagina"] = 2;
        return p;
    };
    // The callback holds t by reference, and t must live until the loop has ended.
    c.aPagina = [&](const JsonValue& reply, int) {
        for (const JsonValue& r :
             fJArr(&reply, QStringLiteral("produto_servico_cadastro"))->items()) {
            auto linha = t.NovaLinha(r);
            // The test reads the flattened row, so the record is converted first and its columns
            // join the table even when the row is dropped.
            if (fLinhaValor(*linha, QStringLiteral("inativo")) != QStringLiteral("S"))
                t.Linhas().push_back(std::move(linha));
        }
        return true;
    };
    // Eight products two to a page; the one inactive is left out.
    EXPECT_EQ(fOmiePaginas(c).paginasLidas, 4);
    TClientDataSet ds;
    // No fallback names are needed, since the records have already supplied the columns.
    t.PreencheDataSet(ds, {});
    EXPECT_EQ(ds.RecordCount(), 7);
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("descricao")),
              QStringLiteral("Cabo Azul Flexível 2 m"));
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("valor_unitario")), QStringLiteral("10.50"));
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("carac_Cor")), QStringLiteral("Azul"));
    // The text ends in "; " because the separator follows each tag, the last one too.
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("tag")), QStringLiteral("cabos; promoção; "));
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("qtde_imagens")), QStringLiteral("2"));
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("recfiscal_cupom_fiscal")), QStringLiteral("S"));
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("dadosIbpt_aliqFederal")), QStringLiteral("0"));
    ds.Next();
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("codigo")), QStringLiteral("PRD00002"));
    // The count reads 0, not the empty text that a missing field or value would give.
    EXPECT_EQ(fCDSValor(&ds, QStringLiteral("qtde_caract")), QStringLiteral("0"));
}
