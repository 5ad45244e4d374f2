#pragma once

#include <QString>
#include <stdexcept>

namespace zefra::report {

// A failure while building, preparing or writing a report, with a Portuguese
// text the window can show as it stands.
class EReportError : public std::runtime_error {
public:
    explicit EReportError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

}  // namespace zefra::report
