// What the stock count offers over its lists: filters, the reading summary,
// the spreadsheets and the product list.
#include "apps/coletor/ColetorFixture.h"
#include "apps/coletor/LerPlanilha.h"
#include "core/UFuncoesGrid.h"
#include "platform/ini/TextCodec.h"

namespace zefra::test {
namespace {

// Runs the stock count over small files and compares what its lists give out: filtered rows,
// summary lines, spreadsheets and a CSV. A reading goes in through ler(), which fills the lists;
// pFiltrar then sets a filter on CDSItens that stays on, so codes(), fResumo and pExportarPlanilha
// work on the rows it shows until another filter replaces it. The CSV is drawn from the database
// table a reading leaves behind, so it needs a reading first, though not in the same window. The
// fixture swaps the global hook that opens a finished spreadsheet for one that records the path.
class Resumo : public ColetorTest {
protected:
    void SetUp() override {
        ColetorTest::SetUp();
        cadastro();
        savedOpen_ = pubAbrirPlanilha;
        // The hook is global and this lambda holds the fixture's address, so TearDown must put the
        // saved one back; a later export would otherwise call into a destroyed object.
        pubAbrirPlanilha = [this](const QString& f) { opened << f; };
    }
    void TearDown() override {
        pubAbrirPlanilha = savedOpen_;
        ColetorTest::TearDown();
    }
    // Walks the list with its own cursor, so the result shows the filter and the row order
    // together, and the cursor is left at the end.
    QStringList codes() {
        QStringList out;
        TClientDataSet& itens = *coletor->CDSItens();
        for (itens.First(); !itens.Eof(); itens.Next()) out << s(itens, "codigo");
        return out;
    }
    QStringList opened;

private:
    std::function<void(const QString&)> savedOpen_;
};

TEST_F(Resumo, TheEightFilters) {
    ler(comCusto(contagem()));
    const struct {
        int item;
        QString answer;
        QString text;
        QStringList rows;
    } cases[] = {
        {0, {}, {}, {"PAR-01", "POR-02", "ARR-03", "BUC-04"}},
        {1, {}, "qtd_diferenca <> 0 ", {"PAR-01", "POR-02", "BUC-04"}},
        {2, {}, "dar_entrada > 0 ", {"PAR-01", "BUC-04"}},
        {3, {}, "dar_saida > 0 ", {"POR-02"}},
        {4, {}, "imp_codigo = '' ", {}},
        // The code read from the file, not the ERP's.
        {5, "7891000000028", "imp_codigo = '7891000000028' ", {"POR-02"}},
        {5, "POR-02", "imp_codigo = 'POR-02' ", {}},
        {5, "d'água", QString::fromUtf8("imp_codigo = 'd''água' "), {}},
        {5, "PAR*", "imp_codigo = 'PAR*' ", {}},
        // Capitals only: "Porca" is not found by its lower-case letters.
        {6, "porca", "descricao like '%PORCA%' ", {}},
        {6, "o'", "descricao like '%O''%' ", {}},
        {7, {}, "descricao  = '' ", {}},
    };
    // The filters are applied one after another with no reset between them, so each must replace
    // the one before: POR-02, shown by item 3, is not among the rows item 2 left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(coletor::TColetor::fTextoFiltro(c.item, c.answer), c.text);
        coletor->pFiltrar(c.item, c.answer);
        EXPECT_EQ(coletor->CDSItens()->Filtered(), c.item != 0);
        EXPECT_EQ(codes(), c.rows);
    }
    EXPECT_EQ(coletor::fTextosFiltro().size(), 8);

    // Two descriptions that differ in their case. The answer "caixa" becomes '%CAIXA%', which
    // matches "CAIXA DE PAPELAO" but not "Caixa termica", so the capitalised search is seen to
    // find a row as well as to miss one.
    products({produto(3001, "CX-1", "", "CAIXA DE PAPELAO"),
              produto(3002, "CX-2", "", "Caixa termica")});
    positions({posicao(3001, "1", "1"), posicao(3002, "1", "1")});
    ler(pedido(file({"CX-1;1", "CX-2;1"})));
    coletor->pFiltrar(6, "caixa");
    EXPECT_EQ(codes(), QStringList{"CX-1"});
}

TEST_F(Resumo, TheSummaryAddsFractionsExactlyOverTheRowsTheFilterShows) {
    ler(comCusto(contagem()));
    // These ten lines are about the file as read: 4 identified and 2 unidentified rows make the 6
    // collected, and the 18,5 includes a quantity of 2 from the rows that were not identified.
    const QStringList head = {"### Arquivo ----------------------------------------------- ",
                              " ",
                              "      6 Registros coletados",
                              "      4 Registros identificados no Omie",
                              QString::fromUtf8("      2 Registros não identificados no Omie"),
                              " ",
                              "   18,5 Soma da qtd coletada",
                              " ",
                              "### Registros checados ------------------------------------ ",
                              " "};
    // The figures must agree with each other: stock 12 plus entries 5 minus exits 0,5 gives the
    // 16,5 left after processing, which is also the quantity counted.
    const QStringList all =
        head + QStringList{QString::fromUtf8("      4 Registros válidos"),
                           " ",
                           "   16,5 Soma da qtd coletada",
                           "     12 Soma da qtd estoque",
                           "      5 Soma da qtd entradas (+)",
                           "    0,5 Soma da qtd saidas (-)",
                           QString::fromUtf8("   16,5 Soma da qtd saldo após processar")};
    EXPECT_EQ(coletor->fResumo(), all);
    // Only PAR-01 and BUC-04 stay in view, so the sums shrink to stock 4 plus entries 5, giving 9.
    // The comparison starts after the ten lines about the file.
    coletor->pFiltrar(2, QString());
    EXPECT_EQ(coletor->fResumo().mid(10),
              (QStringList{QString::fromUtf8("      2 Registros válidos"), " ",
                           "      9 Soma da qtd coletada", "      4 Soma da qtd estoque",
                           "      5 Soma da qtd entradas (+)", "      0 Soma da qtd saidas (-)",
                           QString::fromUtf8("      9 Soma da qtd saldo após processar")}));
    // The filter comes off before posting so that the closing counts cover the whole list: 3
    // processed and 1 not make its four rows.
    coletor->pFiltrar(0, QString());
    postar(comCusto(contagem()));
    const QStringList after = coletor->fResumo();
    EXPECT_EQ(
        after.mid(after.size() - 5),
        (QStringList{
            " ", QString::fromUtf8("### Resumo (após concluir o processamento)  --------------- "),
            " ", "      3 Registros processados com sucesso",
            QString::fromUtf8("      1 Registros não processados")}));
    // Before any reading it counts nothing.
    coletor->pCriarListas();
    coletor->bProcessou = false;
    EXPECT_EQ(coletor->fResumo()[2], "      0 Registros coletados");
}

TEST_F(Resumo, SpreadsheetsHoldTheFileListAndTheCountListThroughItsFilter) {
    ler(comCusto(contagem()));
    // The name is answered without an extension and the file comes out as critica.xlsx; the second
    // export below answers with the extension, which is not doubled.
    dialogs.answerFiles({folder.file("critica")});
    ASSERT_TRUE(coletor->pExportarPlanilha(*coletor->CDSArq()));
    const QString critica = folder.file("critica.xlsx");
    EXPECT_EQ(opened, QStringList{critica});
    EXPECT_EQ(dialogs.lastMessage(),
              QString::fromUtf8("Arquivo gerado com sucesso \n\n") + critica);
    EXPECT_EQ(dialogs.entries()[0].text, "Arquivo de dados do Coletor");
    auto sheet = lerPlanilha(critica);
    EXPECT_EQ(sheet["A1"], "IMP_CODIGO");
    EXPECT_EQ(sheet["F1"], "STATUS");
    EXPECT_EQ(sheet["A3"], "7891000000028");
    EXPECT_EQ(sheet["B3"].toDouble(), 1.5);
    EXPECT_EQ(sheet["D3"], "1002");
    EXPECT_EQ(sheet["F6"], "PRODUTO NAO LOCALIZADO NO OMIE");
    // The heading and the six lines read end at row 7. Unidentified products are among them, since
    // this list holds the file as read and not just what was matched.
    EXPECT_EQ(sheet.count("A8"), 0u);

    // With the exits filter on, only POR-02 is written, so the sheet ends at row 2.
    coletor->pFiltrar(3, QString());
    dialogs.answerFiles({folder.file("itens.xlsx")});
    ASSERT_TRUE(coletor->pExportarPlanilha(*coletor->CDSItens()));
    sheet = lerPlanilha(folder.file("itens.xlsx"));
    EXPECT_EQ(sheet["A1"], "codigo_omie");
    EXPECT_EQ(sheet["Q1"], "AJU_QTD");
    EXPECT_EQ(sheet["B2"], "POR-02");
    EXPECT_EQ(sheet["C2"], "Porca; sextavada M8");
    // Counted 1,5 against a stock of 2: the difference keeps its sign, while the exit in column J
    // is the same amount made positive.
    EXPECT_EQ(sheet["H2"].toDouble(), -0.5);  // qtd_diferenca
    EXPECT_EQ(sheet["J2"].toDouble(), 0.5);   // dar_saida
    EXPECT_EQ(sheet.count("A3"), 0u);

    // A cancelled dialog writes nothing.
    dialogs.clear();
    EXPECT_FALSE(coletor->pExportarPlanilha(*coletor->CDSArq()));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(Resumo, TheProductListComesFromTheLastReadingsWorkTable) {
    ler(comCusto(contagem()));
    dialogs.answerFiles({folder.file("produtos.csv")});
    ASSERT_TRUE(coletor->ProdutosGerarCSV());
    const QByteArray bytes = readFile(folder.file("produtos.csv"));
    // The rows come out by code, not in the order they were read (PAR-01 was first). A field with
    // a semicolon is quoted so that it stays one column, and an absent EAN leaves an empty one.
    EXPECT_EQ(bytes,
              "Codigo;EAN;Descricao;\r\n"
              "ARR-03;;Arruela Lisa;\r\n"
              "BUC-04;7891000000042;Bucha 8mm;\r\n"
              "PAR-01;7891000000011;Parafuso 1/4;\r\n"
              "POR-02;7891000000028;\"Porca; sextavada M8\";\r\n");
    EXPECT_EQ(dialogs.lastMessage(),
              QString::fromUtf8("Arquivo gerado com sucesso \n\n") + folder.file("produtos.csv"));

    // Another window, the same database: the list is still there.
    coletor::TColetor other(dm);
    dialogs.answerFiles({folder.file("outra.csv")});
    ASSERT_TRUE(other.ProdutosGerarCSV());
    EXPECT_EQ(readFile(folder.file("outra.csv")), bytes);

    // Accented codes go out in Windows-1252 (descriptions come without accents).
    products({produto(3001, QString::fromUtf8("AÇO-1"), "", QString::fromUtf8("Chapa de aço"))});
    positions({posicao(3001, "1", "1")});
    ler(pedido(file({QString::fromUtf8("AÇO-1;1")})));
    dialogs.answerFiles({folder.file("acento.csv")});
    ASSERT_TRUE(coletor->ProdutosGerarCSV());
    // The new reading replaced the table, so the four earlier products are gone. In the expected
    // text the escape ends before the O, which is not a hexadecimal digit.
    EXPECT_EQ(readFile(folder.file("acento.csv")),
              "Codigo;EAN;Descricao;\r\nA\xC7O-1;;Chapa de aco;\r\n");
}

TEST_F(Resumo, TheProductListOfADatabaseWithoutTheTableSaysSo) {
    // No reading is made here, so the table does not exist yet. The file name is answered all the
    // same, to show that the failure leaves no empty file behind.
    dialogs.answerFiles({folder.file("produtos.csv")});
    EXPECT_THROW(coletor->ProdutosGerarCSV(), EZefra);
    EXPECT_FALSE(QFile::exists(folder.file("produtos.csv")));
}

}  // namespace
}  // namespace zefra::test
