#pragma once

#include <QString>
#include <stdexcept>

namespace zefra {

// A dataset operation that cannot be done (closed dataset, unknown field,
// unreadable data packet...). The text is for the user, in Portuguese.
class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

}  // namespace zefra
