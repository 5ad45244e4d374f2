#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "core/LauncherData.h"
#include "core/UDMGlobals.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/view/DataSetModel.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbQuery.h"
#include "platform/ui/UserInterface.h"

class QTableView;
class QWidget;

namespace zefra {

// The data module: the local database connection as "Config.INI" chooses it,
// the registered ERP accounts, the datasets the apps share and a few shared
// services. Created once, before the launcher, and kept until the program ends.
class TDM : public QObject, public LauncherData {
    Q_OBJECT

public:
    explicit TDM(QObject* parent = nullptr);
    ~TDM() override;

    // Start-up: program folder and current-account globals, the database
    // connection, the accounts.
    void DataModuleCreate();
    // (Re)connects the local database as "Config.INI" now says; writes the
    // first-run defaults when no kind is chosen. A failed connect is reported
    // and leaves ZConnect disconnected; the program goes on.
    void PConnectDB();
    // Commits the open transaction of a connection not in auto-commit mode.
    void PCommitDB();
    // Shows `text` on a status panel (a QLabel, or a frame holding one);
    // "DESTROY" folds the panel away instead.
    void pMostraMsg(QWidget* panel, const QString& text);
    // Whether a process of that executable name runs (case aside).
    bool fGetProcess(const QString& exeName);
    // The setting cipher: mode "C" enciphers, "D" reads back.
    QString fCriptografia(const QString& mode, const QString& text);
    // Sorts a grid's dataset by a column title, as DoubleClickTitleGrid does.
    void fOrdenarClientDataSet(QTableView* grid, int column);
    // Fills CDSEmp with the first row of table EMPRESA.
    void pDadosEmpresa();
    // Fills Aplicativos from the accounts file of the program folder. Secrets
    // typed in the clear are enciphered in one rewrite of the file; cd_secret
    // holds the stored (enciphered) form, which revealSecret reads.
    void pCarregarAplicativos();
    // The fields of the label app's working datasets (CDSProduto, CDSParcelas,
    // CDSImagens, CDSCaract, CDSTabela, CDSTabItens, CDSLayout) and print rows
    // (CDSPrint, CDSPrintEspecial), with their display formats; the datasets
    // stay closed. Run by the constructor.
    void pDefineDatasetsEtiqueta();

    // Called where the program is asked to end (Firebird not running); by
    // default it quits once the message loop runs.
    std::function<void()> terminate;

    // LauncherData
    bool accountsOpen() const override;
    std::vector<AccountRow> accounts() override;
    // Says so in a message when the value cannot be read.
    QString revealSecret(const AccountRow& row) override;
    void reconnect() override { PConnectDB(); }
    QString databaseName() const override { return ZConnect->Database(); }

    // Components.
    DbConnection* ZConnect;
    DbQuery* ZQuery;
    TClientDataSet* Aplicativos;
    DataSetModel* DSAplicativos;
    TClientDataSet* CDSEmp;
    // The label app's datasets, their fields from pDefineDatasetsEtiqueta.
    TClientDataSet* CDSProduto;
    TClientDataSet* CDSPrint;
    TClientDataSet* CDSPrintEspecial;
    TClientDataSet* CDSImagens;
    TClientDataSet* CDSParcelas;
    TClientDataSet* CDSLayout;
    TClientDataSet* CDSTabela;
    TClientDataSet* CDSTabItens;
    TClientDataSet* CDSCaract;
    DataSetModel* DSProduto;
    DataSetModel* DSTabela;
    DataSetModel* DSTabItens;
    DataSetModel* DSLayout;
    DataSetModel* DSParcelas;
    DataSetModel* DSImagens;
    // The shared text-file dialog of the label app.
    FileDialogRequest OpenTextFileDialog1;

private:
    void connectFirebird(const QString& config, const QString& databasePath);
    void connectMySQL(const QString& config);
    void connectSQLite(const QString& databasePath);
    void guardedConnect(const std::function<void()>& connect);
};

extern TDM* DM;

// "Config.INI" of the program folder.
QString configFileName();
// The accounts file of the program folder, "Aplicativos.ini".
QString accountsFileName();

// Settings of "Config.INI" for the Firebird database and server, whose
// defaults on Windows are the program's fixed paths and process name.
QString firebirdDefaultDatabase(const QString& config);  // [FIREBIRD] BANCO_PADRAO
QString firebirdDefaultSeed(const QString& config);      // [FIREBIRD] BANCO_PADRAO_ORIGEM
QString firebirdServerProcess(const QString& config);    // [FIREBIRD] PROCESSO
// The Firebird administrator's password, [FIREBIRD] PASSWORD read through the
// setting cipher; the server's factory password when the key is absent.
QString firebirdPassword(const QString& config);

}  // namespace zefra
