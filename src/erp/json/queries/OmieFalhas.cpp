/*
 * Tells ERP fault replies from good ones by their "faultstring" and writes either kind into a
 * name=value list.
 */
#include "erp/json/queries/OmieFalhas.h"

#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieLista.h"

namespace zefra {

QString fOmieFalha(const JsonValue& reply) {
    return fJStr(&reply, QStringLiteral("faultstring"));
}

// Looks for the number anywhere in the code, so the text around it does not matter.
bool fOmieSemRegistros(const QString& faultcode) {
    return faultcode.contains(QLatin1String("5113"));
}

void pListaFalha(ListaNomeValor& list, const JsonValue& reply) {
    pListaSet(list, QStringLiteral("erro"), fOmieFalha(reply));
    pListaSet(list, QStringLiteral("faultcode"), fJStr(&reply, QStringLiteral("faultcode")));
}

void pListaResposta(ListaNomeValor& list, const JsonValue& reply) {
    if (!fOmieFalha(reply).isEmpty())
        pListaFalha(list, reply);
    else
        pAchataLista(QString(), &reply, list, false);
}

}  // namespace zefra
