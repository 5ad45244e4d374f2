// The label search: search kinds, the search button's checks and the search
// itself (completion, pricing, stock, header lookups, stamping, the log).
#include <QFile>

#include "erp/json/JsonValue.h"
#include "labels/app/EtiquetaTeste.h"
#include "platform/regional/Regional.h"

using namespace zefra;
using namespace zefra::test;
using erpsim::brokenResponseFault;
using erpsim::jsonReply;

namespace {

// Besides opening the window, this fixture lets a test bend an ERP reply: fixture loads the
// recorded JSON, the test changes it, produtoDoPedido reaching into one order line, and responde
// makes the simulator give the result for that call. This must happen before the search that is to
// see it.
class Pesquisa : public EtiquetaTeste {
protected:
    void SetUp() override {
        EtiquetaTeste::SetUp();
        abre();
    }
    // A reply of the fixtures, changed by the test.
    static JsonValue fixture(const char* caminho) {
        QFile f(erpsim::fixturesFolder() + QStringLiteral("/json/") + QString::fromLatin1(caminho));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // The file must hold valid JSON, since the parsed value is taken straight from the result.
        return *parseJson(f.readAll());
    }
    // Returns a reference into the given order, so a set on it changes the caller's copy. linha
    // counts from 0, and the order must have that line.
    static JsonValue& produtoDoPedido(JsonValue& pedido, int linha) {
        return *pedido.member(QLatin1String("pedido_venda_produto"))
                    ->member(QLatin1String("det"))
                    ->at(linha)
                    .member(QLatin1String("produto"));
    }
    void responde(const char* caminho, const char* call, const JsonValue& v) {
        erp.env.sim.json().setReply(QString::fromLatin1(caminho), QString::fromLatin1(call),
                                    jsonReply(v));
    }
    QDate hoje() const { return erp.env.clock.now().date(); }
};

}  // namespace

TEST_F(Pesquisa, EachKindShowsItsOwnControls) {
    // One row of the table holds all that a kind must show. cabecalho is the height of
    // panelPROtop: 130 with the document header open, 1 with it folded away. An indiceLocal of -1
    // means that no stock place is selected.
    struct Caso {
        int kind;
        const char* rotulo;
        const char* titulo;
        bool status;
        const char* statusTexto;
        int cabecalho;
        bool tabela, usaVlr, usaVlrMarcado, local;
        int indiceLocal;
        bool familia, xml, campo;
    };
    // The price checkbox starts ticked for kinds 1 and 6 only. For kind 8 it is visible but not
    // ticked.
    const Caso casos[] = {
        {0, "Número Pedido venda", "Qt itens", false, "Todos os produtos", 130, false, false, false,
         false, -1, false, false, true},
        {1, "Chave NF-e (compra/venda)", "Qt itens", false, "Todos os produtos", 130, true, true,
         true, false, -1, false, false, true},
        {2, "Número NF-e (venda)", "Qt itens", false, "Todos os produtos", 130, false, false, false,
         false, -1, false, false, true},
        {3, "Código Produto", "Qt Estoque", false, "Ativos", 1, true, true, false, true, 0, false,
         false, true},
        {4, "Código EAN (GTIN) ", "Qt Estoque", false, "Ativos", 1, true, true, false, true, 0,
         false, false, true},
        {5, "Descrição produto", "Qt Estoque", true, "Ativos", 1, true, true, false, true, 0, false,
         false, true},
        {6, "Família de Produtos (Código)", "Qt Estoque", true, "Ativos", 1, true, true, true, true,
         -1, true, false, false},
        {7, "Número ordem produção", "Qt Estoque", false, "Todos os produtos", 1, false, false,
         false, false, -1, false, false, true},
        {8, "Arquivo XML", "Qt Itens", false, "Todos os produtos", 130, true, true, false, false,
         -1, false, true, true},
    };
    for (const Caso& k : casos) {
        // Leftover text that changing the kind must clear, as checked further down.
        c.setTexto("ePesquisa", "resto");
        // The test sets the index and then calls the change handler itself, as a user's choice
        // would.
        c.setIndice("cbPesquisar", k.kind);
        l->cbPesquisarChange();
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(txt("labCampoPSQ"), QString::fromUtf8(k.rotulo));
        EXPECT_EQ(c.tituloColuna("DBGrid1", 1), QString::fromUtf8(k.titulo));
        EXPECT_EQ(c.larguraColuna("DBGrid1", 1), 70);
        EXPECT_EQ(c.habilitado("cbStatusProduto"), k.status);
        EXPECT_EQ(txt("cbStatusProduto"), QString::fromUtf8(k.statusTexto));
        EXPECT_EQ(c.altura("panelPROtop"), k.cabecalho);
        EXPECT_EQ(c.visivel("cbTabela"), k.tabela);
        EXPECT_EQ(c.visivel("labbuscatabela"), k.tabela);
        EXPECT_EQ(c.visivel("ckUsaVlrTabela"), k.usaVlr);
        EXPECT_EQ(c.marcado("ckUsaVlrTabela"), k.usaVlrMarcado);
        EXPECT_EQ(c.visivel("cbLocalEstoque"), k.local);
        EXPECT_EQ(c.indice("cbLocalEstoque"), k.indiceLocal);
        // The list holds just this entry until labbuscalocalClick loads the stock places.
        EXPECT_EQ(c.itens("cbLocalEstoque"), QStringList{"Não consultar"});
        EXPECT_EQ(c.visivel("cbfamilia"), k.familia);
        EXPECT_EQ(c.visivel("labLoadFile"), k.xml);
        EXPECT_EQ(c.visivel("ePesquisa"), k.campo);
        EXPECT_FALSE(c.visivel("ePROfiltro"));
        EXPECT_EQ(txt("ePesquisa"), "");
        // A family is picked from a list, and the text field is hidden for that kind, so the focus
        // has to go elsewhere.
        EXPECT_EQ(c.foco, k.kind == 6 ? "cbfamilia" : "ePesquisa");
        if (k.cabecalho == 130) {
            EXPECT_EQ(c.paginaAtiva("PCdados"), 0);
        }
    }
    // The "Log" tab: hidden for kinds 0 to 2, shown for 8, left alone otherwise.
    c.setIndice("cbPesquisar", 8);
    l->cbPesquisarChange();
    EXPECT_TRUE(c.abaVisivel("PCdados", 4));
    // Kind 5 comes straight after 8, so the tab still showing proves that the state was carried
    // over. With 1 in between it would be hidden.
    c.setIndice("cbPesquisar", 5);
    l->cbPesquisarChange();
    EXPECT_TRUE(c.abaVisivel("PCdados", 4));
    c.setIndice("cbPesquisar", 1);
    l->cbPesquisarChange();
    EXPECT_FALSE(c.abaVisivel("PCdados", 4));
}

TEST_F(Pesquisa, TheButtonChecksWhatIsToBeSearched) {
    c.setIndice("cbPesquisar", 6);
    l->cbPesquisarChange();
    l->butPesquisaClick();
    EXPECT_EQ(mensagens(), QStringList{"Selecione a família de produtos desejada "});
    EXPECT_EQ(c.foco, "cbfamilia");

    erp.env.dialogs.clear();
    // Blanks alone count as an empty field. The message names the field by the label of the
    // current kind.
    pesquisa(0, "   ");
    EXPECT_EQ(mensagens(), QStringList{"Preencha o campo Número Pedido venda"});
    EXPECT_EQ(c.foco, "ePesquisa");
    EXPECT_EQ(erp.env.sim.requestCount(), 0);
    // Neither refusal remembers the kind.
    abre();
    // Kind 3 is what the window opens with when no search has been remembered.
    EXPECT_EQ(c.indice("cbPesquisar"), 3);

    // This search passes the checks, so its kind is stored and the reopened window starts with it.
    pesquisa(0, "1287");
    abre();
    EXPECT_EQ(c.indice("cbPesquisar"), 0);
}

TEST_F(Pesquisa, WithoutClearingProductSearchesAddUpAndAnOrderReplacesThem) {
    c.setMarcado("ckLimpar", false);
    pesquisa(3, "PRD00001");
    // Only the text changes here; the kind stays 3, and the button is pressed directly.
    c.setTexto("ePesquisa", "PRD00010");
    l->butPesquisaClick();
    EXPECT_EQ(col("PROcodigo"), (QStringList{"PRD00001", "PRD00010"}));
    EXPECT_TRUE(c.visivel("ePROfiltro"));

    // Selected rows only, then a new search: its rows show all the same.
    l->labFiltroSelectClick();
    EXPECT_EQ(dm.CDSProduto->RecordCount(), 0);
    c.setTexto("ePesquisa", "PRD00002");
    l->butPesquisaClick();
    EXPECT_EQ(col("PROcodigo"), (QStringList{"PRD00001", "PRD00010", "PRD00002"}));
    // The caption offers the filter again, which shows that the new search switched it off.
    EXPECT_EQ(txt("labFiltroSelect"), "Filtrar só selecionados");

    // An order replaces the rows even though ckLimpar is off: PRD00010 is gone, and PRD00001
    // appears once.
    pesquisa(0, "1287");
    EXPECT_EQ(col("PROcodigo"), (QStringList{"PRD00001", "PRD00002"}));
    EXPECT_EQ(col("QtdEtq"), (QStringList{"0", "0"}));
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Pesquisa, ThePesquisarButtonDoesNothingWhileASearchRuns) {
    c.setIndice("cbPesquisar", 0);
    l->cbPesquisarChange();
    c.setTexto("ePesquisa", "1287");
    // Every time the search pumps messages, the user clicks again.
    int cliques = 0;
    // Runs inside the search, each time it pumps messages, so these clicks re-enter the window
    // while it is busy. Two other buttons that load lists from the ERP are tried too.
    amb.aoBombear = [&] {
        ++cliques;
        l->butPesquisaClick();
        l->labbuscatabelaClick();
        l->labDadosEmpresaClick();
    };
    l->butPesquisaClick();
    // The callback refers to the local counter and must not outlive it.
    amb.aoBombear = nullptr;
    // Without enough clicks during the search, the checks below would pass without proving
    // anything.
    EXPECT_GT(cliques, 5);
    EXPECT_EQ(chamadas("ConsultarPedido"), 1);
    EXPECT_EQ(chamadas("ListarTabelasPreco") + chamadas("ListarEmpresas"), 0);
    EXPECT_EQ(dm.CDSProduto->RecordCount(), 2);
    // Ignored clicks must not open a second wait window either.
    EXPECT_EQ(amb.aberturas, 1);
    EXPECT_FALSE(amb.aberta);
    EXPECT_FALSE(l->ocupado());
}

TEST_F(Pesquisa, EveryRowIsCompletedOnceWhenTheCompletionReordersTheGrid) {
    // Lines named "Z" and "A" sort the other way round once the register
    // names them "Cabo..." and "Tomada...".
    JsonValue pedido = fixture("produtos/pedido/ConsultarPedido/pedido-1287.json");
    // "A linha" (2485871) sorts first and is completed first, becoming "Tomada...". Then "Z linha"
    // (2485870) becomes "Cabo..." and jumps ahead of it. Simply stepping to the next row from
    // there would land on "Tomada..." again and complete it twice.
    produtoDoPedido(pedido, 0).set("descricao", JsonValue::string("Z linha"));
    produtoDoPedido(pedido, 1).set("descricao", JsonValue::string("A linha"));
    responde("/api/v1/produtos/pedido/", "ConsultarPedido", pedido);
    // The index must be set before the search, so that the rows move while they are being
    // completed.
    dm.CDSProduto->setIndexFieldNames("PROdescricao");
    c.setMarcado("ckGeraLote", true);
    pesquisa(0, "1287");
    // One request for each row, in the order the rows had before the register's names arrived.
    EXPECT_EQ(erp.param("produtosPorCodigo").filter("codigo_produto"),
              (QStringList{R"([{"codigo_produto":2485871}])", R"([{"codigo_produto":2485870}])"}));
    // The register's names, cleaned of accents for the printers.
    EXPECT_EQ(col("PROdescricao"),
              (QStringList{"Cabo Azul Flexivel 2 m", "Tomada 2P+T 10A Branca"}));
    // 15/12/2026 is a Tuesday in ISO week 51: 2026, 51 and 3. Both rows having a lot shows that
    // stamping missed neither.
    EXPECT_EQ(col("PROauxLOTE"), (QStringList{"2026513", "2026513"}));
}

TEST_F(Pesquisa, AnUnknownCustomerEndsTheSearchBeforeStamping) {
    JsonValue pedido = fixture("produtos/pedido/ConsultarPedido/pedido-1287.json");
    // A customer code that the register does not have; the rest of the order stays as recorded.
    pedido.member(QLatin1String("pedido_venda_produto"))
        ->member(QLatin1String("cabecalho"))
        ->set("codigo_cliente", JsonValue::number(9999));
    responde("/api/v1/produtos/pedido/", "ConsultarPedido", pedido);
    pesquisa(0, "1287");
    EXPECT_EQ(mensagens(), QStringList{"Cliente não encontrado."});
    // No carrier, seller or stamping after it, and no wait window left.
    EXPECT_EQ(chamadas("ListarClientes"), 1);
    EXPECT_EQ(chamadas("ConsultarVendedor"), 0);
    // Stamping would have put today's date here, so the blanks show that it was not reached.
    EXPECT_EQ(col("PROauxFABRICACAO"), (QStringList{"", ""}));
    // What the order had already put in the header before the failed lookup stays.
    EXPECT_EQ(txt("entVOLUMES"), "2");
    EXPECT_FALSE(amb.aberta);
}

TEST_F(Pesquisa, StampingKeepsGivenManufactureDatesAndMakesLotAndValidity) {
    c.setMarcado("ckGeraLote", true);
    c.setMarcado("ckCalcValidade", true);
    c.setMarcado("ckLimpar", false);
    struct Caso {
        QDate dia;
        const char* lote;
    };
    // Year, ISO week, weekday from 1 (Sunday).
    for (const Caso& k : {Caso{QDate(2024, 1, 1), "2024012"}, Caso{QDate(2024, 12, 30), "2024012"},
                          Caso{QDate(2024, 3, 10), "2024101"}}) {
        // The clock is moved before the search because stamping reads it. Monday 01/01/2024 gives
        // 2024, 01, 2. Monday 30/12/2024 already lies in ISO week 1 but keeps its calendar year,
        // so the lot is the same. Sunday 10/03/2024 closes week 10 and gives 2024, 10, 1.
        erp.env.clock.setNow(QDateTime(k.dia, QTime(9, 0)));
        // Clearing is on here so that each round leaves a single row to compare.
        c.setMarcado("ckLimpar", true);
        pesquisa(3, "PRD00001");
        EXPECT_EQ(col("PROauxLOTE"), QStringList{QString::fromLatin1(k.lote)}) << k.lote;
        EXPECT_EQ(col("PROauxFABRICACAO"), QStringList{DateToStr(k.dia)});
        EXPECT_EQ(col("PROauxVALIDADE"), QStringList{DateToStr(k.dia)});  // no guarantee days
    }
    // 30 guarantee days, and a manufacture date from the register that stays.
    erp.env.clock.setNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    pesquisa(3, "PRD00010");
    // Validity counts from today, not from the manufacture date: 15/12/2026 plus 30 days is
    // 14/01/2027, while 05/11/2026 would have given 05/12/2026.
    EXPECT_EQ(col("PROauxVALIDADE"), QStringList{"14/01/2027"});
    EXPECT_EQ(col("PROauxFABRICACAO"), QStringList{"05/11/2026"});
}

TEST_F(Pesquisa, ATableChosenForAnOrderStillPricesItsRows) {
    // Loads the price tables first, so that index 1 exists to be chosen.
    l->labbuscatabelaClick();
    c.setIndice("cbTabela", 1);  // Varejo
    // Kind 0 hides the table list, yet the choice made in it still counts.
    pesquisa(0, "1287");
    EXPECT_EQ(col("PROvalortab2"), (QStringList{"11,9", "27,5"}));
    EXPECT_EQ(c.larguraColuna("DBGrid1", 8), 80);
    c.setIndice("cbTabela", 0);
    pesquisa(0, "1287");
    EXPECT_EQ(col("PROvalortab2"), (QStringList{"0", "0"}));
    // Width 0 hides the table price column when no table is chosen.
    EXPECT_EQ(c.larguraColuna("DBGrid1", 8), 0);
}

TEST_F(Pesquisa, StockErrorsAreShownAtTheEndTheRefusedConnectionWithItsAdvice) {
    l->labbuscalocalClick();
    // The list is indexed just below, so the test stops here if the stock places did not load.
    ASSERT_EQ(c.itens("cbLocalEstoque").size(), 3);
    ASSERT_TRUE(c.itens("cbLocalEstoque")[1].startsWith("Depósito Central....."));
    c.setIndice("cbLocalEstoque", 1);  // Depósito Central
    c.setTexto("ePesquisa", "PRD00001");
    // No kind is set in this test: the window opened with 3, the product code.
    l->butPesquisaClick();
    EXPECT_EQ(col("PROquantidade"), QStringList{"108"});
    EXPECT_TRUE(mensagens().isEmpty());

    // The faults are tied to PosicaoEstoque alone. Three of them are queued, yet a single message
    // comes at the end.
    erp.env.sim.enqueue({brokenResponseFault(), brokenResponseFault(), brokenResponseFault()},
                        "PosicaoEstoque");
    // The other calls go on being answered from the fixtures, so the product itself is still
    // found.
    erp.env.sim.useFixturesWithScript();
    l->butPesquisaClick();
    EXPECT_EQ(col("PROquantidade"), QStringList{"0"});  // the register's, unchanged
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(
        "Servidor de APIs do Omie não está permitindo conexões. Aguarde alguns minutos e tente "
        "mais tarde novamente\r\r"));
    // The advice goes in front of the original error text, which is kept at the end.
    EXPECT_TRUE(mensagens()[0].endsWith("Broken response from Application Server"));
}
