/*
 * Turns JSON replies into flat name and value lists and reads their texts back. pAchataLista walks
 * the reply and writes through pListaAdd, which keeps duplicates, while pListaSet replaces an
 * existing item. Both pass values through fSemQuebra, so a stored value contains no real line
 * break. fOmieTexto turns the "\n" mark back into a break for display, which works only for breaks
 * stored while pubOmieManterQuebras was on.
 */
#include "erp/json/OmieLista.h"

#include "core/UFuncoesTexto.h"
#include "erp/json/OmieGlobais.h"

namespace zefra {

QString fSemQuebra(const QString& text) {
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return text;
    const QString replacement = pubOmieManterQuebras ? QStringLiteral("\\n") : QStringLiteral(" ");
    QString result = text;
    // The pair goes first; otherwise each "\r\n" would give two replacements.
    result.replace(QLatin1String("\r\n"), replacement);
    result.replace(QLatin1Char('\r'), replacement);
    result.replace(QLatin1Char('\n'), replacement);
    return result;
}

QString fOmieTexto(const QString& text, const QString& replacement) {
    QString result = text;
    // Searches for the two characters backslash and n, so a text that contained them from the
    // start is changed too.
    return result.replace(QLatin1String("\\n"), replacement);
}

QString fListaTexto(const ListaNomeValor* list, const QString& name, const QString& replacement) {
    if (!list) return {};
    return fOmieTexto(list->value(name), replacement);
}

void pListaAdd(ListaNomeValor& list, const QString& name, const QString& value) {
    list.add(name, fSemQuebra(value));
}

void pListaSet(ListaNomeValor& list, const QString& name, const QString& value) {
    const QString stored = fSemQuebra(value);
    // A non-empty "erro" in any list becomes the last error of the client. An empty one does not
    // clear it.
    if (name.compare(QLatin1String("erro"), Qt::CaseInsensitive) == 0 && !stored.isEmpty())
        pubOmieUltimoErro = stored;
    const int i = list.indexOfName(name);
    if (i >= 0)
        list.replace(i, name, stored);
    else
        list.add(name, stored);
}

QString fChaveCurta(const QString& name) {
    QString result = name;
    result.remove(QLatin1String("_cadastro"), Qt::CaseInsensitive);
    result.remove(QLatin1String("Cadastro"), Qt::CaseSensitive);
    // Special case: the next rule only handles names that begin with "item" and a capital, as in
    // "itemContrato", which becomes "contrato".
    if (result.compare(QLatin1String("itensContrato"), Qt::CaseInsensitive) == 0)
        result = QStringLiteral("itens");
    if (result.length() > 4 && result.startsWith(QLatin1String("item")) &&
        result[4] >= QLatin1Char('A') && result[4] <= QLatin1Char('Z'))
        result = result[4].toLower() + result.mid(5);
    if (result.compare(QLatin1String("cabecalho"), Qt::CaseInsensitive) == 0)
        result = QStringLiteral("cab");
    // "Cadastro" alone would be emptied by the removals, so the full name is returned in that
    // case.
    return result.isEmpty() ? name : result;
}

void pAchataLista(const QString& prefix, const JsonValue* value, ListaNomeValor& list,
                  bool shorten) {
    if (!value || value->isNull()) {
        // A null member still leaves an item with an empty value, whereas an empty object or array
        // leaves none.
        if (!prefix.isEmpty()) pListaAdd(list, prefix, QString());
        return;
    }
    const QString child = prefix.isEmpty() ? QString() : prefix + QLatin1Char('_');
    if (value->isObject()) {
        for (int i = 0; i < value->size(); ++i)
            pAchataLista(child + (shorten ? fChaveCurta(value->name(i)) : value->name(i)),
                         &value->at(i), list, shorten);
        return;
    }
    if (value->isArray()) {
        QString joined;
        for (int i = 0; i < value->size(); ++i) {
            const JsonValue& element = value->at(i);
            // Objects and arrays are numbered by their place from 1, and scalars are joined under
            // the array's own name. {"itens":[{"cod":"A"}],"tags":["x","","y"]} gives
            // "itens_1_cod=A" and "tags=x; y".
            if (element.isObject() || element.isArray()) {
                pAchataLista(child + QString::number(i + 1), &element, list, shorten);
            } else if (!element.text().isEmpty()) {
                if (!joined.isEmpty()) joined += QStringLiteral("; ");
                joined += element.text();
            }
        }
        if (!joined.isEmpty() && !prefix.isEmpty()) pListaAdd(list, prefix, joined);
        return;
    }
    if (!prefix.isEmpty()) pListaAdd(list, prefix, value->text());
}

QString fFormataCNPJCPF(const QString& text) {
    // Only the number of digits picks the format; check digits are not verified. "12345678901"
    // gives "123.456.789-01" and "12345678901234" gives "12.345.678/9012-34". Any other length
    // comes back without punctuation.
    const QString d = OnlyDigit(text);
    if (d.length() == 14)
        return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) +
               QLatin1Char('/') + d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
    if (d.length() == 11)
        return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) +
               QLatin1Char('-') + d.mid(9, 2);
    return d;
}

}  // namespace zefra
