// Draws the launcher as a user sees it, over the real data module with a few
// registered accounts in a fresh program folder, and saves it to the PNG file
// named on the command line.
#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTimer>

#include "core/UDM.h"
#include "launcher/RadioGroup.h"
#include "launcher/UPrincipal.h"
#include "platform/clock/Clock.h"
#include "support/Screenshot.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zefra"));
    const QString out = zefra::test::screenshotTarget(argc, argv, "launcher_screenshot");
    if (out.isEmpty()) return 2;
    // A weekday morning: no backup reminder when the window goes.
    zefra::test::ScreenshotScene folder(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    QFile accounts(folder.filePath(QStringLiteral("Aplicativos.ini")));
    if (!accounts.open(QIODevice::WriteOnly)) return 1;
    accounts.write(
        "[1]\nNOME=DISTRIBUIDORA "
        "MODELO\nAPP_KEY=1111111111\nAPP_SECRET=s1\nCNPJ=11.222.333/0001-81\n"
        "[2]\nNOME=LOJA CENTRO\nAPP_KEY=2222222222\nAPP_SECRET=s2\nCNPJ=22.333.444/0001-05\n"
        "EMAIL_CONTRATO=financeiro@lojacentro.com.br\n"
        "[3]\nNOME=LOJA SHOPPING "
        "NORTE\nAPP_KEY=3333333333\nAPP_SECRET=s3\nCNPJ=33.444.555/0001-10\n"
        "[4]\nNOME=DEPÓSITO "
        "ANHANGUERA\nAPP_KEY=4444444444\nAPP_SECRET=s4\nCNPJ=44.555.666/0001-20\n");
    accounts.close();

    zefra::TDM dm;
    zefra::DM = &dm;
    dm.DataModuleCreate();
    zefra::TFPrincipal window(dm);
    window.show();
    int rc = 1;
    QTimer::singleShot(300, [&] {
        window.ListAPP()->setItemIndex(1);
        zefra::test::grabAndQuit(window, out, 300);
    });
    rc = QApplication::exec();
    zefra::DM = nullptr;
    return rc;
}
