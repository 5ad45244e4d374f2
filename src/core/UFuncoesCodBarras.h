#pragma once

#include <QString>

namespace zefra {

// The text with zeros in front up to `width`; a longer text unchanged.
QString StrZero(const QString& text, int width);

}  // namespace zefra
