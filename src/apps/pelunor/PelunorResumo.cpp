/*
 * Condenses the payments into seller totals and printable detail lines. It goes through them twice
 * with the same filter, because a detail line shows its seller's final totals, which are known
 * only after the first pass. It relies on valor_comissao having been filled beforehand and on both
 * output tables being empty and open.
 */
#include "apps/pelunor/PelunorResumo.h"

#include <functional>

#include "apps/pelunor/PelunorComissao.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/ControlesDesligados.h"
#include "platform/regional/Regional.h"

namespace zefra {

namespace {

TField& campo(TClientDataSet& t, const char* nome) {
    return t.FieldByName(QString::fromUtf8(nome));
}

// Runs `contar` on every payment the summary counts.
void pagamentosContados(TClientDataSet& receber, const QDate& ini, const QDate& fim,
                        const std::function<void()>& contar) {
    for (receber.First(); !receber.Eof(); receber.Next()) {
        const QDate pagamento = campo(receber, "pagamento").AsDate();
        if (pagamento < ini || pagamento > fim) continue;
        // Zero and negative amounts are left out of totals and details alike, although
        // pUpdFinanceiro does give them a commission.
        if (campo(receber, "valor_pago").AsCurrency() <= Currency(0)) continue;
        contar();
    }
}

}  // namespace

TPelunorTotais pRESUMO(TClientDataSet& receber, TClientDataSet& resultado, TClientDataSet& detalhe,
                       const QDate& ini, const QDate& fim, const QString& comGerente) {
    const Currency gerente = TryStrToCurr(comGerente).value_or(Currency(0));
    const ControlesDesligados semReceber(receber), semResultado(resultado), semDetalhe(detalhe);
    TPelunorTotais totais;
    // Per seller: the commission and the amounts paid.
    pagamentosContados(receber, ini, fim, [&] {
        const QString vendedor = campo(receber, "vendedor_nome").AsString();
        const Currency comissao = campo(receber, "valor_comissao").AsCurrency();
        const Currency pago = campo(receber, "valor_pago").AsCurrency();
        totais.comissao += comissao;
        // The manager's share is worked out on the amount paid, not on the seller's commission.
        totais.gerente += fComissao(pago, gerente);
        // The first payment of a seller opens a row and later ones add to it. In a new row the
        // amounts are still null and read as 0, so the same sum serves both cases.
        if (resultado.Locate(QStringLiteral("VENDEDOR"), vendedor, loCaseInsensitive))
            resultado.Edit();
        else
            resultado.Append();
        campo(resultado, "VENDEDOR").setAsString(vendedor);
        campo(resultado, "COMISSAO")
            .setAsCurrency(campo(resultado, "COMISSAO").AsCurrency() + comissao);
        campo(resultado, "VENDIDO").setAsCurrency(campo(resultado, "VENDIDO").AsCurrency() + pago);
        resultado.Post();
    });
    // One detail line per payment, with its seller's totals.
    const QString dataIni = DateToStr(ini), dataFim = DateToStr(fim);
    pagamentosContados(receber, ini, fim, [&] {
        const QString vendedor = campo(receber, "vendedor_nome").AsString();
        const Currency percentual = campo(receber, "percentual").AsCurrency();
        const Currency comissao = campo(receber, "valor_comissao").AsCurrency();
        Currency comissaoTotal = 0, vendido = 0;
        if (resultado.Locate(QStringLiteral("VENDEDOR"), vendedor, loCaseInsensitive)) {
            comissaoTotal = campo(resultado, "COMISSAO").AsCurrency();
            vendido = campo(resultado, "VENDIDO").AsCurrency();
        }
        // By position, in the field order of pCriarDetalhe. The last value applies the manager's
        // percentage once to the seller's whole sum, whereas the line before works per payment, so
        // with rounding to cents they can differ: 1% of 10.40 twice gives 0.10 + 0.10, but 1% of
        // 20.80 gives 0.21.
        detalhe.AppendRecord(
            {campo(receber, "pedido").AsString(), vendedor,
             fObsComissao(percentual, comissao, campo(receber, "valor_unitario").AsCurrency()),
             comissao, percentual, campo(receber, "cliente_nome").AsString(),
             campo(receber, "valor_titulo").AsCurrency(), dataIni, dataFim, comissaoTotal,
             fComissao(campo(receber, "valor_pago").AsCurrency(), gerente),
             fComissao(vendido, gerente)});
    });
    resultado.First();
    detalhe.First();
    return totais;
}

}  // namespace zefra
