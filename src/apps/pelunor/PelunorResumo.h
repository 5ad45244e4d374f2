#pragma once

#include <QDate>
#include <QString>

#include "platform/regional/Currency.h"

namespace zefra {

class TClientDataSet;

struct TPelunorTotais {
    Currency comissao;  // eTotComissao: the commission of every counted payment
    Currency gerente;   // eTotGerente: the manager's, rounded per payment
};

// The summary that ends a processing (pRESUMO): the payments of `receber`
// made from `ini` to `fim` (both days included) with an amount above 0, in
// the table's order, become one row of `resultado` per seller (names matched
// without regard to case: COMISSAO their commission, VENDIDO the amounts paid)
// and one row of `detalhe` each. The manager's commission is `comGerente`
// percent (regional form) of each amount paid; 0 when it cannot be read. Both
// tables end on their first row. Returns the totals.
TPelunorTotais pRESUMO(TClientDataSet& receber, TClientDataSet& resultado, TClientDataSet& detalhe,
                       const QDate& ini, const QDate& fim, const QString& comGerente);

}  // namespace zefra
