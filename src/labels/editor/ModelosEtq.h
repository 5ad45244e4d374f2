#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "labels/LayoutEtq.h"

namespace zefra {

// A template a new layout starts from: its size, columns, the gap between
// columns, and whether sample items are added.
struct TModeloEtq {
    QString Nome;
    double L = 0;  // mm
    double A = 0;  // mm
    int Cols = 1;
    double Dist = 0;  // mm between columns
    bool Conteudo = false;
};

// The six templates, in the order "Nova etiqueta..." lists them.
const QList<TModeloEtq>& MODELOS();

// Replaces the layout's items by the template's sample items (none when the
// template has no content): description, price, code and EAN-13 barcode,
// sized to the layout's Larg and Alt, each only when its field exists.
void MontaModelo(TLayoutEtq& layout, const TModeloEtq& modelo,
                 const std::function<bool(const QString&)>& campoExiste);

}  // namespace zefra
