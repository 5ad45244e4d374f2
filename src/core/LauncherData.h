#pragma once

#include <QString>
#include <vector>

namespace zefra {

// One registered ERP account, as the data module's account dataset holds it.
struct AccountRow {
    QString ds_app;         // display name
    QString cd_key;         // ERP application key
    QString cd_secret;      // ERP application secret as the accounts file holds it (enciphered)
    QString cd_cnpj;        // company tax number
    QString cd_codigo;      // account code
    QString emailcontrato;  // contract e-mail, shown as a hint
};

// What the launcher needs of the data module: the registered accounts and the
// local database connection.
class LauncherData {
public:
    virtual ~LauncherData() = default;
    virtual bool accountsOpen() const = 0;
    // Every account in the dataset's order; the dataset is left on its first row.
    virtual std::vector<AccountRow> accounts() = 0;
    // The plain ERP secret of an account, deciphered only now, when the account
    // is used; "" when it cannot be read (the user has then been told why).
    virtual QString revealSecret(const AccountRow& row) = 0;
    // Reconnects the local database as "Config.INI" now says.
    virtual void reconnect() = 0;
    // The database name of the local connection.
    virtual QString databaseName() const = 0;
};

}  // namespace zefra
