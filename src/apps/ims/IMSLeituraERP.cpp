/*
 * Turns ERP answers into the values the export works with, and failed lookups into EFalhaERPIMS.
 * The customer and product lookups report a failure through pubSOAPUltimoErro, so each wrapper
 * reads it straight after its own call, before another lookup can change it.
 */
#include "apps/ims/IMSLeituraERP.h"

#include "core/UFuncoesNumeros.h"
#include "erp/soap/registers/UFuncoesSOAP.h"
#include "platform/regional/Regional.h"

namespace zefra {

// From the 1st to the 3rd the difference is 2, and adding 1 gives 3 days; equal dates give 1.
int fDiasIMS(const TParametrosIMS& parametros) {
    // Through the regional date form, which the day counter reads.
    return fDiasEntreDatas(DateToStr(parametros.dataIni), DateToStr(parametros.dataFim)) + 1;
}

Currency fDecimalIMS(const TXSDecimal* value) {
    return value ? fTXSDecimalToCurr(value->DecimalString) : Currency();
}

// Zeros count as digits: "00/00/0000" gives true, a mask with only slashes and blanks gives false.
bool fTemDigito(const QString& text) {
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    return false;
}

bool fSemRegistrosIMS(const soap::ESOAPFault& fault) {
    return fSemRegistros(fault);
}

ListaNomeValor fClienteIMS(qint64 codigo) {
    // Without an id there is no customer to ask for.
    if (codigo <= 0) return {};
    ListaNomeValor cliente = fGetDadosCliente(codigo);
    // An empty record alone is no failure, since an unknown customer gives one too; the error text
    // tells them apart.
    if (!pubSOAPUltimoErro.isEmpty())
        throw EFalhaERPIMS(
            QStringLiteral("Falha ao ler o cliente %1: %2").arg(codigo).arg(pubSOAPUltimoErro));
    return cliente;
}

ListaNomeValor fProdutoIMS(qint64 codigo) {
    ListaNomeValor produto = fGetProduto(codigo, QString(), QString());
    if (!pubSOAPUltimoErro.isEmpty())
        throw EFalhaERPIMS(
            QStringLiteral("Falha ao ler o produto %1: %2").arg(codigo).arg(pubSOAPUltimoErro));
    return produto;
}

}  // namespace zefra
