#pragma once

#include <QString>
#include <stdexcept>
#include "platform/error/EZefra.h"

namespace zefra {

// A dataset operation that cannot be done (closed dataset, unknown field,
// unreadable data packet...). The text is for the user, in Portuguese.
class EDatabaseError : public EZefra {
public:
    using EZefra::EZefra;
};

}  // namespace zefra
