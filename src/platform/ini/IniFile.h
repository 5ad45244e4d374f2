#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>
#include "platform/error/EZefra.h"

namespace zefra {

// One key to write.
struct IniValue {
    QString section;
    QString key;
    QString value;
};

// A settings file could not be written; the old file is left as it was.
class IniWriteError : public EZefra {
public:
    using EZefra::EZefra;
};

// An INI file with the semantics of the Windows profile functions the program
// was written against: section and key names match without regard to case;
// values are read trimmed of blanks, a pair of enclosing quotes removed, and
// otherwise raw; a missing file, section or key gives the default; a write
// creates the file, section and key as needed and keeps every other line
// (comments, order, unknown lines) as it was.
//
// Files are read as UTF-8 (with or without BOM), UTF-16 with BOM, or
// Windows-1252 when they are not valid UTF-8, as the Windows program wrote
// them; a write keeps the file's encoding, line breaks and every byte-order
// mark it holds. Each write replaces the file atomically, so a crash or a full
// disk leaves the previous file whole; a temporary copy that a crashed write
// left beside the file ("<name>.XXXXXX") is removed by the next write.
//
// Reading costs grow linearly with the file; each lookup after it is a hash.
class IniFile {
public:
    explicit IniFile(QString fileName);

    const QString& fileName() const { return fileName_; }

    QString readString(const QString& section, const QString& key,
                       const QString& fallback = {}) const;
    // The value as a decimal (or "$"/"0x" hexadecimal) integer; the default otherwise.
    int readInteger(const QString& section, const QString& key, int fallback) const;
    // Stored as an integer, "0" false; anything else not a number gives the default.
    bool readBool(const QString& section, const QString& key, bool fallback) const;

    // Throws IniWriteError when the file cannot be written.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    // Every value in one rewrite of the file, with the result of writing them
    // one by one in that order. Throws IniWriteError as writeString does; then
    // none of them is written.
    void writeStrings(const std::vector<IniValue>& values);

    // False when the file holds bytes no text file has (NUL and other control
    // characters): a binary file, or one damaged on disk. Reads of such a file
    // give what its lines happen to say; writes refuse to touch it
    // (IniWriteError). A missing file is text.
    bool isText() const;

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    std::vector<std::pair<QString, QString>> sectionValues(const QString& section) const;
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    // Tests only: called in the middle of writing the replacement file, before
    // it takes the old one's place. Throwing from it simulates a crash there.
    static void setWriteInterruptForTests(std::function<void()> hook);

private:
    enum class Encoding { Utf8, Utf8Bom, Utf16LeBom, Windows1252 };
    struct Line {
        QString text;      // the line as read, without its line break
        int section = -1;  // index into sectionNames_ of the section it belongs to
        bool isHeader = false;
        bool isKey = false;
        QString key;    // trimmed key name
        QString value;  // trimmed, unquoted value
    };

    void reloadIfChanged() const;
    void load() const;
    // Classifies every line and rebuilds the lookups; after a load or an edit.
    void index() const;
    // Sets one key in memory; the lookups stay current.
    void applyWrite(const QString& section, const QString& key, const QString& value);
    void save();
    int findSection(const QString& section) const;
    int findKeyLine(int sectionIndex, const QString& key) const;
    Line keyLine(int sectionIndex, const QString& key, const QString& value) const;

    QString fileName_;
    mutable std::vector<Line> lines_;
    mutable QStringList sectionNames_;
    mutable QHash<QString, int> sectionIndex_;  // case-folded name -> index into sectionNames_
    // Per section: case-folded key -> its first line, and the key lines in order.
    mutable std::vector<QHash<QString, int>> keyIndex_;
    mutable std::vector<std::vector<int>> keyLines_;
    mutable bool text_ = true;
    mutable Encoding encoding_ = Encoding::Utf8;
    mutable QString lineBreak_ = QStringLiteral("\r\n");
    mutable bool finalBreak_ = true;
    mutable QDateTime loadedStamp_;
    mutable qint64 loadedSize_ = -1;
};

}  // namespace zefra
