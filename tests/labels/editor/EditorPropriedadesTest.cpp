/*
 * Exercises the editor's property side: the field list and its palette, preview values and print
 * conditions, the record browser, and the panel through which an item is edited. Some tests build
 * a CamposEditor straight over a dataset; the others open an editor on a stored one-item layout,
 * copy its panel, change a value and hand the copy to PropAlterada. The outcome is then checked in
 * the layout, in the panel shown afterwards and, for some edits, in the undo stack. Opening an
 * editor or replacing the dataset ends the life of the previous editor, so the order of those
 * calls matters.
 */
#include <gtest/gtest.h>

#include "labels/CatalogoEtq.h"
#include "labels/editor/EditorTeste.h"

using namespace zefra;
using zefra::test::Editor;
using zefra::test::itemEm;
using zefra::test::layoutDe;

namespace {

// Supplies the two starting points of these tests: an editor with one selected item, or a dataset
// with one value.
class Propriedades : public Editor {
protected:
    // One item on a 100 x 50 mm label, selected.
    EditorEtiqueta& comItem(const TItemEtq& item, TClientDataSet* comDados = nullptr) {
        // The counter keeps layout names distinct when one test stores several in the same file.
        TLayoutEtq l = layoutDe(QStringLiteral("Props %1").arg(++criadas), 100, 50);
        l.Itens = {item};
        // Replaces the fixture's editor, so a reference from an earlier comItem call is dead after
        // this.
        EditorEtiqueta& e = abre(guarda(l), comDados);
        e.Seleciona(0);
        return e;
    }
    // The panel as it shows, with one change typed over it.
    template <typename T>
    static PainelProps com(const EditorEtiqueta& e, T PainelProps::*campo, T valor) {
        // Starting from a copy of the current panel leaves the other controls at what they show,
        // so the edit differs in one value.
        PainelProps p = e.painel();
        p.*campo = valor;
        return p;
    }
    // A dataset of one text field holding one value (the editor, if any, goes first).
    void umValor(const QString& campo, const QString& valor) {
        // The editor was handed a plain pointer to the dataset that the next line destroys, so it
        // has to go before it.
        editor.reset();
        dados = std::make_unique<TClientDataSet>();
        dados->FieldDefs().Add(campo, ftString, 40);
        dados->CreateDataSet();
        dados->AppendRecord({valor});
    }
    int criadas = 0;
};

QStringList nomes(const QList<TCampoEtq>& campos) {
    QStringList n;
    for (const TCampoEtq& c : campos) n << c.Nome;
    return n;
}

}  // namespace

TEST_F(Propriedades, TheFieldListIsTheCatalogueTheDataHasAndItsOtherFields) {
    dados = test::linhasDeImpressao(2);
    EditorEtiqueta& e = abre(0, dados.get());
    // The order is the catalogue's, not the dataset's: PROcodigo is the first column but comes
    // second here. LoteInterno, unknown to the catalogue, goes last.
    EXPECT_EQ(nomes(e.campos().campos()),
              (QStringList{"PROdescricao", "PROcodigo", "PROean", "PROquantidade",
                           "PROauxFABRICACAO", "PRODUTO_VrUnit", "AUXpreco_de", "LoteInterno"}));
    const TCampoEtq& outro = e.campos().campos().last();
    EXPECT_EQ(outro.Grupo, QStringLiteral("Outros campos"));
    EXPECT_EQ(outro.Rotulo, QStringLiteral("LoteInterno"));
    EXPECT_EQ(outro.Tipo, tcTexto);
    EXPECT_FALSE(e.campos().CampoExiste(QStringLiteral("Foto")));  // bytes are no text
    // Field names are matched without regard to case, both here and when looking up a label.
    EXPECT_TRUE(e.campos().CampoExiste(QStringLiteral("proean")));
    EXPECT_EQ(e.campos().RotuloDoCampo(QStringLiteral("PROEAN")),
              QStringLiteral("Código de barras (EAN)"));
    // An unknown field has no label, so its name is returned unchanged.
    EXPECT_EQ(e.campos().RotuloDoCampo(QStringLiteral("Nada")), QStringLiteral("Nada"));
    // Without a dataset nothing narrows the list. This call also destroys the editor behind e and
    // outro, which must not be used below.
    EXPECT_EQ(abre().campos().campos().size(), 68);

    TClientDataSet tipos;
    tipos.FieldDefs().Add(QStringLiteral("Peso"), ftFloat);
    tipos.FieldDefs().Add(QStringLiteral("Quando"), ftDateTime);
    tipos.FieldDefs().Add(QStringLiteral("Contador"), ftLargeint);
    tipos.FieldDefs().Add(QStringLiteral("Hora"), ftTime);
    tipos.CreateDataSet();
    tipos.FieldByName(QStringLiteral("Peso")).setDisplayLabel(QStringLiteral("Peso da caixa"));
    // A display label that differs from the field name just in case counts as no label, so the
    // name Quando is shown; "Peso da caixa" really differs and is used.
    tipos.FieldByName(QStringLiteral("Quando")).setDisplayLabel(QStringLiteral("QUANDO"));
    CamposEditor c(&tipos);
    c.MontaCampos();
    ASSERT_EQ(c.campos().size(), 4);
    EXPECT_EQ(c.campos()[0].Rotulo, QStringLiteral("Peso da caixa"));
    EXPECT_EQ(c.campos()[0].Tipo, tcNumero);
    EXPECT_EQ(c.campos()[1].Rotulo, QStringLiteral("Quando"));
    EXPECT_EQ(c.campos()[1].Tipo, tcData);
    EXPECT_EQ(c.campos()[2].Tipo, tcInteiro);
    // A time has no kind of its own in the list and is treated as text, while a date with time
    // counts as a date.
    EXPECT_EQ(c.campos()[3].Tipo, tcTexto);
}

TEST_F(Propriedades, SearchingThePaletteExpandsEveryGroupThatMatches) {
    EditorEtiqueta& e = abre();
    ASSERT_EQ(e.arvore().size(), 6);
    // Before a search the first group is open and the second closed.
    EXPECT_TRUE(e.arvore()[0].expandido);
    EXPECT_FALSE(e.arvore()[1].expandido);
    EXPECT_EQ(e.arvore()[0].filhos.size(), 21);
    EXPECT_EQ(e.arvore()[0].filhos[0].dado, 1);
    // Spaces around the search text and its case are ignored, accented letters included: "  PREÇO
    // " finds "Preço unitário".
    e.edBuscaChange(QStringLiteral("  PREÇO "));
    QStringList achados;
    for (const NoPaleta& g : e.arvore()) {
        EXPECT_TRUE(g.expandido);
        for (const NoPaleta& f : g.filhos) achados << f.rotulo;
    }
    EXPECT_TRUE(achados.contains(QStringLiteral("Preço unitário")));
    EXPECT_TRUE(achados.contains(QStringLiteral("Preço \"de\" (texto)")));
    EXPECT_FALSE(achados.contains(QStringLiteral("Descrição")));
    // The label "Código de barras (EAN)" does not contain "proEAN", so this hit can come from the
    // field name PROean alone.
    e.edBuscaChange(QStringLiteral("proEAN"));  // by name too
    ASSERT_EQ(e.arvore().size(), 1);
    EXPECT_EQ(e.arvore()[0].filhos[0].rotulo, QStringLiteral("Código de barras (EAN)"));
    // Clearing the search brings back all six groups, and the third is closed rather than left
    // open by the searches.
    e.edBuscaChange(QString());
    EXPECT_EQ(e.arvore().size(), 6);
    EXPECT_FALSE(e.arvore()[2].expandido);
}

TEST_F(Propriedades, PreviewValuesComeFromTheRecordTheSampleOrTheName) {
    // Each row is the stored text, the display format and what is shown. 1234,5 as an integer
    // becomes 1.235, so halves round up; a round-to-even rule would give 1.234. Dates are read day
    // first and padded to two digits. Text that does not parse as the format's kind, such as "abc"
    // or "ontem", is shown as it is, and the default format keeps even outer spaces.
    struct Caso {
        const char* valor;
        int formato;
        const char* mostra;
    } casos[] = {
        {"1234,5", fmMoeda, "R$ 1.234,50"},
        {"1234,5", fmNumero2, "1.234,50"},
        {"1234,5", fmInteiro, "1.235"},
        {"2,5", fmNumero3, "2,500"},
        {"abc", fmMoeda, "abc"},
        {"12/10/2026", fmData, "12/10/2026"},
        {"5/3/2026", fmData, "05/03/2026"},
        {"ontem", fmData, "ontem"},
        {"  como está ", fmPadrao, "  como está "},
    };
    for (const Caso& c : casos) {
        umValor(QStringLiteral("PROdescricao"), QString::fromUtf8(c.valor));
        // Built anew for each case, because umValor has just replaced the dataset it reads from.
        CamposEditor campos(dados.get());
        campos.MontaCampos();
        EXPECT_EQ(campos.ValorExemplo(QStringLiteral("PROdescricao"), c.formato),
                  QString::fromUtf8(c.mostra))
            << c.valor;
    }
    // An empty value shows the sample; without one the name in brackets.
    umValor(QStringLiteral("PROdescricao"), QString());
    CamposEditor campos(dados.get());
    campos.MontaCampos();
    EXPECT_EQ(campos.ValorExemplo(QStringLiteral("PROdescricao"), 0),
              QStringLiteral("CAMISETA ALGODÃO BRANCA M"));
    // The raw value does not fall back to the sample here, because the dataset has the field and
    // it is empty.
    EXPECT_EQ(campos.ValorBruto(QStringLiteral("PROdescricao")), QString());
    EXPECT_EQ(campos.ValorExemplo(QStringLiteral("AUXlogotipo"), 0),
              QStringLiteral("[AUXlogotipo]"));
    // This field is missing from the dataset, so the raw value is the catalogue's sample, which
    // the money format then turns into R$ 12,90.
    EXPECT_EQ(campos.ValorBruto(QStringLiteral("PRODUTO_VrUnit")), QStringLiteral("12,90"));
    EXPECT_EQ(campos.ValorExemplo(QStringLiteral("PRODUTO_VrUnit"), fmMoeda),
              QStringLiteral("R$ 12,90"));
    // A name found in neither the dataset nor the catalogue gives an empty raw value.
    EXPECT_EQ(campos.ValorBruto(QStringLiteral("CampoQualquer")), QString());
}

TEST_F(Propriedades, PrintConditionsForThePreviewRecord) {
    // Text that is no number fails the greater-than-zero test just as 0,00 and -3 do, and spaces
    // alone count as empty. An unknown condition type, here 9, lets the item print.
    struct Caso {
        const char* valor;
        int tipo;
        bool imprime;
    } casos[] = {{"0,00", ctMaiorQueZero, false},
                 {"abc", ctMaiorQueZero, false},
                 {"-3", ctMaiorQueZero, false},
                 {"0,01", ctMaiorQueZero, true},
                 {"  ", ctPreenchido, false},
                 {"x", ctPreenchido, true},
                 {"  ", ctVazio, true},
                 {"x", ctVazio, false},
                 {"x", 9, true},
                 {"", ctSempre, true}};
    for (const Caso& c : casos) {
        umValor(QStringLiteral("AUXpreco_de"), QString::fromUtf8(c.valor));
        CamposEditor campos(dados.get());
        TItemEtq item = ItemPadrao(tiCampo);
        item.CondTipo = c.tipo;
        item.CondCampo = QStringLiteral("AUXpreco_de");
        EXPECT_EQ(campos.CondicaoAtendida(item), c.imprime) << c.valor << " " << c.tipo;
        // With no field to look at, the condition is met whatever its type, even for the five
        // cases that were refused just above.
        item.CondCampo.clear();
        EXPECT_TRUE(campos.CondicaoAtendida(item));
    }
}

TEST_F(Propriedades, TheRecordBrowserListsAtMostFiveHundredRecords) {
    dados = test::linhasDeImpressao(800);
    EditorEtiqueta& e = abre(0, dados.get());
    // The list stops at 500 of the 800 records, and building it leaves the caller's cursor on the
    // first one.
    ASSERT_EQ(e.registros().linhas.size(), 500);
    EXPECT_TRUE(e.registros().habilitado);
    EXPECT_EQ(e.registros().linhas[499], QStringLiteral("500 - COD500 - Produto número 500"));
    EXPECT_EQ(dados->RecNo(), 1);
    // Choosing an entry does move the caller's cursor: the zero-based index 7 is record 8, and
    // field values are then read from there.
    e.cbRegistroChange(7);
    EXPECT_EQ(dados->RecNo(), 8);
    EXPECT_EQ(e.campos().ValorBruto(QStringLiteral("PROcodigo")), QStringLiteral("COD8"));

    // Destroys the editor behind e. The new dataset has neither a code nor a description, so
    // entries fall back to the record number.
    umValor(QStringLiteral("Outra"), QStringLiteral("a"));
    dados->AppendRecord({QStringLiteral("b")});
    dados->AppendRecord({QStringLiteral("c")});
    CamposEditor semCodigo(dados.get());
    EXPECT_EQ(semCodigo.PreencheRegistros().linhas[2], QStringLiteral("3 - registro 3"));
    CamposEditor semDados;
    const RegistrosPrevia r = semDados.PreencheRegistros();
    // Without data the browser holds a single placeholder entry and is disabled.
    EXPECT_EQ(r.linhas, QStringList{QStringLiteral("(dados de exemplo)")});
    EXPECT_FALSE(r.habilitado);
}

TEST_F(Propriedades, ThePanelShowsWhatEachKindOfItemHas) {
    struct Caso {
        TTipoItemEtq tipo;
        const char* titulo;
        // The 0 and 1 columns of the table follow this order. For tiLinha the first six are 0, so
        // no content controls show; semConteudo is 1, which shows the note in their place; of the
        // rest, espessura and corTexto are 1, leaving thickness and colour to edit.
        bool conteudo, campo, texto, prefixos, barras, imagem, semConteudo, fonte, formato, rotacao,
            borda, espessura, corTexto, fundo, reduz;
        const char* corCaption;
    } casos[] = {
        {tiCampo, "Campo: Descrição", 1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,
         "Cor do texto..."},
        {tiTexto, "Texto fixo", 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, "Cor do texto..."},
        {tiBarras, "Código de barras", 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0,
         "Cor do texto..."},
        {tiImagem, "Imagem", 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, "Cor do texto..."},
        {tiLinha, "Linha", 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, "Cor da linha..."},
        {tiRetangulo, "Quadro", 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0, "Cor da linha..."},
        {tiQRCode, "QR Code", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, "Cor do texto..."},
    };
    CatalogoGarante();
    CamposEditor campos;
    campos.MontaCampos();
    for (const Caso& c : casos) {
        TItemEtq item = ItemPadrao(c.tipo);
        // The title of a field item carries the field's label, so this kind needs a field to give
        // "Campo: Descrição".
        if (c.tipo == tiCampo) item.Campo = QStringLiteral("PROdescricao");
        const PainelProps p = MontaPainel(&item, campos, {QStringLiteral("Arial")});
        // Names the kind of item in any failure below, since the same checks run for seven of
        // them.
        SCOPED_TRACE(c.titulo);
        EXPECT_EQ(p.lblItemTitulo, QString::fromUtf8(c.titulo));
        EXPECT_TRUE(p.temSelecao);
        EXPECT_EQ(p.grpConteudo, c.conteudo);
        EXPECT_EQ(p.vCampo, c.campo);
        EXPECT_EQ(p.vTexto, c.texto);
        EXPECT_EQ(p.vPrefixoSufixo, c.prefixos);
        EXPECT_EQ(p.grpBarras, c.barras);
        EXPECT_EQ(p.grpImagem, c.imagem);
        EXPECT_EQ(p.lblSemConteudo, c.semConteudo);
        EXPECT_EQ(p.grpFonte, c.fonte);
        EXPECT_EQ(p.vFormato, c.formato);
        EXPECT_EQ(p.vRotacao, c.rotacao);
        EXPECT_EQ(p.vBorda, c.borda);
        EXPECT_EQ(p.vEspessura, c.espessura);
        EXPECT_EQ(p.vCorTexto, c.corTexto);
        EXPECT_EQ(p.vFundo, c.fundo);
        EXPECT_EQ(p.vReduz, c.reduz);
        EXPECT_EQ(p.btCorTexto, QString::fromUtf8(c.corCaption));
    }
    // A null item stands for no selection and still gives a usable panel with its own title and
    // hint.
    const PainelProps nada = MontaPainel(nullptr, campos, {});
    EXPECT_FALSE(nada.temSelecao);
    EXPECT_EQ(nada.lblItemTitulo, QStringLiteral("Nenhum item selecionado"));
    EXPECT_EQ(nada.dicaCanvas, QStringLiteral("Clique num item da etiqueta para editá-lo, ou "
                                              "arraste um campo da lista para dentro dela."));
}

TEST_F(Propriedades, FieldListsOfThePanel) {
    TItemEtq barras = itemEm(tiBarras, 1, 1, 30, 10);
    EditorEtiqueta& e = comItem(barras);
    // Entry 0 stands for fixed text, which a barcode without a field uses; the fields follow,
    // written as group and label.
    EXPECT_EQ(e.painel().cbCampo.itens.first(), QStringLiteral("(texto fixo digitado abaixo)"));
    EXPECT_EQ(e.painel().cbCampo.indice, 0);
    EXPECT_EQ(e.painel().cbCampo.itens[1], QStringLiteral("Produto - Descrição"));
    EXPECT_EQ(e.painel().cbFonte.itens[e.painel().cbFonte.indice], QStringLiteral("Arial"));

    // Neither the fields nor the font of this item can be found. The panel has to add entries for
    // them, or it would have nothing to select.
    TItemEtq perdido = itemEm(tiCampo, 1, 1, 30, 10);
    perdido.Campo = QStringLiteral("CampoSumido");
    perdido.Fonte = QStringLiteral("Fonte Que Nao Existe");
    perdido.CondTipo = ctPreenchido;
    perdido.CondCampo = QStringLiteral("OutroSumido");
    EditorEtiqueta& f = comItem(perdido);
    const PainelProps& p = f.painel();
    EXPECT_EQ(p.cbCampo.itens[p.cbCampo.indice], QStringLiteral("(campo inexistente) CampoSumido"));
    EXPECT_EQ(p.lblItemTitulo, QStringLiteral("Campo: CampoSumido"));
    // The unknown font is appended after the available ones and selected there.
    EXPECT_EQ(p.cbFonte.itens.last(), QStringLiteral("Fonte Que Nao Existe"));
    EXPECT_EQ(p.cbFonte.indice, p.cbFonte.itens.size() - 1);
    EXPECT_EQ(p.cbCondCampo.itens[p.cbCondCampo.indice],
              QStringLiteral("(campo inexistente) OutroSumido"));
    EXPECT_TRUE(p.vCondCampo);
    // Editing something else keeps the missing field.
    f.PropAlterada(Controle::edX, com(f, &PainelProps::edX, QStringLiteral("3")));
    EXPECT_EQ(f.layout().Itens[0].Campo, QStringLiteral("CampoSumido"));
    EXPECT_EQ(f.layout().Itens[0].Fonte, QStringLiteral("Fonte Que Nao Existe"));
}

TEST_F(Propriedades, EditsAreCheckedBeforeTheyReachTheItem) {
    EditorEtiqueta& e = comItem(itemEm(tiTexto, 1, 1, 30, 5));
    struct Caso {
        // One member pointer serves both to type the text into the panel and to read it back after
        // the edit.
        QString PainelProps::*campo;
        Controle controle;
        const char* texto;
        std::function<double(const TItemEtq&)> valor;
        double esperado;
    } casos[] = {
        {&PainelProps::edL, Controle::edL, "2,5", [](auto& i) { return i.L.mm(); }, 2.5},
        {&PainelProps::edL, Controle::edL, "0", [](auto& i) { return i.L.mm(); }, 2.5},
        {&PainelProps::edL, Controle::edL, "-1", [](auto& i) { return i.L.mm(); }, 2.5},
        {&PainelProps::edX, Controle::edX, "0", [](auto& i) { return i.X.mm(); }, 0},
        {&PainelProps::edX, Controle::edX, "250", [](auto& i) { return i.X.mm(); }, 250},
        {&PainelProps::edA, Controle::edA, "x", [](auto& i) { return i.A.mm(); }, 5},
        {&PainelProps::cbTamanho, Controle::cbTamanho, "250",
         [](auto& i) { return double(i.Tamanho.pt()); }, 9},
        {&PainelProps::cbTamanho, Controle::cbTamanho, "3",
         [](auto& i) { return double(i.Tamanho.pt()); }, 3},
        {&PainelProps::cbTamanho, Controle::cbTamanho, " 200 ",
         [](auto& i) { return double(i.Tamanho.pt()); }, 200},
        {&PainelProps::cbTamanho, Controle::cbTamanho, "2",
         [](auto& i) { return double(i.Tamanho.pt()); }, 200},
    };
    for (const Caso& c : casos) {
        e.PropAlterada(c.controle, com(e, c.campo, QString::fromUtf8(c.texto)));
        EXPECT_DOUBLE_EQ(c.valor(e.layout().Itens[0]), c.esperado) << c.texto;
        // The box keeps the text as typed even when the item refused it, so someone halfway
        // through a number is not interrupted.
        EXPECT_EQ(e.painel().*c.campo, QString::fromUtf8(c.texto));
    }
    EXPECT_TRUE(e.modificado());
    // Changes typed into one box within 1.5 s of each other are one undo step.
    EXPECT_EQ(e.undo().Tamanho(), 4);
    e.PropAlterada(Controle::edTexto, com(e, &PainelProps::edTexto, QStringLiteral("Olá")));
    EXPECT_EQ(e.layout().Itens[0].Texto, QStringLiteral("Olá"));
    // The combo holds positions, not degrees: index 3 is 270, a quarter turn for each step.
    e.PropAlterada(Controle::cbRotacao, com(e, &PainelProps::cbRotacao, 3));
    EXPECT_EQ(e.layout().Itens[0].Rotacao, 270);
    // The index counts from zero while thickness starts at one, so index 4 gives 5.
    e.PropAlterada(Controle::cbEspessura, com(e, &PainelProps::cbEspessura, 4));
    EXPECT_EQ(e.layout().Itens[0].Espessura, 5);
    // A hidden control is not read: a text item has no display format.
    e.PropAlterada(Controle::cbFormato, com(e, &PainelProps::cbFormato, 2));
    EXPECT_EQ(e.layout().Itens[0].Formato, fmPadrao);
}

TEST_F(Propriedades, AnotherFieldTakesItsKindsFormatAndRulesLookAtTheOwnField) {
    TItemEtq campo = itemEm(tiCampo, 1, 1, 30, 5);
    campo.Campo = QStringLiteral("PROdescricao");
    EditorEtiqueta& e = comItem(campo);
    // nomesCampo runs parallel to the combo's entries, so a name's position in it is the index to
    // select.
    const int preco = e.painel().nomesCampo.indexOf(QStringLiteral("PRODUTO_VrUnit"));
    PainelProps p = e.painel();
    p.cbCampo.indice = preco;
    e.PropAlterada(Controle::cbCampo, p);
    EXPECT_EQ(e.layout().Itens[0].Campo, QStringLiteral("PRODUTO_VrUnit"));
    EXPECT_EQ(e.layout().Itens[0].Formato, fmMoeda);
    EXPECT_EQ(e.painel().cbFormato, fmMoeda);
    EXPECT_EQ(e.painel().lblItemTitulo, QStringLiteral("Campo: Preço unitário"));

    EXPECT_FALSE(e.painel().vCondCampo);
    // The condition had no field yet, so choosing a type fills in the item's own field, and the
    // field box becomes visible.
    e.PropAlterada(Controle::cbCondTipo, com(e, &PainelProps::cbCondTipo, int(ctMaiorQueZero)));
    EXPECT_EQ(e.layout().Itens[0].CondTipo, ctMaiorQueZero);
    EXPECT_EQ(e.layout().Itens[0].CondCampo, QStringLiteral("PRODUTO_VrUnit"));
    EXPECT_TRUE(e.painel().vCondCampo);
    EXPECT_EQ(e.painel().nomesCond[e.painel().cbCondCampo.indice],
              QStringLiteral("PRODUTO_VrUnit"));

    // A picture bound to a field has no file to choose.
    TItemEtq imagem = itemEm(tiImagem, 1, 1, 15, 15);
    EditorEtiqueta& f = comItem(imagem);
    EXPECT_TRUE(f.painel().arquivoHabilitado);
    // The answer is queued before the click, because the file dialog is asked during it.
    dialogos.answerFiles({QStringLiteral("/fotos/caixa.png")});
    f.btArquivoClick();
    EXPECT_EQ(f.layout().Itens[0].Arquivo, QStringLiteral("/fotos/caixa.png"));
    EXPECT_EQ(f.painel().edArquivo, QStringLiteral("/fotos/caixa.png"));
    // The copy must be taken again from the new editor; p still held the panel of the field item.
    p = f.painel();
    p.cbCampo.indice = p.nomesCampo.indexOf(QStringLiteral("AUXlogotipo"));
    f.PropAlterada(Controle::cbCampo, p);
    EXPECT_FALSE(f.painel().arquivoHabilitado);
}

TEST_F(Propriedades, ColoursComeFromTheColourChoiceAndUndo) {
    TItemEtq texto = itemEm(tiTexto, 1, 1, 30, 5);
    // Stored colours have red in the lowest byte, so 0x00FFFF is full red plus full green.
    texto.CorFundo = 0x00FFFF;  // yellow
    EditorEtiqueta& e = comItem(texto);
    // The argument picks the action: 0 is the text colour, 1 the fill and 2 removes the fill.
    e.CorClick(2);  // "Sem fundo"
    EXPECT_EQ(e.layout().Itens[0].CorFundo, kSemCor);
    EXPECT_EQ(e.painel().corFundo, kSemCor);
    e.Desfazer();
    EXPECT_EQ(e.layout().Itens[0].CorFundo, 0x00FFFF);

    // No answer was queued, so the dialog counts as cancelled. It opened on the item's current
    // black, and no undo step is left behind.
    e.CorClick(0);  // cancelled
    EXPECT_EQ(dialogos.entries().back().kind, RecordingUserInterface::Entry::Colour);
    EXPECT_EQ(dialogos.entries().back().colour, 0x000000u);
    EXPECT_EQ(e.undo().Tamanho(), 0);
    // The dialog works with red in the highest byte, the reverse of the stored order, so red and
    // blue swap places: 0xFF0000 is stored as 0x0000FF.
    dialogos.answerColour(0xFF0000u);
    e.CorClick(0);
    EXPECT_EQ(e.layout().Itens[0].CorFonte, 0x0000FF);  // red as a Windows colour value
    // The undo above brought the yellow fill back; it is removed again so that the fill dialog has
    // no colour to start from.
    e.CorClick(2);
    dialogos.answerColour(0x0000FFu);
    e.CorClick(1);
    EXPECT_EQ(dialogos.entries().back().colour, 0xFFFFFFu);  // no fill opens on white
    EXPECT_EQ(e.layout().Itens[0].CorFundo, 0xFF0000);
    EXPECT_EQ(e.painel().corFundo, 0xFF0000);
}
