#pragma once

#include <QString>
#include <memory>

#include "erpsim/ErpSimulator.h"

namespace zefra::erpsim {

// Sales orders that keep what the program wrote, as the ERP does: after
// TrocarEtapaPedido and AlterarPedFaturado, ConsultarPedido shows the new
// stage and note. The orders are those of the ConsultarPedido fixtures,
// found by codigo_pedido or numero_pedido (by value); another order gets the
// ERP's fault. The note update takes obs_venda inside observacoes or at the
// top level. Registers responders on sim.json() (over addQueryRoutes' ones).
class PedidosSimulados {
public:
    explicit PedidosSimulados(ErpSimulator& sim);

    // The order's note and stage as the ERP now holds them.
    QString observacao(qint64 codigoPedido) const;
    QString etapa(qint64 codigoPedido) const;

private:
    struct Estado;
    std::shared_ptr<Estado> estado_;
};

}  // namespace zefra::erpsim
