#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QVariant>
#include <memory>

#include "platform/report/ReportModel.h"

namespace zefra {

// What a label report decides per label while it prints: each is a
// before-print hook of one view, run on that label's copy of the view.
// Every field is read by name from the data source.

// Pictures read during one print run, by box size and path; a failed load is
// kept as a null picture so the file is not read again for every label.
using EtqCacheImagens = QHash<QString, QImage>;

// QR code text: prefix, the field's value as text (null: empty), suffix.
// A failure to read the field leaves the code empty.
report::BeforePrint EtqTextoQR(const report::FieldRef& campo, const QString& prefixo,
                               const QString& sufixo);
// The picture named by the field's value. The picture is emptied first, so a
// label whose file is missing or unreadable shows none.
report::BeforePrint EtqImagemDoCampo(const report::FieldRef& campo,
                                     std::shared_ptr<EtqCacheImagens> cache);
// Shrink-to-fit of a field's text: extra characters (prefix, suffix, room for
// separators) plus the value's length, fitted into the box from the item's
// size down; the font gets the whole points of the size that fits.
report::BeforePrint EtqReducao(const report::FieldRef& campo, int extra, double fator,
                               double larguraMm, double alturaMm, int tamanho, bool quebra);
// The print condition: the view prints on this label only when it holds.
report::BeforePrint EtqCondicao(const report::FieldRef& campo, int condTipo);

// Whether a condition holds for a value: 1 the value's text, trimmed, is not
// empty; 2 it is empty; 3 the value is a number greater than 0 (a text that
// is no number fails); any other code holds.
bool EtqCondicaoAtendida(int condTipo, const QVariant& valor);

}  // namespace zefra
