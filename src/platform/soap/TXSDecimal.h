#pragma once

#include <QString>
#include <memory>

namespace zefra {

// An XML decimal number kept as the text it travels as ("10.50", "-0.105"),
// with "." as decimal point, so nothing is lost to binary floating point.
class TXSDecimal {
public:
    TXSDecimal() = default;
    explicit TXSDecimal(QString text) : DecimalString(std::move(text)) {}

    QString DecimalString;
};

// The decimal's text, or an empty text when there is no decimal (an element
// absent from a reply).
inline QString decimalText(const TXSDecimal* value) {
    return value ? value->DecimalString : QString();
}

// A new decimal from a number typed the regional way ("1,5" under pt-BR):
// read as a currency value (0 when it is not a number) and written back with
// "." as decimal point. The caller owns the result.
std::unique_ptr<TXSDecimal> fStrToDecimal(const QString& text);

}  // namespace zefra
