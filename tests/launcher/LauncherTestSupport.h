#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/LauncherData.h"
#include "launcher/UPrincipal.h"
#include "support/WhenModalShown.h"

namespace zefra::test {

// Accounts and a connection that only count what was asked of them.
struct FakeLauncherData : LauncherData {
    std::vector<AccountRow> rows;
    bool open = true;
    int reconnects = 0;
    QString dbName = QStringLiteral("/zefra/ZFdados.dat");

    bool accountsOpen() const override { return open; }
    std::vector<AccountRow> accounts() override { return rows; }
    // The rows hold their secrets in the clear; each reveal is counted.
    QString revealSecret(const AccountRow& row) override {
        revealed << row.cd_key;
        return row.cd_secret;
    }
    QStringList revealed;
    void reconnect() override { ++reconnects; }
    QString databaseName() const override { return dbName; }
};

inline AccountRow account(const QString& name, const QString& key, const QString& cnpj = {}) {
    AccountRow row;
    row.ds_app = name;
    row.cd_key = key;
    row.cd_secret = QStringLiteral("segredo-") + key;
    row.cd_cnpj = cnpj;
    row.cd_codigo = QStringLiteral("C") + key;
    row.emailcontrato = name.toLower() + QStringLiteral("@exemplo.com.br");
    return row;
}

// Hooks that record instead of ending the program or opening a browser.
struct RecordedHooks {
    int terminations = 0;
    int trims = 0;
    QStringList opened;
    bool openSucceeds = true;

    LauncherHooks hooks() {
        LauncherHooks h;
        h.terminate = [this] { ++terminations; };
        h.trimMemory = [this] { ++trims; };
        h.openAddress = [this](const QString& a) {
            opened << a;
            return openSucceeds;
        };
        return h;
    }
};

}  // namespace zefra::test
