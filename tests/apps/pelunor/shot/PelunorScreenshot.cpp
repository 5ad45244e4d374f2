// Draws the commission report as a user sees it after a processing: the
// projects listed, the rules typed, the processing run against the loopback
// simulator, the page "Processamento" with its log, summary and detail. Saves
// it to the PNG file named on the command line.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "apps/UAppPelunor.h"
#include "apps/pelunor/PelunorRegistros.h"
#include "core/UDMGlobals.h"
#include "erpsim/soap/SoapSimServer.h"
#include "platform/clock/Clock.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"
#include "platform/soap/SoapPoster.h"
#include "support/FakeClock.h"
#include "support/ScopedErpEndpoint.h"
#include "support/Screenshot.h"

using namespace zefra;

// Returns 2 when there is no target file, otherwise the event loop's result. Regional settings,
// clock, folder and simulator are all in place before the window is created, because it reads them
// from global state.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zefra"));
    const QString out = zefra::test::screenshotTarget(argc, argv, "pelunor_screenshot");
    if (out.isEmpty()) return 2;
    setRegional(FormatSettings::brazilian());
    FakeClock clock(QDateTime(QDate(2026, 4, 2), QTime(9, 0)));
    ScopedClock scoped(clock);
    QTemporaryDir folder;
    // path() has no slash at its end, so one is added here.
    pubPATH = folder.path() + QLatin1Char('/');

    erpsim::SoapSimServer sim;
    test::ScopedErpEndpoint endpoint(sim.server().baseAddress(), erpsim::ErpSimulator::caFile());
    // The simulator and the program are given the same key pair, so that the program's calls match
    // what the simulator expects.
    sim.soap().setCredentials(QStringLiteral("KEY"), QStringLiteral("SECRET"));
    pubAPP_KEY = QStringLiteral("KEY");
    pubAPP_SECRET = QStringLiteral("SECRET");
    test::commissionRecords().apply(sim.soap());

    int rc = 1;
    {
        // The block destroys the window before the connection is closed, while the simulator is
        // still alive.
        TFAppPelunor window;
        FAppPelunor = &window;
        window.DoCreate();
        window.show();
        // The steps wait for the event loop, so the window is already shown when they run. The
        // captures by reference hold because exec() returns before the block ends.
        QTimer::singleShot(200, [&] {
            window.labLerProjetosClick();
            // Listing the projects selects none, and the processing refuses to start without one.
            window.findChild<QComboBox*>(QStringLiteral("eProjeto"))->setCurrentIndex(0);
            window.findChild<QLineEdit*>(QStringLiteral("eCodPro"))
                ->setText(QStringLiteral("PRD-1"));
            window.findChild<QDateEdit*>(QStringLiteral("eDataINI"))->setDate(QDate(2026, 3, 1));
            window.findChild<QDateEdit*>(QStringLiteral("eDataFIM"))->setDate(QDate(2026, 3, 31));
            window.CDSRegra()->AppendRecord({1, Currency(10), Currency(20), Currency(2)});
            window.CDSRegra()->AppendRecord({2, Currency(20), Currency(30), Currency(3)});
            window.labCarregarClick();
            zefra::test::grabAndQuit(window, out, 300);
        });
        rc = QApplication::exec();
        FAppPelunor = nullptr;
    }
    // The connection is closed here, before sim goes out of scope at the end of main.
    soap::closeSoapConnection();
    return rc;
}
