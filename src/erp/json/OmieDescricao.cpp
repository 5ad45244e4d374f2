/*
 * Compares descriptions with "%" patterns, ignoring case and accents, by normalising both sides
 * alike and then searching for the pieces in turn.
 */
#include "erp/json/OmieDescricao.h"

#include <QLocale>

namespace zefra {

QString fNormaliza(const QString& text) {
    // Read in parallel by position, so both strings must keep the same length.
    static const QString accented = QStringLiteral("ÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÑ");
    static const QString plain = QStringLiteral("AAAAAEEEEIIIIOOOOOUUUUCN");
    QString result = QLocale().toUpper(text.trimmed());
    for (QChar& c : result) {
        const qsizetype at = accented.indexOf(c);
        if (at >= 0) c = plain[at];
    }
    return result;
}

bool fDescricaoConfere(const QString& description, const QString& pattern) {
    QString rest = fNormaliza(description);
    const QString normalised = fNormaliza(pattern);
    for (const QString& piece : normalised.split(QLatin1Char('%'), Qt::SkipEmptyParts)) {
        const qsizetype at = rest.indexOf(piece);
        if (at < 0) return false;
        // Continues behind the match, so pieces cannot overlap: "aba%ab" does not match "abab". An
        // empty pattern matches everything.
        rest = rest.mid(at + piece.length());
    }
    return true;
}

}  // namespace zefra
