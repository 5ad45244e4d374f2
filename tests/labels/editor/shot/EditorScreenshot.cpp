// Draws the layout editor as a user sees it, over a fresh layout store and a
// few print rows, with the "Prateleira 100 x 50 mm" template loaded and its
// price selected, and saves it to the PNG file named on the command line.
#include <QApplication>
#include <QTemporaryDir>

#include "labels/editor/window/UEditorEtiqueta.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Currency.h"
#include "platform/regional/Regional.h"
#include "support/Screenshot.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zefra"));
    const QString out = zefra::test::screenshotTarget(argc, argv, "editor_screenshot");
    if (out.isEmpty()) return 2;
    zefra::setRegional(zefra::FormatSettings::brazilian());
    QTemporaryDir folder;

    zefra::TClientDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("PROcodigo"), zefra::ftString, 30);
    rows.FieldDefs().Add(QStringLiteral("PROdescricao"), zefra::ftString, 120);
    rows.FieldDefs().Add(QStringLiteral("PROean"), zefra::ftString, 14);
    rows.FieldDefs().Add(QStringLiteral("PRODUTO_VrUnit"), zefra::ftCurrency);
    rows.FieldDefs().Add(QStringLiteral("PROvalor_unitario"), zefra::ftString, 20);
    rows.CreateDataSet();
    rows.AppendRecord(
        {QStringLiteral("PAR-0612"), QStringLiteral("PARAFUSO SEXTAVADO INOX 6 X 12 MM"),
         QStringLiteral("7891234567895"), zefra::Currency::fromRaw(12900), QStringLiteral("1,29")});
    rows.AppendRecord({QStringLiteral("POR-0006"), QStringLiteral("PORCA SEXTAVADA INOX 6 MM"),
                       QStringLiteral("7890000000017"), zefra::Currency::fromRaw(6500),
                       QStringLiteral("0,65")});

    zefra::TFEditorEtiqueta window;
    window.Inicializa(&rows, folder.filePath(QStringLiteral("ZFetiq.dat")), QString(), 0);
    window.ModeloClick(2);         // "Prateleira 100 x 50 mm"
    window.logica().setZoom(5);    // the whole label beside the palette and the panel
    window.logica().Seleciona(1);  // the price
    window.show();
    zefra::test::grabAndQuit(window, out, 300);
    return QApplication::exec();
}
