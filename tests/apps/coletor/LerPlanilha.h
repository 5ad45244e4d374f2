#pragma once

// Reads back the first sheet of an .xlsx the program wrote: each cell's
// reference ("A1") and the value it holds (shared and inline texts resolved).

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QString>
#include <map>
#include <pugixml.hpp>
#include <vector>

namespace zefra::test {

inline QByteArray zipEntry(const QString& file, const QString& entry) {
    QuaZip zip(file);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(entry)) return {};
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline std::map<QString, QString> lerPlanilha(const QString& file) {
    std::map<QString, QString> cells;
    pugi::xml_document strings, sheet;
    const QByteArray s = zipEntry(file, QStringLiteral("xl/sharedStrings.xml"));
    const QByteArray c = zipEntry(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    strings.load_buffer(s.constData(), std::size_t(s.size()));
    sheet.load_buffer(c.constData(), std::size_t(c.size()));
    std::vector<QString> shared;
    for (pugi::xml_node si : strings.child("sst").children("si"))
        shared.push_back(QString::fromUtf8(si.child("t").text().get()));
    for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row"))
        for (pugi::xml_node cell : row.children("c")) {
            const QString type = QString::fromUtf8(cell.attribute("t").value());
            QString v = QString::fromUtf8(cell.child("v").text().get());
            if (type == QLatin1String("s"))
                v = shared.at(std::size_t(v.toInt()));
            else if (type == QLatin1String("inlineStr"))
                v = QString::fromUtf8(cell.child("is").child("t").text().get());
            cells[QString::fromUtf8(cell.attribute("r").value())] = v;
        }
    return cells;
}

}  // namespace zefra::test
