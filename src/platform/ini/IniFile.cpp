/*
 * Keeps an INI file in memory as the list of its lines, with hash lookups built over them, so that
 * an edit touches the lines concerned and the others go back as they were read. A read first
 * compares the size and time of the file on disk with those of the last load, and loads again when
 * they differ. A write loads unconditionally, edits the lines, and ends in save(), which encodes
 * the whole text and replaces the file through QSaveFile. The lookups hold line numbers, so
 * index() has to run after lines are added or removed. The loaded state is mutable because const
 * reads may replace it; threads sharing one object therefore need a lock of their own.
 */
#include "platform/ini/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QtEndian>

#include "platform/ini/TextCodec.h"
#include "platform/regional/Regional.h"

namespace zefra {

namespace {

// One hook for the whole process, shared by every IniFile object. It starts empty, so save() tests
// it before the call.
std::function<void()>& writeInterrupt() {
    static std::function<void()> hook;
    return hook;
}

// Strips spaces and tabs only; QString::trimmed() would also take other white space, such as a
// no-break space, that belongs to the value.
QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == QLatin1Char(' ') || s[b] == QLatin1Char('\t'))) ++b;
    while (e > b && (s[e - 1] == QLatin1Char(' ') || s[e - 1] == QLatin1Char('\t'))) --e;
    return s.mid(b, e - b);
}

// Removes a single pair of equal quotes: '"a b"' gives 'a b', while a lone quote or a pair that
// does not match stays. Callers trim first, so blanks inside the quotes survive.
QString unquote(const QString& v) {
    if (v.size() >= 2) {
        QChar q = v.front();
        if ((q == QLatin1Char('"') || q == QLatin1Char('\'')) && v.back() == q)
            return v.mid(1, v.size() - 2);
    }
    return v;
}

// Names match without regard to case: the lookups key on the folded name.
QString folded(const QString& name) {
    return name.toCaseFolded();
}

// Control characters a settings file written by a person or by a program never
// holds (tab, line and page breaks and the old end-of-file mark aside).
bool isBinaryCharacter(char16_t c) {
    return c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f' && c != u'\v' &&
           c != 0x1A;
}

// UTF-16 little-endian, exactly: a byte-order mark inside the text is a
// character like any other, never a switch of byte order.
QString fromUtf16Le(const QByteArray& bytes) {
    // The division drops an odd last byte: 5 bytes give 2 characters.
    const qsizetype count = bytes.size() / 2;
    QString text(count, Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes.constData(), count, text.data());
    return text;
}

// Fixes the byte order whatever the machine's own is, and adds no mark; save() puts that in front.
QByteArray toUtf16Le(const QString& text) {
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

// UTF-8 after the file's own mark: further marks stay in the text.
QString fromUtf8Exact(const QByteArray& bytes) {
    // load() has already cut the file's first mark. Without ConvertInitialBom the decoder would
    // swallow a second one, and the next save would lose it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

// The file's lines without their breaks ("\r\n", "\r" or "\n"), in one pass.
std::vector<QString> splitLines(const QString& text, bool& finalBreak, bool& isText) {
    std::vector<QString> lines;
    const char16_t* data = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    qsizetype start = 0;
    isText = true;
    // The scan goes on after a binary character, so the list of lines is complete even when isText
    // ends up false.
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        if (c == u'\r' || c == u'\n') {
            lines.push_back(text.mid(start, i - start));
            // Steps over the "\n" of a "\r\n" pair, which would otherwise count as a second, empty
            // line.
            if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n') ++i;
            start = i + 1;
        } else if (isBinaryCharacter(c)) {
            isText = false;
        }
    }
    // "a\r\nb" leaves start at 3 with size 4, so "b" is added below as a line without a break.
    // Empty text gives no lines and finalBreak true, so the first line written to an empty file
    // gets a break after it.
    finalBreak = start == size;
    if (!finalBreak) lines.push_back(text.mid(start));
    return lines;
}

// A copy that QSaveFile left when the program died in the middle of a write:
// "<file>.XXXXXX", six letters and digits of mixed case. Names a person gives a
// copy of their own ("Config.INI.backup", ".Antigo", ".BACKUP", ".202401") are
// never taken for one.
bool isLeftoverCopy(const QString& entry, const QString& prefix) {
    if (entry.size() != prefix.size() + 6 || !entry.startsWith(prefix)) return false;
    const QString tail = entry.mid(prefix.size());
    // A capital after the first place is required because ordinary words may start with one:
    // "aB3xYz" qualifies, "Backup" does not. In doubt the file stays.
    bool lower = false, upper = false, laterUpper = false;
    for (qsizetype i = 0; i < tail.size(); ++i) {
        const char16_t c = tail[i].unicode();
        const bool isLower = c >= u'a' && c <= u'z';
        const bool isUpper = c >= u'A' && c <= u'Z';
        if (!isLower && !isUpper && !(c >= u'0' && c <= u'9')) return false;
        lower = lower || isLower;
        upper = upper || isUpper;
        laterUpper = laterUpper || (isUpper && i > 0);
    }
    return lower && upper && laterUpper;
}

// save() calls this before opening its own temporary file, which therefore cannot be among the
// entries. A copy that cannot be removed does not stop the save.
void removeLeftoverCopies(const QString& fileName) {
    const QFileInfo info(fileName);
    const QString prefix = info.fileName() + QLatin1Char('.');
    QDir folder = info.absoluteDir();
    // Hidden files are listed too, since the copy of a settings file whose name starts with a dot
    // is itself hidden on Unix.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (isLeftoverCopy(entry, prefix)) folder.remove(entry);
}

}  // namespace

// Loads at once. A missing file is no error here: the object starts empty and a write creates the
// file.
IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {
    load();
}

// Replaces the hook for the whole process until the next call; an empty function switches it off.
void IniFile::setWriteInterruptForTests(std::function<void()> hook) {
    writeInterrupt() = std::move(hook);
}

// Must run before any lookup of a read, because a load renumbers sections and lines. A missing
// file counts as size -1 with a null time, so a file that appears or vanishes is noticed, and one
// that stays missing is not loaded again and again.
void IniFile::reloadIfChanged() const {
    QFileInfo info(fileName_);
    qint64 size = info.exists() ? info.size() : -1;
    QDateTime stamp = info.exists() ? info.lastModified() : QDateTime();
    if (size != loadedSize_ || stamp != loadedStamp_) load();
}

// Resets everything first, which also sets the form of a file still to be created: UTF-8 without a
// mark, "\r\n" breaks and a break after the last line.
void IniFile::load() const {
    lines_.clear();
    encoding_ = Encoding::Utf8;
    lineBreak_ = QStringLiteral("\r\n");
    finalBreak_ = true;
    text_ = true;
    QFileInfo info(fileName_);
    // Taken before the bytes are read: if the file changes in between, the older stamp no longer
    // matches and the next read loads again.
    loadedSize_ = info.exists() ? info.size() : -1;
    loadedStamp_ = info.exists() ? info.lastModified() : QDateTime();

    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly)) {  // missing or unreadable: every read gives its default
        index();
        return;
    }
    const QByteArray bytes = file.readAll();
    QString text;
    // The order matters. Marks come first, then strict UTF-8, which plain ASCII also passes;
    // Windows-1252 comes last because it accepts any bytes. A file with the byte E9 followed by a
    // plain letter is not valid UTF-8, so it is read as Windows-1252 and E9 becomes "é".
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding_ = Encoding::Utf8Bom;
        text = fromUtf8Exact(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        encoding_ = Encoding::Utf16LeBom;
        text = fromUtf16Le(bytes.mid(2));
    } else if (auto utf8 = fromStrictUtf8(bytes)) {
        encoding_ = Encoding::Utf8;
        text = *utf8;
    } else {
        encoding_ = Encoding::Windows1252;
        text = fromWindows1252(bytes);
    }
    // The first "\n" decides the break that save() writes. With no "\n" at all the "\r\n" set
    // above stays, and the test for position 0 avoids looking at the character before the text.
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    if (firstBreak >= 0 && (firstBreak == 0 || text[firstBreak - 1] != QLatin1Char('\r')))
        lineBreak_ = QStringLiteral("\n");

    bool isText = true;
    for (QString& line : splitLines(text, finalBreak_, isText)) {
        Line l;
        l.text = std::move(line);
        lines_.push_back(std::move(l));
    }
    text_ = isText;
    index();
}

// Works from each line's text alone and rebuilds all the lookups, so it can run after any edit.
// sectionNames_, keyIndex_ and keyLines_ grow together, which lets one section number serve all
// three.
void IniFile::index() const {
    sectionNames_.clear();
    sectionIndex_.clear();
    keyIndex_.clear();
    keyLines_.clear();
    // Lines before the first header keep section -1 and never count as keys.
    int current = -1;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        Line& line = lines_[i];
        // A line may carry the results of an earlier pass, so they are cleared first.
        line.isHeader = line.isKey = false;
        line.key.clear();
        line.value.clear();
        QString t = trimBlanks(line.text);
        if (i == 0) {
            // Byte-order marks (or swapped ones) that an editor doubled at the
            // start of the file hide no section header.
            qsizetype marks = 0;
            while (marks < t.size() && (t[marks] == QChar(0xFEFF) || t[marks] == QChar(0xFFFE)))
                ++marks;
            // Only the local copy loses the marks; line.text keeps them, and save() writes them
            // back.
            if (marks > 0) t = trimBlanks(t.mid(marks));
        }
        // What follows the first "]" is ignored: "[Geral] ; nota" names the section "Geral". A
        // line with "[" but no "]" goes on to the key test below.
        if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'))) {
            const QString name = trimBlanks(t.mid(1, t.indexOf(QLatin1Char(']')) - 1));
            const QString key = folded(name);
            auto found = sectionIndex_.constFind(key);
            // A header that repeats a name, in whatever case, continues the section already there,
            // and the first spelling is the one sections() returns.
            if (found == sectionIndex_.constEnd()) {
                found = sectionIndex_.insert(key, static_cast<int>(sectionNames_.size()));
                sectionNames_ << name;
                keyIndex_.emplace_back();
                keyLines_.emplace_back();
            }
            current = found.value();
            line.isHeader = true;
            line.section = current;
            continue;
        }
        // Set for comments and blank lines as well, so that eraseSection() takes them along with
        // their section.
        line.section = current;
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        // The first "=" splits the line, so "a=b=c" is key "a" with value "b=c". As t is trimmed,
        // eq > 0 ensures a key name that is not empty.
        if (current >= 0 && eq > 0 && !t.startsWith(QLatin1Char(';'))) {
            line.isKey = true;
            line.key = trimBlanks(t.left(eq));
            line.value = unquote(trimBlanks(t.mid(eq + 1)));
            QHash<QString, int>& keys = keyIndex_[current];
            const QString key = folded(line.key);
            if (!keys.contains(key)) keys.insert(key, i);  // the first of repeated keys counts
            // Repeated keys are recorded here too; sectionValues() filters them out.
            keyLines_[current].push_back(i);
        }
    }
}

int IniFile::findSection(const QString& section) const {
    return sectionIndex_.value(folded(section), -1);
}

int IniFile::findKeyLine(int sectionIndex, const QString& key) const {
    // Lets callers pass the result of findSection() straight in: an unknown section gives -1, just
    // as an unknown key does.
    if (sectionIndex < 0) return -1;
    return keyIndex_[sectionIndex].value(folded(key), -1);
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& fallback) const {
    reloadIfChanged();
    int line = findKeyLine(findSection(section), key);
    return line < 0 ? fallback : lines_[line].value;
}

// A missing key and an empty value both come back as empty text, so both give the fallback.
int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
    QString v = readString(section, key);
    if (v.isEmpty()) return fallback;
    return TryStrToInt(v).value_or(fallback);
}

// The fallback travels through as 1 or 0. Any number other than zero is true, so "2" is true.
bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::isText() const {
    reloadIfChanged();
    return text_;
}

bool IniFile::sectionExists(const QString& section) const {
    reloadIfChanged();
    return findSection(section) >= 0;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    reloadIfChanged();
    return findKeyLine(findSection(section), key) >= 0;
}

QStringList IniFile::sections() const {
    reloadIfChanged();
    return sectionNames_;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList out;
    for (const auto& kv : sectionValues(section)) out << kv.first;
    return out;
}

std::vector<std::pair<QString, QString>> IniFile::sectionValues(const QString& section) const {
    reloadIfChanged();
    std::vector<std::pair<QString, QString>> out;
    int s = findSection(section);
    if (s < 0) return out;
    for (int i : keyLines_[s]) {
        const Line& l = lines_[i];
        if (keyIndex_[s].value(folded(l.key)) == i) out.emplace_back(l.key, l.value);
    }
    return out;
}

// Fills in only the text and the section; index() must run afterwards to set the flags, key and
// value.
IniFile::Line IniFile::keyLine(int sectionIndex, const QString& key, const QString& value) const {
    Line kv;
    kv.text = key + QLatin1Char('=') + value;
    kv.section = sectionIndex;
    return kv;
}

// Calls load() rather than reloadIfChanged(), so the file is read afresh even if its size and time
// look unchanged.
void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // Start from what is on disk now, so a write never undoes another's.
    load();
    applyWrite(section, key, value);
    save();
}

// applyWrite() changes memory only, so the single save() at the end writes either all the values
// or none.
void IniFile::writeStrings(const std::vector<IniValue>& values) {
    load();
    for (const IniValue& v : values) applyWrite(v.section, v.key, v.value);
    save();
}

void IniFile::applyWrite(const QString& section, const QString& key, const QString& rawValue) {
    // A line break inside a value would start a new line of the file (a new
    // key or section); values never span lines.
    QString value = rawValue;
    // Each break character becomes one space, so "a\r\nb" is stored with two spaces between "a"
    // and "b".
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));

    int s = findSection(section);
    if (s < 0) {
        Line header;
        header.text = QLatin1Char('[') + section + QLatin1Char(']');
        lines_.push_back(header);
        // s is still -1 here; the index() below gives both new lines their real section number.
        lines_.push_back(keyLine(s, key, value));
    } else if (int existing = findKeyLine(s, key); existing >= 0) {
        // Only the value changes: the lookups stand as they are.
        Line& l = lines_[existing];
        // Keeps the key as the file spells it, not as the caller does. The value is trimmed and
        // unquoted exactly as index() would, so a read from memory equals a read after a load.
        l.text = l.key + QLatin1Char('=') + value;
        l.value = unquote(trimBlanks(value));
        return;
    } else {
        // After the last key (or the header) of the section's first block.
        int insertAt = -1;
        for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
            const Line& l = lines_[i];
            if (l.section == s && (l.isKey || l.isHeader)) insertAt = i + 1;
            if (l.isHeader && l.section != s && insertAt >= 0) break;
        }
        lines_.insert(lines_.begin() + insertAt, keyLine(s, key, value));
    }
    // The new lines have shifted or extended the list, so the line numbers in the lookups must be
    // made again.
    index();
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::eraseSection(const QString& section) {
    load();
    int s = findSection(section);
    // Nothing to erase, so the file is not rewritten, nor created if it is missing.
    if (s < 0) return;
    std::vector<Line> kept;
    kept.reserve(lines_.size());
    // The test is on the section number, so every block under that name goes. Lines above the
    // first header have -1 and stay.
    for (Line& l : lines_)
        if (l.section != s) kept.push_back(std::move(l));
    lines_ = std::move(kept);
    index();
    save();
}

void IniFile::deleteKey(const QString& section, const QString& key) {
    load();
    int line = findKeyLine(findSection(section), key);
    if (line < 0) return;
    lines_.erase(lines_.begin() + line);
    index();
    save();
}

// Encodes the lines and swaps the file in one step. Edits that could not be written are dropped
// from memory before an exception leaves, so later reads show what is on disk.
void IniFile::save() {
    auto fail = [&](const QString& reason) {
        // What is in memory may be ahead of the disk now; read the disk again.
        load();
        throw IniWriteError(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(fileName_, reason));
    };
    // Comes before anything on disk is touched. fail() always throws, so no code after a call to
    // it runs.
    if (!text_) fail(QStringLiteral("ele não é um arquivo de texto."));

    QString text;
    qsizetype total = 0;
    // Counts a break for every line, at most one too many, so the text is built without growing.
    for (const Line& l : lines_) total += l.text.size() + lineBreak_.size();
    text.reserve(total);
    for (size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i].text;
        // The last line gets a break only if the file had one there.
        if (i + 1 < lines_.size() || finalBreak_) text += lineBreak_;
    }
    QByteArray bytes;
    switch (encoding_) {
        case Encoding::Utf8:
            bytes = text.toUtf8();
            break;
        case Encoding::Utf8Bom:
            bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
            break;
        case Encoding::Utf16LeBom:
            bytes = QByteArray("\xFF\xFE") + toUtf16Le(text);
            break;
        case Encoding::Windows1252:
            if (auto ansi = toWindows1252(text))
                bytes = *ansi;
            else {
                // A character the old code page cannot hold: keep it, in UTF-8.
                encoding_ = Encoding::Utf8Bom;
                bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
            }
            break;
    }

    removeLeftoverCopies(fileName_);
    // The bytes go to a temporary file beside the target, which changes only at commit(). An
    // exception before that destroys `out`, and the temporary file goes with it.
    QSaveFile out(fileName_);
    if (!out.open(QIODevice::WriteOnly)) fail(out.errorString());
    // Two parts, so that the hook runs while the new file is incomplete: 101 bytes are written as
    // 50 and then 51.
    qint64 half = bytes.size() / 2;
    if (out.write(bytes.constData(), half) != half) fail(out.errorString());
    if (writeInterrupt()) {
        try {
            writeInterrupt()();
        } catch (...) {
            // The hook's own exception passes on unchanged, not as an IniWriteError, after the
            // edits in memory are dropped.
            out.cancelWriting();
            load();
            throw;
        }
    }
    if (out.write(bytes.constData() + half, bytes.size() - half) != bytes.size() - half) {
        out.cancelWriting();
        fail(out.errorString());
    }
    if (!out.commit()) fail(out.errorString());
    // Remembers the size and time of our own write, so the next read does not take it for a change
    // by someone else.
    QFileInfo info(fileName_);
    loadedSize_ = info.size();
    loadedStamp_ = info.lastModified();
}

}  // namespace zefra
