#include "platform/soap/SoapErrors.h"

namespace zefra::soap {

ESOAPError::ESOAPError(const QString& message) : std::runtime_error(message.toStdString()) {}

ESOAPFault::ESOAPFault(const QString& faultCode, const QString& faultString)
    : ESOAPError(faultString), faultCode_(faultCode), faultString_(faultString) {}

ESOAPHttpError::ESOAPHttpError(int status, const QString& message)
    : ESOAPError(message), status_(status) {}

}  // namespace zefra::soap
