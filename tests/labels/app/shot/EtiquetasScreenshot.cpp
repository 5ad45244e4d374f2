// Draws the label window as a user sees it after searching sales order 1287
// and marking every item: the real data module and window, the ERP answered
// by the loopback simulator, a fresh program folder. Saves the PNG file named
// on the command line.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "erp/json/OmieTransporte.h"
#include "erpsim/ConsultaRoutes.h"
#include "erpsim/ErpSimulator.h"
#include "labels/app/UAppEtiqNovo.h"
#include "platform/clock/Clock.h"
#include "support/ScopedErpEndpoint.h"
#include "support/Screenshot.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zefra"));
    const QString out = zefra::test::screenshotTarget(argc, argv, "etiquetas_screenshot");
    if (out.isEmpty()) return 2;
    zefra::test::ScreenshotScene folder(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));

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
        zefra::test::grabAndQuit(window, out, 300);
        rc = QApplication::exec();
        zefra::FAppEtiqNovo = nullptr;
        zefra::pOmieFechaSessao();
        zefra::DM = nullptr;
    }
    return rc;
}
