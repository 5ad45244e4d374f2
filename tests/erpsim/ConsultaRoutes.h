#pragma once

#include <QString>

#include "erpsim/ErpSimulator.h"

namespace zefra::erpsim {

// The calls of the ERP query wrappers that the ERP answers by their
// parameters, served from the fixtures as the ERP would:
//  - ListarClientes: the records matching clientesFiltro (codigo_cliente_omie
//    by value, cnpj_cpf as written in the register, punctuation included);
//  - ListarProdutos: filtrar_apenas_descricao as a LIKE pattern (case and
//    accents count), ean, produtosPorCodigo, inativo, filtrar_apenas_familia;
//  - ListarOrdemProducao: ordered by nCodOP (ordem_decrescente), conclusion
//    dates from/to;
//  - ListarTabelaItens: the items of the table nCodTabPreco, paged inside
//    listaTabelaPreco;
//  - TrocarEtapaPedido, AlterarPedFaturado: the ERP's status reply for an
//    order of the ConsultarPedido fixtures, a fault for any other.
// Every list is paged by the request and ends with the "5113" fault.
// Registers responders on sim.json(); a test may still override any of them.
void addQueryRoutes(ErpSimulator& sim);

// The ERP's LIKE: "%" stands for any text; everything else must match as
// written, from the first character to the last.
bool likeErp(const QString& text, const QString& pattern);

}  // namespace zefra::erpsim
