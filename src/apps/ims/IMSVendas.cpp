/*
 * Works through the period one day at a time, collecting invoice and receipt items as client,
 * product and sale rows in the shared tables. Each day starts by emptying the tables, then reads
 * the invoices, then the receipts, and only after that completes the clients and products, because
 * completion works on the rows gathered so far. The tables then go to pMontaArquivosVendas before
 * the next day empties them again. An EFalhaERPIMS at any of the reading or completing steps costs
 * that day its files but lets the loop go on.
 */
#include "apps/ims/IMSVendas.h"

#include "apps/ims/IMSCampos.h"
#include "apps/ims/IMSLeituraERP.h"
#include "erp/SoapTransporte.h"
#include "erp/soap/documents/SOAPCupomFiscal.h"
#include "erp/soap/documents/SOAPNFConsultar.h"

namespace zefra {

namespace {

// Gathers one day's sales into the tables.
class TDiaVendas {
public:
    // Keeps references to the context and the tables, so both must outlive the object; only the
    // day's text is its own copy.
    TDiaVendas(TContextoIMS& ctx, TTabelasIMS& t, QString dia)
        : ctx_(ctx), t_(t), dia_(std::move(dia)) {}

    // The number of pages is known only from a reply, so page 1 is always asked for and the loop
    // ends once the page number reaches total_de_paginas. A total of 3 gives three requests; a
    // total of 0 ends after the first. kUltimaPaginaIMS bounds the loop whatever total the replies
    // give.
    void lerNotas() {
        using namespace SOAPNFConsultar;
        for (int pagina = 1; pagina <= kUltimaPaginaIMS; ++pagina) {
            ctx_.InserirChave();
            nfListarRequest request;
            request.Setpagina(pagina);
            request.Setregistros_por_pagina(100);
            // Both ends of the range take the same first ten characters, so a request covers a
            // single day.
            request.SetdEmiInicial(dia_.left(10));
            request.SetdEmiFinal(dia_.left(10));
            request.SettpNF(QStringLiteral("1"));
            request.Setapenas_importado_api(QStringLiteral("N"));
            request.SetcDetalhesPedido(QStringLiteral("S"));
            std::unique_ptr<nfListarResponse> page =
                fPaginaIMS(QStringLiteral("as NF de venda"), pagina, [&] {
                    // Passed as a lambda, so objHTTPRIO is read when fPaginaIMS runs the call, not
                    // when the request is built.
                    return GetNFConsultarSoap(false, QString(), objHTTPRIO)->ListarNF(request);
                });
            // No page ends this reading without an error: the rows of earlier pages stay and
            // LendoDados goes on with the receipts.
            if (!page) return;
            for (const nfCadastro& nota : page->nfCadastro()) nota_(nota);
            if (pagina >= page->total_de_paginas()) return;
        }
    }

    void lerCupons() {
        using namespace SOAPCupomFiscal;
        for (int pagina = 1; pagina <= kUltimaPaginaIMS; ++pagina) {
            ctx_.InserirChave();
            cfcItensRequest request;
            request.SetnPagina(pagina);
            request.SetnRegPorPagina(100);
            request.SetdDtEmisDe(dia_.left(10));
            request.SetdDtEmisAte(dia_.left(10));
            std::unique_ptr<cfcItensResponse> page =
                fPaginaIMS(QStringLiteral("os cupons fiscais"), pagina, [&] {
                    return GetCupomFiscalConsultarSoap(false, QString(), objHTTPRIO)
                        ->CuponsItens(request);
                });
            if (!page) return;
            for (const itens& item : page->itens()) cupom_(item);
            if (pagina >= page->nTotPaginas()) return;
        }
    }

private:
    void nota_(const SOAPNFConsultar::nfCadastro& nota) {
        using namespace SOAPNFConsultar;
        // One digit in either field drops the whole invoice. Testing for digits lets a text made
        // of separators alone count as unfilled. An invoice without ide is kept.
        if (const ide* i = nota.ide(); i && (fTemDigito(i->dCan()) || fTemDigito(i->dInut())))
            return;
        // An invoice without nfDestInt goes on with client 0 and is looked up and recorded under
        // "0".
        const qint64 idCliente = nota.nfDestInt() ? nota.nfDestInt()->nCodCli() : 0;
        const ListaNomeValor cliente = fClienteIMS(idCliente);
        const QString codigoOmie = QString::number(idCliente);
        const QString inclusao = nota.info() ? nota.info()->dInc() : QString();
        for (const det& item : nota.det()) {
            const prod* p = item.prod();
            if (!p) continue;
            const Currency quantidade = fDecimalIMS(p->qCom());
            const Currency unitario = fDecimalIMS(p->vUnCom());
            // Stands inside the item loop, so an invoice whose items all lack prod adds no client.
            t_.pLinhaCliente(cliente, codigoOmie);
            const QString produto =
                QString::number(item.nfProdInt() ? item.nfProdInt()->nCodProd() : 0);
            const QString codigo = fRetString(p->cProd());
            t_.pLinhaProduto(produto, codigo, p->cEAN(), p->xProd(), unitario, p->NCM(), inclusao);
            t_.pLinhaVenda(codigoOmie, cliente.value(QStringLiteral("codigo_cliente_omie")), codigo,
                           produto, quantidade);
        }
    }

    void cupom_(const SOAPCupomFiscal::itens& item) {
        const QString n = QStringLiteral("N");
        // An item counts only when all four flags are exactly "N"; an empty flag drops it just as
        // "S" does.
        if (item.cCupomCancelado() != n || item.cCupomDevolvido() != n ||
            item.cItemCancelado() != n || item.cItemDevolvido() != n)
            return;
        const Currency unitario = fDecimalIMS(item.vUnit());
        const Currency quantidade = fDecimalIMS(item.nQuant());
        const ListaNomeValor cliente = fClienteIMS(item.idCliente());
        const QString codigoOmie = QString::number(item.idCliente());
        t_.pLinhaCliente(cliente, codigoOmie);
        const QString produto = QString::number(item.idProduto());
        // The empty texts stand where nota_ passes cProd, cEAN, NCM and dInc, which are not read
        // from a receipt item here.
        t_.pLinhaProduto(produto, QString(), QString(), item.xProd(), unitario, QString(),
                         QString());
        t_.pLinhaVenda(codigoOmie, codigoOmie, QString(), produto, quantidade);
    }

    TContextoIMS& ctx_;
    TTabelasIMS& t_;
    const QString dia_;
};

// The grids on the tables wait while a day is gathered and show it at once.
class TGradesEmEspera {
public:
    // Disabling here and enabling in the destructor keeps the calls paired on every way out of a
    // day, including the continue after a failure and an exception that leaves the loop.
    explicit TGradesEmEspera(TTabelasIMS& t) : t_(t) {
        for (TClientDataSet* d : {&t_.ArqC, &t_.ArqP, &t_.ArqV}) d->DisableControls();
    }
    ~TGradesEmEspera() {
        for (TClientDataSet* d : {&t_.ArqC, &t_.ArqP, &t_.ArqV}) d->EnableControls();
    }
    // A copy would enable the controls a second time for a single disabling.
    TGradesEmEspera(const TGradesEmEspera&) = delete;
    TGradesEmEspera& operator=(const TGradesEmEspera&) = delete;

private:
    TTabelasIMS& t_;
};

}  // namespace

void LendoDados(TContextoIMS& ctx, TTabelasIMS& tabelas) {
    const int dias = fDiasIMS(ctx.parametros);
    // Declared outside the loop because the closing "Fim" names the last day handled; with no days
    // to read it is logged with an empty day.
    QString dia;
    for (int i = 0; i < dias; ++i) {
        // The period counts from dataIni itself: three days from the 10th are the 10th, 11th and
        // 12th.
        dia = fDataTexto(ctx.parametros.dataIni.addDays(i));
        const TGradesEmEspera espera(tabelas);
        tabelas.esvaziar();
        ctx.pMessage(dia, QStringLiteral("Lendo NF de venda"));
        TDiaVendas vendas(ctx, tabelas, dia);
        try {
            vendas.lerNotas();
            ctx.pMessage(dia, QStringLiteral("Lendo Cupons Fiscais"));
            vendas.lerCupons();
            ctx.pMessage(dia, QStringLiteral("Coletando informações complementares (clientes) "));
            tabelas.pCompletarClientes(ctx.TEmpresa, ctx.parametros.flag);
            ctx.pMessage(dia, QStringLiteral("Coletando informações complementares (produtos)"));
            tabelas.pCompletarProdutos(fProdutoIMS);
        } catch (const EFalhaERPIMS& e) {
            ctx.pMessage(dia, e.text());
            ctx.pMessage(dia, QStringLiteral("Arquivos C, P e V deste dia não foram gerados"));
            ctx.pMessage(QString(), QString());
            // Skips the writing, so half-gathered tables never become files; the next day's
            // esvaziar() clears them. Other exception types are not caught here and end the whole
            // pass.
            continue;
        }
        pMontaArquivosVendas(ctx, tabelas, dia);
        ctx.pMessage(QString(), QString());
    }
    ctx.pMessage(QString(), QString());
    ctx.pMessage(dia, QStringLiteral("Fim"));
}

}  // namespace zefra
