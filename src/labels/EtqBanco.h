#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <stdexcept>

#include "labels/LayoutEtq.h"
#include "platform/error/EZefra.h"

namespace zefra {

// A failure of the layout store, with a Portuguese text for the user.
class EEtqBanco : public EZefra {
public:
    using EZefra::EZefra;
    QString texto() const { return text(); }
};

// One line of a list the store fills: the text shown and the row id it stands for.
struct TLinhaEtq {
    QString texto;
    int id = 0;
    bool operator==(const TLinhaEtq&) const = default;
};
using TListaEtq = QList<TLinhaEtq>;

// The store of user label layouts with their version history: a SQLite file of
// its own ("ZFetiq.dat" in the program folder). One object per piece of work;
// each has its own connection, so several may be open on one file and each
// sees the others' committed changes.
class TEtqBanco {
public:
    static constexpr int kHistoricoMax = 20;  // history entries kept per layout
    static constexpr int kEsperaBloqueioMs = 5000;

    // Connects (SQLite creates a missing file) and prepares the schema,
    // upgrading files of older versions. The library path is accepted for
    // callers that pass one; Qt's own SQLite driver is used. Throws EEtqBanco.
    TEtqBanco(const QString& arquivo, const QString& biblioteca = QString(),
              int esperaBloqueioMs = kEsperaBloqueioMs);
    ~TEtqBanco();
    TEtqBanco(const TEtqBanco&) = delete;
    TEtqBanco& operator=(const TEtqBanco&) = delete;

    QSqlQuery NovaQuery() const;
    // Runs one statement without parameters; throws EEtqBanco.
    void ExecSQL(const QString& sql);
    void CriaEstrutura();
    // Adds a column; any failure (the column exists, the file is read-only) is ignored.
    void TentaAddColuna(const QString& tabela, const QString& coluna, const QString& tipo);

    // Appends the layouts' names, ordered ignoring the case of A-Z.
    void ListaLayouts(TListaEtq& lista) const;
    // Whether another layout (any id but idIgnorado) has that name, ignoring the case of A-Z.
    bool NomeExiste(const QString& nome, int idIgnorado) const;
    // False (and a cleared layout) when there is no such id.
    bool CarregaLayout(int id, TLayoutEtq& layout) const;
    // Inserts (Id 0) or updates the layout and replaces its items, in one
    // transaction that also keeps the stored state in the history. Sets Id and
    // Versao; on failure nothing is stored, Id and Versao are put back as they
    // were and EEtqBanco is thrown.
    void SalvaLayout(TLayoutEtq& layout);
    // Writes a history entry of the stored state unless it equals the newest one.
    void GravaHistorico(int id);
    // Appends "Versão N  -  dd/mm/yyyy hh:nn" per history entry, newest first.
    void ListaHistorico(int id, TListaEtq& lista) const;
    // The layout of a history entry (Id and Versao 0); false when there is no
    // such entry (the layout untouched) or its text is not a usable layout.
    bool CarregaHistorico(int idHistorico, TLayoutEtq& layout) const;
    // Deletes the layout, its items and its history; throws EEtqBanco.
    void ExcluiLayout(int id);

    QString arquivo() const { return FArquivo; }

private:
    QSqlDatabase db() const;
    QString agoraTexto() const;

    QString FArquivo;
    QString FConexao;  // unique Qt connection name
};

}  // namespace zefra
