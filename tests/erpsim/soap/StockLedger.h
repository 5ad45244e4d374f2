#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <vector>

namespace zefra::erpsim {

// One stock adjustment the simulator booked.
struct StockBooking {
    long long idAjuste = 0;
    long long idMovest = 0;
    long long local = 0;  // 0: the request named no location
    long long product = 0;
    QString date;   // as sent (dd/mm/yyyy)
    QString tipo;   // "ENT" or "SAI"
    QString quan;   // the decimals as sent
    QString valor;  // empty when sent nil
    QString obs;
    QString origem;
};

// The stock adjustments booked by IncluirAjusteEstoque and what they make of
// the balances ListarPosEstoque answers: a position at a location on a date
// holds its file balance plus the entries and less the withdrawals booked
// there up to that date; a product booked where it had no position gets
// one. Not thread-safe: the simulator locks around it.
class StockLedger {
public:
    // Books the request part of an adjustment; returns the children of the
    // reply record (codigo_status "0" and the new ids).
    QByteArray book(const pugi::xml_node& part, long long& nextId);
    // The reply children of an adjustment the ERP refused with that status
    // and text; nothing is booked.
    static QByteArray refusal(const QString& code, const QString& text);

    // Applies the bookings to the positions a ListarPosEstoque request
    // selected from `data` (records are changed in place, new ones appended
    // to the document and to `positions`).
    void applyTo(pugi::xml_document& data, std::vector<pugi::xml_node>& positions,
                 const pugi::xml_node& request) const;

    const std::vector<StockBooking>& bookings() const { return bookings_; }

private:
    std::vector<StockBooking> bookings_;
};

}  // namespace zefra::erpsim
