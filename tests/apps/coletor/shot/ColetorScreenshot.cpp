// Not a test: draws the stock count window after a reading, over the real
// data module and the loopback ERP simulator, and saves it to the PNG file
// named on the command line (run under xvfb-run; see the README).
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include "apps/UAppColetor.h"
#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "erpsim/soap/SoapSimServer.h"
#include "platform/soap/SoapPoster.h"
#include "support/ScopedErpEndpoint.h"
#include "support/Screenshot.h"

namespace {

// Builds a complete scene in one process and drives the count window through it as a user would.
// The simulator gets the products and their stock, a text file gets the counted quantities, and
// the data module and keys are set up before the window is created. The handlers then run in
// order: file name, stock locations, date, action, reading. Once the picture is asked for, the
// event loop runs until the application quits, and its result is the exit code.
QByteArray produto(int id, const char* codigo, const char* ean, const char* descricao) {
    // The texts are pasted in as they are, so a description with & or < would have to be escaped
    // by the caller.
    return "<produto_servico_cadastro><codigo_produto>" + QByteArray::number(id) +
           "</codigo_produto><codigo>" + codigo + "</codigo><descricao>" + descricao +
           "</descricao><ean>" + ean + "</ean><inativo>N</inativo></produto_servico_cadastro>";
}

QByteArray posicao(int id, const char* saldo, const char* cmc) {
    return "<produtos><nCodProd>" + QByteArray::number(id) + "</nCodProd><nSaldo>" + saldo +
           "</nSaldo><nCMC>" + cmc +
           "</nCMC><codigo_local_estoque>4152890</codigo_local_estoque>"
           "</produtos>";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zefra"));
    const QString out = zefra::test::screenshotTarget(argc, argv, "coletor_screenshot");
    // Exit code 2 stands for no output file to write to, 1 for a count file that could not be
    // created.
    if (out.isEmpty()) return 2;
    zefra::test::ScreenshotScene folder(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));

    zefra::erpsim::SoapSimServer sim;
    zefra::test::ScopedErpEndpoint endpoint(sim.server().baseAddress(),
                                            zefra::erpsim::ErpSimulator::caFile());
    // The ids tie each product to its stock position in the second set of records; both must list
    // the same ones.
    sim.soap().setRecords(
        QStringLiteral("/api/v1/geral/produtos/"), QStringLiteral("produtos.xml"),
        "<r>" + produto(1001, "PAR-14", "7891000000011", "PARAFUSO SEXTAVADO 1/4 ZINCADO") +
            produto(1002, "POR-08", "7891000000028", "PORCA SEXTAVADA M8") +
            produto(1003, "ARR-06", "7891000000035", "ARRUELA LISA M6") +
            produto(1004, "BUC-08", "7891000000042", "BUCHA DE NYLON 8MM") +
            produto(1005, "TRV-01", "7891000000059", "TRAVA ROSCA MEDIA 10G") +
            produto(1006, "CHV-13", "7891000000066", "CHAVE COMBINADA 13MM") + "</r>");
    sim.soap().setRecords(QStringLiteral("/api/v1/estoque/consulta/"),
                          QStringLiteral("posicoes.xml"),
                          "<r>" + posicao(1001, "150", "0.32") + posicao(1002, "80", "0.18") +
                              posicao(1003, "300", "0.05") + posicao(1004, "45", "0.21") +
                              posicao(1005, "12", "18.9") + posicao(1006, "6", "24.5") + "</r>");
    QFile coleta(folder.filePath(QStringLiteral("coleta.txt")));
    if (!coleta.open(QIODevice::WriteOnly)) return 1;
    // Mixes product codes and EANs, and varies the outcome: PAR-14 is 2 over its stock of 150,
    // ARR-06 is 10 under its 300, BUC-08 matches at 45, and MAR-99 is no known product.
    coleta.write(
        "PAR-14;152\r\n7891000000028;80\r\nARR-06;290\r\nBUC-08;45\r\n7891000000059;10\r\n"
        "CHV-13;7\r\nMAR-99;3\r\n");
    // Closing flushes the text to disk, where the window opens it by name.
    coleta.close();

    zefra::TDM dm;
    zefra::DM = &dm;
    dm.DataModuleCreate();
    // The simulator is given the same key pair as the program's globals below; the two must stay
    // equal.
    sim.soap().setCredentials(QStringLiteral("1111111111"), QStringLiteral("s1"));
    zefra::pubAPP_KEY = QStringLiteral("1111111111");
    zefra::pubAPP_SECRET = QStringLiteral("s1");

    // The window lives in its own block so that it is destroyed before the connection is closed
    // and DM is cleared.
    int rc = 1;
    {
        zefra::TFAppColetor window;
        zefra::FAppColetor = &window;
        window.DoCreate();
        window.applyLauncherStyle();
        window.show();
        window.findChild<QLineEdit*>(QStringLiteral("eArquivo"))->setText(coleta.fileName());
        window.pLocaisEstoque();
        window.findChild<QLineEdit*>(QStringLiteral("eDataAjuste"))
            ->setText(QStringLiteral("15/12/2026"));
        window.findChild<QComboBox*>(QStringLiteral("ComboAcao"))->setCurrentIndex(0);
        // Called by hand because a combo box that already stands at index 0 sends no change
        // signal.
        window.ComboAcaoChange();
        window.labLerArquivoClick();
        // Must come before exec(), which does not return until the application quits.
        zefra::test::grabAndQuit(window, out, 300);
        rc = QApplication::exec();
        zefra::FAppColetor = nullptr;
    }
    zefra::soap::closeSoapConnection();
    zefra::DM = nullptr;
    return rc;
}
