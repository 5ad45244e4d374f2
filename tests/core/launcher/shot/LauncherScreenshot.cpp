// Draws the launcher as a user sees it, with a few registered accounts, and
// saves it to the PNG file named on the command line.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "core/UDMGlobals.h"
#include "core/launcher/RadioGroup.h"
#include "core/launcher/UPrincipal.h"
#include "platform/clock/Clock.h"

namespace {

// Feeds the window from a fixed list in memory: the accounts count as open and reconnecting does
// nothing, so no database is needed.
struct SampleAccounts : zefra::LauncherData {
    std::vector<zefra::AccountRow> rows;
    bool accountsOpen() const override { return true; }
    std::vector<zefra::AccountRow> accounts() override { return rows; }
    void reconnect() override {}
    // The path is built at the time of the call, so pubPATH has to be set before the window asks
    // for it.
    QString databaseName() const override { return zefra::pubPATH + QStringLiteral("ZFdados.dat"); }
};

zefra::AccountRow row(const char* name, const char* key, const char* cnpj) {
    zefra::AccountRow r;
    r.ds_app = QString::fromUtf8(name);
    r.cd_key = QString::fromUtf8(key);
    r.cd_cnpj = QString::fromUtf8(cnpj);
    r.emailcontrato = QStringLiteral("financeiro@exemplo.com.br");
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: launcher_screenshot arquivo.png\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // A weekday morning: no backup reminder when the window goes.
    zefra::FakeClock clock(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    // Installed before the window is created, and destroyed after it, so the window sees the fixed
    // time for its whole life.
    zefra::ScopedClock scoped(clock);
    QTemporaryDir folder;
    zefra::pubPATH = folder.path() + QLatin1Char('/');
    SampleAccounts data;
    data.rows = {row("DISTRIBUIDORA MODELO", "1111111111", "11.222.333/0001-81"),
                 row("LOJA CENTRO", "2222222222", "22.333.444/0001-05"),
                 row("LOJA SHOPPING NORTE", "3333333333", "33.444.555/0001-10"),
                 row("DEPÓSITO ANHANGUERA", "4444444444", "44.555.666/0001-20")};
    zefra::TFPrincipal window(data);
    window.show();
    // The first wait lets the window appear; it then selects index 1, LOJA CENTRO, and the second
    // wait lets that change be drawn. The references captured here stay valid because main is
    // still inside app.exec().
    QTimer::singleShot(300, [&] {
        window.ListAPP()->setItemIndex(1);
        QTimer::singleShot(300, [&] {
            const bool ok = window.grab().save(out, "PNG");
            std::fprintf(ok ? stdout : stderr, ok ? "%s\n" : "não foi possível gravar %s\n",
                         qPrintable(out));
            // The exit code tells a calling script the result: 0 for saved, 1 for a failed save,
            // and 2 above for a missing argument.
            app.exit(ok ? 0 : 1);
        });
    });
    return app.exec();
}
