/*
 * Opens a zip on the caller's device and hands out its parts as bytes, as XML or by following
 * relationships. A relationship lookup derives the name of the part's .rels file, parses it
 * through readXml and read, and turns the matching target into a part name that can be passed back
 * in. The methods are const but share the zip's current-file position, which has and read both
 * move, so calls must not overlap. A part that is absent makes read throw, while the relationship
 * lookups return an empty string when the .rels file is absent.
 */
#include "platform/sheet/XlsxPackage.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <QDir>
#include <cstring>

namespace zefra::xlsx {

namespace {

// The part names inside a zip have no leading "/"; relationship targets are
// relative to the folder of the part that names them, or absolute.
QString resolveTarget(const QString& sourcePart, const QString& target) {
    QString path = target;
    if (path.startsWith(QLatin1Char('/'))) {
        path.remove(0, 1);
    } else {
        const int slash = sourcePart.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0) path = sourcePart.left(slash + 1) + path;
    }
    // From "xl/worksheets/sheet1.xml", the target "../sharedStrings.xml" becomes
    // "xl/worksheets/../sharedStrings.xml" and is cleaned to "xl/sharedStrings.xml". Any "../"
    // left in front would climb above the package root and is dropped.
    path = QDir::cleanPath(path);
    while (path.startsWith(QLatin1String("../"))) path.remove(0, 3);
    return path;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". An empty part has no slash, so the index
// is -1 and the result is "_rels/.rels", the relationships of the package itself.
QString relsOf(const QString& part) {
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QLatin1String("_rels/") + part.mid(slash + 1) +
           QLatin1String(".rels");
}

}  // namespace

const char* localName(const pugi::xml_node& node) {
    const char* name = node.name();
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

pugi::xml_node child(const pugi::xml_node& node, const char* name) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(localName(c), name) == 0) return c;
    return {};
}

pugi::xml_attribute attribute(const pugi::xml_node& node, const char* name) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char* colon = std::strrchr(a.name(), ':');
        if (std::strcmp(colon ? colon + 1 : a.name(), name) == 0) return a;
    }
    return {};
}

Package::Package(QIODevice& device) : zip_(std::make_unique<QuaZip>(&device)) {
    zip_->setAutoClose(false);  // the device belongs to the caller
    if (!zip_->open(QuaZip::mdUnzip)) throw PackageProblem{QString()};
}

Package::~Package() {
    zip_->close();
}

bool Package::has(const QString& part) const {
    return zip_->setCurrentFile(part, QuaZip::csInsensitive);
}

QByteArray Package::read(const QString& part) const {
    if (!zip_->setCurrentFile(part, QuaZip::csInsensitive))
        throw PackageProblem{QStringLiteral("falta a parte %1").arg(part)};
    // The file object opens whichever entry is current in the zip, so the part has to be selected
    // first.
    QuaZipFile file(zip_.get());
    if (!file.open(QIODevice::ReadOnly))
        throw PackageProblem{QStringLiteral("a parte %1 está danificada").arg(part)};
    QByteArray bytes;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0) throw PackageProblem{QStringLiteral("a parte %1 está danificada").arg(part)};
        if (got == 0) break;
        // Tested before the append and on the bytes really unpacked, so the array never grows
        // beyond the limit whatever size the zip declares.
        if (bytes.size() + got > kMaxPartBytes)
            throw PackageProblem{QStringLiteral("a parte %1 passa de %2 MB")
                                     .arg(part)
                                     .arg(kMaxPartBytes / (1024 * 1024))};
        bytes.append(buffer, static_cast<qsizetype>(got));
    }
    // The checksum of the unpacked data is compared on closing, so the error is asked for only
    // after the close.
    file.close();
    if (file.getZipError() != 0)
        throw PackageProblem{QStringLiteral("a parte %1 está danificada").arg(part)};
    return bytes;
}

void Package::readXml(const QString& part, pugi::xml_document& doc) const {
    const QByteArray bytes = read(part);
    // A text of blanks only (a cell holding "   ") is a value and must stay.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()),
                        pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed)
        throw PackageProblem{QStringLiteral("a parte %1 não é XML válido (%2)")
                                 .arg(part, QString::fromUtf8(parsed.description()))};
}

QString Package::relatedPart(const QString& part, const QString& typeSuffix) const {
    const QString rels = relsOf(part);
    if (!has(rels)) return QString();
    pugi::xml_document doc;
    readXml(rels, doc);
    // The leading slash makes the suffix match a whole last segment: "styles" does not match a
    // type ending in "/tableStyles".
    const QByteArray suffix = (QLatin1Char('/') + typeSuffix).toUtf8();
    for (pugi::xml_node r = child(doc, "Relationships").first_child(); r; r = r.next_sibling()) {
        if (std::strcmp(localName(r), "Relationship") != 0) continue;
        const QByteArray type = attribute(r, "Type").value();
        if (type.endsWith(suffix))
            return resolveTarget(part, QString::fromUtf8(attribute(r, "Target").value()));
    }
    return QString();
}

QString Package::relatedPartById(const QString& part, const QString& id, QString* type) const {
    const QString rels = relsOf(part);
    if (!has(rels)) return QString();
    pugi::xml_document doc;
    readXml(rels, doc);
    for (pugi::xml_node r = child(doc, "Relationships").first_child(); r; r = r.next_sibling()) {
        if (std::strcmp(localName(r), "Relationship") != 0) continue;
        if (QString::fromUtf8(attribute(r, "Id").value()) != id) continue;
        // The type is written only on a match; otherwise the caller's string keeps what it had.
        if (type) *type = QString::fromUtf8(attribute(r, "Type").value());
        return resolveTarget(part, QString::fromUtf8(attribute(r, "Target").value()));
    }
    return QString();
}

}  // namespace zefra::xlsx
