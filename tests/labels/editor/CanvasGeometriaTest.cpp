/*
 * Checks the arithmetic that places label items on the editor canvas and turns mouse movement back
 * into millimetres. Sizes and positions are scaled by the zoom and shifted by a margin; hit tests
 * work on the resulting pixels, while drags, snapping and new items are computed in millimetres
 * and held within the label. The expected values are exact, so a change of margin, rounding or
 * limit shows up here.
 */
#include <gtest/gtest.h>

#include "labels/editor/CanvasGeometria.h"
#include "labels/editor/EditorTeste.h"

using namespace zefra;
using zefra::test::itemEm;
using zefra::test::layoutDe;

TEST(CanvasGeometria, MillimetresToPixelsAtTheZoom) {
    const TLayoutEtq l = layoutDe(QStringLiteral("x"), 50, 30);
    // The canvas has 24 pixels of margin on each side: 50 mm x 7 + 48 = 398 and 30 mm x 7 + 48 =
    // 258. Without a layout it keeps a small fixed size.
    EXPECT_EQ(TamanhoCanvas(&l, 7), QSize(398, 258));
    EXPECT_EQ(TamanhoCanvas(nullptr, 7), QSize(10, 10));
    EXPECT_EQ(PxX(Millimetres(10), 7), 94);
    const QRect r = RetItem(itemEm(tiTexto, 10, 5, 20, 4), 7);
    EXPECT_EQ(r, QRect(94, 59, 140, 28));
    // Handle 0 is the top left corner, 1 the middle of the top edge, 4 the middle of the right
    // edge and 7 the bottom right corner. ArrastaItem takes the same numbers.
    EXPECT_EQ(PontoHandle(r, 0), QPoint(94, 59));
    EXPECT_EQ(PontoHandle(r, 1), QPoint(164, 59));
    EXPECT_EQ(PontoHandle(r, 4), QPoint(234, 73));
    EXPECT_EQ(PontoHandle(r, 7), QPoint(234, 87));
    // Right and bottom edges lie just outside the item.
    TItensEtq itens{itemEm(tiTexto, 10, 5, 20, 4)};
    EXPECT_EQ(ItemEm(itens, 7, QPoint(233, 86)), 0);
    EXPECT_EQ(ItemEm(itens, 7, QPoint(234, 60)), -1);
    // Handle 4 is centred on (234, 73) and still answers 7 pixels away on both axes; at 8 pixels
    // it is missed.
    EXPECT_EQ(HandleEm(itens[0], 7, QPoint(241, 80)), 4);
    EXPECT_EQ(HandleEm(itens[0], 7, QPoint(242, 80)), -1);
}

TEST(CanvasGeometria, LinesAreHitAroundTheirThinBoxAndTheTopItemWins) {
    TItensEtq itens{itemEm(tiTexto, 0, 0, 30, 10), itemEm(tiLinha, 0, 12, 30, 0.5)};
    // 0.5 mm at zoom 7 is 3.5 pixels: the line is hit 3 pixels above its box.
    EXPECT_EQ(ItemEm(itens, 7, QPoint(50, PxY(Millimetres(12), 7) - 3)), 1);
    itens.append(itemEm(tiRetangulo, 5, 2, 5, 5));
    // The point lies inside both the text and the rectangle. The later item in the list is drawn
    // on top and wins.
    EXPECT_EQ(ItemEm(itens, 7, QPoint(PxX(Millimetres(6), 7), PxY(Millimetres(3), 7))), 2);
}

TEST(CanvasGeometria, SnappingRoundsHalvesToEven) {
    struct Caso {
        double mm;
        bool encaixe;
        double esperado;
    } casos[] = {{3.26, true, 3.5}, {3.24, true, 3.0}, {3.26, false, 3.3},
                 {1.25, true, 1.0}, {1.75, true, 2.0}, {0.25, false, 0.2}};
    // With snapping the step is half a millimetre, without it a tenth. 1.25 mm is 2.5 steps, which
    // goes to the even 2 and gives 1.0; 1.75 mm is 3.5 steps, which goes to 4 and gives 2.0.
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(Encaixa(Millimetres(c.mm), c.encaixe).mm(), c.esperado)
            << c.mm << (c.encaixe ? " encaixe" : "");
    EXPECT_EQ(ArredondaPar(2.5), 2);
    EXPECT_EQ(ArredondaPar(3.5), 4);
    EXPECT_EQ(ArredondaPar(-2.5), -2);
}

TEST(CanvasGeometria, DragsKeepTheItemOnTheLabelAndAtLeastHalfAMillimetre) {
    const TLayoutEtq l = layoutDe(QStringLiteral("x"), 100, 50);
    const TItemEtq origem = itemEm(tiTexto, 10, 10, 20, 5);
    // Left handle dragged 30 mm right, past the right edge.
    TItemEtq r = ArrastaItem(origem, 3, 30, 0, l, true);
    // The right edge stays at 30 mm while the left one moves, so X stops at 29.5 to leave the
    // smallest width.
    EXPECT_DOUBLE_EQ(r.X.mm(), 29.5);
    EXPECT_DOUBLE_EQ(r.L.mm(), 0.5);
    // Bottom-right handle past the label's corner.
    r = ArrastaItem(origem, 7, 200, 200, l, true);
    EXPECT_DOUBLE_EQ((r.X + r.L).mm(), 100);
    EXPECT_DOUBLE_EQ((r.Y + r.A).mm(), 50);
    // Top handle pulled below the bottom edge.
    r = ArrastaItem(origem, 1, 0, 20, l, true);
    EXPECT_DOUBLE_EQ(r.Y.mm(), 14.5);
    EXPECT_DOUBLE_EQ(r.A.mm(), 0.5);
    // A move stays inside; an item wider than the label is pinned at 0.
    r = ArrastaItem(origem, -1, 500, -500, l, true);
    EXPECT_DOUBLE_EQ(r.X.mm(), 80);
    EXPECT_DOUBLE_EQ(r.Y.mm(), 0);
    // The highest X would be 100 - 120 = -20 here, so the lower limit of 0 has to win over the
    // upper one.
    r = ArrastaItem(itemEm(tiTexto, 0, 0, 120, 5), -1, 10, 0, l, true);
    EXPECT_DOUBLE_EQ(r.X.mm(), 0);
    r = ArrastaItem(origem, -1, 3.26 - 10, 0, l, false);
    EXPECT_NEAR(r.X.mm(), 3.3, 1e-9);
}

TEST(CanvasGeometria, NewItemsTakeTheirKindsSizeWithinTheLabel) {
    struct Caso {
        TTipoItemEtq tipo;
        double larg, alt, l, a;
    } casos[] = {
        {tiLinha, 10, 5, 8, 0.5},    {tiBarras, 10, 5, 8, 3},     {tiBarras, 10, 3, 8, 1},
        {tiQRCode, 100, 50, 15, 15}, {tiImagem, 100, 50, 15, 15}, {tiRetangulo, 100, 50, 30, 10},
        {tiTexto, 100, 50, 30, 5},   {tiCampo, 3, 3, 2, 1},       {tiBarras, 3, 2, 2, 0.5},
    };
    // An item gets its kind's usual size, cut to the label less 2 mm: a barcode on a 10 x 5 label
    // becomes 8 x 3. The floors are 2 mm of width and 0.5 mm of height, so a 3 x 2 label gives 2 x
    // 0.5.
    for (const Caso& c : casos) {
        const TItemEtq i = ItemNovo(c.tipo, Millimetres(1), Millimetres(1),
                                    layoutDe(QStringLiteral("x"), c.larg, c.alt), true);
        EXPECT_DOUBLE_EQ(i.L.mm(), c.l) << int(c.tipo) << " em " << c.larg << "x" << c.alt;
        EXPECT_DOUBLE_EQ(i.A.mm(), c.a) << int(c.tipo) << " em " << c.larg << "x" << c.alt;
    }
    const TItemEtq fora = ItemNovo(tiTexto, Millimetres(90), Millimetres(60),
                                   layoutDe(QStringLiteral("x"), 100, 50), true);
    // The item is pushed back until it fits: 100 - 30 = 70 and 50 - 5 = 45.
    EXPECT_DOUBLE_EQ(fora.X.mm(), 70);
    EXPECT_DOUBLE_EQ(fora.Y.mm(), 45);
}

TEST(CanvasGeometria, RulersAndGrid) {
    QList<MarcaRegua> marcas = MarcasRegua(Millimetres(25));
    EXPECT_EQ(marcas,
              (QList<MarcaRegua>{
                  {0, true}, {5, false}, {10, true}, {15, false}, {20, true}, {25, false}}));
    // The ruler includes both ends, but the grid leaves out lines on the label's edges. At 25.5 mm
    // the line at 25 is inside and appears.
    EXPECT_EQ(LinhasGrade(Millimetres(25)), (QList<int>{5, 10, 15, 20}));
    EXPECT_EQ(LinhasGrade(Millimetres(25.5)), (QList<int>{5, 10, 15, 20, 25}));
}
