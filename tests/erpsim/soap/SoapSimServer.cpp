#include "erpsim/soap/SoapSimServer.h"

namespace zefra::erpsim {

void addSoapRoutes(ErpSimulator& server, SoapSimulator& soap) {
    soap.setHost(server.host());
    server.addHandler("/api/v1/", [&soap](const RecordedRequest& r) -> std::optional<SimReply> {
        const std::string action = r.header("SOAPAction");
        if (action.empty() && !r.body.trimmed().startsWith('<')) return std::nullopt;
        const SoapSimReply s =
            soap.handle({QString::fromStdString(r.path), QByteArray::fromStdString(action),
                         QByteArray::fromStdString(r.header("Content-Type")), r.body});
        if (s.reset) return resetConnection();
        SimReply reply;
        reply.status = s.status;
        reply.contentType = s.contentType.toStdString();
        reply.body = s.body;
        reply.delayMs = s.delayMs;
        return reply;
    });
}

SoapSimServer::SoapSimServer(ErpSimulator::Options options) : server_(std::move(options)) {
    addSoapRoutes(server_, soap_);
}

}  // namespace zefra::erpsim
