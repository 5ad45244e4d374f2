/*
 * Covers the editor's layout list and settings boxes: opening, validating, creating, switching,
 * duplicating and deleting layouts, and what remains when the store refuses a write. A typed value
 * goes from a TelaConfig copy through DimAlterada into the model and reaches the store only on a
 * save, whereas new and duplicated layouts are stored at once. Comparing e.layout() with carrega
 * therefore tells screen and store apart. The editor asks before it leaves a changed layout, so
 * answers are queued in dialogos first; a question without one counts as agreed. The template
 * rules are also tested directly on MontaModelo, without an editor.
 */
#include <gtest/gtest.h>

#include "labels/editor/EditorTeste.h"
#include "labels/editor/ModelosEtq.h"
#include "platform/report/ReportOutput.h"

using namespace zefra;
using zefra::test::Editor;
using zefra::test::itemEm;
using zefra::test::layoutDe;

namespace {

// The header and panel as they show, with one box typed over.
TelaConfig com(const EditorEtiqueta& e, QString TelaConfig::*campo, const QString& texto) {
    // Starts from what the boxes show now, including text the model refused earlier, because
    // DimAlterada receives all the boxes together.
    TelaConfig t = e.config();
    // campo points to a member of TelaConfig, so this one helper can type into whichever text box
    // the caller names.
    t.*campo = texto;
    return t;
}

}  // namespace

TEST_F(Editor, OpensEmptyOrOnTheChosenLayoutOrTheFirst) {
    // With nothing stored there is no layout to show: the id is 0, editing is off and the canvas
    // shrinks to 10 x 10 pixels.
    EditorEtiqueta& vazio = abre();
    EXPECT_FALSE(vazio.temLayout());
    EXPECT_EQ(vazio.IdSelecionado(), 0);
    EXPECT_FALSE(vazio.edicaoHabilitada());
    EXPECT_EQ(vazio.resumoConfig(), QStringLiteral("Tamanho e papel"));
    EXPECT_EQ(vazio.TamanhoDoCanvas(), QSize(10, 10));
    EXPECT_EQ(vazio.painel().lblItemTitulo, QStringLiteral("Nenhum item selecionado"));

    // Stored in this order so that the list cannot be right merely by following the ids. "arara"
    // comes first because the sort ignores case; by character codes "B" would come before "a".
    const int b = guarda(layoutDe(QStringLiteral("Balcão"), 50, 30));
    const int a = guarda(layoutDe(QStringLiteral("arara"), 60, 40));
    EditorEtiqueta& e = abre(b);
    EXPECT_EQ(e.IdSelecionado(), b);
    EXPECT_EQ(e.listaLayouts(),
              (TListaEtq{{QStringLiteral("arara"), a}, {QStringLiteral("Balcão"), b}}));
    EXPECT_EQ(e.indiceLista(), 1);
    EXPECT_TRUE(e.edicaoHabilitada());
    EXPECT_FALSE(e.modificado());
    EXPECT_EQ(e.config().edNome, QStringLiteral("Balcão"));
    EXPECT_EQ(e.config().edLarg, QStringLiteral("50"));
    EXPECT_EQ(
        e.resumoConfig(),
        QStringLiteral("Tamanho: 50 x 30 mm    (clique para alterar tamanho, papel e impressora)"));
    EXPECT_EQ(abre(9999).IdSelecionado(), a);  // not in the store: the first one
}

TEST_F(Editor, SizeAndPaperBoxesTakeOnlyValuesInRange) {
    TLayoutEtq l = layoutDe(QStringLiteral("Gôndola"), 50, 30);
    l.Colunas = 2;
    EditorEtiqueta& e = abre(guarda(l));
    // The cases run in order on one editor, so a refused value must leave what the last accepted
    // one set: columns stay at 2 through "11" and "0", until " 3 " is taken without its spaces.
    // Comma and point both work as the decimal sign. A margin may be 0 but a width may not, and
    // the calibration limits of -30 and 30 are themselves allowed.
    struct Caso {
        QString TelaConfig::*campo;
        const char* texto;
        std::function<double(const TLayoutEtq&)> valor;
        double esperado;
    } casos[] = {
        {&TelaConfig::edLarg, "0", [](auto& l) { return l.Larg.mm(); }, 50},
        {&TelaConfig::edLarg, "62,5", [](auto& l) { return l.Larg.mm(); }, 62.5},
        {&TelaConfig::edAlt, "-1", [](auto& l) { return l.Alt.mm(); }, 30},
        {&TelaConfig::edCols, "11", [](auto& l) { return double(l.Colunas); }, 2},
        {&TelaConfig::edCols, "0", [](auto& l) { return double(l.Colunas); }, 2},
        {&TelaConfig::edCols, " 3 ", [](auto& l) { return double(l.Colunas); }, 3},
        {&TelaConfig::edMargEsq, "0", [](auto& l) { return l.MargEsq.mm(); }, 0},
        {&TelaConfig::edMargEsq, "1.5", [](auto& l) { return l.MargEsq.mm(); }, 1.5},
        {&TelaConfig::edPapelA, "abc", [](auto& l) { return l.PapelAlt.mm(); }, 0},
        {&TelaConfig::edCalibX, "30", [](auto& l) { return l.CalibX.mm(); }, 30},
        {&TelaConfig::edCalibX, "30,5", [](auto& l) { return l.CalibX.mm(); }, 30},
        {&TelaConfig::edCalibY, "-30", [](auto& l) { return l.CalibY.mm(); }, -30},
        {&TelaConfig::edCalibY, "-30.5", [](auto& l) { return l.CalibY.mm(); }, -30},
    };
    for (const Caso& c : casos) {
        // Refused text stays in its box and is sent again with each later case, so the model must
        // go on refusing it without side effects.
        e.DimAlterada(com(e, c.campo, QString::fromUtf8(c.texto)));
        EXPECT_DOUBLE_EQ(c.valor(e.layout()), c.esperado) << c.texto;
        // The box keeps what was typed; the model only what it accepts.
        EXPECT_EQ(e.config().*c.campo, QString::fromUtf8(c.texto));
    }
    EXPECT_TRUE(e.modificado());
    // The summary reads the model, not the boxes: the height box still says "-1" here while the
    // model holds 30.
    EXPECT_EQ(e.resumoConfig(),
              QStringLiteral("Tamanho: 62,5 x 30 mm, 3 etiquetas lado a lado    "
                             "(clique para alterar tamanho, papel e impressora)"));
    e.btConfigClick();
    EXPECT_TRUE(e.configAberto());
    EXPECT_TRUE(e.resumoConfig().endsWith(QStringLiteral("    (clique para recolher)")));
    e.DimAlterada(com(e, &TelaConfig::edNome, QStringLiteral("  Gôndola nova  ")));
    EXPECT_EQ(e.layout().Nome, QStringLiteral("Gôndola nova"));
}

TEST_F(Editor, AStoredPrinterNotInstalledIsListedLastAndKept) {
    TLayoutEtq l = layoutDe(QStringLiteral("Zebra"), 50, 30);
    l.Impressora = QStringLiteral("Zebra-que-nao-existe");
    EditorEtiqueta& e = abre(guarda(l));
    EXPECT_EQ(e.impressoras().first(), QStringLiteral("(impressora padrão do sistema)"));
    EXPECT_EQ(e.impressoras().last(), QStringLiteral("Zebra-que-nao-existe"));
    // The list is the system default, then the installed printers, then the missing one. That
    // makes two entries more than are installed, with the stored printer at the last index.
    EXPECT_EQ(e.config().cbImpressora, e.impressoras().size() - 1);
    EXPECT_EQ(e.impressoras().size(), report::InstalledPrinters().size() + 2);
    // Changing the width sends the printer index along with it. That index has to lead back to the
    // missing printer's name, or an unrelated edit would lose it.
    e.DimAlterada(com(e, &TelaConfig::edLarg, QStringLiteral("55")));
    EXPECT_EQ(e.layout().Impressora, QStringLiteral("Zebra-que-nao-existe"));
    TelaConfig padrao = e.config();
    // Index 0 is the system default, which the layout keeps as an empty name.
    padrao.cbImpressora = 0;
    e.DimAlterada(padrao);
    EXPECT_TRUE(e.layout().Impressora.isEmpty());
}

TEST_F(Editor, ValidationStopsAtTheFirstFailure) {
    guarda(layoutDe(QStringLiteral("Etiqueta"), 50, 30));
    EditorEtiqueta& e = abre(guarda(layoutDe(QStringLiteral("Outra"), 50, 30)));
    QString erro;
    EXPECT_TRUE(e.ValidaLayout(erro));
    e.DimAlterada(com(e, &TelaConfig::edNome, QStringLiteral("  ")));
    // Name and width are both wrong now, and the name is reported because it is checked first. The
    // box does take 4,9: the 5 mm minimum belongs to validation, not to typing.
    e.DimAlterada(com(e, &TelaConfig::edLarg, QStringLiteral("4,9")));
    EXPECT_FALSE(e.ValidaLayout(erro));
    EXPECT_EQ(erro, QStringLiteral("Informe o nome do layout."));
    // This name clashes with the stored "Etiqueta", since case is ignored, but the size check
    // comes before the clash check and the width is still 4,9.
    e.DimAlterada(com(e, &TelaConfig::edNome, QStringLiteral("etiqueta")));
    EXPECT_FALSE(e.ValidaLayout(erro));
    EXPECT_EQ(erro, QStringLiteral("Largura e altura da etiqueta devem ser de pelo menos 5 mm."));
    e.DimAlterada(com(e, &TelaConfig::edLarg, QStringLiteral("5")));
    EXPECT_FALSE(e.ValidaLayout(erro));
    EXPECT_EQ(erro,
              QStringLiteral("Já existe um layout com o nome \"etiqueta\". Escolha outro nome."));

    // Saving shows the warning and leaves the layout modified.
    EXPECT_FALSE(e.SalvarLayout());
    // erro still holds the text from the last ValidaLayout, and saving must report the same
    // failure.
    EXPECT_EQ(dialogos.lastMessage(), erro);
    EXPECT_EQ(dialogos.entries().back().msgKind, MsgKind::Warning);
    EXPECT_TRUE(e.modificado());
    // Its own name in another case is no conflict.
    e.DimAlterada(com(e, &TelaConfig::edNome, QStringLiteral("OUTRA")));
    e.btSalvarClick();
    EXPECT_EQ(dialogos.lastMessage(), QStringLiteral("Layout salvo."));
    EXPECT_FALSE(e.modificado());
    EXPECT_EQ(carrega(e.IdSelecionado()).Nome, QStringLiteral("OUTRA"));
    // Saving under a new name has to refresh the list as well, or it would go on offering the old
    // one.
    EXPECT_EQ(e.listaLayouts()[e.indiceLista()].texto, QStringLiteral("OUTRA"));
}

TEST_F(Editor, NewLayoutsFromTemplatesGetFreeNamesAndSampleItems) {
    dados = test::linhasDeImpressao(3);
    EditorEtiqueta& e = abre(0, dados.get());
    e.NovoDeModelo(2);  // "Prateleira 100 x 50 mm"
    EXPECT_TRUE(e.temLayout());
    // A new layout is stored when it is created, so it starts unmodified and the store already
    // equals the screen.
    EXPECT_FALSE(e.modificado());
    EXPECT_EQ(e.layout().Nome, QStringLiteral("Novo layout"));
    EXPECT_EQ(carrega(e.IdSelecionado()), e.layout());
    ASSERT_EQ(e.layout().Itens.size(), 4);
    const TItemEtq& preco = e.layout().Itens[1];
    EXPECT_EQ(preco.Campo, QStringLiteral("PRODUTO_VrUnit"));
    EXPECT_EQ(preco.Formato, fmMoeda);
    EXPECT_EQ(preco.Tamanho.pt(), 20);  // 50 / 30 x 9 = 15, plus 5
    EXPECT_DOUBLE_EQ(preco.X.mm(), 45);
    EXPECT_EQ(preco.Alinha, alDireita);
    EXPECT_FALSE(preco.Quebra);
    EXPECT_EQ(e.layout().Itens[2].Prefixo, QStringLiteral("Cód.: "));
    EXPECT_EQ(e.layout().Itens[3].Tipo, tiBarras);
    EXPECT_EQ(e.layout().Itens[3].TipoBarras, tbEAN13);

    // Template 0 is blank. "Novo layout" is taken by the layout created above, so this one gets
    // the number 2.
    e.NovoDeModelo(0);
    EXPECT_EQ(e.layout().Nome, QStringLiteral("Novo layout 2"));
    EXPECT_TRUE(e.layout().Itens.isEmpty());
    e.NovoDeModelo(5);
    EXPECT_EQ(e.layout().Nome, QStringLiteral("Novo layout 3"));
    // Template 5 brings its own columns, three labels side by side with 2 mm between them.
    EXPECT_EQ(e.layout().Colunas, 3);
    EXPECT_DOUBLE_EQ(e.layout().DistCol.mm(), 2);
    EXPECT_EQ(e.listaLayouts().size(), 3);
}

TEST(Modelos, BaseSizeFollowsTheHeightAndMissingFieldsAreLeftOut) {
    // Pretends that every field exists, so each template gives its full four items.
    auto tudo = [](const QString&) { return true; };
    struct Caso {
        int modelo;
        int tamanho;
    } casos[] = {{1, 9}, {3, 16}, {5, 7}, {2, 15}};
    for (const Caso& c : casos) {
        const TModeloEtq& m = MODELOS()[c.modelo];
        TLayoutEtq l = layoutDe(m.Nome, m.L, m.A);
        MontaModelo(l, m, tudo);
        ASSERT_EQ(l.Itens.size(), 4) << m.Nome.toStdString();
        EXPECT_EQ(l.Itens[0].Tamanho.pt(), c.tamanho) << m.Nome.toStdString();
        // The third item is two points smaller than the base size but never below 6: template 5
        // gives 7 - 2 = 5, raised to 6, while template 1 gives 9 - 2 = 7.
        EXPECT_EQ(l.Itens[2].Tamanho.pt(), std::max(c.tamanho - 2, 6));
    }
    // Without the money field the price is the text field with "R$ " before it.
    const TModeloEtq& m = MODELOS()[1];
    TLayoutEtq l = layoutDe(m.Nome, m.L, m.A);
    // Hides two fields with different results. The price has a text field to fall back on; the
    // barcode has none and is left out, so three items remain.
    MontaModelo(l, m, [](const QString& n) {
        return n != QStringLiteral("PRODUTO_VrUnit") && n != QStringLiteral("PROean");
    });
    ASSERT_EQ(l.Itens.size(), 3);
    EXPECT_EQ(l.Itens[1].Campo, QStringLiteral("PROvalor_unitario"));
    EXPECT_EQ(l.Itens[1].Prefixo, QStringLiteral("R$ "));
    EXPECT_EQ(l.Itens[1].Formato, fmPadrao);
    // l still holds the three items from the call above. An empty result shows that MontaModelo
    // replaces the items instead of adding to them.
    MontaModelo(l, m, [](const QString&) { return false; });
    EXPECT_TRUE(l.Itens.isEmpty());
}

TEST_F(Editor, LeavingAChangedLayoutAsksToSave) {
    const int a = guarda(layoutDe(QStringLiteral("A"), 50, 30));
    const int b = guarda(layoutDe(QStringLiteral("B"), 60, 30));
    EditorEtiqueta& e = abre(a);
    e.DimAlterada(com(e, &TelaConfig::edLarg, QStringLiteral("70")));

    dialogos.answerMessage(MsgResult::Cancel);
    e.cbLayoutChange(1);
    EXPECT_EQ(dialogos.lastMessage(),
              QStringLiteral("O layout \"A\" foi alterado.\nDeseja salvar as alterações?"));
    EXPECT_EQ(e.IdSelecionado(), a);
    EXPECT_EQ(e.indiceLista(), 0);  // the list goes back to the layout shown
    EXPECT_TRUE(e.modificado());

    // Yes saves, and then the chosen layout is the one that opens.
    dialogos.answerMessage(MsgResult::Yes);
    e.cbLayoutChange(1);
    EXPECT_EQ(e.IdSelecionado(), b);
    EXPECT_DOUBLE_EQ(carrega(a).Larg.mm(), 70);

    e.DimAlterada(com(e, &TelaConfig::edLarg, QStringLiteral("80")));
    dialogos.answerMessage(MsgResult::No);
    e.cbLayoutChange(0);
    EXPECT_EQ(e.IdSelecionado(), a);
    EXPECT_DOUBLE_EQ(carrega(b).Larg.mm(), 60);  // dropped
    EXPECT_FALSE(e.modificado());
    e.cbLayoutChange(0);  // the layout shown: nothing happens
    // The three messages are the questions answered Cancel, Yes and No. The save that follows a
    // Yes shows no message of its own, and choosing the layout already shown asks nothing.
    EXPECT_EQ(dialogos.messages().size(), 3);
}

TEST_F(Editor, DuplicateAndDelete) {
    // Takes the name the copy of "A" would get, so the duplicate has to go on to a number.
    guarda(layoutDe(QStringLiteral("A (cópia)"), 50, 30));
    TLayoutEtq a = layoutDe(QStringLiteral("A"), 50, 30);
    a.Itens = {itemEm(tiTexto, 1, 1, 10, 5)};
    EditorEtiqueta& e = abre(guarda(a));
    e.btDuplicarClick();
    EXPECT_EQ(e.layout().Nome, QStringLiteral("A (cópia) 2"));
    EXPECT_EQ(e.layout().Itens.size(), 1);
    EXPECT_EQ(e.listaLayouts().size(), 3);
    const int copia = e.IdSelecionado();

    dialogos.answerMessage(MsgResult::No);
    e.btExcluirClick();
    EXPECT_EQ(dialogos.lastMessage(),
              QStringLiteral("Excluir definitivamente o layout \"A (cópia) 2\"?"));
    EXPECT_EQ(e.IdSelecionado(), copia);
    dialogos.answerMessage(MsgResult::Yes);
    e.btExcluirClick();
    EXPECT_EQ(e.listaLayouts().size(), 2);
    EXPECT_EQ(e.layout().Nome, QStringLiteral("A"));  // the first remaining
    // Loading an id that is no longer stored gives a layout whose Id is 0.
    EXPECT_EQ(carrega(copia).Id, 0);
    // No answers are queued for these two questions, so both count as agreed. They remove the last
    // two layouts and the editor returns to its empty state.
    e.btExcluirClick();
    e.btExcluirClick();
    EXPECT_FALSE(e.temLayout());
    EXPECT_EQ(e.IdSelecionado(), 0);
    EXPECT_FALSE(e.edicaoHabilitada());
}

TEST_F(Editor, AFailedStoreWriteBringsBackTheLayoutShownBefore) {
    TLayoutEtq a = layoutDe(QStringLiteral("A"), 50, 30);
    a.Itens = {itemEm(tiTexto, 1, 1, 10, 5)};
    const int id = guarda(a);
    EditorEtiqueta& e = abre(id);
    e.DimAlterada(com(e, &TelaConfig::edLarg, QStringLiteral("70")));
    // Writes fail from here on. The layout had to be stored before this, or there would be nothing
    // to return to.
    quebraGravacao();

    dialogos.answerMessage(MsgResult::No);  // drop the change, then create
    e.NovoDeModelo(1);
    EXPECT_TRUE(dialogos.lastMessage().startsWith(QStringLiteral("Falha ao criar o layout:\n")));
    // The reason given by the store must reach the user after the fixed first line.
    EXPECT_TRUE(dialogos.lastMessage().contains(QStringLiteral("disco cheio")))
        << dialogos.lastMessage().toStdString();
    EXPECT_EQ(e.IdSelecionado(), id);
    // What comes back is the stored layout with its width of 50, not the edited 70: answering No
    // had already given up that change.
    EXPECT_EQ(e.layout(), carrega(id));
    EXPECT_EQ(e.config().edLarg, QStringLiteral("50"));
    EXPECT_FALSE(e.modificado());
    EXPECT_EQ(e.listaLayouts().size(), 1);

    e.btDuplicarClick();
    EXPECT_TRUE(dialogos.lastMessage().startsWith(QStringLiteral("Falha ao duplicar o layout:\n")));
    EXPECT_EQ(e.layout(), carrega(id));
    // The list has to point at the old layout again, not just the canvas, or the two would
    // disagree about which layout is open.
    EXPECT_EQ(e.listaLayouts()[e.indiceLista()].id, id);

    e.DimAlterada(com(e, &TelaConfig::edLarg, QStringLiteral("90")));
    EXPECT_FALSE(e.SalvarLayout());
    EXPECT_TRUE(dialogos.lastMessage().startsWith(QStringLiteral("Falha ao salvar o layout:\n")));
    // Unlike a failed create, a failed save keeps the edit: the width stays at 90 and the layout
    // stays modified, so the user can try again.
    EXPECT_TRUE(e.modificado());
    EXPECT_DOUBLE_EQ(e.layout().Larg.mm(), 90);
}

TEST_F(Editor, TheCallersDataStaysFrozenAndGoesBackToItsRecord) {
    dados = test::linhasDeImpressao(5);
    // Record 3 is neither the first record nor the one chosen below, so finding it again at the
    // end shows that the position was put back.
    dados->setRecNo(3);
    {
        EditorEtiqueta& e = abre(0, dados.get());
        EXPECT_TRUE(dados->ControlsDisabled());
        // The box counts from 0 and the dataset from 1, so entry 4 is record 5.
        e.cbRegistroChange(4);
        EXPECT_EQ(dados->RecNo(), 5);
        // Destroying the editor is what gives the dataset back to the caller. From here e refers
        // to an object that is gone, and the end of the block keeps it from being used later.
        editor.reset();
    }
    EXPECT_FALSE(dados->ControlsDisabled());
    EXPECT_EQ(dados->RecNo(), 3);
}
