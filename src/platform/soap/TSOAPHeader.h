#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/soap/SoapSchema.h"

namespace zefra {

// A SOAP header element whose text is Value, qualified with the header
// namespace of the binding the header class belongs to. The caller chooses
// the namespace by choosing the binding's class (SOAPCategorias::APP_KEY).
class TSOAPHeader {
public:
    TSOAPHeader(QString elementName, soap::SoapModuleRef module);
    virtual ~TSOAPHeader();

    const QString& elementName() const { return elementName_; }
    QString headerNamespace() const;

    QString Value;

private:
    QString elementName_;
    soap::SoapModuleRef module_;
};

// The outgoing headers of a transport: handed once, written with the next
// call only.
class TSOAPHeaders {
public:
    // A header already handed is not added twice.
    void Send(std::shared_ptr<TSOAPHeader> header);
    const std::vector<std::shared_ptr<TSOAPHeader>>& outgoing() const { return outgoing_; }
    void clear() { outgoing_.clear(); }

private:
    std::vector<std::shared_ptr<TSOAPHeader>> outgoing_;
};

}  // namespace zefra
