/*
 * Drives the label editor's real window with clicks, keys and menu actions, and checks the outcome
 * both in its widgets and in the logic object behind them. A test usually stores a layout with
 * guarda, opens it with mostra, then reaches the controls by object name through w. Input given at
 * a widget is checked in logica(), and the reverse, so a broken connection between the two shows
 * up. Message boxes go to dialogos, which records them and gives the answers queued beforehand.
 * The last test leaves mostra aside and goes through EtqAbrirEditor, which returns only when its
 * modal window has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include "labels/editor/CanvasGeometria.h"
#include "labels/editor/EditorTeste.h"
#include "labels/editor/window/UEditorEtiqueta.h"
#include "platform/report/ReportOutput.h"
#include "support/TestSupport.h"
#include "support/WhenModalShown.h"

using namespace zefra;
using zefra::test::Editor;
using zefra::test::itemEm;
using zefra::test::layoutDe;

namespace {

// Adds a real window to the Editor fixture, from which the store path banco, the dialog recorder
// dialogos, the rows in dados and guarda come. Call mostra before w or janela: until then there is
// no window to search.
class Janela : public Editor {
protected:
    // The window shown over the store, on the given layout.
    TFEditorEtiqueta& mostra(int id = 0, TClientDataSet* comDados = nullptr) {
        // A second call in one test replaces the earlier window, so references and control
        // pointers taken from that one must not be used afterwards.
        janela = std::make_unique<TFEditorEtiqueta>();
        janela->Inicializa(comDados, banco, QString(), id);
        janela->show();
        // Keyboard focus needs an active window, and several tests depend on hasFocus or on key
        // events, so the helper waits for activation. It uses EXPECT because the ASSERT macros
        // return without a value, which a function returning a reference cannot do.
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        // Drops what was recorded while opening, so a test sees only the messages it causes
        // itself.
        dialogos.clear();
        return *janela;
    }
    // A control of the window by its name in the form.
    template <typename T>
    T* w(const char* nome) {
        // The search matches both object name and widget class, so a control that changes its
        // class is missed just like a renamed one. The failure message carries the name that was
        // asked for.
        T* c = janela->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    static QStringList itens(const QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    static QStringList textos(const QMenu* m) {
        QStringList l;
        // Packs caption and command number into one string, such as "Duplicar esta etiqueta#1",
        // with "-" for a separator. One list comparison then covers order, wording, grouping and
        // the number the command is chosen by.
        for (const QAction* a : m->actions())
            l << (a->isSeparator() ? QStringLiteral("-") : a->text() + "#" + a->data().toString());
        return l;
    }
    // Destroys the window while the base fixture's members, such as the store path and the dialog
    // recorder, still exist.
    void TearDown() override { janela.reset(); }

    // Owns the window, and is null until mostra runs. After btFechar the object is still here,
    // merely hidden, which is why a test can go on asking it for its state.
    std::unique_ptr<TFEditorEtiqueta> janela;
};

}  // namespace

TEST_F(Janela, TheFormHasTheControlsCaptionsAndMenus) {
    TFEditorEtiqueta& j = mostra();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Editor de Etiquetas"));
    EXPECT_EQ(j.size(), QSize(1280, 760));
    EXPECT_EQ(j.minimumSize(), QSize(1000, 640));
    EXPECT_EQ(j.font().pixelSize(), 12);
    EXPECT_TRUE(j.isModal());
    EXPECT_EQ(w<QSlider>("tbZoom")->minimum(), 3);
    EXPECT_EQ(w<QSlider>("tbZoom")->maximum(), 20);
    // The starting zoom counts pixels per millimetre. Other tests pass this 7 to PxX and PxY and
    // derive canvas sizes from it, so changing the default breaks their numbers too.
    EXPECT_EQ(w<QSlider>("tbZoom")->value(), 7);
    EXPECT_TRUE(w<QCheckBox>("ckGrade")->isChecked());
    EXPECT_TRUE(w<QCheckBox>("ckEncaixe")->isChecked());
    EXPECT_EQ(w<QComboBox>("cbLayout")->maxVisibleItems(), 20);
    EXPECT_EQ(w<QWidget>("pnPropriedades")->width(), 360);
    EXPECT_EQ(w<QLineEdit>("edNome")->toolTip(), QStringLiteral("Dê um nome para esta etiqueta"));
    EXPECT_EQ(w<QLineEdit>("edBusca")->placeholderText(),
              QStringLiteral("Digite para buscar um campo..."));
    EXPECT_EQ(w<QTabWidget>("pcProps")->tabText(0), QStringLiteral("Conteúdo"));
    EXPECT_EQ(w<QTabWidget>("pcProps")->tabText(2), QStringLiteral("Regras"));
    EXPECT_EQ(textos(j.FMenuMais),
              (QStringList{"Duplicar esta etiqueta#1", "Excluir esta etiqueta#2", "-",
                           "Voltar a uma versão anterior...#3", "-",
                           "Importar etiqueta de um arquivo...#4",
                           "Salvar uma cópia em arquivo (exportar)...#5"}));
    // The template at index 2 is the one that MenusReachTheCommands triggers by its data value and
    // that the screenshot program loads with ModeloClick(2).
    EXPECT_EQ(j.FMenuModelos->actions().size(), 6);
    EXPECT_EQ(j.FMenuModelos->actions()[2]->text(), QStringLiteral("Prateleira 100 x 50 mm"));
    EXPECT_EQ(itens(w<QComboBox>("cbRotacao")),
              (QStringList{"0 graus", "90 graus", "180 graus", "270 graus"}));
    EXPECT_EQ(itens(w<QComboBox>("cbEspessura")), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(itens(w<QComboBox>("cbTamanho")).size(), 17);
    EXPECT_EQ(itens(w<QComboBox>("cbCondTipo")).last(),
              QStringLiteral("Somente se o campo for maior que zero"));
    // The expected list is built from the machine's own printers, so the test holds on any
    // computer: first the fixed entry for the system default, then the installed names in the
    // order InstalledPrinters gives them.
    QStringList impressoras{QStringLiteral("(impressora padrão do sistema)")};
    impressoras += report::InstalledPrinters();
    EXPECT_EQ(itens(w<QComboBox>("cbImpressora")), impressoras);
    if (const auto fila = test::pdfPrinter()) {  // the CUPS queue of the test servers
        EXPECT_TRUE(impressoras.contains(fila->first));
    }
    // Empty state: nothing to edit but the import.
    EXPECT_TRUE(w<QLabel>("lblVazio")->isVisible());
    EXPECT_FALSE(w<QPushButton>("btSalvar")->isEnabled());
    EXPECT_FALSE(w<QLineEdit>("edNome")->isEnabled());
    EXPECT_FALSE(j.FMiExportar->isEnabled());
    EXPECT_TRUE(j.FMiImportar->isEnabled());
    EXPECT_FALSE(w<QWidget>("pnConfigCorpo")->isVisible());
    // In a QDialog, Enter pressed in a line edit clicks an autoDefault button, and that property
    // is on by default for buttons inside a dialog. Leaving it on for one button would let Enter
    // in a text box run a command.
    for (QPushButton* b : j.findChildren<QPushButton*>()) EXPECT_FALSE(b->autoDefault());
}

TEST_F(Janela, FillingTheControlsChangesNothingAndTypingDoes) {
    TLayoutEtq l = layoutDe(QStringLiteral("Gôndola"), 50, 30);
    l.Itens = {itemEm(tiTexto, 10, 5, 20, 5)};
    mostra(guarda(l));
    EXPECT_EQ(w<QLineEdit>("edNome")->text(), QStringLiteral("Gôndola"));
    EXPECT_EQ(w<QLineEdit>("edLarg")->text(), QStringLiteral("50"));
    EXPECT_EQ(w<QPushButton>("btSalvar")->text(), QStringLiteral("Salvar"));
    EXPECT_FALSE(w<QPushButton>("btSalvar")->font().bold());
    // At 7 pixels per millimetre the 50 x 30 mm label takes 350 x 210 pixels, and the canvas adds
    // 48 in each direction: 398 x 258. The same 48 explains the later width of 486, which is 438 +
    // 48.
    EXPECT_EQ(w<QWidget>("pbCanvas")->size(), QSize(398, 258));
    EXPECT_FALSE(w<QLabel>("lblVazio")->isVisible());

    w<QPushButton>("btConfig")->click();
    EXPECT_TRUE(w<QWidget>("pnConfigCorpo")->isVisible());
    // Selecting the old "50" first makes the typed text replace it. The comma is the decimal
    // separator, so "62,5" must arrive as 62.5.
    w<QLineEdit>("edLarg")->selectAll();
    QTest::keyClicks(w<QLineEdit>("edLarg"), QStringLiteral("62,5"));
    EXPECT_DOUBLE_EQ(janela->logica().layout().Larg.mm(), 62.5);
    EXPECT_EQ(w<QPushButton>("btSalvar")->text(), QStringLiteral("Salvar alterações"));
    EXPECT_TRUE(w<QPushButton>("btSalvar")->font().bold());
    EXPECT_EQ(w<QWidget>("pbCanvas")->width(), 486);  // 437.5 pixels round to even
    EXPECT_TRUE(
        w<QPushButton>("btConfig")->text().startsWith(QStringLiteral("Tamanho: 62,5 x 30 mm")));

    // A click on the item selects it and fills the panel without a change.
    janela->logica().Modificou(false);
    // The point 15 x 7 mm lies inside the item, which covers 10 to 30 mm across and 5 to 10 mm
    // down.
    QTest::mouseClick(w<QWidget>("pbCanvas"), Qt::LeftButton, {},
                      QPoint(PxX(Millimetres(15), 7), PxY(Millimetres(7), 7)));
    EXPECT_EQ(janela->logica().sel(), 0);
    EXPECT_EQ(w<QLabel>("lblItemTitulo")->text(), QStringLiteral("Texto fixo"));
    EXPECT_EQ(w<QLineEdit>("edTexto")->text(), QStringLiteral(""));
    EXPECT_EQ(w<QLineEdit>("edX")->text(), QStringLiteral("10"));
    EXPECT_TRUE(w<QWidget>("rwTexto")->isVisible());
    EXPECT_FALSE(w<QWidget>("rwCampo")->isVisible());
    EXPECT_FALSE(w<QWidget>("grpBarras")->isVisible());
    EXPECT_FALSE(janela->logica().modificado());
    // Still empty after the selection, so the single step counted below can only come from typing
    // the text.
    EXPECT_EQ(janela->logica().undo().Tamanho(), 0);
    // Two key presses make two changes of the same text. UndoEtq joins changes of one key that
    // come less than 1.5 s apart, so one undo takes back the whole word.
    QTest::keyClicks(w<QLineEdit>("edTexto"), QStringLiteral("Oi"));
    EXPECT_EQ(janela->logica().layout().Itens[0].Texto, QStringLiteral("Oi"));
    EXPECT_EQ(janela->logica().undo().Tamanho(), 1);  // one step for the typing
}

TEST_F(Janela, CanvasKeysWorkOnlyWhileTheCanvasHasTheFocus) {
    TLayoutEtq l = layoutDe(QStringLiteral("Teclas"), 50, 30);
    l.Itens = {itemEm(tiTexto, 10, 5, 20, 5)};
    mostra(guarda(l));
    QTest::mouseClick(w<QWidget>("pbCanvas"), Qt::LeftButton, {},
                      QPoint(PxX(Millimetres(15), 7), PxY(Millimetres(7), 7)));
    EXPECT_TRUE(w<QWidget>("pbCanvas")->hasFocus());
    w<QLineEdit>("edX")->setFocus();
    // With the cursor before "10", Delete removes the "1" and leaves "0". The same key on the
    // canvas deletes the selected item, so the item count shows which of the two received it.
    w<QLineEdit>("edX")->setCursorPosition(0);
    QTest::keyClick(w<QLineEdit>("edX"), Qt::Key_Delete);
    EXPECT_EQ(janela->logica().layout().Itens.size(), 1);
    EXPECT_EQ(w<QLineEdit>("edX")->text(), QStringLiteral("0"));  // the box lost its first digit
    w<QWidget>("pbCanvas")->setFocus();
    QTest::keyClick(w<QWidget>("pbCanvas"), Qt::Key_Right);
    // The edit in the box already moved the item from 10 to 0 mm, so one arrow step of 0.5 mm ends
    // at 0.5 and not at 10.5.
    EXPECT_DOUBLE_EQ(janela->logica().layout().Itens[0].X.mm(), 0.5);
    QTest::keyClick(w<QWidget>("pbCanvas"), Qt::Key_Delete);
    EXPECT_TRUE(janela->logica().layout().Itens.isEmpty());
    // Undo brings the deleted item back, which also shows that a deletion is recorded as a step.
    QTest::keyClick(w<QWidget>("pbCanvas"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(janela->logica().layout().Itens.size(), 1);
}

TEST_F(Janela, MenusReachTheCommands) {
    TFEditorEtiqueta& j = mostra();
    // Finds the template by its data value instead of its position, so a separator or a new order
    // in the menu would not change which one is loaded.
    for (QAction* a : j.FMenuModelos->actions())
        if (a->data().toInt() == 2) a->trigger();
    EXPECT_EQ(janela->logica().layout().Nome, QStringLiteral("Novo layout"));
    EXPECT_EQ(w<QLineEdit>("edNome")->text(), QStringLiteral("Novo layout"));
    // A new layout's name comes up selected, so the user's first key press replaces it.
    EXPECT_EQ(w<QLineEdit>("edNome")->selectedText(), QStringLiteral("Novo layout"));
    EXPECT_EQ(w<QComboBox>("cbLayout")->currentText(), QStringLiteral("Novo layout"));
    EXPECT_TRUE(j.FMiExportar->isEnabled());
    j.FMiDuplicar->trigger();
    EXPECT_EQ(w<QComboBox>("cbLayout")->currentText(), QStringLiteral("Novo layout (cópia)"));
    EXPECT_EQ(w<QComboBox>("cbLayout")->count(), 2);
    // The copy was made a moment ago and has no earlier versions, so the command answers with a
    // message, which dialogos catches instead of leaving a box open.
    j.FMiHistorico->trigger();
    EXPECT_TRUE(
        dialogos.lastMessage().startsWith(QStringLiteral("Este layout ainda não tem versões")));
    // The palette tree carries the field index for drags and double clicks.
    QTreeWidget* tv = w<QTreeWidget>("tvCampos");
    // Top-level rows are groups and their children are fields. Only a child is looked up for a
    // field index; the group header tested here must not start a drag.
    ASSERT_EQ(tv->topLevelItemCount(), 6);
    EXPECT_TRUE(tv->topLevelItem(0)->isExpanded());
    EXPECT_EQ(tv->topLevelItem(0)->child(0)->data(0, Qt::UserRole).toInt(), 1);
    EXPECT_FALSE(tv->topLevelItem(0)->flags() & Qt::ItemIsDragEnabled);
    QTest::keyClicks(w<QLineEdit>("edBusca"), QStringLiteral("ean"));
    EXPECT_EQ(tv->topLevelItemCount(), 1);
    // Emits the signal directly, so no row has to be located on screen. The search left one group
    // whose first child is the EAN field, and the new item is expected at the end of Itens.
    emit tv->itemDoubleClicked(tv->topLevelItem(0)->child(0), 0);
    EXPECT_EQ(janela->logica().layout().Itens.last().Campo, QStringLiteral("PROean"));
}

TEST_F(Janela, ClosingAsksToSaveAChangedLayout) {
    TFEditorEtiqueta& j = mostra(guarda(layoutDe(QStringLiteral("Fechar"), 50, 30)));
    // setText emits textChanged but not textEdited, and the window still has to treat the new
    // width as a change; otherwise the first click on btFechar would close it without a question.
    w<QLineEdit>("edLarg")->setText(QStringLiteral("60"));
    // The answer is queued before the click because the question is asked and answered inside that
    // click. Cancel must leave the window open; No, queued next, must let it close.
    dialogos.answerMessage(MsgResult::Cancel);
    w<QPushButton>("btFechar")->click();
    EXPECT_TRUE(j.isVisible());
    dialogos.answerMessage(MsgResult::No);
    w<QPushButton>("btFechar")->click();
    EXPECT_FALSE(j.isVisible());
    // Refusing to save does not lose the selection: the caller still gets the id of the layout
    // that was on show.
    EXPECT_EQ(j.IdSelecionado(), janela->logica().layout().Id);
}

TEST_F(Janela, EtqAbrirEditorReturnsTheLayoutShownOrSaysWhyItCouldNotOpen) {
    const int id = guarda(layoutDe(QStringLiteral("Aberto"), 50, 30));
    dados = test::linhasDeImpressao(3);
    dados->setRecNo(2);
    QString titulo;
    bool congelado = false;
    // Must be set up before EtqAbrirEditor, which blocks while the window is open. Neither
    // callback in this test closes the window, so ending the modal run is the helper's part. The
    // parameter w hides the fixture's w here.
    test::whenModalShown([&](QWidget* w) {
        // Title and frozen state are copied out while the window is up, because by the time the
        // call returns the window is closed and the rows are released again.
        titulo = w->windowTitle();
        congelado = dados->ControlsDisabled();
    });
    EXPECT_EQ(EtqAbrirEditor(dados.get(), banco, QString(), id), id);
    EXPECT_EQ(titulo, QStringLiteral("Editor de Etiquetas"));
    EXPECT_TRUE(congelado);
    EXPECT_FALSE(dados->ControlsDisabled());
    // The editor was opened with row 2 of 3 current, and the caller must find its rows on that
    // same row afterwards.
    EXPECT_EQ(dados->RecNo(), 2);

    QTemporaryDir vazia;
    test::whenModalShown([](QWidget*) {});
    EXPECT_EQ(EtqAbrirEditor(nullptr, vazia.filePath(QStringLiteral("novo.dat")), QString(), 0), 0);

    dialogos.clear();
    // The result is 0 here as it was for an empty store, so the return value alone does not tell
    // failure from "nothing selected". The error message makes the difference.
    EXPECT_EQ(EtqAbrirEditor(nullptr, vazia.path(), QString(), 0), 0);  // a folder is no store
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.lastMessage().startsWith(
        QStringLiteral("Não foi possível abrir o editor de etiquetas.\r\n")));
    // The fixed opening with its line break is 47 characters long, so a length above 50 means that
    // a reason follows it.
    EXPECT_GT(dialogos.lastMessage().size(), 50);
    EXPECT_EQ(dialogos.entries().back().msgKind, MsgKind::Error);
}
