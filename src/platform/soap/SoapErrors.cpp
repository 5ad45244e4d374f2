/*
 * Passes the text to show to the base class and keeps the fault code or status for callers.
 */
#include "platform/soap/SoapErrors.h"

namespace zefra::soap {

ESOAPFault::ESOAPFault(const QString& faultCode, const QString& faultString)
    : ESOAPError(faultString), faultCode_(faultCode), faultString_(faultString) {}

ESOAPHttpError::ESOAPHttpError(int status, const QString& message)
    : ESOAPError(message), status_(status) {}

}  // namespace zefra::soap
