#pragma once

// Workbooks written by another program for the spreadsheet readers' tests:
// Debian's python3-openpyxl, run at test time. The test gives the Python lines
// that fill the workbook; `wb` (the workbook) and `ws` (its first sheet) are
// in scope. openpyxl writes every text inline; for the forms it does not write
// (shared strings, rich text) the lines may change the saved package:
// `patch(part, old, new)` replaces a text in a part ("xl/worksheets/sheet1.xml"
// by default with `patch_sheet(old, new)`), `add_part(part, text)` adds one,
// and `shared_strings(['a', 'b'])` turns the first sheet's inline texts that
// equal them into shared strings, as a spreadsheet application writes them.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <optional>

#include "support/TestSupport.h"

namespace zefra::test {

// Writes the workbook at `path`; the reason when it could not (no Python with
// openpyxl, or the lines failed).
inline std::optional<QString> writeWorkbookWithOpenpyxl(const QString& path, const QString& body) {
    const QString script =
        QStringLiteral(
            "import sys, datetime, zipfile, shutil, os\n"
            "import openpyxl\n"
            "from openpyxl.styles import Font\n"
            "from xml.sax.saxutils import escape\n"
            "path = sys.argv[1]\n"
            "wb = openpyxl.Workbook()\n"
            "ws = wb.active\n"
            "patches = []\n"
            "added = {}\n"
            "def patch(part, old, new):\n"
            "    patches.append((part, old, new))\n"
            "def patch_sheet(old, new):\n"
            "    patch('xl/worksheets/sheet1.xml', old, new)\n"
            "def add_part(part, text):\n"
            "    added[part] = text\n"
            "def shared_strings(texts):\n"
            "    items = ''.join('<si><t xml:space=\"preserve\">%s</t></si>' % "
            "escape(t) for t in texts)\n"
            "    add_part('xl/sharedStrings.xml', '<sst xmlns=\"http://schemas."
            "openxmlformats.org/spreadsheetml/2006/main\">' + items + '</sst>')\n"
            "    patch('xl/_rels/workbook.xml.rels', '</Relationships>', "
            "'<Relationship Id=\"rIdSst\" Type=\"http://schemas.openxmlformats."
            "org/officeDocument/2006/relationships/sharedStrings\" "
            "Target=\"sharedStrings.xml\"/></Relationships>')\n"
            "    for i, t in enumerate(texts):\n"
            "        inline = escape(t).encode('ascii', 'xmlcharrefreplace').decode()\n"
            "        patch_sheet('t=\"inlineStr\"><is><t>%s</t></is>' % inline, "
            "'t=\"s\"><v>%d</v>' % i)\n") +
        body +
        QStringLiteral(
            "\nwb.save(path)\n"
            "if patches or added:\n"
            "    tmp = path + '.tmp'\n"
            "    with zipfile.ZipFile(path) as src, "
            "zipfile.ZipFile(tmp, 'w', zipfile.ZIP_DEFLATED) as dst:\n"
            "        def patched(name, text):\n"
            "            for part, old, new in patches:\n"
            "                if part == name:\n"
            "                    assert old in text, old\n"
            "                    text = text.replace(old, new, 1)\n"
            "            return text.encode('utf-8')\n"
            "        for item in src.infolist():\n"
            "            text = src.read(item.filename).decode('utf-8')\n"
            "            dst.writestr(item, patched(item.filename, text))\n"
            "        for part, text in added.items():\n"
            "            dst.writestr(part, patched(part, text))\n"
            "    os.replace(tmp, path)\n");
    // Debian's own interpreter is the one its python3-openpyxl belongs to.
    QString lastError;
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess p;
        p.start(python, {QStringLiteral("-c"), script, path});
        if (!p.waitForStarted(10000)) continue;
        p.waitForFinished(60000);
        if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return std::nullopt;
        lastError = QString::fromUtf8(p.readAllStandardError());
        if (!lastError.contains(QLatin1String("No module named 'openpyxl'"))) return lastError;
    }
    return lastError.isEmpty() ? QStringLiteral("python3 ausente") : lastError;
}

}  // namespace zefra::test

// Writes the workbook or ends the test: a skip when openpyxl is missing on a
// machine where the test script did not promise it, a failure otherwise.
#define ZEFRA_OPENPYXL_WORKBOOK(path, body)                                                    \
    do {                                                                                       \
        if (const auto why = ::zefra::test::writeWorkbookWithOpenpyxl((path), (body))) {       \
            if (why->contains(QLatin1String("openpyxl")) && !::zefra::test::serversRequired()) \
                GTEST_SKIP() << "python3-openpyxl ausente";                                    \
            FAIL() << "planilha de teste: " << why->toStdString();                             \
        }                                                                                      \
    } while (0)
