// The hidden spreadsheet tab: its access code, the workbook in the grid and
// the update of the item rows from it.
#include "core/UCriptografia.h"
#include "core/UFuncoesIni.h"
#include "labels/app/EtiquetaTeste.h"
#include "platform/sheet/XlsxWriter.h"

using namespace zefra;
using namespace zefra::test;

namespace {

class Excel : public EtiquetaTeste {
protected:
    // Stores the code just as given, like a user editing the settings file by hand. Enciphering it
    // is left to the next opening of the window.
    void codigo(const char* valor) {
        TEtiqNovoLogica::pGravaConfig("SENHA_EXCEL", QString::fromLatin1(valor));
    }
    // Returns the stored text untouched, so a test can tell a clear code from an enciphered one.
    QString gravado() const {
        return fLerINI(TEtiqNovoLogica::pIniEtiqueta(), ConsultasTeste::kKey, "SENHA_EXCEL");
    }
    // Each row starts with price 1 and no labels, so a row the sheet did not touch can be told
    // from one it updated.
    void linhas(std::initializer_list<std::pair<const char*, const char*>> itens) {
        TClientDataSet& p = *dm.CDSProduto;
        p.CreateDataSet();
        for (const auto& [cod, desc] : itens) {
            p.Append();
            p.FieldByName("PROcodigo").setAsString(QString::fromUtf8(cod));
            p.FieldByName("PROdescricao").setAsString(QString::fromUtf8(desc));
            p.FieldByName("PROvalor_unitario").setAsCurrency(Currency(1));
            p.FieldByName("QtdEtq").setAsInteger(0);
            p.Post();
        }
    }
    // A workbook whose first row holds the titles.
    QString planilha(std::initializer_list<std::initializer_list<const char*>> celulas,
                     const char* nome = "itens.xlsx") {
        // The name is the same by default, so a second call in one test replaces the first
        // workbook.
        const QString arquivo = erp.env.folder.file(QString::fromLatin1(nome));
        XlsxWriter w(arquivo);
        int l = 0;
        for (const auto& linha : celulas) {
            int col = 0;
            for (const char* t : linha) {
                // An empty text writes no cell but still takes up its column, and an empty list
                // still takes up its row. {"", "", "", "fim"} thus writes only column D.
                if (t && *t) w.writeText(l, col, QString::fromUtf8(t));
                ++col;
            }
            ++l;
        }
        w.save();
        return arquivo;
    }
    QString celula(int l, int col) const { return c.celula("StringGridExcel", l, col); }
};

}  // namespace

TEST_F(Excel, TheLinkShowsOnlyWithAnAccessCodeKeptEnciphered) {
    abre();
    EXPECT_FALSE(c.visivel("LabCarregaExcel"));

    codigo("2468");  // typed into the file in the clear
    // The code is read when the window opens, so it must be opened again before the link can
    // appear. The same opening replaces the clear text with its enciphered form.
    abre();
    EXPECT_TRUE(c.visivel("LabCarregaExcel"));
    EXPECT_TRUE(gravado().startsWith("v2:"));  // and no longer readable there
    EXPECT_EQ(fDescriptografar(gravado()), "2468");

    dm.CDSProduto->EmptyDataSet();
    l->LabCarregaExcelClick();
    // The check for item rows comes before the password: no answer is queued here, and the message
    // is the one thing shown.
    EXPECT_EQ(mensagens(), QStringList{"É necessário pesquisar produtos antes de Carregar EXC"});

    linhas({{"A", "x"}});
    erp.env.dialogs.clear();
    // The prompt is answered from a queue during the click, so the answer has to be put there
    // first.
    erp.env.dialogs.answerInput(QStringLiteral("1357"));
    l->LabCarregaExcelClick();
    EXPECT_FALSE(c.abaVisivel("PC", 8));  // a wrong code: nothing, and nothing said
    EXPECT_TRUE(mensagens().isEmpty());
    const auto& pedido = erp.env.dialogs.entries().back();
    EXPECT_EQ(pedido.caption, "Senha");
    EXPECT_EQ(pedido.text, "Informe a senha de acesso");
    EXPECT_EQ(pedido.buttons, 1u);  // typed masked

    c.setTexto("eArquivo", "antigo.xlsx");
    erp.env.dialogs.answerInput(QStringLiteral("2468"));
    l->LabCarregaExcelClick();
    EXPECT_TRUE(c.abaVisivel("PC", 8));
    EXPECT_EQ(c.paginaAtiva("PC"), 8);
    // The name left in the box is cleared on entry, so the tab does not start with a file that was
    // not loaded.
    EXPECT_EQ(txt("eArquivo"), "");
}

TEST_F(Excel, TheSheetFillsTheGridToItsLastCell) {
    abre();
    const QString arquivo = planilha({{"Código", "Descrição", "Preço"},
                                      {"PRD-1", "Caneta", "12.5"},
                                      {},
                                      {},
                                      {},
                                      {},
                                      {},
                                      {},
                                      {},
                                      {"", "", "", "fim"}});
    erp.env.dialogs.answerFiles({arquivo});
    l->bOpenFileClick();
    EXPECT_EQ(txt("eArquivo"), arquivo);
    // The size comes from the last filled cell, not from the filled rows: a title, one item, seven
    // empty rows and the last one make 10, and "fim" in the fourth column makes 4.
    EXPECT_EQ(c.linhasGrade("StringGridExcel"), 10);  // A1 to D10
    EXPECT_EQ(c.colunasGrade("StringGridExcel"), 4);
    EXPECT_EQ(celula(0, 1), "Descrição");
    EXPECT_EQ(celula(1, 2), "12.5");
    EXPECT_EQ(celula(9, 3), "fim");
    EXPECT_EQ(celula(5, 0), "");
    const FileDialogRequest& pedido = erp.env.dialogs.entries().back().request;
    EXPECT_EQ(pedido.title, "Arquivo");

    // A smaller sheet leaves nothing of the first; a cancelled dialog reloads
    // the file named in the box.
    planilha({{"só", "isto"}}, "itens.xlsx");
    // No file is queued this time, so the dialog counts as cancelled and the path already in the
    // box is read again. The grid must shrink from 10 x 4 to 1 x 2, or old cells would stay behind
    // the new ones.
    l->bOpenFileClick();
    EXPECT_EQ(c.linhasGrade("StringGridExcel"), 1);
    EXPECT_EQ(c.colunasGrade("StringGridExcel"), 2);
    EXPECT_EQ(celula(0, 0), "só");
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();
}

TEST_F(Excel, OtherFormatsAndBrokenFilesAreRefusedWithAMessage) {
    abre();
    const QString antigo = erp.env.folder.file("itens.xls");
    writeFile(antigo, "\xD0\xCF\x11\xE0");
    EXPECT_FALSE(l->fXlsToStringGrid("StringGridExcel", antigo));
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith("Somente planilhas .xlsx podem ser carregadas."));
    EXPECT_TRUE(mensagens()[0].contains(antigo));

    const QString quebrado = erp.env.folder.file("quebrado.xlsx");
    writeFile(quebrado, "não é zip");
    // Here the extension is right but the content is not a workbook, so the refusal comes from
    // trying to read it. Messages add up within a test, hence the size of 2.
    EXPECT_FALSE(l->fXlsToStringGrid("StringGridExcel", quebrado));
    ASSERT_EQ(mensagens().size(), 2);
    EXPECT_TRUE(mensagens()[1].contains(quebrado)) << mensagens()[1].toStdString();
}

TEST_F(Excel, TheSheetUpdatesTheItemRows) {
    abre();
    // The rows cover the matching rules: "prd-2" is found by "PRD-2" whatever the case, and the
    // second PRD-1 shows that a code updates one row only.
    linhas({{"PRD-1", "velha"}, {"prd-2", "velha"}, {"PRD-1", "segunda"}, {"PRD-3", "fica"}});
    const QString arquivo = planilha({{"Código", "Descrição", "Preço"},
                                      {"PRD-1", "Caneta azul ção", "12.5"},
                                      {"PRD-2", "Lápis & borracha", "12,5"},
                                      {"PRD-3", "Régua", "caro"},
                                      {"", "sem código", "1"},
                                      {"PRD-9", "não existe", "3"}});
    ASSERT_TRUE(l->fXlsToStringGrid("StringGridExcel", arquivo));
    // The tab is opened by hand, without the password step, so that the update can be seen to
    // close it and go back to the first page.
    c.setAbaVisivel("PC", 8, true);
    c.setPaginaAtiva("PC", 8);
    c.setMarcado("ckMaiuscula", true);
    c.setMarcado("ckQtdEtiq", true);
    // Opening and loading may pump events too, so only the growth during the update is checked.
    const int antes = amb.bombeadas;
    l->labAtualizaProdutosClick();
    // Only the first row of a code; "12.5" and "12,5" are one price; a text
    // that is no number leaves the price.
    EXPECT_EQ(col("PROdescricao"),
              (QStringList{"CANETA AZUL CAO", "LAPIS  BORRACHA", "segunda", "REGUA"}));
    // The bad price "caro" does not stop its row: PRD-3 keeps 1 but still gets its new description
    // and its label. The sheet rows with no code or an unknown one add nothing, so four rows
    // remain.
    EXPECT_EQ(col("PROvalor_unitario"), (QStringList{"12,5", "12,5", "1", "1"}));
    EXPECT_EQ(col("QtdEtq"), (QStringList{"1", "1", "0", "1"}));
    EXPECT_GE(amb.bombeadas - antes, 4);
    EXPECT_EQ(c.paginaAtiva("PC"), 0);
    EXPECT_FALSE(c.abaVisivel("PC", 8));

    c.setMarcado("ckMaiuscula", false);
    c.setMarcado("ckQtdEtiq", false);
    dm.CDSProduto->First();
    dm.CDSProduto->Edit();
    // A 7 is neither the starting 0 nor the 1 the box would set, so it shows that the count was
    // left alone.
    dm.CDSProduto->FieldByName("QtdEtq").setAsInteger(7);
    dm.CDSProduto->Post();
    l->labAtualizaProdutosClick();
    // Accents go even without the capitals box, so "ção" becomes "cao". The grid still holds the
    // sheet, so no new load is needed.
    EXPECT_EQ(col("PROdescricao").first(), "Caneta azul cao");
    EXPECT_EQ(col("QtdEtq").first(), "7");  // the label counts stay
}

// Raw values are the number times 10000. A lone dot or comma is the decimal mark, but with both
// the dot separates thousands: "1.234,56" is 1234.56, raw 12345600. Text that is no number gives
// 0, just as an empty cell does.
TEST(ValorExcel, NumbersAsCellsHoldThem) {
    const std::pair<const char*, qint64> casos[] = {
        {"12,5", 125000},   {"12.5", 125000}, {"1.234,56", 12345600},
        {"1234", 12340000}, {"abc", 0},       {"", 0},
    };
    for (const auto& [texto, bruto] : casos)
        EXPECT_EQ(TEtiqNovoLogica::fRetValor(QString::fromUtf8(texto)).raw(), bruto) << texto;
}
