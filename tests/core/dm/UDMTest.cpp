/*
 * Runs the data module against files in a temporary program folder, with SQLite standing in for a
 * server. Tests prepare Config.INI, Aplicativos.ini or a seed database, start the module and then
 * check the files, the recorded dialogs and the open data sets. Start-up creates or repairs the
 * configuration, connects, and loads the accounts, so most files must be in place before
 * DataModuleCreate is called. Problems are expected to surface as recorded messages while the
 * program carries on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/UCriptografia.h"
#include "core/UDM.h"
#include "platform/ini/IniFile.h"
#include "support/RecordingUserInterface.h"
#include "support/TestSupport.h"

using namespace zefra;
using zefra::test::TestProgramFolder;
using zefra::test::writeFile;

namespace {

// A SQLite file with the customer table the packing check reads.
void makeDatabase(const QString& path, const QString& nome) {
    {
        // A named connection leaves the default one alone. The inner block destroys the database
        // handle and the query before removeDatabase runs, since Qt requires that no user of the
        // connection remains by then.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "seed");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec("create table omie_clientes (cnpj_cpf_num varchar(20), app_key varchar(50),"
                   " inativo char(1), tags_array text, nome_fantasia varchar(100))"));
        // The name is bound, not joined into the statement, so accented values are stored
        // unchanged. The key k1 is what firstCustomer looks for.
        q.prepare("insert into omie_clientes values ('11122233344', 'k1', 'N', 'OPERADOR', ?)");
        q.addBindValue(nome);
        ASSERT_TRUE(q.exec());
    }
    QSqlDatabase::removeDatabase("seed");
}

// Reads the name back through the module's own query, which tells a test which database file is
// really open. The value is taken before the query is closed.
QString firstCustomer(TDM& dm) {
    dm.ZQuery->setSQL("select nome_fantasia from omie_clientes where app_key = :app_key");
    dm.ZQuery->ParamByName("app_key").setAsString("k1");
    dm.ZQuery->Open();
    QString nome = dm.ZQuery->FieldByName("nome_fantasia").AsString();
    dm.ZQuery->Close();
    return nome;
}

// Holds a fresh folder, dialog recorder and module for each test. Ending the program is replaced
// by a counter, so a request to terminate cannot stop the test run.
class DataModule : public ::testing::Test {
protected:
    TestProgramFolder folder;
    ScopedRecordingUi dialogs;
    TDM dm;
    int terminations = 0;
    void SetUp() override {
        dm.terminate = [this] { ++terminations; };
    }
    QString config() { return folder.file("Config.INI"); }
    // Opens the file anew on each call, so it shows what is on disk at that moment. The marker
    // default tells a missing key from one that is present but empty, as MYSQL PASSWORD is after a
    // first run.
    QString ini(const char* section, const char* key) {
        return IniFile(config()).readString(section, key, "<ausente>");
    }
};

}  // namespace

TEST_F(DataModule, FirstRunWritesEveryDefaultAndSeedsTheDatabase) {
    // The seed carries a recognisable customer, so finding it later under the working file name
    // proves that the seed was used and not a new empty database.
    makeDatabase(folder.file("__ZFdados.dat"), "Da semente");
    dm.DataModuleCreate();
    EXPECT_EQ(pubPATH, folder.path());
    EXPECT_EQ(pubARQ_CONFIG, folder.path() + "CONFIG_APPS.ini");
    EXPECT_TRUE(pubAPP_KEY.isEmpty());
    EXPECT_EQ(ini("DB", "TIPO_DB"), "SQLITE");
    EXPECT_EQ(ini("SQLITE", "DATABASE"), "ZFdados.dat");
    EXPECT_EQ(ini("FIREBIRD", "HOSTNAME"), "127.0.0.1:" + folder.path());
    EXPECT_EQ(ini("FIREBIRD", "DATABASE"), "ZFdados.gdb");
    EXPECT_EQ(ini("FIREBIRD", "PORTA"), "3050");
    EXPECT_EQ(ini("MYSQL", "HOSTNAME"), "localhost");
    EXPECT_EQ(ini("MYSQL", "DATABASE"), "xyz_db");
    EXPECT_EQ(ini("MYSQL", "PORT"), "3306");
    EXPECT_EQ(ini("MYSQL", "USER"), "xyz_root");
    EXPECT_EQ(ini("MYSQL", "PASSWORD"), "");
    EXPECT_EQ(ini("HOSTGATOR", "PORT"), "3306");
    EXPECT_TRUE(ini("HOSTGATOR", "HOSTNAME").startsWith("v2:"));  // never in the clear
    // The value is compared after deciphering; the stored form is checked only for its prefix.
    EXPECT_EQ(fDescriptografar(ini("HOSTGATOR", "HOSTNAME")), "mysql.exemplo.com.br");
    EXPECT_TRUE(QFileInfo::exists(folder.file("ZFdados.dat")));
    ASSERT_TRUE(dm.ZConnect->Connected());
    // The configuration holds a bare file name, and the module resolves it against the program
    // folder.
    EXPECT_EQ(dm.databaseName(), folder.file("ZFdados.dat"));
    EXPECT_EQ(firstCustomer(dm), "Da semente");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastMessage().toStdString();
    // Without an accounts file the data set is still opened, just with no rows.
    EXPECT_TRUE(dm.Aplicativos->Active());
    EXPECT_EQ(dm.Aplicativos->RecordCount(), 0);
}

TEST_F(DataModule, AnExistingDatabaseIsNeverOverwritten) {
    makeDatabase(folder.file("__ZFdados.dat"), "Da semente");
    // The two files differ in the customer's name, so the query below shows which of them was
    // opened.
    makeDatabase(folder.file("ZFdados.dat"), "Do usuário");
    const QByteArray before = zefra::test::readFile(folder.file("ZFdados.dat"));
    dm.DataModuleCreate();
    EXPECT_EQ(firstCustomer(dm), QString::fromUtf8("Do usuário"));
    dm.PConnectDB();  // again, as after each account selection
    // The file is compared byte for byte, so the connection is closed first to leave no database
    // activity pending.
    dm.ZConnect->Disconnect();
    EXPECT_EQ(zefra::test::readFile(folder.file("ZFdados.dat")), before);
}

TEST_F(DataModule, BlankKindRewritesTheDefaultsOverEditedSections) {
    // A kind made of two blanks counts as not set. The defaults then replace the values in the
    // other sections too, including a host and a user that had been edited.
    writeFile(
        config(),
        "[DB]\r\nTIPO_DB=  "
        "\r\n[MYSQL]\r\nHOSTNAME=meu-servidor\r\nUSER=eu\r\n[SQLITE]\r\nDATABASE=outro.dat\r\n");
    dm.DataModuleCreate();
    EXPECT_EQ(ini("DB", "TIPO_DB"), "SQLITE");
    EXPECT_EQ(ini("MYSQL", "HOSTNAME"), "localhost");
    EXPECT_EQ(ini("MYSQL", "USER"), "xyz_root");
    EXPECT_EQ(ini("SQLITE", "DATABASE"), "ZFdados.dat");
    // No seed: SQLite makes a new, empty database.
    EXPECT_TRUE(dm.ZConnect->Connected());
    // The file can only have come from the connect itself, as this test puts no seed in the
    // folder.
    EXPECT_TRUE(QFileInfo::exists(folder.file("ZFdados.dat")));
}

TEST_F(DataModule, AConfigFileThatIsNotTextIsKeptAsideAndTheDefaultsWritten) {
    const char bytes[] = "\x00\x01\xFF[DB]\r\nTIPO_DB=MYSQL\r\n\x00\x00\x7F";
    // The length is passed explicitly because the data starts with a zero byte and would otherwise
    // read as empty. The minus one leaves out the terminator that the literal adds.
    const QByteArray binary(bytes, sizeof bytes - 1);
    writeFile(config(), binary);
    // The first choice of name is already taken, so the module has to move on to the one ending in
    // 2 without touching this file.
    writeFile(config() + ".invalido", "um guardado antes");
    dm.DataModuleCreate();
    // Kept aside, under a name that takes nothing over.
    EXPECT_EQ(zefra::test::readFile(config() + ".invalido2"), binary);
    EXPECT_EQ(zefra::test::readFile(config() + ".invalido"), "um guardado antes");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().contains(QString::fromUtf8("não é um arquivo de texto")))
        << dialogs.lastMessage().toStdString();
    EXPECT_TRUE(dialogs.lastMessage().contains("Config.INI.invalido2"))
        << dialogs.lastMessage().toStdString();
    // A fresh file with the defaults, and the program connected.
    EXPECT_EQ(ini("DB", "TIPO_DB"), "SQLITE");
    EXPECT_EQ(ini("MYSQL", "USER"), "xyz_root");
    EXPECT_TRUE(IniFile(config()).isText());
    EXPECT_TRUE(dm.ZConnect->Connected());
}

TEST_F(DataModule, AKindInLowerCaseConnectsNothing) {
    // The kind is compared with its case: "sqlite" is neither accepted nor treated as blank, so
    // the file keeps it and no default replaces it.
    writeFile(config(), "[DB]\r\nTIPO_DB=sqlite\r\n[SQLITE]\r\nDATABASE=ZFdados.dat\r\n");
    dm.DataModuleCreate();
    EXPECT_FALSE(dm.ZConnect->Connected());
    EXPECT_FALSE(QFileInfo::exists(folder.file("ZFdados.dat")));
    EXPECT_EQ(ini("DB", "TIPO_DB"), "sqlite");
    EXPECT_NE(ini("HOSTGATOR", "HOSTNAME"), "<ausente>");  // present whatever the kind
    // A connection made before stays as it was.
    IniFile(config()).writeString("DB", "TIPO_DB", "SQLITE");
    dm.PConnectDB();
    ASSERT_TRUE(dm.ZConnect->Connected());
    // An unknown kind makes PConnectDB leave the current connection alone instead of dropping it.
    IniFile(config()).writeString("DB", "TIPO_DB", "Sqlite");
    dm.PConnectDB();
    EXPECT_TRUE(dm.ZConnect->Connected());
}

TEST_F(DataModule, AFailedConnectIsReportedAndTheProgramGoesOn) {
    // SQLite creates a missing file but not missing folders, so this path cannot be opened.
    writeFile(config(),
              "[DB]\r\nTIPO_DB=SQLITE\r\n[SQLITE]\r\nDATABASE=pasta/que/falta/ZFdados.dat\r\n");
    dm.DataModuleCreate();
    EXPECT_FALSE(dm.ZConnect->Connected());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().startsWith("Falha ao conectar servidor\n\n"))
        << dialogs.lastMessage().toStdString();
    // More than the fixed prefix must be there, so that the user also sees the cause.
    EXPECT_GT(dialogs.lastMessage().size(), QString("Falha ao conectar servidor\n\n").size());
    EXPECT_TRUE(dm.Aplicativos->Active());  // the start-up went on
}

TEST_F(DataModule, AccountsComeFromTheAccountsFileWithTheSecretEnciphered) {
    // Enciphered beforehand, to check later that a value already in stored form is left exactly as
    // it was.
    const QString secretB = fCriptografar("segredo-b");
    // Five sections, of which "sem chave" has no APP_KEY and gives no account. The rows are
    // therefore 0 Loja Centro, 1 Filial, 2 Estragada and 3 Outra. Filial's key has blanks around
    // it that must be trimmed, and Outra writes its key names in lower case.
    writeFile(folder.file("Aplicativos.ini"),
              ("; contas do ERP\r\n[Loja Centro]\r\nNOME=Loja "
               "Centro\r\nAPP_KEY=1001\r\nAPP_SECRET=segredo-a\r\n"
               "CNPJ=12.345.678/0001-90\r\nCODIGO=001\r\nEMAIL_CONTRATO=a@b.com.br\r\n"
               "[sem chave]\r\nNOME=Rascunho\r\n"
               "[Filial]\r\nAPP_KEY= 1002 \r\nAPP_SECRET=" +
               secretB +
               "\r\n"
               "[Estragada]\r\nAPP_KEY=1003\r\nAPP_SECRET=v2:naoeumvalor\r\n"
               "[Outra]\r\napp_key=1004\r\napp_secret=segredo-d\r\n")
                  .toUtf8());
    dm.DataModuleCreate();
    std::vector<AccountRow> rows = dm.accounts();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].ds_app, "Loja Centro");
    EXPECT_EQ(rows[0].cd_key, "1001");
    EXPECT_EQ(rows[0].cd_cnpj, "12.345.678/0001-90");
    EXPECT_EQ(rows[0].cd_codigo, "001");
    EXPECT_EQ(rows[0].emailcontrato, "a@b.com.br");
    EXPECT_EQ(rows[1].ds_app, "Filial");  // the section name when NOME is blank
    EXPECT_EQ(rows[1].cd_key, "1002");
    EXPECT_EQ(rows[3].cd_key, "1004");
    // All rows have been listed, yet the data set stands on the first one.
    EXPECT_EQ(dm.Aplicativos->RecNo(), 1);
    // The dataset holds the stored forms; nothing was deciphered at the start,
    // so the unreadable value has not been reported yet.
    EXPECT_EQ(rows[1].cd_secret, secretB);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastMessage().toStdString();
    // Deciphering happens here, on request, and works alike for secrets that were plain in the
    // file and for one that was already enciphered.
    EXPECT_EQ(dm.revealSecret(rows[0]), "segredo-a");
    EXPECT_EQ(dm.revealSecret(rows[1]), "segredo-b");
    EXPECT_EQ(dm.revealSecret(rows[3]), "segredo-d");
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // The secrets typed in the clear are now enciphered in the file, all under
    // one key derivation; the rest stays.
    IniFile file(folder.file("Aplicativos.ini"));
    // The file is opened after the start, so this reads the rewritten value. It must equal the one
    // in the row, which means the secret was enciphered once and stored in both places.
    const QString stored = file.readString("Loja Centro", "APP_SECRET");
    EXPECT_TRUE(stored.startsWith("v2:"));
    EXPECT_EQ(rows[0].cd_secret, stored);
    EXPECT_EQ(fDescriptografar(stored), "segredo-a");
    EXPECT_EQ(fDescriptografar(file.readString("Outra", "APP_SECRET")), "segredo-d");
    EXPECT_EQ(file.readString("Filial", "APP_SECRET"), secretB);
    // The leading comment must survive, so the rewrite has to change values in place and not
    // rebuild the file from its keys.
    EXPECT_TRUE(
        zefra::test::readFile(folder.file("Aplicativos.ini")).startsWith("; contas do ERP"));

    // The unreadable one is named in a message when its account is used.
    EXPECT_EQ(dm.revealSecret(rows[2]), "");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().contains("\"Estragada\""))
        << dialogs.lastMessage().toStdString();
    EXPECT_TRUE(dialogs.lastMessage().contains("Digite-a de novo"))
        << dialogs.lastMessage().toStdString();
}

TEST_F(DataModule, PlainSecretsAreEncipheredInOneRewriteOfTheFile) {
    QByteArray text;
    // One arg call fills all three placeholders: for 7 the section is C7, the key 7 and the secret
    // segredo-7.
    for (int i = 0; i < 50; ++i)
        text += QStringLiteral("[C%1]\r\nAPP_KEY=%1\r\nAPP_SECRET=segredo-%1\r\n").arg(i).toUtf8();
    // The first start also writes Config.INI, so it has to happen before the hook begins counting.
    dm.DataModuleCreate();  // Config.INI written, no account yet
    writeFile(folder.file("Aplicativos.ini"), text);
    // Every rewrite of a file passes the write hook once.
    int writes = 0;
    // The hook is set on the class and refers to a local counter, so it must be cleared again
    // before this test ends.
    IniFile::setWriteInterruptForTests([&] { ++writes; });
    dm.pCarregarAplicativos();
    IniFile::setWriteInterruptForTests({});
    // Fifty secrets and one write: they are gathered and saved together, not one by one.
    EXPECT_EQ(writes, 1);
    const std::vector<AccountRow> rows = dm.accounts();
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(dm.revealSecret(rows[49]), "segredo-49");
    const QByteArray after = zefra::test::readFile(folder.file("Aplicativos.ini"));
    EXPECT_FALSE(after.contains("segredo-")) << after.left(200).toStdString();

    // A second start finds nothing to encipher and writes nothing.
    IniFile::setWriteInterruptForTests([&] { ++writes; });
    dm.pCarregarAplicativos();
    IniFile::setWriteInterruptForTests({});
    // The counter was not reset, so 1 here means that the second load wrote nothing.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(zefra::test::readFile(folder.file("Aplicativos.ini")), after);
}

TEST_F(DataModule, AnAccountsFileThatIsNotTextIsReported) {
    // The bytes after the zip signature look like a valid section with a key, yet they must not
    // become an account. As the data contains zero bytes, its size is passed explicitly below.
    const char zip[] = "PK\x03\x04\x14\x00\x00\x00\x08\x00[Loja]\r\nAPP_KEY=1\r\n";
    const QByteArray binary(zip, sizeof zip - 1);
    writeFile(folder.file("Aplicativos.ini"), binary);
    dm.DataModuleCreate();
    EXPECT_TRUE(dm.Aplicativos->Active());
    EXPECT_EQ(dm.Aplicativos->RecordCount(), 0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().contains("não é um arquivo de texto"))
        << dialogs.lastMessage().toStdString();
    // Unlike Config.INI, this file is left in place and unchanged: there are no defaults that
    // could replace the accounts.
    EXPECT_EQ(zefra::test::readFile(folder.file("Aplicativos.ini")), binary);
}

TEST_F(DataModule, StatusPanelMessages) {
    QLabel panel("Aguarde... processando");
    panel.show();
    dm.pMostraMsg(&panel, "Aguarde! Pesquisando cadastro do operador!");
    EXPECT_EQ(panel.text(), "Aguarde! Pesquisando cadastro do operador!");
    EXPECT_EQ(panel.height(), 40);
    EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_TRUE(panel.alignment() & Qt::AlignHCenter);
    // DESTROY is a command, not a text to show: the panel shrinks to one pixel and returns to the
    // button colour, while its last message stays in the label.
    dm.pMostraMsg(&panel, "DESTROY");
    EXPECT_EQ(panel.height(), 1);
    EXPECT_EQ(panel.text(), "Aguarde! Pesquisando cadastro do operador!");
    EXPECT_EQ(panel.palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    // A frame holding a label works too.
    QFrame frame;
    // The frame owns the label and deletes it. The text goes to the child while the height is set
    // on the frame itself.
    auto* caption = new QLabel(&frame);
    dm.pMostraMsg(&frame, "Gravando");
    EXPECT_EQ(caption->text(), "Gravando");
    EXPECT_EQ(frame.height(), 40);
}

TEST_F(DataModule, ProcessTestAndSharedMembers) {
    // The running test is a process sure to exist. Passing its name in upper case shows that the
    // comparison ignores case.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(dm.fGetProcess(self.toUpper()));
    EXPECT_FALSE(dm.fGetProcess("nao-existe-processo-assim.exe"));
    // "C" enciphers and "D" deciphers, so applying one after the other must return the original
    // text.
    EXPECT_EQ(dm.fCriptografia("D", dm.fCriptografia("C", "abc")), "abc");
    for (TClientDataSet* ds :
         {dm.CDSProduto, dm.CDSPrint, dm.CDSPrintEspecial, dm.CDSImagens, dm.CDSParcelas,
          dm.CDSLayout, dm.CDSTabela, dm.CDSTabItens, dm.CDSCaract})
        EXPECT_TRUE(ds->objectName().startsWith("CDS"));
    EXPECT_EQ(dm.DSProduto->dataSet(), dm.CDSProduto);
    EXPECT_EQ(dm.OpenTextFileDialog1.title, "Arquivo");
    // DataModuleCreate is not called in this test, so the data sets and their field definitions
    // must be ready from construction.
    EXPECT_EQ(dm.CDSEmp->FieldDefs().Count(), 11);
}

TEST_F(DataModule, CompanyDataFromTheLocalDatabase) {
    dm.DataModuleCreate();
    // There is no seed here, so the start leaves an empty database and the table has to be created
    // first.
    dm.ZQuery->setSQL(
        "create table EMPRESA (EMP_CCNPJ varchar(20), EMP_CRAZAO varchar(100), EMP_CCIDADE "
        "varchar(50))");
    dm.ZQuery->ExecSQL();
    dm.ZQuery->setSQL("insert into EMPRESA values (:c, :r, :d)");
    dm.ZQuery->ParamByName("c").setAsString("12345678000190");
    dm.ZQuery->ParamByName("r").setAsString("Comércio Ltda");
    dm.ZQuery->ParamByName("d").setAsString("Curitiba");
    dm.ZQuery->ExecSQL();
    // Copies the row into CDSEmp under other field names: EMP_CCNPJ arrives as EMP_CNPJ, and
    // EMP_CRAZAO as EMP_RAZAO.
    dm.pDadosEmpresa();
    ASSERT_EQ(dm.CDSEmp->RecordCount(), 1);
    EXPECT_EQ(dm.CDSEmp->FieldByName("EMP_CNPJ").AsString(), "12345678000190");
    EXPECT_EQ(dm.CDSEmp->FieldByName("EMP_RAZAO").AsString(), QString::fromUtf8("Comércio Ltda"));
    EXPECT_EQ(dm.CDSEmp->FieldByName("EMP_CIDADE").AsString(), "Curitiba");
    // The table has no column for the site, so the field stays null and the load still succeeds.
    EXPECT_TRUE(dm.CDSEmp->FieldByName("EMP_SITE").IsNull());
}
