/*
 * Turns a dataset's records into the XML data-packet text and such text back into a new store.
 * Writing goes from the field definitions to the rows and ends with the change log, whose entries
 * name rows by their 1-based place among the ROW elements. Reading runs in stages, each needing
 * the one before: text to UTF-8, XML tree, structure, rows, change log, store. The target dataset
 * is only consulted for its definitions, name and logging setting, so an exception at any stage
 * leaves it as it was. Format errors end as EDatabaseError with a Portuguese text.
 */
#include "platform/dataset/DataPacket.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataStore.h"
#include "platform/dataset/PacketMemo.h"
#include "platform/regional/Regional.h"

namespace zefra {

namespace {

// --- Field kinds in the packet

struct PacketType {
    // Compared without regard to case when reading, and written exactly as it stands here.
    const char* fieldtype;
    const char* subtype;  // nullptr: none
    TFieldType type;
};

// Reading maps every name here; writing uses the first entry of each kind.
const PacketType kTypes[] = {
    {"string", nullptr, ftString},
    {"string.uni", nullptr, ftWideString},
    {"i2", nullptr, ftSmallint},
    {"i4", nullptr, ftInteger},
    {"ui2", nullptr, ftWord},
    {"i4", "Autoinc", ftAutoInc},
    {"i8", nullptr, ftLargeint},
    {"boolean", nullptr, ftBoolean},
    {"r8", nullptr, ftFloat},
    {"r8", "Money", ftCurrency},
    {"fixed", nullptr, ftBCD},
    {"date", nullptr, ftDate},
    {"time", nullptr, ftTime},
    {"dateTime", nullptr, ftDateTime},
    {"bin.hex", "Text", ftMemo},
    {"bin.hex", "WideText", ftWideMemo},
    {"bin.hex", "Binary", ftBlob},
    // Further names other writers use.
    {"i1", nullptr, ftSmallint},
    {"ui1", nullptr, ftSmallint},
    {"ui4", nullptr, ftLargeint},
    {"ui8", nullptr, ftLargeint},
    {"r4", nullptr, ftFloat},
    {"fixedFMT", nullptr, ftBCD},
    {"SQLdateTime", nullptr, ftDateTime},
    {"string", "Guid", ftString},
    {"string", "FixedChar", ftString},
    {"string.uni", "FixedChar", ftWideString},
    {"bin.hex", nullptr, ftBlob},
    {"bin.hex", "Graphics", ftBlob},
    {"bin.hex", "Formatted", ftBlob},
    {"bin.hex", "Ole", ftBlob},
};

// The first entry wins, so the order of the table matters: ftSmallint is written as "i2" because
// that entry stands before "i1" and "ui1". Moving the further names up would change what is
// written.
const PacketType* packetTypeOf(TFieldType t) {
    for (const auto& p : kTypes)
        if (p.type == t) return &p;
    return nullptr;
}

// The first pass wants the subtype to match and the second only an entry without subtype. "i4"
// with "Autoinc" gives ftAutoInc in the first pass; "i4" with an unlisted subtype finds nothing
// there and becomes ftInteger in the second. A fieldtype that is not in the table gives nullopt.
std::optional<TFieldType> fieldTypeOf(const QString& fieldtype, const QString& subtype) {
    // A subtype we do not know falls back to the plain kind (e.g. "Autoinc" variants).
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& p : kTypes) {
            if (fieldtype.compare(QLatin1String(p.fieldtype), Qt::CaseInsensitive) != 0) continue;
            QString want = pass == 0 ? subtype : QString();
            QString have = p.subtype ? QString::fromLatin1(p.subtype) : QString();
            // A null QString and an empty one compare equal, so a field without a subtype matches
            // the plain entry already in the first pass.
            if (want.compare(have, Qt::CaseInsensitive) == 0) return p.type;
        }
    }
    return std::nullopt;
}

// Groups of kinds whose values may be read into one another; fits() adds the few crossings allowed
// between groups.
enum class Family { Text, Integer, Real, Temporal, Boolean, Bytes, Other };

Family familyOf(TFieldType t) {
    if (isTextType(t)) return Family::Text;
    if (isIntegerType(t)) return Family::Integer;
    if (t == ftFloat || t == ftCurrency || t == ftBCD) return Family::Real;
    if (t == ftDate || t == ftTime || t == ftDateTime) return Family::Temporal;
    if (t == ftBoolean) return Family::Boolean;
    if (t == ftBlob) return Family::Bytes;
    return Family::Other;
}

// The direction counts: an "i4" column of the file may fill a Float field, but an "r8" column may
// not fill an Integer one, since fractions would have nowhere to go. This judges the kinds only; a
// single value can still fail later in readRows.
bool fits(TFieldType file, TFieldType target) {
    Family a = familyOf(file), b = familyOf(target);
    if (a == b) return true;
    // Whole numbers fit real fields, and memo texts fit byte fields both ways.
    if (a == Family::Integer && b == Family::Real) return true;
    if ((a == Family::Text && b == Family::Bytes) || (a == Family::Bytes && b == Family::Text))
        return true;
    return false;
}

// --- Values

QString writeValue(const FieldValue& v, TFieldType type) {
    // The value's own kind picks the format. The field's type is consulted only for memos, which
    // have their own encoding, and for a date field that holds a date and time.
    switch (v.kind()) {
        case FieldValue::Kind::Null:
            return {};
        case FieldValue::Kind::Text:
            if (type == ftMemo || type == ftWideMemo)
                return MemoToPacket(*v.text(), type == ftWideMemo);
            return *v.text();
        case FieldValue::Kind::Integer:
            return QString::number(*v.integer());
        case FieldValue::Kind::Float:
            // The shortest digits that read back as the same double, so 0.1 is written as "0.1"
            // and a save and load does not change the number.
            return QString::number(*v.real(), 'g', QLocale::FloatingPointShortest);
        case FieldValue::Kind::Money:
            return v.money()->toPlainString();
        case FieldValue::Kind::Date:
            return v.date()->toString(QStringLiteral("yyyyMMdd"));
        case FieldValue::Kind::Time:
            // The milliseconds follow the seconds without a point: 14:05:09.250 becomes
            // "14:05:09250", which parseXmlTime takes apart again.
            return v.time()->toString(QStringLiteral("hh:mm:sszzz"));
        case FieldValue::Kind::DateTime:
            // A date field keeps only the day, even when its value carries a time.
            if (type == ftDate) return v.dateTime()->date().toString(QStringLiteral("yyyyMMdd"));
            return v.dateTime()->toString(QStringLiteral("yyyyMMdd'T'hh:mm:sszzz"));
        case FieldValue::Kind::Boolean:
            return *v.boolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        case FieldValue::Kind::Bytes:
            return QString::fromLatin1(v.bytes()->toBase64());
    }
    return {};
}

// Reads plain decimals digit by digit, so that they do not pass through a double and pick up
// rounding. "12.5" gives whole 12 and a fraction padded to "5000", hence 12 * kScale + 5000.
// Exponents, more than four decimals or more than 14 whole digits take the double path below; text
// that is no number gives nullopt.
std::optional<Currency> parseMoney(const QString& s) {
    static const QRegularExpression plain(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    QString t = s.trimmed();
    auto m = plain.match(t);
    // The pattern alone would also match an empty text, "-" or ".", so a digit is required on at
    // least one side of the point.
    if (m.hasMatch() && (!m.captured(2).isEmpty() || !m.captured(3).isEmpty()) &&
        m.captured(2).size() <= 14 && m.captured(3).size() <= 4) {
        qint64 whole = m.captured(2).isEmpty() ? 0 : m.captured(2).toLongLong();
        QString frac = m.captured(3).leftJustified(4, QLatin1Char('0'));
        qint64 raw = whole * Currency::kScale + frac.toLongLong();
        // The sign is matched apart from the digits and applied to the whole sum. In "-0.5" the
        // whole part is 0 and could not carry it; here the raw value becomes -5000.
        return Currency::fromRaw(m.captured(1) == QLatin1String("-") ? -raw : raw);
    }
    bool ok = false;
    double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    try {
        return Currency::fromDouble(d);
    } catch (const EConvertError&) {
        return std::nullopt;  // beyond what a money field holds ("4e25")
    }
}

std::optional<QTime> parseXmlTime(const QString& s) {
    // hh:nn:ss followed by milliseconds with or without a point.
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?(?:\\.?(\\d{1,3}))?$"));
    auto m = re.match(s.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    // The digits are a decimal fraction of a second, so they are padded on the right: "5" means
    // 500 ms, not 5. Without them the time is on the full second.
    int ms = m.captured(4).isEmpty() ? 0 : m.captured(4).leftJustified(3, QLatin1Char('0')).toInt();
    QTime t(m.captured(1).toInt(), m.captured(2).toInt(),
            m.captured(3).isEmpty() ? 0 : m.captured(3).toInt(), ms);
    // The pattern checks only the number of digits; hours such as 25 or minutes such as 75 are
    // turned down here.
    if (!t.isValid()) return std::nullopt;
    return t;
}

// Tries the compact form when there are exactly eight characters, as in "20240301", and the ISO
// form otherwise or when that fails.
std::optional<QDate> parseXmlDate(const QString& s) {
    QString t = s.trimmed();
    QDate d;
    if (t.size() == 8) d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    if (!d.isValid()) d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid()) return std::nullopt;
    return d;
}

// Splits at the "T", or at the first blank when there is none: "20240301T14:05:09250" gives
// "20240301" and "14:05:09250". A date alone is accepted, but a time part that cannot be read
// rejects the whole value instead of being dropped.
std::optional<QDateTime> parseXmlDateTime(const QString& s) {
    QString t = s.trimmed();
    int sep = t.indexOf(QLatin1Char('T'));
    if (sep < 0) sep = t.indexOf(QLatin1Char(' '));
    QString datePart = sep < 0 ? t : t.left(sep);
    auto d = parseXmlDate(datePart);
    if (!d) return std::nullopt;
    if (sep < 0) return CalendarDateTime(*d);
    auto tm = parseXmlTime(t.mid(sep + 1));
    if (!tm) return std::nullopt;
    return CalendarDateTime(*d, *tm);
}

// There are two ways of having no value: nullopt means the text is invalid for the kind, and
// readRows then stops the load, while a null FieldValue is the valid reading of a blank number,
// date, time or boolean. That second case is how the empty attribute RowWriter writes for a
// cleared value comes back. Text, memo and blob kinds have no blank test here.
std::optional<FieldValue> readValue(const QString& s, TFieldType type) {
    switch (type) {
        case ftString:
        case ftWideString:
            return FieldValue(s);
        case ftMemo:
        case ftWideMemo:
            return FieldValue(MemoFromPacket(s, type == ftWideMemo));
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
        case ftLargeint: {
            if (s.trimmed().isEmpty()) return FieldValue();
            bool ok = false;
            qint64 v = s.trimmed().toLongLong(&ok);
            if (!ok) return std::nullopt;
            return FieldValue(v);
        }
        case ftFloat: {
            if (s.trimmed().isEmpty()) return FieldValue();
            bool ok = false;
            double v = s.trimmed().toDouble(&ok);
            if (!ok) return std::nullopt;
            return FieldValue(v);
        }
        case ftCurrency:
        case ftBCD: {
            if (s.trimmed().isEmpty()) return FieldValue();
            auto c = parseMoney(s);
            if (!c) return std::nullopt;
            return FieldValue(*c);
        }
        case ftDate: {
            if (s.trimmed().isEmpty()) return FieldValue();
            if (auto d = parseXmlDate(s)) return FieldValue(*d);
            // A date field also takes a full date and time, from which only the day is kept.
            if (auto dt = parseXmlDateTime(s)) return FieldValue(dt->date());
            return std::nullopt;
        }
        case ftTime: {
            if (s.trimmed().isEmpty()) return FieldValue();
            if (auto t = parseXmlTime(s)) return FieldValue(*t);
            return std::nullopt;
        }
        case ftDateTime: {
            if (s.trimmed().isEmpty()) return FieldValue();
            if (auto dt = parseXmlDateTime(s)) return FieldValue(*dt);
            return std::nullopt;
        }
        case ftBoolean: {
            QString t = s.trimmed();
            if (t.isEmpty()) return FieldValue();
            if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                t == QLatin1String("1"))
                return FieldValue(true);
            if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
                t == QLatin1String("0"))
                return FieldValue(false);
            return std::nullopt;
        }
        case ftBlob: {
            // Decoding is strict, so that text which is not Base64 is noticed. Such text is then
            // kept as its UTF-8 bytes, which means that a blob column does not make a load fail
            // here.
            auto r = QByteArray::fromBase64Encoding(s.toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
            if (!r) return FieldValue(s.toUtf8());
            return FieldValue(*r);
        }
        case ftUnknown:
            break;
    }
    return std::nullopt;
}

// --- Text of the file

// The packet as UTF-8: files may carry a BOM, declare another encoding, or
// be Windows-1252 without saying so (older writers).
QByteArray asUtf8(const QByteArray& bytes) {
    // The checks run from the surest sign to the weakest: a byte order mark, then a declared
    // encoding, then whether the bytes are well-formed UTF-8. An XML declaration stays in the text
    // even when it names the former encoding, which does no harm because parseDocument tells the
    // parser that the input is UTF-8.
    if (bytes.startsWith("\xEF\xBB\xBF")) return bytes.mid(3);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto enc = bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
        QStringDecoder dec(enc);
        QString s = dec(bytes.mid(2));
        return s.toUtf8();
    }
    // The declaration stands at the very start of an XML file, so a short piece suffices. It is
    // lower-cased because encoding names may be written either way.
    QByteArray head = bytes.left(200).toLower();
    bool latin = head.contains("encoding=\"windows-1252\"") ||
                 head.contains("encoding='windows-1252'") ||
                 head.contains("encoding=\"iso-8859-1\"") || head.contains("encoding='iso-8859-1'");
    if (!latin) {
        QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder returns a proxy that decodes only when converted. Assigning it to a QString
        // forces the work, and hasError() means nothing before that.
        QString s = strict(bytes);
        // Accented Windows-1252 text is rarely well-formed UTF-8: an "ç" is the single byte 0xE7
        // there, and an ASCII letter after it breaks the sequence. Such a file goes on to the
        // conversion below.
        if (!strict.hasError()) return bytes;
    }
    // Also used for files declared as ISO-8859-1. Where Qt has no decoder of that name, Latin-1
    // stands in; the two differ only in the bytes 0x80 to 0x9F.
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid()) return cp1252(bytes).operator QString().toUtf8();
    return QString::fromLatin1(bytes).toUtf8();
}

QString qs(const char* s) {
    return QString::fromUtf8(s);
}

// Being noreturn, it lets callers use a checked optional, node or index straight after the call.
[[noreturn]] void bad(const QString& what) {
    throw EDatabaseError(what);
}

// Joins one FIELD element to the column it fills. The name is kept as the file spells it, because
// the ROW attributes are looked up by it.
struct FileField {
    QString name;
    // The kind in which the file's text is parsed; the target column may have another one of those
    // fits() allows.
    TFieldType type;
    int target;  // column in the resulting structure
};

// The RowState of a row written as the unmodified base of a modified record.
constexpr int kOriginalRow = 1;

struct FileRow {
    // A set of bits, tested with &, as the ROW's RowState attribute gives it; 0 when the attribute
    // is absent.
    int state = 0;
    std::vector<std::optional<FieldValue>> values;  // by target column; nullopt: attribute absent
    int line = 0;
};

// Whether a field name can stand as an attribute of the ROW elements: an XML
// name (a letter, "_" or ":" first; then letters, digits, marks, ".", "-",
// "_", ":") that is not the rows' own RowState.
bool attributeName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String("RowState")) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool start = c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char(':');
        const bool later = start || c.isDigit() || c.isMark() || c == QLatin1Char('.') ||
                           c == QLatin1Char('-') || c == QChar(0xB7);
        // The first character has the stricter rule: "1Nome" is refused at position 0, while
        // "Nome1" passes. Characters are checked by UTF-16 unit, so one that needs a surrogate
        // pair is refused too.
        if (i == 0 ? !start : !later) return false;
    }
    return true;
}

// The FIELD elements; returns the fields' names as written, by field. Throws
// before anything is written when a name could not be read back.
std::vector<QByteArray> writeFields(pugi::xml_node fields, const DataStore& store) {
    for (int f = 0; f < store.fieldCount(); ++f)
        if (!attributeName(store.defs()[f].Name))
            bad(qs("O campo \"%1\" não pode ser gravado num pacote de dados: o nome de um campo "
                   "começa por letra ou \"_\" e tem só letras, dígitos, \"_\", \".\" e \"-\"")
                    .arg(store.defs()[f].Name));
    // RowWriter uses these same bytes for every row, so the names are converted to UTF-8 once for
    // each field and not once for each cell.
    std::vector<QByteArray> names;
    for (int f = 0; f < store.fieldCount(); ++f) {
        const TFieldDef& def = store.defs()[f];
        const PacketType* pt = packetTypeOf(def.DataType);
        pugi::xml_node field = fields.append_child("FIELD");
        names.push_back(def.Name.toUtf8());
        field.append_attribute("attrname") = names.back().constData();
        field.append_attribute("fieldtype") = pt->fieldtype;
        if (def.Required) field.append_attribute("required") = "true";
        if (pt->subtype) field.append_attribute("SUBTYPE") = pt->subtype;
        if (def.DataType == ftString) field.append_attribute("WIDTH") = def.Size;
        // The width of a wide string counts two for each character: size 20 is written as 40, and
        // readStructure halves it again.
        if (def.DataType == ftWideString) field.append_attribute("WIDTH") = def.Size * 2;
        if (def.DataType == ftBCD) {
            field.append_attribute("DECIMALS") = 4;
            // The precision travels as WIDTH, from where readStructure takes it back. A definition
            // without one gets 32.
            field.append_attribute("WIDTH") = def.Precision > 0 ? def.Precision : 32;
        }
    }
    return names;
}

// Writes ROW elements under ROWDATA, numbering them from 1.
struct RowWriter {
    pugi::xml_node rowdata;
    const DataStore& store;
    const std::vector<QByteArray>& names;
    // The number of the last row written. Change log entries refer to it, so all the rows of a
    // packet must go through one writer, in the order they are to stand.
    int rowNo = 0;

    // Returns the row's number.
    int operator()(const FieldValue* values, int state, const FieldValue* original) {
        pugi::xml_node row = rowdata.append_child("ROW");
        if (state) row.append_attribute("RowState") = state;
        for (int f = 0; f < store.fieldCount(); ++f) {
            const FieldValue& v = values[f];
            // An ordinary null is written by leaving the attribute out. In a modification that
            // would not do: restoreRows gives fields the modification does not name the base row's
            // value, so a cleared field would get its old value back.
            if (v.isNull()) {
                // A value taken away in a modification: an empty attribute says so.
                if (original && !original[f].isNull())
                    row.append_attribute(names[static_cast<size_t>(f)].constData()) = "";
                continue;
            }
            QByteArray text = writeValue(v, store.defs()[f].DataType).toUtf8();
            row.append_attribute(names[static_cast<size_t>(f)].constData()) = text.constData();
        }
        return ++rowNo;
    }
};

// Every record, with the change log when changes are logged: a modified
// record as its original (RowState 1) and then its values, deleted records
// at the end. Returns the log's triples by the order the changes were made.
std::map<quint32, QString> writeRows(RowWriter& writeRow, const DataStore& store) {
    std::map<quint32, QString> log;  // change order -> triple
    // Without logging, or without changes, every record is written as a plain row with its present
    // values; the deleted ones are left out and no log is produced.
    const bool logging = store.logChanges() && store.changeCount() > 0;
    for (int id : store.natural()) {
        const auto& meta = store.meta(id);
        if (!logging || meta.state == DataStore::Unmodified) {
            writeRow(store.row(id).data(), 0, nullptr);
        } else if (meta.state == DataStore::Inserted) {
            int k = writeRow(store.row(id).data(), DataStore::Inserted, nullptr);
            // An insertion has no base row, hence the 0: a record inserted as the third row gives
            // "3 0 4".
            log[meta.changeSeq] = QStringLiteral("%1 0 4").arg(k);
        } else if (meta.state == DataStore::Modified) {
            const auto* orig = store.original(id);
            const std::vector<FieldValue> current = store.row(id);
            // The base row must come first and carry kOriginalRow, which restoreRows demands
            // before it pairs the two. With the original as row 5 and the new values as row 6, the
            // entry is "6 5 8". If the store holds no original, the present values serve for both
            // rows.
            int o = writeRow(orig ? orig->data() : current.data(), 1, nullptr);
            int k = writeRow(current.data(), DataStore::Modified, orig ? orig->data() : nullptr);
            log[meta.changeSeq] = QStringLiteral("%1 %2 8").arg(k).arg(o);
        }
    }
    if (logging) {
        for (int id : store.deletedRecords()) {
            const auto* orig = store.original(id);
            if (!orig) continue;
            int k = writeRow(orig->data(), DataStore::Deleted, nullptr);
            // A deletion names itself as its base, so a deleted record written as row 7 gives "7 7
            // 2".
            log[store.meta(id).changeSeq] = QStringLiteral("%1 %1 2").arg(k);
        }
    }
    return log;
}

// The file's text as an XML document; throws on anything that is not XML.
void parseDocument(const QByteArray& xml, pugi::xml_document& doc) {
    int i = 0;
    // Only looks past leading blanks to see whether markup follows, so that an empty or binary
    // file gets a clearer message than the parser's. The parser is still given the whole text.
    while (i < xml.size() && (xml[i] == ' ' || xml[i] == '\t' || xml[i] == '\r' || xml[i] == '\n'))
        ++i;
    if (i >= xml.size() || xml[i] != '<')
        bad(qs("O arquivo não é um pacote de dados XML (está vazio ou em formato binário)"));
    // By default pugixml turns line breaks and tabs in attributes into blanks and unifies line
    // ends. Field values live in attributes, so both conversions are switched off to keep texts of
    // several lines as they are.
    const unsigned options =
        (pugi::parse_default & ~pugi::parse_wconv_attribute & ~pugi::parse_eol);
    pugi::xml_parse_result parsed = doc.load_buffer(
        xml.constData(), static_cast<size_t>(xml.size()), options, pugi::encoding_utf8);
    if (!parsed) {
        int line = 1 + static_cast<int>(
                           std::count(xml.constData(), xml.constData() + parsed.offset, '\n'));
        bad(qs("O arquivo não é um XML válido (linha %1: %2)")
                .arg(line)
                .arg(qs(parsed.description())));
    }
}

// The resulting structure and where each of the file's fields goes in it.
struct Structure {
    TFieldDefs defs;
    // In the file's order, one for each FIELD element. Columns of defs that no entry points to
    // stay null in every row.
    std::vector<FileField> fileFields;
    std::vector<std::unique_ptr<TField>> shape;  // converts values into the resulting kinds
};

// The file's kind of one FIELD element; throws on a kind that cannot be read.
TFieldType fieldKind(pugi::xml_node f, const QString& name) {
    QString ft = qs(f.attribute("fieldtype").value());
    QString sub = qs(f.attribute("SUBTYPE").value());
    // XML attribute names depend on case, so the lower-case spelling is asked for separately, as
    // it is for the width below.
    if (sub.isEmpty()) sub = qs(f.attribute("subtype").value());
    // These kinds hold records or lists inside a field; they get a message of their own, as they
    // are known but not supported.
    if (ft.compare(QLatin1String("nested"), Qt::CaseInsensitive) == 0 ||
        ft.compare(QLatin1String("adt"), Qt::CaseInsensitive) == 0 ||
        ft.compare(QLatin1String("array"), Qt::CaseInsensitive) == 0)
        bad(qs("O campo %1 do pacote de dados é do tipo '%2', que não é suportado").arg(name, ft));
    auto type = fieldTypeOf(ft, sub);
    if (!type)
        bad(qs("O campo %1 do pacote de dados tem um tipo desconhecido: '%2'%3")
                .arg(name, ft, sub.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(sub)));
    return *type;
}

// Structure: the target's own definitions when it has them, else the file's.
Structure readStructure(pugi::xml_node fieldsNode, const TClientDataSet& target) {
    Structure st;
    TFieldDefs& defs = st.defs;
    // Works on a copy. Fields the target already defines keep their place, kind and size, and
    // fields found only in the file are added after them, so the result can have more columns than
    // the target defined.
    defs = target.FieldDefs();
    const bool persistent = defs.Count() > 0;
    for (pugi::xml_node f : fieldsNode.children("FIELD")) {
        QString name = qs(f.attribute("attrname").value());
        if (name.isEmpty()) name = qs(f.attribute("fieldname").value());
        if (name.isEmpty()) bad(qs("Um campo do pacote de dados não tem nome (attrname)"));
        const TFieldType type = fieldKind(f, name);
        int width = f.attribute("WIDTH").as_int(f.attribute("width").as_int(0));
        if (type == ftWideString) width /= 2;
        bool required = qs(f.attribute("required").value())
                            .compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        int existing = defs.IndexOf(name);
        if (existing >= 0) {
            // Two file fields must not fill the same column, or the second would silently
            // overwrite the first in every row.
            bool duplicate = false;
            for (const auto& ff : st.fileFields)
                if (ff.target == existing) duplicate = true;
            if (duplicate) bad(qs("O campo %1 aparece duas vezes no pacote de dados").arg(name));
            if (!persistent) bad(qs("O campo %1 aparece duas vezes no pacote de dados").arg(name));
            const TFieldDef& d = defs[existing];
            // Checked before any row is read, so an incompatible column is reported once by its
            // name and not as a bad value in some record.
            if (!fits(type, d.DataType))
                bad(qs("O campo %1 do arquivo é do tipo %2, mas %3 espera %4")
                        .arg(name, fieldTypeName(type), target.Name(), fieldTypeName(d.DataType)));
            st.fileFields.push_back({name, type, existing});
        } else {
            TFieldDef& d = defs.Add(name, type, width > 0 ? width : 0, required);
            if (type == ftBCD) d.Precision = f.attribute("WIDTH").as_int(0);
            st.fileFields.push_back({name, type, defs.Count() - 1});
        }
    }
    // A structure without columns is refused, whether it comes from the file or the target. The
    // fields made next belong to no dataset and serve only for their convert().
    if (defs.Count() == 0) bad(qs("O pacote de dados não define nenhum campo"));
    // Conversion into the resulting kinds goes through fields of that shape.
    for (int i = 0; i < defs.Count(); ++i)
        st.shape.push_back(std::make_unique<TField>(nullptr, defs[i], i));
    return st;
}

// The ROW elements with their values in the resulting kinds.
std::vector<FileRow> readRows(pugi::xml_node rowdata, const Structure& st) {
    // Each value takes two steps: readValue parses the text in the file's kind, then the field of
    // the resulting structure converts it to the column's kind. An "i4" value going into a Float
    // column is thus read as a whole number first.
    std::vector<FileRow> rows;
    int rowIndex = 0;
    for (pugi::xml_node r : rowdata.children("ROW")) {
        ++rowIndex;
        FileRow row;
        row.line = rowIndex;
        // Absent attributes stay nullopt, apart from those read as null, because restoreRows
        // treats the two differently in a modification.
        row.values.assign(static_cast<size_t>(st.defs.Count()), std::nullopt);
        row.state = r.attribute("RowState").as_int(0);
        for (const FileField& ff : st.fileFields) {
            pugi::xml_attribute a = r.attribute(ff.name.toUtf8().constData());
            if (!a) continue;
            QString text = qs(a.value());
            auto v = readValue(text, ff.type);
            if (!v)
                bad(qs("Valor inválido '%1' no campo %2 (registro %3)")
                        .arg(text, ff.name)
                        .arg(rowIndex));
            try {
                row.values[static_cast<size_t>(ff.target)] =
                    st.shape[static_cast<size_t>(ff.target)]->convert(*v);
            } catch (const EConvertError& e) {
                // The conversion's own error does not say where it happened, so it is thrown again
                // with the record's number.
                bad(qs("Registro %1: %2").arg(rowIndex).arg(e.text()));
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// One entry of the change log, with its place in the log.
struct Change {
    int row, original, state;
    // Counts from 1, since 0 stands for a row without an entry in restoreRows.
    quint32 seq;
};

// Change log: triples (row, base row, state), 1-based rows. Throws when
// it is no list of whole triples or names a row the packet does not hold.
std::vector<Change> readChangeLog(pugi::xml_node metadata, int rowCount) {
    // A packet without PARAMS or without CHANGE_LOG yields an empty text here, and so no changes,
    // which is not an error.
    std::vector<Change> changes;
    const QString logText = qs(metadata.child("PARAMS").attribute("CHANGE_LOG").value());
    const QStringList parts = logText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        numbers.push_back(part.toInt(&ok));
        if (!ok)
            bad(qs("O registro de alterações (CHANGE_LOG) do pacote de dados tem '%1', que não é "
                   "um número")
                    .arg(part));
    }
    if (numbers.size() % 3 != 0)
        bad(
            qs("O registro de alterações (CHANGE_LOG) do pacote de dados não é uma lista de "
               "trios (registro, original, estado)"));
    for (size_t i = 0; i < numbers.size(); i += 3) {
        const int row = numbers[i], original = numbers[i + 1], state = numbers[i + 2];
        // The row itself must be from 1 to rowCount; the base may also be 0, for none. In a packet
        // of three rows "3 0 4" passes and "4 0 4" throws. restoreRows indexes the rows by these
        // numbers without checking them again.
        for (const int named : {row, original})
            if (named < (named == row ? 1 : 0) || named > rowCount)
                bad(qs("O registro de alterações (CHANGE_LOG) do pacote de dados cita o registro "
                       "%1, mas o pacote tem %2")
                        .arg(named)
                        .arg(rowCount));
        changes.push_back({row, original, state, static_cast<quint32>(changes.size() + 1)});
    }
    return changes;
}

// The rows into the store in file order, each with its state in the change
// log; a modification takes its base row's place.
void restoreRows(DataStore& store, const std::vector<FileRow>& rows,
                 const std::vector<Change>& changes, int fieldCount) {
    // When the log names a row more than once, the last entry counts.
    std::map<int, const Change*> byRow;
    std::map<int, int> modificationOf;  // base row -> modifying row
    std::set<int> modifications;        // rows that stand in for an original
    const auto rowState = [&](int row) { return rows[static_cast<size_t>(row - 1)].state; };
    for (const Change& c : changes) {
        byRow[c.row] = &c;
        // A modification replaces a row written as an original (RowState 1),
        // one modification each; any other pairing would load a record twice
        // or lose one, and a save would then not give the same records back.
        if ((c.state & DataStore::Modified) && c.original > 0 && c.original != c.row &&
            (rowState(c.original) & kOriginalRow) && !(rowState(c.row) & kOriginalRow) &&
            !(rowState(c.row) & DataStore::Deleted) && !modificationOf.count(c.original) &&
            !modifications.count(c.row)) {
            modificationOf[c.original] = c.row;
            modifications.insert(c.row);
        }
    }
    // The row's place in the log, or 0 when the log does not name it.
    auto seqOf = [&](int row) -> quint32 {
        auto it = byRow.find(row);
        return it == byRow.end() ? 0u : it->second->seq;
    };
    // The row as a full record, where fields without an attribute become null.
    auto complete = [&](const FileRow& r) {
        std::vector<FieldValue> out(static_cast<size_t>(fieldCount));
        for (size_t f = 0; f < out.size(); ++f)
            if (r.values[f]) out[f] = *r.values[f];
        return out;
    };
    // Rows that carry a state but are not in the log are numbered after it, in file order: with
    // two entries in the log, the first such row gets 3.
    quint32 nextSeq = static_cast<quint32>(changes.size());
    std::set<int> emitted;
    for (int i = 1; i <= static_cast<int>(rows.size()); ++i) {
        const FileRow& r = rows[static_cast<size_t>(i - 1)];
        if (emitted.count(i) || modifications.count(i)) continue;  // loaded with its original
        if (r.state & DataStore::Deleted) {
            store.restore(complete(r), DataStore::Deleted, seqOf(i) ? seqOf(i) : ++nextSeq,
                          nullptr);
            continue;
        }
        auto mod = modificationOf.find(i);
        if (mod != modificationOf.end() &&
            !(rows[static_cast<size_t>(mod->second - 1)].state & DataStore::Deleted)) {
            // The base row's place holds the modified values; fields the
            // modification does not name keep the base row's.
            const FileRow& m = rows[static_cast<size_t>(mod->second - 1)];
            // Two copies are needed, since the store takes both the old and the new values. A base
            // row ("Ana", 10) with a modification that gives only 12 for the second field becomes
            // ("Ana", 12), with ("Ana", 10) as its original.
            std::vector<FieldValue> original = complete(r);
            std::vector<FieldValue> current = original;
            for (size_t f = 0; f < current.size(); ++f)
                if (m.values[f]) current[f] = *m.values[f];
            // A modification that also carries the inserted bit counts as an insertion, which has
            // no original to go back to.
            DataStore::RowState st =
                (m.state & DataStore::Inserted) ? DataStore::Inserted : DataStore::Modified;
            // The change is numbered by the modifying row, as the log's entry stands under that
            // row and not under the base.
            store.restore(std::move(current), st, seqOf(mod->second),
                          st == DataStore::Modified ? &original : nullptr);
            emitted.insert(mod->second);
            continue;
        }
        if (r.state & DataStore::Inserted) {
            store.restore(complete(r), DataStore::Inserted, seqOf(i) ? seqOf(i) : ++nextSeq,
                          nullptr);
        } else if (r.state & DataStore::Modified) {
            // A modified row that was not paired with a base has no earlier values to offer, so
            // its own serve as the original.
            std::vector<FieldValue> values = complete(r);
            std::vector<FieldValue> original = values;
            store.restore(std::move(values), DataStore::Modified, seqOf(i) ? seqOf(i) : ++nextSeq,
                          &original);
        } else {
            // Also reached by a row written as an original that no modification was paired with;
            // it loads as an ordinary record.
            store.restore(complete(r), DataStore::Unmodified, 0, nullptr);
        }
    }
}

// Autoincrement fields go on from the highest number loaded.
void continueAutoIncrements(DataStore& store) {
    // Each number found asks for at least the next one, so 3, 7 and 5 ask for 4, 8 and 6. The
    // store has one counter for all its autoincrement fields, and null cells are passed over.
    const TFieldDefs& defs = store.defs();
    for (int f = 0; f < defs.Count(); ++f) {
        if (defs[f].DataType != ftAutoInc) continue;
        for (int id : store.natural())
            if (auto v = store.cell(id, f).integer()) store.setAutoIncAtLeast(*v + 1);
    }
}

}  // namespace

QByteArray DataPacket::write(const TClientDataSet& ds) {
    // Comes first because store_ is dereferenced right after it.
    ds.checkActive();
    const DataStore& store = *ds.store_;
    pugi::xml_document doc;
    pugi::xml_node packet = doc.append_child("DATAPACKET");
    packet.append_attribute("Version") = "2.0";
    pugi::xml_node metadata = packet.append_child("METADATA");
    const std::vector<QByteArray> names = writeFields(metadata.append_child("FIELDS"), store);
    // Created before the rows so that it stands inside METADATA, ahead of ROWDATA, but filled
    // after them, because the log needs the row numbers that writing hands out.
    pugi::xml_node params = metadata.append_child("PARAMS");
    RowWriter rows{packet.append_child("ROWDATA"), store, names};
    const std::map<quint32, QString> log = writeRows(rows, store);
    if (!log.empty()) {
        QStringList parts;
        // The map is sorted by change order, so the place of a triple in the text is the order
        // readChangeLog gives back to it.
        for (const auto& [seq, triple] : log) parts << triple;
        params.append_attribute("CHANGE_LOG") = parts.join(QLatin1Char(' ')).toUtf8().constData();
    }
    std::ostringstream out;
    out << "<?xml version=\"1.0\" standalone=\"yes\"?>\n";
    // The declaration is written by hand above, so pugixml is told not to add its own.
    doc.save(out, "", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

DataPacket::Loaded DataPacket::read(const TClientDataSet& target, const QByteArray& raw) {
    pugi::xml_document doc;
    parseDocument(asUtf8(raw), doc);
    pugi::xml_node packet = doc.child("DATAPACKET");
    if (!packet) bad(qs("O arquivo não é um pacote de dados: falta o elemento DATAPACKET"));
    pugi::xml_node metadata = packet.child("METADATA");
    if (!metadata) bad(qs("O pacote de dados não tem o elemento METADATA"));
    pugi::xml_node fieldsNode = metadata.child("FIELDS");
    if (!fieldsNode) bad(qs("O pacote de dados não tem o elemento FIELDS"));

    const Structure structure = readStructure(fieldsNode, target);
    // Without a ROWDATA element there are simply no rows, and the result is an empty store with
    // the structure read.
    const std::vector<FileRow> rows = readRows(packet.child("ROWDATA"), structure);
    const std::vector<Change> changes = readChangeLog(metadata, static_cast<int>(rows.size()));
    // A new store is filled and returned, while the target keeps its own. Whether changes are
    // logged follows the target's setting, not the file.
    auto store = std::make_shared<DataStore>(structure.defs, target.LogChanges());
    restoreRows(*store, rows, changes, structure.defs.Count());
    // Has to come after the rows are restored, as it looks for the numbers among them.
    continueAutoIncrements(*store);
    return Loaded{store};
}

}  // namespace zefra
