#pragma once

#include <QString>
#include <memory>
#include <stdexcept>

#include "platform/soap/SoapSchema.h"
#include "platform/soap/THTTPRIO.h"
#include "platform/soap/TRemotable.h"

namespace zefra {

// Base of the service interfaces: the operations of one service, called
// through the transport it was bound to.
class SoapInterface {
public:
    SoapInterface(const soap::SoapModuleDesc& module, std::shared_ptr<THTTPRIO> transport);
    virtual ~SoapInterface();
    SoapInterface(const SoapInterface&) = delete;
    SoapInterface& operator=(const SoapInterface&) = delete;

    const soap::SoapModuleDesc& module() const { return *module_; }
    const std::shared_ptr<THTTPRIO>& transport() const { return transport_; }

    // Any operation of the service by name (the typed methods use this).
    std::unique_ptr<TRemotable> invoke(const QString& operation, const TRemotable* request);
    // An operation that takes nothing and answers text.
    QString invokeText(const QString& operation);

protected:
    template <class T>
    std::unique_ptr<T> invokeAs(const QString& operation, const TRemotable& request) {
        std::unique_ptr<TRemotable> reply = invoke(operation, &request);
        if (&reply->soapClass() != &T::descriptor())
            throw std::logic_error("SOAP response of another class for " + operation.toStdString());
        return std::unique_ptr<T>(static_cast<T*>(reply.release()));
    }

private:
    const soap::SoapModuleDesc* module_;
    std::shared_ptr<THTTPRIO> transport_;
};

// The factory every binding offers (Get<interface>): binds the service to the
// given transport, or to a new one. An empty Addr is the service's default
// address (or its description's location, with UseWSDL).
template <class Interface>
std::unique_ptr<Interface> bindService(const soap::SoapModuleDesc& module, bool UseWSDL,
                                       const QString& Addr, std::shared_ptr<THTTPRIO> HTTPRIO) {
    QString address = Addr;
    if (address.isEmpty())
        address = UseWSDL ? module.defaultWsdlLocation() : module.serviceAddress();
    if (!HTTPRIO) HTTPRIO = std::make_shared<THTTPRIO>();
    auto service = std::make_unique<Interface>(HTTPRIO);
    if (UseWSDL) {
        HTTPRIO->WSDLLocation = address;
        HTTPRIO->Service = module.serviceName();
        HTTPRIO->Port = module.interfaceName();
    } else {
        HTTPRIO->URL = address;
    }
    return service;
}

}  // namespace zefra
