/*
 * Ties a header element to the namespace of its binding and queues headers for a transport.
 */
#include "platform/soap/TSOAPHeader.h"

#include <algorithm>

namespace zefra {

TSOAPHeader::TSOAPHeader(QString elementName, soap::SoapModuleRef module)
    : elementName_(std::move(elementName)), module_(module) {}

TSOAPHeader::~TSOAPHeader() = default;

QString TSOAPHeader::headerNamespace() const {
    return module_().headerNamespace();
}

void TSOAPHeaders::Send(std::shared_ptr<TSOAPHeader> header) {
    if (!header) return;
    // Compares pointers, so two separate headers with equal name and value both go.
    if (std::find(outgoing_.begin(), outgoing_.end(), header) != outgoing_.end()) return;
    outgoing_.push_back(std::move(header));
}

}  // namespace zefra
