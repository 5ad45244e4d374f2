#pragma once

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;

namespace zefra {

// Check-box settings are stored as "SIM" or "NAO"; only exactly "SIM" is ticked.
bool RetCheck(const QString& text);
QString RetCheckText(const QCheckBox* box);
// Index of the item equal to `text` with ASCII letters compared in upper case;
// the highest matching index wins; -1 when none.
int RetComboIndex(const QComboBox* combo, const QString& text);
// The same over a box's item texts.
int RetComboIndex(const QStringList& items, const QString& text);

}  // namespace zefra
