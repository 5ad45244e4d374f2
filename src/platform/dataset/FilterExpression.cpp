/*
 * Turns the text of a record filter into a tree of nodes and then walks that tree for each record
 * tested. Lexer cuts the text into tokens, Parser builds nodes from them by recursive descent and
 * turns field names into column indexes, and Evaluator reads the cells and reduces the tree to
 * true or false. A malformed filter, an unknown field or a wrong argument count throws
 * EDatabaseError while the filter is built; during evaluation, operands that do not fit give null
 * or false instead. Nodes keep only an index, so the columns passed in later must follow the order
 * of the field definitions used for parsing.
 */
#include "platform/dataset/FilterExpression.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/clock/Clock.h"
#include "platform/dataset/Collation.h"
#include "platform/dataset/DataSetError.h"
#include "platform/regional/Regional.h"

namespace zefra {

namespace {

// What a node computes. Operands sit in args in written order: one for Not, Neg and the two null
// tests, two for the binary operators, and for In the tested value followed by the list.
enum class Op {
    Const,
    Field,
    Not,
    And,
    Or,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    Like,
    IsNull,
    IsNotNull,
    In,
    Add,
    Sub,
    Mul,
    Div,
    Neg,
    Func
};

// A function needs an entry here, a row in the table of Parser::parseFunction and a case in
// Evaluator::function; the row's argument limits are what let the evaluator index args without
// checking.
enum class Fn {
    Upper,
    Lower,
    Trim,
    TrimLeft,
    TrimRight,
    Substring,
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second,
    GetDate,
    Date
};

// Name may still turn out to be a keyword, a function or a field. Field comes from brackets or
// double quotes and is looked up only as a field, so [and] or "null" can name a column.
enum class Tok { End, Name, Field, Text, Number, Symbol };

struct Token {
    Tok kind = Tok::End;
    QString text;
    int at = 0;
};

// Both values go into one arg call, which replaces the markers in a single pass. A filter
// containing LIKE '%1' is therefore shown as written, where chained calls could take its %1 for a
// marker.
QString syntaxError(const QString& expr, const QString& what) {
    return QStringLiteral("Expressão de filtro inválida: %1\n%2").arg(what, expr);
}

}  // namespace

// A LIKE pattern known when the filter is parsed, sorted into the shapes
// filters are written in so most records need one search, not a match.
struct LikePattern {
    // Any is a pattern of one or two % and nothing else. General is the default, kept for patterns
    // with an underscore or with a % between literal parts.
    enum Shape { Exact, Prefix, Suffix, Contains, Any, General } shape = General;
    QString core;     // the literal part for the simple shapes
    QString folded;   // core in folded case
    QString pattern;  // the whole pattern for General
};

// One operation of the tree, owning its operands; op decides which of the other members count. A
// Const whose value was not set is null, which is how the NULL literal is stored.
struct FilterExpression::Node {
    Op op = Op::Const;
    // Left empty when the pattern is not a text literal; the evaluator then works out the pattern
    // for each record and calls likeMatch.
    std::unique_ptr<LikePattern> like;  // Like with a constant pattern
    FieldValue value;                   // Const
    int field = -1;                     // Field
    // Marks a column of a text type: its null cells read as empty text except under IS NULL, and
    // the column joins those that prefetch looks at.
    bool textField = false;
    Fn fn = Fn::Upper;  // Func
    std::vector<std::unique_ptr<Node>> args;
};

namespace {

using NodePtr = std::unique_ptr<FilterExpression::Node>;

// A count (of days, of characters) from a number of the expression: whole,
// and kept within what a double holds exactly (NaN counts as 0).
qint64 wholeOf(double v) {
    // The limit also keeps the cast defined and lets the caller negate the result without
    // overflow: 1e300 becomes 9007199254740992, and -2.7 is cut to -2.
    constexpr double kLimit = 9007199254740992.0;  // 2^53
    // NaN is the one value that differs from itself. It must be caught first, because clamp would
    // let it through to the integer cast.
    if (!(v == v)) return 0;
    return static_cast<qint64>(std::clamp(std::trunc(v), -kLimit, kLimit));
}

// Folds one UTF-16 unit to one unit, so a text keeps its length; folded and the comparisons below
// rely on that. ASCII takes the short path, where 'A' (65) becomes 'a' (97), and the rest goes
// through Qt's tables.
inline char16_t fold(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    return static_cast<char16_t>(QChar::toCaseFolded(c));
}

QString folded(const QString& s) {
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) out[i] = QChar(fold(s[i].unicode()));
    return out;
}

// Sorts a pattern by where its % signs stand: 'ab%' is Prefix, '%ab' Suffix, '%ab%' Contains, 'ab'
// Exact and 'a%b' General. The shapes must give the same answers as likeMatch, which handles
// patterns that are computed per record.
std::unique_ptr<LikePattern> compileLike(const QString& pattern) {
    auto p = std::make_unique<LikePattern>();
    p->pattern = pattern;
    // An underscore needs a position by position match, so the shape stays General; pattern is
    // already stored, and General uses nothing else.
    if (pattern.contains(QLatin1Char('_'))) return p;
    const qsizetype percents = pattern.count(QLatin1Char('%'));
    const bool lead = pattern.startsWith(QLatin1Char('%'));
    // A lone % counts as leading only, so it is not taken for two signs.
    const bool trail = pattern.size() > 1 && pattern.endsWith(QLatin1Char('%'));
    QString core = pattern.mid(lead ? 1 : 0);
    if (trail) core.chop(1);
    if (percents == 0) {
        p->shape = LikePattern::Exact;
    } else if (core.contains(QLatin1Char('%'))) {
        // A % is still left after trimming the ends, as in 'a%b' or 'a%%', so no single search can
        // decide the match.
        return p;
    } else if (core.isEmpty()) {
        p->shape = LikePattern::Any;
    } else if (lead && trail) {
        p->shape = LikePattern::Contains;
    } else if (lead) {
        p->shape = LikePattern::Suffix;
    } else {
        p->shape = LikePattern::Prefix;
    }
    p->core = percents == 0 ? pattern : core;
    p->folded = folded(p->core);
    return p;
}

// Folds only the text; the needle must have been folded beforehand, or its capitals would not
// match.
bool equalFolded(QStringView text, QStringView foldedNeedle) {
    if (text.size() != foldedNeedle.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (fold(text[i].unicode()) != foldedNeedle[i].unicode()) return false;
    return true;
}

// Tries each start at which the needle still fits, comparing the first unit before the rest. The
// needle must already be folded; an empty one is found in any text.
bool containsFolded(QStringView text, QStringView needle) {
    const qsizetype n = text.size(), m = needle.size();
    if (m == 0) return true;
    if (m > n) return false;
    const char16_t first = needle[0].unicode();
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (fold(text[i].unicode()) != first) continue;
        qsizetype k = 1;
        while (k < m && fold(text[i + k].unicode()) == needle[k].unicode()) ++k;
        if (k == m) return true;
    }
    return false;
}

// With ci set the folded core is used, otherwise the literal one. The simple shapes are settled
// here and General goes on to likeMatch with the whole pattern.
bool matchLike(QStringView text, const LikePattern& p, bool ci) {
    switch (p.shape) {
        case LikePattern::Any:
            return true;
        case LikePattern::Exact:
            return ci ? equalFolded(text, p.folded) : text == QStringView(p.core);
        case LikePattern::Prefix:
            return ci ? (text.size() >= p.folded.size() &&
                         equalFolded(text.left(p.folded.size()), p.folded))
                      : text.startsWith(p.core);
        case LikePattern::Suffix:
            return ci ? (text.size() >= p.folded.size() &&
                         equalFolded(text.right(p.folded.size()), p.folded))
                      : text.endsWith(p.core);
        case LikePattern::Contains:
            return ci ? containsFolded(text, p.folded) : text.contains(p.core);
        case LikePattern::General:
            break;
    }
    return likeMatch(text, p.pattern, ci);
}

// Hands out one token per call to next(), moving pos_ past it. It keeps a reference to the text,
// which must outlive it.
class Lexer {
public:
    explicit Lexer(const QString& s) : s_(s) {}

    // The first character picks the reader. A point starts a number only when a digit follows, so
    // .5 is a number while a lone point ends up in symbol() and is refused. At the end of the
    // text, every further call returns End again.
    Token next() {
        while (pos_ < s_.size() && s_[pos_].isSpace()) ++pos_;
        Token t;
        t.at = pos_;
        if (pos_ >= s_.size()) return t;
        QChar c = s_[pos_];
        if (c == QLatin1Char('\'')) return text(t);
        if (c == QLatin1Char('[') || c == QLatin1Char('"')) return quotedName(t, c);
        if (c.isDigit() ||
            (c == QLatin1Char('.') && pos_ + 1 < s_.size() && s_[pos_ + 1].isDigit()))
            return number(t);
        if (c.isLetter() || c == QLatin1Char('_')) return name(t);
        return symbol(t, c);
    }

private:
    // 'text', a doubled quote standing for one.
    Token text(Token& t) {
        t.kind = Tok::Text;
        ++pos_;
        for (;;) {
            if (pos_ >= s_.size())
                throw EDatabaseError(
                    syntaxError(s_, QStringLiteral("texto sem aspas de fechamento")));
            if (s_[pos_] == QLatin1Char('\'')) {
                // 'd''água' gives d'água: the pair adds one quote and reading goes on, while a
                // single quote closes the text.
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == QLatin1Char('\'')) {
                    t.text += QLatin1Char('\'');
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            t.text += s_[pos_++];
        }
        return t;
    }

    // [field name] or "field name".
    Token quotedName(Token& t, QChar open) {
        // The name runs to the first closing mark and is taken literally, spaces included. There
        // is no way to write the closing mark itself inside the name.
        QChar close = open == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
        int end = s_.indexOf(close, pos_ + 1);
        if (end < 0)
            throw EDatabaseError(syntaxError(s_, QStringLiteral("nome de campo sem fechamento")));
        t.kind = Tok::Field;
        t.text = s_.mid(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        return t;
    }

    // Digits and points, with an exponent when one follows whole.
    Token number(Token& t) {
        // Points are not counted here, so 1.2.3 becomes one token and is refused later, when the
        // parser converts it.
        t.kind = Tok::Number;
        int b = pos_;
        while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == QLatin1Char('.'))) ++pos_;
        if (pos_ < s_.size() && (s_[pos_] == QLatin1Char('e') || s_[pos_] == QLatin1Char('E'))) {
            // Remembers where the e stands. In 12em no digit follows it, so the position goes back
            // and the text reads as the number 12 and the name em; 1e-5 is taken whole.
            int save = pos_++;
            if (pos_ < s_.size() && (s_[pos_] == QLatin1Char('+') || s_[pos_] == QLatin1Char('-')))
                ++pos_;
            if (pos_ < s_.size() && s_[pos_].isDigit()) {
                while (pos_ < s_.size() && s_[pos_].isDigit()) ++pos_;
            } else {
                pos_ = save;
            }
        }
        t.text = s_.mid(b, pos_ - b);
        return t;
    }

    // A field, function or word (AND, LIKE...).
    Token name(Token& t) {
        // Points belong to the name, so a qualified name such as t.code is one token and is looked
        // up whole in the field definitions.
        t.kind = Tok::Name;
        int b = pos_;
        while (pos_ < s_.size() && (s_[pos_].isLetterOrNumber() || s_[pos_] == QLatin1Char('_') ||
                                    s_[pos_] == QLatin1Char('.')))
            ++pos_;
        t.text = s_.mid(b, pos_ - b);
        return t;
    }

    // Two-character operators are tried first; otherwise <= would be split into < and =, and the
    // parser would reject the second one.
    Token symbol(Token& t, QChar c) {
        t.kind = Tok::Symbol;
        static const char* two[] = {"<>", "<=", ">=", "!="};
        for (const char* op : two) {
            if (s_.mid(pos_, 2) == QLatin1String(op)) {
                t.text = QString::fromLatin1(op);
                pos_ += 2;
                return t;
            }
        }
        if (QStringLiteral("=<>()+-*/,").contains(c)) {
            t.text = c;
            ++pos_;
            return t;
        }
        throw EDatabaseError(syntaxError(s_, QStringLiteral("caractere inesperado '%1'").arg(c)));
    }

    const QString& s_;
    int pos_ = 0;
};

// Recursive descent with one method per level, from loosest to tightest: OR, AND, NOT, comparison,
// + and -, * and /, factor. tok_ is the next unused token; each parse method starts on its first
// token and leaves tok_ on the first one it did not take. So a = 1 or b = 2 and c = 3 groups as a
// = 1 or (b = 2 and c = 3).
class Parser {
public:
    Parser(const QString& text, const TFieldDefs& fields)
        : text_(text), fields_(fields), lex_(text) {
        // Loads the first token, as the parse methods expect tok_ to be filled. A filter that
        // starts with a bad character therefore throws from the constructor.
        advance();
    }

    // The text must be used up: in a = 1 b = 2 the second b is an error, not silently dropped.
    NodePtr parse() {
        NodePtr n = parseOr();
        if (tok_.kind != Tok::End) fail(QStringLiteral("'%1' inesperado").arg(tok_.text));
        return n;
    }

private:
    [[noreturn]] void fail(const QString& what) { throw EDatabaseError(syntaxError(text_, what)); }
    void advance() { tok_ = lex_.next(); }
    // Only a Name token can be a keyword, so 'or' in quotes and [or] in brackets stay a text and a
    // field. Case is ignored.
    bool isKeyword(const char* k) const {
        return tok_.kind == Tok::Name &&
               tok_.text.compare(QLatin1String(k), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* s) const {
        return tok_.kind == Tok::Symbol && tok_.text == QLatin1String(s);
    }
    void expectSymbol(const char* s) {
        if (!isSymbol(s)) fail(QStringLiteral("esperava '%1'").arg(QLatin1String(s)));
        advance();
    }

    static NodePtr make(Op op) {
        auto n = std::make_unique<FilterExpression::Node>();
        n->op = op;
        return n;
    }
    static NodePtr binary(Op op, NodePtr a, NodePtr b) {
        NodePtr n = make(op);
        n->args.push_back(std::move(a));
        n->args.push_back(std::move(b));
        return n;
    }

    // Each turn makes the tree so far the left operand, so a or b or c becomes (a or b) or c and
    // is evaluated from left to right.
    NodePtr parseOr() {
        NodePtr n = parseAnd();
        while (isKeyword("or")) {
            advance();
            n = binary(Op::Or, std::move(n), parseAnd());
        }
        return n;
    }
    NodePtr parseAnd() {
        NodePtr n = parseNot();
        while (isKeyword("and")) {
            advance();
            n = binary(Op::And, std::move(n), parseNot());
        }
        return n;
    }
    // Calls itself for a repeated NOT, then takes a whole comparison, so not a = 1 means not (a =
    // 1).
    NodePtr parseNot() {
        if (isKeyword("not")) {
            advance();
            NodePtr n = make(Op::Not);
            n->args.push_back(parseNot());
            return n;
        }
        return parseComparison();
    }
    // Takes at most one comparison; in a < b < c the second < is left over and reported as
    // unexpected. With no operator the operand is returned as it is, which lets a boolean field or
    // a condition in parentheses stand alone.
    NodePtr parseComparison() {
        NodePtr left = parseAdditive();
        struct {
            const char* sym;
            Op op;
        } ops[] = {{"=", Op::Eq}, {"<>", Op::Ne}, {"!=", Op::Ne}, {"<", Op::Lt},
                   {">", Op::Gt}, {"<=", Op::Le}, {">=", Op::Ge}};
        for (auto& o : ops) {
            if (isSymbol(o.sym)) {
                advance();
                return binary(o.op, std::move(left), parseAdditive());
            }
        }
        // Only the infix forms a NOT LIKE b and a NOT IN (...) set this; a NOT in front of the
        // comparison was already taken by parseNot.
        bool negate = false;
        if (isKeyword("not")) {
            advance();
            negate = true;
            if (!isKeyword("like") && !isKeyword("in"))
                fail(QStringLiteral("esperava LIKE ou IN depois de NOT"));
        }
        NodePtr result;
        if (isKeyword("like")) {
            advance();
            result = binary(Op::Like, std::move(left), parseAdditive());
            // A text literal is the same for each record, so its pattern is sorted once here. A
            // field, a number or a joined text such as 'a' + '%' is left to evaluation.
            if (result->args[1]->op == Op::Const && result->args[1]->value.text())
                result->like = compileLike(*result->args[1]->value.text());
        } else if (isKeyword("in")) {
            advance();
            expectSymbol("(");
            result = make(Op::In);
            result->args.push_back(std::move(left));
            // The list needs at least one item: with IN () the closing parenthesis reaches
            // parseFactor, which refuses it.
            for (;;) {
                result->args.push_back(parseAdditive());
                if (isSymbol(",")) {
                    advance();
                    continue;
                }
                break;
            }
            expectSymbol(")");
        } else if (isKeyword("is")) {
            advance();
            bool isNot = false;
            if (isKeyword("not")) {
                advance();
                isNot = true;
            }
            if (!isKeyword("null")) fail(QStringLiteral("esperava NULL depois de IS"));
            advance();
            result = make(isNot ? Op::IsNotNull : Op::IsNull);
            result->args.push_back(std::move(left));
            return result;
        } else {
            return left;
        }
        // Negation wraps the whole test, so a null number gives true for NOT LIKE and NOT IN,
        // because the inner test gives false. The <> operator differs: against a null it is false.
        if (negate) {
            NodePtr n = make(Op::Not);
            n->args.push_back(std::move(result));
            return n;
        }
        return result;
    }
    // Groups from the left, so 10 - 3 - 2 is (10 - 3) - 2, which is 5.
    NodePtr parseAdditive() {
        NodePtr n = parseTerm();
        while (isSymbol("+") || isSymbol("-")) {
            // The operator must be read before advance() replaces the token.
            Op op = isSymbol("+") ? Op::Add : Op::Sub;
            advance();
            n = binary(op, std::move(n), parseTerm());
        }
        return n;
    }
    NodePtr parseTerm() {
        NodePtr n = parseFactor();
        while (isSymbol("*") || isSymbol("/")) {
            Op op = isSymbol("*") ? Op::Mul : Op::Div;
            advance();
            n = binary(op, std::move(n), parseFactor());
        }
        return n;
    }
    // The name is resolved here once, so evaluation works with the index alone and a misspelt
    // field fails when the filter is built.
    NodePtr fieldNode(const QString& name) {
        int i = fields_.IndexOf(name);
        if (i < 0) fail(QStringLiteral("campo '%1' não encontrado").arg(name));
        NodePtr n = make(Op::Field);
        n->field = i;
        n->textField = isTextType(fields_[i].DataType);
        return n;
    }
    // The tightest level: parentheses, a sign, a literal, a field or a function call. Parentheses
    // restart at parseOr, so they can hold any condition, and they leave no node of their own.
    NodePtr parseFactor() {
        if (isSymbol("(")) {
            advance();
            NodePtr n = parseOr();
            expectSymbol(")");
            return n;
        }
        if (isSymbol("-")) {
            advance();
            // The sign takes one factor, so -a * b is (-a) * b. A negative literal is a Neg over a
            // positive constant.
            NodePtr n = make(Op::Neg);
            n->args.push_back(parseFactor());
            return n;
        }
        if (tok_.kind == Tok::Text) {
            NodePtr n = make(Op::Const);
            n->value = FieldValue(tok_.text);
            advance();
            return n;
        }
        if (tok_.kind == Tok::Number) {
            NodePtr n = make(Op::Const);
            bool ok = false;
            // Plain digits are tried as a 64-bit integer first, so large codes stay exact. A
            // literal past that range, such as 9223372036854775808, fails the conversion and is
            // read as a double below.
            if (!tok_.text.contains(QLatin1Char('.')) &&
                !tok_.text.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
                qint64 v = tok_.text.toLongLong(&ok);
                if (ok) n->value = FieldValue(v);
            }
            if (!ok) {
                double d = tok_.text.toDouble(&ok);
                if (!ok) fail(QStringLiteral("número inválido '%1'").arg(tok_.text));
                n->value = FieldValue(d);
            }
            advance();
            return n;
        }
        if (tok_.kind == Tok::Field) {
            // The name is copied because advance() overwrites tok_.
            QString name = tok_.text;
            advance();
            return fieldNode(name);
        }
        if (tok_.kind == Tok::Name) {
            QString name = tok_.text;
            if (isKeyword("null")) {
                advance();
                return make(Op::Const);
            }
            if (isKeyword("true") || isKeyword("false")) {
                NodePtr n = make(Op::Const);
                n->value = FieldValue(isKeyword("true"));
                advance();
                return n;
            }
            advance();
            // A name is a function only when a parenthesis follows, so a field called year or date
            // can still be written without brackets.
            if (isSymbol("(")) return parseFunction(name);
            return fieldNode(name);
        }
        if (tok_.kind == Tok::End) fail(QStringLiteral("a expressão terminou antes do esperado"));
        fail(QStringLiteral("'%1' inesperado").arg(tok_.text));
    }
    // Expects tok_ on the opening parenthesis. Arguments are read at the additive level, so a
    // comparison is accepted as an argument only inside its own parentheses.
    NodePtr parseFunction(const QString& name) {
        static const struct {
            const char* name;
            Fn fn;
            int minArgs;
            int maxArgs;
        } table[] = {
            {"upper", Fn::Upper, 1, 1},
            {"lower", Fn::Lower, 1, 1},
            {"trim", Fn::Trim, 1, 1},
            {"trimleft", Fn::TrimLeft, 1, 1},
            {"trimright", Fn::TrimRight, 1, 1},
            {"substring", Fn::Substring, 2, 3},
            {"year", Fn::Year, 1, 1},
            {"month", Fn::Month, 1, 1},
            {"day", Fn::Day, 1, 1},
            {"hour", Fn::Hour, 1, 1},
            {"minute", Fn::Minute, 1, 1},
            {"second", Fn::Second, 1, 1},
            {"getdate", Fn::GetDate, 0, 0},
            {"date", Fn::Date, 1, 1},
        };
        for (const auto& f : table) {
            if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) != 0) continue;
            advance();  // (
            NodePtr n = make(Op::Func);
            n->fn = f.fn;
            // Without this test getdate() would try to read an argument and stop at the closing
            // parenthesis.
            if (!isSymbol(")")) {
                for (;;) {
                    n->args.push_back(parseAdditive());
                    if (isSymbol(",")) {
                        advance();
                        continue;
                    }
                    break;
                }
            }
            expectSymbol(")");
            int count = static_cast<int>(n->args.size());
            // The evaluator depends on this check: it reads the first argument, and the second of
            // substring, without looking at the count.
            if (count < f.minArgs || count > f.maxArgs)
                fail(QStringLiteral("número de argumentos errado em %1").arg(name));
            return n;
        }
        fail(QStringLiteral("função desconhecida '%1'").arg(name));
    }

    // Both are references to the caller's objects and are needed only while parsing; nodes keep
    // copies and indexes.
    const QString& text_;
    const TFieldDefs& fields_;
    Lexer lex_;
    Token tok_;
};

// --- Evaluation

const FieldValue& emptyText() {
    // Holds a text, so isNull() is false for it even though the string is empty. One shared value
    // can be returned by reference for each null text cell.
    static const FieldValue v{QString()};
    return v;
}

// The regional format is tried first, then ISO date-time, then an ISO date alone. Text that fits
// none of them gives nullopt, which makes a comparison false and a date function null.
std::optional<QDateTime> textAsDateTime(const QString& s) {
    if (auto d = TryStrToDateTime(s)) return *d;
    // As written, even a local time the clock skipped.
    QDateTime iso = QDateTime::fromString(s.trimmed(), Qt::ISODate);
    // Tests the date, not the whole value, because a skipped local time makes the date-time
    // invalid while its date is still good.
    if (iso.date().isValid()) return AsCalendar(iso);
    QDate isoDate = QDate::fromString(s.trimmed(), Qt::ISODate);
    if (isoDate.isValid()) return CalendarDateTime(isoDate);
    return std::nullopt;
}

// The regional reading wins; text it refuses gets a second try in the form with a decimal point,
// whatever the regional settings.
std::optional<double> textAsNumber(const QString& s) {
    if (auto d = TryStrToFloat(s)) return *d;
    bool ok = false;
    double d = s.trimmed().toDouble(&ok);
    if (ok) return d;
    return std::nullopt;
}

template <typename T>
int cmp3(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Two integers or two money values are compared in their own type. As doubles, 9007199254740993
// and 9007199254740992 would come out equal; only mixed kinds take that route.
int compareNumbers(const FieldValue& a, const FieldValue& b) {
    if (a.integer() && b.integer()) return cmp3(*a.integer(), *b.integer());
    if (a.money() && b.money()) return cmp3(*a.money(), *b.money());
    return cmp3(a.toDouble(), b.toDouble());
}

QString asText(const FieldValue& v) {
    return v.text() ? *v.text() : v.toString();
}

}  // namespace

// Evaluates the tree for one record. It holds a reference to the columns and changes neither them
// nor the tree, so one is made per test and dropped afterwards.
class Evaluator {
public:
    Evaluator(const Columns& columns, int record, bool ci, bool partial)
        : columns_(columns), record_(static_cast<size_t>(record)), ci_(ci), partial_(partial) {}

    // A boolean counts as itself and a number as true when it is not zero. Null, text, dates and
    // bytes count as false.
    bool truth(const FilterExpression::Node& n) {
        FieldValue tmp;
        const FieldValue& v = eval(n, tmp);
        if (auto b = v.boolean()) return *b;
        if (v.isNumber()) return v.toDouble() != 0;
        return false;
    }

    // Returns a reference to avoid copying cells and constants: it points into the tree, the
    // columns, the shared empty text or tmp, where computed values are put. The caller's tmp must
    // outlive the use of the result, and two operands held at once need two of them, or the second
    // would overwrite the first.
    const FieldValue& eval(const FilterExpression::Node& n, FieldValue& tmp) {
        switch (n.op) {
            case Op::Const:
                return n.value;
            case Op::Field: {
                const FieldValue& v = cell(n.field);
                if (v.isNull() && n.textField) return emptyText();
                return v;
            }
            case Op::Not:
                return tmp = FieldValue(!truth(*n.args[0]));
            case Op::And:
                // The right side is skipped when the left is already false, and for OR when it is
                // already true.
                return tmp = FieldValue(truth(*n.args[0]) && truth(*n.args[1]));
            case Op::Or:
                return tmp = FieldValue(truth(*n.args[0]) || truth(*n.args[1]));
            case Op::Eq:
            case Op::Ne:
            case Op::Lt:
            case Op::Gt:
            case Op::Le:
            case Op::Ge:
                return tmp = FieldValue(comparison(n));
            case Op::Like: {
                FieldValue ta, tb;
                const FieldValue& a = eval(*n.args[0], ta);
                if (a.isNull()) return tmp = FieldValue(false);
                // Keeps the converted text of a number or date alive, since the view below only
                // points into it.
                QString converted;
                QStringView text =
                    a.text() ? QStringView(*a.text()) : QStringView(converted = a.toString());
                // A prepared pattern makes evaluating the second operand unnecessary.
                if (n.like) return tmp = FieldValue(matchLike(text, *n.like, ci_));
                const FieldValue& b = eval(*n.args[1], tb);
                if (b.isNull()) return tmp = FieldValue(false);
                return tmp = FieldValue(likeMatch(text, asText(b), ci_));
            }
            case Op::IsNull:
            case Op::IsNotNull: {
                // A null text reads as empty elsewhere, but IS NULL sees the cell itself.
                const auto& arg = *n.args[0];
                bool isNull;
                if (arg.op == Op::Field) {
                    isNull = cell(arg.field).isNull();
                } else {
                    FieldValue t;
                    isNull = eval(arg, t).isNull();
                }
                return tmp = FieldValue(n.op == Op::IsNull ? isNull : !isNull);
            }
            case Op::In: {
                // Stops at the first item equal to the value. Null items and items of a kind that
                // cannot be compared are passed over, and a null value matches nothing. Items
                // follow the rules of =, including the trailing * of partial comparison.
                FieldValue ta;
                const FieldValue& a = eval(*n.args[0], ta);
                for (size_t i = 1; i < n.args.size(); ++i) {
                    FieldValue tb;
                    const FieldValue& b = eval(*n.args[i], tb);
                    if (auto c = compare(a, b, true); c && *c == 0) return tmp = FieldValue(true);
                }
                return tmp = FieldValue(false);
            }
            case Op::Add:
            case Op::Sub:
            case Op::Mul:
            case Op::Div:
                return tmp = arithmetic(n);
            case Op::Neg: {
                FieldValue t;
                const FieldValue& a = eval(*n.args[0], t);
                // The smallest 64-bit integer has no positive counterpart and negating it would
                // overflow, so it goes on to the double branch below.
                if (auto i = a.integer(); i && *i != std::numeric_limits<qint64>::min())
                    return tmp = FieldValue(-*i);
                if (auto m = a.money()) return tmp = FieldValue(-*m);
                if (a.isNumber()) return tmp = FieldValue(-a.toDouble());
                return tmp = FieldValue();
            }
            case Op::Func:
                return tmp = function(n);
        }
        return tmp = FieldValue();
    }

private:
    // nullopt when the two cannot be compared (a null, or kinds that do not meet).
    std::optional<int> compare(const FieldValue& a, const FieldValue& b, bool equality) {
        if (a.isNull() || b.isNull()) return std::nullopt;
        const QString* ta = a.text();
        const QString* tb = b.text();
        if (ta && tb) {
            if (equality) {
                // With partial comparison on, name = 'Jo*' accepts any text that starts with Jo.
                // Only the right side is checked for the star, and only for =, <> and IN.
                if (partial_ && tb->endsWith(QLatin1Char('*'))) {
                    QStringView prefix = QStringView(*tb).chopped(1);
                    return startsWithText(*ta, prefix, ci_) ? 0 : 1;
                }
                // For equality the result says just equal or different, 0 or 1; its sign gives no
                // order.
                if (!ci_) return *ta == *tb ? 0 : 1;
                return sameTextIgnoringCase(*ta, *tb) ? 0 : 1;
            }
            // Ordering follows the collation, not the raw character codes.
            return collate(*ta, *tb, ci_);
        }
        if (a.isNumber() && b.isNumber()) return compareNumbers(a, b);
        if (a.isTemporal() && b.isTemporal()) return cmp3(a.toDateTime(), b.toDateTime());
        if (a.boolean() && b.boolean()) return cmp3(*a.boolean(), *b.boolean());
        if (ta || tb) {
            // A text meeting another kind is read as that kind, and the result is worked out as
            // other against text. For the field 10 and the text '9' this compares 10 with 9 and
            // gives 1, where a comparison of the characters would put '10' first. If the text is
            // no number, both sides are compared as text.
            const FieldValue& other = ta ? b : a;
            const QString& s = ta ? *ta : *tb;
            std::optional<int> r;
            if (other.isNumber()) {
                if (auto d = textAsNumber(s))
                    r = cmp3(other.toDouble(), *d);
                else
                    r = collate(other.toString(), s, ci_);
            } else if (other.isTemporal()) {
                // A text that is no date leaves r empty, so every operator gives false, <>
                // included.
                if (auto d = textAsDateTime(s)) r = cmp3(other.toDateTime(), *d);
            } else if (auto bo = other.boolean()) {
                // Only the words true and false count as booleans here, in any case and with
                // spaces around them.
                QString t = s.trimmed();
                if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                    r = cmp3(*bo, true);
                else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                    r = cmp3(*bo, false);
            }
            if (!r) return std::nullopt;
            // r compares the other value with the text; flip it when the text is on the left.
            return ta ? -*r : *r;
        }
        // A number stands for true when it is not zero, so 5 = true holds; false sorts before
        // true.
        if (a.isNumber() && b.boolean()) return cmp3(a.toDouble() != 0, *b.boolean());
        if (a.boolean() && b.isNumber()) return cmp3(*a.boolean(), b.toDouble() != 0);
        return std::nullopt;
    }

    // When the operands cannot be compared the answer is false for each operator, so price <> 5
    // does not accept a record whose price is null.
    bool comparison(const FilterExpression::Node& n) {
        FieldValue ta, tb;
        const FieldValue& a = eval(*n.args[0], ta);
        const FieldValue& b = eval(*n.args[1], tb);
        bool equality = n.op == Op::Eq || n.op == Op::Ne;
        auto c = compare(a, b, equality);
        if (!c) return false;
        switch (n.op) {
            case Op::Eq:
                return *c == 0;
            case Op::Ne:
                return *c != 0;
            case Op::Lt:
                return *c < 0;
            case Op::Gt:
                return *c > 0;
            case Op::Le:
                return *c <= 0;
            case Op::Ge:
                return *c >= 0;
            default:
                return false;
        }
    }

    // Null on either side gives null. The order of the tests matters: joining text comes first,
    // then moving a date, then plain numbers; other pairs, such as the difference of two dates,
    // give null.
    FieldValue arithmetic(const FilterExpression::Node& n) {
        FieldValue ta, tb;
        const FieldValue& a = eval(*n.args[0], ta);
        const FieldValue& b = eval(*n.args[1], tb);
        if (a.isNull() || b.isNull()) return {};
        // One text operand is enough to make + a join, so '2' + 3 is not 5 but the two texts one
        // after the other.
        if (n.op == Op::Add && (a.text() || b.text())) return FieldValue(asText(a) + asText(b));
        // The date must be on the left, as in date + 1; a number plus a date gives null. Fractions
        // of a day are dropped, so adding 1.9 moves one day, and a date stays a date while a
        // date-time keeps its time.
        if (a.isTemporal() && b.isNumber() && (n.op == Op::Add || n.op == Op::Sub)) {
            qint64 days = wholeOf(b.toDouble());
            QDateTime d = a.toDateTime().addDays(n.op == Op::Add ? days : -days);
            return a.date() ? FieldValue(d.date()) : FieldValue(d);
        }
        if (!a.isNumber() || !b.isNumber()) return {};
        // Division is left out so that 7 / 2 gives 3.5 and not 3.
        if (a.integer() && b.integer() && n.op != Op::Div) {
            // Whole numbers stay whole while they fit; past 64 bits the
            // result is a real number, as it would be with a real operand.
            qint64 x = *a.integer(), y = *b.integer(), r = 0;
            const bool overflow = n.op == Op::Add   ? __builtin_add_overflow(x, y, &r)
                                  : n.op == Op::Sub ? __builtin_sub_overflow(x, y, &r)
                                                    : __builtin_mul_overflow(x, y, &r);
            if (!overflow) return FieldValue(r);
        }
        double x = a.toDouble(), y = b.toDouble();
        switch (n.op) {
            case Op::Add:
                return FieldValue(x + y);
            case Op::Sub:
                return FieldValue(x - y);
            case Op::Mul:
                return FieldValue(x * y);
            default:
                // Division by zero gives null, so a comparison built on it is false and no error
                // stops the filter.
                return y == 0 ? FieldValue() : FieldValue(x / y);
        }
    }

    FieldValue function(const FilterExpression::Node& n) {
        FieldValue t0;
        // Only getdate has no arguments, so a is a null pointer just there, and its case does not
        // touch a or the lambdas that read it.
        const FieldValue* a = n.args.empty() ? nullptr : &eval(*n.args[0], t0);
        auto text = [&]() { return asText(*a); };
        // Date functions accept a date, a date-time or a text that can be read as one; anything
        // else, numbers included, makes them null.
        auto temporal = [&]() -> std::optional<QDateTime> {
            if (a->isTemporal()) return a->toDateTime();
            if (a->text()) return textAsDateTime(*a->text());
            return std::nullopt;
        };
        switch (n.fn) {
            case Fn::Upper:
                return a->isNull() ? FieldValue() : FieldValue(text().toUpper());
            case Fn::Lower:
                return a->isNull() ? FieldValue() : FieldValue(text().toLower());
            case Fn::Trim:
                return a->isNull() ? FieldValue() : FieldValue(text().trimmed());
            case Fn::TrimLeft: {
                if (a->isNull()) return {};
                QString s = text();
                int i = 0;
                while (i < s.size() && s[i].isSpace()) ++i;
                return FieldValue(s.mid(i));
            }
            case Fn::TrimRight: {
                if (a->isNull()) return {};
                QString s = text();
                int e = s.size();
                while (e > 0 && s[e - 1].isSpace()) --e;
                return FieldValue(s.left(e));
            }
            case Fn::Substring: {
                if (a->isNull()) return {};
                FieldValue t1, t2;
                const FieldValue& from = eval(*n.args[1], t1);
                // Positions count from 1: substring('abcdef', 2, 3) takes 3 characters from index
                // 1 and gives 'bcd'.
                qint64 start = wholeOf(from.toDouble());
                QString s = text();
                // A start below 1 is moved to 1 without shortening the count, so substring('abc',
                // 0, 2) gives 'ab'.
                if (start < 1) start = 1;
                if (n.args.size() > 2) {
                    qint64 count = wholeOf(eval(*n.args[2], t2).toDouble());
                    // A negative count must become 0, because mid takes a negative length to mean
                    // up to the end.
                    return FieldValue(s.mid(start - 1, count < 0 ? 0 : count));
                }
                return FieldValue(s.mid(start - 1));
            }
            case Fn::Year:
            case Fn::Month:
            case Fn::Day:
            case Fn::Hour:
            case Fn::Minute:
            case Fn::Second: {
                auto dt = temporal();
                if (!dt) return {};
                switch (n.fn) {
                    case Fn::Year:
                        return FieldValue(static_cast<qint64>(dt->date().year()));
                    case Fn::Month:
                        return FieldValue(static_cast<qint64>(dt->date().month()));
                    case Fn::Day:
                        return FieldValue(static_cast<qint64>(dt->date().day()));
                    case Fn::Hour:
                        return FieldValue(static_cast<qint64>(dt->time().hour()));
                    case Fn::Minute:
                        return FieldValue(static_cast<qint64>(dt->time().minute()));
                    default:
                        return FieldValue(static_cast<qint64>(dt->time().second()));
                }
            }
            case Fn::GetDate:
                // The clock is asked at each evaluation, so the value is not fixed for a whole
                // pass over the records.
                return FieldValue(appClock().now());
            case Fn::Date: {
                auto dt = temporal();
                return dt ? FieldValue(dt->date()) : FieldValue();
            }
        }
        return {};
    }

    // Columns come first, then records. Nothing is checked here: the record must exist in each
    // column the filter reads.
    const FieldValue& cell(int field) const {
        return columns_[static_cast<size_t>(field)][record_];
    }

    const Columns& columns_;
    size_t record_;
    bool ci_;
    bool partial_;
};

// A blank filter leaves root_ empty, which accepts() takes as every record passing. Otherwise the
// tree is walked once to list each text column it reads, without repeats, for prefetch.
FilterExpression::FilterExpression(const QString& text, const TFieldDefs& fields,
                                   bool caseInsensitive, bool partialCompare)
    : caseInsensitive_(caseInsensitive), partialCompare_(partialCompare) {
    if (text.trimmed().isEmpty()) return;
    Parser p(text, fields);
    root_ = p.parse();
    std::vector<const Node*> stack{root_.get()};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (n->op == Op::Field && n->textField &&
            std::find(textFields_.begin(), textFields_.end(), n->field) == textFields_.end())
            textFields_.push_back(n->field);
        for (const auto& a : n->args) stack.push_back(a.get());
    }
}

// Asks the processor to load the characters of a record's text cells before accepts() needs them.
// It is a hint alone and does not change any result.
void FilterExpression::prefetch(const Columns& columns, int record) const {
#if defined(__GNUC__) || defined(__clang__)
    for (int f : textFields_) {
        const auto& column = columns[static_cast<size_t>(f)];
        // A record past the end is skipped, so a caller may look ahead beyond the last row; a
        // negative one turns into a huge unsigned number and is skipped as well.
        if (static_cast<size_t>(record) >= column.size()) continue;
        if (const QString* t = column[static_cast<size_t>(record)].text())
            __builtin_prefetch(t->constData());
    }
#else
    (void)columns;
    (void)record;
#endif
}

// Defined here because destroying the tree needs the full definition of Node, which only this
// source has.
FilterExpression::~FilterExpression() = default;

bool FilterExpression::accepts(const Columns& columns, int record) const {
    if (!root_) return true;
    Evaluator e(columns, record, caseInsensitive_, partialCompare_);
    return e.truth(*root_);
}

// The pattern must cover the whole text: % stands for any run, even an empty one, and _ for
// exactly one UTF-16 unit. No escape exists, so neither sign can be matched literally.
bool likeMatch(QStringView text, QStringView pattern, bool caseInsensitive) {
    auto eq = [caseInsensitive](QChar a, QChar b) {
        if (a == b) return true;
        return caseInsensitive && a.toCaseFolded() == b.toCaseFolded();
    };
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Fast paths for the shapes filters are written in.
    bool hasUnderscore = pattern.contains(QLatin1Char('_'));
    if (!hasUnderscore) {
        qsizetype inner = pattern.count(QLatin1Char('%'));
        if (inner == 0) return text.compare(pattern, cs) == 0;
        bool lead = pattern.startsWith(QLatin1Char('%'));
        bool trail = pattern.size() > 1 && pattern.endsWith(QLatin1Char('%'));
        QStringView core = pattern.mid(lead ? 1 : 0);
        if (trail) core.chop(1);
        // With a % still inside, none of the simple searches applies and the general loop below
        // takes over.
        if (!core.contains(QLatin1Char('%'))) {
            if (lead && trail) return text.contains(core, cs);
            if (lead && pattern.size() == 1) return true;
            if (lead) return text.endsWith(core, cs);
            if (trail) return text.startsWith(core, cs);
        }
    }
    // General case: iterative matching with backtracking to the last %.
    qsizetype t = 0, p = 0, star = -1, mark = 0;
    while (t < text.size()) {
        // A % in the pattern is kept out of this branch even when the text also has a %, so it
        // acts as a wildcard.
        if (p < pattern.size() && pattern[p] != QLatin1Char('%') &&
            (pattern[p] == QLatin1Char('_') || eq(pattern[p], text[t]))) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('%')) {
            star = p++;
            mark = t;
        } else if (star >= 0) {
            // On a mismatch the last % swallows one more character and matching resumes after it.
            // With 'a%bc' and 'abbc', the % first takes nothing, b matches, c fails against the
            // second b, so % takes the first b and the rest fits. Going back to the last % is
            // enough, as earlier ones already have a match that leaves the most text.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('%')) ++p;
    // The text is used up and trailing % signs have matched nothing; any other sign left in the
    // pattern means the text was too short.
    return p == pattern.size();
}

}  // namespace zefra
