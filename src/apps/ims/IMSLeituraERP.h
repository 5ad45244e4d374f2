#pragma once

// How the export reads the ERP: pages of a list, decimals, lookups.

#include <QString>
#include <exception>
#include <memory>

#include "apps/ims/IMSContexto.h"
#include "erp/json/ListaNomeValor.h"
#include "platform/regional/Currency.h"
#include "platform/soap/SoapErrors.h"
#include "platform/soap/TXSDecimal.h"

namespace zefra {

// The last page the export asks of one list.
inline constexpr int kUltimaPaginaIMS = 999;

// The number of days of the period, both ends included.
int fDiasIMS(const TParametrosIMS& parametros);

// A decimal of a reply as an amount; 0 when absent or unreadable.
Currency fDecimalIMS(const TXSDecimal* value);
// Whether a text holds a digit (a cancellation or voiding date is filled).
bool fTemDigito(const QString& text);

// Whether a fault is the ERP's "no records" answer.
bool fSemRegistrosIMS(const soap::ESOAPFault& fault);

// Runs the call of one page. Returns its reply, or nothing when the ERP
// answers that the page has no records (which ends a list). Any other
// failure throws EFalhaERPIMS naming `lista` and the page.
template <class Call>
auto fPaginaIMS(const QString& lista, int pagina, Call&& call) -> decltype(call()) {
    QString motivo;
    try {
        return call();
    } catch (const soap::ESOAPFault& f) {
        if (fSemRegistrosIMS(f)) return nullptr;
        motivo = f.text();
    } catch (const std::exception& e) {
        motivo = QString::fromUtf8(e.what());
    }
    throw EFalhaERPIMS(
        QStringLiteral("Falha ao ler %1, página %2: %3").arg(lista).arg(pagina).arg(motivo));
}

// The customer record of that ERP id (fGetDadosCliente); an empty record for
// no id or no such customer. A failed lookup throws EFalhaERPIMS.
ListaNomeValor fClienteIMS(qint64 codigo);
// The product record of that ERP id (fGetProduto); empty for no id or no
// such product. A failed lookup throws EFalhaERPIMS.
ListaNomeValor fProdutoIMS(qint64 codigo);

}  // namespace zefra
