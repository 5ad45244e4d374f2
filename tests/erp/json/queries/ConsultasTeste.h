#pragma once

#include <QStringList>
#include <ostream>
#include <vector>

#include "core/UDMGlobals.h"
#include "erp/json/OmieTestEnv.h"
#include "erpsim/ConsultaRoutes.h"

// Readable texts in failure messages.
#ifndef ZEFRA_TEST_PRINTTO_QSTRING
#define ZEFRA_TEST_PRINTTO_QSTRING
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
#endif
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace zefra::test {

// The simulator answering as the ERP does, an account selected, and the
// requests it received in the form the tests compare.
class ConsultasTeste {
public:
    static inline const QString kKey = QStringLiteral("KEY-LOJA-01");
    static inline const QString kSecret = QStringLiteral("segredo-loja");

    ConsultasTeste() : savedKey_(pubAPP_KEY), savedSecret_(pubAPP_SECRET) {
        erpsim::addQueryRoutes(env.sim);
        pubAPP_KEY = kKey;
        pubAPP_SECRET = kSecret;
    }
    ~ConsultasTeste() {
        pubAPP_KEY = savedKey_;
        pubAPP_SECRET = savedSecret_;
    }

    // "call param" of each request, the parameter object compact as received.
    QStringList sent() const {
        QStringList out;
        for (const erpsim::RecordedRequest& r : env.sim.requests())
            out << r.call + QLatin1Char(' ') +
                       (r.param ? QString::fromUtf8(r.param->toJson()) : QString());
        return out;
    }
    // The parameter objects alone.
    QStringList params() const {
        QStringList out;
        for (const erpsim::RecordedRequest& r : env.sim.requests())
            out << (r.param ? QString::fromUtf8(r.param->toJson()) : QString());
        return out;
    }
    // One member of every request's parameter object, as text.
    QStringList param(const char* name) const {
        QStringList out;
        for (const erpsim::RecordedRequest& r : env.sim.requests()) {
            const JsonValue* v = r.param ? r.param->member(QLatin1String(name)) : nullptr;
            out << (v ? (v->isScalar() ? v->text() : QString::fromUtf8(v->toJson()))
                      : QStringLiteral("<none>"));
        }
        return out;
    }
    std::vector<erpsim::RecordedRequest> requests() const { return env.sim.requests(); }

    OmieTestEnv env;

private:
    QString savedKey_;
    QString savedSecret_;
};

// An empty list of records that the simulator pages as the ERP does.
inline erpsim::PagedList lista(const char* member,
                               erpsim::PagingStyle style = erpsim::PagingStyle::Pagina) {
    erpsim::PagedList list;
    list.recordsMember = QString::fromUtf8(member);
    list.style = style;
    return list;
}

// The values of one field over every record, in the dataset's order.
inline QStringList coluna(TClientDataSet& ds, const QString& field) {
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next()) out << fCDSValor(&ds, field);
    ds.First();
    return out;
}

inline QStringList campos(const TClientDataSet& ds) {
    QStringList out;
    for (int i = 0; i < ds.FieldCount(); ++i) out << ds.Fields(i).FieldName();
    return out;
}

}  // namespace zefra::test
