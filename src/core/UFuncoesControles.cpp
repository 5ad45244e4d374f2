/*
 * Converts between check-box states and their stored texts, and finds combo items by text. The
 * combo overload only gathers the item texts and leaves the search to the list overload, so both
 * follow the same matching rule.
 */
#include "core/UFuncoesControles.h"

#include <QCheckBox>
#include <QComboBox>

namespace zefra {

namespace {

QString asciiUpper(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
    return out;
}

}  // namespace

bool RetCheck(const QString& text) {
    return text == QLatin1String("SIM");
}

QString RetCheckText(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("SIM") : QStringLiteral("NAO");
}

int RetComboIndex(const QComboBox* combo, const QString& text) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return RetComboIndex(items, text);
}

int RetComboIndex(const QStringList& items, const QString& text) {
    const QString wanted = asciiUpper(text);
    // Runs from the end so that the first hit is the highest match.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
        if (asciiUpper(items.at(i)) == wanted) return i;
    return -1;
}

}  // namespace zefra
