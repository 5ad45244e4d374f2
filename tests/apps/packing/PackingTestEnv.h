#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

#include "apps/PackingLogic.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"
#include "erp/json/OmieTestEnv.h"
#include "erpsim/ConsultaRoutes.h"
#include "erpsim/PedidoRoutes.h"
#include "platform/report/PdfCheck.h"  // with the readable QString printer
#include "platform/report/ReportPrepare.h"
#include "support/PreviewToPdf.h"

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace zefra::test {

// The orders of the simulator's fixtures the packing tests check.
inline constexpr qint64 kPedido3001 = 2490001;  // eight lines: kit, repeats, 2.5, 0, no id
inline constexpr qint64 kPedido3002 = 2490002;  // note already stamped
inline const QString kKey = QStringLiteral("KEY-LOJA-01");

// A packing check for the account KEY-LOJA-01 over the ERP simulator (its
// query routes and orders that keep their stage and note), a fake clock,
// recorded dialogs, a program folder of its own and the check's hooks
// recorded.
class PackingTeste : public ::testing::Test {
protected:
    struct Rotas {
        explicit Rotas(erpsim::ErpSimulator& sim) { erpsim::addQueryRoutes(sim); }
    };

    PackingTeste() : rotas(env.sim), pedidos(env.sim) {
        pubPATH = env.folder.path();
        pubARQ_CONFIG = pubPATH + QStringLiteral("CONFIG_APPS.ini");
        pubAPP_KEY = kKey;
        pubAPP_SECRET = QStringLiteral("segredo-loja");
        pubAPP_NOME = QStringLiteral("Loja Centro");
        logic.hooks.status = [this](const QString& t) { status << t; };
        logic.hooks.foco = [this](TCampoPacking c, bool) { focos.push_back(c); };
        logic.hooks.beep = [this] { ++beeps; };
        logic.hooks.abrirEtiquetas = [this] { ++etiquetas; };
    }
    ~PackingTeste() override {
        pubPATH.clear();
        pubARQ_CONFIG.clear();
        pubAPP_KEY.clear();
        pubAPP_SECRET.clear();
        pubAPP_NOME.clear();
    }

    void config(const char* key, const QString& value) {
        fGravarINI(pubARQ_CONFIG, pubAPP_KEY, QString::fromUtf8(key), value);
    }
    // A configured account: stage 50, operator not required, quantity
    // typing allowed, no blind check, kit parents hidden, password 1234.
    void configPadrao() {
        config("PASS_ADM", QStringLiteral("1234"));
        config("PACK_NOVA_ETAPA_PEDIDO", QStringLiteral("50 CONFERIDO"));
        config("PACK_OBRIGA_OPERADOR", QStringLiteral("NãO"));
        config("PACK_OPERADOR_DIGITA_QTD", QStringLiteral("SIM"));
        config("PACK_CONFERENCIA_CEGA", QStringLiteral("NãO"));
        config("PACK_MOSTRAR_PROD_MAE_KIT", QStringLiteral("NãO"));
    }
    void abrir() {
        logic.FormCreate();
        logic.FormShow();
    }
    void pesquisar(const QString& numero) {
        logic.tela.eNumPedido = numero;
        logic.bPesquisarClick();
    }
    // A scan of `codigo` ended with Enter, with that quantity and volume.
    void ler(const QString& codigo, const QString& quantidade = QStringLiteral("1"),
             const QString& volume = QStringLiteral("1")) {
        logic.tela.eCODPRO = codigo;
        logic.tela.eQTD = quantidade;
        logic.tela.eVOL = volume;
        logic.eCODPROKeyDown();
        logic.eCODPROKeyPress();
    }
    // The ERP calls made, in order.
    QStringList chamadas() const {
        QStringList out;
        for (const erpsim::RecordedRequest& r : env.sim.requests()) out << r.call;
        return out;
    }
    QString param(int request, const char* nome) const {
        const auto requests = env.sim.requests();
        const JsonValue* p = requests.at(static_cast<size_t>(request)).param
                                 ? &*requests.at(static_cast<size_t>(request)).param
                                 : nullptr;
        const JsonValue* v = p ? p->member(QLatin1String(nome)) : nullptr;
        return v ? (v->isScalar() ? v->text() : QString::fromUtf8(v->toJson())) : QString();
    }
    static QStringList coluna(TClientDataSet& ds, const char* campo) {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next()) out << fCDSValor(&ds, QString::fromUtf8(campo));
        ds.First();
        return out;
    }
    QStringList mensagens() const { return env.dialogs.messages(); }

    OmieTestEnv env;
    Rotas rotas;  // the query routes first; the orders' own routes take over theirs
    erpsim::PedidosSimulados pedidos;
    TPackingLogic logic;
    QStringList status;
    std::vector<TCampoPacking> focos;
    int beeps = 0;
    int etiquetas = 0;
    // Every report preview opened, as a PDF.
    ScopedPreviewToPdf previews{env.folder.path()};
};

}  // namespace zefra::test
