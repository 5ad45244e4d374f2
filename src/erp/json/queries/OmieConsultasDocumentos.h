#pragma once

#include <QString>

#include "erp/json/ListaNomeValor.h"

namespace zefra {

// Single ERP documents as flattened documents (name=value lists, owned by the
// caller). A failure leaves an "erro" entry or an empty list, as each says.

// One customer by tax number (first as punctuated, then as bare digits) or,
// without digits, by its ERP code: a fixed set of names, none for an empty
// value. Empty when not found; another ERP fault is reported ("Omie: ...").
ListaNomeValor fGetClienteJSON(const QString& cnpjCpf, qint64 codigo, const QString& key,
                               const QString& secret);

// One sales order by its id or, without one, by its number (as typed, then
// without leading zeros): the order object flattened from its root
// ("cabecalho_...", "det_1_...", "lista_parcelas_parcela_1_..."), then
// "codigo_pedido", "numero_pedido", "qtde_itens", "qtde_parcelas" and the
// reply's other members. A fault gives "erro" and "faultcode".
ListaNomeValor fGetPedidoJSON(qint64 codigoPedido, const QString& numeroPedido, const QString& key,
                              const QString& secret);

// One invoice by access key or else by number: the whole reply flattened, with
// "nNF", "cChaveNFe" and "qtde_itens". A fault gives "erro" and "faultcode".
ListaNomeValor fGetNFJSON(const QString& numero, const QString& chave, const QString& tipo,
                          const QString& detalhesPedido, const QString& key, const QString& secret,
                          const QString& ambiente = {});

// Every company of the account: "empresa_<n>_..." items (shortened names),
// the reply's scalar members and "qtde_empresas".
ListaNomeValor fGetEmpresasJSON(const QString& key, const QString& secret);

}  // namespace zefra
