/*
 * Collects cells in memory and turns them into the XML parts of a workbook when save() runs. The
 * write methods store each distinct text and style once: a cell keeps an index, which later goes
 * out as the entry's position in the shared strings or the style table. Both lists therefore only
 * grow and keep their order. save() builds the parts first, then zips them into a temporary file
 * that takes the target's place at the end. It leaves the collected cells unchanged, so it can be
 * called again after further writes.
 */
#include "platform/sheet/XlsxWriter.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <QSaveFile>

namespace zefra {

namespace {

// Serves attribute values as well as element text, so the double quote is replaced too; a number
// format with a quoted unit would otherwise end its attribute early.
QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            case '"':
                out += QLatin1String("&quot;");
                break;
            default:
                // Characters XML cannot carry at all are left out.
                if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
                    c != QLatin1Char('\r'))
                    continue;
                out += c;
        }
    }
    return out;
}

// Spreadsheet letters have no zero: after Z comes AA. Hence the 1-based c and the c - 1 before
// each division. Column 27 gives c = 28: 27 % 26 = 1 puts B, 27 / 26 = 1 is the next c, which puts
// A in front: AB.
QString columnName(int column) {
    QString name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26) name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

// Days since the spreadsheet epoch, time as the fraction of the day.
double serial(const QDateTime& dt) {
    // Counting from 30 December 1899 matches the spreadsheet's day numbers from 1 March 1900 (61)
    // on. Noon on 1 January 2024 gives 45292 + 43200000 / 86400000 = 45292.5. Date and time are
    // taken as the value shows them, without a time zone conversion.
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(dt.date()));
    return days + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

const char* kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

}  // namespace

// A sheet name may have at most 31 characters, so a longer one is cut.
XlsxWriter::XlsxWriter(const QString& fileName, const QString& sheetName)
    : fileName_(fileName),
      sheetName_(sheetName.isEmpty() ? QStringLiteral("Plan1") : sheetName.left(31)) {}

// Index 0 is the plain General style the list starts with. A known combination gets its old index,
// a new one is appended; cells already hold these numbers, so entries must not be moved or
// removed.
int XlsxWriter::style(const QString& numberFormat, bool bold) {
    for (size_t i = 0; i < styles_.size(); ++i)
        if (styles_[i].numberFormat == numberFormat && styles_[i].bold == bold)
            return static_cast<int>(i);
    styles_.push_back({numberFormat, bold});
    return static_cast<int>(styles_.size()) - 1;
}

void XlsxWriter::writeText(int row, int column, const QString& text, bool bold) {
    Cell cell;
    cell.text = true;
    auto it = stringIndex_.constFind(text);
    if (it == stringIndex_.constEnd()) {
        it = stringIndex_.insert(text, static_cast<int>(strings_.size()));
        strings_ << text;
    }
    cell.sharedString = *it;
    cell.style = style(QString(), bold);
    // The ordered maps let callers write in any order and still give ascending rows and columns in
    // the sheet. A second write to a cell replaces the first, but the earlier text stays in
    // strings_.
    rows_[row][column] = cell;
}

void XlsxWriter::writeNumber(int row, int column, double value, const QString& numberFormat) {
    Cell cell;
    cell.number = value;
    cell.style = style(numberFormat, false);
    rows_[row][column] = cell;
}

void XlsxWriter::writeDateTime(int row, int column, const QDateTime& value,
                               const QString& numberFormat) {
    // A date is stored as a plain number; only the number format makes a spreadsheet show it as a
    // date.
    writeNumber(row, column, serial(value), numberFormat);
}

void XlsxWriter::setColumnWidth(int column, double characters) {
    widths_[column] = characters;
}

QByteArray XlsxWriter::sheetXml() const {
    QString x = QString::fromLatin1(kHeader);
    x += QLatin1String(
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">");
    // The format wants cols before sheetData and at least one col inside it, so the element is
    // left out when no width was set.
    if (!widths_.empty()) {
        x += QLatin1String("<cols>");
        for (const auto& [c, w] : widths_)
            x += QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"%2\" customWidth=\"1\"/>")
                     .arg(c + 1)
                     .arg(w);
        x += QLatin1String("</cols>");
    }
    x += QLatin1String("<sheetData>");
    for (const auto& [r, cells] : rows_) {
        x += QStringLiteral("<row r=\"%1\">").arg(r + 1);
        for (const auto& [c, cell] : cells) {
            const QString ref = columnName(c) + QString::number(r + 1);
            // A cell without s takes style 0, so the attribute is needed only for the others.
            const QString s = cell.style ? QStringLiteral(" s=\"%1\"").arg(cell.style) : QString();
            // A text cell holds its position in the shared strings, marked by its type s. A number
            // is written with the fewest digits that read back as the same double, with a point in
            // every locale.
            if (cell.text)
                x += QStringLiteral("<c r=\"%1\"%2 t=\"s\"><v>%3</v></c>")
                         .arg(ref, s)
                         .arg(cell.sharedString);
            else
                x += QStringLiteral("<c r=\"%1\"%2><v>%3</v></c>")
                         .arg(ref, s,
                              QString::number(cell.number, 'g', QLocale::FloatingPointShortest));
        }
        x += QLatin1String("</row>");
    }
    x += QLatin1String("</sheetData></worksheet>");
    return x.toUtf8();
}

QByteArray XlsxWriter::stylesXml() const {
    QString formats, xfs;
    int custom = 0;
    // The xf entries must follow the order of styles_, as a cell's s is a position among them. Ids
    // below 164 are left to built-in formats: General, 0.00, bold General and dd/mm/yyyy in this
    // order get 0, 164, 0 and 165.
    for (const Style& st : styles_) {
        int id = 0;
        if (!st.numberFormat.isEmpty()) {
            id = 164 + custom++;
            // The format text is filled in last, so a percent sign followed by a digit in it is
            // not taken for a placeholder.
            formats += QStringLiteral("<numFmt numFmtId=\"%1\" formatCode=\"%2\"/>")
                           .arg(id)
                           .arg(escaped(st.numberFormat));
        }
        xfs += QStringLiteral(
                   "<xf numFmtId=\"%1\" fontId=\"%2\" fillId=\"0\" borderId=\"0\" xfId=\"0\"%3%4/>")
                   .arg(id)
                   .arg(st.bold ? 1 : 0)
                   .arg(id ? QStringLiteral(" applyNumberFormat=\"1\"") : QString())
                   .arg(st.bold ? QStringLiteral(" applyFont=\"1\"") : QString());
    }
    QString x = QString::fromLatin1(kHeader);
    x += QLatin1String(
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">");
    if (custom) x += QStringLiteral("<numFmts count=\"%1\">%2</numFmts>").arg(custom).arg(formats);
    // Font 0 is the normal one and font 1 the bold one that fontId picks. Spreadsheets reserve the
    // first two fills, so both are declared although the styles use only fill 0.
    x += QLatin1String(
        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
        "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
        "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
        "borderId=\"0\"/></cellStyleXfs>");
    x += QStringLiteral("<cellXfs count=\"%1\">%2</cellXfs>").arg(styles_.size()).arg(xfs);
    x += QLatin1String(
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" "
        "builtinId=\"0\"/></cellStyles>"
        "</styleSheet>");
    return x.toUtf8();
}

QByteArray XlsxWriter::sharedStringsXml() const {
    QString x = QString::fromLatin1(kHeader);
    x +=
        QStringLiteral(
            "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"%1\" "
            "uniqueCount=\"%1\">")
            .arg(strings_.size());
    // List order is what the cells' indexes rely on. The space attribute keeps leading and
    // trailing blanks.
    for (const QString& s : strings_)
        x += QStringLiteral("<si><t xml:space=\"preserve\">%1</t></si>").arg(escaped(s));
    x += QLatin1String("</sst>");
    return x.toUtf8();
}

void XlsxWriter::save() {
    if (fileName_.isEmpty())
        throw ESheetError(
            QStringLiteral("Não foi possível gravar a planilha: nome de arquivo vazio"));
    // A further part needs its content type here, a relationship that leads to it and an entry in
    // parts below.
    const QByteArray contentTypes =
        QByteArray(kHeader) +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/"
        "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/"
        ">"
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" "
        "ContentType=\"application/"
        "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
        "</Types>";
    const QByteArray rootRels =
        QByteArray(kHeader) +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "officeDocument\" "
        "Target=\"xl/workbook.xml\"/></Relationships>";
    const QByteArray workbook =
        QByteArray(kHeader) +
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
        "<sheet name=\"" +
        escaped(sheetName_).toUtf8() + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray workbookRels =
        QByteArray(kHeader) +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/>"
        "<Relationship Id=\"rId3\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "sharedStrings\" "
        "Target=\"sharedStrings.xml\"/></Relationships>";
    const std::pair<const char*, QByteArray> parts[] = {
        {"[Content_Types].xml", contentTypes},
        {"_rels/.rels", rootRels},
        {"xl/workbook.xml", workbook},
        {"xl/_rels/workbook.xml.rels", workbookRels},
        {"xl/styles.xml", stylesXml()},
        {"xl/sharedStrings.xml", sharedStringsXml()},
        {"xl/worksheets/sheet1.xml", sheetXml()},
    };

    // Written aside and put in place at the end, so a failure leaves any
    // earlier file as it was.
    QSaveFile target(fileName_);
    // Throws on every call, so the code after it runs only on success. As commit() is then never
    // reached, QSaveFile discards its temporary file.
    auto fail = [this](const QString& why) {
        throw ESheetError(
            QStringLiteral("Não foi possível gravar a planilha %1: %2").arg(fileName_, why));
    };
    if (!target.open(QIODevice::WriteOnly)) fail(target.errorString());
    {
        QuaZip zip(&target);
        zip.setAutoClose(false);  // the save file is committed below, not closed by the zip
        if (!zip.open(QuaZip::mdCreate))
            fail(QStringLiteral("erro %1 ao criar o arquivo compactado").arg(zip.getZipError()));
        // A zip is written one entry at a time, so each part is closed before the next opens.
        // Closing also writes out data still held by the compression, which is why the error is
        // checked again afterwards.
        for (const auto& [name, bytes] : parts) {
            QuaZipFile part(&zip);
            if (!part.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(name))) ||
                part.write(bytes) != bytes.size())
                fail(QStringLiteral("erro ao gravar %1").arg(QString::fromLatin1(name)));
            part.close();
            if (part.getZipError() != 0)
                fail(QStringLiteral("erro ao gravar %1").arg(QString::fromLatin1(name)));
        }
        // Closing writes the zip's directory, without which the archive cannot be read, so it has
        // to come before commit().
        zip.close();
        if (zip.getZipError() != 0)
            fail(QStringLiteral("erro %1 ao fechar o arquivo compactado").arg(zip.getZipError()));
    }
    if (!target.commit()) fail(target.errorString());
}

}  // namespace zefra
