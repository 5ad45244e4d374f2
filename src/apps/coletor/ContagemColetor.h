#pragma once

// The count list before it becomes rows: each product a file code matched,
// its counted quantity, its difference to the ERP's balance, what is to be
// entered or withdrawn, the balance the chosen action leads to, and why it
// is held back when it is.

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "apps/coletor/TabelasColetor.h"
#include "platform/regional/Currency.h"

namespace zefra::coletor {

// The items of ComboAcao, by index: [=] the balance becomes the count, [+]
// the counts are added, [-] the counts are taken off.
enum Acao : int { acIgualar = 0, acSomar = 1, acSubtrair = 2 };

// The file list's status of a code that matched more than one product.
extern const QString kCodigoAmbiguo;

// One product of the count list.
struct LinhaContagem {
    QString codigoOmie, codigo, descricao, ean;
    Currency custoMedio;  // the file's cost when above 0, else the ERP's average cost
    Currency saldo;       // the ERP's balance at the location on the count date
    Currency coletada;    // the counts of every file code that matched the product
    Currency diferenca, entrada, saida, futuro;
    QString status;     // why the row is not to be posted; empty when it may be
    QString impCodigo;  // the file codes that matched, " / " between them
    Currency impCusto;  // the file's cost (0 when none)
};

// Collects the matches of the file codes, then makes the count list.
class ContagemColetor {
public:
    // One file code, its summed quantity and cost, and the products it matched.
    void adicionar(const QString& codigo, Currency quantidade, Currency custo,
                   const std::vector<ProdutoOmie>& produtos);

    // One line per product, in the order they were first matched. A product
    // matched by several codes counts their quantities together against its
    // one balance; a code that matched several products holds back each of
    // them; a product whose position came without a balance is held back;
    // under [+] a withdrawal and under [-] an entry is held back, so the
    // balance ends where the action says; without a positive cost a row
    // carries the cost status.
    std::vector<LinhaContagem> linhas(Acao acao) const;

private:
    struct Produto {
        ProdutoOmie produto;
        Currency quantidade;
        Currency custoArquivo;
        QStringList codigos;
        QString ambiguo;     // the first code that also matched other products
        QStringList outros;  // the products that code matched
    };
    std::vector<Produto> produtos_;
    QHash<QString, int> porId_;
};

}  // namespace zefra::coletor
