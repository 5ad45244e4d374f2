#pragma once

// The stock count's two work tables in the local database: PRODUTO_OMIE (the
// account's active products with the balance and average cost of the
// counted location) and PRODUTO_COLETOR (one row per compared product, read
// by the product list export). Every statement goes through the data
// module's query with its values bound.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/regional/Currency.h"

namespace zefra {

class TDM;
class TField;

namespace coletor {

// A product of PRODUTO_OMIE.
struct ProdutoOmie {
    QString codigoOmie;  // the ERP's product id, decimal digits
    QString codigo;
    QString ean;
    QString descricao;
    Currency custoMedio;
    // Nothing when the ERP sent the product's position without a balance.
    std::optional<Currency> saldo;
};

// A row for PRODUTO_COLETOR.
struct ProdutoColetado {
    QString impCodigo;
    Currency quantidade;
    Currency impCusto;
    QString codigoOmie, codigo, ean, descricao;
    Currency custoMedio;
    Currency saldo;
};

// Drops and creates both tables, each statement on its own, ignoring their
// errors (a table that is not there yet cannot be dropped); then adds the
// lookup indexes of PRODUTO_OMIE.
void pCriarTabelasColetor(TDM& dm);

// Runs `work` in one transaction of the data module's connection and
// commits it; rolls back and rethrows when `work` throws. The connection
// must be connected.
void pEmTransacao(TDM& dm, const std::function<void()>& work);

// One product into PRODUTO_OMIE with cost and balance 0. Throws
// EDatabaseError with the database's text.
void pGravarProdutoOmie(TDM& dm, const QString& codigoOmie, const QString& codigo,
                        const QString& ean, const QString& descricao);
// The average cost and balance of one product (a balance of nothing is
// stored as null). Throws EDatabaseError.
void pGravarPosicaoOmie(TDM& dm, const QString& codigoOmie, Currency custoMedio,
                        std::optional<Currency> saldo);
// The products whose code or EAN equals `codigo`, as the database compares
// text, in the database's order. Throws EDatabaseError.
std::vector<ProdutoOmie> fProdutosDoCodigo(TDM& dm, const QString& codigo);
// One row into PRODUTO_COLETOR. Throws EDatabaseError.
void pGravarProdutoColetado(TDM& dm, const ProdutoColetado& p);

// A number read back from the database: some drivers hand decimal columns
// back as text with a point.
Currency fNumeroDoBanco(const TField& field);

}  // namespace coletor
}  // namespace zefra
