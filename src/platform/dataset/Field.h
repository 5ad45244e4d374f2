#pragma once

#include <QString>
#include <vector>

#include "platform/dataset/FieldValue.h"

namespace zefra {

class TClientDataSet;

// Field kinds of the client dataset, with the data-packet type each one is
// stored as.
enum TFieldType {
    ftUnknown,
    ftString,      // text of at most Size characters ("string")
    ftWideString,  // the same, stored as "string.uni"
    ftSmallint,    // 16-bit integer ("i2")
    ftInteger,     // 32-bit integer ("i4")
    ftWord,        // unsigned 16-bit integer ("ui2")
    ftAutoInc,     // 32-bit integer numbered by the dataset ("i4", subtype "Autoinc")
    ftLargeint,    // 64-bit integer ("i8")
    ftBoolean,     // "boolean"
    ftFloat,       // double ("r8")
    ftCurrency,    // fixed point with four decimals ("r8", subtype "Money")
    ftBCD,         // fixed point ("fixed"); held as Currency
    ftDate,        // "date"
    ftTime,        // "time"
    ftDateTime,    // "dateTime"
    ftMemo,        // text without size limit ("bin.hex", subtype "Text")
    ftWideMemo,    // the same, subtype "WideText"
    ftBlob,        // bytes ("bin.hex", subtype "Binary")
};

bool isTextType(TFieldType t);     // string and memo kinds
bool isIntegerType(TFieldType t);  // every integer kind
bool isNumericType(TFieldType t);  // integers, float, currency, BCD
// The kind's name for messages ("String", "Integer"...).
QString fieldTypeName(TFieldType t);

// A field definition: what CreateDataSet builds a field from.
struct TFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;  // characters for the string kinds; 0 elsewhere
    bool Required = false;
    int Precision = 0;  // ftBCD only
};

// The ordered field definitions of a dataset; names are unique without
// regard to case.
class TFieldDefs {
public:
    // A string kind without a size gets 20 characters.
    TFieldDef& Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    int Count() const { return static_cast<int>(defs_.size()); }
    TFieldDef& operator[](int i) { return defs_[static_cast<size_t>(i)]; }
    const TFieldDef& operator[](int i) const { return defs_[static_cast<size_t>(i)]; }
    int IndexOf(const QString& name) const;  // -1 when absent
    const TFieldDef* Find(const QString& name) const;
    void Clear() { defs_.clear(); }
    void Delete(int i) { defs_.erase(defs_.begin() + i); }
    bool operator==(const TFieldDefs& o) const;
    auto begin() const { return defs_.begin(); }
    auto end() const { return defs_.end(); }

private:
    std::vector<TFieldDef> defs_;
};

// One field of a dataset: the current record's value with its text and number
// conversions (through the regional settings), and how grids and
// exports show it. A field lives as long as its dataset keeps a definition of
// that name and kind, so its display settings survive Close and CreateDataSet.
class TField {
public:
    TField(TClientDataSet* dataSet, const TFieldDef& def, int index);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TClientDataSet* DataSet() const { return dataSet_; }
    const QString& FieldName() const { return name_; }
    TFieldType DataType() const { return type_; }
    int Size() const { return size_; }
    int Index() const { return index_; }
    bool Required() const { return required_; }
    void setRequired(bool v) { required_ = v; }
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }

    // Display settings. DisplayLabel falls back to the field name.
    QString DisplayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    QString DisplayName() const { return DisplayLabel(); }
    void setDisplayLabel(const QString& v) { displayLabel_ = v; }
    const QString& DisplayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& v) { displayFormat_ = v; }
    const QString& EditFormat() const { return editFormat_; }
    void setEditFormat(const QString& v) { editFormat_ = v; }
    int DisplayWidth() const;  // in characters
    void setDisplayWidth(int v) { displayWidth_ = v; }
    bool Visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // The current record's value. Reading a closed dataset throws.
    const FieldValue& Value() const;
    bool IsNull() const { return Value().isNull(); }
    // Converts to the field's kind; throws EConvertError on a text that is
    // not of the kind, EDatabaseError when the dataset is not being edited.
    void setValue(const FieldValue& v);
    void Clear() { setValue(FieldValue()); }

    QString AsString() const { return asString(Value()); }
    int AsInteger() const { return asInteger(Value()); }
    qint64 AsLargeInt() const { return asLargeInt(Value()); }
    double AsFloat() const { return asFloat(Value()); }
    Currency AsCurrency() const { return asCurrency(Value()); }
    QDateTime AsDateTime() const { return asDateTime(Value()); }
    QDate AsDate() const { return AsDateTime().date(); }
    bool AsBoolean() const { return asBoolean(Value()); }
    QByteArray AsBytes() const;

    void setAsString(const QString& v);
    void setAsInteger(int v) { setAsLargeInt(v); }
    void setAsLargeInt(qint64 v);
    void setAsFloat(double v);
    void setAsCurrency(Currency v);
    void setAsDateTime(const QDateTime& v);
    void setAsDate(const QDate& v);
    void setAsBoolean(bool v);

    // What a grid shows (DisplayFormat applied) and what an editor starts
    // from (EditFormat applied); both empty for null.
    QString DisplayText() const { return displayText(Value()); }
    QString Text() const { return editText(Value()); }
    // Sets the field from what the user typed: empty means null for every
    // kind but text.
    void setText(const QString& v);

    // The same conversions for a value that is not the current record's
    // (grids, exports).
    QString asString(const FieldValue& v) const;
    QString displayText(const FieldValue& v) const;
    QString editText(const FieldValue& v) const;
    int asInteger(const FieldValue& v) const;
    qint64 asLargeInt(const FieldValue& v) const;
    double asFloat(const FieldValue& v) const;
    Currency asCurrency(const FieldValue& v) const;
    QDateTime asDateTime(const FieldValue& v) const;
    bool asBoolean(const FieldValue& v) const;

    // Turns a value of any kind into this field's kind (text cut to Size);
    // throws EConvertError when it cannot.
    FieldValue convert(const FieldValue& v) const;

private:
    friend class TClientDataSet;
    void redefine(const TFieldDef& def, int index);
    [[noreturn]] void cannotAccess(const char* as) const;
    // displayText and editText: the value with the display or the edit
    // format, one switch over the kinds for both.
    QString formatted(const FieldValue& v, bool editing) const;
    template <typename Parse>
    auto parseText(const FieldValue& v, Parse parse) const;

    TClientDataSet* dataSet_;
    QString name_;
    TFieldType type_;
    int size_;
    int index_;
    bool required_;
    bool readOnly_ = false;
    bool visible_ = true;
    int displayWidth_ = 0;
    QString displayLabel_;
    QString displayFormat_;
    QString editFormat_;
};

}  // namespace zefra
