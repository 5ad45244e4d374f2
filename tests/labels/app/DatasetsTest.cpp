// The label datasets of the data module, the typed item list and the reset
// between searches.
#include "labels/app/EtiquetaTeste.h"
#include "platform/regional/Regional.h"

using namespace zefra;
using namespace zefra::test;

namespace {

// Goes through the field definitions, which are there while the dataset is still closed, so names
// and their order can be checked before any CreateDataSet.
QStringList nomes(const TClientDataSet& ds) {
    QStringList out;
    for (const TFieldDef& d : ds.FieldDefs()) out << d.Name;
    return out;
}

// Each pair goes through setValue, in the order written. A pair with an empty value therefore
// leaves no entry in the list, which the tests below depend on.
ListaNomeValor lista(std::initializer_list<std::pair<const char*, const char*>> itens) {
    ListaNomeValor l;
    for (const auto& [n, v] : itens) l.setValue(QString::fromLatin1(n), QString::fromUtf8(v));
    return l;
}

}  // namespace

TEST(DatasetsEtiqueta, ItemRowsKeepTheirFieldOrderKindsAndFormats) {
    TDM dm;
    const QStringList campos = nomes(*dm.CDSProduto);
    // The positions below count on this total: mid(43) gives exactly four names because 47 - 43 =
    // 4. Order matters because AppendRecord fills fields by position, so a field added in the
    // middle would shift the values of such calls.
    ASSERT_EQ(campos.size(), 47);
    EXPECT_EQ(campos.mid(0, 6), (QStringList{"IDItemOmie", "QtdEtq", "PROquantidade",
                                             "PROcodigo_produto", "PROcodigo_nf", "PROdescricao"}));
    EXPECT_EQ(campos.mid(43),
              (QStringList{"PROAux1", "PRONumPedCompra", "PROItePedCompra", "PRONumFCI"}));
    EXPECT_EQ(campos.indexOf("PROvalortab2"), 18);
    EXPECT_EQ(campos.indexOf("PROauxLOTE"), 26);
    // Closed until the first search, and the formats outlive a re-creation.
    EXPECT_FALSE(dm.CDSProduto->Active());
    dm.CDSProduto->CreateDataSet();
    dm.CDSProduto->CreateDataSet();
    struct Caso {
        const char* campo;
        TFieldType tipo;
        int tamanho;
        const char* formato;
    };
    // Size is the length of a text field and stays 0 for the other kinds. The two dates differ in
    // kind: PROauxFABRICACAO is a real date, while PROauxVALIDADE is text of at most 10
    // characters.
    for (const Caso& k :
         {Caso{"PROquantidade", ftCurrency, 0, "#,,0"},
          Caso{"PROvalor_unitario", ftCurrency, 0, "#,0.00"},
          Caso{"PROpeso_liq", ftCurrency, 0, "#,0.000"},
          Caso{"PROdescr_detalhada", ftString, 2048, ""}, Caso{"PROauxFABRICACAO", ftDate, 0, ""},
          Caso{"PROauxVALIDADE", ftString, 10, ""}, Caso{"PROcaractVOLUMES", ftInteger, 0, ""},
          Caso{"AUXpreco_de", ftCurrency, 0, "#,0.00"}}) {
        const TField& f = dm.CDSProduto->FieldByName(QString::fromLatin1(k.campo));
        EXPECT_EQ(f.DataType(), k.tipo) << k.campo;
        EXPECT_EQ(f.Size(), k.tamanho) << k.campo;
        EXPECT_EQ(f.DisplayFormat(), QString::fromLatin1(k.formato)) << k.campo;
    }

    EXPECT_EQ(nomes(*dm.CDSParcelas), (QStringList{"numero", "vencimento", "valor"}));
    EXPECT_EQ(nomes(*dm.CDSImagens),
              (QStringList{"codigo_produto", "codigo", "Seq", "url", "arquivo_local"}));
    EXPECT_EQ(nomes(*dm.CDSCaract).size(), 11);
    EXPECT_EQ(nomes(*dm.CDSTabItens),
              (QStringList{"ITEcodtab", "ITEcodigo_omie", "ITEcodigo", "ITEvalor"}));
    EXPECT_EQ(nomes(*dm.CDSLayout).size(), 15);
    EXPECT_EQ(nomes(*dm.CDSLayout).last(), "ativo");
}

class ListaTipada : public EtiquetaTeste {};

TEST_F(ListaTipada, EachLetterConvertsAndAnEmptyValueNeverOverwrites) {
    dm.CDSProduto->CreateDataSet();
    l->pCDSproduto("APPEND", lista({{"S-PROdescricao", "Cabo azul"},
                                    {"I-QtdEtq", "3"},
                                    {"C-PROquantidade", "12,5"},
                                    {"D-PROauxFABRICACAO", "05/11/2026"},
                                    {"S-PROdtinclusaoOP", "01/12/2026"},
                                    {"X-PROcodigo", "ignorado"},
                                    {"S-PROean", ""}}));
    TClientDataSet& p = *dm.CDSProduto;
    EXPECT_EQ(p.FieldByName("PROdescricao").AsString(), "Cabo azul");
    EXPECT_EQ(p.FieldByName("QtdEtq").AsInteger(), 3);
    // Currency keeps four decimals as a scaled integer, so "12,5" becomes 12.5 x 10000 = 125000.
    EXPECT_EQ(p.FieldByName("PROquantidade").AsCurrency(), Currency::fromRaw(125000));
    EXPECT_EQ(p.FieldByName("PROauxFABRICACAO").AsDate(), QDate(2026, 11, 5));
    // The S letter also works on a date field: the text is read day first, so "01/12/2026" is 1
    // December and not 12 January.
    EXPECT_EQ(p.FieldByName("PROdtinclusaoOP").AsDate(), QDate(2026, 12, 1));
    EXPECT_TRUE(p.FieldByName("PROcodigo").IsNull());
    // The list's own setter drops an empty value: the field stays null.
    EXPECT_TRUE(p.FieldByName("PROean").IsNull());

    // Field names compare without regard to case; an edit keeps what it is not given.
    l->pCDSproduto("EDIT", lista({{"S-proAUXlote", "L9"}, {"S-PROdescricao", ""}}));
    EXPECT_EQ(p.FieldByName("PROauxLOTE").AsString(), "L9");
    EXPECT_EQ(p.FieldByName("PROdescricao").AsString(), "Cabo azul");
    EXPECT_EQ(p.RecordCount(), 1);
}

TEST_F(ListaTipada, AValueItsKindCannotTakeLeavesTheRowAsItWas) {
    dm.CDSProduto->CreateDataSet();
    // The good code comes before the bad count on purpose, so the conversion fails when the new
    // row may already hold a value.
    EXPECT_THROW(l->pCDSproduto("APPEND", lista({{"S-PROcodigo", "P1"}, {"I-QtdEtq", "dois"}})),
                 EConvertError);
    EXPECT_EQ(dm.CDSProduto->RecordCount(), 0);
    // The exception must not leave the dataset in insert state, or the half-filled row could still
    // be posted by a later move or edit.
    EXPECT_EQ(dm.CDSProduto->State(), dsBrowse);
    // Closed: nothing to write to.
    dm.CDSProduto->Close();
    l->pCDSproduto("APPEND", lista({{"S-PROcodigo", "P1"}}));
    EXPECT_FALSE(dm.CDSProduto->Active());
}

class Reset : public EtiquetaTeste {
protected:
    // Zero labels is the state in which the "selected only" filter hides a row, and the last test
    // needs that.
    void linha(const char* codigo) {
        l->pCDSproduto("APPEND", lista({{"S-PROcodigo", codigo}, {"I-QtdEtq", "0"}}));
    }
};

TEST_F(Reset, TheClearBoxDecidesWhetherRowsStayButInstalmentsNeverDo) {
    c.setMarcado("ckLimpar", true);
    l->pCriaDATASET();
    linha("A");
    // AppendRecord gives the values by position: numero, vencimento, valor.
    dm.CDSParcelas->AppendRecord({1, QDate(2027, 1, 1), Currency(10)});
    c.setTexto("entPEDIDO", "1287");
    c.setTexto("entTOTAL_NFE", "230");
    l->pCriaDATASET();
    EXPECT_EQ(dm.CDSProduto->RecordCount(), 0);
    EXPECT_EQ(dm.CDSParcelas->RecordCount(), 0);
    EXPECT_EQ(txt("entPEDIDO"), "");
    EXPECT_EQ(txt("entTOTAL_NFE"), "230");  // the invoice total keeps its text

    c.setMarcado("ckLimpar", false);
    linha("B");
    dm.CDSParcelas->AppendRecord({1, QDate(2027, 1, 1), Currency(10)});
    // The box is clear now, so this call must keep B, and C then joins it. The instalment goes all
    // the same, since those rows are emptied whatever the box says.
    l->pCriaDATASET();
    linha("C");
    EXPECT_EQ(col("PROcodigo"), (QStringList{"B", "C"}));
    EXPECT_EQ(dm.CDSParcelas->RecordCount(), 0);
}

TEST_F(Reset, TheResetShowsEveryNewRowAndTheFilterLabelSaysSo) {
    c.setMarcado("ckLimpar", false);
    l->pCriaDATASET();
    linha("A");
    l->labFiltroSelectClick();
    ASSERT_EQ(txt("labFiltroSelect"), "Mostrar todos");
    EXPECT_EQ(dm.CDSProduto->RecordCount(), 0);  // A has no labels
    l->pCriaDATASET();
    linha("B");
    // If the filter outlived the reset, B would vanish as soon as it was posted, because it has no
    // labels either. A is listed again for the same reason.
    EXPECT_FALSE(dm.CDSProduto->Filtered());
    EXPECT_EQ(txt("labFiltroSelect"), "Filtrar só selecionados");
    EXPECT_EQ(col("PROcodigo"), (QStringList{"A", "B"}));
}
