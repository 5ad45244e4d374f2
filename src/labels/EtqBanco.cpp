/*
 * Keeps label layouts, their items and a limited number of earlier versions in a SQLite file. The
 * constructor opens a connection of its own and creates or upgrades the tables; the other methods
 * run their queries on that connection and turn a failed statement into an EEtqBanco with a
 * message for the user. A save copies the stored state to the history, writes the layout row and
 * replaces its items, all in one transaction, and a deletion works in one transaction too. Loading
 * reads columns by name, replaces missing values and limits the result before handing it over.
 */
#include "labels/EtqBanco.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>
#include <atomic>
#include <limits>

#include "labels/LayoutLimites.h"
#include "labels/LayoutTexto.h"
#include "platform/clock/Clock.h"

namespace zefra {

namespace {

// SQLite's primary result codes that deserve their own message.
enum : int {
    kSqliteBusy = 5,
    kSqliteLocked = 6,
    kSqliteReadonly = 8,
    kSqliteCorrupt = 11,
    kSqliteFull = 13,
    kSqliteCantOpen = 14,
    kSqliteConstraint = 19,
    kSqliteNotADb = 26,
};

QString textoDoErro(const QString& arquivo, const QSqlError& e) {
    bool ok = false;
    // SQLite keeps the primary code in the low byte of an extended code, so 261 (busy during
    // recovery) becomes 5. Without the mask such codes would fall to the general message.
    const int code = e.nativeErrorCode().toInt(&ok) & 0xFF;
    const QString nome = QStringLiteral("\"%1\"").arg(arquivo);
    QString texto;
    // A code that is not a number becomes -1, which no case matches, and so gets the general
    // message.
    switch (ok ? code : -1) {
        case kSqliteBusy:
        case kSqliteLocked:
            texto = QStringLiteral(
                        "O arquivo de layouts %1 está bloqueado por outro programa ou "
                        "computador. Tente novamente em instantes.")
                        .arg(nome);
            break;
        case kSqliteReadonly:
            texto = QStringLiteral(
                        "O arquivo de layouts %1 está protegido contra gravação "
                        "(somente leitura).")
                        .arg(nome);
            break;
        case kSqliteCorrupt:
        case kSqliteNotADb:
            texto = QStringLiteral(
                        "O arquivo de layouts %1 está danificado ou não é um arquivo "
                        "de layouts.")
                        .arg(nome);
            break;
        case kSqliteFull:
            texto = QStringLiteral("Não há espaço em disco para gravar o arquivo de layouts %1.")
                        .arg(nome);
            break;
        case kSqliteCantOpen:
            texto = QStringLiteral("Não foi possível abrir o arquivo de layouts %1.").arg(nome);
            break;
        default:
            texto = QStringLiteral("Erro no arquivo de layouts %1.").arg(nome);
            break;
    }
    // The database's own text is preferred, with the driver's as the fallback; when both are empty
    // nothing is appended.
    const QString detalhe = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
    if (!detalhe.isEmpty()) texto += QStringLiteral("\n(") + detalhe + QLatin1Char(')');
    return texto;
}

// Either sign is enough. A unique violation has the extended code 2067, whose low byte is 19; the
// search in the text covers an error that comes without a usable code.
bool violouNomeUnico(const QSqlError& e) {
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok) & 0xFF;
    return (ok && code == kSqliteConstraint) ||
           e.databaseText().contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive);
}

// May be called repeatedly on one prepared query, as gravaItens does with new values for each
// item.
void executa(QSqlQuery& q, const QString& arquivo) {
    if (!q.exec()) throw EEtqBanco(textoDoErro(arquivo, q.lastError()));
}

// Has to come before the bindValue calls, which refer to the placeholders of the prepared
// statement.
void prepara(QSqlQuery& q, const QString& sql, const QString& arquivo) {
    if (!q.prepare(sql)) throw EEtqBanco(textoDoErro(arquivo, q.lastError()));
}

// NULL, a missing column and text that is not a number all give the fallback. Values beyond the
// range of int are clamped and do not wrap: 3000000000 becomes 2147483647.
int comoInt(const QVariant& v, int fallback = 0) {
    if (v.isNull() || !v.isValid()) return fallback;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok) return fallback;
    return static_cast<int>(
        std::clamp<qlonglong>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Millimetres comoMM(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return Millimetres(0);
    return Millimetres(v.toDouble());
}

QString comoTexto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// A field of the current row by column name; invalid when the column is
// missing (a file whose upgrade could not run).
QVariant coluna(const QSqlQuery& q, const char* nome) {
    // Looking columns up by name keeps SELECT * independent of their order, which depends on when
    // each column was added to the file.
    return q.record().value(QLatin1String(nome));
}

// Begins an immediate transaction (the write lock is taken at once, so two
// stores never deadlock half-way) and rolls it back unless committed.
class Transacao {
public:
    // db_ is another handle to the same connection, so the queries made through NovaQuery belong
    // to this transaction. If BEGIN fails the constructor throws and the destructor does not run,
    // so no rollback is tried for a transaction that never started.
    Transacao(const QSqlDatabase& db, const QString& arquivo) : db_(db), arquivo_(arquivo) {
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            throw EEtqBanco(textoDoErro(arquivo_, q.lastError()));
    }
    // Undoes the work when an exception leaves the scope before confirma succeeded. A failed
    // ROLLBACK must not throw here, because the destructor may be running during another
    // exception.
    ~Transacao() {
        if (aberta_) {
            QSqlQuery q(db_);
            q.exec(QStringLiteral("ROLLBACK"));  // a failing rollback is left alone
        }
    }
    void confirma() {
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("COMMIT")))
            throw EEtqBanco(textoDoErro(arquivo_, q.lastError()));
        // Cleared after the COMMIT has succeeded, so a failed COMMIT throws and the destructor
        // still rolls back.
        aberta_ = false;
    }
    // A copy would roll back the same transaction a second time, hence no copying.
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

private:
    QSqlDatabase db_;
    QString arquivo_;
    bool aberta_ = true;
};

// The layout's row: inserted (Id 0) or updated, with a new version; sets Id
// and Versao. Throws when the name is taken or the row is gone.
void gravaCabecalho(const QSqlDatabase& db, QSqlQuery& q, TLayoutEtq& layout, const QString& agora,
                    const QString& arquivo) {
    // The two statements share most placeholders. :criado exists just in the INSERT and :id just
    // in the UPDATE, so those are bound in their branches; an UPDATE leaves criado_em and ativo as
    // they are.
    if (layout.Id == 0) {
        prepara(
            q,
            QStringLiteral("INSERT INTO etiqueta_layout (nome, largura_mm, altura_mm, colunas, "
                           "marg_esq, marg_sup, dist_col, dist_lin, papel_larg, papel_alt, "
                           "impressora, calib_x, calib_y, ativo, versao, criado_em, alterado_em) "
                           "VALUES (:nome, :larg, :alt, :cols, :me, :ms, :dc, :dl, :pl, :pa, :imp, "
                           ":cx, :cy, 1, 1, :criado, :alterado)"),
            arquivo);
        q.bindValue(QStringLiteral(":criado"), agora);
    } else {
        prepara(q,
                QStringLiteral("UPDATE etiqueta_layout SET nome = :nome, largura_mm = :larg, "
                               "altura_mm = :alt, colunas = :cols, marg_esq = :me, marg_sup = :ms, "
                               "dist_col = :dc, dist_lin = :dl, papel_larg = :pl, papel_alt = :pa, "
                               "impressora = :imp, calib_x = :cx, calib_y = :cy, "
                               "versao = versao + 1, alterado_em = :alterado WHERE id = :id"),
                arquivo);
        q.bindValue(QStringLiteral(":id"), layout.Id);
    }
    // These names occur in both statements. A placeholder added to one has to be added to the
    // other or be bound in its own branch above.
    q.bindValue(QStringLiteral(":nome"), layout.Nome);
    q.bindValue(QStringLiteral(":larg"), layout.Larg.mm());
    q.bindValue(QStringLiteral(":alt"), layout.Alt.mm());
    q.bindValue(QStringLiteral(":cols"), layout.Colunas);
    q.bindValue(QStringLiteral(":me"), layout.MargEsq.mm());
    q.bindValue(QStringLiteral(":ms"), layout.MargSup.mm());
    q.bindValue(QStringLiteral(":dc"), layout.DistCol.mm());
    q.bindValue(QStringLiteral(":dl"), layout.DistLin.mm());
    q.bindValue(QStringLiteral(":pl"), layout.PapelLarg.mm());
    q.bindValue(QStringLiteral(":pa"), layout.PapelAlt.mm());
    q.bindValue(QStringLiteral(":imp"), layout.Impressora);
    q.bindValue(QStringLiteral(":cx"), layout.CalibX.mm());
    q.bindValue(QStringLiteral(":cy"), layout.CalibY.mm());
    q.bindValue(QStringLiteral(":alterado"), agora);
    // The unique index has the last word on names, so a name taken by another computer after a
    // NomeExiste check is still caught here.
    if (!q.exec()) {
        if (violouNomeUnico(q.lastError()))
            throw EEtqBanco(
                QStringLiteral("Já existe um layout com o nome \"%1\".").arg(layout.Nome));
        throw EEtqBanco(textoDoErro(arquivo, q.lastError()));
    }
    if (layout.Id == 0) {
        // The row id is kept per connection, so inserts by other programs do not disturb it. It
        // has to be read before gravaItens runs, whose inserts would replace it.
        QSqlQuery qid(db);
        if (!qid.exec(QStringLiteral("SELECT last_insert_rowid() AS id")) || !qid.next())
            throw EEtqBanco(textoDoErro(arquivo, qid.lastError()));
        layout.Id = comoInt(qid.value(0));
        // Matches the literal 1 that the INSERT gives to versao.
        layout.Versao = 1;
    } else {
        // Updating a row that another computer deleted would store nothing
        // while looking like a save.
        if (q.numRowsAffected() < 1)
            throw EEtqBanco(QStringLiteral("O layout \"%1\" não existe mais no arquivo de "
                                           "layouts (foi excluído?). Use \"Duplicar\" para "
                                           "guardá-lo de novo.")
                                .arg(layout.Nome));
        // Follows the versao + 1 of the UPDATE without reading the row again: a layout held at
        // version 4 becomes 5.
        layout.Versao += 1;
    }
}

// The layout's items in place of the ones stored, in their order.
void gravaItens(const QSqlDatabase& db, QSqlQuery& ins, const TLayoutEtq& layout,
                const QString& arquivo) {
    // Needs layout.Id to be set already, so gravaCabecalho comes first. Items are not matched with
    // the stored ones but deleted and inserted anew, which means that an item's row id changes
    // with each save and cannot serve as a lasting reference.
    QSqlQuery del(db);
    prepara(del, QStringLiteral("DELETE FROM etiqueta_item WHERE layout_id = :id"), arquivo);
    del.bindValue(QStringLiteral(":id"), layout.Id);
    executa(del, arquivo);

    // Prepared once and executed for each item. Bound values stay from one execution to the next,
    // so a column left out of the loop for some item would silently receive the previous item's
    // value.
    prepara(ins,
            QStringLiteral(
                "INSERT INTO etiqueta_item (layout_id, ordem, tipo, x, y, larg_i, alt_i, "
                "campo, texto, prefixo, sufixo, arquivo, fonte, tamanho, negrito, italico, "
                "alinha, formato, tipo_barras, mostra_txt_barras, rotacao, quebra, borda, "
                "espessura, cor_fonte, cor_fundo, reduz_fonte, cond_tipo, cond_campo) "
                "VALUES (:layout_id, :ordem, :tipo, :x, :y, :larg_i, :alt_i, :campo, :texto, "
                ":prefixo, :sufixo, :arquivo, :fonte, :tamanho, :negrito, :italico, :alinha, "
                ":formato, :tipo_barras, :mostra, :rotacao, :quebra, :borda, :espessura, "
                ":cor_fonte, :cor_fundo, :reduz, :cond_tipo, :cond_campo)"),
            arquivo);
    for (qsizetype i = 0; i < layout.Itens.size(); ++i) {
        const TItemEtq& it = layout.Itens.at(i);
        ins.bindValue(QStringLiteral(":layout_id"), layout.Id);
        // The position in the list, from 0, is what CarregaLayout sorts by to restore the order.
        ins.bindValue(QStringLiteral(":ordem"), static_cast<int>(i));
        // The enum's number is what the file stores, so renumbering TTipoItemEtq would change the
        // meaning of items already saved.
        ins.bindValue(QStringLiteral(":tipo"), static_cast<int>(it.Tipo));
        ins.bindValue(QStringLiteral(":x"), it.X.mm());
        ins.bindValue(QStringLiteral(":y"), it.Y.mm());
        ins.bindValue(QStringLiteral(":larg_i"), it.L.mm());
        ins.bindValue(QStringLiteral(":alt_i"), it.A.mm());
        ins.bindValue(QStringLiteral(":campo"), it.Campo);
        ins.bindValue(QStringLiteral(":texto"), it.Texto);
        ins.bindValue(QStringLiteral(":prefixo"), it.Prefixo);
        ins.bindValue(QStringLiteral(":sufixo"), it.Sufixo);
        ins.bindValue(QStringLiteral(":arquivo"), it.Arquivo);
        ins.bindValue(QStringLiteral(":fonte"), it.Fonte);
        ins.bindValue(QStringLiteral(":tamanho"), it.Tamanho.pt());
        ins.bindValue(QStringLiteral(":negrito"), it.Negrito ? 1 : 0);
        ins.bindValue(QStringLiteral(":italico"), it.Italico ? 1 : 0);
        ins.bindValue(QStringLiteral(":alinha"), it.Alinha);
        ins.bindValue(QStringLiteral(":formato"), it.Formato);
        ins.bindValue(QStringLiteral(":tipo_barras"), it.TipoBarras);
        ins.bindValue(QStringLiteral(":mostra"), it.MostraTexto ? 1 : 0);
        ins.bindValue(QStringLiteral(":rotacao"), it.Rotacao);
        ins.bindValue(QStringLiteral(":quebra"), it.Quebra ? 1 : 0);
        ins.bindValue(QStringLiteral(":borda"), it.Borda ? 1 : 0);
        ins.bindValue(QStringLiteral(":espessura"), it.Espessura);
        ins.bindValue(QStringLiteral(":cor_fonte"), it.CorFonte);
        ins.bindValue(QStringLiteral(":cor_fundo"), it.CorFundo);
        ins.bindValue(QStringLiteral(":reduz"), it.ReduzFonte ? 1 : 0);
        ins.bindValue(QStringLiteral(":cond_tipo"), it.CondTipo);
        ins.bindValue(QStringLiteral(":cond_campo"), it.CondCampo);
        executa(ins, arquivo);
    }
}

QString novaConexao() {
    // Qt's connection names are shared by the whole process, and adding one that exists replaces
    // the old connection. The counter gives each store its own name, starting with
    // zefra_etqbanco_1, even when stores are created on several threads.
    static std::atomic<int> contador{0};
    return QStringLiteral("zefra_etqbanco_%1").arg(++contador);
}

}  // namespace

// If the constructor throws, the destructor does not run, so each failing path after addDatabase
// has to remove the connection itself.
TEtqBanco::TEtqBanco(const QString& arquivo, const QString& /*biblioteca*/, int esperaBloqueioMs)
    : FArquivo(arquivo), FConexao(novaConexao()) {
    // Checked before a connection is registered, so nothing needs cleaning up when this throws.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        throw EEtqBanco(QStringLiteral("O suporte a SQLite não está instalado; não é possível "
                                       "abrir o arquivo de layouts \"%1\".")
                            .arg(arquivo));
    {
        // The inner block ends the life of this handle, because Qt expects no handle in use when
        // removeDatabase is called later.
        QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConexao);
        con.setDatabaseName(arquivo);
        // The time in milliseconds a statement waits for another program's lock before it fails as
        // busy. The options take effect on opening, so they are set before open.
        con.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(esperaBloqueioMs));
        if (!con.open()) {
            // The error text is taken first, since the next line drops the handle that holds it.
            const QString texto = textoDoErro(arquivo, con.lastError());
            con = QSqlDatabase();
            QSqlDatabase::removeDatabase(FConexao);
            throw EEtqBanco(texto);
        }
    }
    // Covers a file that opens but cannot be used: SQLite may notice that it is not a database
    // when the first statement runs.
    try {
        CriaEstrutura();
    } catch (...) {
        {
            // The false asks for the connection without opening it.
            QSqlDatabase con = QSqlDatabase::database(FConexao, false);
            con.close();
        }
        QSqlDatabase::removeDatabase(FConexao);
        throw;
    }
}

// Queries obtained from NovaQuery must be gone by now, since they would still use the connection
// that is removed here.
TEtqBanco::~TEtqBanco() {
    {
        QSqlDatabase con = QSqlDatabase::database(FConexao, false);
        con.close();
    }
    QSqlDatabase::removeDatabase(FConexao);
}

// The handle is fetched by name at each use and not kept as a member; a member would still be
// alive when the destructor removes the connection.
QSqlDatabase TEtqBanco::db() const {
    return QSqlDatabase::database(FConexao, false);
}

QSqlQuery TEtqBanco::NovaQuery() const {
    return QSqlQuery(db());
}

QString TEtqBanco::agoraTexto() const {
    // One fixed form whatever the regional settings: the history list cuts it by position.
    return appClock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// For fixed statements without values; statements with values go through prepara and executa.
void TEtqBanco::ExecSQL(const QString& sql) {
    QSqlQuery q = NovaQuery();
    if (!q.exec(sql)) throw EEtqBanco(textoDoErro(FArquivo, q.lastError()));
}

// Runs each time a file is opened, so each step has to tolerate being repeated. The tables come
// first, because the ALTER statements need them. A new file also gets its later columns from those
// ALTER steps; a column added just to a CREATE TABLE text would never reach files that already
// have the table.
void TEtqBanco::CriaEstrutura() {
    ExecSQL(
        QStringLiteral("CREATE TABLE IF NOT EXISTS etiqueta_layout ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " nome TEXT NOT NULL,"
                       " largura_mm REAL NOT NULL DEFAULT 50,"
                       " altura_mm REAL NOT NULL DEFAULT 30,"
                       " colunas INTEGER NOT NULL DEFAULT 1,"
                       " marg_esq REAL DEFAULT 0,"
                       " marg_sup REAL DEFAULT 0,"
                       " dist_col REAL DEFAULT 0,"
                       " dist_lin REAL DEFAULT 0,"
                       " papel_larg REAL DEFAULT 0,"
                       " papel_alt REAL DEFAULT 0,"
                       " ativo INTEGER DEFAULT 1,"
                       " versao INTEGER DEFAULT 1,"
                       " criado_em TEXT,"
                       " alterado_em TEXT)"));
    // NOCASE treats "Caixa" and "CAIXA" as the same name but folds A-Z alone, so accented letters
    // still count as different in case. NomeExiste compares with the same collation and therefore
    // agrees with this index.
    ExecSQL(
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS ux_etiqueta_layout_nome "
                       "ON etiqueta_layout (nome COLLATE NOCASE)"));
    ExecSQL(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS etiqueta_item ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " layout_id INTEGER NOT NULL,"
        " ordem INTEGER NOT NULL DEFAULT 0,"
        " tipo INTEGER NOT NULL DEFAULT 0,"
        " x REAL, y REAL, larg_i REAL, alt_i REAL,"
        " campo TEXT, texto TEXT, prefixo TEXT, sufixo TEXT, arquivo TEXT, fonte TEXT,"
        " tamanho INTEGER, negrito INTEGER, italico INTEGER, alinha INTEGER, formato INTEGER,"
        " tipo_barras INTEGER, mostra_txt_barras INTEGER, rotacao INTEGER, quebra INTEGER,"
        " borda INTEGER, espessura INTEGER)"));
    // Serves the reading of one layout's items in their order, as CarregaLayout asks for them.
    ExecSQL(
        QStringLiteral("CREATE INDEX IF NOT EXISTS ix_etiqueta_item_layout "
                       "ON etiqueta_item (layout_id, ordem)"));
    // dados holds a whole layout as one text. No foreign key ties the rows to their layout, so
    // ExcluiLayout deletes them itself.
    ExecSQL(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS etiqueta_layout_hist ( id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "layout_id INTEGER NOT NULL, versao INTEGER, salvo_em TEXT, dados TEXT)"));
    ExecSQL(
        QStringLiteral("CREATE INDEX IF NOT EXISTS ix_etiqueta_hist_layout "
                       "ON etiqueta_layout_hist (layout_id, id)"));
    // Rows that existed before a column was added read its DEFAULT, or NULL where none is given;
    // the como functions turn that NULL into a usable value.
    TentaAddColuna(QStringLiteral("etiqueta_layout"), QStringLiteral("impressora"),
                   QStringLiteral("TEXT"));
    TentaAddColuna(QStringLiteral("etiqueta_layout"), QStringLiteral("calib_x"),
                   QStringLiteral("REAL DEFAULT 0"));
    TentaAddColuna(QStringLiteral("etiqueta_layout"), QStringLiteral("calib_y"),
                   QStringLiteral("REAL DEFAULT 0"));
    TentaAddColuna(QStringLiteral("etiqueta_item"), QStringLiteral("cor_fonte"),
                   QStringLiteral("INTEGER DEFAULT 0"));
    TentaAddColuna(QStringLiteral("etiqueta_item"), QStringLiteral("cor_fundo"),
                   QStringLiteral("INTEGER DEFAULT -1"));
    TentaAddColuna(QStringLiteral("etiqueta_item"), QStringLiteral("reduz_fonte"),
                   QStringLiteral("INTEGER DEFAULT 0"));
    TentaAddColuna(QStringLiteral("etiqueta_item"), QStringLiteral("cond_tipo"),
                   QStringLiteral("INTEGER DEFAULT 0"));
    TentaAddColuna(QStringLiteral("etiqueta_item"), QStringLiteral("cond_campo"),
                   QStringLiteral("TEXT"));
}

// SQLite's ADD COLUMN has no "if not exists", so on a file that has the column the statement
// fails, and the result is ignored on purpose. Other failures pass silently as well, and loading
// then meets a missing column. The names are joined into the SQL because identifiers cannot be
// bound.
void TEtqBanco::TentaAddColuna(const QString& tabela, const QString& coluna, const QString& tipo) {
    QSqlQuery q = NovaQuery();
    q.exec(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ADD COLUMN ") + coluna +
           QLatin1Char(' ') + tipo);
}

// Appends to the list without clearing it, so the caller passes an empty one unless it wants
// entries of its own in front. Each entry pairs the name with the layout's id.
void TEtqBanco::ListaLayouts(TListaEtq& lista) const {
    QSqlQuery q = NovaQuery();
    prepara(q,
            QStringLiteral("SELECT id, nome FROM etiqueta_layout WHERE ativo = 1 "
                           "ORDER BY nome COLLATE NOCASE"),
            FArquivo);
    executa(q, FArquivo);
    while (q.next()) lista.append({comoTexto(q.value(1)), comoInt(q.value(0))});
}

// idIgnorado lets a layout keep its own name when it is saved again; 0 excludes nothing, because
// generated ids start at 1. Inactive layouts count too, as they do in the unique index.
bool TEtqBanco::NomeExiste(const QString& nome, int idIgnorado) const {
    QSqlQuery q = NovaQuery();
    prepara(q,
            QStringLiteral("SELECT id FROM etiqueta_layout WHERE nome = :nome COLLATE NOCASE "
                           "AND id <> :id"),
            FArquivo);
    q.bindValue(QStringLiteral(":nome"), nome);
    q.bindValue(QStringLiteral(":id"), idIgnorado);
    executa(q, FArquivo);
    return q.next();
}

// The target is cleared first and filled in one assignment at the end. When the id is unknown or a
// query fails, the caller holds a blank layout and not a half-read one.
bool TEtqBanco::CarregaLayout(int id, TLayoutEtq& layout) const {
    layout = TLayoutEtq{};
    QSqlQuery q = NovaQuery();
    prepara(q, QStringLiteral("SELECT * FROM etiqueta_layout WHERE id = :id"), FArquivo);
    q.bindValue(QStringLiteral(":id"), id);
    executa(q, FArquivo);
    if (!q.next()) return false;
    TLayoutEtq l;
    l.Id = comoInt(coluna(q, "id"));
    l.Nome = comoTexto(coluna(q, "nome"));
    l.Larg = comoMM(coluna(q, "largura_mm"));
    l.Alt = comoMM(coluna(q, "altura_mm"));
    // NULL, 0 or a negative number becomes one column.
    l.Colunas = std::max(comoInt(coluna(q, "colunas")), 1);
    l.MargEsq = comoMM(coluna(q, "marg_esq"));
    l.MargSup = comoMM(coluna(q, "marg_sup"));
    l.DistCol = comoMM(coluna(q, "dist_col"));
    l.DistLin = comoMM(coluna(q, "dist_lin"));
    l.PapelLarg = comoMM(coluna(q, "papel_larg"));
    l.PapelAlt = comoMM(coluna(q, "papel_alt"));
    l.Impressora = comoTexto(coluna(q, "impressora"));
    l.CalibX = comoMM(coluna(q, "calib_x"));
    l.CalibY = comoMM(coluna(q, "calib_y"));
    l.Versao = comoInt(coluna(q, "versao"));

    // The id breaks ties between items that have the same ordem, so their order is the same at
    // each load.
    QSqlQuery qi = NovaQuery();
    prepara(qi,
            QStringLiteral("SELECT * FROM etiqueta_item WHERE layout_id = :id ORDER BY ordem, id"),
            FArquivo);
    qi.bindValue(QStringLiteral(":id"), id);
    executa(qi, FArquivo);
    while (qi.next()) {
        // Stops at the limit before reading further rows; the items with the lowest ordem are the
        // ones kept.
        if (l.Itens.size() >= kMaxItensLayout) break;
        TItemEtq it;
        // Clamped before the cast, so the enum never holds a number outside its range: a stored -3
        // becomes type 0.
        it.Tipo =
            static_cast<TTipoItemEtq>(std::clamp(comoInt(coluna(qi, "tipo")), 0, kTipoItemEtqMax));
        it.X = comoMM(coluna(qi, "x"));
        it.Y = comoMM(coluna(qi, "y"));
        it.L = comoMM(coluna(qi, "larg_i"));
        it.A = comoMM(coluna(qi, "alt_i"));
        it.Campo = comoTexto(coluna(qi, "campo"));
        it.Texto = comoTexto(coluna(qi, "texto"));
        it.Prefixo = comoTexto(coluna(qi, "prefixo"));
        it.Sufixo = comoTexto(coluna(qi, "sufixo"));
        it.Arquivo = comoTexto(coluna(qi, "arquivo"));
        it.Fonte = comoTexto(coluna(qi, "fonte"));
        it.Tamanho = Points(comoInt(coluna(qi, "tamanho")));
        it.Negrito = comoInt(coluna(qi, "negrito")) != 0;
        it.Italico = comoInt(coluna(qi, "italico")) != 0;
        it.Alinha = comoInt(coluna(qi, "alinha"));
        it.Formato = comoInt(coluna(qi, "formato"));
        it.TipoBarras = comoInt(coluna(qi, "tipo_barras"));
        it.MostraTexto = comoInt(coluna(qi, "mostra_txt_barras")) != 0;
        it.Rotacao = comoInt(coluna(qi, "rotacao"));
        it.Quebra = comoInt(coluna(qi, "quebra")) != 0;
        it.Borda = comoInt(coluna(qi, "borda")) != 0;
        it.Espessura = std::max(comoInt(coluna(qi, "espessura")), 1);
        it.CorFonte = comoInt(coluna(qi, "cor_fonte"));
        // Has a fallback of its own: NULL or a missing column gives kSemCor, whereas the other
        // integer columns fall back to 0.
        it.CorFundo = comoInt(coluna(qi, "cor_fundo"), kSemCor);
        it.ReduzFonte = comoInt(coluna(qi, "reduz_fonte")) != 0;
        it.CondTipo = comoInt(coluna(qi, "cond_tipo"));
        it.CondCampo = comoTexto(coluna(qi, "cond_campo"));
        // A size that is NULL, 0 or negative becomes 9 points and an empty font name becomes
        // Arial, so an incomplete row still yields text that can be drawn.
        if (it.Tamanho.pt() <= 0) it.Tamanho = Points(9);
        if (it.Fonte.isEmpty()) it.Fonte = QStringLiteral("Arial");
        l.Itens.append(it);
    }
    // A row edited by hand or by another program must not reach the report unchecked.
    LimitaLayoutEtq(l);
    layout = l;
    return true;
}

// Has to run before the layout row is updated, since it reads the state that is about to be
// replaced. When the row is gone it returns quietly and leaves the message to gravaCabecalho.
void TEtqBanco::GravaHistorico(int id) {
    TLayoutEtq atual;
    if (!CarregaLayout(id, atual)) return;
    const QString dados = LayoutParaTexto(atual);

    QSqlQuery q = NovaQuery();
    prepara(q,
            QStringLiteral("SELECT dados FROM etiqueta_layout_hist WHERE layout_id = :id "
                           "ORDER BY id DESC LIMIT 1"),
            FArquivo);
    q.bindValue(QStringLiteral(":id"), id);
    executa(q, FArquivo);
    // Without any history this is a null string, so the first text is stored as long as it is not
    // empty.
    const QString ultimo = q.next() ? comoTexto(q.value(0)) : QString();
    q.finish();
    // A state equal to the newest entry is not stored again, so it does not push older versions
    // out of the limited history.
    if (ultimo == dados) return;

    QSqlQuery ins = NovaQuery();
    prepara(ins,
            QStringLiteral("INSERT INTO etiqueta_layout_hist (layout_id, versao, salvo_em, dados) "
                           "VALUES (:id, :versao, :quando, :dados)"),
            FArquivo);
    ins.bindValue(QStringLiteral(":id"), id);
    // The version of the replaced state: saving a layout stored as version 4 files 4 here, and the
    // row then becomes 5.
    ins.bindValue(QStringLiteral(":versao"), atual.Versao);
    ins.bindValue(QStringLiteral(":quando"), agoraTexto());
    ins.bindValue(QStringLiteral(":dados"), dados);
    executa(ins, FArquivo);

    // Keeps the newest kHistoricoMax entries of this layout. The ids decide what is newest, so a
    // changed clock does not matter: with a limit of 3 and ids 10, 12, 15 and 18, entry 10 is
    // deleted.
    QSqlQuery poda = NovaQuery();
    prepara(poda,
            QStringLiteral("DELETE FROM etiqueta_layout_hist WHERE layout_id = :id AND id NOT IN "
                           "(SELECT id FROM etiqueta_layout_hist WHERE layout_id = :id2 "
                           "ORDER BY id DESC LIMIT %1)")
                .arg(kHistoricoMax),
            FArquivo);
    poda.bindValue(QStringLiteral(":id"), id);
    poda.bindValue(QStringLiteral(":id2"), id);
    executa(poda, FArquivo);
}

// The order matters: history first, then the layout row that supplies the Id, then the items that
// refer to it. On failure the file is rolled back and the caller's Id and Versao are put back.
void TEtqBanco::SalvaLayout(TLayoutEtq& layout) {
    const int idAntes = layout.Id;
    const int versaoAntes = layout.Versao;
    try {
        const QString agora = agoraTexto();
        // Taken before the history is read, so no other program can change the layout between that
        // copy and the update. It is declared before the queries and so destroyed after them,
        // which means they are closed when a rollback runs.
        Transacao tr(db(), FArquivo);
        if (layout.Id != 0) GravaHistorico(layout.Id);
        QSqlQuery q = NovaQuery();
        gravaCabecalho(db(), q, layout, agora, FArquivo);
        QSqlQuery ins = NovaQuery();
        gravaItens(db(), ins, layout, FArquivo);
        // Both statements are closed before the COMMIT, which SQLite can refuse while a writing
        // statement is still active.
        q.finish();
        ins.finish();
        tr.confirma();
    } catch (...) {
        // gravaCabecalho sets both before the COMMIT. A new layout would otherwise keep the id of
        // a row that was rolled back, and the next attempt would try an UPDATE and report the
        // layout as deleted.
        layout.Id = idAntes;
        layout.Versao = versaoAntes;
        throw;
    }
}

void TEtqBanco::ListaHistorico(int id, TListaEtq& lista) const {
    QSqlQuery q = NovaQuery();
    prepara(q,
            QStringLiteral("SELECT id, versao, salvo_em FROM etiqueta_layout_hist "
                           "WHERE layout_id = :id ORDER BY id DESC"),
            FArquivo);
    q.bindValue(QStringLiteral(":id"), id);
    executa(q, FArquivo);
    while (q.next()) {
        // Cuts the fixed form of agoraTexto by position: "2026-03-05 14:07:09" of version 4 gives
        // "Versão 4  -  05/03/2026 14:07".
        const QString quando = comoTexto(q.value(2));
        const QString linha = QStringLiteral("Versão ") + QString::number(comoInt(q.value(1))) +
                              QStringLiteral("  -  ") + quando.mid(8, 2) + QLatin1Char('/') +
                              quando.mid(5, 2) + QLatin1Char('/') + quando.mid(0, 4) +
                              QLatin1Char(' ') + quando.mid(11, 5);
        // The number is the id of the history entry, not of the layout, and is what
        // CarregaHistorico expects.
        lista.append({linha, comoInt(q.value(0))});
    }
}

// An unknown id returns false without touching layout, unlike CarregaLayout, which clears it.
// Nothing is written to the file; the version becomes current again when it is saved.
bool TEtqBanco::CarregaHistorico(int idHistorico, TLayoutEtq& layout) const {
    QSqlQuery q = NovaQuery();
    prepara(q, QStringLiteral("SELECT dados FROM etiqueta_layout_hist WHERE id = :id"), FArquivo);
    q.bindValue(QStringLiteral(":id"), idHistorico);
    executa(q, FArquivo);
    if (!q.next()) return false;
    return TextoParaLayout(comoTexto(q.value(0)), layout);
}

// Deletes the history together with the layout, so no earlier version can be loaded afterwards. An
// id that does not exist matches no rows and raises no error.
void TEtqBanco::ExcluiLayout(int id) {
    Transacao tr(db(), FArquivo);
    for (const char* sql : {"DELETE FROM etiqueta_item WHERE layout_id = :id",
                            "DELETE FROM etiqueta_layout_hist WHERE layout_id = :id",
                            "DELETE FROM etiqueta_layout WHERE id = :id"}) {
        // Created inside the loop, so each statement is closed before the next one and before the
        // COMMIT.
        QSqlQuery q = NovaQuery();
        prepara(q, QString::fromLatin1(sql), FArquivo);
        q.bindValue(QStringLiteral(":id"), id);
        executa(q, FArquivo);
    }
    tr.confirma();
}

}  // namespace zefra
