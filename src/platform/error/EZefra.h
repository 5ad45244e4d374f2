#pragma once

#include <QString>
#include <stdexcept>

namespace zefra {

// The root of the program's own exceptions. Each carries a text that can be
// shown to the user as it stands (what() holds the same text in UTF-8), so a
// handler that treats every failure alike catches EZefra once.
class EZefra : public std::runtime_error {
public:
    explicit EZefra(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

}  // namespace zefra
