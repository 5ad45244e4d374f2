/*
 * Checks the step that flattens parsed JSON into a ListaNomeValor, and the text helpers around it.
 * achata parses a literal and flattens it, and joined turns the list into one string, so most
 * cases are a JSON text beside its expected entries. The later tests cover the list's own lookup
 * and replacement rules, tax number formatting, the description filter and a whole sales order
 * read from the simulator. Tests that touch the pubOmie globals hold a scope object that resets
 * them.
 */
#include <gtest/gtest.h>

#include "OmieTestEnv.h"

using namespace zefra;

namespace {

ListaNomeValor achata(const char* json, const QString& prefix = {}, bool shorten = false) {
    const auto v = parseJson(QByteArray(json));
    EXPECT_TRUE(v) << json;
    ListaNomeValor list;
    // A failed parse has already been reported by the EXPECT, and passing nullptr then adds no
    // entries instead of dereferencing an empty optional.
    pAchataLista(prefix, v ? &*v : nullptr, list, shorten);
    return list;
}

QString joined(const ListaNomeValor& list) {
    return list.lines().join(QLatin1Char('|'));
}

}  // namespace

TEST(OmieAchata, NamingRules) {
    test::ScopedOmieGlobais globais;
    // Path parts are joined by underscores, and array objects are numbered from 1 by their
    // position among all elements. Scalars of one array are joined with "; " and added after its
    // objects, so ["a",{"x":1}] gives t_2_x before t. A null leaves an empty entry, but empty
    // arrays, empty objects and arrays of empty strings leave none. A bare scalar has no name and
    // is dropped.
    struct Case {
        const char *json, *expected;
    } cases[] = {
        {R"({"a":{"b":1,"c":[10,20]}})", "a_b=1|a_c=10; 20"},
        {R"({"det":[{"x":1},{"x":2}]})", "det_1_x=1|det_2_x=2"},
        {R"({"t":["a",{"x":1}]})", "t_2_x=1|t=a"},
        {R"({"n":null,"l":["a",null,"b"]})", "n=|l=a; null; b"},
        {R"({"e":[],"o":{},"s":["",""],"k":"v"})", "k=v"},
        {R"({"m":[[1,2],[3]]})", "m_1=1; 2|m_2=3"},
        {R"({"v":10.50,"b":true,"s":"texto"})", "v=10.50|b=true|s=texto"},
        {R"(12)", ""},
        {R"(null)", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(achata(c.json)), QString::fromUtf8(c.expected)) << c.json;

    // A prefix supplies the name a bare scalar lacks, so null now gives an empty entry instead of
    // nothing.
    EXPECT_EQ(joined(achata(R"({"a":1})", QStringLiteral("p"))), QStringLiteral("p_a=1"));
    EXPECT_EQ(joined(achata(R"(null)", QStringLiteral("p"))), QStringLiteral("p="));
    EXPECT_EQ(joined(achata(R"("x")", QStringLiteral("p"))), QStringLiteral("p=x"));
    ListaNomeValor twice;
    const auto v = parseJson(QByteArray(R"({"a":1})"));
    // Flattening appends without looking for equal names, so the same object twice gives two
    // entries. A null value adds nothing.
    pAchataLista({}, &*v, twice, false);
    pAchataLista({}, &*v, twice, false);
    EXPECT_EQ(twice.count(), 2);
    pAchataLista({}, nullptr, twice, false);
    EXPECT_EQ(twice.count(), 2);
}

TEST(OmieAchata, ShortenedNames) {
    test::ScopedOmieGlobais globais;
    // The cadastro ending goes only when an underscore or a capital C marks it and something is
    // left before it, so itemcadastro and _cadastro stay whole. A leading item goes only before a
    // capital. ItensCONTRATO_Cadastro needs two cuts: first the ending, then the contract part.
    struct Case {
        const char *name, *expected;
    } cases[] = {
        {"empresas_cadastro", "empresas"},
        {"cabecalho", "cab"},
        {"CABECALHO", "cab"},
        {"itens", "itens"},
        {"item_x", "item_x"},
        {"itemPedido", "pedido"},
        {"_cadastro", "_cadastro"},
        {"produtoCadastro", "produto"},
        {"itensContrato", "itens"},
        {"ItensCONTRATO_Cadastro", "itens"},
        {"itemcadastro", "itemcadastro"},
        {"cadastro", "cadastro"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fChaveCurta(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected)) << c.name;
    // Each part of the path is shortened by itself: empresas_cadastro becomes empresas, cabecalho
    // becomes cab and itemNome becomes nome, with the index 1 kept between them.
    EXPECT_EQ(joined(achata(R"({"empresas_cadastro":[{"cabecalho":{"itemNome":"A"}}]})", QString(),
                            true)),
              QStringLiteral("empresas_1_cab_nome=A"));
}

TEST(OmieAchata, LineBreaksAreStoredOnOneLine) {
    test::ScopedOmieGlobais globais;
    ListaNomeValor list;
    // A CR LF pair counts as one break, so the three kinds of line end here give three markers,
    // not four.
    pListaAdd(list, QStringLiteral("obs"), QStringLiteral("a\r\nb\nc\rd"));
    EXPECT_EQ(list.value(QStringLiteral("obs")), QStringLiteral("a\\nb\\nc\\nd"));
    // Reading turns each marker into the separator the caller asks for, and finds the name in any
    // case.
    EXPECT_EQ(fListaTexto(&list, QStringLiteral("OBS"), QStringLiteral("\r\n")),
              QStringLiteral("a\r\nb\r\nc\r\nd"));
    EXPECT_EQ(fListaTexto(nullptr, QStringLiteral("obs"), QStringLiteral(" ")), QString());
    EXPECT_EQ(fListaTexto(&list, QStringLiteral("falta"), QStringLiteral(" ")), QString());
    // With this switch off a break becomes a space as it is stored, so fOmieTexto has no marker
    // left to turn back into a line break.
    pubOmieManterQuebras = false;
    EXPECT_EQ(fSemQuebra(QStringLiteral("a\r\nb\nc")), QStringLiteral("a b c"));
    EXPECT_EQ(fOmieTexto(fSemQuebra(QStringLiteral("a\r\nb")), QStringLiteral("\r\n")),
              QStringLiteral("a b"));
}

TEST(OmieAchata, SettingEntries) {
    test::ScopedOmieGlobais globais;
    ListaNomeValor list;
    pListaAdd(list, QStringLiteral("sucesso"), QStringLiteral("N"));
    // Replacing ignores case when it looks for the entry, but the entry takes the new spelling of
    // the name.
    pListaSet(list, QStringLiteral("SUCESSO"), QStringLiteral("S"));
    EXPECT_EQ(joined(list), QStringLiteral("SUCESSO=S"));
    // An empty ERRO is still stored, unlike with setValue, which removes the entry, but it is not
    // recorded as the last error.
    pListaSet(list, QStringLiteral("ERRO"), QString());
    EXPECT_TRUE(pubOmieUltimoErro.isEmpty());
    EXPECT_EQ(list.count(), 2);
    // A filled ERRO also goes to pubOmieUltimoErro, in the same one-line form as the entry.
    pListaSet(list, QStringLiteral("ERRO"), QStringLiteral("falhou\r\nfeio"));
    EXPECT_EQ(pubOmieUltimoErro, QStringLiteral("falhou\\nfeio"));
    EXPECT_EQ(list.value(QStringLiteral("erro")), QStringLiteral("falhou\\nfeio"));
    EXPECT_EQ(list.count(), 2);
}

TEST(ListaNomeValor, LookupIgnoresCaseAndTheFirstWins) {
    ListaNomeValor list;
    list.add(QStringLiteral("Nome"), QStringLiteral("primeiro"));
    list.add(QStringLiteral("nome"), QStringLiteral("segundo"));
    EXPECT_EQ(list.value(QStringLiteral("NOME")), QStringLiteral("primeiro"));
    // add keeps duplicates, so the second value was only hidden and shows once the first is
    // removed.
    list.removeAt(0);
    EXPECT_EQ(list.value(QStringLiteral("NOME")), QStringLiteral("segundo"));
    list.add(QStringLiteral("email"), QStringLiteral("a@b"));
    list.setValue(QStringLiteral("EMAIL"), QString());  // an empty value removes it
    EXPECT_FALSE(list.contains(QStringLiteral("email")));
    list.setValue(QStringLiteral("tag"), QStringLiteral("x"));
    list.setValue(QStringLiteral("tag"), QStringLiteral("y"));
    EXPECT_EQ(list.lines(), (QStringList{QStringLiteral("nome=segundo"), QStringLiteral("tag=y")}));
    EXPECT_EQ(list.value(QStringLiteral("falta")), QString());
}

TEST(OmieAchata, TaxNumbers) {
    // Only exactly 14 or 11 bare digits are formatted. The 13-digit text comes back as it was, as
    // do numbers that already have their punctuation.
    struct Case {
        const char *text, *expected;
    } cases[] = {
        {"12.345.678/0001-95", "12.345.678/0001-95"}, {"12345678000195", "12.345.678/0001-95"},
        {"123.456.789-01", "123.456.789-01"},         {"12345678901", "123.456.789-01"},
        {"1234567800019", "1234567800019"},           {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fFormataCNPJCPF(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
}

TEST(OmieAchata, ASalesOrderFromTheSimulator) {
    test::OmieTestEnv env;
    OmieParametros p;
    p["codigo_pedido"] = 2486023;
    const auto reply =
        fOmieChamada(env.url("/api/v1/produtos/pedido/"), QStringLiteral("ConsultarPedido"),
                     QStringLiteral("k"), QStringLiteral("s"), p);
    ASSERT_TRUE(reply);
    ListaNomeValor doc;
    // Flattening starts inside pedido_venda_produto, so that name is not part of the entries,
    // which begin at cabecalho.
    pAchataLista({}, fJObj(&*reply, QStringLiteral("pedido_venda_produto")), doc, false);
    EXPECT_EQ(doc.name(0), QStringLiteral("cabecalho_bloqueado"));
    // The order number is text padded to 15 digits, and it must keep its leading zeros.
    EXPECT_EQ(doc.value(QStringLiteral("cabecalho_numero_pedido")),
              QStringLiteral("000000000001287"));
    EXPECT_EQ(doc.value(QStringLiteral("det_1_produto_valor_unitario")), QStringLiteral("10.50"));
    EXPECT_EQ(doc.value(QStringLiteral("det_2_produto_cfop")), QStringLiteral("5.102"));
    EXPECT_EQ(doc.value(QStringLiteral("det_1_inf_adic_dados_adicionais_item")),
              QStringLiteral("Lote L2412\\nValidade 12/2027"));
    EXPECT_EQ(doc.value(QStringLiteral("lista_parcelas_parcela_2_valor")),
              QStringLiteral("115.00"));
    EXPECT_EQ(doc.value(QStringLiteral("total_pedido_valor_total_pedido")),
              QStringLiteral("230.00"));
    EXPECT_FALSE(doc.contains(QStringLiteral("exportacao")));  // an empty group gives no item

    // The number typed without zeros finds the padded order too; another gives the lookup fault.
    auto consulta = [&](const char* numero) {
        OmieParametros q;
        q["numero_pedido"] = numero;
        // A lookup fault is still a parsed JSON reply, so the optional holds a value for both
        // numbers and can be dereferenced here.
        return *fOmieChamada(env.url("/api/v1/produtos/pedido/"), QStringLiteral("ConsultarPedido"),
                             QStringLiteral("k"), QStringLiteral("s"), q);
    };
    const JsonValue found = consulta("1287");
    EXPECT_TRUE(fJStr(&found, QStringLiteral("faultstring")).isEmpty());
    const JsonValue missing = consulta("9999");
    EXPECT_EQ(fJStr(&missing, QStringLiteral("faultcode")), QStringLiteral("SOAP-ENV:Client-105"));
}

TEST(OmieDescricao, NormalisingAndTheDescriptionFilter) {
    EXPECT_EQ(fNormaliza(QStringLiteral("  Ação Pão Ñandu ")), QStringLiteral("ACAO PAO NANDU"));
    // The percent sign separates pieces that must be found in this order, each after the end of
    // the one before, which is why cabo%cabo needs the word twice. Case and accents are ignored, a
    // match may start anywhere, and empty pieces ask for nothing, so "%" and "" accept the text.
    struct Case {
        const char *description, *pattern;
        bool expected;
    } cases[] = {
        {"Cabo Azul Flexível 2 m", "cabo%flexivel", true},
        {"Cabo Azul Flexível 2 m", "flexivel%cabo", false},
        {"Cabo Azul Flexível 2 m", "azul", true},
        {"Cabo Azul Flexível 2 m", "%", true},
        {"Cabo Azul Flexível 2 m", "%%cabo%%m%", true},
        {"Cabo Azul", "cabo%cabo", false},
        {"Cabo Cabo", "cabo%cabo", true},
        {"Cabo", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fDescricaoConfere(QString::fromUtf8(c.description), QString::fromUtf8(c.pattern)),
                  c.expected)
            << c.description << " / " << c.pattern;
}
