#pragma once

// Small builders of layouts and items for the label report tests.

#include "labels/LayoutEtq.h"

namespace zefra::test {

inline TItemEtq item(TTipoItemEtq tipo, double x, double y, double l, double a) {
    TItemEtq i = ItemPadrao(tipo);
    i.X = Millimetres(x);
    i.Y = Millimetres(y);
    i.L = Millimetres(l);
    i.A = Millimetres(a);
    return i;
}

inline TLayoutEtq etiqueta(double larg, double alt, int colunas = 1) {
    TLayoutEtq l;
    l.Nome = QStringLiteral("Teste");
    l.Larg = Millimetres(larg);
    l.Alt = Millimetres(alt);
    l.Colunas = colunas;
    return l;
}

}  // namespace zefra::test
