#include "platform/soap/THTTPRIO.h"

#include "platform/soap/SoapErrors.h"
#include "platform/soap/SoapInterface.h"
#include "platform/soap/SoapPoster.h"
#include "platform/soap/SoapWireForm.h"

namespace zefra {

namespace {
// Headers go with one call only, whether it succeeds or not.
struct ClearHeaders {
    TSOAPHeaders& headers;
    ~ClearHeaders() { headers.clear(); }
};
}  // namespace

QString THTTPRIO::effectiveAddress() const {
    if (!URL.isEmpty()) return URL;
    QString address = WSDLLocation;
    if (address.endsWith(QLatin1String("?WSDL"), Qt::CaseInsensitive)) address.chop(5);
    return address;
}

std::unique_ptr<TRemotable> THTTPRIO::invoke(const soap::SoapModuleDesc& module,
                                             const QString& operation, const TRemotable* request) {
    ClearHeaders clearAfterCall{SOAPHeaders};
    const soap::SoapOperationDesc* op = module.operation(operation);
    if (!op)
        throw soap::ESOAPError(QStringLiteral("O serviço %1 não tem a operação %2.")
                                   .arg(module.interfaceName(), operation));
    const soap::SoapClassDesc* responseClass = module.findClass(op->response);
    if (!responseClass)
        throw soap::ESOAPError(QStringLiteral("A operação %1.%2 ainda não está disponível.")
                                   .arg(module.interfaceName(), operation));
    if (request &&
        (&request->soapClass().module() != &module || request->soapClass().name() != op->request))
        throw soap::ESOAPError(
            QStringLiteral("A operação %1.%2 recebe um %3, não um %4.")
                .arg(module.interfaceName(), operation, op->request, request->soapClass().name()));
    const QString address = effectiveAddress();
    if (address.isEmpty())
        throw soap::ESOAPError(QStringLiteral("O endereço do serviço %1 não foi definido.")
                                   .arg(module.interfaceName()));

    soap::SoapPost post;
    post.url = address;
    post.soapAction = soap::wire::soapActionHeader(module, operation);
    post.contentType = soap::wire::kContentType;
    post.body = soap::wire::writeRequest(module, *op, request, SOAPHeaders.outgoing());
    post.connectTimeoutMs = HTTPWebNode.ConnectTimeout;
    post.sendTimeoutMs = HTTPWebNode.SendTimeout;
    post.receiveTimeoutMs = HTTPWebNode.ReceiveTimeout;
    post.freshConnection = op->changesData;
    SOAPHeaders.clear();

    const soap::SoapPostReply reply = soap::soapPoster().post(post);
    return soap::wire::readResponse(reply.status, reply.body, *responseClass);
}

SoapInterface::SoapInterface(const soap::SoapModuleDesc& module,
                             std::shared_ptr<THTTPRIO> transport)
    : module_(&module), transport_(std::move(transport)) {}

SoapInterface::~SoapInterface() = default;

std::unique_ptr<TRemotable> SoapInterface::invoke(const QString& operation,
                                                  const TRemotable* request) {
    return transport_->invoke(*module_, operation, request);
}

}  // namespace zefra

namespace zefra::soap {

QString xmlElementName(const char* cxxName) {
    QString name = QString::fromLatin1(cxxName);
    if (name.endsWith(QLatin1Char('_'))) name.chop(1);
    return name;
}

}  // namespace zefra::soap
