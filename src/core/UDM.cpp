/*
 * Owns the program's local database connection, its query and the in-memory datasets the windows
 * share. At start it sets the program folder, connects as "Config.INI" says and then loads the
 * registered accounts; the connection part can be run again whenever the settings change.
 * Connecting first repairs or completes the settings file, commits work still open, and then hands
 * over to one routine per database kind. Those routines share one guard that turns a failure into
 * a message, so a caller learns the outcome from the connection's state and not from an exception.
 */
#include "core/UDM.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QStandardPaths>

#include "core/UCriptografia.h"
#include "core/UFuncoesGrid.h"
#include "core/UFuncoesIni.h"
#include "core/UFuncoesTexto.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "platform/regional/Regional.h"

namespace zefra {

// The constructor does not set this pointer; the destructor clears it when it points at the module
// being destroyed.
TDM* DM = nullptr;

namespace {

const QString kConnectFailure = QStringLiteral("Falha ao conectar servidor");

QString firebirdNotRunning() {
    return QStringLiteral(
        "FIREBIRD 2.5 não está ativo\n\n"
        "- Se já estiver instalado, ative-o no PAINEL DE CONTROLE do windows\n\n"
        "- Se NÃO estiver instalado, instale o programa "
        "C:\\Zefra\\Firebird-2.5.2.26539_0_Win32.exe");
}

bool onWindows() {
#if defined(_WIN32)
    return true;
#else
    return false;
#endif
}

// A setting read once: the value in the file, or the default when blank.
QString setting(const QString& config, const QString& section, const QString& key,
                const QString& fallback) {
    QString v = fLerINI(config, section, key);
    return Empty(v) ? fallback : v;
}

// A file of the program folder, or the path itself when it is absolute.
QString inProgramFolder(const QString& name) {
    // The name is appended without a separator, so pubPATH has to end with one: "C:/Zefra/" and
    // "ZFdados.dat" give "C:/Zefra/ZFdados.dat".
    if (!name.isEmpty() && QDir::isAbsolutePath(name)) return name;
    return pubPATH + name;
}

// Placeholders for the remote database section no routine uses, written where
// they are missing. Enciphering takes a key derivation of some milliseconds on
// purpose, and the stock count reconnects once per counted code: placeholders
// already there are not enciphered again, and the missing ones are enciphered
// under one derivation and written in one rewrite of the file.
void writeHostGator(const QString& config) {
    const QString section = QStringLiteral("HOSTGATOR");
    const IniFile ini(config);
    const std::pair<const char*, QString> secret[] = {
        {"HOSTNAME", QStringLiteral("mysql.exemplo.com.br")},
        {"DATABASE", QStringLiteral("zefra")},
        {"USER", QStringLiteral("zefra")},
        {"PASSWORD", QString()}};
    QStringList keys, plain;
    for (const auto& [key, value] : secret) {
        // The test is whether the key exists, not whether it has a value, so a blank or edited
        // entry is left as it is.
        if (ini.valueExists(section, QString::fromLatin1(key))) continue;
        keys << QString::fromLatin1(key);
        plain << value;
    }
    // Ciphers come back in the order of the texts, blanks included, which lets the loop below pair
    // them with `keys` by index. When no key is missing the list is empty and no derivation runs.
    const QStringList cipher = fCriptografarLote(plain);
    std::vector<IniValue> writes;
    for (qsizetype i = 0; i < keys.size(); ++i) writes.push_back({section, keys[i], cipher[i]});
    if (!ini.valueExists(section, QStringLiteral("PORT")))
        writes.push_back({section, QStringLiteral("PORT"), QStringLiteral("3306")});
    // With nothing to add the file is not rewritten, so a reconnection on a complete file needs no
    // write access to it.
    if (!writes.empty()) IniFile(config).writeStrings(writes);
}

// Writes its values without looking at what the keys hold, so it belongs only where TIPO_DB was
// found blank. The values are gathered first and go to the file in a single write.
void writeFirstRunDefaults(const QString& config) {
    std::vector<IniValue> values;
    auto put = [&](const char* section, const char* key, const QString& value) {
        values.push_back({QString::fromLatin1(section), QString::fromLatin1(key), value});
    };
    put("DB", "TIPO_DB", QStringLiteral("SQLITE"));
    put("SQLITE", "DATABASE", QStringLiteral("ZFdados.dat"));
    put("FIREBIRD", "HOSTNAME", QStringLiteral("127.0.0.1:") + pubPATH);
    put("FIREBIRD", "DATABASE", QStringLiteral("ZFdados.gdb"));
    put("FIREBIRD", "PORTA", QStringLiteral("3050"));
    put("MYSQL", "HOSTNAME", QStringLiteral("localhost"));
    put("MYSQL", "DATABASE", QStringLiteral("xyz_db"));
    put("MYSQL", "PORT", QStringLiteral("3306"));
    put("MYSQL", "USER", QStringLiteral("xyz_root"));
    put("MYSQL", "PASSWORD", QString());
    IniFile(config).writeStrings(values);
}

// A "Config.INI" that is not text (a damaged disk, another file saved under
// its name) is kept aside under a new name, so the program can start from the
// defaults without writing over what it held.
void setAsideUnlessText(const QString& config) {
    if (IniFile(config).isText()) return;
    // The first free name is taken: ".invalido", then ".invalido2", ".invalido3" and so on, so
    // files set aside earlier are kept.
    QString aside = config + QStringLiteral(".invalido");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = config + QStringLiteral(".invalido%1").arg(n);
    // QFile::rename does not replace an existing file. When it fails, the damaged file stays under
    // its own name and the user is told so.
    if (QFile::rename(config, aside))
        ShowMessage(
            QStringLiteral("O arquivo \"%1\" não é um arquivo de texto. Ele foi guardado como "
                           "\"%2\" e o Zefra começa com as configurações padrão.")
                .arg(QDir::toNativeSeparators(config), QDir::toNativeSeparators(aside)));
    else
        ShowMessage(QStringLiteral("O arquivo \"%1\" não é um arquivo de texto e não pôde ser "
                                   "renomeado; nada foi gravado nele.")
                        .arg(QDir::toNativeSeparators(config)));
}

// The owner is the Qt parent, which deletes the dataset with itself; callers must not delete it.
TClientDataSet* newDataSet(QObject* owner, const char* name) {
    auto* ds = new TClientDataSet(owner);
    ds->setObjectName(QString::fromLatin1(name));
    return ds;
}

DataSetModel* newSource(TClientDataSet* ds, QObject* owner, const char* name) {
    auto* m = new DataSetModel(ds, owner);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

}  // namespace

QString configFileName() {
    return pubPATH + QStringLiteral("Config.INI");
}
QString accountsFileName() {
    return pubPATH + QStringLiteral("Aplicativos.ini");
}

QString firebirdDefaultDatabase(const QString& config) {
    return setting(config, QStringLiteral("FIREBIRD"), QStringLiteral("BANCO_PADRAO"),
                   onWindows() ? QStringLiteral("c:/Zefra/DADOS_FBdefault.GDB")
                               : programFolder() + QStringLiteral("DADOS_FBdefault.GDB"));
}

// The file that connectFirebird renames to the default database when that one does not exist. Both
// paths can be set in the FIREBIRD section, and they should change together.
QString firebirdDefaultSeed(const QString& config) {
    return setting(config, QStringLiteral("FIREBIRD"), QStringLiteral("BANCO_PADRAO_ORIGEM"),
                   onWindows() ? QStringLiteral("c:/Zefra/__DADOS_FBdefault.GDB")
                               : programFolder() + QStringLiteral("__DADOS_FBdefault.GDB"));
}

QString firebirdServerProcess(const QString& config) {
    return setting(config, QStringLiteral("FIREBIRD"), QStringLiteral("PROCESSO"),
                   onWindows() ? QStringLiteral("fbserver.exe") : QStringLiteral("firebird"));
}

// Only a missing key selects the server's customary password. A key that is present but blank
// means an empty password, and one that cannot be deciphered also gives "", with the reason left
// in pubCriptoUltimoErro.
QString firebirdPassword(const QString& config) {
    IniFile ini(config);
    if (!ini.valueExists(QStringLiteral("FIREBIRD"), QStringLiteral("PASSWORD")))
        return QStringLiteral("masterkey");
    return zefra::fCriptografia(QStringLiteral("D"), ini.readString(QStringLiteral("FIREBIRD"),
                                                                    QStringLiteral("PASSWORD")));
}

TDM::TDM(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("DM"));
    // The quit is queued because QCoreApplication::quit does nothing before the event loop runs,
    // and the connection may be made that early. It takes effect once control returns to the loop,
    // so code after the call still runs. The member can be replaced or emptied, as its caller
    // tests it first.
    terminate = [] {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    ZConnect = new DbConnection(this);
    ZConnect->setObjectName(QStringLiteral("ZConnect"));
    // Only a starting value: each of the connect routines sets the protocol again for its own
    // kind.
    ZConnect->setProtocol(QStringLiteral("sqlite-3"));
    ZQuery = new DbQuery(ZConnect, this);
    ZQuery->setObjectName(QStringLiteral("ZQuery"));

    Aplicativos = newDataSet(this, "Aplicativos");
    Aplicativos->FieldDefs().Add(QStringLiteral("ds_app"), ftString, 30);
    Aplicativos->FieldDefs().Add(QStringLiteral("cd_key"), ftString, 50);
    // Sized for the enciphered text, which is much longer than the secret: a ciphertext of 48
    // bytes becomes 112 with salt, vector and code, which makes 155 characters with the prefix.
    Aplicativos->FieldDefs().Add(QStringLiteral("cd_secret"), ftString, 512);
    Aplicativos->FieldDefs().Add(QStringLiteral("cd_cnpj"), ftString, 20);
    Aplicativos->FieldDefs().Add(QStringLiteral("cd_codigo"), ftString, 30);
    Aplicativos->FieldDefs().Add(QStringLiteral("emailcontrato"), ftString, 1024);
    DSAplicativos = newSource(Aplicativos, this, "DSAplicativos");

    CDSEmp = newDataSet(this, "CDSEmp");
    // Each name must begin with the four characters "EMP_", because pDadosEmpresa derives the
    // database column from the name by inserting a letter at that point. The fields are only
    // defined here; the table itself is created when the company data is read.
    for (const auto& [name, size] : {std::pair{"EMP_CNPJ", 50},
                                     {"EMP_RAZAO", 200},
                                     {"EMP_FANTASIA", 200},
                                     {"EMP_INSCRICAO", 50},
                                     {"EMP_ENDERECO", 200},
                                     {"EMP_BAIRRO", 200},
                                     {"EMP_CIDADE", 200},
                                     {"EMP_CEP", 20},
                                     {"EMP_TELEFONE", 50},
                                     {"EMP_EMAIL", 200},
                                     {"EMP_SITE", 200}})
        CDSEmp->FieldDefs().Add(QString::fromLatin1(name), ftString, size);

    // No fields are given to these datasets at this point, unlike the two above.
    CDSProduto = newDataSet(this, "CDSProduto");
    CDSPrint = newDataSet(this, "CDSPrint");
    CDSPrintEspecial = newDataSet(this, "CDSPrintEspecial");
    CDSImagens = newDataSet(this, "CDSImagens");
    CDSParcelas = newDataSet(this, "CDSParcelas");
    CDSLayout = newDataSet(this, "CDSLayout");
    CDSTabela = newDataSet(this, "CDSTabela");
    CDSTabItens = newDataSet(this, "CDSTabItens");
    CDSCaract = newDataSet(this, "CDSCaract");
    DSProduto = newSource(CDSProduto, this, "DSProduto");
    DSTabela = newSource(CDSTabela, this, "DSTabela");
    DSTabItens = newSource(CDSTabItens, this, "DSTabItens");
    DSLayout = newSource(CDSLayout, this, "DSLayout");
    DSParcelas = newSource(CDSParcelas, this, "DSParcelas");
    DSImagens = newSource(CDSImagens, this, "DSImagens");
    pDefineDatasetsEtiqueta();

    OpenTextFileDialog1.title = QStringLiteral("Arquivo");
    OpenTextFileDialog1.initialDir =
        onWindows() ? QStringLiteral("C:/")
                    : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

TDM::~TDM() {
    // The test keeps a second module that is being destroyed from clearing the pointer to another
    // one still in use.
    if (DM == this) DM = nullptr;
}

void TDM::DataModuleCreate() {
    // Must come first: the settings, accounts and database file names are all built from pubPATH.
    pubPATH = programFolder();
    pubAPP_KEY.clear();
    pubAPP_SECRET.clear();
    pubAPP_NOME.clear();
    pubARQ_CONFIG = pubPATH + QStringLiteral("CONFIG_APPS.ini");
    pubMSGOmie.clear();
    // A failed connection is shown to the user and does not raise, so the accounts are loaded even
    // without a database.
    PConnectDB();
    pCarregarAplicativos();
}

// Safe to repeat on a live connection: open work is committed before the connect routine
// disconnects. The order matters at the start as well, since an unreadable settings file has to be
// moved away before anything is read from it or written to it.
void TDM::PConnectDB() {
    const QString config = configFileName();
    setAsideUnlessText(config);
    QString kind = fLerINI(config, QStringLiteral("DB"), QStringLiteral("TIPO_DB"));
    try {
        writeHostGator(config);
        // A blank kind marks a first run. `kind` is set in memory as well as in the file, so this
        // run goes on without reading the setting again.
        if (Empty(kind)) {
            kind = QStringLiteral("SQLITE");
            writeFirstRunDefaults(config);
        }
    } catch (const IniWriteError& e) {
        // A read-only program folder: say so and connect with what the file holds.
        ShowMessage(e.text());
        // Reached with a blank kind when the first write already failed and the block above was
        // skipped.
        if (Empty(kind)) kind = QStringLiteral("SQLITE");
    }
    // The section bears the name of the kind, so TIPO_DB=FIREBIRD reads DATABASE from [FIREBIRD].
    // The path serves the two file databases; MySQL's entry is a schema name, which connectMySQL
    // reads for itself without a folder in front.
    const QString databasePath = inProgramFolder(fLerINI(config, kind, QStringLiteral("DATABASE")));
    try {
        // A commit that fails is shown but does not stop the reconnection.
        PCommitDB();
    } catch (const EDatabaseError& e) {
        ShowMessage(e.text());
    }
    if (kind == QLatin1String("FIREBIRD"))
        connectFirebird(config, databasePath);
    else if (kind == QLatin1String("MYSQL"))
        connectMySQL(config);
    else if (kind == QLatin1String("SQLITE"))
        connectSQLite(databasePath);
    // Any other kind (a lower-case one too) connects nothing.
}

// Runs `connect` on a closed connection, so that the host, protocol and library are set before it
// opens. Reading the settings belongs inside `connect`, because an exception there, such as from a
// bad port, is then reported like a refused connection. After a failure the connection is left
// closed and nothing is returned.
void TDM::guardedConnect(const std::function<void()>& connect) {
    try {
        ZConnect->Disconnect();
        connect();
    } catch (const std::exception& e) {  // our own failures and the libraries' alike
        ZConnect->Disconnect();
        ShowMessage(kConnectFailure + QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
    }
}

void TDM::connectFirebird(const QString& config, const QString& databasePath) {
    const QString fbDefault = firebirdDefaultDatabase(config);
    // The seed is renamed, not copied, so it serves once. The result is not tested: without a seed
    // nothing changes here.
    if (!QFile::exists(fbDefault)) QFile::rename(firebirdDefaultSeed(config), fbDefault);
    if (!fGetProcess(firebirdServerProcess(config))) {
        ShowMessage(firebirdNotRunning());
        // With the default `terminate` the program ends only when the event loop gets control, so
        // the connection below is still tried, and its failure can bring up a second message.
        if (terminate) terminate();
    }
    guardedConnect([&] {
        QString host = fLerINI(config, QStringLiteral("FIREBIRD"), QStringLiteral("HOSTNAME"));
        // The first-run value "127.0.0.1:<folder>" carries the folder after the
        // host; the database path already names the file, so only the host counts.
        if (int colon = host.indexOf(QLatin1Char(':')); colon > 0) host = host.left(colon);
        ZConnect->setHostName(host.trimmed());
        ZConnect->setDatabase(databasePath);
        ZConnect->setPort(
            StrToInt(fLerINI(config, QStringLiteral("FIREBIRD"), QStringLiteral("PORTA"))));
        // The user is fixed for Firebird, while MySQL takes its user from the settings; only the
        // password can be configured here.
        ZConnect->setUser(QStringLiteral("SYSDBA"));
        ZConnect->setPassword(firebirdPassword(config));
        ZConnect->setLibraryLocation(pubPATH + QStringLiteral("gds32.dll"));
        ZConnect->setProtocol(QStringLiteral("firebirdd-2.5"));
        ZConnect->Connect();
    });
}

void TDM::connectMySQL(const QString& config) {
    guardedConnect([&] {
        ZConnect->setHostName(fLerINI(config, QStringLiteral("MYSQL"), QStringLiteral("HOSTNAME")));
        ZConnect->setDatabase(fLerINI(config, QStringLiteral("MYSQL"), QStringLiteral("DATABASE")));
        ZConnect->setPort(
            StrToInt(fLerINI(config, QStringLiteral("MYSQL"), QStringLiteral("PORT"))));
        ZConnect->setUser(fLerINI(config, QStringLiteral("MYSQL"), QStringLiteral("USER")));
        // A password that cannot be deciphered arrives as "", so the connection is tried with an
        // empty one. What the user sees is then the server's answer, and the deciphering error
        // remains in pubCriptoUltimoErro.
        ZConnect->setPassword(
            fCriptografia(QStringLiteral("D"),
                          fLerINI(config, QStringLiteral("MYSQL"), QStringLiteral("PASSWORD"))));
        ZConnect->setLibraryLocation(pubPATH + QStringLiteral("libmysql55.dll"));
        ZConnect->setProtocol(QStringLiteral("mysql-5"));
        ZConnect->Connect();
    });
}

// The seed has to be copied before connecting: once SQLite has created an empty file, the
// existence test would pass over the seed on later runs too.
void TDM::connectSQLite(const QString& databasePath) {
    // The seed never goes over an existing file; a failed copy leaves SQLite
    // to create an empty database.
    if (!QFileInfo::exists(databasePath))
        QFile::copy(pubPATH + QStringLiteral("__ZFdados.dat"), databasePath);
    guardedConnect([&] {
        ZConnect->setLibraryLocation(pubPATH + QStringLiteral("sqlite3.dll"));
        ZConnect->setDatabase(databasePath);
        ZConnect->setProtocol(QStringLiteral("sqlite-3"));
        ZConnect->Connect();
    });
}

void TDM::PCommitDB() {
    // Under automatic commit each statement is already final, so there is nothing to confirm; the
    // same goes for a closed connection.
    if (ZConnect->Connected() && !ZConnect->AutoCommit()) ZConnect->Commit();
}

// Shows a progress text while the caller keeps the event loop busy. Events are processed before
// and after so that the panel is repainted at once, which also means that other handlers, a
// button's for example, can run inside this call. A null panel only lets the pending events
// through.
void TDM::pMostraMsg(QWidget* panel, const QString& text) {
    QCoreApplication::processEvents();
    if (panel) {
        // The panel may itself be the label; otherwise its first direct child label is used, and
        // without one only the colour and height change.
        auto* label = qobject_cast<QLabel*>(panel);
        if (!label) label = panel->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QPalette palette = panel->palette();
        // A child widget does not paint its own background by default, so without this the yellow
        // would not appear.
        panel->setAutoFillBackground(true);
        // This exact text is a command, not a message: the panel goes back to the normal colour
        // and shrinks to one pixel. The label keeps its last text.
        if (text == QLatin1String("DESTROY")) {
            palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
            panel->setPalette(palette);
            panel->setFixedHeight(1);
        } else {
            if (label) {
                label->setText(text);
                label->setAlignment(Qt::AlignCenter);
            }
            palette.setColor(QPalette::Window, Qt::yellow);
            panel->setPalette(palette);
            panel->setFixedHeight(40);
        }
    }
    QCoreApplication::processEvents();
}

bool TDM::fGetProcess(const QString& exeName) {
    return processRunning(exeName);
}

QString TDM::fCriptografia(const QString& mode, const QString& text) {
    // The qualifier is needed: a plain fCriptografia here would find this method itself and call
    // it without end.
    return zefra::fCriptografia(mode, text);
}

void TDM::fOrdenarClientDataSet(QTableView* grid, int column) {
    DoubleClickTitleGrid(grid, column);
}

// Leaves CDSEmp with one row taken from the first row of EMPRESA, or with none when that table is
// empty. Readers of CDSEmp therefore have to allow for an empty dataset.
void TDM::pDadosEmpresa() {
    CDSEmp->CreateDataSet();
    ZQuery->setSQL(QStringLiteral("select * from EMPRESA"));
    ZQuery->Open();
    ZQuery->First();
    if (!ZQuery->IsEmpty()) {
        CDSEmp->Append();
        for (int i = 0; i < CDSEmp->FieldCount(); ++i) {
            TField& target = CDSEmp->Fields(i);
            // EMP_CNPJ comes from EMP_CCNPJ, and so on.
            QString source = target.FieldName();
            // Position 4 is just after "EMP_", so EMP_RAZAO is looked up as EMP_CRAZAO.
            source.insert(4, QLatin1Char('C'));
            // A column the database does not have is passed over and its field stays unset, so an
            // EMPRESA table with fewer columns still loads.
            if (TField* f = ZQuery->FindField(source)) target.setAsString(f->AsString());
        }
        CDSEmp->Post();
    }
    ZQuery->Close();
}

bool TDM::accountsOpen() const {
    return Aplicativos->Active();
}

// Copies the rows out, so the list stays valid when the dataset later changes or closes. A closed
// dataset gives an empty list, the same as one without accounts; accountsOpen tells the two apart.
std::vector<AccountRow> TDM::accounts() {
    std::vector<AccountRow> rows;
    if (!Aplicativos->Active()) return rows;
    for (Aplicativos->First(); !Aplicativos->Eof(); Aplicativos->Next()) {
        AccountRow r;
        r.ds_app = Aplicativos->FieldByName(QStringLiteral("ds_app")).AsString();
        r.cd_key = Aplicativos->FieldByName(QStringLiteral("cd_key")).AsString();
        // Copied as stored, still enciphered, so the list does not carry plain secrets about.
        r.cd_secret = Aplicativos->FieldByName(QStringLiteral("cd_secret")).AsString();
        r.cd_cnpj = Aplicativos->FieldByName(QStringLiteral("cd_cnpj")).AsString();
        r.cd_codigo = Aplicativos->FieldByName(QStringLiteral("cd_codigo")).AsString();
        r.emailcontrato = Aplicativos->FieldByName(QStringLiteral("emailcontrato")).AsString();
        rows.push_back(r);
    }
    // The loop above moves the dataset's own cursor to the end, which views attached through
    // DSAplicativos share, so it is put back on a row.
    Aplicativos->First();
    return rows;
}

}  // namespace zefra
