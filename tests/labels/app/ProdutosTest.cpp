// Products, stock balances and production orders in the label window.
#include "erp/json/JsonValue.h"
#include "labels/app/EtiquetaTeste.h"
#include "platform/regional/Regional.h"

using namespace zefra;
using namespace zefra::test;
using erpsim::jsonReply;
using erpsim::PagedList;

namespace {

// Fixture for the product, stock and order searches: SetUp runs the base set-up first and then
// opens the window, so each test starts with a window on screen. A test that needs other products
// calls cadastro() before it searches.
class Produtos : public EtiquetaTeste {
protected:
    void SetUp() override {
        EtiquetaTeste::SetUp();
        abre();
    }
    // The register as a list of these product records (JSON objects).
    void cadastro(std::initializer_list<const char*> registros) {
        // The list built here answers ListarProdutos in place of what the simulator held before.
        // Each record must be well-formed JSON, as the parsed value is dereferenced at once.
        PagedList lista;
        lista.recordsMember = QStringLiteral("produto_servico_cadastro");
        for (const char* r : registros) lista.records.push_back(*parseJson(QByteArray(r)));
        erp.env.sim.json().setPagedList("/api/v1/geral/produtos/", "ListarProdutos", lista);
    }
    TClientDataSet& p() { return *dm.CDSProduto; }
    // Reads the current record as text, so numbers come with a decimal comma. Tests that expect
    // several rows compare whole columns with col() instead.
    QString campo(const char* nome) {
        return p().FieldByName(QString::fromLatin1(nome)).AsString();
    }
};

}  // namespace

TEST_F(Produtos, AProductByCodeWithItsCharacteristicsAndImages) {
    // The name typed here chooses the characteristic that fills PROcaract1 below. The blanks
    // around it must not stop it from being found.
    c.setTexto("eCARACT1", " material ");
    pesquisa(3, "PRD00010");
    // The code travels as a JSON array holding one object, not as plain text. The status combo is
    // left untouched, and that sends "N" for inativo.
    EXPECT_EQ(erp.param("produtosPorCodigo"), QStringList{R"([{"codigo":"PRD00010"}])"});
    EXPECT_EQ(erp.param("inativo"), QStringList{"N"});
    EXPECT_EQ(chamadas(), QStringList{"ListarProdutos"});  // no completion for product kinds
    EXPECT_EQ(txt("lRegistros"), "1 registro(s) encontrado(s)");
    ASSERT_EQ(p().RecordCount(), 1);
    EXPECT_EQ(campo("PROcodigo_produto"), "2485890");
    EXPECT_EQ(campo("PROdescricao"), "Interruptor Simples 10A");
    EXPECT_EQ(campo("PROdescricao_familia"), "tomadas e interruptores");
    EXPECT_EQ(campo("PROvalor_unitario"), "12,9");
    EXPECT_EQ(campo("PROquantidade"), "40");
    EXPECT_EQ(campo("PROpeso_liq"), "0,12");
    EXPECT_EQ(campo("PROpeso_bruto"), "0,15");
    EXPECT_EQ(campo("QtdEtq"), "0");
    EXPECT_EQ(campo("PROdias_garantia"), "30");
    EXPECT_EQ(campo("PROcaracCOR"), "Branco");
    EXPECT_EQ(campo("PROcaractTAM"), "10A");
    EXPECT_EQ(campo("PROcaractVOLUMES"), "3");
    EXPECT_EQ(campo("PROauxLOTE"), "L2611");
    EXPECT_EQ(campo("PROauxFABRICACAO"), "05/11/2026");
    EXPECT_EQ(campo("PROauxVALIDADE"), "11/2031");
    EXPECT_EQ(campo("PROcaract1"), "Policarbonato");
    EXPECT_TRUE(p().FieldByName("PROvolume_de").IsNull());
    // Joined in ascending name order, case aside.
    EXPECT_EQ(campo("PROcaracteristicas"), "3 Branco 05/11/2026 L2611 Policarbonato 10A 11/2031");
    // Only images with an address, numbered among those.
    EXPECT_EQ(col("Seq", dm.CDSImagens), (QStringList{"1", "2"}));
    // The address ending in -3 gets Seq 2: the sequence counts the kept rows and has nothing to do
    // with the number in the file name.
    EXPECT_EQ(col("url", dm.CDSImagens),
              (QStringList{"https://imagens.exemplo.com.br/prd00010-1.jpg",
                           "https://imagens.exemplo.com.br/prd00010-3.jpg"}));
    EXPECT_EQ(col("codigo", dm.CDSImagens), (QStringList{"PRD00010", "PRD00010"}));
    EXPECT_EQ(amb.mensagens.first(), l->fRetMsg("Consultando cadastro de produtos", 0, 0));
    EXPECT_TRUE(amb.mensagens.contains(
        l->fRetMsg("Consultando cadastro de produtos\r(ESC para interromper)", 1, l->iPMax())));
}

TEST_F(Produtos, CharacteristicsOrderedJoinedAndNamedAsTheSettingsSay) {
    // The names differ in case and one has blanks around it, to test both sorting and lookup. The
    // contents are bad on purpose: a volume count that is no number, a date that does not exist
    // and an empty price.
    cadastro({R"({"codigo_produto": 5001, "codigo": "P1", "descricao": "Teste",
                  "valor_unitario": "", "inativo": "N",
                  "caracteristicas": [
                    {"cNomeCaract": "B", "cConteudo": "b1"},
                    {"cNomeCaract": "a", "cConteudo": "a1"},
                    {"cNomeCaract": "COR", "cConteudo": "Azul"},
                    {"cNomeCaract": " Volumes ", "cConteudo": "x"},
                    {"cNomeCaract": "FABRICACAO", "cConteudo": "31/02/2026"},
                    {"cNomeCaract": "VALIDADE", "cConteudo": "qualquer"}]})"});
    c.setMarcado("CkCaractLinha", true);
    pesquisa(3, "P1");
    // CkCaractLinha makes the separator a carriage return instead of a space. " Volumes " sorts
    // first because of its leading blank, and "a" comes before "B" because case is ignored. The
    // impossible date stays in this joined text as it was received; only PROauxFABRICACAO replaces
    // it.
    EXPECT_EQ(campo("PROcaracteristicas"), "x\ra1\rb1\rAzul\r31/02/2026\rqualquer");
    EXPECT_EQ(campo("PROcaractVOLUMES"), "1");  // not an integer
    // The validity is kept as free text, so unlike the manufacturing date it has no fallback.
    EXPECT_EQ(campo("PROauxVALIDADE"), "qualquer");
    EXPECT_EQ(campo("PROauxFABRICACAO"), "15/12/2026");  // no such date: today's stamp
    EXPECT_EQ(campo("PROvalor_unitario"), "0");          // a price the register lacks
    EXPECT_EQ(campo("PROpeso_liq"), "0");

    c.setMarcado("CkCaractLinha", false);
    c.setMarcado("CkCaractOrdem", true);
    c.setMarcado("ckCaractNome", true);
    // Kind and search text are still set from the first search, so a click alone repeats it and
    // builds the rows again under the new settings.
    l->butPesquisaClick();
    EXPECT_EQ(campo("PROcaracteristicas"),
              "VALIDADE: qualquer FABRICACAO: 31/02/2026 COR: Azul B: b1 a: a1  Volumes : x");
    // ckCaractNome changes the joined text, but the field for a single characteristic must stay
    // without the name, or a label would print "COR: Azul" where only the colour is wanted.
    EXPECT_EQ(campo("PROcaracCOR"), "Azul");  // the content alone
    TClientDataSet& car = *dm.CDSCaract;
    // Locate also moves the data set to the row it finds, and the two reads below depend on that.
    // Conteudo follows the name setting while Cor keeps the bare content.
    ASSERT_TRUE(car.Locate("Nome", FieldValue("COR")));
    EXPECT_EQ(car.FieldByName("Conteudo").AsString(), "COR: Azul");
    EXPECT_EQ(car.FieldByName("Cor").AsString(), "Azul");
    EXPECT_TRUE(car.IndexDefs().Find("OrdenarAscendenteoNomedx"));
}

TEST_F(Produtos, DescriptionAndFamilySearchesFollowTheStatusCombo) {
    // This test sets the combos itself instead of using pesquisa(), and runs the change handler by
    // hand after choosing the kind.
    c.setIndice("cbPesquisar", 5);
    l->cbPesquisarChange();
    c.setIndice("cbStatusProduto", 1);
    c.setTexto("ePesquisa", "Disjuntor");
    l->butPesquisaClick();
    // The text is wrapped in percent signs, so "Disjuntor" may stand anywhere in the description.
    // Status index 1 asks for inactive products with "S".
    EXPECT_EQ(erp.param("filtrar_apenas_descricao").first(), "%Disjuntor%");
    EXPECT_EQ(erp.param("inativo").first(), "S");
    EXPECT_EQ(col("PROcodigo"), QStringList{"PRD00003"});

    // The family kind takes the code of the chosen family.
    erp.env.sim.clearRequests();
    // The order matters: the kind is chosen, the click fetches the families, and only then can one
    // be picked. The change handler writes the family's code into ePesquisa, where the search
    // reads it.
    c.setIndice("cbPesquisar", 6);
    l->cbPesquisarChange();
    l->labbuscafamiliaClick();
    c.setIndice("cbfamilia", 2);  // tomadas e interruptores
    l->cbfamiliaChange();
    EXPECT_EQ(txt("ePesquisa"), "2486101");
    c.setIndice("cbStatusProduto", 2);
    l->butPesquisaClick();
    EXPECT_EQ(erp.param("filtrar_apenas_familia").last(), "2486101");
    EXPECT_EQ(erp.param("inativo").last(), "<none>");
    EXPECT_EQ(col("PROcodigo"), QStringList{"PRD00010"});
}

TEST_F(Produtos, EscapeAtTheThirdPageKeepsTheFirstTwo) {
    // Each page is built from the page number requested: page 2 holds code P2 with id 7002. The
    // total stays at three pages, so only the Escape can end the reading early.
    erp.env.sim.json().setResponder(
        "/api/v1/geral/produtos/", "ListarProdutos",
        [](const erpsim::RecordedRequest& r) -> std::optional<erpsim::SimReply> {
            const int pagina = r.param->member(QLatin1String("pagina"))->text().toInt();
            return jsonReply(QStringLiteral(R"({"pagina": %1, "total_de_paginas": 3,
                "registros": 1, "total_de_registros": 3, "produto_servico_cadastro": [
                {"codigo_produto": %2, "codigo": "P%1", "descricao": "Pagina %1",
                 "valor_unitario": 1.50, "inativo": "N"}]})")
                                 .arg(pagina)
                                 .arg(7000 + pagina)
                                 .toUtf8());
        });
    // The callback receives the waiting text and answers whether Escape was pressed. It says yes
    // only at page 3, and since pages 1 and 2 are the only ones requested, the question must come
    // before the request is sent.
    amb.esc = [](const QString& espera) { return espera.contains("página 3 de 3"); };
    pesquisa(5, "Pagina");
    EXPECT_EQ(erp.param("pagina"), (QStringList{"1", "2"}));
    EXPECT_EQ(col("PROcodigo"), (QStringList{"P1", "P2"}));
    EXPECT_EQ(txt("lRegistros"), "2 registro(s) encontrado(s) - pesquisa interrompida (parcial)");
    EXPECT_TRUE(l->FCancelado());
    EXPECT_TRUE(mensagens().isEmpty());

    // Escape before the first page: nothing read, and said so.
    erp.env.sim.clearRequests();
    // Now Escape is down from the first wait. With no page read there is no partial result to
    // keep, so a dialog appears and the rows of the previous search are gone too.
    amb.esc = [](const QString&) { return true; };
    l->butPesquisaClick();
    EXPECT_EQ(erp.env.sim.requestCount(), 0);
    EXPECT_EQ(mensagens(), QStringList{"Pesquisa interrompida."});
    EXPECT_EQ(dm.CDSProduto->RecordCount(), 0);
}

TEST_F(Produtos, TheStockBalanceReplacesTheQuantity) {
    erp.env.sim.json().setReply("/api/v1/estoque/consulta/", "PosicaoEstoque",
                                jsonReply(QByteArray(R"({"id_prod": 2485870, "saldo": 12.5})")));
    // No search runs here, so the test creates the data set and its row. AppendRecord fills fields
    // by position; the 7 is the one read back as QtdEtq, which a new balance must leave alone.
    dm.CDSProduto->CreateDataSet();
    dm.CDSProduto->AppendRecord({"", 7, Currency(3)});
    // Blanks around the product id are accepted, and an empty stock location is left out of the
    // request instead of being sent empty.
    l->LoadJSONEstoque(" 2485870 ", "");
    EXPECT_EQ(erp.param("codigo_local_estoque"), QStringList{"<none>"});
    EXPECT_EQ(campo("PROquantidade"), "12,5");
    EXPECT_EQ(campo("QtdEtq"), "7");

    erp.env.sim.clearRequests();
    // A product that is no number, a product of 0 and a location that is no number are each
    // refused before any request. Dialogs are cleared in every round, so each bad pair must give
    // exactly one message of its own.
    for (const auto& [produto, local] : {std::pair{"abc", ""}, {"0", ""}, {"2485870", "x"}}) {
        erp.env.dialogs.clear();
        l->LoadJSONEstoque(produto, local);
        EXPECT_EQ(mensagens(), QStringList{"Verifique se as informações digitadas estão corretas"});
    }
    EXPECT_EQ(erp.env.sim.requestCount(), 0);
}

TEST_F(Produtos, AProductionOrderBecomesARowOfItsProduct) {
    // The search finds the order first and then completes its row from the product register. The
    // leading zeros of "0042" must survive, so the number is handled as text.
    pesquisa(7, "0042");
    ASSERT_EQ(p().RecordCount(), 1);
    EXPECT_EQ(campo("PROnumeroOP"), "0042");
    EXPECT_EQ(campo("PROcodigo_produto"), "2485870");
    EXPECT_EQ(campo("PROdescricao"), "Cabo Azul Flexivel 2 m");  // from the completion
    EXPECT_EQ(campo("PROquantidade"), "50");                     // the order's, not the stock
    EXPECT_EQ(campo("PROdtinclusaoOP"), "15/12/2026");
    EXPECT_EQ(campo("PROhrinclusaoOP"), "11:20:00");
    // This order has no conclusion date, and the field stays null instead of holding some default
    // date.
    EXPECT_TRUE(p().FieldByName("PROdtconclusaoOP").IsNull());
    EXPECT_EQ(campo("PROobs_peditem"), "Cortar em rolos de 2 m Etiquetar cada rolo");
    EXPECT_TRUE(amb.mensagens.contains(
        l->fRetMsg("Localizando ordem de produção 0042\r(ESC para interromper)", 1, l->iPMax())));
    EXPECT_TRUE(mensagens().isEmpty());

    // A failed search also empties the rows of the one before, and the message repeats the number
    // as it was typed.
    pesquisa(7, "9999");
    EXPECT_EQ(p().RecordCount(), 0);
    EXPECT_EQ(mensagens(), QStringList{"Ordem de produção 9999 não localizada."});
}

TEST_F(Produtos, AProductionOrderWithoutProductFindsNoProduct) {
    PagedList lista;
    lista.recordsMember = QStringLiteral("cadastros");
    // The identification has no product id at all, which the row shows as 0.
    lista.records.push_back(*parseJson(QByteArray(
        R"({"identificacao": {"cNumOP": "77", "nCodOP": 9001, "nQtde": 4},
            "outrasInf": {"dInclusao": "01/12/2026"}, "observacoes": {"cObs": ""}})")));
    erp.env.sim.json().setPagedList("/api/v1/produtos/op/", "ListarOrdemProducao", lista);
    pesquisa(7, "77");
    // The order still leaves its row, even though the message says that no product was found.
    EXPECT_EQ(col("PROcodigo_produto"), QStringList{"0"});
    EXPECT_EQ(mensagens(), QStringList{"Nenhum produto encontrado."});
    EXPECT_EQ(chamadas("ListarProdutos"), 0);  // an id of 0 asks nothing
}
