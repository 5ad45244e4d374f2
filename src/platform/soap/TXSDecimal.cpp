#include "platform/soap/TXSDecimal.h"

#include "platform/regional/Regional.h"

namespace zefra {

std::unique_ptr<TXSDecimal> fStrToDecimal(const QString& text) {
    const Currency value = TryStrToCurr(text).value_or(Currency());
    // Written with the regional conversion first, so the text is what the user
    // would read; only the decimal separator is then made the XML one.
    QString out = CurrToStr(value);
    out.replace(QLatin1Char(','), QLatin1Char('.'));
    return std::make_unique<TXSDecimal>(out);
}

}  // namespace zefra
