#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace zefra {
class TRemotable;
}

namespace zefra::soap {

// What an element of a record holds.
enum class SoapKind {
    Text,     // string
    Int64,    // 64-bit signed integer
    Decimal,  // TXSDecimal, the number kept as text
    Object,   // one record of another class of the same service
    List,     // records of one class of the same service, as an encoded array
};

class SoapClassDesc;
class SoapModuleDesc;
using SoapClassRef = const SoapClassDesc& (*)();
using SoapModuleRef = const SoapModuleDesc& (*)();

struct SoapElementDesc {
    QString name;  // the XML element name
    SoapKind kind;
    bool required;                  // written always; optional ones only when set
    SoapClassRef nested = nullptr;  // the class of an Object or List element
};

// One record class of a service: its elements in the order they travel.
// An incomplete class holds only the elements known without the service's
// published description (those its place and its neighbours name): the
// wire writer and reader serve it, but no operation over it goes out.
class SoapClassDesc {
public:
    using Factory = std::unique_ptr<TRemotable> (*)();

    SoapClassDesc(SoapModuleRef module, QString name, std::vector<SoapElementDesc> elements,
                  Factory create, bool complete = true);

    const QString& name() const { return name_; }
    const SoapModuleDesc& module() const { return module_(); }
    const std::vector<SoapElementDesc>& elements() const { return elements_; }
    const SoapElementDesc& element(int index) const { return elements_[std::size_t(index)]; }
    int size() const { return int(elements_.size()); }
    // Index of the element of that XML name; -1 when the class has none.
    int indexOf(const QString& xmlName) const { return index_.value(xmlName, -1); }
    // A new, empty record of this class (of its typed class).
    std::unique_ptr<TRemotable> create() const;
    // Whether the record owns objects, decimals or lists.
    bool ownsMembers() const;
    // Whether every element of the class is known.
    bool isComplete() const { return complete_; }
    // Whether the class and every class nested in it, at any depth, are complete.
    bool isCompleteTree() const;

private:
    SoapModuleRef module_;
    QString name_;
    std::vector<SoapElementDesc> elements_;
    QHash<QString, int> index_;
    Factory create_;
    bool complete_;
};

// In which scheme a service's key headers are qualified.
enum class HeaderScheme { None, Http, Https };
// How a service registered its SOAP action: with the operation-name
// placeholder, or written out for its only operation.
enum class ActionForm { Placeholder, Finished };

struct SoapOperationDesc {
    QString name;
    QString request;   // class name, empty for an operation without a request
    QString response;  // class name; of an operation answering text, its return value's name
    // The operation changes ERP data (includes, alters, deletes, posts): it
    // goes out once, on a new connection, so the transport never resends it.
    bool changesData = false;
};

// A name that cannot serve as a C++ name travels under another one: the
// return value `string_` of an operation travels as the element "string".
struct SoapNameMapping {
    QString operation;
    QString name;     // the C++ name, with its trailing underscore
    QString element;  // the XML element name
};

// The registration data of one service binding. An operation that answers
// text rather than a record names its return value as response and has a
// name mapping for it.
class SoapModuleDesc {
public:
    SoapModuleDesc(QString moduleName, QString interfaceName, QString path, HeaderScheme headers,
                   ActionForm action, bool hasFactory, std::vector<SoapOperationDesc> operations,
                   std::vector<SoapClassRef> classes,
                   std::vector<SoapNameMapping> nameMappings = {});

    const QString& moduleName() const { return moduleName_; }        // "SOAPProdutosCadastro"
    const QString& interfaceName() const { return interfaceName_; }  // "ProdutosCadastroSoap"
    QString serviceName() const;                                     // "ProdutosCadastro"
    const QString& path() const { return path_; }                    // "/api/v1/geral/produtos/"
    HeaderScheme headerScheme() const { return headers_; }
    ActionForm actionForm() const { return action_; }
    bool hasFactory() const { return hasFactory_; }
    const std::vector<SoapOperationDesc>& operations() const { return operations_; }
    const SoapOperationDesc* operation(const QString& name) const;
    // Every class of the service, in declaration order (complete or not).
    std::vector<const SoapClassDesc*> classes() const;
    const SoapClassDesc* findClass(const QString& name) const;
    // The array types the service's lists travel as ("<class>Array"), sorted.
    QStringList arrayTypes() const;
    const std::vector<SoapNameMapping>& nameMappings() const { return nameMappings_; }
    // The element a C++ name of an operation travels as (the name itself unless mapped).
    QString externalName(const QString& operation, const QString& name) const;
    // Whether the operation answers text (a mapped return value) rather than a record.
    bool answersText(const SoapOperationDesc& operation) const;

    // These follow the ERP base address in force at the time of the call.
    QString namespaceUri() const;         // "http://" + host + path + "?WSDL"
    QString headerNamespace() const;      // scheme + host + path; empty without headers
    QString serviceAddress() const;       // base address + path
    QString defaultWsdlLocation() const;  // service address + "?WSDL"
    QString registeredAction() const;     // as registered (placeholder or finished)
    QString soapAction(const QString& operation) const;

private:
    QString moduleName_;
    QString interfaceName_;
    QString path_;
    HeaderScheme headers_;
    ActionForm action_;
    bool hasFactory_;
    std::vector<SoapOperationDesc> operations_;
    std::vector<SoapClassRef> classes_;
    std::vector<SoapNameMapping> nameMappings_;
};

}  // namespace zefra::soap
