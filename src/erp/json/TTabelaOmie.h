#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "erp/json/JsonValue.h"

namespace zefra {

class TClientDataSet;
class TTabelaOmie;

// One record of an ERP list as a row of named text values. Made by a
// TTabelaOmie, whose columns it refers to: it must not outlive it.
class TLinhaOmie {
public:
    // The value for the column (without regard to case); nothing when the row has none.
    std::optional<QString> valor(const QString& coluna) const;
    int tamanho() const { return static_cast<int>(valores_.size()); }
    std::optional<QString> valorNaColuna(int indice) const {
        const auto i = static_cast<size_t>(indice);
        if (!presentes_[i]) return std::nullopt;
        return valores_[i];
    }

private:
    friend class TTabelaOmie;
    explicit TLinhaOmie(const TTabelaOmie* tabela) : tabela_(tabela) {}
    const TTabelaOmie* tabela_;
    // By column index; a column the record did not have is absent, which a
    // null value is not.
    std::vector<QString> valores_;
    std::vector<bool> presentes_;
};

using TLinhasOmie = std::vector<std::unique_ptr<TLinhaOmie>>;

// Collects ERP records page by page as rows with one text column per
// flattened path, gives each path a safe, unique field name of at most 31
// characters, measures each column's longest value, and at the end defines
// and fills a client dataset.
class TTabelaOmie {
public:
    TTabelaOmie() = default;
    TTabelaOmie(const TTabelaOmie&) = delete;
    TTabelaOmie& operator=(const TTabelaOmie&) = delete;

    // The rows kept so far; callers append the rows they keep.
    TLinhasOmie& Linhas() { return linhas_; }
    const TLinhasOmie& Linhas() const { return linhas_; }

    // A new row filled from the record; not yet in Linhas.
    std::unique_ptr<TLinhaOmie> NovaLinha(const JsonValue& registro);
    // Flattens every member of the object into the row.
    void AdicionaCampos(TLinhaOmie& linha, const JsonValue& objeto);
    // Flattens one value (may be null) under a key.
    void Achata(const QString& chave, const JsonValue* valor, TLinhaOmie& linha);
    void Caracteristicas(const JsonValue& lista, TLinhaOmie& linha);
    void Tags(const JsonValue& lista, TLinhaOmie& linha);
    // Stores the value under the key's column, making the column on first use.
    void SetValor(TLinhaOmie& linha, const QString& chave, const QString& valor);

    // Defines one field per column (wide string of max(longest, 20), a wide
    // memo above 4,000 characters) and appends every row; with no column at
    // all the given first names become the fields. The rows go into the
    // dataset: each is let go once appended, so Linhas is empty afterwards
    // (and a list of 100,000 records is not held twice).
    void PreencheDataSet(TClientDataSet& dataSet, const QStringList& primeirosCampos);

    // Column names in the order of their first appearance.
    const QStringList& Campos() const { return campos_; }
    // Longest value written to the column; 0 when none.
    int Tamanho(const QString& coluna) const;
    // Index of the column (without regard to case); -1 when absent.
    int IndiceCampo(const QString& coluna) const {
        return indiceCampos_.value(coluna.toCaseFolded(), -1);
    }

private:
    int coluna(const QString& chave);
    QString comum(int coluna, const QString& valor);

    TLinhasOmie linhas_;
    QStringList campos_;
    QHash<QString, int> indiceCampos_;  // folded column name -> index
    std::vector<int> tamanhos_;         // by column index
    QHash<QString, int> mapa_;          // flattened key (case counts) -> column index
    // By column: values seen before, so rows that repeat one ("N", "0", a
    // family's name) share one copy of its text; nullopt once the column
    // shows too many different values for sharing to pay.
    std::vector<std::optional<QSet<QString>>> comuns_;
};

// A safe field name for a key: letters A-Z/a-z, digits and "_" kept, every
// other character "_"; "campo" when empty; "c" in front of a leading digit;
// at most 31 characters.
QString fNomeCampo(const QString& chave);
// "recfiscal" for "recomendacoes_fiscais" (any case); any other key as it is.
QString fPrefixo(const QString& chave);
// The row's value for the column; empty when it has none.
QString fLinhaValor(const TLinhaOmie& linha, const QString& coluna);

}  // namespace zefra
