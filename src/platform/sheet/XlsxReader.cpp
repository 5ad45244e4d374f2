/*
 * Turns the first worksheet of a workbook into a SheetGrid. The workbook part is read first, since
 * its relationships lead to the sheet, the shared strings and the styles; the last two become
 * tables that cells refer to by position. SheetReader then walks the rows and cells of the sheet's
 * XML, resolves each value through those tables and stores it in the grid. Failures travel inside
 * as PackageProblem and are turned into ESheetError, with the file's name, at the two public entry
 * points.
 */
#include "platform/sheet/XlsxReader.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <cstring>
#include <vector>

#include "platform/regional/Regional.h"
#include "platform/sheet/XlsxNumberFormat.h"
#include "platform/sheet/XlsxPackage.h"

namespace zefra {

using xlsx::attribute;
using xlsx::child;
using xlsx::localName;
using xlsx::NumberFormatKind;
using xlsx::Package;
using xlsx::PackageProblem;

namespace {

constexpr int kMaxRows = 1048576;  // the largest sheet a spreadsheet has
constexpr int kMaxColumns = 16384;

bool is(const pugi::xml_node& node, const char* name) {
    return node.type() == pugi::node_element && std::strcmp(localName(node), name) == 0;
}

// Texts carry the characters XML cannot hold as "_xHHHH_".
QString decodeEscapes(QString text) {
    if (!text.contains(QLatin1String("_x"))) return text;
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype last = 0;
    // Decoded characters go straight to the output and are not scanned again. "_x005F_x000D_"
    // therefore matches once, as "_x005F_", giving "_"; the rest, "x000D_", is copied as it stands
    // and the result is the literal text "_x000D_".
    for (auto it = escape.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QChar(static_cast<char16_t>(m.captured(1).toUShort(nullptr, 16)));
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

// The text of a string item: its own text, or its runs' texts one after the
// other; phonetic guides are not part of the value.
QString stringItem(const pugi::xml_node& item) {
    QString text;
    for (pugi::xml_node n = item.first_child(); n; n = n.next_sibling()) {
        if (is(n, "t"))
            text += QString::fromUtf8(n.text().get());
        else if (is(n, "r"))
            text += QString::fromUtf8(child(n, "t").text().get());
    }
    // Decoding waits until the runs are joined, so it sees the item's whole text.
    return decodeEscapes(text);
}

// What the workbook part says about every sheet: its first worksheet and its
// date system.
struct Workbook {
    QString part;
    QString firstSheet;
    bool date1904 = false;
};

Workbook readWorkbook(const Package& package) {
    Workbook wb;
    // An empty source part asks for the relationships of the package itself. When they name no
    // workbook, the usual path is tried, and readXml throws if that is missing too.
    wb.part = package.relatedPart(QString(), QStringLiteral("officeDocument"));
    if (wb.part.isEmpty()) wb.part = QStringLiteral("xl/workbook.xml");
    pugi::xml_document doc;
    package.readXml(wb.part, doc);
    const pugi::xml_node workbook = child(doc, "workbook");
    if (!workbook) throw PackageProblem{QStringLiteral("falta a pasta de trabalho")};
    const QByteArray d1904 = attribute(child(workbook, "workbookPr"), "date1904").value();
    wb.date1904 = d1904 == "1" || d1904 == "true";
    // The first sheet in tab order that is a worksheet (chart sheets are not).
    for (pugi::xml_node s = child(workbook, "sheets").first_child(); s; s = s.next_sibling()) {
        if (!is(s, "sheet")) continue;
        QString type;
        // The lookup goes by local name and compares it whole, so it finds the prefixed
        // relationship id and not the sheetId attribute.
        const QString target =
            package.relatedPartById(wb.part, QString::fromUtf8(attribute(s, "id").value()), &type);
        if (!target.isEmpty() && type.endsWith(QLatin1String("/worksheet"))) {
            wb.firstSheet = target;
            break;
        }
    }
    if (wb.firstSheet.isEmpty())
        throw PackageProblem{QStringLiteral("a pasta de trabalho não tem planilha")};
    return wb;
}

std::vector<QString> readSharedStrings(const Package& package, const QString& workbookPart) {
    std::vector<QString> strings;
    const QString part = package.relatedPart(workbookPart, QStringLiteral("sharedStrings"));
    // A workbook without this part is valid and gives an empty table; a cell that then refers to a
    // shared string is refused in readCell.
    if (part.isEmpty() || !package.has(part)) return strings;
    pugi::xml_document doc;
    package.readXml(part, doc);
    // Every item takes a slot, even one with empty text, because cells refer to strings by
    // position and a skipped item would shift all later ones.
    for (pugi::xml_node si = child(doc, "sst").first_child(); si; si = si.next_sibling())
        if (is(si, "si")) strings.push_back(stringItem(si));
    return strings;
}

// The kind of number format of every cell style, by style index.
std::vector<NumberFormatKind> readStyles(const Package& package, const QString& workbookPart) {
    std::vector<NumberFormatKind> kinds;
    const QString part = package.relatedPart(workbookPart, QStringLiteral("styles"));
    if (part.isEmpty() || !package.has(part)) return kinds;
    pugi::xml_document doc;
    package.readXml(part, doc);
    const pugi::xml_node sheet = child(doc, "styleSheet");
    // The workbook's own codes are collected before the styles are walked, since each style is
    // resolved by looking its format id up here.
    std::map<int, QString> codes;
    for (pugi::xml_node f = child(sheet, "numFmts").first_child(); f; f = f.next_sibling())
        if (is(f, "numFmt"))
            codes[attribute(f, "numFmtId").as_int(-1)] =
                QString::fromUtf8(attribute(f, "formatCode").value());
    for (pugi::xml_node xf = child(sheet, "cellXfs").first_child(); xf; xf = xf.next_sibling()) {
        if (!is(xf, "xf")) continue;
        const int id = attribute(xf, "numFmtId").as_int(0);
        const auto code = codes.find(id);
        // One entry per xf keeps the index equal to the cell's "s" value. An id without a code of
        // its own passes an empty string, which selects the built-in kinds: id 14 then gives Date.
        kinds.push_back(xlsx::numberFormatKind(id, code == codes.end() ? QString() : code->second));
    }
    return kinds;
}

// "B12" as (row 11, column 1); false when it is no cell reference of a sheet.
bool parseReference(const char* ref, int& row, int& column) {
    // Letters count in base 26 with digits from 1 to 26: "AB" is 1 × 26 + 2 = 28, column 27 from
    // zero. "XFD" is 24 × 676 + 6 × 26 + 4 = 16384, the last column allowed. Lower-case letters
    // and "$" are refused, and row and column are written only on success.
    int c = 0, r = 0, letters = 0, digits = 0;
    const char* p = ref;
    for (; *p >= 'A' && *p <= 'Z'; ++p) {
        if (++letters > 3) return false;
        c = c * 26 + (*p - 'A' + 1);
    }
    for (; *p >= '0' && *p <= '9'; ++p, ++digits) {
        r = r * 10 + (*p - '0');
        // Checking inside the loop keeps a long run of digits from overflowing the int.
        if (r > kMaxRows) return false;
    }
    if (*p || letters == 0 || digits == 0 || r < 1 || c > kMaxColumns) return false;
    row = r - 1;
    column = c - 1;
    return true;
}

// Builds the grid from one parsed worksheet, with the string and style tables and the date system
// fixed at construction. Positions are tracked while walking, because rows and cells may leave out
// their references.
class SheetReader {
public:
    SheetReader(std::vector<QString> strings, std::vector<NumberFormatKind> styles, bool date1904)
        : strings_(std::move(strings)), styles_(std::move(styles)), date1904_(date1904) {}

    SheetGrid read(const pugi::xml_document& doc) {
        const pugi::xml_node data = child(child(doc, "worksheet"), "sheetData");
        int row = -1;
        for (pugi::xml_node r = data.first_child(); r; r = r.next_sibling()) {
            if (!is(r, "row")) continue;
            const pugi::xml_attribute number = attribute(r, "r");
            // A row without a number follows the one before it: after r="5" (index 4) comes index
            // 5. A number that cannot be read becomes 0, so the index is -1 and the check below
            // refuses it.
            row = number ? number.as_int(0) - 1 : row + 1;
            if (row < 0 || row >= kMaxRows)
                throw PackageProblem{QStringLiteral("linha inválida: %1").arg(number.value())};
            readRow(r, row);
        }
        // The grid is moved out, so a reader serves for one call only.
        return std::move(grid_);
    }

private:
    void readRow(const pugi::xml_node& r, int row) {
        int column = -1;
        for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
            if (!is(c, "c")) continue;
            // A cell's own reference overrides both the row it sits in and the running column.
            // After "C1" the column is 2, so a following cell without a reference lands in column
            // 3.
            int cellRow = row;
            if (const pugi::xml_attribute ref = attribute(c, "r")) {
                if (!parseReference(ref.value(), cellRow, column))
                    throw PackageProblem{
                        QStringLiteral("referência de célula inválida: %1").arg(ref.value())};
            } else if (++column >= kMaxColumns) {
                throw PackageProblem{QStringLiteral("linha %1 com colunas demais").arg(row + 1)};
            }
            SheetCell cell = readCell(c);
            // A cell with only a format still counts as used, as the
            // spreadsheet's last cell counts it.
            if (cell.kind == SheetCellKind::Empty)
                grid_.extendTo(cellRow, column);
            else
                grid_.setCell(cellRow, column, std::move(cell));
        }
    }

    SheetCell readCell(const pugi::xml_node& c) const {
        SheetCell cell;
        const QByteArray type = attribute(c, "t").value();
        const pugi::xml_node v = child(c, "v");
        const QString value = QString::fromUtf8(v.text().get());
        // Handled before the test for a missing value, because an inline text is held in the "is"
        // element and not in "v".
        if (type == "inlineStr") {
            if (const pugi::xml_node inlineText = child(c, "is"))
                text(cell, stringItem(inlineText));
        } else if (!v || value.isEmpty()) {
            return cell;  // no value, or a formula never calculated
        } else if (type == "s") {
            bool ok = false;
            // A negative or non-numeric index fails the conversion, and one past the table's end
            // fails the comparison, so the access below stays in range.
            const qulonglong index = value.trimmed().toULongLong(&ok);
            if (!ok || index >= strings_.size())
                throw PackageProblem{QStringLiteral("texto inexistente na célula %1")
                                         .arg(attribute(c, "r").value())};
            text(cell, strings_[index]);
        } else if (type == "str") {
            text(cell, decodeEscapes(value));
        } else if (type == "b") {
            cell.kind = SheetCellKind::Boolean;
            cell.number = value.trimmed() == QLatin1String("1") ? 1 : 0;
            cell.text = cell.number ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
        } else if (type == "e") {
            cell.kind = SheetCellKind::Error;
            cell.text = value;
        } else if (type == "d") {
            isoDate(cell, value);
        } else {
            // A cell without a style attribute uses style 0, the first entry of the table.
            number(cell, value, attribute(c, "s").as_int(0));
        }
        return cell;
    }

    static void text(SheetCell& cell, const QString& value) {
        cell.kind = SheetCellKind::Text;
        cell.text = value;
    }

    void number(SheetCell& cell, const QString& value, int style) const {
        bool ok = false;
        const double n = value.trimmed().toDouble(&ok);
        if (!ok) return text(cell, value);  // not a number after all: shown as written
        // The cell is completed as a plain number first, so the early returns below leave it
        // usable. A date then replaces the kind and the text, while number keeps the serial day.
        cell.kind = SheetCellKind::Number;
        cell.number = n;
        cell.text = FloatToStr(n);
        // A style index outside the table, or any index when the workbook has no styles, counts as
        // a plain number.
        const NumberFormatKind format = style >= 0 && static_cast<size_t>(style) < styles_.size()
                                            ? styles_[style]
                                            : NumberFormatKind::Plain;
        if (format == NumberFormatKind::Plain) return;
        const auto moment = xlsx::serialToDateTime(n, date1904_);
        if (!moment) return;  // a day no spreadsheet shows stays a number
        cell.kind = SheetCellKind::Date;
        cell.dateTime = *moment;
        // With a time format, 0.75 shows as "18:00:00"; from 1 upwards the serial includes whole
        // days, so the date is shown as well.
        cell.text = format == NumberFormatKind::TimeOnly && n < 1
                        ? FormatDateTime(QStringLiteral("hh:nn:ss"), *moment)
                        : DateTimeToStr(*moment);
    }

    // Workbooks may store dates as ISO 8601 texts instead of serial days.
    void isoDate(SheetCell& cell, const QString& value) const {
        QDateTime moment = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
        // The second attempt reads a day alone and places it at midnight; if that fails too, the
        // value stays as text.
        if (!moment.isValid())
            moment = QDateTime(QDate::fromString(value.trimmed(), Qt::ISODate), QTime(0, 0));
        if (!moment.isValid()) return text(cell, value);
        cell.kind = SheetCellKind::Date;
        // Rebuilding from the date and time fields drops any UTC offset without shifting the
        // clock: 10:00 written with "Z" stays 10:00.
        cell.dateTime = QDateTime(moment.date(), moment.time());
        const QDate epoch = date1904_ ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
        // Noon on 1 January 2000 gives 36526.5 in the 1900 system and 35064.5 in the 1904 one,
        // 1462 days less.
        cell.number = static_cast<double>(epoch.daysTo(moment.date())) +
                      moment.time().msecsSinceStartOfDay() / 86400000.0;
        cell.text = DateTimeToStr(cell.dateTime);
    }

    std::vector<QString> strings_;
    std::vector<NumberFormatKind> styles_;
    bool date1904_;
    SheetGrid grid_;
};

SheetGrid readPackage(QIODevice& device) {
    // The package reads from the device on demand, so both must stay open until the sheet is
    // parsed; the grid returned owns its data and depends on neither.
    const Package package(device);
    const Workbook wb = readWorkbook(package);
    SheetReader reader(readSharedStrings(package, wb.part), readStyles(package, wb.part),
                       wb.date1904);
    pugi::xml_document sheet;
    package.readXml(wb.firstSheet, sheet);
    return reader.read(sheet);
}

ESheetError problemWith(const QString& name, const PackageProblem& problem) {
    // An empty reason is how the Package constructor reports a device that does not open as a zip;
    // all other problems bring their own text.
    if (problem.why.isEmpty())
        return ESheetError(
            QStringLiteral("O arquivo %1 não é uma pasta de trabalho do Excel (.xlsx).").arg(name));
    return ESheetError(
        QStringLiteral("Não foi possível ler a planilha %1: %2.").arg(name, problem.why));
}

}  // namespace

// Opening the file is reported apart from the package problems, with the system's own reason.
SheetGrid XlsxReader::readFirstSheet(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ESheetError(QStringLiteral("Não foi possível abrir a planilha %1: %2.")
                              .arg(fileName, file.errorString()));
    try {
        return readPackage(file);
    } catch (const PackageProblem& problem) {
        throw problemWith(fileName, problem);
    }
}

SheetGrid XlsxReader::readFirstSheet(const QByteArray& bytes, const QString& name) {
    QBuffer buffer;
    // The data is set before opening because QBuffer ignores setData while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        return readPackage(buffer);
    } catch (const PackageProblem& problem) {
        throw problemWith(name, problem);
    }
}

}  // namespace zefra
