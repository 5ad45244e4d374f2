#pragma once

#include <QDate>
#include <QString>

#include "platform/regional/Currency.h"

namespace zefra {

class TClientDataSet;

// The arithmetic of the commission report: rates, bands, commissions and the
// note written into a receivable.

// The dollar rate of a day: the VALOR of the quotation of the latest day on
// or before `dia` (rows in the table's order, which must be ascending DATA),
// rows without a day and quotations of 0 or less passed over; 1 when none
// qualifies. The table's cursor ends on its last row.
Currency fTaxaCambio(TClientDataSet& moeda, const QDate& dia);
// The price compared with the bands: Arredondar(preco / taxa, 2).
Currency fPrecoFaixa(Currency preco, Currency taxa);
// The PERCENTUAL of the last rule, in the table's order, whose VALOR_DE and
// VALOR_ATE hold the price (both included); 0 when none does. The table's
// cursor ends on its last row.
Currency fPercentualRegra(TClientDataSet& regras, Currency precoFaixa);
// Arredondar(base x percentual / 100, 2) when both are above 0; otherwise 0.
Currency fComissao(Currency base, Currency percentual);
// Two decimals, thousands grouped, regional separators, halves to the even
// neighbour ("1.234,56").
QString fValorTexto(Currency value);
// The receivable's note: "2,5%  Comissao: 31,25  VU.Prod: 12,50 ".
QString fObsComissao(Currency percentual, Currency comissao, Currency valorUnitario);

}  // namespace zefra
