/*
 * Turns a named operation of a service description into one HTTP post, and the reply into a record
 * or a text. SoapInterface only adds its module and hands the call to a THTTPRIO that several
 * interfaces may share. There invoke() and invokeText() look the operation up and check it against
 * what the caller passed before post() builds and sends the request. A failed check throws
 * ESOAPError with nothing sent, yet the queued headers are used up all the same.
 */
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

// URL wins over WSDLLocation. With neither set the result is empty, which post() reports as an
// error.
QString THTTPRIO::effectiveAddress() const {
    if (!URL.isEmpty()) return URL;
    QString address = WSDLLocation;
    // Cuts the five characters of the suffix in whatever case they were typed: "/servico?wsdl"
    // becomes "/servico".
    if (address.endsWith(QLatin1String("?WSDL"), Qt::CaseInsensitive)) address.chop(5);
    return address;
}

// Turns the null of an unknown name into an exception, so callers get a reference that needs no
// check.
const soap::SoapOperationDesc& THTTPRIO::operationOf(const soap::SoapModuleDesc& module,
                                                     const QString& operation) {
    const soap::SoapOperationDesc* op = module.operation(operation);
    if (!op)
        throw soap::ESOAPError(QStringLiteral("O serviço %1 não tem a operação %2.")
                                   .arg(module.interfaceName(), operation));
    return *op;
}

soap::SoapPostReply THTTPRIO::post(const soap::SoapModuleDesc& module,
                                   const soap::SoapOperationDesc& op, const TRemotable* request) {
    const QString address = effectiveAddress();
    if (address.isEmpty())
        throw soap::ESOAPError(QStringLiteral("O endereço do serviço %1 não foi definido.")
                                   .arg(module.interfaceName()));

    soap::SoapPost post;
    post.url = address;
    post.soapAction = soap::wire::soapActionHeader(module, op.name);
    post.contentType = soap::wire::kContentType;
    // Has to run before SOAPHeaders is cleared below, because the headers are written into the
    // body here.
    post.body = soap::wire::writeRequest(module, op, request, SOAPHeaders.outgoing());
    post.connectTimeoutMs = HTTPWebNode.ConnectTimeout;
    post.sendTimeoutMs = HTTPWebNode.SendTimeout;
    post.receiveTimeoutMs = HTTPWebNode.ReceiveTimeout;
    post.freshConnection = op.changesData;
    SOAPHeaders.clear();
    return soap::soapPoster().post(post);
}

std::unique_ptr<TRemotable> THTTPRIO::invoke(const soap::SoapModuleDesc& module,
                                             const QString& operation, const TRemotable* request) {
    // Declared ahead of the checks so that its destructor also empties the headers when one of
    // them throws.
    ClearHeaders clearAfterCall{SOAPHeaders};
    const soap::SoapOperationDesc& op = operationOf(module, operation);
    // A text answer has no class to parse into; such operations go through invokeText().
    if (module.answersText(op))
        throw soap::ESOAPError(
            QStringLiteral("A operação %1.%2 responde um texto, não um registro.")
                .arg(module.interfaceName(), operation));
    const soap::SoapClassDesc* responseClass = module.findClass(op.response);
    // Null means either that the operation takes nothing or that the module has no such class;
    // op.request tells the two apart further down.
    const soap::SoapClassDesc* requestClass =
        op.request.isEmpty() ? nullptr : module.findClass(op.request);
    if (!request && !op.request.isEmpty())
        throw soap::ESOAPError(QStringLiteral("A operação %1.%2 recebe um %3.")
                                   .arg(module.interfaceName(), operation, op.request));
    // Descriptions are compared by address, not by name, so a record of a class with the same name
    // in another module is refused. A record passed to an operation that takes none is refused
    // too, since requestClass is then null.
    if (request && &request->soapClass() != requestClass) {
        const soap::SoapClassDesc& given = request->soapClass();
        if (given.name() == op.request)
            throw soap::ESOAPError(QStringLiteral("A operação %1.%2 recebe um %3 de %4, não de %5.")
                                       .arg(module.interfaceName(), operation, op.request,
                                            module.moduleName(), given.module().moduleName()));
        throw soap::ESOAPError(
            QStringLiteral("A operação %1.%2 recebe um %3, não um %4.")
                .arg(module.interfaceName(), operation, op.request, given.name()));
    }

    // A class known only by its place would send or read a record the ERP
    // describes otherwise: such an operation goes nowhere.
    if (!responseClass || !responseClass->isCompleteTree() ||
        (!op.request.isEmpty() && (!requestClass || !requestClass->isCompleteTree())))
        throw soap::ESOAPError(QStringLiteral("A operação %1.%2 ainda não está disponível.")
                                   .arg(module.interfaceName(), operation));

    // Both classes are known to be complete from here on, so responseClass can be dereferenced.
    const soap::SoapPostReply reply = post(module, op, request);
    return soap::wire::readResponse(reply.status, reply.body, *responseClass);
}

QString THTTPRIO::invokeText(const soap::SoapModuleDesc& module, const QString& operation) {
    ClearHeaders clearAfterCall{SOAPHeaders};
    const soap::SoapOperationDesc& op = operationOf(module, operation);
    // Only operations that take no record pass, which is why post() can be given a null request.
    if (!module.answersText(op) || !op.request.isEmpty())
        throw soap::ESOAPError(QStringLiteral("A operação %1.%2 não responde um texto.")
                                   .arg(module.interfaceName(), operation));
    const soap::SoapPostReply reply = post(module, op, nullptr);
    return soap::wire::readTextResponse(reply.status, reply.body,
                                        module.externalName(op.name, op.response));
}

// Keeps the address of the module, which must outlive the interface, and a share of the transport,
// which must not be null because the calls use it unchecked.
SoapInterface::SoapInterface(const soap::SoapModuleDesc& module,
                             std::shared_ptr<THTTPRIO> transport)
    : module_(&module), transport_(std::move(transport)) {}

SoapInterface::~SoapInterface() = default;

std::unique_ptr<TRemotable> SoapInterface::invoke(const QString& operation,
                                                  const TRemotable* request) {
    return transport_->invoke(*module_, operation, request);
}

QString SoapInterface::invokeText(const QString& operation) {
    return transport_->invokeText(*module_, operation);
}

}  // namespace zefra

namespace zefra::soap {

// Drops one trailing underscore, which lets a binding use a word that C++ reserves: "class_"
// becomes "class". Only one goes, so "x__" becomes "x_".
QString xmlElementName(const char* cxxName) {
    QString name = QString::fromLatin1(cxxName);
    if (name.endsWith(QLatin1Char('_'))) name.chop(1);
    return name;
}

}  // namespace zefra::soap
