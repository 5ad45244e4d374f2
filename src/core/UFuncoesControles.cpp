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
    const QString wanted = asciiUpper(text);
    for (int i = combo->count() - 1; i >= 0; --i)
        if (asciiUpper(combo->itemText(i)) == wanted) return i;
    return -1;
}

}  // namespace zefra
