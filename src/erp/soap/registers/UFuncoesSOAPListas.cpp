// The lookups that answer client datasets: the product catalogue, the stock
// locations and the sellers, each read page by page.
#include <exception>

#include "core/UFuncoes.h"
#include "erp/soap/registers/SOAPLocalEstoque.h"
#include "erp/soap/registers/SOAPProdutosCadastro.h"
#include "erp/soap/registers/SOAPVendedoresCadastro.h"
#include "erp/soap/registers/UFuncoesSOAP.h"
#include "platform/soap/SoapErrors.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

namespace {

// Serves twice: as the hard limit of the page loops and as the starting bound before the first
// reply has told the real page count.
constexpr int kUltimaPagina = 999;

// Builds an empty dataset that is ready for Append. The field definitions have to be in place
// before CreateDataSet, which makes the columns from them.
std::unique_ptr<TClientDataSet> newDataSet(
    std::initializer_list<std::tuple<const char*, TFieldType, int>> fields) {
    auto ds = std::make_unique<TClientDataSet>();
    for (const auto& [name, type, size] : fields)
        ds->FieldDefs().Add(QString::fromLatin1(name), type, size);
    ds->CreateDataSet();
    return ds;
}

// The text of a failed call, kept as the lookups' last error unless it is the
// ERP's "no records".
QString failureText(const std::exception& e) {
    // The text is returned in both cases, so a caller can still show the "no records" answer
    // although it is not stored. An exception that is not an ESOAPFault, such as a transport
    // failure, is stored.
    const QString text = QString::fromUtf8(e.what());
    const auto* fault = dynamic_cast<const soap::ESOAPFault*>(&e);
    if (!fault || !fSemRegistros(*fault)) pubSOAPUltimoErro = text;
    return text;
}

}  // namespace

std::unique_ptr<TClientDataSet> fGetProdutosCache(bool pSomenteAtivos, const QString& pCampo,
                                                  const QString& pValor) {
    using namespace SOAPProdutosCadastro;
    // Cleared at the start so that an error left by an earlier lookup is not taken for one of this
    // call.
    pubSOAPUltimoErro.clear();
    auto ds = newDataSet({{"codigo_produto", ftString, 50},
                          {"codigo", ftString, 50},
                          {"descricao", ftString, 250},
                          {"ean", ftString, 50},
                          {"valor_unitario", ftCurrency, 0},
                          {"valor_custo", ftCurrency, 0}});
    // Page 1 runs with this bound of 999. If the reply counts 3 pages, pages 2 and 3 follow and
    // page 4 stops at the check. If page 1 fails, the bound is still 999 and page 2 stops at once,
    // so the user sees one message and not 999.
    qint64 bound = kUltimaPagina;
    for (int page = 1; page <= kUltimaPagina; ++page) {
        // A first answer of 999 pages or more is taken as a bad count: one page only.
        if ((page > 1 && bound >= kUltimaPagina) || page > bound) break;
        // Must run before pSOAP_objHTTPRIO below, which hands out the transport this call has just
        // prepared.
        InserirChave();
        produto_servico_list_request request;
        request.Setpagina(page);
        request.Setregistros_por_pagina(100);
        request.Setapenas_importado_api(QStringLiteral("N"));
        request.Setfiltrar_apenas_omiepdv(QStringLiteral("N"));
        request.Setfiltrar_apenas_pdv(QStringLiteral("N"));
        request.Setfiltrar_apenas_marketplace(QStringLiteral("N"));
        request.Setexibir_caracteristicas(QStringLiteral("S"));
        request.Setexibir_obs(QStringLiteral("S"));
        // Without pSomenteAtivos the field is left unset, so this request does not ask for one
        // state or the other.
        if (pSomenteAtivos) request.Setinativo(QStringLiteral("N"));
        // The comparison is case-sensitive, and another value or an empty one adds no filter. The
        // description is wrapped in % signs to match inside the text, while EAN and NCM are sent
        // as given.
        if (pCampo == QLatin1String("DESCRICAO"))
            request.Setfiltrar_apenas_descricao(QLatin1Char('%') + pValor + QLatin1Char('%'));
        else if (pCampo == QLatin1String("EAN"))
            request.Setean(pValor);
        else if (pCampo == QLatin1String("NCM"))
            request.Setncm(pValor);

        // Declared outside the try block so that a null reply marks the failed page after the
        // catch.
        std::unique_ptr<produto_servico_listfull_response> reply;
        try {
            reply = GetProdutosCadastroSoap(false, QString(), pSOAP_objHTTPRIO())
                        ->ListarProdutos(request);
        } catch (const std::exception& e) {
            ShowMessage(failureText(e));
        }
        // Goes on to the next page number, where the check at the loop's head decides. If page 2
        // of 3 fails, the bound is still 3 and page 3 is read, so the result can lack the rows of
        // a page in the middle.
        if (!reply) continue;
        bound = reply->total_de_paginas();
        for (const produto_servico_cadastro& p : reply->produto_servico_cadastro()) {
            // The decimal text is converted straight to Currency, so the cost below is computed
            // from a fixed-point price.
            const Currency price = fTXSDecimalToCurr(decimalText(p.valor_unitario()));
            ds->Append();
            ds->FieldByName(QStringLiteral("codigo_produto"))
                .setAsString(QString::number(p.codigo_produto()));
            ds->FieldByName(QStringLiteral("codigo")).setAsString(p.codigo());
            ds->FieldByName(QStringLiteral("descricao")).setAsString(fDecodeUTF8(p.descricao()));
            ds->FieldByName(QStringLiteral("ean")).setAsString(p.ean());
            ds->FieldByName(QStringLiteral("valor_unitario")).setAsCurrency(price);
            // The raw value counts ten-thousandths, so 7000 is 0.7000: a price of 12.90 gives a
            // cost of 9.03.
            ds->FieldByName(QStringLiteral("valor_custo"))
                .setAsCurrency(price * Currency::fromRaw(7000));
            ds->Post();
        }
    }
    return ds;
}

// Unlike the catalogue, this lookup gives up at the first failed page and answers the rows read
// until then.
std::unique_ptr<TClientDataSet> fGetLocalEstoque() {
    using namespace SOAPLocalEstoque;
    pubSOAPUltimoErro.clear();
    auto ds = newDataSet({{"codigo_local_estoque", ftString, 30},
                          {"codigo", ftString, 50},
                          {"descricao", ftString, 250}});
    qint64 bound = kUltimaPagina;
    // Both limits stand in the loop's head, so changing the bound inside the body is enough to end
    // the reading.
    for (int page = 1; page <= kUltimaPagina && page <= bound; ++page) {
        InserirChave();
        locaisListarRequest request;
        request.SetnPagina(page);
        request.SetnRegPorPagina(50);
        std::unique_ptr<locaisListarResponse> reply;
        try {
            reply = GetLocalEstoqueSoap(false, QString(), pSOAP_objHTTPRIO())
                        ->ListarLocaisEstoque(request);
        } catch (const std::exception& e) {
            ShowMessage(failureText(e));
            // Makes the next step of the loop fail its test: after an error on page 2 of 5 the
            // bound is 2, and page 3 is not requested.
            bound = page;
        }
        if (!reply) continue;
        bound = reply->nTotPaginas();
        for (const locaisEncontrados& l : reply->locaisEncontrados()) {
            // Inactive locations are dropped here, after the reply, so a page may add fewer rows
            // than it holds. A value other than "S", also an empty one, keeps the location.
            if (l.inativo() == QLatin1String("S")) continue;
            ds->Append();
            ds->FieldByName(QStringLiteral("codigo_local_estoque"))
                .setAsString(QString::number(l.codigo_local_estoque()));
            ds->FieldByName(QStringLiteral("codigo")).setAsString(l.codigo());
            ds->FieldByName(QStringLiteral("descricao")).setAsString(l.descricao());
            ds->Post();
        }
    }
    return ds;
}

// Reads the whole list even when one seller is wanted, because the request carries no seller code.
// A code that matches nobody gives an empty dataset with no error text.
std::unique_ptr<TClientDataSet> fGetVendedores(qint64 pCodigoOmie) {
    using namespace SOAPVendedoresCadastro;
    pubSOAPUltimoErro.clear();
    auto ds = newDataSet(
        {{"codigo", ftString, 30}, {"nome", ftString, 200}, {"comissao", ftCurrency, 0}});
    qint64 bound = kUltimaPagina;
    for (int page = 1; page <= kUltimaPagina && page <= bound; ++page) {
        InserirChave();
        vendListarRequest request;
        request.Setpagina(page);
        request.Setregistros_por_pagina(100);
        request.Setapenas_importado_api(QStringLiteral("N"));
        std::unique_ptr<vendListarResponse> reply;
        try {
            reply = GetVendedoresCadastroSoap(false, QString(), pSOAP_objHTTPRIO())
                        ->ListarVendedores(request);
        } catch (const std::exception& e) {
            // Called for its side effect of storing the error text; the returned text is dropped.
            failureText(e);  // no message: the caller sees what was read
            // Whatever page failed, the next number is above 1, so the loop ends.
            bound = 1;
        }
        if (!reply) continue;
        bound = reply->total_de_paginas();
        for (const cadastro& v : reply->cadastro()) {
            // A code of 0 lets all sellers through; otherwise the other sellers are skipped here.
            if (pCodigoOmie != 0 && pCodigoOmie != v.codigo()) continue;
            ds->Append();
            ds->FieldByName(QStringLiteral("codigo")).setAsString(QString::number(v.codigo()));
            ds->FieldByName(QStringLiteral("nome")).setAsString(v.nome());
            ds->FieldByName(QStringLiteral("comissao"))
                .setAsCurrency(fTXSDecimalToCurr(decimalText(v.comissao())));
            ds->Post();
        }
    }
    return ds;
}

}  // namespace zefra
