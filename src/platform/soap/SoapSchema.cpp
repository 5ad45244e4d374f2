/*
 * Holds the run-time description of a SOAP service: its record classes with their ordered
 * elements, its operations, and the addresses and action strings derived from its path. Both
 * constructors check their tables and throw std::logic_error, so the lookups below can rely on
 * them. Classes and modules refer to one another through functions, which are called when a lookup
 * needs the target. The address methods read the SOAP host or base address on each call, so their
 * results follow a change of it.
 */
#include "platform/soap/SoapSchema.h"

#include <set>
#include <stdexcept>

#include "platform/soap/SoapEndpoint.h"
#include "platform/soap/TRemotable.h"

namespace zefra::soap {

SoapClassDesc::SoapClassDesc(SoapModuleRef module, QString name,
                             std::vector<SoapElementDesc> elements, Factory create, bool complete)
    : module_(module),
      name_(std::move(name)),
      elements_(std::move(elements)),
      create_(create),
      complete_(complete) {
    // The nested reference must be set for Object and List elements and for no other kind, and a
    // name may occur once. A Text element with a nested class is refused just like a List without
    // one. The reference is tested here but not called, so descriptions can refer to each other.
    for (int i = 0; i < int(elements_.size()); ++i) {
        const SoapElementDesc& e = elements_[std::size_t(i)];
        const bool needsClass = e.kind == SoapKind::Object || e.kind == SoapKind::List;
        if (needsClass != (e.nested != nullptr) || index_.contains(e.name))
            throw std::logic_error("bad SOAP class description: " +
                                   (name_ + "." + e.name).toStdString());
        // The stored position is the index that the record accessors take, so indexOf() leads
        // straight from an XML name to a field.
        index_.insert(e.name, i);
    }
}

std::unique_ptr<TRemotable> SoapClassDesc::create() const {
    return create_();
}

// Text and Int64 are the kinds that don't count; a class made up of just those, or of no elements,
// gives false.
bool SoapClassDesc::ownsMembers() const {
    for (const SoapElementDesc& e : elements_)
        if (e.kind == SoapKind::Decimal || e.kind == SoapKind::Object || e.kind == SoapKind::List)
            return true;
    return false;
}

bool SoapClassDesc::isCompleteTree() const {
    // Walks the nested classes with an explicit work list instead of recursion.
    std::vector<const SoapClassDesc*> pending{this};
    std::set<const SoapClassDesc*> seen;
    while (!pending.empty()) {
        const SoapClassDesc* cls = pending.back();
        pending.pop_back();
        // A class already seen is skipped; without this, a class that nests itself, directly or
        // through another, would keep the loop running forever.
        if (!seen.insert(cls).second) continue;
        if (!cls->isComplete()) return false;
        for (const SoapElementDesc& e : cls->elements())
            if (e.nested) pending.push_back(&e.nested());
    }
    return true;
}

SoapModuleDesc::SoapModuleDesc(QString moduleName, QString interfaceName, QString path,
                               HeaderScheme headers, ActionForm action, bool hasFactory,
                               std::vector<SoapOperationDesc> operations,
                               std::vector<SoapClassRef> classes,
                               std::vector<SoapNameMapping> nameMappings)
    : moduleName_(std::move(moduleName)),
      interfaceName_(std::move(interfaceName)),
      path_(std::move(path)),
      headers_(headers),
      action_(action),
      hasFactory_(hasFactory),
      operations_(std::move(operations)),
      classes_(std::move(classes)),
      nameMappings_(std::move(nameMappings)) {
    // registeredAction() writes out operations_.front() for a finished action, so an empty list
    // would be undefined there and a second operation would get the first one's action.
    if (action_ == ActionForm::Finished && operations_.size() != 1)
        throw std::logic_error("a finished SOAP action needs exactly one operation: " +
                               moduleName_.toStdString());
}

QString SoapModuleDesc::serviceName() const {
    QString name = interfaceName_;
    if (name.endsWith(QLatin1String("Soap"))) name.chop(4);
    return name;
}

// The pointer refers into operations_, so it is valid while this description lives; an unknown
// name gives nullptr.
const SoapOperationDesc* SoapModuleDesc::operation(const QString& name) const {
    for (const SoapOperationDesc& op : operations_)
        if (op.name == name) return &op;
    return nullptr;
}

std::vector<const SoapClassDesc*> SoapModuleDesc::classes() const {
    std::vector<const SoapClassDesc*> out;
    out.reserve(classes_.size());
    for (SoapClassRef ref : classes_) out.push_back(&ref());
    return out;
}

const SoapClassDesc* SoapModuleDesc::findClass(const QString& name) const {
    for (SoapClassRef ref : classes_)
        if (ref().name() == name) return &ref();
    return nullptr;
}

// A class used in lists by several records is named once: two lists of a class Item give a single
// "ItemArray".
QStringList SoapModuleDesc::arrayTypes() const {
    QStringList out;
    for (SoapClassRef ref : classes_)
        for (const SoapElementDesc& e : ref().elements())
            if (e.kind == SoapKind::List) out << e.nested().name() + QStringLiteral("Array");
    out.removeDuplicates();
    out.sort();
    return out;
}

// Both the operation and the name must match, so a mapping made for one operation leaves the same
// name in another untouched.
QString SoapModuleDesc::externalName(const QString& operation, const QString& name) const {
    for (const SoapNameMapping& m : nameMappings_)
        if (m.operation == operation && m.name == name) return m.element;
    return name;
}

// The mapping itself is the mark of a text answer: a response "string_" with a mapping under this
// operation gives true, while a response naming a record class has none and gives false.
bool SoapModuleDesc::answersText(const SoapOperationDesc& operation) const {
    for (const SoapNameMapping& m : nameMappings_)
        if (m.operation == operation.name && m.name == operation.response) return true;
    return false;
}

QString SoapModuleDesc::namespaceUri() const {
    return QStringLiteral("http://") + soapHost() + path_ + QStringLiteral("?WSDL");
}

QString SoapModuleDesc::headerNamespace() const {
    switch (headers_) {
        case HeaderScheme::Http:
            return QStringLiteral("http://") + soapHost() + path_;
        case HeaderScheme::Https:
            return QStringLiteral("https://") + soapHost() + path_;
        case HeaderScheme::None:
            break;
    }
    return QString();
}

// Trailing slashes of the base are dropped because path_ brings its own leading one, as in
// "/api/v1/geral/produtos/"; otherwise the address would hold a double slash.
QString SoapModuleDesc::serviceAddress() const {
    QString base = soapBaseAddress();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + path_;
}

QString SoapModuleDesc::defaultWsdlLocation() const {
    return serviceAddress() + QStringLiteral("?WSDL");
}

QString SoapModuleDesc::registeredAction() const {
    // The operation name follows "?WSDL" directly, with no separator, in both forms.
    if (action_ == ActionForm::Finished) return namespaceUri() + operations_.front().name;
    return namespaceUri() + QStringLiteral("%operationName%");
}

// Fills the placeholder with the operation name. The finished form brings no placeholder, so there
// the argument has no effect.
QString SoapModuleDesc::soapAction(const QString& operation) const {
    QString action = registeredAction();
    action.replace(QLatin1String("%operationName%"), operation);
    return action;
}

}  // namespace zefra::soap
