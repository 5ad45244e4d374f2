/*
 * Runs the label editor's history, export and import commands through scripted dialogs and checks
 * the screen, the store and the files on disk. Typically a test stores layouts with guarda, opens
 * an editor on one with abre, queues the dialog answers and only then clicks, because a click uses
 * its answers before it returns. Results are read back in three places: e.layout() for the screen,
 * carrega for the store and dialogos for what the user was told. Store, dialogs and folder are
 * shared within a test, so later steps build on what earlier ones left.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "labels/LayoutTexto.h"
#include "labels/editor/ArquivoEtq.h"
#include "labels/editor/EditorTeste.h"
#include "support/TestSupport.h"

using namespace zefra;
using zefra::test::Editor;
using zefra::test::itemEm;
using zefra::test::layoutDe;

namespace {

class Arquivos : public Editor {
protected:
    // Takes raw bytes rather than text, so a test can write a NUL or invalid UTF-8, and returns
    // the full path to hand to importa.
    QString arquivo(const QString& nome, const QByteArray& bytes) {
        const QString caminho = pasta.filePath(nome);
        test::writeFile(caminho, bytes);
        return caminho;
    }
    // Imports a file chosen in the open dialog.
    void importa(EditorEtiqueta& e, const QString& caminho) {
        // The answer has to be queued before the click, because btImportarClick opens the dialog
        // and reads the file before it returns.
        dialogos.answerFiles({caminho});
        e.btImportarClick();
    }
    // Puts the signature line before the body and encodes both as UTF-8 without a BOM. Exported
    // files start with one, so these tests import both forms.
    static QByteArray etq(const QString& corpo) { return ("[ETQLAYOUT1]\r\n" + corpo).toUtf8(); }
};

}  // namespace

// History needs two saves: guarda stores the old layout and the second save turns it into a
// version. The two differ in name, size, paper and items, so a field that the restore or the undo
// forgets shows up in the comparisons.
TEST_F(Arquivos, RestoringAVersionCanBeUndoneWholly) {
    TLayoutEtq antigo = layoutDe(QStringLiteral("Antigo"), 50, 30);
    antigo.PapelLarg = Millimetres(60);
    antigo.Itens = {itemEm(tiTexto, 1, 1, 20, 5)};
    const int id = guarda(antigo);
    TLayoutEtq atual = carrega(id);
    atual.Nome = QStringLiteral("Atual");
    atual.Larg = Millimetres(100);
    atual.Alt = Millimetres(50);
    atual.PapelLarg = Millimetres(0);
    atual.Itens = {itemEm(tiRetangulo, 5, 5, 40, 20), itemEm(tiLinha, 5, 30, 40, 0.5)};
    {
        TEtqBanco b(banco);
        b.SalvaLayout(atual);
    }
    EditorEtiqueta& e = abre(id);
    const TLayoutEtq mostrado = e.layout();
    // Item 1 exists in the current layout but not in the old version, which has a single item. A
    // selection kept through the restore would point past the end.
    e.Seleciona(1);

    // Only the replaced state counts as a version; the layout on the screen is not listed.
    const TListaEtq versoes = e.btHistoricoClick();
    ASSERT_EQ(versoes.size(), 1);
    EXPECT_TRUE(versoes[0].texto.startsWith(QStringLiteral("Versão 1  -  ")));
    dialogos.answerMessage(MsgResult::No);
    e.HistoricoClick(versoes[0].id);
    EXPECT_EQ(e.layout(), mostrado);

    // Nothing is queued this time and the restore goes ahead: an unscripted question counts as
    // agreed.
    e.HistoricoClick(versoes[0].id);
    EXPECT_EQ(dialogos.lastMessage(),
              QStringLiteral("Restaurar esta versão? O layout na tela será substituído por ela.\n"
                             "Para confirmar de forma definitiva, clique em Salvar depois."));
    EXPECT_EQ(e.layout().Nome, QStringLiteral("Atual"));  // the current name stays
    EXPECT_EQ(e.layout().Id, id);
    EXPECT_DOUBLE_EQ(e.layout().Larg.mm(), 50);
    EXPECT_DOUBLE_EQ(e.layout().PapelLarg.mm(), 60);
    EXPECT_EQ(e.layout().Itens, antigo.Itens);
    EXPECT_EQ(e.sel(), -1);
    // Restoring changes the screen alone, so the layout is modified until the user saves it.
    EXPECT_TRUE(e.modificado());
    // The boxes must follow the model, because DimAlterada receives them all together and would
    // otherwise bring the old width of 100 back.
    EXPECT_EQ(e.config().edLarg, QStringLiteral("50"));
    EXPECT_EQ(carrega(id), mostrado);  // nothing stored

    // Undo gives back exactly what was shown, size and paper included.
    EXPECT_TRUE(e.TeclaCanvas(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(e.layout(), mostrado);
    EXPECT_EQ(e.config().edLarg, QStringLiteral("100"));
    // At zoom 7 with 48 pixels of margin in all: 100 x 7 + 48 = 748 and 50 x 7 + 48 = 398.
    EXPECT_EQ(e.TamanhoDoCanvas(), QSize(748, 398));

    // A version that cannot be read says so and changes nothing.
    e.HistoricoClick(987654);
    EXPECT_EQ(dialogos.lastMessage(), QStringLiteral("Não foi possível ler essa versão."));
    EXPECT_EQ(e.layout(), mostrado);

    // A layout saved once has replaced nothing, so its history is empty and the click explains
    // why.
    EditorEtiqueta& novo = abre(guarda(layoutDe(QStringLiteral("Sem história"), 50, 30)));
    EXPECT_TRUE(novo.btHistoricoClick().isEmpty());
    EXPECT_EQ(dialogos.lastMessage(),
              QStringLiteral("Este layout ainda não tem versões anteriores.\nElas são guardadas "
                             "automaticamente cada vez que você salva uma alteração."));
}

TEST_F(Arquivos, ExportWritesTheScreensLayoutAsUtf8WithABom) {
    TLayoutEtq l = layoutDe(QStringLiteral("Caixa 10/20"), 100, 150);
    l.Itens = {itemEm(tiTexto, 1, 1, 20, 5)};
    EditorEtiqueta& e = abre(guarda(l));
    // Changes the height to 140 on the screen without saving it. The lambda runs at once and
    // passes a full copy of the boxes with one of them replaced.
    e.DimAlterada([&] {
        TelaConfig t = e.config();
        t.edAlt = QStringLiteral("140");
        return t;
    }());
    const QString destino = pasta.filePath(QStringLiteral("saida.etq"));
    dialogos.answerFiles({destino});
    e.btExportarClick();
    // The record holds file dialogs and messages in the order they came, and the save dialog was
    // the first of this test.
    const FileDialogRequest& pedido = dialogos.entries().front().request;
    EXPECT_EQ(pedido.fileName, QStringLiteral("Caixa 10_20.etq"));
    EXPECT_EQ(pedido.defaultExt, QStringLiteral("etq"));
    EXPECT_EQ(pedido.filter,
              QStringLiteral("Layout de etiqueta (*.etq)|*.etq|Todos os arquivos (*.*)|*.*"));
    const QByteArray bytes = test::readFile(destino);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF[ETQLAYOUT1]\r\n"));
    // mid(3) skips the three bytes of the BOM; the rest must be exactly the text form of the
    // layout on the screen.
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), LayoutParaTexto(e.layout()));  // unsaved edits too
    EXPECT_EQ(dialogos.lastMessage(),
              QStringLiteral("Layout exportado. Imagens fixas não vão dentro do arquivo: no outro "
                             "computador elas precisam estar na mesma pasta."));

    // A write that cannot happen leaves nothing behind.
    const QString semPasta = pasta.filePath(QStringLiteral("nao/existe/saida.etq"));
    dialogos.answerFiles({semPasta});
    e.btExportarClick();
    EXPECT_TRUE(
        dialogos.lastMessage().startsWith(QStringLiteral("Não foi possível gravar o arquivo:\n")));
    EXPECT_FALSE(QFile::exists(semPasta));
    dialogos.answerFiles({pasta.path()});  // a folder
    e.btExportarClick();
    EXPECT_TRUE(
        dialogos.lastMessage().startsWith(QStringLiteral("Não foi possível gravar o arquivo:\n")));
    // The folder still holds just ZFetiq.dat and the first export, so neither failed write left a
    // partial or temporary file.
    QStringList restam = QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    restam.sort();
    EXPECT_EQ(restam, (QStringList{"ZFetiq.dat", "saida.etq"}));
    // Each of the nine characters that Windows forbids in file names becomes one underscore, and
    // the extension is added.
    EXPECT_EQ(NomeArquivoEtq(QStringLiteral("a\"b*c/d:e<f>g?h\\i|j")),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j.etq"));
}

TEST_F(Arquivos, ImportStoresTheLayoutAtOnceUnderAFreeName) {
    TLayoutEtq l = layoutDe(QStringLiteral("Gôndola"), 50, 30);
    l.Itens = {itemEm(tiTexto, 1, 1, 20, 5), itemEm(tiBarras, 1, 10, 30, 10)};
    EditorEtiqueta& e = abre(guarda(l));
    const QString destino = pasta.filePath(QStringLiteral("g.etq"));
    dialogos.answerFiles({destino});
    e.btExportarClick();

    importa(e, destino);
    EXPECT_EQ(dialogos.lastMessage(), QStringLiteral("Layout importado como \"Gôndola 2\"."));
    EXPECT_EQ(dialogos.entries().back().msgKind, MsgKind::Information);
    EXPECT_EQ(e.layout().Nome, QStringLiteral("Gôndola 2"));
    EXPECT_EQ(e.layout().Itens, l.Itens);
    // The import has already stored the layout, so there is nothing left to save and the store
    // equals the screen.
    EXPECT_FALSE(e.modificado());
    EXPECT_EQ(carrega(e.IdSelecionado()), e.layout());
    EXPECT_EQ(e.listaLayouts().size(), 2);
    // The file still says "Gôndola". That name and "Gôndola 2" are both taken by now, so the
    // number goes on to 3.
    importa(e, destino);
    EXPECT_EQ(e.layout().Nome, QStringLiteral("Gôndola 3"));

    // An empty name, and no dataset in the way: "Layout importado".
    importa(e, arquivo(QStringLiteral("vazio.etq"), etq("nome=  \r\nlarg=40\r\nalt=20\r\n")));
    // The name in the file is two spaces, which counts as empty. The fallback name is free, so it
    // gets no number.
    EXPECT_EQ(e.layout().Nome, QStringLiteral("Layout importado"));
    EXPECT_DOUBLE_EQ(e.layout().Larg.mm(), 40);
}

TEST_F(Arquivos, ImportNamesTheFieldsThisSystemLacks) {
    // The dataset gives the editor its field list, against which the names in the file are
    // checked.
    dados = test::linhasDeImpressao(1);
    EditorEtiqueta& e = abre(0, dados.get());
    // Each item tests one rule. CampoX is unknown. The second item has a known field but an active
    // condition on the unknown OutroY. The third repeats CampoX in another case and has its
    // condition switched off, so it adds nothing to the list. PROEAN matches a known field because
    // case is ignored.
    importa(e, arquivo(QStringLiteral("campos.etq"),
                       etq("nome=Campos\r\nlarg=50\r\nalt=30\r\n"
                           "[ITEM]\r\ncampo=CampoX\r\n"
                           "[ITEM]\r\ncampo=PROdescricao\r\ncond_tipo=1\r\ncond_campo=OutroY\r\n"
                           "[ITEM]\r\ncampo=campox\r\ncond_tipo=0\r\ncond_campo=Ignorado\r\n"
                           "[ITEM]\r\ntipo=2\r\ncampo=PROEAN\r\n")));
    EXPECT_EQ(dialogos.lastMessage(),
              QStringLiteral("Layout importado como \"Campos\".\n\nAtenção: estes campos não "
                             "existem neste sistema e sairão em branco:\nCampoX, OutroY"));
    EXPECT_EQ(dialogos.entries().back().msgKind, MsgKind::Warning);
    // Items with unknown fields are kept, not dropped; the warning is all that happens to them.
    EXPECT_EQ(e.layout().Itens.size(), 4);

    // The only unknown name is a condition field of an item without a condition.
    importa(e,
            arquivo(QStringLiteral("sem.etq"),
                    etq("nome=Sem aviso\r\nlarg=50\r\nalt=30\r\n"
                        "[ITEM]\r\ncampo=PROcodigo\r\ncond_tipo=0\r\ncond_campo=Inexistente\r\n")));
    EXPECT_EQ(dialogos.lastMessage(), QStringLiteral("Layout importado como \"Sem aviso\"."));
}

TEST_F(Arquivos, FilesThatAreNoLayoutStoreNothing) {
    EditorEtiqueta& e = abre(guarda(layoutDe(QStringLiteral("Único"), 50, 30)));
    const int antes = e.IdSelecionado();
    // An empty mensagem marks a path that cannot be read; there the message goes on after a fixed
    // first line, so just its start is compared. The other files are read and then refused: no
    // signature line, a NUL byte, bytes that are not UTF-8, a width of zero. The NUL needs the
    // explicit length: 14 + 9 + 8 = 31 bytes of text come first, so byte 32 is the NUL, where a
    // plain literal would have ended before it.
    struct Caso {
        QString caminho;
        QString mensagem;
    } casos[] = {
        {arquivo(QStringLiteral("texto.etq"), "Isto é uma lista de compras\r\n"),
         QStringLiteral("Este arquivo não é um layout de etiqueta válido.")},
        {arquivo(QStringLiteral("binario.etq"),
                 QByteArray("[ETQLAYOUT1]\r\nlarg=50\r\nalt=30\r\n\x00\x01\x02", 32)),
         QStringLiteral("Este arquivo não é um layout de etiqueta válido.")},
        {arquivo(QStringLiteral("latin1.etq"),
                 "[ETQLAYOUT1]\r\nnome=Gr\xF4ndola\r\nlarg=50\r\nalt=30\r\n"),
         QStringLiteral("Este arquivo não é um layout de etiqueta válido.")},
        {arquivo(QStringLiteral("zero.etq"), etq("nome=Zero\r\nlarg=0\r\nalt=30\r\n")),
         QStringLiteral("Este arquivo não é um layout de etiqueta válido.")},
        {pasta.filePath(QStringLiteral("sumiu.etq")), QString()},
        {pasta.path(), QString()},
    };
    for (const Caso& c : casos) {
        importa(e, c.caminho);
        if (c.mensagem.isEmpty())
            EXPECT_TRUE(dialogos.lastMessage().startsWith(
                QStringLiteral("Não foi possível ler o arquivo:\n")))
                << dialogos.lastMessage().toStdString();
        else
            EXPECT_EQ(dialogos.lastMessage(), c.mensagem) << c.caminho.toStdString();
        EXPECT_EQ(dialogos.entries().back().msgKind, MsgKind::Error);
        EXPECT_EQ(e.listaLayouts().size(), 1);
        EXPECT_EQ(e.IdSelecionado(), antes);
    }
    // Cancelling the dialog, or the save question, reads nothing.
    dialogos.clear();
    e.btImportarClick();
    EXPECT_TRUE(dialogos.messages().isEmpty());

    // A store that cannot take the layout: nothing changes on the screen.
    quebraGravacao();
    importa(e, arquivo(QStringLiteral("bom.etq"),
                       etq("nome=Bom\r\nlarg=50\r\nalt=30\r\n[ITEM]\r\ntipo=1\r\ntexto=x\r\n")));
    EXPECT_TRUE(
        dialogos.lastMessage().startsWith(QStringLiteral("Falha ao gravar o layout importado:\n")));
    EXPECT_EQ(e.listaLayouts().size(), 1);
    EXPECT_EQ(e.IdSelecionado(), antes);
    EXPECT_EQ(e.layout(), carrega(antes));
}
