#pragma once

// The central bank's dollar-quotation service (PTAX) as the commission
// report's user meets it in a browser: a GET of
//   /olinda/servico/PTAX/versao/v1/odata/CotacaoDolarPeriodo(dataInicial=@dataInicial,
//     dataFinalCotacao=@dataFinalCotacao)?@dataInicial='MM-DD-YYYY'&@dataFinalCotacao='MM-DD-YYYY'
//     &$top=N&$format=json&$select=cotacaoCompra,cotacaoVenda,dataHoraCotacao
// answered with {"@odata.context": ..., "value": [{...}, ...]}: the
// quotations of the days asked for in day order, at most $top of them, with
// the selected members in the order $select names them. A query the service
// cannot read gets HTTP 400 with an OData error.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <map>
#include <mutex>

#include "erpsim/ErpSimulator.h"

namespace zefra::erpsim {

struct PtaxQuote {
    QString compra;  // as the service writes the number: "5.0236"
    QString venda;
    QString hora = QStringLiteral("13:04:25.123");
};

class PtaxService {
public:
    // Answers the path on the simulator for as long as both live.
    explicit PtaxService(ErpSimulator& sim);

    void setQuote(const QDate& day, PtaxQuote quote);
    // Every working day from `first` to `last`, the rates rising by a
    // ten-thousandth a day from 5.0000 (buy) and 5.0006 (sell).
    void setWorkingDays(const QDate& first, const QDate& last);

    std::optional<SimReply> handle(const RecordedRequest& request) const;

private:
    mutable std::mutex mutex_;
    std::map<QDate, PtaxQuote> quotes_;
};

// What a browser gets for an HTTPS address of the simulator (trusting its
// test CA): the body of the reply, with the status in `status`.
QByteArray browserGet(const QString& url, int* status = nullptr);

}  // namespace zefra::erpsim
