/*
 * Keeps two small tables in XML files in the program folder and fills client datasets from them.
 * Both loaders take the same path: criar builds an empty table from a field list, carregar
 * replaces its content with the file if there is one, and the display formats are set last. A
 * failed load ends with an empty, formatted table and an exception, so callers can still show the
 * table.
 */
#include "apps/PelunorTabelas.h"

#include <QFileInfo>
#include <exception>
#include <utility>
#include <vector>

#include "core/UDMGlobals.h"
#include "platform/dataset/ClientDataSet.h"

namespace zefra {

QString fArquivoRegrasPelunor() {
    return pubPATH + QStringLiteral("regras_pelunor.xml");
}
QString fArquivoMoedaDolar() {
    return pubPATH + QStringLiteral("moeda_dolar.xml");
}

namespace {

using Campos = std::vector<std::pair<QString, TFieldType>>;

// Closes the table before its definitions change and leaves it open with no rows. Any rows it held
// are lost.
void criar(TClientDataSet& table, const Campos& campos) {
    table.Close();
    TFieldDefs& defs = table.FieldDefs();
    defs.Clear();
    for (const auto& [name, type] : campos) defs.Add(name, type);
    table.CreateDataSet();
}

// Loads the file when it exists, into the table's own fields. A file that is
// no such data packet leaves the table empty and is reported; the file stays
// as it was.
void carregar(TClientDataSet& table, const Campos& campos, const QString& fileName,
              const QString& what) {
    // A missing file is no error: the empty table from criar stands.
    if (!QFileInfo::exists(fileName)) return;
    QString problem;
    try {
        table.LoadFromFile(fileName);
        return;
    } catch (const std::exception& e) {
        problem = QString::fromUtf8(e.what());
    }
    // The failed load may have left the table in any state, so it is rebuilt before the error is
    // raised.
    criar(table, campos);
    throw EDatabaseError(QStringLiteral("Não foi possível ler %1.\n\n%2").arg(what, problem));
}

}  // namespace

void pCarregarRegras(TClientDataSet& regras, const QString& fileName) {
    const Campos campos = {{QStringLiteral("ORDEM"), ftInteger},
                           {QStringLiteral("VALOR_DE"), ftCurrency},
                           {QStringLiteral("VALOR_ATE"), ftCurrency},
                           {QStringLiteral("PERCENTUAL"), ftCurrency}};
    criar(regras, campos);
    try {
        carregar(regras, campos, fileName, QStringLiteral("as regras de comissão"));
    } catch (...) {
        // The formats are set on the failure path too, because carregar has rebuilt the table by
        // then.
        for (const char* name : {"VALOR_DE", "VALOR_ATE", "PERCENTUAL"})
            regras.FieldByName(QString::fromUtf8(name)).setDisplayFormat(QStringLiteral("#0.00"));
        throw;
    }
    for (const char* name : {"VALOR_DE", "VALOR_ATE", "PERCENTUAL"})
        regras.FieldByName(QString::fromUtf8(name)).setDisplayFormat(QStringLiteral("#0.00"));
}

void pCarregarMoeda(TClientDataSet& moeda, const QString& fileName) {
    const Campos campos = {{QStringLiteral("DATA"), ftDate}, {QStringLiteral("VALOR"), ftCurrency}};
    criar(moeda, campos);
    // Runs after carregar on both paths, so the formats and the DATA index apply to the table as
    // it finally stands, loaded or rebuilt.
    auto formatar = [&moeda] {
        moeda.FieldByName(QStringLiteral("DATA")).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        moeda.FieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("#0.000"));
        moeda.setIndexFieldNames(QStringLiteral("DATA"));
    };
    try {
        carregar(moeda, campos, fileName, QStringLiteral("as cotações do dólar"));
    } catch (...) {
        formatar();
        throw;
    }
    formatar();
}

}  // namespace zefra
