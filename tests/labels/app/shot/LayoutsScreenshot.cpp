// Draws the tab "Layouts disponíveis" of the label window as a user sees it
// after "Mais Layouts Prontos": the report layout files of a labels folder,
// two of them put aside, and a layout of the store in the layout list. The
// real data module and window in a fresh program folder; saves the PNG file
// named on the command line.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "labels/EtqBanco.h"
#include "labels/app/EtiqNovoLogica.h"
#include "labels/app/UAppEtiqNovo.h"
#include "platform/clock/Clock.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zefra"));
    const QString out = zefra::test::screenshotTarget(argc, argv, "etiquetas_layouts_screenshot");
    if (out.isEmpty()) return 2;
    zefra::test::ScreenshotScene folder(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));

    int rc = 1;
    {
        zefra::TDM dm;
        zefra::DM = &dm;
        dm.DataModuleCreate();
        zefra::pubAPP_KEY = QStringLiteral("KEY-LOJA-01");
        zefra::pubAPP_NOME = QStringLiteral("ELETRO BALCÃO");
        const QString pasta = zefra::TEtiqNovoLogica::pPathEtiqueta();
        QDir().mkpath(pasta);
        for (const char* nome :
             {"Produto 50x30.fr3", "Gondola 3 colunas.fr3", "Gondola dupla.fr3",
              "Volume TRANSP 100x150.fr3", "Carne CARNE.fr3", "Prateleira_INATIVO.fr3",
              "Preco antigo_INATIVO.fr3", "Produto 50x30.fr3.bak"})
            zefra::test::writeFile(pasta + QString::fromUtf8(nome), "<TfrxReport/>");
        {
            zefra::TEtqBanco banco(zefra::TEtiqNovoLogica::EtqBanco());
            zefra::TLayoutEtq layout;
            layout.Nome = QStringLiteral("Caixa 100x50");
            layout.Larg = zefra::Millimetres(100);
            layout.Alt = zefra::Millimetres(50);
            layout.Colunas = 1;
            banco.SalvaLayout(layout);
        }

        zefra::TFAppEtiqNovo window;
        zefra::FAppEtiqNovo = &window;
        window.DoCreate();
        window.applyLauncherStyle();
        window.show();
        window.resize(1280, 760);
        window.findChild<QPushButton*>(QStringLiteral("bConfigLayout"))->click();
        auto* ativos = window.findChild<QListWidget*>(QStringLiteral("ckLayoutATIVO"));
        if (ativos && ativos->count() > 1) ativos->item(1)->setCheckState(Qt::Checked);
        zefra::test::grabAndQuit(window, out, 300);
        rc = QApplication::exec();
        zefra::FAppEtiqNovo = nullptr;
        zefra::DM = nullptr;
    }
    return rc;
}
