// The reading of a stock count: checks, the file into the file list, the
// work tables, the ERP's products and positions, and the count list.
#include "apps/coletor/ColetorFixture.h"
#include "apps/coletor/TabelasColetor.h"

namespace zefra::test {
namespace {

// Runs the reading without a window, from the checks on the request to the finished count list.
// LendoDados takes the file into the file list, stops at a bad line or a dead database before
// asking the ERP anything, then loads products and positions into work tables and compares them
// with the count. Tests look at the two lists, the work tables, the dialogs and the calls the
// simulator received. The register set in SetUp is a default; a test that needs other records
// replaces it before it reads.
class Leitura : public ColetorTest {
protected:
    void SetUp() override {
        ColetorTest::SetUp();
        cadastro();
    }
};

TEST_F(Leitura, ChecksBeforeAReadingInOrder) {
    const QString f = file({"A;1"});
    // Each case starts from a complete, valid request and spoils one thing, so the message can
    // only come from that change. A null string means that the request passed.
    auto with = [&](auto change) {
        coletor::PedidoLeitura p = pedido(f);
        change(p);
        const auto r = coletor::fConferirLeitura(p);
        return r ? r->mensagem : QString();
    };
    using P = coletor::PedidoLeitura;
    // A name made of blanks counts as missing.
    EXPECT_EQ(with([](P& p) { p.arquivo = "  "; }), "Informe o nome do arquivo");
    // Besides the text, a refusal names the field at fault, which lets the window put the user
    // there.
    EXPECT_EQ(coletor::fConferirLeitura([&] {
                  P p = pedido("");
                  return p;
              }())
                  ->foco,
              coletor::CampoLeitura::Arquivo);
    EXPECT_EQ(with([](P& p) { p.data.clear(); }), "Informe a data do movimento");
    EXPECT_EQ(with([](P& p) { p.acao = -1; }),
              QString::fromUtf8(
                  "Informe a opção de processamento desejada (igualar, somar ou subtrair)"));
    EXPECT_EQ(with([](P& p) { p.itemLocal.clear(); }), "Selecione o local de estoque");
    EXPECT_EQ(with([&](P& p) { p.arquivo = folder.file("falta.txt"); }),
              "Arquivo " + folder.file("falta.txt") + QString::fromUtf8(" não encontrado"));
    EXPECT_EQ(with([](P& p) { p.delimitador = " "; }),
              "Delimitador deve ser preenchido (Exemplo:  ; | , .");
    // Columns count from 1, so 0 stands for no column. That is refused for the code, whereas the
    // cost column of the valid request is 0 and passes.
    EXPECT_TRUE(
        with([](P& p) {
            p.colCodigo = "0";
        }).startsWith(QString::fromUtf8("Informe na configuração do layout a coluna do código")));
    EXPECT_TRUE(with([](P& p) { p.colQuantidade = ""; }).contains("quantidade"));
    // A file without quantities needs no quantity column. The comma operator makes both
    // assignments one statement.
    EXPECT_EQ(with([](P& p) { p.colQuantidade = "", p.semQuantidade = true; }), QString());
    // The text has the shape of a date, but February has no 31st day.
    EXPECT_EQ(with([](P& p) { p.data = "31/02/2026"; }),
              QString::fromUtf8("Informe uma data válida para processamento"));
    // One day past the fake clock's today.
    EXPECT_EQ(with([](P& p) { p.data = "16/12/2026"; }),
              QString::fromUtf8("Data de ajuste não pode ser maior que o dia de hoje"));
    EXPECT_EQ(with([](P& p) { p.data = "15/12/2026"; }), QString());  // today passes
}

TEST_F(Leitura, EveryCodeIsComparedWithThePositionOfTheLocationOnTheDate) {
    // The cost column is switched on for BUC-04, the one line with a third field. The fatal
    // assertions inside ler leave only ler, so the test itself runs on after a failed reading.
    ler(comCusto(contagem()));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastMessage().toStdString();

    TClientDataSet& arq = *coletor->CDSArq();
    ASSERT_EQ(arq.RecordCount(), 6);
    // The helper n prints a null number as the word null, so a 0 in these rows is a stored zero
    // and not an empty field.
    QStringList fileRows;
    for (arq.First(); !arq.Eof(); arq.Next())
        fileRows << s(arq, "IMP_CODIGO") + "|" + n(arq, "IMP_QUANTIDADE") + "|" +
                        n(arq, "IMP_CUSTO") + "|" + s(arq, "CODIGO_OMIE") + "|" + s(arq, "CODIGO") +
                        "|" + s(arq, "STATUS");
    // File order is kept, and the code stays as it was typed: the EAN row keeps its EAN beside the
    // POR-02 it found. Rows without a product keep empty product fields and carry a status.
    EXPECT_EQ(fileRows, (QStringList{"PAR-01|7|0|1001|PAR-01|", "7891000000028|1.5|0|1002|POR-02|",
                                     "ARR-03|6|0|1003|ARR-03|", "BUC-04|2|12.5|1004|BUC-04|",
                                     "NAOEXISTE|1|0|||PRODUTO NAO LOCALIZADO NO OMIE",
                                     "VELHO|1|0|||PRODUTO NAO LOCALIZADO NO OMIE"}));

    TClientDataSet& itens = *coletor->CDSItens();
    ASSERT_EQ(itens.RecordCount(), 4);
    QStringList rows;
    for (itens.First(); !itens.Eof(); itens.Next())
        rows << s(itens, "codigo") + "|" + n(itens, "custo_medio") + "|" +
                    n(itens, "saldo_estoque") + "|" + n(itens, "qtd_coletada") + "|" +
                    n(itens, "qtd_diferenca") + "|" + n(itens, "dar_entrada") + "|" +
                    n(itens, "dar_saida") + "|" + n(itens, "saldo_apos_processar") + "|" +
                    s(itens, "IMP_CODIGO") + "|" + s(itens, "status");
    // For POR-02 the difference is 1.5 - 2 = -0.5, hence no entry, a withdrawal of 0.5 and a
    // future balance of 1.5. ARR-03 has 6 here and 99 at another location; only the 6 counts, so
    // its difference is 0.
    EXPECT_EQ(rows, (QStringList{"PAR-01|10.456|4|7|3|3|0|7|PAR-01|",
                                 "POR-02|3.5|2|1.5|-0.5|0|0.5|1.5|7891000000028|",
                                 "ARR-03|1.2|6|6|0|0|0|6|ARR-03|",
                                 // No position: balance 0; the file's cost stands for the ERP's.
                                 "BUC-04|12.5|0|2|2|2|0|2|BUC-04|"}));
    item("POR-02");
    // The semicolon in the description is also the file's delimiter, and it has to come through
    // intact.
    EXPECT_EQ(s(itens, "descricao"), "Porca; sextavada M8");
    EXPECT_EQ(s(itens, "ean"), "7891000000028");
    EXPECT_EQ(s(itens, "codigo_omie"), "1002");

    // What was asked of the ERP: the register's active products and the
    // positions of the location on the count date, each in the stock-summary
    // binding's key headers.
    const auto lists = sim.callsOf("ListarProdutos");
    ASSERT_EQ(lists.size(), 1u);
    // Lists are compared in order, so this fixes the sequence of the elements as well as their
    // names.
    EXPECT_EQ(lists[0].partElements,
              (QStringList{"pagina", "registros_por_pagina", "apenas_importado_api",
                           "filtrar_apenas_omiepdv", "filtrar_apenas_pdv", "exibir_caracteristicas",
                           "inativo"}));
    EXPECT_EQ(lists[0].partValue("registros_por_pagina"), "100");
    // This filter is why VELHO, though in the register, is not found.
    EXPECT_EQ(lists[0].partValue("inativo"), "N");
    const auto pos = sim.callsOf("ListarPosEstoque");
    ASSERT_EQ(pos.size(), 1u);
    EXPECT_EQ(pos[0].partElements, (QStringList{"nPagina", "nRegPorPagina", "dDataPosicao",
                                                "cExibeTodos", "codigo_local_estoque"}));
    EXPECT_EQ(pos[0].partValue("dDataPosicao"), "15/12/2026");
    EXPECT_EQ(pos[0].partValue("cExibeTodos"), "N");
    EXPECT_EQ(pos[0].partValue("codigo_local_estoque"), "4152890");
    for (const auto& c : sim.calls()) {
        EXPECT_EQ(c.keyNamespace, "http://" + host() + "/api/v1/estoque/resumo/");
        EXPECT_EQ(c.appKey, "KEY-123");
    }
    expectWellFormed();

    // The work tables of the reading stay in the database.
    DbQuery& q = *dm.ZQuery;
    // The data module's shared query is used. Digits sort before letters, so the first row is the
    // one counted by EAN.
    q.setSQL("select * from PRODUTO_COLETOR order by IMP_CODIGO");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.FieldByName("IMP_CODIGO").AsString(), "7891000000028");
    // Currency holds four decimal places as an integer, so the raw 15000 is 1.5.
    EXPECT_EQ(coletor::fNumeroDoBanco(q.FieldByName("IMP_QUANTIDADE")), Currency::fromRaw(15000));
    EXPECT_EQ(q.FieldByName("CODIGO").AsString(), "POR-02");
    q.setSQL("select count(*) as n from PRODUTO_OMIE");
    q.Open();
    // Four of the five registered products, the inactive one having been filtered out by the ERP.
    EXPECT_EQ(q.FieldByName("n").AsInteger(), 4);

    // Every step said what it was doing.
    for (const char* step :
         {"Criando tabelas temporárias", "Consultando produtos no Omie",
          "Carregando produtos do Omie", "Carregando custo (CMC) e estoque dos produtos do Omie",
          "Consultando produto no Omie: PAR-01", "Analisando saldo estoque - BUC-04",
          "Validando item do arquivo", "Criando tabela temporária dos itens coletados"})
        EXPECT_TRUE(progress.contains(QString::fromUtf8(step))) << step;
    EXPECT_TRUE(progress.contains("Lendo arquivo " + folder.file("coleta.txt")));
}

TEST_F(Leitura, TheActionShapesTheExpectedBalanceAndWhatMayBePosted) {
    const QString f = file({"PAR-01;7", "ARR-03;2"});  // counted 7 of 4, 2 of 6
    // The differences are the same in each case, +3 for PAR-01 and -4 for ARR-03. The action
    // changes the future balance and the status, not the two quantities: under acSomar the
    // withdrawal of 4 is still shown, but the balance stays at 6 and the status tells why.
    struct Case {
        int acao;
        QString par, arr;  // entry|withdrawal|future|status
    } cases[] = {
        {coletor::acIgualar, "3|0|7|", "0|4|2|"},
        {coletor::acSomar, "3|0|7|",
         QString::fromUtf8("0|4|6|Saída não lançada: a ação escolhida só soma os itens coletados")},
        {coletor::acSubtrair,
         QString::fromUtf8(
             "3|0|4|Entrada não lançada: a ação escolhida só subtrai os itens coletados"),
         "0|4|2|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acao);
        // The same count object reads three times, so each reading has to replace the lists of the
        // one before.
        ler(pedido(f, c.acao));
        auto row = [&](const char* code) {
            TClientDataSet& i = item(code);
            return n(i, "dar_entrada") + "|" + n(i, "dar_saida") + "|" +
                   n(i, "saldo_apos_processar") + "|" + s(i, "status");
        };
        EXPECT_EQ(row("PAR-01"), c.par);
        EXPECT_EQ(row("ARR-03"), c.arr);
    }
}

TEST_F(Leitura, AProductCountedUnderTwoCodesIsOneRowAndACodeOfTwoProductsHoldsBothBack) {
    // PAR-09 is the EAN of product 1002 and the code of product 1009, so one line of the file
    // finds both.
    products({produto(1001, "PAR-01", "7891000000011", "Parafuso"),
              produto(1002, "POR-02", "PAR-09", "Porca"),  // its EAN is another's code
              produto(1009, "PAR-09", "", "Parafuso longo")});
    positions({posicao(1001, "10", "1"), posicao(1002, "1", "1"), posicao(1009, "1", "1")});
    ler(pedido(file({"PAR-01;3", "7891000000011;4", "PAR-01;1", "PAR-09;5", ";2"})));

    // PAR-01 by code (3 + 1 in the file) and by EAN (4).
    TClientDataSet& par = item("PAR-01");
    // 3 + 1 by code and 4 by EAN make 8, against a balance of 10, which gives the -2. Compared
    // separately, the two codes would each ask for a withdrawal of their own.
    EXPECT_EQ(n(par, "qtd_coletada"), "8");
    EXPECT_EQ(n(par, "qtd_diferenca"), "-2");
    // Each code that led to the product is named once, though PAR-01 stands twice in the file.
    EXPECT_EQ(s(par, "IMP_CODIGO"), "PAR-01 / 7891000000011");
    EXPECT_EQ(s(par, "status"), "");
    // The database's order decides which of the two the file row names.
    for (const char* code : {"POR-02", "PAR-09"}) {
        TClientDataSet& i = item(code);
        EXPECT_EQ(n(i, "qtd_coletada"), "5");
        const QString status = s(i, "status");
        EXPECT_TRUE(
            status.startsWith(QString::fromUtf8("O código PAR-09 do arquivo localizou 2 "
                                                "produtos no Omie (")))
            << status.toStdString();
        EXPECT_TRUE(status.contains("POR-02") && status.contains("PAR-09"));
        EXPECT_TRUE(status.endsWith(QString::fromUtf8("); nenhum deles é ajustado")));
    }
    EXPECT_EQ(coletor->CDSItens()->RecordCount(), 3);
    TClientDataSet& arq = *coletor->CDSArq();
    // Locate moves the cursor, and the checks that follow read the row it stopped on.
    ASSERT_TRUE(arq.Locate("IMP_CODIGO", FieldValue(QString("PAR-09"))));
    EXPECT_EQ(s(arq, "STATUS"), QString::fromUtf8("CÓDIGO LOCALIZOU MAIS DE UM PRODUTO NO OMIE"));
    // Either name is accepted, so the test does not depend on the order in which the rows come
    // back.
    EXPECT_TRUE(s(arq, "CODIGO") == "PAR-09" || s(arq, "CODIGO") == "POR-02");
    // An empty code matches nothing, not even the products without an EAN.
    ASSERT_TRUE(arq.Locate("IMP_CODIGO", FieldValue(QString(""))));
    EXPECT_EQ(s(arq, "STATUS"), "PRODUTO NAO LOCALIZADO NO OMIE");

    // Posting: PAR-01 once, the sum against its one balance; the other two never.
    postar(pedido(""));
    const auto calls = ajustes();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].partValue("id_prod"), "1001");
    // The difference of -2 goes out as a withdrawal with a positive quantity; the sign is carried
    // by the type.
    EXPECT_EQ(calls[0].partValue("tipo"), "SAI");
    EXPECT_EQ(calls[0].partValue("quan"), "2");
}

TEST_F(Leitura, APositionWithoutBalanceHoldsItsProductBackAndNoPositionMeansZero) {
    // PAR-01 gets a position without the balance element, POR-02 one with an empty cost, and
    // ARR-03 none at all.
    positions({posicao(1001, "", "10"), posicao(1002, "2", "")});
    ler(pedido(file({"PAR-01;1", "POR-02;5", "ARR-03;1"})));
    // An absent balance is not taken as 0. Otherwise the count of 1 would look like an entry of 1.
    EXPECT_EQ(s(item("PAR-01"), "status"),
              QString::fromUtf8(
                  "O Omie não informou o saldo deste produto no local (posição sem nSaldo)"));
    EXPECT_EQ(s(item("POR-02"), "status"),
              QString::fromUtf8("CUSTO MÉDIO (CMC) deve ser MAIOR que zero"));
    // Here zero is the right balance, as the ERP lists no position. The product is still held
    // back, because neither a position nor the file gives it a cost.
    EXPECT_EQ(n(item("ARR-03"), "saldo_estoque"), "0");
    EXPECT_EQ(s(item("ARR-03"), "status"),
              QString::fromUtf8("CUSTO MÉDIO (CMC) deve ser MAIOR que zero"));
    // The posting runs to its closing message even when every row is held back and nothing is
    // sent.
    postar(pedido(""));
    EXPECT_TRUE(ajustes().empty());
}

TEST_F(Leitura, ABadLineStopsBeforeAnyRequest) {
    // Called directly, as ler would report the expected refusal as a failure. The heading line is
    // treated as data, so its second field is read as a quantity.
    EXPECT_FALSE(coletor->LendoDados(pedido(file({"Codigo;Qtd", "PAR-01;1"}))));
    EXPECT_EQ(dialogs.messages(),
              QStringList{QString::fromUtf8("Linha 1 do arquivo: a quantidade \"Qtd\" não é um "
                                            "número.\n\nA leitura foi interrompida e nada foi "
                                            "consultado no Omie.")});
    EXPECT_TRUE(sim.calls().empty());
    EXPECT_EQ(coletor->CDSItens()->RecordCount(), 0);

    // The lines before a blank one stay in the file list.
    dialogs.clear();
    // The blank second line ends the reading, so POR-02 is not reached and the file list holds
    // PAR-01 alone.
    EXPECT_FALSE(coletor->LendoDados(pedido(file({"PAR-01;1", "", "POR-02;1"}))));
    EXPECT_EQ(coletor->CDSArq()->RecordCount(), 1);
    EXPECT_TRUE(
        dialogs.lastMessage().startsWith(QString::fromUtf8("Linha 2 do arquivo: está em branco.")));
    EXPECT_TRUE(sim.calls().empty());
}

TEST_F(Leitura, AFailedPageOfTheERPStopsTheReadingAndNothingIsCompared) {
    // 250 products over three pages, each with a position.
    QList<QByteArray> many, pos;
    // At 100 records a page, 250 make pages of 100, 100 and 50, so a failure on the second has
    // good data before it and more after it.
    for (int i = 1; i <= 250; ++i) {
        many << produto(2000 + i, QStringLiteral("P%1").arg(i), QString(),
                        QStringLiteral("Item %1").arg(i));
        pos << posicao(2000 + i, "1", "1");
    }
    products(many);
    positions(pos);
    // P1 is on the first page and P250 on the last. A list cut short would still find P1, which is
    // why a partial load must not be compared.
    const QString f = file({"P1;3", "P250;3"});
    const struct {
        const char* operation;
        erpsim::SoapFaultMode mode;
        QString message;
    } cases[] = {
        {"ListarPosEstoque", erpsim::SoapFaultMode::SoapFault,
         QString::fromUtf8(
             "Falha ao carregar as posições de estoque do Omie (página 2 de 3):\n\n"
             "ERROR: Falha na página.\n\nA leitura foi interrompida e nada foi comparado.")},
        {"ListarProdutos", erpsim::SoapFaultMode::Http500,
         QString::fromUtf8("Falha ao carregar os produtos do Omie (página 2 de 3):\n\nResposta "
                           "inesperada do serviço SOAP da Omie (HTTP 500).\n\nA leitura foi "
                           "interrompida e nada foi comparado.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        sim.clearCalls();
        dialogs.clear();
        // The 2 picks the second call of the operation, which is the second page.
        sim.failCall(c.operation, 2, c.mode, QStringLiteral("ERROR: Falha na página."));
        EXPECT_FALSE(coletor->LendoDados(pedido(f)));
        EXPECT_EQ(dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(coletor->CDSItens()->RecordCount(), 0);
        EXPECT_EQ(sim.callsOf(c.operation).size(), 2u);  // the third page is not asked for
        // Nothing was matched from the incomplete work table.
        TClientDataSet& arq = *coletor->CDSArq();
        // An empty product code in each row shows that matching did not begin.
        for (arq.First(); !arq.Eof(); arq.Next()) EXPECT_EQ(s(arq, "CODIGO_OMIE"), "");
    }
    // With every page answered, all 250 are there.
    sim.clearCalls();
    dialogs.clear();
    // The same object recovers: after two failed readings a complete one succeeds without being
    // set up again.
    ler(pedido(f));
    EXPECT_EQ(sim.callsOf("ListarProdutos").size(), 3u);
    EXPECT_EQ(sim.callsOf("ListarPosEstoque").size(), 3u);
    // P250 comes from the third page, so its balance proves that the last page was loaded and
    // compared.
    EXPECT_EQ(n(item("P250"), "saldo_estoque"), "1");
}

TEST_F(Leitura, AnERPReportingTheLimitOfPagesOrMoreStopsAfterTheFirst) {
    erpsim::SimReply page;
    // The answer is written by hand because the simulator would work out the page total from its
    // records. It claims 9999 pages but holds a single product.
    page.contentType = "text/xml; charset=utf-8";
    page.body = sim.replyEnvelope(
        kProdutos, "ListarProdutos", "produto_servico_listfull_response",
        "<pagina>1</pagina><total_de_paginas>9999</total_de_paginas><registros>1</registros>"
        "<total_de_registros>999900</total_de_registros><produto_servico_cadastro "
        "xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"ns1:produto_servico_cadastro[1]\">"
        "<item><codigo_produto>1001</codigo_produto><codigo>PAR-01</codigo><descricao>Parafuso"
        "</descricao><ean></ean></item></produto_servico_cadastro>");
    // Queued answers are served ahead of the simulator's own, so this has to come before the
    // reading.
    server().enqueue(page, "ListarProdutos");
    ler(pedido(file({"PAR-01;7"})));
    EXPECT_EQ(sim.callsOf("ListarProdutos").size(), 0u);  // the scripted answer came first
    EXPECT_EQ(server().requests().size(), 2u);            // that one and one page of positions
    // The reading goes on with the first page: PAR-01 was in it, and its balance of 4 comes from
    // the default positions.
    EXPECT_EQ(n(item("PAR-01"), "saldo_estoque"), "4");
    // The count's own transport, with the transport's default time-outs; the
    // shared one is not touched.
    ASSERT_TRUE(coletor->objHTTPRIO);
    EXPECT_EQ(coletor->objHTTPRIO->HTTPWebNode.ReceiveTimeout, 0);
}

TEST_F(Leitura, AnEmptyRegisterOrLocationIsNoFailure) {
    // The ERP's answer for no records must be told apart from an error: the reading succeeds, says
    // nothing, and marks the row as not found.
    products({});
    positions({});
    ler(pedido(file({"PAR-01;1"})));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(coletor->CDSItens()->RecordCount(), 0);
    EXPECT_EQ(s(*coletor->CDSArq(), "STATUS"), "PRODUTO NAO LOCALIZADO NO OMIE");
}

TEST_F(Leitura, ADeadDatabaseStopsBeforeTheERP) {
    // Points the database at a folder that does not exist. SQLite creates a missing file but not
    // its directories, so the connection cannot be opened.
    writeFile(folder.file("Config.INI"), "[DB]\r\nTIPO_DB=SQLITE\r\n[SQLITE]\r\nDATABASE=" +
                                             folder.file("falta/pasta/dados.dat").toUtf8() +
                                             "\r\n");
    EXPECT_FALSE(coletor->LendoDados(pedido(file({"PAR-01;1"}))));
    // Two messages at least: the connection reports its own failure first, and the reading then
    // says that it was not done.
    ASSERT_GE(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messages().front().startsWith("Falha ao conectar servidor"));
    EXPECT_EQ(
        dialogs.lastMessage(),
        QString::fromUtf8("Sem conexão com o banco de dados local: a leitura não foi feita."));
    EXPECT_TRUE(sim.calls().empty());
}

TEST_F(Leitura, TheLocationsOfferedAreTheActiveOnesWithTheirIdAfterTheText) {
    // The locations come straight from the ERP and need neither a file nor a reading.
    const std::vector<coletor::LocalEstoque> locais = coletor->pLocaisEstoque();
    ASSERT_EQ(locais.size(), 3u);  // the fixture's "S" one is left out
    EXPECT_EQ(locais[0].descricao, "Estoque Principal");
    const QString item = coletor::fItemLocal(locais[0]);
    // 250 characters of description and padding, then the seven digits of 4152890. The combo box
    // keeps only text, so the id travels at the end of it, out of sight.
    EXPECT_EQ(item.size(), 257);
    EXPECT_EQ(item.left(17), "Estoque Principal");
    EXPECT_EQ(coletor::fIdLocal(item), 4152890);
    // A description longer than the padded width must not push the id out of place or run into it.
    EXPECT_EQ(coletor::fIdLocal(coletor::fItemLocal({7, QString(300, 'x')})), 7);
    // Text without an id gives 0 instead of an error.
    EXPECT_EQ(coletor::fIdLocal(QStringLiteral("sem id")), 0);

    // A failed page is reported; the reading of locations goes on without it.
    sim.clearCalls();
    sim.failCall("ListarLocaisEstoque", 1, erpsim::SoapFaultMode::SoapFault,
                 QStringLiteral("ERROR: Serviço indisponível."));
    dialogs.clear();
    // Unlike a failed page of products or positions, this one is not followed by the notice of an
    // interrupted reading. The caller gets an empty list along with the message.
    EXPECT_TRUE(coletor->pLocaisEstoque().empty());
    EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(
                                      "Falha ao carregar os locais de estoque do Omie (página "
                                      "1):\n\nERROR: Serviço indisponível.")});
}

}  // namespace
}  // namespace zefra::test
