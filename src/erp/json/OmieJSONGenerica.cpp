/*
 * Flattens any JSON text into dataset rows and into a list of path and value lines at the same
 * time. pLoadJSONGenerica parses the text, prepares the dataset and hands both targets to a
 * Leitor. That class picks the array that counts as the records, walks down to the leaves and
 * writes each through pGrava. The row holds the path inside its record, the list line the full
 * path from the root.
 */
#include "erp/json/OmieJSONGenerica.h"

#include "erp/json/JsonValue.h"
#include "erp/json/OmieLista.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/ControlesDesligados.h"

namespace zefra {

namespace {

QString fJunta(const QString& prefixo, const QString& nome) {
    return prefixo.isEmpty() ? nome : prefixo + QLatin1Char('.') + nome;
}

QString fValorTexto(const JsonValue& valor) {
    if (valor.isNull() || !valor.isScalar()) return {};
    return valor.text();
}

// Blanks and control characters off both ends.
QString trimmedOfControls(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from].unicode() <= 32) ++from;
    while (to > from && text[to - 1].unicode() <= 32) --to;
    return text.mid(from, to - from);
}

// Walks one parsed document. It keeps references to the dataset and the list, so both must outlive
// it.
class Leitor {
public:
    Leitor(TClientDataSet& dataSet, ListaNomeValor& lista) : ds_(dataSet), lista_(lista) {
        // Looked up once, so the dataset must already be open with its fields. One that is absent
        // stays null and is skipped when writing, which lets a caller's dataset have fewer
        // columns.
        linha_ = dataSet.FindField(QStringLiteral("linha"));
        id_ = dataSet.FindField(QStringLiteral("id"));
        idSub_ = dataSet.FindField(QStringLiteral("id_sub"));
        variavel_ = dataSet.FindField(QStringLiteral("variavel"));
        valor_ = dataSet.FindField(QStringLiteral("valor"));
    }

    void pVisitaPrincipal(const JsonValue& raiz) {
        if (raiz.isArray()) {
            for (int k = 1; k <= raiz.size(); ++k)
                pVisita(raiz.at(k - 1), QStringLiteral("[%1]").arg(k), {}, k, 0);
        } else if (raiz.isObject()) {
            // Index of the first array member, or -1. Without one the whole object is a single
            // record with id 1.
            int registros = -1;
            for (int i = 0; i < raiz.size() && registros < 0; ++i)
                if (raiz.at(i).isArray()) registros = i;
            if (registros < 0) {
                pVisita(raiz, {}, {}, 1, 0);
                return;
            }
            for (int i = 0; i < raiz.size(); ++i) {
                const QString& nome = raiz.name(i);
                const JsonValue& valor = raiz.at(i);
                if (i == registros) {
                    // For {"total":2,"itens":[{"cod":"A","tags":["x","y"]}]} the "total" row has
                    // id 0. The element gives rows "cod", "tags[1]" and "tags[2]" with id 1, while
                    // the list gets "itens[1].cod" and so on. An empty record array gives no rows.
                    for (int k = 1; k <= valor.size(); ++k)
                        pVisita(valor.at(k - 1), nome + QStringLiteral("[%1]").arg(k), {}, k, 0);
                } else {
                    // Members beside the records get id 0 and keep their name in the row, later
                    // arrays included.
                    pVisita(valor, nome, nome, 0, 0);
                }
            }
        } else {
            pVisita(raiz, QStringLiteral("valor"), QStringLiteral("valor"), 1, 0);
        }
    }

private:
    void pVisita(const JsonValue& valor, const QString& completo, const QString& relativo, int id,
                 int idSub) {
        if (valor.isObject() && !valor.isEmpty()) {
            for (int i = 0; i < valor.size(); ++i)
                pVisita(valor.at(i), fJunta(completo, valor.name(i)),
                        fJunta(relativo, valor.name(i)), id, idSub);
        } else if (valor.isArray() && !valor.isEmpty()) {
            for (int k = 1; k <= valor.size(); ++k) {
                const QString indice = QStringLiteral("[%1]").arg(k);
                pVisita(valor.at(k - 1), completo + indice, relativo + indice, id,
                        idSub == 0 ? k : idSub);
            }
        } else {
            // Empty objects and arrays end here as well, as a leaf with an empty text, so their
            // names are not lost.
            pGrava(completo, relativo, id, idSub, fValorTexto(valor));
        }
    }

    static void setText(TField* field, const QString& text) {
        if (!field) return;
        const bool sized = field->DataType() == ftString || field->DataType() == ftWideString;
        // Cuts the text to the size of a sized text field; fields of other types, or without a
        // size, get it whole.
        field->setAsString(sized && field->Size() > 0 ? text.left(field->Size()) : text);
    }

    void pGrava(const QString& completo, const QString& relativo, int id, int idSub,
                const QString& texto) {
        ds_.Append();
        // Counts the rows of this run from 1, whatever the dataset already holds.
        if (linha_) linha_->setAsInteger(++contagem_);
        if (id_) id_->setAsInteger(id);
        if (idSub_) idSub_->setAsInteger(idSub);
        setText(variavel_, relativo);
        setText(valor_, texto);
        ds_.Post();
        // The list gets the uncut text, with line breaks handled by pListaAdd, so it can hold more
        // than the row. Adding rather than setting keeps repeated paths.
        pListaAdd(lista_, completo, texto);
    }

    TClientDataSet& ds_;
    ListaNomeValor& lista_;
    TField *linha_, *id_, *idSub_, *variavel_, *valor_;
    int contagem_ = 0;
};

}  // namespace

ListaNomeValor pLoadJSONGenerica(const QString& texto, TClientDataSet& dataSet) {
    ListaNomeValor lista;
    const std::optional<JsonValue> raiz = parseJson(trimmedOfControls(texto));
    if (!raiz) {
        pListaSet(lista, QStringLiteral("erro"), QStringLiteral("JSON invalido"));
        return lista;
    }
    // An open dataset is used as it is and appended to. A closed one is created, with the caller's
    // field definitions if there are any and these five otherwise.
    if (!dataSet.Active()) {
        if (dataSet.FieldDefs().Count() == 0) {
            dataSet.FieldDefs().Add(QStringLiteral("linha"), ftInteger);
            dataSet.FieldDefs().Add(QStringLiteral("id"), ftInteger);
            dataSet.FieldDefs().Add(QStringLiteral("id_sub"), ftInteger);
            dataSet.FieldDefs().Add(QStringLiteral("variavel"), ftWideString, 250);
            dataSet.FieldDefs().Add(QStringLiteral("valor"), ftWideString, 2000);
        }
        dataSet.CreateDataSet();
    }
    // A named object lives until the return, covering the whole visit and First(); an unnamed one
    // would be destroyed at the end of this line.
    const ControlesDesligados desligados(dataSet);
    Leitor(dataSet, lista).pVisitaPrincipal(*raiz);
    dataSet.First();
    return lista;
}

}  // namespace zefra
