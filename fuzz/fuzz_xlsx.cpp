// Workbooks come from anyone: the reader may refuse them with its message,
// never crash, hang or fill the memory.
//
// An input that begins like a zip ("PK") is read as the whole file. Any other
// input is split at lines "=====" into the first sheet's XML, the shared
// strings, the styles and the workbook part, which are zipped into a package
// around them, so that the fuzzer reaches the XML readers rather than spend
// itself on the zip's checksums.
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <QBuffer>
#include <cstdint>

#include "platform/regional/Regional.h"
#include "platform/sheet/XlsxReader.h"

using namespace zefra;

namespace {

const char* const kRoot =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
const char* const kWorkbookRels =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://x/styles\" Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://x/sharedStrings\" Target=\"sharedStrings.xml\"/>"
    "</Relationships>";
const char* const kWorkbook =
    "<workbook><sheets><sheet name=\"a\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";

QByteArray package(const QByteArray& input) {
    const QList<QByteArray> parts = input.split('\n');
    QByteArray sections[4];
    int n = 0;
    for (const QByteArray& line : parts) {
        if (line == "=====" && n < 3) {
            ++n;
            continue;
        }
        sections[n] += line + '\n';
    }
    if (sections[3].isEmpty()) sections[3] = kWorkbook;
    const std::pair<const char*, QByteArray> entries[] = {
        {"_rels/.rels", kRoot},
        {"xl/_rels/workbook.xml.rels", kWorkbookRels},
        {"xl/workbook.xml", sections[3]},
        {"xl/worksheets/sheet1.xml", sections[0]},
        {"xl/sharedStrings.xml", sections[1]},
        {"xl/styles.xml", sections[2]},
    };
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QuaZip zip(&buffer);
        zip.setAutoClose(false);
        zip.open(QuaZip::mdCreate);
        for (const auto& [name, bytes] : entries) {
            QuaZipFile file(&zip);
            file.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(name)));
            file.write(bytes);
            file.close();
        }
        zip.close();
    }
    return buffer.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setRegional(FormatSettings::brazilian());
    // The zip library complains on Qt's log about every broken zip.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!bytes.startsWith("PK")) bytes = package(bytes);
    try {
        const SheetGrid grid = XlsxReader::readFirstSheet(bytes, QStringLiteral("fuzz.xlsx"));
        // Walk what the import window shows: the used area, through its cells.
        qsizetype soma = grid.rowCount() + grid.columnCount();
        for (const auto& [at, cell] : grid.cells()) soma += cell.text.size() + at.first;
        volatile qsizetype keep = soma;
        (void)keep;
    } catch (const ESheetError&) {
    }
    return 0;
}
