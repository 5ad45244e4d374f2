#pragma once

#include <QString>

namespace zefra {

// Scrambles a code into the tail of a masked price on a label: every printable
// character goes through a fixed code table and is moved by `shift` within
// it; the length stays. Unchanged when `shift` is 0 or the text has no
// character of code 33 or more.
QString Criptografa(const QString& text, int shift);

}  // namespace zefra
