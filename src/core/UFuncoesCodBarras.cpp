/*
 * Pads by character count, so "42" at width 5 becomes "00042".
 */
#include "core/UFuncoesCodBarras.h"

namespace zefra {

QString StrZero(const QString& text, int width) {
    if (text.size() >= width) return text;
    return QString(width - text.size(), QLatin1Char('0')) + text;
}

}  // namespace zefra
