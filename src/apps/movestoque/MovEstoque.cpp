/*
 * Keeps a list of products to move in or out of stock and posts each line to the ERP as an
 * adjustment. pNOVOMovimento starts an empty list, pPesquisaProduto fills it from the product
 * cache or the ERP, and pProcessarMovimentos sends it and writes each outcome back into LOG. The
 * cache and the stock locations are globals, so they outlive a single TMovEstoque. ERP reads
 * report failure through pubSOAPUltimoErro, which has to be looked at before another call can
 * change it.
 */
#include "apps/movestoque/MovEstoque.h"

#include <exception>

#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"
#include "erp/SoapTransporte.h"
#include "erp/soap/registers/SOAPAjusteEstoque.h"
#include "erp/soap/registers/UFuncoesSOAP.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra::movestoque {

// Null and empty mean different things to a search: null sends it to the ERP, while an empty cache
// that exists answers "not found".
std::unique_ptr<TClientDataSet> CDSProdutosCache;
std::unique_ptr<TClientDataSet> CDSLocaisEstoque;

namespace {

// Given to the transport of each adjustment; 240000 ms are four minutes.
constexpr int kTimeoutMs = 240000;
// A line is valued at 70 % of the product's unit price.
const Currency kFatorCusto = Currency::fromRaw(7000);

// Reads from the row the cursor stands on, so callers must position the dataset first.
QString value(const TClientDataSet& ds, const char* field) {
    return ds.FieldByName(QString::fromLatin1(field)).AsString();
}

}  // namespace

// The fields must be defined before CreateDataSet builds the columns from them. The later Close
// and CreateDataSet pairs rely on the same definitions to give an empty list with the same
// columns.
TMovEstoque::TMovEstoque(QObject* parent) : QObject(parent), cdsProd_(new TClientDataSet(this)) {
    cdsProd_->setObjectName(QStringLiteral("CDSProd"));
    TFieldDefs& d = cdsProd_->FieldDefs();
    d.Add(QStringLiteral("codigo_produto"), ftString, 50);
    d.Add(QStringLiteral("codigo"), ftString, 50);
    d.Add(QStringLiteral("descricao"), ftString, 200);
    d.Add(QStringLiteral("quantidade"), ftInteger);
    d.Add(QStringLiteral("ean"), ftString, 50);
    d.Add(QStringLiteral("valor_custo"), ftCurrency);
    d.Add(QStringLiteral("LOG"), ftString, 512);
    // Without a change log, posted lines go straight into the data and no undo history builds up.
    cdsProd_->setLogChanges(false);
    cdsProd_->CreateDataSet();
}

TMovEstoque::~TMovEstoque() = default;

// The callback is optional, and calling an empty std::function would throw.
void TMovEstoque::status(const QString& text) {
    if (onStatus) onStatus(text);
}

void TMovEstoque::pNOVOMovimento() {
    cdsProd_->Close();
    cdsProd_->CreateDataSet();
    if (!CDSLocaisEstoque) {
        status(QStringLiteral("Aguarde, buscando locais de estoque"));
        // The dataset is assigned before the error is checked, so a partly read list is dropped by
        // the reset and the pointer stays null for the next attempt.
        CDSLocaisEstoque = fGetLocalEstoque();
        // A failed fetch (already reported) is tried again at the next movement.
        if (!pubSOAPUltimoErro.isEmpty()) CDSLocaisEstoque.reset();
        status(QStringLiteral("DESTROY"));
    }
}

// Although const, this moves the cursor of the shared dataset and leaves it on the first row. The
// result is empty while nothing has been fetched. An id that is no number becomes 0, which
// pProcessarMovimentos treats as no location.
std::vector<std::pair<QString, qint64>> TMovEstoque::fLocais() const {
    std::vector<std::pair<QString, qint64>> out;
    if (!CDSLocaisEstoque || !CDSLocaisEstoque->Active()) return out;
    TClientDataSet& ds = *CDSLocaisEstoque;
    for (ds.First(); !ds.Eof(); ds.Next())
        out.emplace_back(value(ds, "descricao"), value(ds, "codigo_local_estoque").toLongLong());
    ds.First();
    return out;
}

void TMovEstoque::pAdicionarLinha(const QString& codigoProduto, const QString& codigo,
                                  const QString& descricao, const QString& ean, int quantidade,
                                  Currency custo) {
    TClientDataSet& ds = *cdsProd_;
    ds.Insert();
    ds.FieldByName(QStringLiteral("codigo_produto")).setAsString(codigoProduto);
    ds.FieldByName(QStringLiteral("codigo")).setAsString(codigo);
    ds.FieldByName(QStringLiteral("descricao")).setAsString(descricao);
    ds.FieldByName(QStringLiteral("ean")).setAsString(ean);
    ds.FieldByName(QStringLiteral("quantidade")).setAsInteger(quantidade);
    ds.FieldByName(QStringLiteral("valor_custo")).setAsCurrency(custo);
    ds.Post();
}

Pesquisa TMovEstoque::pPesquisaProduto(const QString& codigo, const QString& quantidade,
                                       bool usarCache) {
    // A line must never be added half filled.
    const std::optional<int> qtd = TryStrToInt(quantidade.trimmed());
    // Checked before any lookup, so a quantity such as "1,5" or an empty text costs no ERP call
    // and builds no cache.
    if (!qtd) {
        ShowMessage(QStringLiteral("Informe a quantidade"));
        return Pesquisa::QuantidadeInvalida;
    }
    // The flag decides only whether a cache gets built; one that already exists is used either
    // way. When the build fails the pointer is null again and the search falls through to the ERP.
    if (usarCache && (!CDSProdutosCache || CDSProdutosCache->IsEmpty())) pProdutosCache();

    if (CDSProdutosCache) {
        TClientDataSet& cache = *CDSProdutosCache;
        // The code is tried first and the EAN second, both ignoring case. A row without a
        // description counts as no match, so a code hit on such a row still gives the EAN its
        // turn.
        bool found = cache.Locate(QStringLiteral("codigo"), FieldValue(codigo), loCaseInsensitive);
        if (!found || Empty(value(cache, "descricao")))
            found = cache.Locate(QStringLiteral("ean"), FieldValue(codigo), loCaseInsensitive);
        // Tested again because the row found by EAN may lack a description too.
        if (found && !Empty(value(cache, "descricao"))) {
            pAdicionarLinha(
                value(cache, "codigo_produto"), value(cache, "codigo"), value(cache, "descricao"),
                value(cache, "ean"), *qtd,
                cache.FieldByName(QStringLiteral("valor_unitario")).AsCurrency() * kFatorCusto);
            return Pesquisa::Adicionada;
        }
        ShowMessage(QStringLiteral("Produto não encontrado"));
        return Pesquisa::NaoEncontrado;
    }

    ListaNomeValor produto = fGetProduto(0, codigo, QString());
    // Copied at once, since the second lookup may overwrite the global.
    QString erro = pubSOAPUltimoErro;
    if (Empty(produto.value(QStringLiteral("descricao")))) {
        produto = fGetProduto(0, QString(), codigo);
        // The first error is the one kept. If the code lookup fails but the EAN lookup finds the
        // product, the line is added and the error is not shown.
        if (erro.isEmpty()) erro = pubSOAPUltimoErro;
    }
    if (Empty(produto.value(QStringLiteral("descricao")))) {
        // A lookup that failed is not a product that does not exist.
        if (!erro.isEmpty())
            ShowMessage(QStringLiteral("Não foi possível consultar o produto no Omie:\n\n") + erro);
        else
            ShowMessage(QStringLiteral("Produto não encontrado"));
        return Pesquisa::NaoEncontrado;
    }
    // The cost is the unit price times kFatorCusto, whose raw 7000 means 0,7000: a price of 50,00
    // gives a cost of 35,00.
    pAdicionarLinha(
        produto.value(QStringLiteral("codigo_produto")), produto.value(QStringLiteral("codigo")),
        produto.value(QStringLiteral("descricao")), produto.value(QStringLiteral("ean")), *qtd,
        fTXSDecimalToCurr(produto.value(QStringLiteral("valor_unitario"))) * kFatorCusto);
    return Pesquisa::Adicionada;
}

void TMovEstoque::pProdutosCache() {
    cdsProd_->Close();
    cdsProd_->CreateDataSet();
    status(QStringLiteral("Aguarde, adicionando lista de produtos ao Cache ..."));
    // The old cache goes before the fetch, so an exception during it leaves no cache rather than
    // an outdated one.
    CDSProdutosCache.reset();
    CDSProdutosCache = fGetProdutosCache(true, QString(), QString());
    // A register read in part (the failure was shown) would answer "not
    // found" for what it missed: the search goes to the ERP instead.
    if (!pubSOAPUltimoErro.isEmpty()) CDSProdutosCache.reset();
    if (CDSProdutosCache) {
        status(QStringLiteral("Aguarde, validando custo dos produtos no cache ..."));
        QStringList lines;
        TClientDataSet& cache = *CDSProdutosCache;
        for (cache.First(); !cache.Eof(); cache.Next())
            lines << value(cache, "codigo") + QStringLiteral(" - ") +
                         CurrToStr(cache.FieldByName(QStringLiteral("valor_custo")).AsCurrency());
        // Back to the first row before the callback, as the loop has left the cursor past the end.
        cache.First();
        if (onCache) onCache(cache.RecordCount(), lines);
    }
    status(QStringLiteral("DESTROY"));
}

void TMovEstoque::pProcessarMovimentos(TipoMovimento tipo, const QDate& data, qint64 local) {
    using namespace SOAPAjusteEstoque;
    TClientDataSet& ds = *cdsProd_;
    // A second call during a pass, for example from a status callback, returns here and posts
    // nothing.
    if (ocupado_ || !ds.Active()) return;
    ocupado_ = true;
    // Clears the flag on every exit, exceptions included. It is created after the check above, so
    // a refused call cannot clear the flag of the pass still running.
    struct Free {
        bool& flag;
        ~Free() { flag = false; }
    } free{ocupado_};
    status(QStringLiteral("Aguarde, buscando dados ..."));
    // The lines are fixed first: a grid sorted by LOG must not move a line
    // under the pass, so that none is posted twice or skipped.
    std::vector<TBookmark> lines;
    for (ds.First(); !ds.Eof(); ds.Next()) lines.push_back(ds.GetBookmark());
    const int n = static_cast<int>(lines.size());
    int k = 0;
    for (const TBookmark& line : lines) {
        status(QStringLiteral("Processando estoque (%1 de %2)").arg(++k).arg(n));
        // A line deleted since the bookmarks were taken is passed over; it has already been
        // counted, so the progress still ends at n.
        if (!ds.BookmarkValid(line)) continue;
        ds.GotoBookmark(line);
        objHTTPRIO = fNovoTransporteSOAP<APP_KEY, APP_SECRET>(kTimeoutMs);
        estoque_mov_ajuste_cadastro request;
        request.Setid_prod(value(ds, "codigo_produto").toLongLong());
        if (local > 0) request.Setcodigo_local_estoque(local);
        request.Setdata(DateToStr(data));
        request.Setquan(std::make_unique<TXSDecimal>(
            Currency(ds.FieldByName(QStringLiteral("quantidade")).AsInteger()).toPlainString()));
        request.Setorigem(QStringLiteral("AJU"));
        // Only an entry carries a value, taken from the line's cost; an exit sends quantity and
        // type without one.
        if (tipo == tmEntrada) {
            request.Setobs(QStringLiteral("Entrada manual via APP Tavmor"));
            request.Settipo(QStringLiteral("ENT"));
            request.Setvalor(std::make_unique<TXSDecimal>(
                ds.FieldByName(QStringLiteral("valor_custo")).AsCurrency().toPlainString()));
        } else {
            request.Setobs(QStringLiteral("Baixa manual via APP Tavmor"));
            request.Settipo(QStringLiteral("SAI"));
        }
        QString log;
        try {
            log = GetAjusteEstoqueSoap(false, QString(), objHTTPRIO)
                      ->IncluirAjusteEstoque(request)
                      ->descricao_status();
        } catch (const std::exception& e) {
            // The error becomes the line's log, so one refused adjustment does not keep the
            // following lines from being posted.
            log = QString::fromUtf8(e.what());
        }
        ds.Edit();
        // Cut to 500 characters to fit the LOG field, which holds 512.
        ds.FieldByName(QStringLiteral("LOG")).setAsString(log.left(500));
        ds.Post();
    }
    ds.First();
    status(QStringLiteral("DESTROY"));
}

}  // namespace zefra::movestoque
