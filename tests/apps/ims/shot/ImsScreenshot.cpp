// Draws the IMS window as a user sees it after a run: the example day of the
// tests exported against the loopback ERP simulator into a fresh folder; the
// window is saved to the PNG file named on the command line.
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "apps/UAppIMS.h"
#include "core/UDMGlobals.h"
#include "erpsim/soap/SoapSimServer.h"
#include "platform/regional/Regional.h"
#include "support/FakeClock.h"
#include "support/ScopedErpEndpoint.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

using namespace zefra;

// Runs one IMS export through the real window and saves the result as a picture. Regional
// settings, clock, simulator and globals are set up first; a timer inside the event loop then
// fills the form, starts the export and hands the window to the grab helper. The exit code is 2
// without a target path, otherwise the event loop's.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zefra"));
    const QString out = zefra::test::screenshotTarget(argc, argv, "ims_screenshot");
    if (out.isEmpty()) return 2;
    setRegional(FormatSettings::brazilian());
    FakeClock clock(QDateTime(QDate(2026, 7, 20), QTime(9, 30)));
    ScopedClock scopedClock(clock);

    erpsim::SoapSimServer server;
    // Declared after the server, so it is destroyed first; it stays in force until main returns,
    // which covers the export run inside exec().
    test::ScopedErpEndpoint endpoint(server.server().baseAddress(), erpsim::ErpSimulator::caFile());
    server.soap().setCredentials(QStringLiteral("KEY-123"), QStringLiteral("SEGREDO-456"));
    // Must match the pair given to the simulator above; change both together.
    pubAPP_KEY = QStringLiteral("KEY-123");
    pubAPP_SECRET = QStringLiteral("SEGREDO-456");
    for (const auto& [path, file] : std::initializer_list<std::pair<const char*, const char*>>{
             {"/api/v1/geral/empresas/", "empresas.xml"},
             {"/api/v1/geral/clientes/", "clientes.xml"},
             {"/api/v1/geral/produtos/", "produtos.xml"},
             {"/api/v1/produtos/nfconsultar/", "notas.xml"},
             {"/api/v1/produtos/cupomfiscalconsultar/", "itens.xml"}})
        server.soap().setRecords(QString::fromLatin1(path), QString::fromLatin1(file),
                                 test::readFile(test::projectFixture(QStringLiteral("ims/erp/") +
                                                                     QString::fromLatin1(file))));
    QTemporaryDir folder;
    // Set before DoCreate and inside a fresh temporary folder, so the window starts without
    // settings left by an earlier run.
    pubARQ_CONFIG = folder.filePath(QStringLiteral("CONFIG_APPS.ini"));
    QTemporaryDir saida;

    TFAppIMS window;
    FAppIMS = &window;
    window.DoCreate();
    window.show();
    int rc = 1;
    // The lambda captures main's locals by reference, which holds because main stays inside exec()
    // below while it runs.
    QTimer::singleShot(200, [&] {
        window.findChild<QLineEdit*>(QStringLiteral("eCodIMS"))->setText(QStringLiteral("88"));
        window.findChild<QLineEdit*>(QStringLiteral("eFlag"))->setText(QStringLiteral("3"));
        window.findChild<QDateEdit*>(QStringLiteral("eDataIni"))->setDate(QDate(2026, 7, 15));
        window.findChild<QDateEdit*>(QStringLiteral("eDataFim"))->setDate(QDate(2026, 7, 15));
        window.findChild<QLineEdit*>(QStringLiteral("ePasta"))->setText(saida.path());
        window.bPesquisarClick();
        zefra::test::grabAndQuit(window, out, 300);
    });
    rc = QApplication::exec();
    // The window is a local of main, so the global pointer is cleared before it dies.
    FAppIMS = nullptr;
    return rc;
}
