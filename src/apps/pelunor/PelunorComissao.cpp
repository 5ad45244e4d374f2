/*
 * Turns a price into a commission in steps: fTaxaCambio gives the day's rate, fPrecoFaixa converts
 * the price, fPercentualRegra finds the band's percentage and fComissao applies it. The two
 * lookups walk the whole table given to them and move its cursor.
 */
#include "apps/pelunor/PelunorComissao.h"

#include "core/UFuncoesNumeros.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"

namespace zefra {

Currency fTaxaCambio(TClientDataSet& moeda, const QDate& dia) {
    Currency taxa = 1;
    TField& data = moeda.FieldByName(QStringLiteral("DATA"));
    TField& valor = moeda.FieldByName(QStringLiteral("VALOR"));
    for (moeda.First(); !moeda.Eof(); moeda.Next()) {
        // Later days are skipped rather than ending the walk. With 5,20 on the 10th and 5,30 on
        // the 13th, the 12th gets 5,20.
        if (data.IsNull() || data.AsDate() > dia) continue;
        // A quotation of 0 would divide by nothing; one below 0 is no price.
        if (valor.AsCurrency() > Currency(0)) taxa = valor.AsCurrency();
    }
    return taxa;
}

// The rate must not be 0, which fTaxaCambio ensures. 100,00 at 5,25 gives 19,05.
Currency fPrecoFaixa(Currency preco, Currency taxa) {
    return Currency::fromDouble(Arredondar(preco.toDouble() / taxa.toDouble(), 2));
}

Currency fPercentualRegra(TClientDataSet& regras, Currency precoFaixa) {
    Currency percentual = 0;
    TField& de = regras.FieldByName(QStringLiteral("VALOR_DE"));
    TField& ate = regras.FieldByName(QStringLiteral("VALOR_ATE"));
    TField& pct = regras.FieldByName(QStringLiteral("PERCENTUAL"));
    // Bands may share a limit: with 0 to 10 and then 10 to 20, a price of 10 takes the second
    // percentage.
    for (regras.First(); !regras.Eof(); regras.Next())
        if (de.AsCurrency() <= precoFaixa && precoFaixa <= ate.AsCurrency())
            percentual = pct.AsCurrency();
    return percentual;
}

Currency fComissao(Currency base, Currency percentual) {
    if (base <= Currency(0) || percentual <= Currency(0)) return 0;
    return Currency::fromDouble(Arredondar(base.toDouble() * percentual.toDouble() / 100, 2));
}

QString fValorTexto(Currency value) {
    // To cents, halves to the even cent, on the exact fixed-point value.
    std::int64_t raw = value.raw();
    // Raw values count ten-thousandths: 1,2350 is 12350, so 123 cents, rest 50, odd, giving 1,24;
    // 1,2450 stays at 1,24. Division truncates toward zero, so a negative value has a negative
    // rest and needs its own branch.
    const std::int64_t cents = raw / 100, rest = raw % 100;
    std::int64_t rounded = cents;
    if (rest > 50 || (rest == 50 && (cents % 2 != 0)))
        ++rounded;
    else if (rest < -50 || (rest == -50 && (cents % 2 != 0)))
        --rounded;
    return FormatCurr(QStringLiteral("#,##0.00"), Currency::fromRaw(rounded * 100));
}

QString fObsComissao(Currency percentual, Currency comissao, Currency valorUnitario) {
    return CurrToStr(percentual) + QStringLiteral("%  Comissao: ") + fValorTexto(comissao) +
           QStringLiteral("  VU.Prod: ") + fValorTexto(valorUnitario) + QLatin1Char(' ');
}

}  // namespace zefra
