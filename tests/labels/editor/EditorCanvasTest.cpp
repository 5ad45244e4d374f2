/*
 * Works the label canvas as a user would, with mouse drags, arrow keys, add buttons, the field
 * palette, undo and zoom. A test puts known items on a 100 x 50 mm label, sends events to the
 * editor in pixels and reads the positions back from e.layout() in millimetres. A drag is
 * MouseDown, MouseMove and MouseUp in that order, and counting undo steps shows which actions were
 * joined into one. Dragged and dropped positions snap to 0.5 mm, so they can differ from the raw
 * pixel distance. Key timing runs on the fixture's clock, relogio, which a test advances by hand.
 */
#include <gtest/gtest.h>

#include "labels/editor/CanvasGeometria.h"
#include "labels/editor/EditorTeste.h"

using namespace zefra;
using zefra::test::Editor;
using zefra::test::itemEm;
using zefra::test::layoutDe;

namespace {

class Canvas : public Editor {
protected:
    // A 100 x 50 mm label with the given items, opened at zoom 7.
    EditorEtiqueta& etiqueta(TItensEtq itens) {
        // The counter gives each label its own name, so one test can store several.
        TLayoutEtq l = layoutDe(QStringLiteral("Prateleira %1").arg(++criadas), 100, 50);
        l.Itens = std::move(itens);
        return abre(guarda(l));
    }
    static QPoint px(double xmm, double ymm) {
        // The 7 is the zoom the editor opens with. After a setZoom these points would no longer
        // match the canvas.
        return QPoint(PxX(Millimetres(xmm), 7), PxY(Millimetres(ymm), 7));
    }
    int criadas = 0;
};

}  // namespace

TEST_F(Canvas, DraggingAHandleResizesFromTheDragStart) {
    EditorEtiqueta& e = etiqueta({itemEm(tiTexto, 10, 10, 20, 5)});
    e.MouseDown(px(15, 12), true);  // select
    e.MouseUp();
    // Handle 3 is on the left side: dragging it moves X and changes the width, while the right
    // edge stays at 10 + 20 = 30 mm.
    const QPoint esquerdo = PontoHandle(RetItem(e.layout().Itens[0], 7), 3);
    e.MouseDown(esquerdo, true);
    EXPECT_EQ(e.modoArrasto(), maRedimensionar);
    e.MouseMove(esquerdo + QPoint(100, 0));
    e.MouseMove(esquerdo + QPoint(210, 0));  // + 30 mm: past the right edge
    e.MouseUp();
    EXPECT_EQ(e.modoArrasto(), maNenhum);
    // The drag asks for X = 10 + 30 = 40, beyond the fixed right edge at 30. The width stops at
    // its minimum of 0.5 mm, which leaves X = 30 - 0.5 = 29.5.
    EXPECT_DOUBLE_EQ(e.layout().Itens[0].X.mm(), 29.5);
    EXPECT_DOUBLE_EQ(e.layout().Itens[0].L.mm(), 0.5);
    EXPECT_EQ(e.painel().edX, QStringLiteral("29,5"));
    EXPECT_EQ(e.undo().Tamanho(), 1);  // one step for the whole drag
    EXPECT_TRUE(e.modificado());
    e.Desfazer();
    EXPECT_DOUBLE_EQ(e.layout().Itens[0].X.mm(), 10);
    EXPECT_DOUBLE_EQ(e.layout().Itens[0].L.mm(), 20);
}

TEST_F(Canvas, AClickThatMovesOnePixelSelectsAndChangesNothing) {
    EditorEtiqueta& e =
        etiqueta({itemEm(tiTexto, 10, 10, 20, 5), itemEm(tiRetangulo, 50, 10, 20, 20)});
    e.MouseDown(px(60, 20), true);
    // One pixel each way still counts as a click, so a slightly unsteady hand neither moves the
    // item nor leaves an undo step.
    e.MouseMove(px(60, 20) + QPoint(1, 1));
    e.MouseUp();
    EXPECT_EQ(e.sel(), 1);
    EXPECT_EQ(e.painel().lblItemTitulo, QStringLiteral("Quadro"));
    EXPECT_DOUBLE_EQ(e.layout().Itens[1].X.mm(), 50);
    EXPECT_FALSE(e.modificado());
    EXPECT_EQ(e.undo().Tamanho(), 0);
    // Two pixels is a drag: snapped to 0.5 mm.
    e.MouseDown(px(60, 20), true);
    // At zoom 7 two pixels are 2 / 7 = 0.29 mm, so X goes from 50 to 50.29 and snaps to 50.5.
    e.MouseMove(px(60, 20) + QPoint(2, 0));
    e.MouseUp();
    EXPECT_DOUBLE_EQ(e.layout().Itens[1].X.mm(), 50.5);
    EXPECT_EQ(e.undo().Tamanho(), 1);
    // Empty space clears the selection; other buttons do nothing.
    e.MouseDown(px(5, 45), true);
    EXPECT_EQ(e.sel(), -1);
    e.MouseDown(px(60, 20), false);
    EXPECT_EQ(e.sel(), -1);
}

TEST_F(Canvas, CursorShowsWhatADragWouldDo) {
    EditorEtiqueta& e = etiqueta({itemEm(tiTexto, 10, 10, 20, 5)});
    EXPECT_EQ(e.MouseMove(px(15, 12)), Qt::SizeAllCursor);
    EXPECT_EQ(e.MouseMove(px(50, 40)), Qt::ArrowCursor);
    // Once selected, the item offers its handles. It spans 10 to 30 mm across and 10 to 15 mm
    // down, so the three points below are the top left corner, the top right corner and the middle
    // of the bottom edge.
    e.Seleciona(0);
    EXPECT_EQ(e.MouseMove(px(10, 10)), Qt::SizeFDiagCursor);
    EXPECT_EQ(e.MouseMove(px(30, 10)), Qt::SizeBDiagCursor);
    EXPECT_EQ(e.MouseMove(px(20, 15)), Qt::SizeVerCursor);
}

TEST_F(Canvas, ArrowKeysMoveTheSelectionAndJoinOneUndoStepWhileQuick) {
    EditorEtiqueta& e = etiqueta({itemEm(tiTexto, 10, 10, 20, 5)});
    EXPECT_FALSE(e.TeclaCanvas(Qt::Key_Right, Qt::NoModifier));  // nothing selected
    e.Seleciona(0);
    // A press moves the item 0.5 mm, so X becomes 10 + 3 x 0.5 = 11.5. At 500 ms apart the three
    // presses share one undo step.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(e.TeclaCanvas(Qt::Key_Right, Qt::NoModifier));
        relogio.advance(500);
    }
    // With the 500 ms from the last pass of the loop, 2000 ms lie between the last Right and the
    // Down, which starts a second undo step. Shift makes the press 2 mm, so Y goes from 10 to 12.
    relogio.advance(1500);
    EXPECT_TRUE(e.TeclaCanvas(Qt::Key_Down, Qt::ShiftModifier));
    EXPECT_DOUBLE_EQ(e.layout().Itens[0].X.mm(), 11.5);
    EXPECT_DOUBLE_EQ(e.layout().Itens[0].Y.mm(), 12);
    EXPECT_EQ(e.undo().Tamanho(), 2);
    EXPECT_FALSE(e.TeclaCanvas(Qt::Key_A, Qt::NoModifier));
    // The pause separates these presses from the Down. No time passes between the 40 of them, so
    // they form one step and a single Ctrl+Z returns to 12. Together they ask for 80 mm upwards,
    // but Y stops at 0.
    relogio.advance(2000);
    for (int i = 0; i < 40; ++i) e.TeclaCanvas(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(e.layout().Itens[0].Y.mm(), 0);  // kept on the label
    EXPECT_TRUE(e.TeclaCanvas(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_DOUBLE_EQ(e.layout().Itens[0].Y.mm(), 12);
    EXPECT_TRUE(e.TeclaCanvas(Qt::Key_D, Qt::ControlModifier));
    EXPECT_EQ(e.layout().Itens.size(), 2);
    // The copy is placed 2 mm further on, 11.5 + 2 = 13.5, and becomes the selection.
    EXPECT_DOUBLE_EQ(e.layout().Itens[1].X.mm(), 13.5);
    EXPECT_EQ(e.sel(), 1);
    EXPECT_TRUE(e.TeclaCanvas(Qt::Key_Delete, Qt::NoModifier));
    EXPECT_EQ(e.layout().Itens.size(), 1);
    EXPECT_EQ(e.sel(), -1);
}

TEST_F(Canvas, NineTextsCascadeAndWrapAround) {
    EditorEtiqueta& e = etiqueta({});
    QList<double> xs;
    for (int i = 0; i < 9; ++i) {
        e.btAddTextoClick();
        xs << e.layout().Itens.last().X.mm();
        EXPECT_EQ(e.sel(), i);
    }
    // X is 1 + 4 x (items already there mod 8). The eighth text gets 1 + 4 x 7 = 29, and the ninth
    // starts again at 1.
    EXPECT_EQ(xs, (QList<double>{1, 5, 9, 13, 17, 21, 25, 29, 1}));
    EXPECT_EQ(e.layout().Itens[0].Texto, QStringLiteral("Texto"));
    EXPECT_EQ(e.undo().Tamanho(), 9);
    e.btAddQRClick();
    EXPECT_EQ(e.layout().Itens.last().Texto, QStringLiteral("https://"));
    EXPECT_DOUBLE_EQ(e.layout().Itens.last().X.mm(), 5);  // 10th item: 1 + 4 x (9 mod 8)
}

TEST_F(Canvas, AddCommandsFillWhatTheFieldListHas) {
    // The dataset has a description and nothing else, so the barcode and picture commands must
    // both do without their usual field.
    dados = std::make_unique<TClientDataSet>();
    dados->FieldDefs().Add(QStringLiteral("PROdescricao"), ftString, 50);
    dados->CreateDataSet();
    EditorEtiqueta& e = abre(guarda(layoutDe(QStringLiteral("x"), 100, 50)), dados.get());
    e.btAddBarrasClick();
    EXPECT_TRUE(e.layout().Itens.last().Campo.isEmpty());
    EXPECT_EQ(e.layout().Itens.last().Texto, QStringLiteral("123456789"));
    // No logo field: the picture comes from a file, and cancelling adds nothing.
    e.btAddImagemClick();
    EXPECT_EQ(e.layout().Itens.size(), 1);
    EXPECT_EQ(dialogos.entries().back().request.filter,
              QStringLiteral("Imagens (*.bmp;*.jpg;*.jpeg;*.png)|*.bmp;*.jpg;*.jpeg;*.png"));
    dialogos.answerFiles({QStringLiteral("/fotos/logo.png")});
    e.btAddImagemClick();
    EXPECT_EQ(e.layout().Itens.last().Arquivo, QStringLiteral("/fotos/logo.png"));
    EXPECT_DOUBLE_EQ(e.layout().Itens.last().L.mm(), 15);

    // With the whole catalogue the barcode shows the EAN and the picture the logo.
    EditorEtiqueta& todos = abre(e.IdSelecionado());
    todos.btAddBarrasClick();
    EXPECT_EQ(todos.layout().Itens.last().Campo, QStringLiteral("PROean"));
    todos.btAddImagemClick();
    EXPECT_EQ(todos.layout().Itens.last().Campo, QStringLiteral("AUXlogotipo"));
    todos.btAddLinhaClick();
    EXPECT_DOUBLE_EQ(todos.layout().Itens.last().A.mm(), 0.5);
    todos.btAddCaixaClick();
    EXPECT_EQ(todos.layout().Itens.last().Tipo, tiRetangulo);
}

TEST_F(Canvas, FieldsComeFromThePaletteByDropOrDoubleClick) {
    EditorEtiqueta& e = etiqueta({});
    // IndiceDoCampo counts fields while the palette counts nodes. Node 0 is a group heading, so
    // the node of this field is its index plus one.
    const int preco = e.campos().IndiceDoCampo(QStringLiteral("PRODUTO_VrUnit"));
    ASSERT_GE(preco, 0);
    EXPECT_TRUE(e.PodeSoltar(preco + 1));
    EXPECT_FALSE(e.PodeSoltar(0));  // a group
    // The canvas has a 24 pixel margin and 7 pixels per millimetre: (140 + 2) / 7 = 20.29 and (70
    // + 3) / 7 = 10.43, which snap to 20.5 and 10.5.
    e.Solta(preco + 1, QPoint(24 + 7 * 20 + 2, 24 + 7 * 10 + 3));
    ASSERT_EQ(e.layout().Itens.size(), 1);
    EXPECT_EQ(e.layout().Itens[0].Campo, QStringLiteral("PRODUTO_VrUnit"));
    EXPECT_EQ(e.layout().Itens[0].Formato, fmMoeda);
    EXPECT_DOUBLE_EQ(e.layout().Itens[0].X.mm(), 20.5);  // 20.29 snapped
    EXPECT_DOUBLE_EQ(e.layout().Itens[0].Y.mm(), 10.5);
    e.tvCamposDblClick(0);
    EXPECT_EQ(e.layout().Itens.size(), 1);
    e.tvCamposDblClick(e.campos().IndiceDoCampo(QStringLiteral("PROauxFABRICACAO")) + 1);
    EXPECT_EQ(e.layout().Itens[1].Formato, fmData);
    // A double click has no drop point, so the item takes its place in the cascade: 1 + 4 x 1 = 5
    // for the second item.
    EXPECT_DOUBLE_EQ(e.layout().Itens[1].X.mm(), 5);
}

TEST_F(Canvas, UndoKeepsFiftyStepsAndAValidSelection) {
    TItensEtq itens;
    for (int i = 0; i < 52; ++i) itens.append(itemEm(tiTexto, i % 60, 1, 5, 5));
    EditorEtiqueta& e = etiqueta(itens);
    // The 51 deletions make 51 steps, but the history holds 50, so the oldest one, with all 52
    // items, falls out.
    for (int i = 0; i < 51; ++i) {
        e.Seleciona(0);
        e.ExcluirItem();
    }
    EXPECT_EQ(e.layout().Itens.size(), 1);
    EXPECT_EQ(e.undo().Tamanho(), 50);
    // Ten more calls than there are steps; with an empty history Desfazer changes nothing.
    for (int i = 0; i < 60; ++i) e.Desfazer();
    EXPECT_EQ(e.layout().Itens.size(), 51);  // the state after the first deletion

    // Undoing the deletion of the selected last item keeps the selection in range.
    EditorEtiqueta& f = etiqueta({itemEm(tiTexto, 1, 1, 5, 5), itemEm(tiTexto, 9, 1, 5, 5)});
    f.Seleciona(1);
    // Moving an item back gives it a lower index, and the selection follows the item rather than
    // staying at the old index.
    f.btTrasClick();
    EXPECT_EQ(f.sel(), 0);
    EXPECT_DOUBLE_EQ(f.layout().Itens[0].X.mm(), 9);
    f.btFrenteClick();
    EXPECT_EQ(f.sel(), 1);
    f.ExcluirItem();
    f.Seleciona(0);
    f.ExcluirItem();
    f.Desfazer();
    f.Desfazer();
    EXPECT_EQ(f.layout().Itens.size(), 2);
    // The last deletion had cleared the selection, and bringing the items back does not select one
    // of them.
    EXPECT_EQ(f.sel(), -1);
    f.Seleciona(1);
    f.GuardaUndo(UndoEtq::kSemChave);
    f.ExcluirItem();
    f.Seleciona(0);
    f.Desfazer();
    f.Desfazer();
    // Checks the upper limit only. The size is signed, so a cleared selection of -1 passes too.
    EXPECT_LT(f.sel(), f.layout().Itens.size());
}

TEST_F(Canvas, ZoomResizesTheSurface) {
    EditorEtiqueta& e = etiqueta({});
    EXPECT_EQ(e.TamanhoDoCanvas(), QSize(748, 398));
    e.setZoom(3);
    // The 48 pixels of margin do not scale with the zoom: 100 x 3 + 48 = 348 and 50 x 3 + 48 =
    // 198.
    EXPECT_EQ(e.TamanhoDoCanvas(), QSize(348, 198));
    e.setZoom(50);
    // A zoom above the range is cut to the limit of 20 instead of being ignored.
    EXPECT_EQ(e.zoom(), 20);
}
