#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace zefra {

// A parsed JSON value as the ERP sent it: object members keep their order
// (duplicates too, the first one wins a lookup) and every number keeps its
// text exactly as written ("10.50" stays "10.50", a 20-digit id stays whole).
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;  // null
    static JsonValue object() { return JsonValue(Kind::Object); }
    static JsonValue array() { return JsonValue(Kind::Array); }
    static JsonValue string(const QString& text) { return JsonValue(Kind::String, text); }
    // `text` must be a JSON number; it is kept as given.
    static JsonValue number(const QString& text) { return JsonValue(Kind::Number, text); }
    static JsonValue number(qint64 value) { return number(QString::number(value)); }
    static JsonValue boolean(bool value) {
        return JsonValue(Kind::Bool, value ? QStringLiteral("true") : QStringLiteral("false"));
    }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isObject() const { return kind_ == Kind::Object; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isString() const { return kind_ == Kind::String; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isScalar() const { return kind_ != Kind::Object && kind_ != Kind::Array; }

    // A scalar's text: a string without quotes, a number as sent, "true" or
    // "false", "null" for null; empty for an object or an array.
    const QString& text() const { return text_; }

    // Elements of an array, or member values of an object.
    int size() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    const JsonValue& at(int index) const { return items_[static_cast<size_t>(index)]; }
    JsonValue& at(int index) { return items_[static_cast<size_t>(index)]; }
    const std::vector<JsonValue>& items() const { return items_; }

    // Object members by position (0-based).
    const QString& name(int index) const { return names_[static_cast<size_t>(index)]; }
    // The first member of that name (case counts), or nullptr.
    const JsonValue* member(QStringView name) const;
    JsonValue* member(QStringView name);
    const JsonValue* member(QLatin1String name) const;
    JsonValue* member(QLatin1String name);

    // Building.
    JsonValue& append(JsonValue value);                       // array element
    JsonValue& insert(const QString& name, JsonValue value);  // object member, at the end
    // Replaces the first member of that name, or appends it.
    JsonValue& set(const QString& name, JsonValue value);
    // Keeps the array elements [from, from + count).
    void keepRange(int from, int count);

    // Compact JSON text, UTF-8.
    QByteArray toJson() const;

private:
    explicit JsonValue(Kind kind, QString text = {}) : kind_(kind), text_(std::move(text)) {
        if (kind == Kind::Null) text_ = QStringLiteral("null");
    }
    friend class JsonBuilder;

    Kind kind_ = Kind::Null;
    QString text_ = QStringLiteral("null");
    std::vector<JsonValue> items_;
    std::vector<QString> names_;  // objects only, parallel to items_
};

// Parses one JSON text (UTF-8; a leading BOM is skipped). Nothing when the
// text is no valid JSON, is nested deeper than 512 levels, or is empty;
// `error` then says why (English, for logs).
std::optional<JsonValue> parseJson(const QByteArray& utf8, QString* error = nullptr);
std::optional<JsonValue> parseJson(const QString& text, QString* error = nullptr);

}  // namespace zefra
