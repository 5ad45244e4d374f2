/*
 * Checks how a label layout store keeps its SQLite file: saving, versioning, history, listing,
 * deletion, upgrading an older schema and refusing bad files. Each test gets its own temporary
 * folder and a fake clock, opens TEtqBanco on a file there and passes layouts through SalvaLayout,
 * which fills in Id and Versao. Results are checked through the store and also with plain SQL on
 * separate named connections, so rows that the store's own calls would not show are seen too.
 * Several tests open the same file more than once to act as other computers or programs.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>

#include "labels/EtqBanco.h"
#include "labels/LayoutLimites.h"
#include "labels/LayoutTexto.h"
#include "platform/clock/Clock.h"
#include "support/FakeClock.h"
#include "support/TestSupport.h"

using namespace zefra;
using namespace zefra::unit_literals;

namespace {

// GoogleTest builds a new fixture for each test, so no file or clock setting passes from one test
// to the next. The order of the members matters: usaRelogio refers to relogio, so it must be
// declared after it and is destroyed before it.
class EtqBancoTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeClock relogio{QDateTime(QDate(2026, 12, 15), QTime(10, 30))};
    ScopedClock usaRelogio{relogio};
    // Only a path: the file does not exist until a test opens a store or a connection on it or
    // writes it.
    QString arquivo() const { return dir.filePath("ZFetiq.dat"); }

    // Builds a layout that has not been saved: Id and Versao stay 0, which makes the first
    // SalvaLayout insert a row rather than update one. The single item gives the item table a row
    // to count.
    static TLayoutEtq layout(const QString& nome) {
        TLayoutEtq l;
        l.Nome = nome;
        l.Larg = 50_mm;
        l.Alt = 30_mm;
        l.Colunas = 1;
        TItemEtq it = ItemPadrao(tiCampo);
        it.Campo = "PROdescricao";
        l.Itens = {it};
        return l;
    }

    // Runs SQL on the file through a connection of its own.
    int conta(const QString& sql) {
        // Stays -1 when the query yields no row, so a failed query cannot pass for a count of 0.
        int n = -1;
        {
            // The inner block destroys the query and the database handle before removeDatabase
            // runs. Qt warns that the connection is still in use if a handle outlives it.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "conta");
            db.setDatabaseName(arquivo());
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
            if (q.next()) n = q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase("conta");
        return n;
    }
    // Counts the history rows of one layout straight from the table, so the tests see what was
    // stored rather than what ListaHistorico chooses to show.
    int historicos(int id) {
        return conta(
            QStringLiteral("SELECT COUNT(*) FROM etiqueta_layout_hist WHERE layout_id = %1")
                .arg(id));
    }
};

// Returns the column names in table order, which lets the tests check where added columns ended
// up. The block around the connection serves the same purpose as in conta.
QStringList colunas(const QString& arquivo, const QString& tabela) {
    QStringList nomes;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "colunas");
        db.setDatabaseName(arquivo);
        db.open();
        const QSqlRecord r = db.record(tabela);
        for (int i = 0; i < r.count(); ++i) nomes << r.fieldName(i);
    }
    QSqlDatabase::removeDatabase("colunas");
    return nomes;
}

}  // namespace

// Every save raises the version, but the state being replaced goes into the history only if it
// differs from the newest entry there. The widths show it: save 2 archives 50 mm, save 3 archives
// 60 mm, and save 4 finds 60 mm already on top and adds nothing.
TEST_F(EtqBancoTest, VersoesEHistoricoComoOUsuarioEspera) {
    TEtqBanco banco(arquivo());
    TLayoutEtq l = layout("Teste");
    banco.SalvaLayout(l);
    EXPECT_EQ(l.Id, 1);
    EXPECT_EQ(l.Versao, 1);
    EXPECT_EQ(historicos(l.Id), 0);

    // The clock is moved to tell the entries apart. An entry carries the time of the save that
    // replaced it: version 1 was saved on 15/12 at 10:30 but is listed with 14/12 09:05.
    relogio.setNow(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7)));
    l.Larg = 60_mm;
    banco.SalvaLayout(l);
    EXPECT_EQ(l.Versao, 2);
    EXPECT_EQ(historicos(l.Id), 1);

    // Unchanged, but the stored state (version 2) differs from the newest entry (version 1).
    relogio.setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
    banco.SalvaLayout(l);
    EXPECT_EQ(l.Versao, 3);
    EXPECT_EQ(historicos(l.Id), 2);
    banco.SalvaLayout(l);
    EXPECT_EQ(l.Versao, 4);
    EXPECT_EQ(historicos(l.Id), 2);

    // Starts with a foreign entry so that appending can be told from replacing; the history rows
    // follow it, newest version first.
    TListaEtq hist{{"já estava", 99}};
    banco.ListaHistorico(l.Id, hist);
    ASSERT_EQ(hist.size(), 3);
    EXPECT_EQ(hist[0].id, 99);  // the list is not cleared first
    EXPECT_EQ(hist[1].texto, "Versão 2  -  15/12/2026 10:30");
    EXPECT_EQ(hist[2].texto, "Versão 1  -  14/12/2026 09:05");

    // Entries hold the text form of the stored state, without id and version.
    TLayoutEtq v1;
    v1.Nome = "intocado";
    ASSERT_TRUE(banco.CarregaHistorico(hist[2].id, v1));
    EXPECT_EQ(v1.Id, 0);
    EXPECT_EQ(v1.Versao, 0);
    EXPECT_EQ(v1.Larg, 50_mm);
    // Only the width changed between the versions, so the items of version 1 still equal the
    // current ones.
    EXPECT_EQ(v1.Itens, l.Itens);
    // An unknown history id returns false and leaves the record as it was, unlike CarregaLayout,
    // which clears its record when the id is unknown.
    EXPECT_FALSE(banco.CarregaHistorico(12345, v1));
    EXPECT_EQ(v1.Larg, 50_mm);  // untouched
}

TEST_F(EtqBancoTest, GuardaAsVinteVersoesMaisNovas) {
    TEtqBanco banco(arquivo());
    TLayoutEtq l = layout("Muitas");
    banco.SalvaLayout(l);
    for (int i = 1; i <= 25; ++i) {
        // The height runs from 31 to 55 mm, so each replaced state differs from the newest entry
        // and is archived. The 26 saves archive versions 1 to 25, and keeping the newest 20 leaves
        // versions 6 to 25.
        l.Alt = Millimetres(30 + i);
        banco.SalvaLayout(l);
    }
    EXPECT_EQ(l.Versao, 26);
    EXPECT_EQ(historicos(l.Id), TEtqBanco::kHistoricoMax);
    TListaEtq hist;
    banco.ListaHistorico(l.Id, hist);
    ASSERT_EQ(hist.size(), 20);
    EXPECT_TRUE(hist.first().texto.startsWith("Versão 25  -  "));
    EXPECT_TRUE(hist.last().texto.startsWith("Versão 6  -  "));
}

TEST_F(EtqBancoTest, HoraGravadaNumFormatoFixoQualquerQueSejaARegiao) {
    // Separators and date order are all unlike both expected forms, so a time written or shown
    // with the regional settings would fail the comparisons below.
    FormatSettings estranho = FormatSettings::brazilian();
    estranho.timeSeparator = QLatin1Char('.');
    estranho.dateSeparator = QLatin1Char('-');
    estranho.shortDateFormat = "MM-dd-yy";
    ScopedRegional r(estranho);
    relogio.setNow(QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9)));
    TEtqBanco banco(arquivo());
    TLayoutEtq l = layout("Hora");
    banco.SalvaLayout(l);
    // A first save writes no history, so a second, changed one is needed to get a salvo_em value.
    // There is then exactly one history row, which the subquery below relies on.
    l.Alt = 31_mm;
    banco.SalvaLayout(l);
    QString criado, salvo;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "hora");
        db.setDatabaseName(arquivo());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("SELECT criado_em, (SELECT salvo_em FROM etiqueta_layout_hist) "
                           "FROM etiqueta_layout") &&
                    q.next());
        criado = q.value(0).toString();
        salvo = q.value(1).toString();
    }
    QSqlDatabase::removeDatabase("hora");
    EXPECT_EQ(criado, "2026-03-05 07:08:09");
    EXPECT_EQ(salvo, "2026-03-05 07:08:09");
    TListaEtq hist;
    banco.ListaHistorico(l.Id, hist);
    ASSERT_EQ(hist.size(), 1);
    // The listed text has its own fixed form too: day first, with slashes and a colon, and without
    // the seconds.
    EXPECT_EQ(hist[0].texto, "Versão 1  -  05/03/2026 07:08");
}

TEST_F(EtqBancoTest, CarregaTudoComoFoiSalvoEAsItensNaOrdem) {
    TEtqBanco banco(arquivo());
    TLayoutEtq l;
    const QByteArray etq = test::readFile(test::projectFixture("labels/layout-exemplo.etq"));
    ASSERT_TRUE(TextoParaLayout(QString::fromUtf8(etq), l));
    TItemEtq img = ItemPadrao(tiImagem);
    img.Arquivo = "/tmp/logo.png";
    // The fixture holds two items, so the image makes three. The swap below moves it from index 0
    // to index 2, and the second save has to store the new positions.
    l.Itens.prepend(img);  // the order is the stacking order, not the row ids
    banco.SalvaLayout(l);
    std::swap(l.Itens[0], l.Itens[2]);
    banco.SalvaLayout(l);

    TLayoutEtq volta;
    ASSERT_TRUE(banco.CarregaLayout(l.Id, volta));
    // Compares the whole record, Id and Versao included, since SalvaLayout has updated both in l.
    EXPECT_EQ(volta, l);
    EXPECT_EQ(volta.Itens[2].Tipo, tiImagem);

    TLayoutEtq nada = l;
    EXPECT_FALSE(banco.CarregaLayout(999, nada));
    EXPECT_EQ(nada, TLayoutEtq{});  // cleared, Colunas 0 included
}

TEST_F(EtqBancoTest, NomesUnicosSemDistinguirMaiusculasDeAaZ) {
    TEtqBanco banco(arquivo());
    TLayoutEtq a = layout("Etiqueta");
    banco.SalvaLayout(a);
    // The second argument is the id of a layout to leave out of the search. With 0 no saved layout
    // is left out, which is the case of a layout not yet saved.
    EXPECT_TRUE(banco.NomeExiste("etiqueta", 0));
    EXPECT_FALSE(banco.NomeExiste("ETIQUETA", a.Id));  // renaming to its own name in another case

    TLayoutEtq b = layout("etiqueta");
    try {
        banco.SalvaLayout(b);
        FAIL() << "the second name should be refused";
    } catch (const EEtqBanco& e) {
        EXPECT_EQ(e.texto(), "Já existe um layout com o nome \"etiqueta\".");
    }
    // A refused insert must hand back the zeros, otherwise the next attempt would try to update a
    // row that does not exist.
    EXPECT_EQ(b.Id, 0);
    EXPECT_EQ(b.Versao, 0);

    // Accented letters are not folded: é and É are different names.
    TLayoutEtq c = layout("Preço é");
    TLayoutEtq d = layout("Preço É");
    banco.SalvaLayout(c);
    EXPECT_NO_THROW(banco.SalvaLayout(d));
    // c itself is excluded by its id, and the name of d differs in both ç and é, so no match is
    // left.
    EXPECT_FALSE(banco.NomeExiste("PREÇO é", c.Id));

    a.Nome = "ETIQUETA";
    EXPECT_NO_THROW(banco.SalvaLayout(a));

    TListaEtq lista{{"(antes)", -1}};
    banco.ListaLayouts(lista);
    ASSERT_EQ(lista.size(), 4);
    // The new spelling shows that the rename was stored under the same id. The two accented names
    // follow with É before é, the order of their character codes.
    EXPECT_EQ(lista[1], (TLinhaEtq{"ETIQUETA", a.Id}));
    EXPECT_EQ(lista[2].texto, "Preço É");
    EXPECT_EQ(lista[3].texto, "Preço é");
}

TEST_F(EtqBancoTest, FalhaNoMeioDoSalvarNaoMudaNadaEDevolveIdEVersao) {
    TEtqBanco banco(arquivo());
    TLayoutEtq outro = layout("Outro");
    banco.SalvaLayout(outro);
    TLayoutEtq l = layout("Meu");
    banco.SalvaLayout(l);
    l.Alt = 40_mm;
    banco.SalvaLayout(l);  // version 2, one history entry
    // Copy of the last stored state, for comparing both the ids in memory and the row in the file
    // after the failed save.
    const TLayoutEtq guardado = l;

    // Clashes with "Outro", as the case of A to Z is ignored. Size and items are changed as well,
    // so a partly applied save would show up in the reloaded layout.
    l.Nome = "OUTRO";
    l.Larg = 99_mm;
    l.Itens.clear();
    EXPECT_THROW(banco.SalvaLayout(l), EEtqBanco);
    EXPECT_EQ(l.Id, guardado.Id);
    EXPECT_EQ(l.Versao, 2);
    EXPECT_EQ(historicos(l.Id), 1);  // the history entry of the failed save is rolled back too
    TLayoutEtq volta;
    ASSERT_TRUE(banco.CarregaLayout(l.Id, volta));
    EXPECT_EQ(volta, guardado);

    // A new attempt updates the same row.
    l.Nome = "Meu";
    // Only the name was put right, so the 99 mm width and the empty item list are now saved. The
    // version goes from 2 to 3, without a gap for the failed attempt.
    banco.SalvaLayout(l);
    EXPECT_EQ(l.Id, guardado.Id);
    EXPECT_EQ(l.Versao, 3);
}

TEST_F(EtqBancoTest, SalvarUmLayoutExcluidoEmOutroLugarFalha) {
    TEtqBanco banco(arquivo());
    // A second store on the same file stands for another computer. The first one still holds a
    // layout with an Id whose row is gone, and saving must fail rather than insert it again.
    TEtqBanco outroComputador(arquivo());
    TLayoutEtq l = layout("Sumiu");
    banco.SalvaLayout(l);
    outroComputador.ExcluiLayout(l.Id);
    l.Alt = 40_mm;
    EXPECT_THROW(banco.SalvaLayout(l), EEtqBanco);
    EXPECT_EQ(l.Versao, 1);
    // The layout was the only one in the file, so the whole item table has to be empty.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM etiqueta_item"), 0);  // no orphan items
}

TEST_F(EtqBancoTest, ExcluirApagaItensEHistorico) {
    TEtqBanco banco(arquivo());
    TLayoutEtq fica = layout("Fica");
    banco.SalvaLayout(fica);
    TLayoutEtq sai = layout("Sai");
    banco.SalvaLayout(sai);
    // A changed second save gives the layout a history entry; without one, the check that deletion
    // removes the history would prove nothing.
    sai.Alt = 10_mm;
    banco.SalvaLayout(sai);
    ASSERT_EQ(historicos(sai.Id), 1);

    // A second store on the file sees the committed changes.
    TEtqBanco outro(arquivo());
    outro.ExcluiLayout(sai.Id);
    TLayoutEtq x;
    EXPECT_FALSE(banco.CarregaLayout(sai.Id, x));
    EXPECT_EQ(historicos(sai.Id), 0);
    EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM etiqueta_item WHERE layout_id = %1").arg(sai.Id)),
              0);
    // The deletion must be limited to one layout id, so the other layout still loads.
    EXPECT_TRUE(banco.CarregaLayout(fica.Id, x));
}

TEST_F(EtqBancoTest, ArquivoNovoTemTodasAsColunasEReabrirNaoMudaNada) {
    { TEtqBanco banco(arquivo()); }
    // Opening an existing file runs the schema setup over tables that already have every column,
    // and this must not raise an error.
    EXPECT_NO_THROW({ TEtqBanco banco(arquivo()); });
    EXPECT_EQ(
        colunas(arquivo(), "etiqueta_layout"),
        (QStringList{"id", "nome", "largura_mm", "altura_mm", "colunas", "marg_esq", "marg_sup",
                     "dist_col", "dist_lin", "papel_larg", "papel_alt", "ativo", "versao",
                     "criado_em", "alterado_em", "impressora", "calib_x", "calib_y"}));
    const QStringList item = colunas(arquivo(), "etiqueta_item");
    EXPECT_EQ(item.size(), 30);
    // The first 25 columns are those an older file already has; the last five come after them,
    // where SQLite puts columns added to an existing table.
    EXPECT_EQ(item.mid(25),
              (QStringList{"cor_fonte", "cor_fundo", "reduz_fonte", "cond_tipo", "cond_campo"}));
    EXPECT_EQ(colunas(arquivo(), "etiqueta_layout_hist"),
              (QStringList{"id", "layout_id", "versao", "salvo_em", "dados"}));
}

TEST_F(EtqBancoTest, ArquivoDeVersaoAntigaGanhaAsColunasNovas) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "antigo");
        db.setDatabaseName(arquivo());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Builds a file in the older form: 15 layout columns, 25 item columns and no history
        // table. The rows also hold zeros for the column count, font size and thickness, and leave
        // the font null, to test the values put in their place on loading.
        for (const char* sql :
             {"CREATE TABLE etiqueta_layout (id INTEGER PRIMARY KEY AUTOINCREMENT, nome TEXT NOT "
              "NULL, largura_mm REAL NOT NULL DEFAULT 50, altura_mm REAL NOT NULL DEFAULT 30, "
              "colunas INTEGER NOT NULL DEFAULT 1, marg_esq REAL DEFAULT 0, marg_sup REAL DEFAULT "
              "0, dist_col REAL DEFAULT 0, dist_lin REAL DEFAULT 0, papel_larg REAL DEFAULT 0, "
              "papel_alt REAL DEFAULT 0, ativo INTEGER DEFAULT 1, versao INTEGER DEFAULT 1, "
              "criado_em TEXT, alterado_em TEXT)",
              "CREATE TABLE etiqueta_item (id INTEGER PRIMARY KEY AUTOINCREMENT, layout_id INTEGER "
              "NOT NULL, ordem INTEGER NOT NULL DEFAULT 0, tipo INTEGER NOT NULL DEFAULT 0, x "
              "REAL, "
              "y REAL, larg_i REAL, alt_i REAL, campo TEXT, texto TEXT, prefixo TEXT, sufixo TEXT, "
              "arquivo TEXT, fonte TEXT, tamanho INTEGER, negrito INTEGER, italico INTEGER, alinha "
              "INTEGER, formato INTEGER, tipo_barras INTEGER, mostra_txt_barras INTEGER, rotacao "
              "INTEGER, quebra INTEGER, borda INTEGER, espessura INTEGER)",
              "INSERT INTO etiqueta_layout (nome, colunas, versao) VALUES ('Antigo', 0, 7)",
              "INSERT INTO etiqueta_item (layout_id, ordem, tipo, x, y, larg_i, alt_i, campo, "
              "tamanho, espessura) VALUES (1, 0, 2, 1, 2, 30, 10, 'PROean', 0, 0)"})
            ASSERT_TRUE(q.exec(sql)) << sql;
    }
    QSqlDatabase::removeDatabase("antigo");

    TEtqBanco banco(arquivo());
    TLayoutEtq l;
    ASSERT_TRUE(banco.CarregaLayout(1, l));
    EXPECT_EQ(l.Nome, "Antigo");
    EXPECT_EQ(l.Larg, 50_mm);
    // The stored 0 is read as 1, since a layout needs at least one column. The item is mended
    // likewise: size 0 becomes 9 pt, thickness 0 becomes 1 and a null font becomes Arial.
    EXPECT_EQ(l.Colunas, 1);
    EXPECT_EQ(l.Versao, 7);
    EXPECT_TRUE(l.Impressora.isEmpty());
    ASSERT_EQ(l.Itens.size(), 1);
    const TItemEtq& it = l.Itens[0];
    EXPECT_EQ(it.Tipo, tiBarras);
    // cor_fundo is one of the added columns, and -1 is also what a null there is read as.
    EXPECT_EQ(it.CorFundo, -1);
    EXPECT_EQ(it.CorFonte, 0);
    EXPECT_EQ(it.CondTipo, ctSempre);
    EXPECT_EQ(it.Tamanho, 9_pt);
    EXPECT_EQ(it.Fonte, "Arial");
    EXPECT_EQ(it.Espessura, 1);
    EXPECT_EQ(colunas(arquivo(), "etiqueta_item").size(), 30);
    l.Nome = "Antigo salvo";
    // Saving an existing layout archives its old state, which needs the history table this file
    // lacked at first. The version goes on from the stored 7.
    EXPECT_NO_THROW(banco.SalvaLayout(l));
    EXPECT_EQ(l.Versao, 8);
}

TEST_F(EtqBancoTest, LinhaAlteradaForaDoProgramaChegaLimitada) {
    TEtqBanco banco(arquivo());
    TLayoutEtq l = layout("Mexido");
    banco.SalvaLayout(l);
    // Writes values that SalvaLayout was never given straight into the rows, to check that loading
    // limits them by itself.
    banco.ExecSQL(
        "UPDATE etiqueta_item SET tipo = 99, campo = 'X\"]+[Y', rotacao = 33, "
        "larg_i = 1e300, cor_fundo = NULL, tipo_barras = 42");
    banco.ExecSQL("UPDATE etiqueta_layout SET colunas = 500, calib_x = -1000");
    TLayoutEtq volta;
    ASSERT_TRUE(banco.CarregaLayout(l.Id, volta));
    EXPECT_EQ(volta.Colunas, kMaxColunas);
    EXPECT_EQ(volta.CalibX, Millimetres(-kMaxCalibMM));
    const TItemEtq& it = volta.Itens[0];
    // A type above the range becomes the last one, while an unknown bar code type, 42, falls back
    // to Code 128 and a rotation of 33 degrees to 0.
    EXPECT_EQ(it.Tipo, tiQRCode);
    EXPECT_TRUE(it.Campo.isEmpty());
    EXPECT_EQ(it.Rotacao, 0);
    EXPECT_EQ(it.L, Millimetres(kMaxMedidaMM));
    EXPECT_EQ(it.CorFundo, -1);
    EXPECT_EQ(it.TipoBarras, tbCode128);
}

TEST_F(EtqBancoTest, ArquivoDanificadoERecusadoSemSerTocado) {
    // About 6.6 kB of text, more than enough to fill an SQLite header, so the contents are what
    // gets refused. An empty file would instead count as a new database.
    const QByteArray lixo = QByteArray("isto não é um banco de layouts ").repeated(200);
    test::writeFile(arquivo(), lixo);
    try {
        TEtqBanco banco(arquivo());
        FAIL() << "a damaged file should be refused";
    } catch (const EEtqBanco& e) {
        EXPECT_TRUE(e.texto().contains("está danificado ou não é um arquivo de layouts"))
            << e.texto().toStdString();
        EXPECT_TRUE(e.texto().contains(arquivo()));
    }
    EXPECT_EQ(test::readFile(arquivo()), lixo);

    // SQLite creates a missing file but not missing folders, and this failure must arrive as
    // EEtqBanco too.
    EXPECT_THROW(TEtqBanco(dir.filePath("sem/pasta/ZFetiq.dat")), EEtqBanco);
}

TEST_F(EtqBancoTest, ArquivoBloqueadoDaUmaMensagemClaraENaoPerdeNada) {
    TLayoutEtq l = layout("Bloqueio");
    {
        TEtqBanco banco(arquivo());
        banco.SalvaLayout(l);
    }
    // Opened before the lock is taken, because opening a store on a locked file fails, as checked
    // further down.
    TEtqBanco banco(arquivo(), QString(), 50);
    {
        QSqlDatabase outro = QSqlDatabase::addDatabase("QSQLITE", "outro_programa");
        outro.setDatabaseName(arquivo());
        ASSERT_TRUE(outro.open());
        QSqlQuery trava(outro);
        // An exclusive transaction keeps other connections from writing until it ends, so the save
        // below has to give up and report it.
        ASSERT_TRUE(trava.exec("BEGIN EXCLUSIVE"));

        l.Alt = 45_mm;
        try {
            banco.SalvaLayout(l);
            FAIL() << "a locked file should refuse the save";
        } catch (const EEtqBanco& e) {
            EXPECT_TRUE(e.texto().contains("está bloqueado por outro programa"))
                << e.texto().toStdString();
        }
        EXPECT_EQ(l.Versao, 1);
        EXPECT_THROW(TEtqBanco(arquivo(), QString(), 50), EEtqBanco);
        ASSERT_TRUE(trava.exec("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase("outro_programa");

    TLayoutEtq volta;
    ASSERT_TRUE(banco.CarregaLayout(l.Id, volta));
    // The file still has the old height while l keeps the 45 mm, so the user can simply save again
    // once the lock is gone.
    EXPECT_EQ(volta.Alt, 30_mm);
    banco.SalvaLayout(l);
    EXPECT_EQ(l.Versao, 2);
}

namespace {

// Runs the check as an unprivileged user when the tests run as root, who could
// write to any file; its result is the exit code.
int comoUsuarioComum(const std::function<bool()>& confere) {
    if (geteuid() != 0) return confere() ? 0 : 1;
    // A process that gives up root cannot take it back, so the check runs in a child and the test
    // process keeps its rights.
    const pid_t pid = fork();
    if (pid == 0) {
        // The group has to change first: after setuid the process no longer has the right to
        // change it. Exit code 2 keeps this failure apart from a failed check, which gives 1.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        // _exit ends the child without running the exit handlers or flushing the output buffers it
        // inherited from the test process.
        _exit(confere() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

}  // namespace

TEST_F(EtqBancoTest, ArquivoSomenteLeituraListaMasNaoGrava) {
    TLayoutEtq l = layout("Só leitura");
    {
        TEtqBanco banco(arquivo());
        banco.SalvaLayout(l);
    }
    const QByteArray antes = test::readFile(arquivo());
    // The folder is made read-only as well, since SQLite puts its journal file there. Others keep
    // read access because the child is not the owner of the files.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    QFile::setPermissions(arquivo(), QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);
    // The check returns a bool instead of using EXPECT macros: failures recorded in a child
    // process would never reach the parent. It also catches every exception, so that the child
    // always ends with an exit code.
    const int rc = comoUsuarioComum([&] {
        try {
            TEtqBanco banco(arquivo());
            TListaEtq lista;
            banco.ListaLayouts(lista);
            if (lista.size() != 1) return false;
            TLayoutEtq x = l;
            x.Alt = 20_mm;
            try {
                banco.SalvaLayout(x);
                return false;
            } catch (const EEtqBanco& e) {
                return e.texto().contains("somente leitura") && x.Versao == 1;
            }
        } catch (...) {
            return false;
        }
    });
    // Write access is given back before the checks, so that the temporary folder can be removed
    // whatever their result.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(arquivo(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(test::readFile(arquivo()), antes);
}
