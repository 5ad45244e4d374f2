#pragma once

// How requests travel and replies are read: the one place that fixes the
// body form. The ERP's service descriptions are RPC/encoded: the body holds
// one element named after the operation, in the service's namespace, with
// one part named after the request record; record elements are unqualified
// and typed with xsi:type; a list is a SOAP-encoded array, one element
// holding one "item" child per record; the reply mirrors this with
// <operation>Response and the response record.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "platform/soap/SoapSchema.h"
#include "platform/soap/TRemotable.h"
#include "platform/soap/TSOAPHeader.h"

namespace zefra::soap::wire {

inline constexpr const char* kEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* kEncodingNs = "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr const char* kXsdNs = "http://www.w3.org/2001/XMLSchema";
inline constexpr const char* kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* kItemElement = "item";
inline constexpr const char* kResponseSuffix = "Response";
inline constexpr const char* kContentType = "text/xml; charset=utf-8";

// The whole request envelope, UTF-8. A null request writes an operation
// element without a part (an operation that takes nothing).
QByteArray writeRequest(const SoapModuleDesc& module, const SoapOperationDesc& operation,
                        const TRemotable* request,
                        const std::vector<std::shared_ptr<TSOAPHeader>>& headers);

// The value of the SOAPAction HTTP header: the action in double quotes.
QByteArray soapActionHeader(const SoapModuleDesc& module, const QString& operation);

// Reads a reply. A SOAP fault raises ESOAPFault whatever the HTTP status;
// another non-2xx status raises ESOAPHttpError; a body that is not a SOAP
// envelope (empty, cut short, not XML) or an element of another kind than its
// class says (a number that is none, a record where a value belongs, text
// where a record or list belongs) raises ESOAPError, and no record is
// returned. Otherwise a new record of responseClass filled from the response
// part; elements the class does not know are left aside.
std::unique_ptr<TRemotable> readResponse(int httpStatus, const QByteArray& body,
                                         const SoapClassDesc& responseClass);

// Reads the reply of an operation that answers text: the text of the return
// element (<GetVersionResponse><string>1.0</string>...). The same failures as
// readResponse(), and ESOAPError when the return element is missing.
QString readTextResponse(int httpStatus, const QByteArray& body, const QString& returnElement);

}  // namespace zefra::soap::wire
