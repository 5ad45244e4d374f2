#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "labels/LayoutEtq.h"

namespace zefra {

// The built-in catalogue of printable fields of a label print row: it feeds the
// editor's field palette, its preview values and the default display format of
// a new field item. Module state of the GUI thread, without locking.

// The entries in registration order (the palette keeps this order).
const QList<TCampoEtq>& gCatalogo();
// Field names the editor's palette must not offer, compared without regard to
// case. Starts empty.
QStringList& gOcultos();
bool CampoOculto(const QString& nome);

// The first entry whose name equals the given one, ignoring the case of A-Z.
// Not found (also an empty name, or before CatalogoGarante): false and a
// cleared record.
bool BuscaCatalogo(const QString& nome, TCampoEtq& campo);
// Adds an entry, or overwrites the entry of the same name in place.
void RegistraInterno(const QString& nome, const QString& rotulo, const QString& grupo,
                     const QString& exemplo, TTipoCampoEtq tipo);
// Registers the 68 built-in entries.
void CatalogoPadrao();
// Registers the built-in entries once per process.
void CatalogoGarante();

namespace detail {
// Empties the catalogue as at process start (tests only).
void CatalogoReinicia();
}  // namespace detail

}  // namespace zefra
