#pragma once

#include "platform/error/EZefra.h"

namespace zefra {

// A spreadsheet that could not be written or read.
class ESheetError : public EZefra {
public:
    using EZefra::EZefra;
};

}  // namespace zefra
