#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <pugixml.hpp>

class QIODevice;
class QuaZip;

namespace zefra::xlsx {

// A part of the package that could not be read; the reader turns it into the
// message naming the file.
struct PackageProblem {
    QString why;
};

// The zipped parts of an Office Open XML package, read one by one. Part names
// are found without regard to case, as the format wants. Throws
// PackageProblem when the device holds no zip or a part cannot be read.
class Package {
public:
    // Reads from `device`, which must outlive the package and be readable.
    explicit Package(QIODevice& device);
    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    bool has(const QString& part) const;
    // The part's bytes; throws when it is missing, damaged or larger than
    // kMaxPartBytes once unpacked (a workbook that unpacks to gigabytes is
    // refused before it fills the memory).
    QByteArray read(const QString& part) const;
    // The part parsed as XML (blank-only texts kept); throws when it is not XML.
    void readXml(const QString& part, pugi::xml_document& doc) const;

    // The target of the first relationship of `part` whose type ends with
    // "/" + `typeSuffix`, as a part name; empty when there is none.
    QString relatedPart(const QString& part, const QString& typeSuffix) const;
    // The target of the relationship of `part` with the id `id`, and its type.
    QString relatedPartById(const QString& part, const QString& id, QString* type) const;

    static constexpr qint64 kMaxPartBytes = 128 * 1024 * 1024;

private:
    std::unique_ptr<QuaZip> zip_;
};

// The element's name without its namespace prefix.
const char* localName(const pugi::xml_node& node);
// The first child element with that local name; an empty node when none.
pugi::xml_node child(const pugi::xml_node& node, const char* name);
// The attribute with that local name, whatever its prefix.
pugi::xml_attribute attribute(const pugi::xml_node& node, const char* name);

}  // namespace zefra::xlsx
