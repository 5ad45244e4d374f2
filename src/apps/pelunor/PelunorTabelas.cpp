/*
 * Defines the fields of the report's tables and moves the rules and quotations between memory and
 * their XML files. Creating a table empties it, so the pCriar functions also serve to reset a
 * table before a run. Loading creates the empty table first and then reads the file into it, so
 * that the grids have fields to show even when the file is absent or unreadable. The field order
 * matters, since rows are appended by position.
 */
#include "apps/pelunor/PelunorTabelas.h"

#include <QFile>
#include <QFileInfo>
#include <exception>
#include <utility>
#include <vector>

#include "core/UDMGlobals.h"
#include "platform/dataset/ClientDataSet.h"

namespace zefra {

// pubPATH is joined as it stands, so it must already end with a separator.
QString fArquivoRegrasPelunor() {
    return pubPATH + QStringLiteral("regras_pelunor.xml");
}
QString fArquivoMoedaDolar() {
    return pubPATH + QStringLiteral("moeda_dolar.xml");
}

namespace {

struct Campo {
    QString name;
    TFieldType type;
    int size = 0;
};
using Campos = std::vector<Campo>;

// The table is closed before its definitions change, and the old ones are cleared so that a
// repeated call does not add the fields twice. It is left closed.
void definir(TClientDataSet& table, const Campos& campos) {
    table.Close();
    TFieldDefs& defs = table.FieldDefs();
    defs.Clear();
    for (const Campo& c : campos) defs.Add(c.name, c.type, c.size);
}

void criar(TClientDataSet& table, const Campos& campos) {
    definir(table, campos);
    table.CreateDataSet();
}

Campo texto(const char* name, int size) {
    return {QString::fromUtf8(name), ftString, size};
}
Campo dinheiro(const char* name) {
    return {QString::fromUtf8(name), ftCurrency, 0};
}
// Display formats belong to the fields, so the table must have been created before this is called.
void formato(TClientDataSet& t, std::initializer_list<const char*> names, const char* format) {
    for (const char* name : names)
        t.FieldByName(QString::fromUtf8(name)).setDisplayFormat(QString::fromUtf8(format));
}

// Loads the file when it exists, into the table's own fields. A file that is
// no such data packet leaves the table empty and is reported; the file stays
// as it was.
void carregar(TClientDataSet& table, const Campos& campos, const QString& fileName,
              const QString& what) {
    // An absent file is no error: the table stays empty, as the caller has just created it.
    if (!QFileInfo::exists(fileName)) return;
    QString problem;
    try {
        table.LoadFromFile(fileName);
        return;
    } catch (const std::exception& e) {
        problem = QString::fromUtf8(e.what());
    }
    // A failed load may leave the table in an unknown state, so it is built anew before the error
    // is passed on.
    criar(table, campos);
    throw EDatabaseError(QStringLiteral("Não foi possível ler %1.\n\n%2").arg(what, problem));
}

}  // namespace

void pCarregarRegras(TClientDataSet& regras, const QString& fileName) {
    const Campos campos = {{QStringLiteral("ORDEM"), ftInteger},
                           dinheiro("VALOR_DE"),
                           dinheiro("VALOR_ATE"),
                           dinheiro("PERCENTUAL")};
    criar(regras, campos);
    try {
        carregar(regras, campos, fileName, QStringLiteral("as regras de comissão"));
    } catch (...) {
        // The table was recreated after the failure and its new fields have no format yet, so they
        // are set on this path as well before the error goes on.
        for (const char* name : {"VALOR_DE", "VALOR_ATE", "PERCENTUAL"})
            regras.FieldByName(QString::fromUtf8(name)).setDisplayFormat(QStringLiteral("#0.00"));
        throw;
    }
    for (const char* name : {"VALOR_DE", "VALOR_ATE", "PERCENTUAL"})
        regras.FieldByName(QString::fromUtf8(name)).setDisplayFormat(QStringLiteral("#0.00"));
}

void pCarregarMoeda(TClientDataSet& moeda, const QString& fileName) {
    const Campos campos = {{QStringLiteral("DATA"), ftDate}, dinheiro("VALOR")};
    criar(moeda, campos);
    // Shared by the normal and the failing path, because both end with freshly made fields. The
    // index keeps the quotations in date order whatever order they were entered in.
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

// Before overwriting, tries to read the existing file into a scratch table. One that cannot be
// read is copied aside first, so that saving the table, perhaps empty after a failed load, does
// not destroy its content.
void pGravarTabela(TClientDataSet& table, const QString& fileName) {
    if (QFileInfo::exists(fileName)) {
        TClientDataSet probe;
        try {
            probe.LoadFromFile(fileName);
        } catch (const std::exception&) {
            const QString aside = fileName + QStringLiteral(".invalido");
            // QFile::copy does not overwrite, so an older copy has to go first; only the latest
            // unreadable file is kept.
            QFile::remove(aside);
            // If no copy can be made, the exception leaves the existing file untouched and nothing
            // is saved.
            if (!QFile::copy(fileName, aside))
                throw EDatabaseError(
                    QStringLiteral("Não foi possível guardar uma cópia de %1 antes de gravá-lo.")
                        .arg(fileName));
        }
    }
    table.SaveToFile(fileName);
}

void pCriarVendedores(TClientDataSet& t) {
    criar(t, {texto("codigo", 20), texto("nome", 200)});
}

void pCriarPedidos(TClientDataSet& t) {
    criar(t, {texto("pedido", 20), texto("vendedor_omie", 20), texto("vendedor_nome", 100),
              texto("cliente_omie", 20), texto("cliente_nome", 200), dinheiro("valor_unitario"),
              dinheiro("percentual")});
}

// One row per payment. `pagamento` is a true date field, so the period tests compare dates and not
// text.
void pCriarReceber(TClientDataSet& t) {
    criar(t, {texto("receber_omie", 20),
              texto("pedido", 20),
              texto("vendedor_nome", 200),
              texto("cliente_nome", 200),
              {QStringLiteral("pagamento"), ftDate, 0},
              dinheiro("valor_pago"),
              dinheiro("valor_titulo"),
              dinheiro("valor_comissao"),
              dinheiro("percentual"),
              dinheiro("valor_unitario")});
}

void pCriarResultado(TClientDataSet& t) {
    criar(t, {texto("VENDEDOR", 100), dinheiro("COMISSAO"), dinheiro("VENDIDO")});
    formato(t, {"COMISSAO"}, "#0.00");
}

// The period is held as text, ready for printing, and repeats on every row together with the
// seller's totals so that the report's group header can take them from a row.
void pCriarDetalhe(TClientDataSet& t) {
    criar(t, {texto("PEDIDO", 10), texto("VENDEDOR", 100), texto("OBS", 200), dinheiro("COMISSAO"),
              dinheiro("PERCENTUAL"), texto("CLIENTE", 200), dinheiro("VALOR_PEDIDO"),
              texto("DATAINI", 10), texto("DATAFIM", 10), dinheiro("COMISSAO_TOTAL"),
              dinheiro("comissao_gerente"), dinheiro("TOTAL_GERENTE")});
    formato(t, {"COMISSAO", "PERCENTUAL", "VALOR_PEDIDO"}, "#0.00");
}

// Only defines the fields: unlike the functions above it creates no data set, so the table is
// still closed afterwards.
void pDefinirJSON(TClientDataSet& t) {
    definir(t, {{QStringLiteral("linha"), ftInteger, 0},
                {QStringLiteral("id"), ftInteger, 0},
                {QStringLiteral("id_sub"), ftInteger, 0},
                texto("variavel", 200),
                texto("valor", 200)});
}

}  // namespace zefra
