#pragma once

// The typed record classes of the service bindings are written as data: one
// field list per class, from which both the typed accessors (here) and the
// class description that the serialiser and the reply parser read (in the
// binding's .cpp) are made. A misspelt element name therefore fails to
// compile in the caller, and accessors and description can never disagree.
//
// A field list names, in the order the elements travel:
//   #define ZEFRA_FIELDS_<module>_<class>(F) F(kind, Req|Opt, element, class-or-_) ...
// kind is Text, Int64, Decimal, Object or List; the last argument names the
// element class of an Object or List (of the same service), "_" otherwise.
// An element or class whose name cannot be a C++ name carries a trailing
// underscore ("string_" travels as "string", class "compl_" as "compl").
//
// Each binding header defines ZEFRA_SOAP_MODULE as its namespace name before
// using these macros (and undefines it at the end).

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "platform/soap/SoapInterface.h"
#include "platform/soap/SoapSchema.h"
#include "platform/soap/THTTPRIO.h"
#include "platform/soap/TRemotable.h"
#include "platform/soap/TSOAPHeader.h"
#include "platform/soap/TXSDecimal.h"

#define ZEFRA_SOAP_PASTE3_(a, b, c) a##_##b##_##c
#define ZEFRA_SOAP_PASTE3(a, b, c) ZEFRA_SOAP_PASTE3_(a, b, c)
#define ZEFRA_SOAP_PASTE2_(a, b) a##_##b
#define ZEFRA_SOAP_PASTE2(a, b) ZEFRA_SOAP_PASTE2_(a, b)
// The field list of a class, and the operation list, of the current binding.
#define ZEFRA_SOAP_FIELDS(cls) ZEFRA_SOAP_PASTE3(ZEFRA_FIELDS, ZEFRA_SOAP_MODULE, cls)
#define ZEFRA_SOAP_OPS ZEFRA_SOAP_PASTE2(ZEFRA_OPS, ZEFRA_SOAP_MODULE)

// A class of the current binding, qualified so that an element named like
// its class ("info" of class info) does not hide the type.
#define ZEFRA_SOAP_T(cls) ::zefra::ZEFRA_SOAP_MODULE::cls

// --- declarations ---------------------------------------------------------

#define ZEFRA_SOAP_INDEX(kind, req, name, cls) k_##name,

#define ZEFRA_SOAP_SPECIFIED_Req(name)
#define ZEFRA_SOAP_SPECIFIED_Opt(name) \
    bool name##_Specified() const {    \
        return isSpecified(k_##name);  \
    }

#define ZEFRA_SOAP_ACCESSOR_Text(name, cls)    \
    const QString& name() const {              \
        return textAt(k_##name);               \
    }                                          \
    void Set##name(QString value) {            \
        setTextAt(k_##name, std::move(value)); \
    }

#define ZEFRA_SOAP_ACCESSOR_Int64(name, cls) \
    qint64 name() const {                    \
        return int64At(k_##name);            \
    }                                        \
    void Set##name(qint64 value) {           \
        setInt64At(k_##name, value);         \
    }

#define ZEFRA_SOAP_ACCESSOR_Decimal(name, cls)                   \
    ::zefra::TXSDecimal* name() const {                          \
        return decimalAt(k_##name);                              \
    }                                                            \
    void Set##name(std::unique_ptr<::zefra::TXSDecimal> value) { \
        setDecimalAt(k_##name, std::move(value));                \
    }

#define ZEFRA_SOAP_ACCESSOR_Object(name, cls)                  \
    ZEFRA_SOAP_T(cls) * name() const {                         \
        return typedObject<ZEFRA_SOAP_T(cls)>(k_##name);       \
    }                                                          \
    void Set##name(std::unique_ptr<ZEFRA_SOAP_T(cls)> value) { \
        setObjectAt(k_##name, std::move(value));               \
    }

#define ZEFRA_SOAP_ACCESSOR_List(name, cls)                                 \
    ::zefra::SoapList<ZEFRA_SOAP_T(cls)> name() const {                     \
        return ::zefra::SoapList<ZEFRA_SOAP_T(cls)>(listAt(k_##name));      \
    }                                                                       \
    void Set##name(std::vector<std::unique_ptr<ZEFRA_SOAP_T(cls)>> value) { \
        Items items;                                                        \
        for (auto& item : value) items.push_back(std::move(item));          \
        setListAt(k_##name, std::move(items));                              \
    }                                                                       \
    ZEFRA_SOAP_T(cls) & Add##name() {                                       \
        return static_cast<ZEFRA_SOAP_T(cls)&>(appendTo(k_##name));         \
    }

#define ZEFRA_SOAP_ACCESSOR(kind, req, name, cls) \
    ZEFRA_SOAP_ACCESSOR_##kind(name, cls) ZEFRA_SOAP_SPECIFIED_##req(name)

// The typed record class <cls> of the current binding.
#define ZEFRA_SOAP_RECORD(cls)                                                 \
    class cls : public ::zefra::TRemotable {                                   \
    public:                                                                    \
        enum : int { ZEFRA_SOAP_FIELDS(cls)(ZEFRA_SOAP_INDEX) kElementCount }; \
        cls();                                                                 \
        static const ::zefra::soap::SoapClassDesc& descriptor();               \
        ZEFRA_SOAP_FIELDS(cls)(ZEFRA_SOAP_ACCESSOR)                            \
    };

// The key and secret headers of the current binding, in its header namespace.
#define ZEFRA_SOAP_HEADERS()                                                     \
    class APP_KEY : public ::zefra::TSOAPHeader {                                \
    public:                                                                      \
        APP_KEY() : TSOAPHeader(QStringLiteral("app_key"), &soapModule) {}       \
    };                                                                           \
    class APP_SECRET : public ::zefra::TSOAPHeader {                             \
    public:                                                                      \
        APP_SECRET() : TSOAPHeader(QStringLiteral("app_secret"), &soapModule) {} \
    };

// One typed operation of the service interface: ZEFRA_OPS_<module>(OP) lists
// OP(operation, request class, response class).
#define ZEFRA_SOAP_OPERATION(op, req, resp)                                     \
    std::unique_ptr<ZEFRA_SOAP_T(resp)> op(const ZEFRA_SOAP_T(req) & request) { \
        return invokeAs<ZEFRA_SOAP_T(resp)>(QStringLiteral(#op), request);      \
    }

// The service interface <iface>, bound to a transport by its factory.
#define ZEFRA_SOAP_INTERFACE(iface)                                  \
    class iface : public ::zefra::SoapInterface {                    \
    public:                                                          \
        explicit iface(std::shared_ptr<::zefra::THTTPRIO> transport) \
            : SoapInterface(soapModule(), std::move(transport)) {}   \
        ZEFRA_SOAP_OPS(ZEFRA_SOAP_OPERATION)                         \
    };

// An operation that takes nothing and answers text: ZEFRA_TEXT_OPS_<module>(OP)
// lists OP(operation, return name).
#define ZEFRA_SOAP_TEXT_OPS ZEFRA_SOAP_PASTE2(ZEFRA_TEXT_OPS, ZEFRA_SOAP_MODULE)
#define ZEFRA_SOAP_TEXT_OPERATION(op, ret)      \
    QString op() {                              \
        return invokeText(QStringLiteral(#op)); \
    }

// A service interface that also has operations answering text.
#define ZEFRA_SOAP_INTERFACE_WITH_TEXT(iface)                        \
    class iface : public ::zefra::SoapInterface {                    \
    public:                                                          \
        explicit iface(std::shared_ptr<::zefra::THTTPRIO> transport) \
            : SoapInterface(soapModule(), std::move(transport)) {}   \
        ZEFRA_SOAP_OPS(ZEFRA_SOAP_OPERATION)                         \
        ZEFRA_SOAP_TEXT_OPS(ZEFRA_SOAP_TEXT_OPERATION)               \
    };

// The factory Get<iface> of a binding whose service the program calls.
#define ZEFRA_SOAP_FACTORY(iface)                                                            \
    inline std::unique_ptr<iface> Get##iface(                                                \
        bool UseWSDL = false, const QString& Addr = QString(),                               \
        std::shared_ptr<::zefra::THTTPRIO> HTTPRIO = nullptr) {                              \
        return ::zefra::bindService<iface>(soapModule(), UseWSDL, Addr, std::move(HTTPRIO)); \
    }

// --- definitions (in the binding's .cpp) ----------------------------------

#define ZEFRA_SOAP_REQUIRED_Req true
#define ZEFRA_SOAP_REQUIRED_Opt false
#define ZEFRA_SOAP_NESTED_Text(cls) nullptr
#define ZEFRA_SOAP_NESTED_Int64(cls) nullptr
#define ZEFRA_SOAP_NESTED_Decimal(cls) nullptr
#define ZEFRA_SOAP_NESTED_Object(cls) &ZEFRA_SOAP_T(cls)::descriptor
#define ZEFRA_SOAP_NESTED_List(cls) &ZEFRA_SOAP_T(cls)::descriptor

#define ZEFRA_SOAP_ELEMENT(kind, req, name, cls)                                             \
    ::zefra::soap::SoapElementDesc{::zefra::soap::xmlElementName(#name),                     \
                                   ::zefra::soap::SoapKind::kind, ZEFRA_SOAP_REQUIRED_##req, \
                                   ZEFRA_SOAP_NESTED_##kind(cls)},

#define ZEFRA_SOAP_DEFINE_AS(cls, complete)                                                   \
    const ::zefra::soap::SoapClassDesc& cls::descriptor() {                                   \
        static const ::zefra::soap::SoapClassDesc desc(                                       \
            &soapModule, ::zefra::soap::xmlElementName(#cls),                                 \
            {ZEFRA_SOAP_FIELDS(cls)(ZEFRA_SOAP_ELEMENT)},                                     \
            []() -> std::unique_ptr<::zefra::TRemotable> { return std::make_unique<cls>(); }, \
            complete);                                                                        \
        return desc;                                                                          \
    }                                                                                         \
    cls::cls() : ::zefra::TRemotable(descriptor()) {}

// A class whose every element is known.
#define ZEFRA_SOAP_DEFINE(cls) ZEFRA_SOAP_DEFINE_AS(cls, true)
// A class known only by its place in the service: the elements its field list
// holds are those its neighbours name, so no operation over it goes out.
#define ZEFRA_SOAP_DEFINE_INCOMPLETE(cls) ZEFRA_SOAP_DEFINE_AS(cls, false)

#define ZEFRA_SOAP_CLASS_REF(cls) &ZEFRA_SOAP_T(cls)::descriptor,

namespace zefra::soap {
// The XML name of an element: its C++ name without a trailing underscore.
QString xmlElementName(const char* cxxName);
}  // namespace zefra::soap
