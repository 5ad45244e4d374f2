#pragma once

#include <QString>
#include <stdexcept>
#include "platform/error/EZefra.h"

namespace zefra::report {

// A failure while building, preparing or writing a report, with a Portuguese
// text the window can show as it stands.
class EReportError : public EZefra {
public:
    using EZefra::EZefra;
};

}  // namespace zefra::report
