/*
 * Simulates sales orders whose stage and note can be changed, by laying written values over
 * read-only fixture orders. The constructor registers three responders: two store a stage or a
 * note under the order's number, and ConsultarPedido merges what is stored into a freshly parsed
 * fixture before replying. The observacao and etapa getters give a test the same merged view
 * without a request. Both maps sit in one shared state behind a mutex, and the fixture files are
 * never written.
 */
#include "erpsim/PedidoRoutes.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <mutex>
#include <optional>

#include "erpsim/JsonRoutes.h"
#include "erpsim/RouteValues.h"

namespace zefra::erpsim {

namespace {

// Compared as plain text with the request's path when a responder is looked up, so both outer
// slashes matter.
const QString kPedido = QStringLiteral("/api/v1/produtos/pedido/");

// The pointer leads into the order passed in, so changes through it alter that order and it must
// not outlive it. Null when either level is missing.
JsonValue* cabecalho(JsonValue& pedido) {
    JsonValue* pv = pedido.member(u"pedido_venda_produto");
    return pv ? pv->member(u"cabecalho") : nullptr;
}

// The fixture order with that id or number.
std::optional<JsonValue> pedidoDaFixture(const QString& codigo, const QString& numero) {
    const QDir folder(fixturesFolder() + QStringLiteral("/json/produtos/pedido/ConsultarPedido"));
    for (const QString& name :
         folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        std::optional<JsonValue> pedido = parseJson(file.readAll());
        if (!pedido) continue;
        const JsonValue* cab = cabecalho(*pedido);
        if ((!codigo.isEmpty() && rotas::sameNumber(rotas::text(cab, "codigo_pedido"), codigo)) ||
            (!numero.isEmpty() && rotas::sameNumber(rotas::text(cab, "numero_pedido"), numero)))
            return pedido;
    }
    return std::nullopt;
}

SimReply pedidoNaoCadastrado(const QString& codigo) {
    return faultReply(
        QStringLiteral("SOAP-ENV:Client-103"),
        QStringLiteral("ERROR: Pedido não cadastrado para o Código [%1] !").arg(codigo));
}

SimReply statusReply(const QString& codigo, const char* descricao) {
    JsonValue reply = JsonValue::object();
    reply.insert(QStringLiteral("codigo_pedido"), JsonValue::number(codigo));
    reply.insert(QStringLiteral("codigo_pedido_integracao"), JsonValue::string({}));
    reply.insert(QStringLiteral("codigo_status"), JsonValue::string(QStringLiteral("0")));
    reply.insert(QStringLiteral("descricao_status"),
                 JsonValue::string(QString::fromUtf8(descricao)));
    return jsonReply(reply);
}

}  // namespace

// Shared between the object and its responders. The keys are the order codes as integers, so
// "1287" and "000000000001287" reach the same entry.
struct PedidosSimulados::Estado {
    mutable std::mutex mutex;
    QHash<qint64, QString> observacoes;
    QHash<qint64, QString> etapas;
};

PedidosSimulados::PedidosSimulados(ErpSimulator& sim) : estado_(std::make_shared<Estado>()) {
    // The responders capture this pointer and not the object, so the state stays alive for them
    // even after the PedidosSimulados is gone.
    const std::shared_ptr<Estado> estado = estado_;
    sim.json().setResponder(
        kPedido, QStringLiteral("ConsultarPedido"),
        [estado](const RecordedRequest& request) -> std::optional<SimReply> {
            std::optional<JsonValue> pedido =
                pedidoDaFixture(rotas::text(&*request.param, "codigo_pedido"),
                                rotas::text(&*request.param, "numero_pedido"));
            if (!pedido)
                return faultReply(
                    QStringLiteral("SOAP-ENV:Client-105"),
                    QStringLiteral("ERROR: Não existem registros para os parâmetros informados!"));
            JsonValue* cab = cabecalho(*pedido);
            // The key is taken from the fixture, not from the request, which may have named the
            // order by numero_pedido alone. The pointer needs no null test because pedidoDaFixture
            // returns only orders with a cabecalho.
            const qint64 codigo = rotas::text(cab, "codigo_pedido").toLongLong();
            std::lock_guard lock(estado->mutex);
            // Tests for the entry, not for a non-empty text, so a stage that was written as empty
            // replaces the fixture's one.
            if (estado->etapas.contains(codigo))
                cab->set(QStringLiteral("etapa"), JsonValue::string(estado->etapas.value(codigo)));
            if (estado->observacoes.contains(codigo)) {
                JsonValue obs = JsonValue::object();
                obs.insert(QStringLiteral("obs_venda"),
                           JsonValue::string(estado->observacoes.value(codigo)));
                // Replaces the whole observacoes object, so after a note is written its obs_venda
                // is the only member left there.
                pedido->member(u"pedido_venda_produto")->set(QStringLiteral("observacoes"), obs);
            }
            return jsonReply(*pedido);
        });
    sim.json().setResponder(
        kPedido, QStringLiteral("TrocarEtapaPedido"),
        [estado](const RecordedRequest& request) -> std::optional<SimReply> {
            const QString codigo = rotas::text(&*request.param, "codigo_pedido");
            // Unknown orders are refused before anything is stored. The file search runs before
            // the lock is taken, so it does not hold up other requests.
            if (!pedidoDaFixture(codigo, {})) return pedidoNaoCadastrado(codigo);
            std::lock_guard lock(estado->mutex);
            estado->etapas.insert(codigo.toLongLong(), rotas::text(&*request.param, "etapa"));
            return statusReply(codigo, "Etapa alterada com sucesso!");
        });
    sim.json().setResponder(
        kPedido, QStringLiteral("AlterarPedFaturado"),
        [estado](const RecordedRequest& request) -> std::optional<SimReply> {
            const QString codigo = rotas::text(&*request.param, "codigo_pedido");
            if (!pedidoDaFixture(codigo, {})) return pedidoNaoCadastrado(codigo);
            const JsonValue* obs = request.param->member(u"observacoes");
            // When observacoes is present it decides alone: without an obs_venda inside, the
            // stored note is empty even if one stands at the top level.
            const QString nota =
                obs ? rotas::text(obs, "obs_venda") : rotas::text(&*request.param, "obs_venda");
            std::lock_guard lock(estado->mutex);
            estado->observacoes.insert(codigo.toLongLong(), nota);
            return statusReply(codigo, "Pedido alterado com sucesso!");
        });
}

// A written note comes first, then the fixture's own; an unknown order or one without a note gives
// an empty text. The lock stays held during the file search, which works because pedidoDaFixture
// does not lock.
QString PedidosSimulados::observacao(qint64 codigoPedido) const {
    std::lock_guard lock(estado_->mutex);
    if (estado_->observacoes.contains(codigoPedido))
        return estado_->observacoes.value(codigoPedido);
    std::optional<JsonValue> pedido = pedidoDaFixture(QString::number(codigoPedido), {});
    if (!pedido) return {};
    const JsonValue* pv = pedido->member(u"pedido_venda_produto");
    return rotas::text(pv ? pv->member(u"observacoes") : nullptr, "obs_venda");
}

// Follows the same order as observacao: the written stage, then the fixture's, then an empty text.
QString PedidosSimulados::etapa(qint64 codigoPedido) const {
    std::lock_guard lock(estado_->mutex);
    if (estado_->etapas.contains(codigoPedido)) return estado_->etapas.value(codigoPedido);
    std::optional<JsonValue> pedido = pedidoDaFixture(QString::number(codigoPedido), {});
    return pedido ? rotas::text(cabecalho(*pedido), "etapa") : QString();
}

}  // namespace zefra::erpsim
