/*
 * Creates, fills and reads the two work tables of the stock count. A product is first inserted
 * with zero cost and balance, its position is then written over them by ERP id, and file codes are
 * looked up against the result. All functions that run SQL share the data module's single query,
 * so each closes it before setting its own text, and a caller cannot keep a result open across
 * these calls.
 */
#include "apps/coletor/TabelasColetor.h"

#include <exception>

#include "core/UDM.h"
#include "core/UFuncoesNumeros.h"

namespace zefra::coletor {

namespace {

void executar(TDM& dm, const QString& sql) {
    DbQuery& q = *dm.ZQuery;
    q.Close();
    q.setSQL(sql);
    q.ExecSQL();
}

// Nothing is bound as null. A plain Currency converts to a filled optional, so callers passing one
// store a number, zero included.
void money(DbQuery& q, const char* name, std::optional<Currency> value) {
    DbParam& p = q.ParamByName(QString::fromLatin1(name));
    if (value)
        p.setAsCurrency(*value);
    else
        p.Clear();
}

// The value is bound as a parameter, so quotes in a description need no doubling here.
void text(DbQuery& q, const char* name, const QString& value) {
    q.ParamByName(QString::fromLatin1(name)).setAsString(value);
}

}  // namespace

// The order of the statements matters: each drop comes before its create, and the indexes come
// last because they need the new PRODUTO_OMIE. Rows from an earlier count go with the dropped
// tables.
void pCriarTabelasColetor(TDM& dm) {
    static const char* const statements[] = {
        "DROP TABLE PRODUTO_COLETOR",
        "CREATE TABLE PRODUTO_COLETOR (IMP_CODIGO VARCHAR(50), IMP_QUANTIDADE NUMERIC(18,6), "
        "IMP_CUSTO NUMERIC(18,6), CODIGO_OMIE VARCHAR(50), CODIGO VARCHAR(100), EAN VARCHAR(50), "
        "DESCRICAO VARCHAR(255), CUSTO_MEDIO NUMERIC(18,6), SALDO_ESTOQUE NUMERIC(18,6))",
        "DROP TABLE PRODUTO_OMIE",
        "CREATE TABLE PRODUTO_OMIE (CODIGO_OMIE VARCHAR(50), CODIGO VARCHAR(100), "
        "EAN VARCHAR(50), DESCRICAO VARCHAR(255), CUSTO_MEDIO NUMERIC(18,6), "
        "SALDO_ESTOQUE NUMERIC(18,6))",
        // Without them every position and every file code would scan the table.
        "CREATE INDEX IX_PRODUTO_OMIE_ID ON PRODUTO_OMIE (CODIGO_OMIE)",
        "CREATE INDEX IX_PRODUTO_OMIE_CODIGO ON PRODUTO_OMIE (CODIGO)",
        "CREATE INDEX IX_PRODUTO_OMIE_EAN ON PRODUTO_OMIE (EAN)",
    };
    for (const char* sql : statements) {
        try {
            executar(dm, QString::fromLatin1(sql));
        } catch (const std::exception&) {
            // A missing table, or an index the database already has: the next statement runs.
        }
    }
}

void pEmTransacao(TDM& dm, const std::function<void()>& work) {
    DbConnection& c = *dm.ZConnect;
    // If a transaction is already open, the work joins it, and commit or rollback is left to
    // whoever started it. An exception still passes through, so the outer owner learns of the
    // failure.
    const bool own = !c.InTransaction();
    if (own) c.StartTransaction();
    try {
        work();
    } catch (...) {
        if (own) c.Rollback();
        throw;
    }
    if (own) c.Commit();
}

// The table has no unique key, so a second call with the same id adds a second row, and
// fProdutosDoCodigo would then return both.
void pGravarProdutoOmie(TDM& dm, const QString& codigoOmie, const QString& codigo,
                        const QString& ean, const QString& descricao) {
    DbQuery& q = *dm.ZQuery;
    q.Close();
    q.setSQL(
        QStringLiteral("INSERT INTO PRODUTO_OMIE (CODIGO_OMIE, CODIGO, EAN, DESCRICAO, "
                       "CUSTO_MEDIO, SALDO_ESTOQUE) VALUES (:CODIGO_OMIE, :CODIGO, :EAN, "
                       ":DESCRICAO, :CUSTO_MEDIO, :SALDO_ESTOQUE)"));
    text(q, "CODIGO_OMIE", codigoOmie);
    text(q, "CODIGO", codigo);
    text(q, "EAN", ean);
    text(q, "DESCRICAO", descricao);
    money(q, "CUSTO_MEDIO", Currency());
    money(q, "SALDO_ESTOQUE", Currency());
    q.ExecSQL();
}

// Run this after pGravarProdutoOmie: it only updates, so an id without a row changes nothing. A
// null balance is kept apart from 0, because a count can be compared with 0 but not with an
// unknown balance.
void pGravarPosicaoOmie(TDM& dm, const QString& codigoOmie, Currency custoMedio,
                        std::optional<Currency> saldo) {
    DbQuery& q = *dm.ZQuery;
    q.Close();
    q.setSQL(
        QStringLiteral("UPDATE PRODUTO_OMIE SET CUSTO_MEDIO = :CUSTO_MEDIO, "
                       "SALDO_ESTOQUE = :SALDO_ESTOQUE WHERE CODIGO_OMIE = :CODIGO_OMIE"));
    money(q, "CUSTO_MEDIO", custoMedio);
    money(q, "SALDO_ESTOQUE", saldo);
    text(q, "CODIGO_OMIE", codigoOmie);
    q.ExecSQL();
}

std::vector<ProdutoOmie> fProdutosDoCodigo(TDM& dm, const QString& codigo) {
    DbQuery& q = *dm.ZQuery;
    q.Close();
    // The parameter appears twice but is set once by name. A product whose code and EAN both equal
    // the value is a single row and comes back once. More than one element in the result is what
    // ContagemColetor treats as ambiguous.
    q.setSQL(QStringLiteral(
        "SELECT * FROM PRODUTO_OMIE WHERE ( CODIGO = :CODIGO ) OR ( EAN = :CODIGO )"));
    text(q, "CODIGO", codigo);
    q.Open();
    std::vector<ProdutoOmie> found;
    for (q.First(); !q.Eof(); q.Next()) {
        ProdutoOmie p;
        p.codigoOmie = q.FieldByName(QStringLiteral("CODIGO_OMIE")).AsString();
        p.codigo = q.FieldByName(QStringLiteral("CODIGO")).AsString();
        p.ean = q.FieldByName(QStringLiteral("EAN")).AsString();
        p.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        p.custoMedio = fNumeroDoBanco(q.FieldByName(QStringLiteral("CUSTO_MEDIO")));
        const TField& saldo = q.FieldByName(QStringLiteral("SALDO_ESTOQUE"));
        // Null has to be tested before the conversion, since fNumeroDoBanco turns it into 0 and
        // the row would no longer be held back for lacking a balance.
        if (!saldo.IsNull()) p.saldo = fNumeroDoBanco(saldo);
        found.push_back(std::move(p));
    }
    q.Close();
    return found;
}

// The balance in this struct is not optional, so the table gets a number even where PRODUTO_OMIE
// holds null.
void pGravarProdutoColetado(TDM& dm, const ProdutoColetado& p) {
    DbQuery& q = *dm.ZQuery;
    q.Close();
    q.setSQL(QStringLiteral(
        "INSERT INTO PRODUTO_COLETOR (IMP_CODIGO, IMP_QUANTIDADE, IMP_CUSTO, CODIGO_OMIE, CODIGO, "
        "EAN, DESCRICAO, CUSTO_MEDIO, SALDO_ESTOQUE) VALUES (:IMP_CODIGO, :IMP_QUANTIDADE, "
        ":IMP_CUSTO, :CODIGO_OMIE, :CODIGO, :EAN, :DESCRICAO, :CUSTO_MEDIO, :SALDO_ESTOQUE)"));
    text(q, "IMP_CODIGO", p.impCodigo);
    money(q, "IMP_QUANTIDADE", p.quantidade);
    money(q, "IMP_CUSTO", p.impCusto);
    text(q, "CODIGO_OMIE", p.codigoOmie);
    text(q, "CODIGO", p.codigo);
    text(q, "EAN", p.ean);
    text(q, "DESCRICAO", p.descricao);
    money(q, "CUSTO_MEDIO", p.custoMedio);
    money(q, "SALDO_ESTOQUE", p.saldo);
    q.ExecSQL();
}

// Null becomes 0. Numeric columns are read directly, while text such as "12.500000" is trimmed and
// parsed as a decimal with a point.
Currency fNumeroDoBanco(const TField& field) {
    if (field.IsNull()) return Currency();
    if (isNumericType(field.DataType())) return field.AsCurrency();
    return fTXSDecimalToCurr(field.AsString().trimmed());
}

}  // namespace zefra::coletor
