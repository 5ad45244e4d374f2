/*
 * Reads the purchase invoices of each day from the ERP and writes the day's B and S files. Items
 * go from lerNotas through nota_ to item_, which adds one line to each of the context's two
 * buffers and adds to the sums; gravar then closes B with a trailer and saves both. Nothing is
 * saved until all pages of the day have been read, so a failure of the ERP costs that day alone
 * and the next one is tried. The buffers are shared by all days and have to start empty for each.
 */
#include "apps/ims/IMSCompras.h"

#include "apps/ims/IMSCampos.h"
#include "apps/ims/IMSLeituraERP.h"
#include "core/UFuncoesNumeros.h"
#include "core/UFuncoesTexto.h"
#include "erp/SoapTransporte.h"
#include "erp/soap/documents/SOAPNFConsultar.h"

namespace zefra {

namespace {

using namespace SOAPNFConsultar;

const QString kI = QStringLiteral("I");
const QString kS = QStringLiteral("S");
const QString kD = QStringLiteral("D");
const QString kC = QStringLiteral("C");
const QString kQ = QStringLiteral("Q");

// One day of the pass: its buffers, sums and the records they get.
class TDiaCompras {
public:
    // Prepares the context's buffers for the day and renders the header, but only keeps it: item_
    // puts it in before the first item. A day without items thus leaves mBlocoB empty, which is
    // how gravar recognises it. Header, items and trailer of B are each 101 characters long, so a
    // changed width has to be balanced in all three.
    TDiaCompras(TContextoIMS& ctx, QString dia) : ctx_(ctx), dia_(std::move(dia)) {
        ctx_.pCriaMemo();
        cabecalho_ = TRegistroIMS()
                         .literal(QStringLiteral("1C"))
                         .campo(4, kI, ctx_.parametros.codIMS)
                         .campo(30, kS, ctx_.sEmpRazao)
                         .campo(14, kS, ctx_.sEmpCNPJ)
                         .campo(8, kD, dia_)
                         .campo(8, kD, dia_)
                         .campo(8, kD, ctx_.hoje())
                         .literal(QStringLiteral("1"))
                         .brancos(17)
                         .literal(QStringLiteral("imsbrcmp1"))
                         .texto();
    }

    void lerNotas() {
        // The upper limit ends the loop even if the reported number of pages should not.
        for (int pagina = 1; pagina <= kUltimaPaginaIMS; ++pagina) {
            ctx_.InserirChave();
            nfListarRequest request;
            request.Setpagina(pagina);
            request.Setregistros_por_pagina(50);
            // The day is both start and end of the range, so only invoices issued on it are asked
            // for.
            request.SetdEmiInicial(dia_.left(10));
            request.SetdEmiFinal(dia_.left(10));
            request.SettpNF(QStringLiteral("0"));
            request.Setapenas_importado_api(QStringLiteral("N"));
            request.SetcDetalhesPedido(QStringLiteral("S"));
            std::unique_ptr<nfListarResponse> page =
                fPaginaIMS(QStringLiteral("as NF de compra"), pagina, [&] {
                    return GetNFConsultarSoap(false, QString(), objHTTPRIO)->ListarNF(request);
                });
            // Without a page the reading ends normally, and items from earlier pages are still
            // written by gravar.
            if (!page) return;
            for (const nfCadastro& nota : page->nfCadastro()) nota_(nota);
            if (pagina >= page->total_de_paginas()) return;
        }
    }

    // Adds the trailer and writes B, then S; nothing for a day without items.
    void gravar() {
        if (ctx_.mBlocoB.isEmpty()) return;
        // The line count is taken before the trailer is added, so the 1 stands for the trailer: a
        // header and three items give 5. The widths are 2 + 4 + 8 + 10 + 12 + 12 + 44 + 9 = 101.
        ctx_.mBlocoB << TRegistroIMS(estouroB())
                            .literal(QStringLiteral("30"))
                            .campo(4, kI, ctx_.parametros.codIMS)
                            .numero(8, kI, QString::number(ctx_.mBlocoB.size() + 1))
                            .numero(10, kQ, fNumeroTexto(somaQuantidade_, 0))
                            .numero(12, kC, fNumeroTexto(somaICMS_, 2))
                            .numero(12, kC, fNumeroTexto(somaDesconto_, 2))
                            .campo(44, kS, QString())
                            .literal(QStringLiteral("imsbrcmp3"))
                            .texto();
        ctx_.pSalvaArquivo(QLatin1Char('B'), dia_);
        ctx_.pSalvaArquivo(QLatin1Char('S'), dia_);
    }

private:
    TRegistroIMS::Estouro estouroB() {
        // Gives the 1-based number the next line of B will have, so it has to be called before
        // that line is added.
        return ctx_.estouro(QLatin1Char('B'), dia_, ctx_.mBlocoB.size() + 1);
    }

    void nota_(const nfCadastro& nota) {
        // May be null; the invoice then counts as not cancelled, and its number and date go into
        // the records as empty texts.
        const SOAPNFConsultar::ide* ide = nota.ide();
        // A cancelled or voided invoice bought nothing.
        if (ide && (fTemDigito(ide->dCan()) || fTemDigito(ide->dInut()))) return;
        // The supplier's CNPJ is looked up once per invoice and shared by all its items; an
        // invoice without nfDestInt is looked up under code 0.
        const qint64 fornecedor = nota.nfDestInt() ? nota.nfDestInt()->nCodCli() : 0;
        const QString cnpj = OnlyDigit(fClienteIMS(fornecedor).value(QStringLiteral("cnpj_cpf")));
        const QString numero = ide ? ide->nNF() : QString();
        const QString emissao = ide ? ide->dEmi() : QString();
        for (const det& item : nota.det())
            if (const prod* p = item.prod()) item_(*p, cnpj, numero, emissao);
    }

    void item_(const prod& p, const QString& cnpj, const QString& numero, const QString& emissao) {
        // A positive ST rate marks the item with "3" instead of "1" and sets its ICMS rate and
        // amount to zero, so it adds nothing to the ICMS total of the trailer either.
        const bool st = fDecimalIMS(p.pICMSST()) > Currency();
        const Currency quantidade = fDecimalIMS(p.qCom());
        const Currency unitario = fDecimalIMS(p.vUnCom());
        const Currency aliquota = st ? Currency() : fDecimalIMS(p.pICMS());
        const Currency icms = st ? Currency() : fDecimalIMS(p.vICMS());
        const Currency desconto = fDecimalIMS(p.vDesc());
        // The discount is the whole line's, so it is measured against the
        // line's gross value, not one unit's price.
        const Currency bruto = quantidade * unitario;
        // Ten units at 20 with a discount of 30 have a gross value of 200, so the percentage is
        // 3000 / 200 = 15, written as "1500". A gross value of zero would divide by zero and gives
        // 0 instead.
        const Currency percentual =
            bruto == Currency() ? Currency() : desconto * Currency(100) / bruto;

        if (ctx_.mBlocoB.isEmpty()) ctx_.mBlocoB << cabecalho_;
        // The quantity is written with two decimals, of which the "Q" code keeps only the whole
        // part: 2.75 is shown as 2.
        ctx_.mBlocoB << TRegistroIMS(estouroB())
                            .literal(QStringLiteral("20000110"))
                            .campo(8, kD, emissao)
                            .campo(14, kS, cnpj)
                            .literal(st ? QStringLiteral("3") : QStringLiteral("1"))
                            .campo(9, kI, numero)
                            .campo(13, kI, fRetString(p.cProd()))
                            .literal(QStringLiteral("1"))
                            .numero(8, kQ, fNumeroTexto(quantidade, 2))
                            .numero(10, kC, fNumeroTexto(unitario, 2))
                            .numero(4, kC, fNumeroTexto(aliquota, 2))
                            .numero(10, kC, fNumeroTexto(icms, 2))
                            .numero(4, kC, fNumeroTexto(percentual, 2))
                            .numero(10, kC, fNumeroTexto(desconto, 2))
                            .literal(QStringLiteral("C"))
                            .texto();
        // Each B item has one S line, in the same order but without header or trailer. The date is
        // turned round by position: "31/03/2026" becomes "20260331".
        ctx_.mBlocoS << TRegistroIMS()
                            .literal(dia_.mid(6, 4))
                            .literal(dia_.mid(3, 2))
                            .literal(dia_.left(2))
                            .campo(14, kS, cnpj)
                            .campo(4, kI, ctx_.parametros.codIMS)
                            .campo(13, kI, fRetString(p.cEAN()))
                            .campo(50, kS, fRetString(p.xProd()))
                            .literal(QStringLiteral("02"))
                            .campo(18, kS, p.uCom())
                            .texto();
        // The sums take the amounts as held, before any rounding for the records.
        somaQuantidade_ += quantidade;
        somaICMS_ += icms;
        somaDesconto_ += desconto;
    }

    TContextoIMS& ctx_;
    const QString dia_;
    QString cabecalho_;
    Currency somaQuantidade_;
    Currency somaICMS_;
    Currency somaDesconto_;
};

}  // namespace

void LendoCompras(TContextoIMS& ctx) {
    const int dias = fDiasIMS(ctx.parametros);
    for (int i = 0; i < dias; ++i) {
        // The first day is dataIni itself, since i starts at 0.
        const QString dia = fDataTexto(ctx.parametros.dataIni.addDays(i));
        ctx.pMessage(dia, QStringLiteral("Lendo NF de compra"));
        // A new object for each day starts the sums at zero and prepares the buffers again, which
        // also discards what a failed day left in them.
        TDiaCompras compras(ctx, dia);
        // Only the reading is guarded. After a failure gravar is skipped, so no file is made from
        // part of the day's pages; an exception from gravar itself would leave the loop and end
        // the whole pass.
        try {
            compras.lerNotas();
        } catch (const EFalhaERPIMS& e) {
            ctx.pMessage(dia, e.text());
            ctx.pMessage(dia, QStringLiteral("Arquivos B e S deste dia não foram gerados"));
            ctx.pMessage(QString(), QString());
            continue;
        }
        compras.gravar();
        ctx.pMessage(QString(), QString());
    }
    ctx.pMessage(QString(), QString());
    ctx.pMessage(QString(), QString(82, QLatin1Char('-')));
    ctx.pMessage(QString(), QString());
}

}  // namespace zefra
