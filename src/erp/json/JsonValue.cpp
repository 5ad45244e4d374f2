/*
 * Parses JSON text into JsonValue trees, edits them and writes them back as compact text.
 * parseJson feeds nlohmann's SAX parser, whose events JsonBuilder turns into nodes; a stack of
 * open containers tells where the next value goes. Numbers are held as text from parse to output,
 * so no digit is lost to a double. Where the parser would refuse or alter the text, MendJsonText
 * makes a copy it can read, and the builder puts the original number texts back by counting
 * numbers in order.
 */
#include "erp/json/JsonValue.h"

#include "erp/json/JsonTextMend.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <unordered_map>

namespace zefra {

namespace {

// Counts open containers: an array inside 511 others is accepted, one inside 512 is refused. The
// limit also bounds the recursion of write() for parsed trees.
constexpr size_t kMaxDepth = 512;

void writeString(QByteArray& out, const QString& text) {
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (const char ch : utf8) {
        // Unsigned, so that bytes of multi-byte UTF-8 characters (0x80 and up) do not compare as
        // below 0x20; they are copied unescaped.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out.append(buffer);
                } else {
                    out.append(ch);
                }
        }
    }
    out.append('"');
}

void write(QByteArray& out, const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::String:
            writeString(out, value.text());
            return;
        case JsonValue::Kind::Array:
            out.append('[');
            for (int i = 0; i < value.size(); ++i) {
                if (i) out.append(',');
                write(out, value.at(i));
            }
            out.append(']');
            return;
        case JsonValue::Kind::Object:
            out.append('{');
            for (int i = 0; i < value.size(); ++i) {
                if (i) out.append(',');
                writeString(out, value.name(i));
                out.append(':');
                write(out, value.at(i));
            }
            out.append('}');
            return;
        default:
            // Numbers, booleans and null already hold their JSON form in text(), so 10.50 is
            // written as 10.50.
            out.append(value.text().toUtf8());
    }
}

}  // namespace

// Builds JsonValue trees from the SAX events of nlohmann's parser, which hands
// over every floating-point number's text as written.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return add(JsonValue()) != nullptr; }
    bool boolean(bool value) override { return add(JsonValue::boolean(value)) != nullptr; }
    // Integers that fit 64 bits arrive as values and are printed again; longer ones arrive through
    // number_float with their own text.
    bool number_integer(number_integer_t value) override { return number(QString::number(value)); }
    bool number_unsigned(number_unsigned_t value) override {
        return number(QString::number(value));
    }
    bool number_float(number_float_t, const string_t& text) override {
        return number(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
    bool string(string_t& value) override {
        return add(JsonValue(JsonValue::Kind::String,
                             QString::fromUtf8(value.data(),
                                               static_cast<qsizetype>(value.size())))) != nullptr;
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(JsonValue(JsonValue::Kind::Object)); }
    bool key(string_t& name) override {
        // Records repeat the same member names thousands of times: share one QString each.
        auto found = keys_.find(name);
        if (found == keys_.end())
            found = keys_
                        .emplace(name, QString::fromUtf8(name.data(),
                                                         static_cast<qsizetype>(name.size())))
                        .first;
        // The value's event follows next, and add() takes the name from here. A nested object may
        // overwrite it, since that object's own name was stored when it was opened.
        pendingKey_ = found->second;
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return open(JsonValue(JsonValue::Kind::Array)); }
    bool end_array() override {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        error_ = QStringLiteral("byte %1: %2").arg(position).arg(QString::fromUtf8(ex.what()));
        return false;
    }

    JsonValue root_;
    QString error_;
    // Texts that stand for numbers of the parsed copy, by their place.
    const std::unordered_map<size_t, QString>* numberTexts_ = nullptr;

private:
    bool number(QString text) {
        // Each number takes a place, even without replacement texts, so the count matches the one
        // MendJsonText makes: in [1, -0, 2] the -0 has place 1 and gets its text back there.
        const size_t index = numbers_++;
        if (numberTexts_) {
            const auto found = numberTexts_->find(index);
            if (found != numberTexts_->end()) text = found->second;
        }
        return add(JsonValue(JsonValue::Kind::Number, std::move(text))) != nullptr;
    }
    // Stores the value as the root when no container is open, else in the innermost one. For an
    // object the name goes in beside it, keeping names_ and items_ the same length.
    JsonValue* add(JsonValue value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        JsonValue* parent = stack_.back();
        if (parent->kind_ == JsonValue::Kind::Object) parent->names_.push_back(pendingKey_);
        parent->items_.push_back(std::move(value));
        return &parent->items_.back();
    }
    bool open(JsonValue value) {
        // Returning false stops the parser without a parse_error event, so the message is set
        // here.
        if (stack_.size() >= kMaxDepth) {
            error_ = QStringLiteral("nested deeper than %1 levels").arg(kMaxDepth);
            return false;
        }
        // The parent's vector only grows again after this child is closed, so
        // the pointer stays valid while the child is on the stack.
        stack_.push_back(add(std::move(value)));
        return true;
    }

    std::vector<JsonValue*> stack_;
    size_t numbers_ = 0;
    QString pendingKey_;
    std::unordered_map<std::string, QString> keys_;
};

const JsonValue* JsonValue::member(QStringView name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return &items_[i];
    return nullptr;
}

// Casting const away is allowed because this object is not const; the search itself stays in the
// const overload.
JsonValue* JsonValue::member(QStringView name) {
    return const_cast<JsonValue*>(static_cast<const JsonValue*>(this)->member(name));
}

const JsonValue* JsonValue::member(QLatin1String name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return &items_[i];
    return nullptr;
}

JsonValue* JsonValue::member(QLatin1String name) {
    return const_cast<JsonValue*>(static_cast<const JsonValue*>(this)->member(name));
}

// The reference returned here and by insert() holds only until items_ grows again or is erased
// from.
JsonValue& JsonValue::append(JsonValue value) {
    items_.push_back(std::move(value));
    return items_.back();
}

// Does not look for the name: an existing member of that name stays in front and still wins a
// lookup.
JsonValue& JsonValue::insert(const QString& name, JsonValue value) {
    names_.push_back(name);
    items_.push_back(std::move(value));
    return items_.back();
}

JsonValue& JsonValue::set(const QString& name, JsonValue value) {
    if (JsonValue* existing = member(name)) {
        *existing = std::move(value);
        return *existing;
    }
    return insert(name, std::move(value));
}

// Out-of-range requests shrink to what exists: with 5 elements, from 3 and count 4 keep elements 3
// and 4; a start past the end keeps nothing.
void JsonValue::keepRange(int from, int count) {
    const int size = this->size();
    from = std::clamp(from, 0, size);
    const int to = std::clamp(from + std::max(count, 0), from, size);
    // The tail goes first, since removing the front would shift the position `to`.
    items_.erase(items_.begin() + to, items_.end());
    items_.erase(items_.begin(), items_.begin() + from);
    if (!names_.empty()) {
        names_.erase(names_.begin() + to, names_.end());
        names_.erase(names_.begin(), names_.begin() + from);
    }
}

QByteArray JsonValue::toJson() const {
    QByteArray out;
    write(out, *this);
    return out;
}

namespace {

// The final true makes the parse strict: text left after the first JSON value is an error.
bool saxParse(const QByteArray& utf8, JsonBuilder& builder) {
    return nlohmann::json::sax_parse(utf8.constBegin(), utf8.constEnd(), &builder,
                                     nlohmann::json::input_format_t::json, true);
}

}  // namespace

std::optional<JsonValue> parseJson(const QByteArray& utf8, QString* error) {
    // The text is read as it is unless it holds what the parser cannot keep:
    // a "-0" (found by a quick search), or, found when the parse fails, a
    // number beyond the range of a double or a lone surrogate.
    std::optional<json_detail::MendedText> mended;
    // The search also hits -0.5, or A-01 inside a string; that only costs the extra pass over the
    // text.
    if (utf8.contains("-0")) mended = json_detail::MendJsonText(utf8);
    auto builder = std::make_unique<JsonBuilder>();
    if (mended) builder->numberTexts_ = &mended->numberTexts;
    bool ok = saxParse(mended ? mended->text : utf8, *builder);
    if (!ok && !mended) {
        mended = json_detail::MendJsonText(utf8);
        // Without a change the copy would fail the same way, so the first error is kept.
        if (mended->changed) {
            // A fresh builder, because the failed run may have left a half-built tree, open
            // containers and a number count above zero.
            builder = std::make_unique<JsonBuilder>();
            builder->numberTexts_ = &mended->numberTexts;
            ok = saxParse(mended->text, *builder);
        }
    }
    if (!ok) {
        if (error)
            *error = builder->error_.isEmpty() ? QStringLiteral("invalid JSON") : builder->error_;
        return std::nullopt;
    }
    return std::move(builder->root_);
}

std::optional<JsonValue> parseJson(const QString& text, QString* error) {
    return parseJson(text.toUtf8(), error);
}

}  // namespace zefra
