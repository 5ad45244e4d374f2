// The label window's lookups (price tables, stock locations, families) and
// its item-grid commands.
#include <quazip/JlCompress.h>

#include <QDir>

#include "labels/app/EtiquetaTeste.h"
#include "platform/regional/Regional.h"

using namespace zefra;
using namespace zefra::test;
using erpsim::PagedList;

namespace {

// Opens the label window before each test and offers a way to fill its item grid without a search.
// The tests then call the window's handlers directly, and read the controls through c and the
// datasets through dm.
class Comandos : public EtiquetaTeste {
protected:
    void SetUp() override {
        // The base class must be set up first, since abre works on what it prepares.
        EtiquetaTeste::SetUp();
        abre();
    }
    // Rows as a loader leaves them: code, quantity and volumes.
    void linhas(std::initializer_list<std::tuple<const char*, const char*, const char*>> ls) {
        // Creates the dataset anew, so calling this again in a test replaces the rows rather than
        // adding to them.
        l->pCriaDATASET();
        for (const auto& [codigo, quantidade, volumes] : ls) {
            ListaNomeValor v;
            v.setValue("S-PROcodigo", codigo);
            // Rows start with no labels asked for; the mark commands are what turn quantities into
            // label counts.
            v.setValue("I-QtdEtq", "0");
            v.setValue("C-PROquantidade", quantidade);
            v.setValue("S-PROcaractVOLUMES", volumes);
            v.setValue("S-PROdescricao", QStringLiteral("Item ") + codigo);
            l->pCDSproduto("APPEND", v);
        }
        // Appending leaves the cursor on the last row, while the commands under test should start
        // from the first.
        dm.CDSProduto->First();
    }
};

}  // namespace

TEST_F(Comandos, PriceTablesAreListedIntoTheComboAndTheirDatasets) {
    c.setTexto("entPEDIDO", "1287");
    l->labbuscatabelaClick();
    // The name is padded with dots to 100 characters, 6 + 94 here, so that the code always begins
    // at index 100 and can be cut out of the combo's text.
    const QString varejo = QStringLiteral("Varejo") + QString(94, u'.') + "2486300";
    EXPECT_EQ(c.itens("cbTabela"), (QStringList{"nenhuma", varejo}));
    EXPECT_EQ(col("TABnome", dm.CDSTabela), QStringList{"Varejo"});
    EXPECT_EQ(col("TABcodigo", dm.CDSTabela), QStringList{""});
    EXPECT_EQ(col("ITEcodigo", dm.CDSTabItens), (QStringList{"PRD00001", "PRD00002"}));
    EXPECT_EQ(col("ITEvalor", dm.CDSTabItens), (QStringList{"11,9", "27,5"}));
    EXPECT_EQ(col("ITEcodtab", dm.CDSTabItens), (QStringList{"2486300", "2486300"}));
    EXPECT_EQ(txt("entPEDIDO"), "");  // the item datasets were reset
    EXPECT_EQ(amb.mensagens.first(),
              l->fRetMsg("Buscando tabelas ativas (pode demorar alguns minutos)", 0, 0));
    EXPECT_FALSE(amb.aberta);
    EXPECT_FALSE(l->ocupado());

    // Listing again adds the tables again and keeps the choice.
    c.setIndice("cbTabela", 1);
    l->labbuscatabelaClick();
    // Only the combo accumulates: the dataset is rebuilt on each listing and still has a single
    // table, as the record count below shows.
    EXPECT_EQ(c.itens("cbTabela"), (QStringList{"nenhuma", varejo, varejo}));
    EXPECT_EQ(c.indice("cbTabela"), 1);
    EXPECT_EQ(dm.CDSTabela->RecordCount(), 1);

    // Choosing a table allows "Define tabela como preço venda" and empties the grid.
    linhas({{"A", "1", "1"}});
    l->cbTabelaChange();
    EXPECT_TRUE(c.habilitado("ckUsaVlrTabela"));
    EXPECT_FALSE(c.marcado("ckUsaVlrTabela"));
    EXPECT_EQ(c.dica("cbTabela"), varejo);
    EXPECT_EQ(dm.CDSProduto->RecordCount(), 0);
    c.setIndice("cbTabela", 0);
    l->cbTabelaChange();
    // Going back to "nenhuma" leaves no table whose prices could be used, so the option is locked
    // again.
    EXPECT_FALSE(c.habilitado("ckUsaVlrTabela"));
}

TEST_F(Comandos, LocationsAndActiveFamiliesWithTheirCodeFromCharacter101) {
    l->labbuscalocalClick();
    const QStringList locais = c.itens("cbLocalEstoque");
    ASSERT_EQ(locais.size(), 3);
    EXPECT_EQ(locais[0], "Não consultar");
    EXPECT_EQ(locais[1].left(16), "Depósito Central");
    // Index 100 is the 101st character, the same place as in the price table combo.
    EXPECT_EQ(locais[1].mid(100), "2485950");
    EXPECT_EQ(c.indice("cbLocalEstoque"), 0);

    // Longer than the 100 characters reserved for the name. It has to be cut, or the code would no
    // longer start at index 100.
    const QString longo = QString(120, u'N');
    PagedList familias;
    familias.recordsMember = QStringLiteral("famCadastro");
    for (const QString& f :
         {QStringLiteral(R"({"codigo": 11, "nomeFamilia": "%1", "inativo": ""})").arg(longo),
          QStringLiteral(R"({"codigo": 12, "nomeFamilia": "Inativa", "inativo": "S"})"),
          QStringLiteral(R"({"codigo": 13, "nomeFamilia": "Ativa", "inativo": "N"})")})
        familias.records.push_back(*parseJson(f));
    erp.env.sim.json().setPagedList("/api/v1/geral/familias/", "PesquisarFamilias", familias);
    l->labbuscafamiliaClick();
    // The family marked "S" is left out; both an empty mark and "N" count as active. "Ativa" is
    // padded with 95 dots, 5 + 95 = 100, and comes ahead of the long name although the reply lists
    // it later.
    EXPECT_EQ(c.itens("cbfamilia"),
              (QStringList{"-", "Ativa" + QString(95, u'.') + "13", longo.left(100) + "11"}));
    EXPECT_EQ(c.indice("cbfamilia"), 0);
    c.setIndice("cbfamilia", 2);
    l->cbfamiliaChange();
    // The code cut from the chosen entry goes into the search box, even for a shortened name.
    EXPECT_EQ(txt("ePesquisa"), "11");
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Comandos, MarkAllUnmarkAllAndTheVolumeCount) {
    linhas({{"A", "2,9", "3"}, {"B", "1", "2"}, {"C", "0,5", "1"}});
    // Switches the filter for selected rows on first, to show that marking all switches it off and
    // restores the caption.
    l->labFiltroSelectClick();
    l->labPROmarcarClick();
    EXPECT_FALSE(dm.CDSProduto->Filtered());
    EXPECT_EQ(txt("labFiltroSelect"), "Filtrar só selecionados");
    // The label count is the whole part of the quantity: 2,9 gives 2 and 0,5 gives 0, so a row can
    // be marked and still print nothing.
    EXPECT_EQ(col("QtdEtq"), (QStringList{"2", "1", "0"}));
    EXPECT_EQ(dm.CDSProduto->RecNo(), 1);

    c.setMarcado("ckCaractVolumes", true);
    l->labPROmarcarClick();
    // The quantity is cut to a whole number before it is multiplied by the volumes: 2 x 3 = 6,
    // where 2,9 x 3 would have given 8. The volume box gets the sum, 6 + 2 + 0 = 8.
    EXPECT_EQ(col("QtdEtq"), (QStringList{"6", "2", "0"}));
    EXPECT_EQ(txt("entVOLUMES"), "8");

    l->labFiltroSelectClick();
    EXPECT_EQ(col("PROcodigo"), (QStringList{"A", "B"}));
    l->labPROdesmarcarClick();
    EXPECT_EQ(col("QtdEtq"), (QStringList{"0", "0", "0"}));  // every row shows again
    // Unmarking puts the volume count back to 1, not to 0.
    EXPECT_EQ(txt("entVOLUMES"), "1");
}

TEST_F(Comandos, RepeatCountAsksAndACancelChangesNothing) {
    linhas({{"A", "2", "1"}, {"B", "5", "1"}});
    // Gives the rows the distinct counts 2 and 5, so that a cancel or a refused answer that
    // touched them would show.
    l->labPROmarcarClick();
    erp.env.dialogs.answerInput(std::nullopt);
    l->labPROrepetirClick();
    EXPECT_EQ(col("QtdEtq"), (QStringList{"2", "5"}));
    ASSERT_EQ(erp.env.dialogs.entries().size(), 1);
    EXPECT_EQ(erp.env.dialogs.entries()[0].caption, "Etiqueta");
    EXPECT_EQ(erp.env.dialogs.entries()[0].text, "Quantas etiquetas de cada item deseja imprimir");
    EXPECT_EQ(erp.env.dialogs.entries()[0].request.fileName, "1");

    // Text that is not a number brings a message and, like the cancel, leaves the counts alone.
    erp.env.dialogs.answerInput(QStringLiteral("dois"));
    l->labPROrepetirClick();
    EXPECT_EQ(mensagens(), QStringList{"Somente números podem ser informados"});
    EXPECT_EQ(col("QtdEtq"), (QStringList{"2", "5"}));

    erp.env.dialogs.answerInput(QStringLiteral("4"));
    l->labPROrepetirClick();
    // The answer replaces each row's count whatever its quantity was; it is not multiplied by it.
    EXPECT_EQ(col("QtdEtq"), (QStringList{"4", "4"}));
}

TEST_F(Comandos, RepeatLotCopiesTheCurrentRowDownwards) {
    linhas({{"1", "1", "1"}, {"2", "1", "1"}, {"3", "1", "1"}, {"4", "1", "1"}, {"5", "1", "1"}});
    TClientDataSet& p = *dm.CDSProduto;
    p.setRecNo(3);
    // Field values can only be set while the row is in edit mode, and Post is what stores them for
    // the copy to read.
    p.Edit();
    p.FieldByName("PROauxLOTE").setAsString("L3");
    p.FieldByName("PROauxVALIDADE").setAsString("12/2027");
    p.FieldByName("PROauxFABRICACAO").setAsDate(QDate(2026, 12, 1));
    p.Post();
    l->labPROrepeteloteClick();
    // Copying starts at the current row, the third, and runs to the end; the rows above it keep
    // their empty values.
    EXPECT_EQ(col("PROauxLOTE"), (QStringList{"", "", "L3", "L3", "L3"}));
    EXPECT_EQ(col("PROauxFABRICACAO"),
              (QStringList{"", "", "01/12/2026", "01/12/2026", "01/12/2026"}));
    EXPECT_EQ(col("PROauxVALIDADE"), (QStringList{"", "", "12/2027", "12/2027", "12/2027"}));
    EXPECT_TRUE(p.FieldByName("PROauxCONTEUDO").IsNull());
    // The command leaves the cursor on the first row, not on the one it copied from.
    EXPECT_EQ(p.RecNo(), 1);
}

TEST_F(Comandos, TheItemFilterTakesThePlaceOfTheSelectedRowsFilter) {
    linhas({{"CABO-1", "1", "1"}, {"TOMADA'2", "1", "1"}, {"cabo-3", "0", "1"}});
    // Sets the counts to 1, 1 and 0, so "cabo-3" is the row that the selected-rows filter hides.
    l->labPROmarcarClick();
    l->labFiltroSelectClick();
    EXPECT_EQ(col("PROcodigo"), (QStringList{"CABO-1", "TOMADA'2"}));
    EXPECT_EQ(txt("labFiltroSelect"), "Mostrar todos");
    c.setTexto("ePROfiltro", "cabo");
    l->ePROfiltroChange();
    // The text search ignores case and replaces the other filter instead of narrowing it: "cabo-3"
    // shows again although no labels are asked for it.
    EXPECT_EQ(col("PROcodigo"), (QStringList{"CABO-1", "cabo-3"}));
    EXPECT_EQ(txt("labFiltroSelect"), "Filtrar só selecionados");
    // A quote in the box is text to look for, never part of the expression.
    c.setTexto("ePROfiltro", "a'2");
    l->ePROfiltroChange();
    EXPECT_EQ(col("PROcodigo"), QStringList{"TOMADA'2"});
    l->labFiltroSelectClick();
    // The replacement works the other way round too: turning the selected-rows filter on empties
    // the search box, and the next click turns it off and shows all three rows.
    EXPECT_EQ(txt("ePROfiltro"), "");
    l->labFiltroSelectClick();
    EXPECT_EQ(dm.CDSProduto->RecordCount(), 3);
}

TEST_F(Comandos, SpreadsheetExportOnlyForAChosenFile) {
    linhas({{"PRD00001", "2", "1"}});
    l->labSalvaExcelClick();  // the dialog is cancelled
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_TRUE(QDir(pubPATH).entryList({"*.xlsx"}).isEmpty());

    // The chosen name has no extension; ".xlsx" is added, and the message quotes the completed
    // path.
    erp.env.dialogs.answerFiles({pubPATH + "itens"});
    l->labSalvaExcelClick();
    const QString arquivo = pubPATH + "itens.xlsx";
    EXPECT_EQ(mensagens(), QStringList{"Arquivo gerado com sucesso \r\r" + arquivo});
    // An xlsx file is a zip archive that keeps its cell texts in this part, so the export can be
    // checked without a spreadsheet program.
    const QString strings = QString::fromUtf8(
        readFile(JlCompress::extractFile(arquivo, "xl/sharedStrings.xml", pubPATH + "s.xml")));
    EXPECT_TRUE(strings.contains("IDItemOmie"));
    EXPECT_TRUE(strings.contains("PRD00001"));

    // Clears the earlier dialogs so that the single message counted below can only come from this
    // export.
    erp.env.dialogs.clear();
    // The folder does not exist, so writing fails; the user must get one message about the failure
    // and none of success.
    erp.env.dialogs.answerFiles({pubPATH + "sem-pasta/itens.xlsx"});
    l->labSalvaExcelClick();
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith("Não foi possível gerar a planilha "));
}

TEST_F(Comandos, TheXmlFileChoiceFillsTheSearchBox) {
    c.setTexto("ePesquisa", "antes");
    l->labLoadFileClick();
    // The box is emptied even when no file is chosen, so the former search text does not survive a
    // cancel.
    EXPECT_EQ(txt("ePesquisa"), "");
    erp.env.dialogs.answerFiles({"/dados/nota.xml"});
    l->labLoadFileClick();
    EXPECT_EQ(txt("ePesquisa"), "/dados/nota.xml");
    EXPECT_EQ(erp.env.dialogs.entries().back().request.title, "Arquivo");
}
