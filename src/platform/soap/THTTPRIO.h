#pragma once

#include <QString>
#include <memory>

#include "platform/soap/SoapPoster.h"
#include "platform/soap/SoapSchema.h"
#include "platform/soap/TRemotable.h"
#include "platform/soap/TSOAPHeader.h"

namespace zefra {

// Time-outs of a transport in milliseconds; 0 keeps the HTTPS layer's default.
struct THTTPWebNode {
    int ConnectTimeout = 0;
    int SendTimeout = 0;
    int ReceiveTimeout = 0;
};

// The SOAP transport of one caller: where it posts, the headers for its next
// call and its time-outs. Service interfaces share it (std::shared_ptr), so it
// lives as long as the last interface bound to it.
class THTTPRIO {
public:
    QString URL;
    // Binding through a service description: the ERP serves each description
    // at the service address followed by "?WSDL", so the address is the
    // location without that suffix.
    QString WSDLLocation;
    QString Service;
    QString Port;
    TSOAPHeaders SOAPHeaders;
    THTTPWebNode HTTPWebNode;

    // Posts one operation of the service and returns its response record.
    // SOAP faults, HTTP errors and transport failures raise soap::ESOAPError
    // (no retry). An operation that changes data goes on a new connection, so
    // a reply lost after the server acted is reported, never resent. The
    // outgoing headers are emptied by every call.
    // An operation whose request or response class (or a class nested in
    // one) is incomplete sends nothing and raises "ainda não está disponível".
    std::unique_ptr<TRemotable> invoke(const soap::SoapModuleDesc& module, const QString& operation,
                                       const TRemotable* request);
    // Posts an operation that takes nothing and returns its text answer; the
    // same failures as invoke().
    QString invokeText(const soap::SoapModuleDesc& module, const QString& operation);

    // The address a call posts to.
    QString effectiveAddress() const;

private:
    static const soap::SoapOperationDesc& operationOf(const soap::SoapModuleDesc& module,
                                                      const QString& operation);
    soap::SoapPostReply post(const soap::SoapModuleDesc& module, const soap::SoapOperationDesc& op,
                             const TRemotable* request);
};

}  // namespace zefra
