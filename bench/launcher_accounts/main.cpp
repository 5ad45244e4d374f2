// The launcher's start with 10, 300 and 1,000 registered ERP accounts against
// the same start with one: the data module created (database connected,
// Aplicativos.ini read) and the launcher window shown with its account list.
// The first start finds every APP_SECRET typed in the clear and enciphers
// them; a later start finds them enciphered. Prints the best of three runs of
// each and the ratios (goal: 1,000 accounts under 1 s on a later start and
// under 2 s on the first). Times are wall-clock, unlike the other benchmarks:
// a start waits on the disk (the rewrite of the accounts file is synced),
// which is what the user waits for too.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/UDM.h"
#include "launcher/RadioGroup.h"
#include "launcher/UPrincipal.h"
#include "support/Measure.h"

using namespace zefra;

namespace {

constexpr int kRuns = 3;

void writeAccounts(const QString& file, int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral(
                    "[Loja %1]\r\nNOME=Loja %1\r\nAPP_KEY=%2\r\n"
                    "APP_SECRET=4f1b2c3d4e5f60718293a4b5c6d7e8f9%1\r\nCNPJ=12.345.678/0001-90\r\n"
                    "CODIGO=%1\r\nEMAIL_CONTRATO=loja%1@empresa.com.br\r\n\r\n")
                    .arg(i)
                    .arg(1000000000000LL + i)
                    .toUtf8();
    }
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) std::abort();
}

// One start of the program, until the launcher's window is shown; in ms.
double start(int expectedAccounts) {
    QElapsedTimer timer;
    timer.start();
    double ms = 0;
    {
        TDM data;
        DM = &data;
        data.DataModuleCreate();
        LauncherHooks hooks;
        TFPrincipal window(data, hooks);
        window.show();
        QCoreApplication::processEvents();
        ms = timer.nsecsElapsed() / 1e6;
        zefra::test::check(window.ListAPP()->count() == expectedAccounts,
                           "the launcher lists every account");
        DM = nullptr;
    }
    return ms;
}

struct Times {
    double first = 1e30, later = 1e30;
};

Times measure(int accounts) {
    Times best;
    for (int run = 0; run < kRuns; ++run) {
        QTemporaryDir folder;
        qputenv("ZEFRA_PROGRAM_DIR", folder.path().toUtf8());
        writeAccounts(folder.filePath(QStringLiteral("Aplicativos.ini")), accounts);
        best.first = std::min(best.first, start(accounts));
        best.later = std::min(best.later, start(accounts));
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The built-in master secret: no passphrase file of this user takes part.
    QTemporaryDir keyFolder;
    qputenv("ZEFRA_CRIPTO_ARQUIVO", keyFolder.filePath(QStringLiteral("sem-chave.txt")).toUtf8());
    QApplication app(argc, argv);

    measure(1);  // fonts, styles and drivers load once per process: not part of any figure
    const Times one = measure(1);
    std::printf(
        "launcher_accounts: start until the launcher is shown, wall-clock, best of %d runs\n",
        kRuns);
    std::printf("  %8s %14s %14s %16s %16s\n", "accounts", "first start", "later start",
                "first / one", "later / one");
    std::printf("  %8d %11.1f ms %11.1f ms %16s %16s\n", 1, one.first, one.later, "(baseline)",
                "(baseline)");
    for (int accounts : {10, 300, 1000}) {
        const Times t = measure(accounts);
        std::printf("  %8d %11.1f ms %11.1f ms %16.2f %16.2f\n", accounts, t.first, t.later,
                    t.first / one.first, t.later / one.later);
    }
    std::printf("  (a single account is made current at once, which reconnects the database)\n");
    std::printf(
        "  goal: 1,000 accounts under 1000 ms on a later start, under 2000 ms on the first\n");
    return 0;
}
