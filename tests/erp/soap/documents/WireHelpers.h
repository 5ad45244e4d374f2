#pragma once

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <pugixml.hpp>

#include "platform/soap/SoapWireForm.h"

namespace zefra::test {

// A request envelope as the transport writes it for `operation`, with
// `record` as its part.
inline QByteArray writePart(const soap::SoapModuleDesc& module, const char* operation,
                            const TRemotable& record) {
    return soap::wire::writeRequest(module, *module.operation(QLatin1String(operation)), &record,
                                    {});
}

// The part element of a written request.
struct WrittenPart {
    explicit WrittenPart(const QByteArray& body) {
        doc.load_buffer(body.constData(), std::size_t(body.size()));
        part = doc.document_element().child("SOAP-ENV:Body").first_child().first_child();
    }
    pugi::xml_document doc;
    pugi::xml_node part;
};

inline QStringList childNames(const pugi::xml_node& n) {
    QStringList out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) out << QString::fromUtf8(c.name());
    return out;
}

inline bool isNil(const pugi::xml_node& n) {
    return QByteArray(n.attribute("xsi:nil").value()) == "true";
}

// A reply whose response record holds `partXml`, read as record class T.
template <class T>
std::unique_ptr<T> readReply(const QByteArray& partXml) {
    const QByteArray body =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:ns1=\"urn:x\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
        "<SOAP-ENV:Body><ns1:Response><r>" +
        partXml + "</r></ns1:Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    auto r = soap::wire::readResponse(200, body, T::descriptor());
    return std::unique_ptr<T>(static_cast<T*>(r.release()));
}

}  // namespace zefra::test
