// The operators of the packing check in the local table omie_clientes, on
// SQLite and on the test script's MariaDB and Firebird servers: the operator
// check and the badge sheet, read back from its PDF.

#include "PackingTestEnv.h"
#include "apps/PackingCrachas.h"
#include "core/UCriptografia.h"
#include "core/UDM.h"
#include "platform/report/PdfCheck.h"

using namespace zefra;
using zefra::test::PackingTeste;

namespace {

// Runs one operator scenario against three database engines, then checks the badge layout and the
// case of no local database separately. The fixture writes the engine's settings, lets the data
// module connect, fills omie_clientes through the shared query ZQuery and opens the packing logic
// last. The scenario sets fields of logic.tela, calls fValidaOPERADOR and ButEtiqOperadorClick,
// and compares screen fields, dialogs, status texts, the CDSOperador dataset and the preview's
// PDF. The global DM is how the logic reaches the data module, so it is set before the logic opens
// and cleared before the module is freed.
enum class Banco { SQLite, MariaDB, Firebird };

// Names each run by its engine, so a failure reads .../MariaDB instead of .../1. googletest wants
// these suffixes unique and made of letters, digits and underscores.
std::string nomeBanco(const ::testing::TestParamInfo<Banco>& info) {
    switch (info.param) {
        case Banco::SQLite:
            return "SQLite";
        case Banco::MariaDB:
            return "MariaDB";
        case Banco::Firebird:
            return "Firebird";
    }
    return "?";
}

struct Cliente {
    const char* cpf;
    const char* appKey;
    const char* inativo;  // nullptr: no value at all
    const char* tags;
    const char* nome;
};

// Three operators of the account (two of one name, one with an empty
// inativo, one with none), one inactive, one customer without the tag, one
// operator of another account.
const Cliente kClientes[] = {
    {"11122233344", "KEY-LOJA-01", "N", "Vendas;operador", "João Conferente"},
    {"22233344455", "KEY-LOJA-01", "N", "Cliente", "Bruno Lima"},
    {"33344455566", "KEY-LOJA-01", "S", "OPERADOR", "Carla Dias"},
    {"44455566677", "KEY-LOJA-01", "", "OPERADOR", "Daniel Rocha"},
    {"55566677788", "KEY-LOJA-01", nullptr, "Expedição; OPERADOR", "João Conferente"},
    {"66677788899", "OUTRA-CONTA", "N", "OPERADOR", "Elisa Prado"},
};

// Ends the refusals for a missing tag and for an inactive record, but not "Operador não
// encontrado".
const QString kTag = QStringLiteral("\n\nCad Clientes Omie - Tag: OPERADOR");

class PackingOperadores : public PackingTeste, public ::testing::WithParamInterface<Banco> {
protected:
    // Config.INI has to be in place before DataModuleCreate connects. The SQLite run takes neither
    // branch and writes no such file.
    void SetUp() override {
        configPadrao();
        if (GetParam() == Banco::MariaDB) {
            const auto s = test::mariaDbServer();
            // Has to leave SetUp when there is no server, because the next line dereferences s. dm
            // is then still null, which TearDown and the test body both check.
            ZEFRA_REQUIRE_SERVER(s, "MariaDB");
            configMariaDb(*s);
        } else if (GetParam() == Banco::Firebird) {
            const auto s = test::firebirdServer();
            ZEFRA_REQUIRE_SERVER(s, "Firebird");
            configFirebird(*s);
        }
        dm = std::make_unique<TDM>();
        DM = dm.get();
        dm->DataModuleCreate();
        ASSERT_TRUE(dm->ZConnect->Connected()) << env.dialogs.lastMessage().toStdString();
        // The data module starts with no account selected.
        pubAPP_KEY = test::kKey;
        pubAPP_NOME = QStringLiteral("Loja Centro");
        // The servers keep their tables between runs, so one left by an interrupted run would make
        // the create fail.
        apagarTabela();
        // inativo is nullable and has no default, so an insert that leaves it out stores NULL.
        // Firebird pads a char(1), so there the empty value of Daniel Rocha is stored as a blank.
        sql("create table omie_clientes (cnpj_cpf_num varchar(20), app_key varchar(50), "
            "inativo char(1), tags_array varchar(200), nome_fantasia varchar(100))");
        for (const Cliente& c : kClientes) {
            DbQuery& q = *dm->ZQuery;
            q.Close();
            // A null inativo drops the column from the insert, which keeps "no value" distinct
            // from the empty string.
            q.setSQL(c.inativo ? QStringLiteral("insert into omie_clientes (cnpj_cpf_num, app_key, "
                                                "inativo, tags_array, nome_fantasia) values "
                                                "(:cpf, :chave, :inativo, :tags, :nome)")
                               : QStringLiteral("insert into omie_clientes (cnpj_cpf_num, app_key, "
                                                "tags_array, nome_fantasia) values "
                                                "(:cpf, :chave, :tags, :nome)"));
            q.ParamByName(QStringLiteral("cpf")).setAsString(QString::fromUtf8(c.cpf));
            q.ParamByName(QStringLiteral("chave")).setAsString(QString::fromUtf8(c.appKey));
            // The same condition as for the SQL above: the shorter insert has no :inativo to bind.
            if (c.inativo)
                q.ParamByName(QStringLiteral("inativo")).setAsString(QString::fromUtf8(c.inativo));
            q.ParamByName(QStringLiteral("tags")).setAsString(QString::fromUtf8(c.tags));
            q.ParamByName(QStringLiteral("nome")).setAsString(QString::fromUtf8(c.nome));
            q.ExecSQL();
        }
        abrir();
        // Drops what connecting and opening recorded, so the test sees only its own messages.
        env.dialogs.clear();
        status.clear();
    }
    void TearDown() override {
        // The drop needs the open connection, so it comes before dm is released.
        if (dm) apagarTabela();
        // DM does not own the module. It is global and outlives the fixture, and a later test
        // asserts that it is null.
        DM = nullptr;
        dm.reset();
    }

    // Holds the database connection; the account's packing options live apart from it in
    // CONFIG_APPS.ini.
    QString configIni() const { return env.folder.file(QStringLiteral("Config.INI")); }
    // Passing all values to one arg call replaces the markers in a single pass, so a "%1" inside a
    // password is not expanded again.
    void configMariaDb(const test::ServerAddress& s) {
        test::writeFile(
            configIni(),
            QStringLiteral("[DB]\r\nTIPO_DB=MYSQL\r\n[MYSQL]\r\nHOSTNAME=%1\r\n"
                           "DATABASE=%2\r\nPORT=%3\r\nUSER=%4\r\nPASSWORD=%5\r\n")
                .arg(s.host, s.database, QString::number(s.port), s.user, fCriptografar(s.password))
                .toUtf8());
    }
    // The keys differ from the MariaDB section: PORTA instead of PORT, no USER, and a BANCO_PADRAO
    // that points into the test's own folder.
    void configFirebird(const test::ServerAddress& s) {
        test::writeFile(
            configIni(),
            QStringLiteral("[DB]\r\nTIPO_DB=FIREBIRD\r\n[FIREBIRD]\r\nHOSTNAME=%1\r\n"
                           "DATABASE=%2\r\nPORTA=%3\r\nPASSWORD=%4\r\n"
                           "BANCO_PADRAO=%5\r\n")
                .arg(s.host, s.database, QString::number(s.port), fCriptografar(s.password),
                     env.folder.file(QStringLiteral("padrao.gdb")))
                .toUtf8());
    }
    void sql(const char* texto) {
        DbQuery& q = *dm->ZQuery;
        q.Close();
        q.setSQL(QString::fromUtf8(texto));
        q.ExecSQL();
    }
    // Can be called whether or not the table exists: before the create, in the middle of the test,
    // and again in TearDown when the test has already dropped it.
    void apagarTabela() {
        try {
            sql("drop table omie_clientes");
        } catch (const EZefra&) {  // not there
        }
    }

    std::unique_ptr<TDM> dm;
};

}  // namespace

TEST_P(PackingOperadores, OperatorCheckAndBadgesFromTheLocalTable) {
    if (!dm) return;  // skipped
    // nome is what the name field must hold after the check, empty for a refusal. An empty
    // mensagem means that no dialog may appear.
    struct Caso {
        const char* codigo;
        bool aceito;
        QString nome;
        QString mensagem;
    };
    // The accepted rows carry the tag as "operador", as "OPERADOR" and as "Expedição; OPERADOR",
    // so case, position in the list and a blank after the semicolon must not matter.
    const Caso casos[] = {
        // The code is read as digits; the name cleaned of its accents.
        {" 111.222.333-44 ", true, QStringLiteral("Joao Conferente"), {}},
        {"22233344455",
         false,
         {},
         QStringLiteral("Registro não pertence à um OPERADOR, fale com seu supervisor") + kTag},
        {"33344455566",
         false,
         {},
         QStringLiteral("Registro está INATIVO no cadastro, fale com seu supervisor") + kTag},
        {"44455566677", true, QStringLiteral("Daniel Rocha"), {}},
        {"55566677788", true, QStringLiteral("Joao Conferente"), {}},
        {"66677788899", false, {}, QStringLiteral("Operador não encontrado")},  // another account
        {"99999999999", false, {}, QStringLiteral("Operador não encontrado")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        env.dialogs.clear();
        status.clear();
        logic.tela.eOPERADOR = QString::fromUtf8(c.codigo);
        // A leftover name shows that a refusal clears the field, rather than just not filling it.
        logic.tela.eNOMEOperador = QStringLiteral("anterior");
        EXPECT_EQ(logic.fValidaOPERADOR(), c.aceito);
        EXPECT_EQ(logic.tela.eNOMEOperador, c.nome);
        EXPECT_EQ(mensagens(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        // DESTROY ends the wait text and must follow on a refusal as well as on success.
        EXPECT_EQ(status, (QStringList{QStringLiteral("Aguarde! Pesquisando cadastro do operador!"),
                                       QStringLiteral("DESTROY")}));
    }

    // A refused operator stops the search before the ERP is asked.
    env.dialogs.clear();
    // The configuration does not require an operator, yet one that is filled in is still checked.
    logic.tela.eOPERADOR = QStringLiteral("33344455566");
    pesquisar(QStringLiteral("3001"));
    EXPECT_EQ(env.sim.requestCount(), 0);
    logic.tela.eOPERADOR = QStringLiteral("11122233344");
    pesquisar(QStringLiteral("3001"));
    // The order's eight lines less the hidden kit parent.
    EXPECT_EQ(logic.CDSItem.RecordCount(), 7);

    // The badges: the account's active operators by name, an empty or
    // missing inativo counting as active, the names as stored.
    logic.ButEtiqOperadorClick();
    ASSERT_EQ(previews.pdfs.size(), 1);
    // Ordered by name, not CPF: Daniel's 444 comes before João's 111.
    EXPECT_EQ(coluna(logic.CDSOperador, "CNPJ_CPF"),
              (QStringList{QStringLiteral("44455566677"), QStringLiteral("11122233344"),
                           QStringLiteral("55566677788")}));
    EXPECT_EQ(coluna(logic.CDSOperador, "NOME"),
              (QStringList{QStringLiteral("Daniel Rocha"), QStringLiteral("João Conferente"),
                           QStringLiteral("João Conferente")}));
    EXPECT_EQ(coluna(logic.CDSOperador, "EMPRESA"), QStringList(3, QStringLiteral("Loja Centro")));
    // The sheet as it prints: one Letter page, every CPF a readable Code 128.
    const QString pdf = previews.pdfs.first();
    const auto paginas = test::pdfPageSizes(pdf);
    ASSERT_EQ(paginas.size(), 1);
    // Letter is 8.5 x 11 inches: 8.5 x 25.4 = 215.9 mm and 11 x 25.4 = 279.4 mm.
    EXPECT_NEAR(paginas[0].width(), 215.9, 0.5);
    EXPECT_NEAR(paginas[0].height(), 279.4, 0.5);
    const QString texto = test::pdfText(pdf);
    EXPECT_EQ(texto.count(QStringLiteral("Loja Centro")), 3);
    EXPECT_EQ(texto.count(QStringLiteral("João Conferente")), 2);
    EXPECT_TRUE(texto.contains(QStringLiteral("Daniel Rocha")));
    // The expected codes run by CPF while the badges run by name, so this checks which codes can
    // be read, not where they stand.
    EXPECT_EQ(test::pdfBarcodes(pdf),
              (QStringList{QStringLiteral("CODE-128:11122233344"),
                           QStringLiteral("CODE-128:44455566677"),
                           QStringLiteral("CODE-128:55566677788")}));

    // The table gone: the database's own error, never "not found".
    apagarTabela();
    env.dialogs.clear();
    logic.tela.eOPERADOR = QStringLiteral("11122233344");
    EXPECT_FALSE(logic.fValidaOPERADOR());
    logic.ButEtiqOperadorClick();
    // One message from the check and one from the badge button.
    ASSERT_EQ(mensagens().size(), 2);
    for (const QString& m : mensagens()) {
        EXPECT_TRUE(m.startsWith(QStringLiteral("Falha ao consultar o cadastro de operadores\n\n")))
            << m.toStdString();
        // The prefix with its two line breaks is 45 characters, so at least 6 must come from the
        // engine, whose wording differs by database.
        EXPECT_GT(m.size(), 50) << "the database's error follows";
    }
    EXPECT_EQ(previews.pdfs.size(), 1);  // no sheet of what was gathered so far
    // The three rows of the first click must not survive the failed one.
    EXPECT_EQ(logic.CDSOperador.RecordCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, PackingOperadores,
                         ::testing::Values(Banco::SQLite, Banco::MariaDB, Banco::Firebird),
                         nomeBanco);

// An empty dataset is enough, since the layout is set when the report is constructed.
TEST(PackingCrachas, TheSheetIsThreeColumnsOfBadgesOnALetterPage) {
    TClientDataSet operadores;
    operadores.FieldDefs().Add(QStringLiteral("CNPJ_CPF"), ftString, 30);
    operadores.CreateDataSet();
    TRelatorioOperadores relatorio(operadores);
    EXPECT_EQ(relatorio.frxOPERADOR.name, QStringLiteral("30mm x 30mm 3 Colunas"));
    EXPECT_EQ(relatorio.frxDBOPERADOR.userName(), QStringLiteral("frxDBDataset1"));
    const report::ReportPage& pagina = relatorio.frxOPERADOR.pages.front();
    EXPECT_EQ(pagina.columns, 3);
    // Columns start 70.2 mm apart: 0, 70.2 and 2 x 70.2 = 140.4.
    EXPECT_EQ(pagina.columnPositionsMm, (QList<double>{0, 70.2, 140.4}));
    EXPECT_DOUBLE_EQ(pagina.marginLeftMm, 5);
    EXPECT_DOUBLE_EQ(pagina.marginTopMm, 13);
    // The band is 25.6 mm high, whatever the report's name says. The tolerance absorbs the
    // conversion from report units.
    EXPECT_NEAR(report::mmFromUnits(pagina.bands.front().rect.height()), 25.6, 1e-9);
}

// Uses the base fixture, which creates no data module. The check and the badge button must each
// report the same message instead of using the null DM.
TEST_F(PackingTeste, WithoutALocalDatabaseTheOperatorsCannotBeRead) {
    ASSERT_EQ(DM, nullptr);
    logic.tela.eOPERADOR = QStringLiteral("11122233344");
    EXPECT_FALSE(logic.fValidaOPERADOR());
    logic.ButEtiqOperadorClick();
    EXPECT_EQ(mensagens(), QStringList(2, QStringLiteral("Falha ao consultar o cadastro de "
                                                         "operadores\n\nO banco de dados local "
                                                         "não está disponível.")));
    EXPECT_TRUE(previews.pdfs.isEmpty());
}
