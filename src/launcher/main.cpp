// Zefra: starts the application, the data module and the launcher, then runs
// the message loop until the launcher closes.
#include <QApplication>
#include <exception>

#include "apps/UAppPacking.h"
#include "core/UDM.h"
#include "erp/ErpEndpoint.h"
#include "labels/app/UAppEtiqNovo.h"
#include "launcher/UPrincipal.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/desktop/DesktopUserInterface.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zefra"));
    QApplication::setQuitOnLastWindowClosed(true);
    zefra::useDesktopUserInterface();
    zefra::erp::useErpEndpointForSoap();
    // The packing check opens the label printing form for a concluded order.
    zefra::pInstalarFormEtiquetaPacking(zefra::FAppEtiqNovo);
    try {
        zefra::TDM data;
        zefra::DM = &data;
        data.DataModuleCreate();
        zefra::TFPrincipal principal(data);
        zefra::FPrincipal = &principal;
        principal.show();
        const int rc = QApplication::exec();
        zefra::FPrincipal = nullptr;
        zefra::DM = nullptr;
        return rc;
    } catch (const std::exception& e) {
        zefra::MessageDlg(QString::fromUtf8(e.what()), zefra::MsgKind::Error, zefra::MsgOk);
        return 1;
    }
}
