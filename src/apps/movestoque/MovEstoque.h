#pragma once

// The manual stock movement apart from its window: the movement list, the
// product search (in the product cache of the program run, else in the ERP
// by code and then by EAN), the cache itself, the stock locations kept for
// the program run, and the posting of one stock adjustment per line.

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Currency.h"

namespace zefra::movestoque {

// The account's products, built once on request and kept until the program
// ends, so later openings of the window use it too; nothing until then.
extern std::unique_ptr<TClientDataSet> CDSProdutosCache;
// The account's active stock locations (codigo_local_estoque, codigo,
// descricao), fetched at the first new movement of the program run.
extern std::unique_ptr<TClientDataSet> CDSLocaisEstoque;

// The movement types of cbTipoMOV, by item index.
enum TipoMovimento : int { tmEntrada = 0, tmSaida = 1 };

// What became of a search.
enum class Pesquisa {
    Adicionada,          // a line was added
    NaoEncontrado,       // "Produto não encontrado" was shown
    QuantidadeInvalida,  // the quantity is not a whole number; nothing was looked up
};

class TMovEstoque : public QObject {
    Q_OBJECT

public:
    explicit TMovEstoque(QObject* parent = nullptr);
    ~TMovEstoque() override;

    // The movement list, owned by this object.
    TClientDataSet* CDSProd() const { return cdsProd_; }

    // Status texts on the window's bottom panel ("DESTROY" folds it).
    std::function<void(const QString&)> onStatus;
    // A cache was built in this window: its size and the lines for Memo1.
    std::function<void(int, const QStringList&)> onCache;

    // True while the lines are being posted.
    bool ocupado() const { return ocupado_; }

    // Empties the movement list; fetches the stock locations once per run.
    void pNOVOMovimento();
    // The texts and ids of the stock locations kept for the run.
    std::vector<std::pair<QString, qint64>> fLocais() const;

    // Finds the product of a code or EAN and adds a line with that quantity
    // before the current one. With `usarCache` a missing or empty cache is
    // built first; an existing cache answers alone.
    Pesquisa pPesquisaProduto(const QString& codigo, const QString& quantidade, bool usarCache);
    // Builds the product cache anew (the movement list is emptied first).
    void pProdutosCache();

    // Posts every line as one stock adjustment, each on a new transport kept
    // in the shared objHTTPRIO; each line's LOG gets the ERP's answer or the
    // error. `local` 0 sends no location.
    void pProcessarMovimentos(TipoMovimento tipo, const QDate& data, qint64 local);

private:
    void status(const QString& text);
    void pAdicionarLinha(const QString& codigoProduto, const QString& codigo,
                         const QString& descricao, const QString& ean, int quantidade,
                         Currency custo);

    TClientDataSet* cdsProd_;
    bool ocupado_ = false;
};

}  // namespace zefra::movestoque
