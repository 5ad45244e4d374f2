// Draws the packing window as an operator sees it in the middle of a check:
// a fresh program folder on SQLite with one operator, the ERP simulator
// serving the order 3001, a few reads into two volumes. Saves the window to
// the PNG file named on the command line.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "apps/UAppPacking.h"
#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"
#include "erpsim/ConsultaRoutes.h"
#include "erpsim/ErpSimulator.h"
#include "erpsim/PedidoRoutes.h"
#include "platform/clock/Clock.h"
#include "support/ScopedErpEndpoint.h"
#include "support/Screenshot.h"

using namespace zefra;

namespace {

// Gives the fresh database the one operator that main then signs in. The key and the CPF have to
// match what main puts in pubAPP_KEY and eOPERADOR. The insert names no columns, so its values
// follow the order of the create statement.
void operador(TDM& dm) {
    DbQuery& q = *dm.ZQuery;
    q.setSQL(
        QStringLiteral("create table if not exists omie_clientes (cnpj_cpf_num varchar(20), "
                       "app_key varchar(50), inativo char(1), tags_array varchar(200), "
                       "nome_fantasia varchar(100))"));
    q.ExecSQL();
    q.setSQL(
        QStringLiteral("insert into omie_clientes values ('11122233344', '2222222222', 'N', "
                       "'OPERADOR', 'João Conferente')"));
    q.ExecSQL();
}

// Plays one read: code, quantity and volume go into the screen fields first, because
// eCODPROKeyDown takes no arguments.
void ler(TPackingLogic& l, const char* codigo, const char* qtd, const char* volume) {
    l.tela.eCODPRO = QString::fromUtf8(codigo);
    l.tela.eQTD = QString::fromUtf8(qtd);
    l.tela.eVOL = QString::fromUtf8(volume);
    l.eCODPROKeyDown();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zefra"));
    const QString out = zefra::test::screenshotTarget(argc, argv, "packing_screenshot");
    if (out.isEmpty()) return 2;
    zefra::test::ScreenshotScene folder(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));

    erpsim::ErpSimulator sim;
    erpsim::addQueryRoutes(sim);
    erpsim::PedidosSimulados pedidos(sim);
    // Takes its address from the running simulator, so it is declared after it and is destroyed
    // before it.
    test::ScopedErpEndpoint endpoint(sim.baseAddress(), erpsim::ErpSimulator::caFile());

    TDM dm;
    DM = &dm;
    dm.DataModuleCreate();
    operador(dm);
    // The config lambda below writes each setting under the section pubAPP_KEY names, so the key
    // must be set before the first call.
    pubAPP_KEY = QStringLiteral("2222222222");
    pubAPP_SECRET = QStringLiteral("s2");
    pubAPP_NOME = QStringLiteral("LOJA CENTRO");
    const auto config = [](const char* key, const char* value) {
        fGravarINI(pubARQ_CONFIG, pubAPP_KEY, QString::fromUtf8(key), QString::fromUtf8(value));
    };
    config("PASS_ADM", "1234");
    config("PACK_NOVA_ETAPA_PEDIDO", "50 CONFERIDO");
    config("PACK_OBRIGA_OPERADOR", "SIM");
    config("PACK_OPERADOR_DIGITA_QTD", "SIM");
    config("PACK_CONFERENCIA_CEGA", "NãO");
    config("PACK_MOSTRAR_PROD_MAE_KIT", "NãO");

    // The inner block destroys the window while DM still points at the data module; DM is cleared
    // only afterwards.
    int rc = 1;
    {
        TFAppPacking window;
        FAppPacking = &window;
        window.DoCreate();
        window.applyLauncherStyle();
        window.show();
        window.resize(1600, 800);
        // Fires once exec() is running. The lambda captures locals by reference, which holds
        // because exec() returns before the block ends.
        QTimer::singleShot(200, [&] {
            window.executar([&] {
                TPackingLogic& l = window.logic();
                l.tela.eOPERADOR = QStringLiteral("11122233344");
                l.tela.eNumPedido = QStringLiteral("3001");
                l.bPesquisarClick();
                ler(l, "7891234500001", "3", "1");
                ler(l, "PRD00004", "2", "1");
                ler(l, "PRD00005", "3", "2");
                ler(l, "7891234500002", "1", "2");
                ler(l, "7891234599999", "1", "2");
                // Puts the last code back in its field without calling eCODPROKeyDown, so it shows
                // there without counting as another read.
                l.tela.eCODPRO = QStringLiteral("7891234599999");
            });
            zefra::test::grabAndQuit(window, out, 300);
        });
        rc = QApplication::exec();
        FAppPacking = nullptr;
    }
    DM = nullptr;
    return rc;
}
