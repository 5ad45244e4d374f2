#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <optional>

#include "erp/json/JsonValue.h"
#include "erp/json/OmieGlobais.h"

namespace zefra {

// The parameter object of an ERP call, built in the order its members are to be sent.
using OmieParametros = nlohmann::ordered_json;

// Whether a call may be sent again on its own. A write must not be: after a
// time-out the ERP may have acted already, and a second request would do it twice.
enum class OmieRepeticao {
    Automatica,  // up to three attempts, as below
    Nunca,       // one request, on a new connection; a failure is reported, a fault returned
};

// A text as a JSON string value of a parameter object.
inline std::string jtxt(const QString& text) {
    return text.toStdString();
}

// One ERP JSON call: posts {"call","app_key","app_secret","param":[param]} to
// the address, with up to three attempts, waiting between them on rate limits
// and transient failures. Returns:
//  - the reply object (a fault that is no rate limit, or one not repeated,
//    comes back as an object with its "faultstring"; nothing is reported);
//  - nothing, after the error has been reported through pOmieErro.
// Never raises for transport or reply failures.
std::optional<JsonValue> fOmieChamada(const QString& url, const QString& call, const QString& key,
                                      const QString& secret, OmieParametros param,
                                      OmieRepeticao repeticao = OmieRepeticao::Automatica);

// The request envelope, compact, as sent.
QString fOmieMontaCorpo(const QString& call, const QString& key, const QString& secret,
                        const OmieParametros& param);

// Seconds to wait before repeating a call whose reply carried this fault text
// and status; 0 when it is no rate limit.
int fOmieEsperaLimite(const QString& faultText, int httpStatus, int attempt);

// Blocks for that many seconds on the program's clock, without pumping messages.
void pOmieAguarda(int seconds);

// Records the error (pubOmieUltimoErro, the log) and reports it: to
// pubOmieOnErro when set, else in a message box when pubOmieMostraErros is set.
void pOmieErro(const QString& text);

// One call of the progress hook before a page (the given hook, else
// pubOmieProgresso); the total passed is 0 for page 1. Sets pubOmieCancelado
// and returns whether the hook asked to stop.
bool fOmieCancelou(int pagina, int totalPaginas, const TOmieProgresso& hook = {});

}  // namespace zefra
