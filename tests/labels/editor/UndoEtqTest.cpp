#include <gtest/gtest.h>

#include "labels/editor/UndoEtq.h"
#include "support/FakeClock.h"

using namespace zefra;

namespace {

TItensEtq itens(int n) {
    TItensEtq lista;
    for (int i = 0; i < n; ++i) lista.append(ItemPadrao(tiTexto));
    return lista;
}

}  // namespace

TEST(UndoEtq, ChangesOfOneKeyWithinOneAndAHalfSecondsAreOneStep) {
    FakeClock relogio;
    ScopedClock instalado(relogio);
    UndoEtq undo;
    // Three presses 0.5 s apart, a pause of 2 s, one more: two steps.
    for (int i = 0; i < 3; ++i) {
        undo.GuardaUndo(1, itens(i));
        relogio.advance(500);
    }
    relogio.advance(1500);
    undo.GuardaUndo(1, itens(9));
    ASSERT_EQ(undo.Tamanho(), 2);
    EXPECT_EQ(undo.passos()[0].itens.size(), 0);
    EXPECT_EQ(undo.passos()[1].itens.size(), 9);
    // A steady run with gaps under 1.5 s stays one step however long it lasts.
    UndoEtq corrida;
    for (int i = 0; i < 10; ++i) {
        corrida.GuardaUndo(7, itens(i));
        relogio.advance(1499);
    }
    EXPECT_EQ(corrida.Tamanho(), 1);
    // Another key, or no key, always makes a step of its own.
    corrida.GuardaUndo(8, itens(1));
    corrida.GuardaUndo(UndoEtq::kSemChave, itens(2));
    corrida.GuardaUndo(UndoEtq::kSemChave, itens(3));
    EXPECT_EQ(corrida.Tamanho(), 4);
    // After an undo the same key starts a new step.
    corrida.GuardaUndo(9, itens(4));
    ASSERT_TRUE(corrida.Desfazer());
    corrida.GuardaUndo(9, itens(5));
    EXPECT_EQ(corrida.Tamanho(), 5);
}

TEST(UndoEtq, KeepsTheFiftyNewestStepsAndWholeLayouts) {
    UndoEtq undo;
    for (int i = 0; i < 51; ++i) undo.GuardaUndo(UndoEtq::kSemChave, itens(i));
    ASSERT_EQ(undo.Tamanho(), 50);
    EXPECT_EQ(undo.passos().front().itens.size(), 1);
    TLayoutEtq l;
    l.Nome = QStringLiteral("antes");
    l.Itens = itens(2);
    undo.GuardaLayout(l);
    const std::optional<PassoUndo> passo = undo.Desfazer();
    ASSERT_TRUE(passo && passo->layout);
    EXPECT_EQ(*passo->layout, l);
    EXPECT_FALSE(undo.Desfazer()->layout);
    undo.Limpa();
    EXPECT_FALSE(undo.Desfazer());
}
