// The layout catalogue of the label window: the folder scan and
// "_layouts.xml", the tab "Layouts disponíveis", the layouts of the store and
// the layout editor's button.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "labels/EtqBanco.h"
#include "labels/app/EtiquetaTeste.h"

using namespace zefra;
using namespace zefra::test;
using namespace zefra::unit_literals;

namespace {

// Fixture that drives the label logic without a real window: l is the logic, and c answers for the
// controls. Each test first puts its files in the folder and its layouts in the store, then calls
// abre(), which makes the first scan.
class Layouts : public EtiquetaTeste {
protected:
    void SetUp() override {
        EtiquetaTeste::SetUp();
        // The folder has to exist before arquivo() writes into it.
        QDir().mkpath(pasta());
    }
    static QString pasta() { return TEtiqNovoLogica::pPathEtiqueta(); }
    static void arquivo(const QString& nome) { writeFile(pasta() + nome, "<TfrxReport/>"); }
    static bool existe(const QString& nome) { return QFileInfo::exists(pasta() + nome); }
    // Saves a small one-column layout in the store of the editor and returns its number. The Id is
    // read after the save, which fills it in; the combo carries the same number as the data of its
    // item.
    int noBanco(const QString& nome) {
        TEtqBanco banco(TEtiqNovoLogica::EtqBanco());
        TLayoutEtq layout;
        layout.Nome = nome;
        layout.Larg = 40_mm;
        layout.Alt = 25_mm;
        layout.Colunas = 1;
        banco.SalvaLayout(layout);
        return layout.Id;
    }
    // arquivo=ativo of every record of "_layouts.xml", as the file holds them.
    QStringList catalogo() {
        TClientDataSet lido;
        // A dataset of its own is loaded from disk, so the tests see what was saved and not what
        // dm.CDSLayout holds in memory.
        lido.LoadFromFile(TEtiqNovoLogica::pXMLConfig());
        QStringList out;
        for (lido.First(); !lido.Eof(); lido.Next())
            out << lido.FieldByName("arquivo").AsString() + "=" +
                       lido.FieldByName("ativo").AsString();
        return out;
    }
    QStringList inativos() { return c.itensLista("ckLayoutINATIVO"); }
    QStringList ativos() { return c.itensLista("ckLayoutATIVO"); }
};

}  // namespace

TEST_F(Layouts, FirstScanOfTheFolder) {
    // Of these eight names five pass. The two with accents or brackets fail on their characters,
    // leia.txt on its extension, and the directory named pasta.fr3 below is no file.
    for (const char* n : {"A.fr3", "B_INATIVO.fr3", "C.fr3", "Preço (novo).fr3", "Gôndola.fr3",
                          "Caixa 2 - grande.fr3", "copia.FR3.bak", "leia.txt"})
        arquivo(QString::fromUtf8(n));
    QDir().mkpath(pasta() + "pasta.fr3");
    const int id = noBanco("Prateleira");
    abre();
    // Names with symbols or accents are never listed; blanks and hyphens pass,
    // the pattern ignores case and allows a further extension.
    EXPECT_EQ(c.itens("cbLayout"), (QStringList{"[Meu] Prateleira", "A.fr3", "C.fr3",
                                                "Caixa 2 - grande.fr3", "copia.FR3.bak"}));
    EXPECT_EQ(c.dadoItem("cbLayout", 0), id);
    // Nothing is chosen in advance; the user has to pick a layout.
    EXPECT_EQ(c.indice("cbLayout"), -1);
    EXPECT_EQ(inativos(), QStringList{"B_INATIVO.fr3"});
    EXPECT_EQ(ativos(), (QStringList{"A.fr3", "C.fr3", "Caixa 2 - grande.fr3", "copia.FR3.bak"}));
    // The file carries the plain name from now on; the catalogue keeps the old one.
    EXPECT_TRUE(existe("B.fr3"));
    EXPECT_FALSE(existe("B_INATIVO.fr3"));
    EXPECT_EQ(catalogo(), (QStringList{"A.fr3=S", "B_INATIVO.fr3=N", "C.fr3=S",
                                       "Caixa 2 - grande.fr3=S", "copia.FR3.bak=S"}));
    TClientDataSet& cat = *dm.CDSLayout;
    // File names are looked up without regard to case, so a.FR3 finds the record of A.fr3. The
    // values below are what a newly found file starts with.
    ASSERT_TRUE(cat.Locate("arquivo", FieldValue("a.FR3"), loCaseInsensitive));
    EXPECT_EQ(cat.FieldByName("nome").AsString(), "A.fr3");
    EXPECT_EQ(cat.FieldByName("tipo").AsString(), "P");
    EXPECT_EQ(cat.FieldByName("ean_vazio").AsString(), "SIM");
    EXPECT_EQ(cat.FieldByName("gerar_serie").AsString(), "NAO");
    EXPECT_EQ(cat.FieldByName("margem_esq").AsString(), "0");

    // The next scan: B.fr3 is a new, used layout; the old name, gone, stays "N".
    l->pCarregarLayouts();
    EXPECT_TRUE(c.itens("cbLayout").contains("B.fr3"));
    EXPECT_EQ(inativos(), QStringList{});
    EXPECT_TRUE(catalogo().contains("B_INATIVO.fr3=N"));
    EXPECT_TRUE(catalogo().contains("B.fr3=S"));
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();
}

// Taking the suffix off X_inativo.fr3 would give X.fr3, which is taken. The rename is then left
// out and both files keep their contents, each in its own list. The suffix counts in lower case
// too.
TEST_F(Layouts, AnInactiveCopyNeverReplacesAFile) {
    writeFile(pasta() + "X.fr3", "novo");
    writeFile(pasta() + "X_inativo.fr3", "antigo");
    abre();
    EXPECT_EQ(readFile(pasta() + "X.fr3"), "novo");
    EXPECT_EQ(readFile(pasta() + "X_inativo.fr3"), "antigo");
    EXPECT_EQ(inativos(), QStringList{"X_inativo.fr3"});
    EXPECT_EQ(ativos(), QStringList{"X.fr3"});
}

TEST_F(Layouts, MovingBetweenTheListsKeepsTheRecord) {
    for (const char* n : {"A.fr3", "B.fr3", "C.fr3"}) arquivo(n);
    abre();
    // Opening the layout tab hides the items page and shrinks the layout panel to a height of 1.
    // Leaving it through a move between the lists restores both, as checked further down.
    l->bConfigLayoutClick();
    EXPECT_TRUE(c.abaVisivel("PC", 4));
    EXPECT_EQ(c.paginaAtiva("PC"), 4);
    EXPECT_FALSE(c.abaVisivel("PC", 0));
    EXPECT_EQ(c.altura("pLayout"), 1);

    TClientDataSet& cat = *dm.CDSLayout;
    ASSERT_TRUE(cat.Locate("arquivo", FieldValue("B.fr3")));
    // Two fields get values that differ from the defaults, so a record deleted and made anew by a
    // move would be noticed.
    cat.Edit();
    cat.FieldByName("texto_fixo").setAsString("Promoção");
    // Raw currency counts ten-thousandths: 25000 is 2.5, read back below as "2,5".
    cat.FieldByName("margem_esq").setAsCurrency(Currency::fromRaw(25000));
    cat.Post();
    l->labLayoutsAtivosClick();
    EXPECT_TRUE(c.itemMarcado("ckLayoutATIVO", 0) && c.itemMarcado("ckLayoutATIVO", 2));
    // The marks are cleared first, so that the move takes exactly B and C and leaves A.
    l->labLayoutsAtivosDesmClick();
    EXPECT_FALSE(c.itemMarcado("ckLayoutATIVO", 0));
    c.setItemMarcado("ckLayoutATIVO", 1, true);  // B
    c.setItemMarcado("ckLayoutATIVO", 2, true);  // C
    l->bLayoutDesativarClick();
    EXPECT_EQ(ativos(), QStringList{"A.fr3"});
    EXPECT_EQ(inativos(), (QStringList{"B.fr3", "C.fr3"}));
    EXPECT_EQ(c.itens("cbLayout"), QStringList{"A.fr3"});
    EXPECT_TRUE(c.abaVisivel("PC", 0));  // back on the items
    EXPECT_EQ(c.paginaAtiva("PC"), 0);
    EXPECT_FALSE(c.abaVisivel("PC", 4));
    EXPECT_EQ(c.altura("pLayout"), 162);

    // The way back marks both inactive layouts and activates them; the lists must then look as
    // they did at the start.
    l->labLayoutsInativosClick();
    l->bLayoutAtivarClick();
    EXPECT_EQ(ativos(), (QStringList{"A.fr3", "B.fr3", "C.fr3"}));
    ASSERT_TRUE(cat.Locate("arquivo", FieldValue("B.fr3")));
    EXPECT_EQ(cat.FieldByName("texto_fixo").AsString(), "Promoção");
    EXPECT_EQ(cat.FieldByName("margem_esq").AsString(), "2,5");
    EXPECT_EQ(catalogo(), (QStringList{"A.fr3=S", "B.fr3=S", "C.fr3=S"}));

    // A used file deleted from the folder leaves the combo; its record stays.
    QFile::remove(pasta() + "C.fr3");
    l->pCarregarLayouts();
    EXPECT_EQ(c.itens("cbLayout"), (QStringList{"A.fr3", "B.fr3"}));
    EXPECT_TRUE(catalogo().contains("C.fr3=N"));
    EXPECT_FALSE(inativos().contains("C.fr3"));
}

TEST_F(Layouts, AnUnreadableCatalogueIsKeptAsideAndMadeAgain) {
    arquivo("A.fr3");
    // The XML breaks off after its first tags, so loading fails. The broken text must survive
    // under the added extension ".invalido", while a new catalogue is built from the folder with
    // the files as used.
    writeFile(TEtiqNovoLogica::pXMLConfig(), "<DATAPACKET Version=\"2.0\"><METADATA>");
    abre();
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith("O catálogo de layouts " + TEtiqNovoLogica::pXMLConfig() +
                                          " não pôde ser lido:"));
    EXPECT_TRUE(mensagens()[0].endsWith(" e o catálogo foi refeito a partir da pasta."));
    EXPECT_EQ(readFile(TEtiqNovoLogica::pXMLConfig() + ".invalido"),
              "<DATAPACKET Version=\"2.0\"><METADATA>");
    EXPECT_EQ(catalogo(), QStringList{"A.fr3=S"});
    EXPECT_EQ(c.itens("cbLayout"), QStringList{"A.fr3"});
}

TEST_F(Layouts, AStoreThatCannotBeReadIsToldOnce) {
    arquivo("A.fr3");
    // A file of plain letters is no database. The failure costs one message and the store's
    // layouts, not the whole list.
    writeFile(TEtiqNovoLogica::EtqBanco(), QByteArray(4096, 'x'));
    abre();
    ASSERT_EQ(mensagens().size(), 1) << mensagens().join(" | ").toStdString();
    EXPECT_TRUE(
        mensagens()[0].startsWith("Os layouts criados no editor não puderam ser listados:\r"));
    EXPECT_EQ(c.itens("cbLayout"), QStringList{"A.fr3"});  // the files are still offered
}

TEST_F(Layouts, TheEditorButtonSelectsTheLayoutItReturns) {
    arquivo("Z.fr3");
    noBanco("Caixa");
    abre();
    // The position is looked up by name because store layouts stand before the files.
    c.setIndice("cbLayout", int(c.itens("cbLayout").indexOf("Z.fr3")));
    int novo = 0;
    // The editor is replaced by a function that checks what it is handed and saves a layout during
    // the call. The button must therefore read the store again afterwards, or the returned number
    // would match no item.
    l->abreEditor = [&](TClientDataSet* dados, const QString& banco, const QString&, int id) {
        EXPECT_EQ(dados, dm.CDSPrint);
        EXPECT_EQ(banco, TEtiqNovoLogica::EtqBanco());
        EXPECT_EQ(id, 0);
        novo = noBanco("Bandeja");
        return novo;
    };
    l->bEditorLayoutClick();
    EXPECT_EQ(mensagens(), QStringList{"Editor de etiquetas em fase de homologação\r\nSujeito a "
                                       "modificações sem aviso prévio \r\n(Versão Beta)"});
    // The new layout sorts before "[Meu] Caixa" and takes position 0, so the selection has to
    // follow the number and not the old position.
    EXPECT_EQ(c.itens("cbLayout"), (QStringList{"[Meu] Bandeja", "[Meu] Caixa", "Z.fr3"}));
    EXPECT_EQ(txt("cbLayout"), "[Meu] Bandeja");
    EXPECT_EQ(c.dadoItem("cbLayout", 0), novo);

    // Nothing chosen in the editor: the choice made before stays.
    l->abreEditor = [](TClientDataSet*, const QString&, const QString&, int) { return 0; };
    c.setIndice("cbLayout", 2);
    l->bEditorLayoutClick();
    EXPECT_EQ(txt("cbLayout"), "Z.fr3");
}
