/*
 * Turns records into SOAP request envelopes and replies back into records, driven by the class
 * descriptions rather than by code per service. writeRequest() builds the document and hands the
 * request to writeRecord(), which recurses through nested objects and lists. Both readers first
 * pass the reply through responseElement(), which sorts out faults, HTTP errors and malformed
 * bodies; readResponse() then fills a new record with readRecord(), while readTextResponse() takes
 * the text of one element. Reading compares local names, so the prefixes a server chooses don't
 * matter.
 */
#include "platform/soap/SoapWireForm.h"

#include "platform/soap/SoapEndpoint.h"

#include <QRegularExpression>
#include <pugixml.hpp>
#include <string>

#include "platform/soap/SoapErrors.h"

namespace zefra::soap::wire {

namespace {

// Bound to the service namespace on the operation element in writeRequest(); type names built with
// it resolve only inside that element.
constexpr const char* kServicePrefix = "NS1";

std::string utf8(const QString& text) {
    return text.toStdString();
}

QString fromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

// The qualified type name for xsi:type and array types: a class Item becomes "NS1:Item".
std::string serviceType(const QString& className) {
    return std::string(kServicePrefix) + ":" + utf8(className);
}

void setNil(pugi::xml_node node) {
    node.append_attribute("xsi:nil") = "true";
}

// Writes the record's type and elements into a node the caller has already created and named.
// Elements go out in the order of the class description, and nested records come back through this
// function.
void writeRecord(pugi::xml_node node, const TRemotable& record) {
    const SoapClassDesc& cls = record.soapClass();
    node.append_attribute("xsi:type") = serviceType(cls.name()).c_str();
    for (int i = 0; i < cls.size(); ++i) {
        const SoapElementDesc& e = cls.element(i);
        // A required element is written even when unset: a missing decimal or object then travels
        // as nil, a list without records as an empty array. An unset optional element is left out
        // altogether.
        if (!e.required && !record.isSpecified(i)) continue;
        pugi::xml_node child = node.append_child(utf8(e.name).c_str());
        switch (e.kind) {
            case SoapKind::Text:
                child.append_attribute("xsi:type") = "xsd:string";
                child.text().set(utf8(record.textAt(i)).c_str());
                break;
            case SoapKind::Int64:
                child.append_attribute("xsi:type") = "xsd:long";
                child.text().set(std::to_string(record.int64At(i)).c_str());
                break;
            case SoapKind::Decimal:
                // The number travels as the text it is kept in, so no digits are lost to a
                // floating-point conversion.
                if (const TXSDecimal* d = record.decimalAt(i)) {
                    child.append_attribute("xsi:type") = "xsd:decimal";
                    child.text().set(utf8(d->DecimalString).c_str());
                } else {
                    setNil(child);
                }
                break;
            case SoapKind::Object:
                // No xsi:type is set here because the nested writeRecord() call adds it to the
                // child.
                if (const TRemotable* o = record.objectAt(i))
                    writeRecord(child, *o);
                else
                    setNil(child);
                break;
            case SoapKind::List: {
                const TRemotable::Items& items = record.listAt(i);
                child.append_attribute("xsi:type") = "SOAP-ENC:Array";
                // The array type carries the record count: three records of class Item give
                // "NS1:Item[3]", an empty list "NS1:Item[0]". The count must match the item
                // elements written below, and every entry must be non-null since it is
                // dereferenced.
                const std::string arrayType =
                    serviceType(e.nested().name()) + "[" + std::to_string(items.size()) + "]";
                child.append_attribute("SOAP-ENC:arrayType") = arrayType.c_str();
                for (const auto& item : items) writeRecord(child.append_child(kItemElement), *item);
                break;
            }
        }
    }
}

// Collects the output of pugixml, which may hand over a document in several pieces, so each call
// appends.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

// Strips the namespace prefix: "SOAP-ENV:Body" has its colon at 8, so the name from 9 on, "Body",
// is returned. A name without a colon comes back whole.
QString localName(const pugi::xml_node& node) {
    const QString name = fromUtf8(node.name());
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

// Gives the first match among the direct children, or an empty node. An empty pugixml node can be
// queried further and yields no children, so callers may chain textOf() or firstElement() on the
// result.
pugi::xml_node childByLocalName(const pugi::xml_node& parent, const QString& name) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && localName(c) == name) return c;
    return {};
}

// Skips whitespace text and comments, which pugixml may hold as sibling nodes.
pugi::xml_node firstElement(const pugi::xml_node& parent) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) return c;
    return {};
}

// Accepts the attribute under any prefix, and the first one found decides. Values are trimmed, so
// " 1 " counts as nil, while "false" or "0" marks an ordinary element.
bool isNil(const pugi::xml_node& node) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const QString name = fromUtf8(a.name());
        if (name == QLatin1String("nil") || name.endsWith(QLatin1String(":nil"))) {
            const QString v = fromUtf8(a.value()).trimmed();
            return v == QLatin1String("true") || v == QLatin1String("1");
        }
    }
    return false;
}

// Every text piece of the element, so entities and CDATA sections join up.
QString textOf(const pugi::xml_node& node) {
    QString out;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += fromUtf8(c.value());
    return out;
}

QString invalidReply(const QString& detail) {
    return QStringLiteral("Resposta inválida do serviço SOAP da %1: %2")
        .arg(soapPeerName(), detail);
}

bool hasElementChild(const pugi::xml_node& node) {
    return bool(firstElement(node));
}

// An XML decimal: digits with an optional sign, "." and exponent.
bool isXmlDecimal(const QString& text) {
    // Accepts "12", "-1.", ".5" and "1e3"; refuses a lone ".", a decimal comma as in "1,5", and
    // words such as "INF". Empty text doesn't match either, so readRecord() tests for it first.
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    return decimal.match(text).hasMatch();
}

// Fills the record from the children of the node in whatever order they arrive, since each is
// looked up by name. It throws at the first element of the wrong kind, which can leave the record
// partly filled; the callers here own that record and drop it as the exception passes.
void readRecord(const pugi::xml_node& node, TRemotable& record) {
    const SoapClassDesc& cls = record.soapClass();
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const int i = cls.indexOf(localName(c));
        // A nil element is passed over before any setter runs, so the record keeps the state it
        // had from creation.
        if (i < 0 || isNil(c)) continue;  // elements of later revisions are left aside
        const SoapElementDesc& e = cls.element(i);
        // Builds the error without throwing it; the cases below throw the result.
        const auto wrongKind = [&](const QString& what, const QString& text) {
            return ESOAPError(invalidReply(QStringLiteral("o elemento %1.%2 não é %3 (\"%4\").")
                                               .arg(cls.name(), e.name, what, text)));
        };
        const bool isValue =
            e.kind == SoapKind::Text || e.kind == SoapKind::Int64 || e.kind == SoapKind::Decimal;
        // textOf() sees just the direct text of an element, so without this check a record inside
        // an Int64 element would read as empty text and silently become 0.
        if (isValue && hasElementChild(c))
            throw ESOAPError(invalidReply(
                QStringLiteral("o elemento %1.%2 traz um registro onde se espera um valor.")
                    .arg(cls.name(), e.name)));
        // Whitespace between child elements is normal layout, hence the trim; any other text would
        // be lost without notice.
        if (!isValue && !textOf(c).trimmed().isEmpty())
            throw ESOAPError(
                invalidReply(QStringLiteral("o elemento %1.%2 traz um texto onde se espera %3.")
                                 .arg(cls.name(), e.name,
                                      e.kind == SoapKind::List ? QStringLiteral("uma lista")
                                                               : QStringLiteral("um registro"))));
        switch (e.kind) {
            case SoapKind::Text:
                // Text is kept untrimmed, unlike the numbers below, because its spaces may be part
                // of the value.
                record.setTextAt(i, textOf(c));
                break;
            case SoapKind::Int64: {
                const QString text = textOf(c).trimmed();
                bool ok = true;
                // Empty text reads as 0 and leaves ok true. " 42 " gives 42, while "4.0" or a
                // number beyond 64 bits clears ok and is refused rather than cut down.
                const qint64 value = text.isEmpty() ? 0 : text.toLongLong(&ok);
                if (!ok) throw wrongKind(QStringLiteral("um número inteiro"), text);
                record.setInt64At(i, value);
                break;
            }
            case SoapKind::Decimal: {
                const QString text = textOf(c).trimmed();
                // Empty text is let through and gives a decimal holding an empty string.
                if (!text.isEmpty() && !isXmlDecimal(text))
                    throw wrongKind(QStringLiteral("um número decimal"), text);
                record.setDecimalAt(i, std::make_unique<TXSDecimal>(text));
                break;
            }
            case SoapKind::Object: {
                // The nested record is filled before it is handed over, so an error inside it
                // never leaves a half-read object in the parent.
                std::unique_ptr<TRemotable> object = e.nested().create();
                readRecord(c, *object);
                record.setObjectAt(i, std::move(object));
                break;
            }
            case SoapKind::List: {
                TRemotable::Items items;
                for (pugi::xml_node item = c.first_child(); item; item = item.next_sibling()) {
                    // Nil entries are dropped, so the list can be shorter than the array that was
                    // sent. The names of the entries are not checked, and each is read as the
                    // nested class of this element.
                    if (item.type() != pugi::node_element || isNil(item)) continue;
                    // The list owns the record before it is read, so an exception frees it
                    // together with the earlier ones.
                    items.push_back(e.nested().create());
                    readRecord(item, *items.back());
                }
                record.setListAt(i, std::move(items));
                break;
            }
        }
    }
}

// pugixml reads UTF-8 and UTF-16 on its own; a reply declared as Latin-1
// is read as such.
pugi::xml_encoding encodingOf(const QByteArray& body) {
    static const QRegularExpression declared(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    // The declaration stands at the start, so 200 bytes are enough to look at. Decoding them as
    // Latin-1 maps every byte to one character, so it can't fail whatever the real encoding is.
    const QRegularExpressionMatch m = declared.match(QString::fromLatin1(body.left(200)));
    if (m.hasMatch()) {
        const QString enc = m.captured(1).toLower();
        if (enc == QLatin1String("iso-8859-1") || enc == QLatin1String("latin1") ||
            enc == QLatin1String("windows-1252"))
            return pugi::encoding_latin1;
    }
    // Without a declared Latin-1 name the choice is left to pugixml.
    return pugi::encoding_auto;
}

QString httpErrorText(int status) {
    return QStringLiteral("Resposta inesperada do serviço SOAP da %1 (HTTP %2).")
        .arg(soapPeerName())
        .arg(status);
}

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

}  // namespace

// Appends the parts in the order they must stand in the envelope: the optional header, then the
// body with its one operation element.
QByteArray writeRequest(const SoapModuleDesc& module, const SoapOperationDesc& operation,
                        const TRemotable* request,
                        const std::vector<std::shared_ptr<TSOAPHeader>>& headers) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";

    pugi::xml_node envelope = doc.append_child("SOAP-ENV:Envelope");
    envelope.append_attribute("xmlns:SOAP-ENV") = kEnvelopeNs;
    envelope.append_attribute("xmlns:xsd") = kXsdNs;
    envelope.append_attribute("xmlns:xsi") = kXsiNs;
    envelope.append_attribute("xmlns:SOAP-ENC") = kEncodingNs;

    // The header element is left out when there is nothing to put in it.
    if (!headers.empty()) {
        pugi::xml_node header = envelope.append_child("SOAP-ENV:Header");
        for (const auto& h : headers) {
            pugi::xml_node e = header.append_child(utf8(h->elementName()).c_str());
            const QString ns = h->headerNamespace();
            // The default namespace covers this header entry alone. With an empty namespace the
            // entry stays unqualified, as the envelope declares no default one.
            if (!ns.isEmpty()) e.append_attribute("xmlns") = utf8(ns).c_str();
            e.text().set(utf8(h->Value).c_str());
        }
    }

    pugi::xml_node body = envelope.append_child("SOAP-ENV:Body");
    body.append_attribute("SOAP-ENV:encodingStyle") = kEncodingNs;
    pugi::xml_node op =
        body.append_child((std::string(kServicePrefix) + ":" + utf8(operation.name)).c_str());
    // Declares the prefix on the very element that uses it, which XML allows, and keeps it in
    // scope for the xsi:type values of the records below.
    op.append_attribute((std::string("xmlns:") + kServicePrefix).c_str()) =
        utf8(module.namespaceUri()).c_str();
    // The part has no prefix and is named after the class of the record actually passed, not after
    // operation.request.
    if (request) writeRecord(op.append_child(utf8(request->soapClass().name()).c_str()), *request);

    StringWriter writer;
    // The raw format adds no indentation or line breaks. The no-declaration flag stops pugixml
    // from adding a default declaration; the node appended above is still written.
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray::fromStdString(writer.out);
}

QByteArray soapActionHeader(const SoapModuleDesc& module, const QString& operation) {
    // For an action ending in "?WSDLGetVersion" the closing quote follows "GetVersion"; the quotes
    // are part of the header value.
    return '"' + module.soapAction(operation).toUtf8() + '"';
}

namespace {

// Parses a reply and returns its operation response element (the first child
// of the body), raising the fault, HTTP and form errors readResponse() names.
pugi::xml_node responseElement(pugi::xml_document& doc, int httpStatus, const QByteArray& body) {
    // The extra flag keeps whitespace that is the sole content of an element, so a text value of a
    // single space isn't read as empty. The returned node points into doc, which the caller must
    // keep alive while using it.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(body.constData(), std::size_t(body.size()),
                        pugi::parse_default | pugi::parse_ws_pcdata_single, encodingOf(body));
    pugi::xml_node envelope = doc.document_element();
    if (!parsed || localName(envelope) != QLatin1String("Envelope")) {
        // The HTTP status goes first here: an HTML error page sent with status 502 is reported as
        // an HTTP error, not as bad XML.
        if (!isSuccess(httpStatus)) throw ESOAPHttpError(httpStatus, httpErrorText(httpStatus));
        if (parsed) throw ESOAPError(invalidReply(QStringLiteral("não é um envelope SOAP.")));
        if (body.trimmed().isEmpty())
            throw ESOAPError(invalidReply(QStringLiteral("a resposta veio vazia.")));
        // Separates plain text, or markup without a root element, from XML that breaks off or is
        // malformed.
        if (!body.trimmed().startsWith('<') || parsed.status == pugi::status_no_document_element)
            throw ESOAPError(invalidReply(QStringLiteral("o conteúdo não é XML.")));
        // A reply cut short fails where the text ends.
        if (parsed.offset >= body.size() - 1)
            throw ESOAPError(invalidReply(QStringLiteral("a resposta chegou incompleta.")));
        // In a reply of 500 bytes, a parse error at offset 499 or later has been reported above as
        // incomplete; one at offset 120 ends here and names that position.
        throw ESOAPError(
            invalidReply(QStringLiteral("o conteúdo não é um XML válido (erro na posição %1).")
                             .arg(qlonglong(parsed.offset))));
    }
    // A missing Body gives an empty node, so first is empty too and the case ends in the
    // empty-body error below.
    pugi::xml_node soapBody = childByLocalName(envelope, QStringLiteral("Body"));
    pugi::xml_node first = firstElement(soapBody);
    // Must come before the status check: SOAP 1.1 faults over HTTP arrive with status 500, and the
    // fault text would otherwise be replaced by a bare HTTP error.
    if (first && localName(first) == QLatin1String("Fault")) {
        throw ESOAPFault(textOf(childByLocalName(first, QStringLiteral("faultcode"))).trimmed(),
                         textOf(childByLocalName(first, QStringLiteral("faultstring"))).trimmed());
    }
    // Reached by a proper envelope without a fault; a status outside 200 to 299 still rejects it,
    // even if the body holds a response.
    if (!isSuccess(httpStatus)) throw ESOAPHttpError(httpStatus, httpErrorText(httpStatus));
    if (!first) throw ESOAPError(invalidReply(QStringLiteral("o corpo da resposta está vazio.")));
    return first;
}

}  // namespace

std::unique_ptr<TRemotable> readResponse(int httpStatus, const QByteArray& body,
                                         const SoapClassDesc& responseClass) {
    pugi::xml_document doc;
    const pugi::xml_node first = responseElement(doc, httpStatus, body);
    std::unique_ptr<TRemotable> result = responseClass.create();
    // Takes the first element inside the response as the part, without checking its name. If there
    // is none, or it is nil, the caller gets the new record as created, not a null pointer.
    if (pugi::xml_node part = firstElement(first); part && !isNil(part)) readRecord(part, *result);
    return result;
}

// returnElement is compared with names in the XML, so a mapped return value must be passed as
// "string", not "string_".
QString readTextResponse(int httpStatus, const QByteArray& body, const QString& returnElement) {
    pugi::xml_document doc;
    const pugi::xml_node first = responseElement(doc, httpStatus, body);
    // Unlike the record reader, this one looks the part up by name, so other elements may stand
    // before it.
    const pugi::xml_node part = childByLocalName(first, returnElement);
    if (!part)
        throw ESOAPError(invalidReply(
            QStringLiteral("falta o elemento %1 em %2.").arg(returnElement, localName(first))));
    if (hasElementChild(part))
        throw ESOAPError(
            invalidReply(QStringLiteral("o elemento %1 traz um registro onde se espera um texto.")
                             .arg(returnElement)));
    // A nil element gives an empty string whatever text it holds; other text is returned
    // untrimmed.
    return isNil(part) ? QString() : textOf(part);
}

}  // namespace zefra::soap::wire
