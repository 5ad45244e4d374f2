#pragma once

#include <QString>
#include <stdexcept>
#include "platform/error/EZefra.h"

namespace zefra::soap {

// Every failure of a SOAP call: the text is what the user is shown.
class ESOAPError : public EZefra {
public:
    using EZefra::EZefra;
};

// The service answered with a SOAP fault; the text is its faultstring.
class ESOAPFault : public ESOAPError {
public:
    ESOAPFault(const QString& faultCode, const QString& faultString);
    const QString& faultCode() const { return faultCode_; }
    const QString& faultString() const { return faultString_; }

private:
    QString faultCode_;
    QString faultString_;
};

// An HTTP status other than success without a SOAP fault in the body.
class ESOAPHttpError : public ESOAPError {
public:
    ESOAPHttpError(int status, const QString& message);
    int status() const { return status_; }

private:
    int status_;
};

// The connection failed, timed out or the server's certificate was refused.
class ESOAPTransportError : public ESOAPError {
public:
    using ESOAPError::ESOAPError;
};

}  // namespace zefra::soap
