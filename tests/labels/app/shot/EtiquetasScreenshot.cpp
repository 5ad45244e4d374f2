// Draws the label window as a user sees it after searching sales order 1287
// and marking every item: the real data module and window, the ERP answered
// by the loopback simulator, a fresh program folder. Saves the PNG file named
// on the command line.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "erp/json/OmieTransporte.h"
#include "erpsim/ConsultaRoutes.h"
#include "erpsim/ErpSimulator.h"
#include "labels/app/UAppEtiqNovo.h"
#include "platform/clock/Clock.h"
#include "support/FakeClock.h"
#include "support/ScopedErpEndpoint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zefra"));
    if (argc < 2) {
        std::fprintf(stderr, "uso: etiquetas_screenshot arquivo.png\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    zefra::FakeClock clock(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    zefra::ScopedClock scoped(clock);
    QTemporaryDir folder;
    qputenv("ZEFRA_PROGRAM_DIR", folder.path().toUtf8());

    int rc = 1;
    {
        zefra::erpsim::ErpSimulator sim;
        zefra::erpsim::addQueryRoutes(sim);
        zefra::test::ScopedErpEndpoint endpoint(sim.baseAddress(),
                                                zefra::erpsim::ErpSimulator::caFile());
        zefra::TDM dm;
        zefra::DM = &dm;
        dm.DataModuleCreate();
        zefra::pubAPP_KEY = QStringLiteral("KEY-LOJA-01");
        zefra::pubAPP_SECRET = QStringLiteral("segredo-loja");
        zefra::pubAPP_NOME = QStringLiteral("ELETRO BALCÃO");

        zefra::TFAppEtiqNovo window;
        zefra::FAppEtiqNovo = &window;
        window.DoCreate();
        window.applyLauncherStyle();
        window.show();
        window.resize(1280, 760);
        auto* kind = window.findChild<QComboBox*>(QStringLiteral("cbPesquisar"));
        kind->setCurrentIndex(0);
        emit kind->activated(0);
        window.findChild<QLineEdit*>(QStringLiteral("ePesquisa"))->setText(QStringLiteral("1287"));
        window.findChild<QPushButton*>(QStringLiteral("butPesquisa"))->click();
        window.findChild<QPushButton*>(QStringLiteral("labPROmarcar"))->click();
        QTimer::singleShot(300, [&] {
            const bool ok = window.grab().save(out, "PNG");
            std::fprintf(ok ? stdout : stderr, ok ? "%s\n" : "não foi possível gravar %s\n",
                         qPrintable(out));
            rc = ok ? 0 : 1;
            app.exit(rc);
        });
        QApplication::exec();
        zefra::FAppEtiqNovo = nullptr;
        zefra::pOmieFechaSessao();
        zefra::DM = nullptr;
    }
    return rc;
}
