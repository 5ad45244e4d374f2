/*
 * Books stock adjustments sent to the simulated ERP and replays them onto the stock positions it
 * reports. A booking is checked, kept in memory as the text it arrived with, and answered with a
 * status fragment; a refusal is answered the same way but leaves nothing behind. The fixture
 * balances are not touched at booking time: each positions request sums the bookings that match it
 * and edits the document it was handed. Quantities are added as whole ten-thousandths, so balances
 * carry no floating-point rounding.
 */
#include "erpsim/soap/StockLedger.h"

#include <QDate>
#include <map>
#include <set>
#include <string>

namespace zefra::erpsim {

namespace {

QString valueOf(const pugi::xml_node& n, const char* name) {
    return QString::fromUtf8(n.child(name).text().get()).trimmed();
}

// A decimal as ten-thousandths; nothing when it is not a plain decimal.
std::optional<long long> parseDecimal(const QString& text) {
    // The sign comes off first so that "-0.5", whose whole part is 0, still ends up negative: 0 *
    // 10000 + 5000, negated to -5000.
    QString s = text.trimmed();
    bool negative = s.startsWith(QLatin1Char('-'));
    if (negative || s.startsWith(QLatin1Char('+'))) s = s.mid(1);
    const QStringList parts = s.split(QLatin1Char('.'));
    if (s.isEmpty() || parts.size() > 2) return std::nullopt;
    QString fraction = parts.size() == 2 ? parts[1] : QString();
    // Digits past the fourth are cut, not rounded: "1.23456" gives 12345.
    if (fraction.size() > 4) fraction = fraction.left(4);
    bool ok = true;
    const long long whole = parts[0].isEmpty() ? 0 : parts[0].toLongLong(&ok);
    if (!ok) return std::nullopt;
    // Padding on the right gives the digits their place value: "1.5" becomes "5000" and so 15000,
    // while "1.05" becomes "0500" and so 10500.
    const long long frac =
        fraction.isEmpty() ? 0 : fraction.leftJustified(4, QLatin1Char('0')).toLongLong(&ok);
    if (!ok) return std::nullopt;
    const long long raw = whole * 10000 + frac;
    return negative ? -raw : raw;
}

// The inverse of parseDecimal, without trailing zeros: 15000 gives "1.5", 20000 gives "2" and
// -5000 gives "-0.5".
QString formatDecimal(long long raw) {
    const bool negative = raw < 0;
    const long long a = negative ? -raw : raw;
    QString out = QString::number(a / 10000);
    QString frac = QStringLiteral("%1").arg(a % 10000, 4, 10, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0'))) frac.chop(1);
    if (!frac.isEmpty()) out += QLatin1Char('.') + frac;
    return negative ? QLatin1Char('-') + out : out;
}

// Building the element through pugixml escapes markup characters in the value. The fragment uses
// the xsi and xsd prefixes without declaring them, so the XML it is placed in must do so.
QByteArray element(const char* name, const char* type, const QString& value) {
    pugi::xml_document d;
    pugi::xml_node e = d.append_child(name);
    e.append_attribute("xsi:type") = type;
    e.text().set(value.toUtf8().constData());
    struct W : pugi::xml_writer {
        std::string s;
        void write(const void* data, size_t size) override {
            s.append(static_cast<const char*>(data), size);
        }
    } w;
    e.print(w, "", pugi::format_raw);
    return QByteArray::fromStdString(w.s);
}

QByteArray status(const QString& code, const QString& text, long long movest, long long ajuste) {
    return element("codigo_status", "xsd:string", code) +
           element("descricao_status", "xsd:string", text) +
           element("id_movest", "xsd:long", QString::number(movest)) +
           element("id_ajuste", "xsd:long", QString::number(ajuste));
}

}  // namespace

QByteArray StockLedger::book(const pugi::xml_node& part, long long& nextId) {
    StockBooking b;
    // Both ids are drawn before the checks, so a refused adjustment uses up two numbers as well.
    b.idMovest = nextId++;
    b.idAjuste = nextId++;
    b.local = valueOf(part, "codigo_local_estoque").toLongLong();
    b.product = valueOf(part, "id_prod").toLongLong();
    b.date = valueOf(part, "data");
    b.tipo = valueOf(part, "tipo");
    b.quan = valueOf(part, "quan");
    b.valor = valueOf(part, "valor");
    b.obs = valueOf(part, "obs");
    b.origem = valueOf(part, "origem");
    if (b.tipo != QLatin1String("ENT") && b.tipo != QLatin1String("SAI"))
        return refusal(QStringLiteral("3"),
                       QStringLiteral("Tipo de movimento [%1] inválido!").arg(b.tipo));
    const std::optional<long long> quantity = parseDecimal(b.quan);
    // The test runs on the truncated value, so "0.00001" counts as zero and is refused.
    if (!quantity || *quantity <= 0)
        return refusal(QStringLiteral("4"),
                       QStringLiteral("Quantidade [%1] inválida para o ajuste!").arg(b.quan));
    bookings_.push_back(b);
    return status(QStringLiteral("0"), QStringLiteral("Ajuste de estoque incluído com sucesso!"),
                  b.idMovest, b.idAjuste);
}

QByteArray StockLedger::refusal(const QString& code, const QString& text) {
    return status(code, text, 0, 0);
}

// Changes the nodes in place, so a second call on the same document would add the same bookings
// again. The nodes in positions are handles into data, which must outlive them.
void StockLedger::applyTo(pugi::xml_document& data, std::vector<pugi::xml_node>& positions,
                          const pugi::xml_node& request) const {
    const long long local = valueOf(request, "codigo_local_estoque").toLongLong();
    const QDate until =
        QDate::fromString(valueOf(request, "dDataPosicao"), QStringLiteral("dd/MM/yyyy"));
    struct Move {
        long long delta = 0;
        QString cost;  // the last entry's value, for a position that did not exist
    };
    std::map<long long, Move> moves;
    for (const StockBooking& b : bookings_) {
        if (b.local != local) continue;
        const QDate when = QDate::fromString(b.date, QStringLiteral("dd/MM/yyyy"));
        // Bookings dated on the requested day still count. If either date is missing or
        // unreadable, the booking is not filtered by date.
        if (until.isValid() && when.isValid() && when > until) continue;
        const long long q = parseDecimal(b.quan).value_or(0);
        Move& m = moves[b.product];
        // Stored quantities are above zero, so the direction comes from tipo alone: ENT 5 and SAI
        // 2 leave a delta of 30000.
        m.delta += b.tipo == QLatin1String("ENT") ? q : -q;
        if (b.tipo == QLatin1String("ENT") && !b.valor.isEmpty()) m.cost = b.valor;
    }
    if (moves.empty()) return;
    std::set<long long> seen;
    for (pugi::xml_node& p : positions) {
        const long long product = valueOf(p, "nCodProd").toLongLong();
        auto it = moves.find(product);
        if (it == moves.end()) continue;
        // Marked before the balance check, so a product listed without a balance is not added
        // again below.
        seen.insert(product);
        pugi::xml_node saldo = p.child("nSaldo");
        // A position sent without a balance stays without one.
        if (!saldo) continue;
        const long long now = parseDecimal(QString::fromUtf8(saldo.text().get())).value_or(0);
        saldo.text().set(formatDecimal(now + it->second.delta).toUtf8().constData());
    }
    // Products booked but not listed get a position of their own, starting from zero; with exits
    // only, its balance is negative.
    for (const auto& [product, move] : moves) {
        if (seen.count(product)) continue;
        pugi::xml_node p = data.document_element().append_child("produtos");
        p.append_child("nCodProd").text().set(std::to_string(product).c_str());
        p.append_child("nSaldo").text().set(formatDecimal(move.delta).toUtf8().constData());
        p.append_child("nCMC").text().set(move.cost.isEmpty() ? "0"
                                                              : move.cost.toUtf8().constData());
        p.append_child("codigo_local_estoque").text().set(std::to_string(local).c_str());
        positions.push_back(p);
    }
}

}  // namespace zefra::erpsim
