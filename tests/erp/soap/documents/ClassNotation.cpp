/*
 * Turns a written field list and a SOAP class descriptor into the same ExpectedElement records, so
 * that the two can be compared. The list is read token by token; names wait in a pending list
 * until a kind or a class tells what they are. Text that does not fit the notation throws
 * std::invalid_argument with the place where reading stopped.
 */
#include "erp/soap/documents/ClassNotation.h"

#include <QRegularExpression>
#include <stdexcept>

namespace zefra::test {

namespace {

// "a.b.C" gives "C". Without a dot lastIndexOf returns -1, so the whole name is kept.
QString unqualified(const QString& name) {
    return name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
}

bool has(const QRegularExpressionMatch& m, int group) {
    return m.capturedStart(group) != -1;
}

// Decimal needs no test of its own, as the token pattern lets only three words through.
soap::SoapKind kindOf(const QString& word) {
    if (word == QLatin1String("text")) return soap::SoapKind::Text;
    if (word == QLatin1String("Int64")) return soap::SoapKind::Int64;
    return soap::SoapKind::Decimal;
}

}  // namespace

std::vector<ExpectedElement> expandNotation(const QString& list) {
    // 1-2: (`cls`) or (`cls`[]); 3-5: `name`, [] and ?; 6: a kind; 7: a separator; 8: blanks.
    static const QRegularExpression token(QStringLiteral(
        R"(\(`([^`]+)`(\[\])?\)|`([^`]+)`(\[\])?(\?)?|\b(text|Int64|decimal)\b|([,;])|(\s+))"));
    struct Pending {
        QString name;
        bool optional;
    };
    std::vector<ExpectedElement> out;
    std::vector<Pending> pending;
    bool afterName = false;
    auto bad = [&](qsizetype at) {
        return std::invalid_argument("unreadable field list at: " + list.mid(at, 40).toStdString());
    };
    auto attach = [&](const QString& cls, bool isList, qsizetype at) {
        // A class describes exactly one name, so two waiting names are refused here.
        if (pending.size() != 1) throw bad(at);
        out.push_back({pending[0].name, isList ? soap::SoapKind::List : soap::SoapKind::Object,
                       !pending[0].optional, unqualified(cls)});
        pending.clear();
    };
    qsizetype pos = 0;
    while (pos < list.size()) {
        // Anchored at pos; otherwise the match would skip unreadable text and find the next token.
        const QRegularExpressionMatch m =
            token.match(list, pos, QRegularExpression::NormalMatch,
                        QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) throw bad(pos);
        const qsizetype at = pos;
        pos = m.capturedEnd();
        // Blanks leave afterName as it is, so a class may follow its name after a space.
        if (has(m, 8)) continue;
        if (has(m, 1)) {
            attach(m.captured(1), has(m, 2), at);
            afterName = false;
        } else if (has(m, 3)) {
            // A name right after a name, with no separator between, is the
            // class of that element: `name` `cls` or `name`? `cls`[].
            if (afterName && !has(m, 5)) {
                attach(m.captured(3), has(m, 4), at);
                afterName = false;
            } else {
                if (has(m, 4)) throw bad(at);
                pending.push_back({m.captured(3), has(m, 5)});
                afterName = true;
            }
        } else if (has(m, 6)) {
            if (pending.empty()) throw bad(at);
            // One kind serves all the waiting names: a, b? Int64 gives two Int64 elements, b
            // optional.
            for (const Pending& p : pending)
                out.push_back({p.name, kindOf(m.captured(6)), !p.optional, QString()});
            pending.clear();
            afterName = false;
        } else {
            afterName = false;
        }
    }
    if (!pending.empty()) throw bad(list.size());
    return out;
}

std::vector<ExpectedElement> describedElements(const soap::SoapClassDesc& cls) {
    std::vector<ExpectedElement> out;
    for (const soap::SoapElementDesc& e : cls.elements())
        out.push_back({e.name, e.kind, e.required, e.nested ? e.nested().name() : QString()});
    return out;
}

}  // namespace zefra::test
