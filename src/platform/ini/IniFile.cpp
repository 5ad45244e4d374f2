#include "platform/ini/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/ini/TextCodec.h"
#include "platform/regional/Regional.h"

namespace zefra {

namespace {

std::function<void()>& writeInterrupt() {
    static std::function<void()> hook;
    return hook;
}

QString trimBlanks(const QString& s) {
    int b = 0, e = s.size();
    while (b < e && (s[b] == QLatin1Char(' ') || s[b] == QLatin1Char('\t'))) ++b;
    while (e > b && (s[e - 1] == QLatin1Char(' ') || s[e - 1] == QLatin1Char('\t'))) --e;
    return s.mid(b, e - b);
}

QString unquote(const QString& v) {
    if (v.size() >= 2) {
        QChar q = v.front();
        if ((q == QLatin1Char('"') || q == QLatin1Char('\'')) && v.back() == q) return v.mid(1, v.size() - 2);
    }
    return v;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) { load(); }

void IniFile::setWriteInterruptForTests(std::function<void()> hook) { writeInterrupt() = std::move(hook); }

void IniFile::reloadIfChanged() const {
    QFileInfo info(fileName_);
    qint64 size = info.exists() ? info.size() : -1;
    QDateTime stamp = info.exists() ? info.lastModified() : QDateTime();
    if (size != loadedSize_ || stamp != loadedStamp_) load();
}

void IniFile::load() const {
    lines_.clear();
    sectionNames_.clear();
    encoding_ = Encoding::Utf8;
    lineBreak_ = QStringLiteral("\r\n");
    finalBreak_ = true;
    QFileInfo info(fileName_);
    loadedSize_ = info.exists() ? info.size() : -1;
    loadedStamp_ = info.exists() ? info.lastModified() : QDateTime();

    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly)) return;  // missing or unreadable: every read gives its default
    QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding_ = Encoding::Utf8Bom;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        encoding_ = Encoding::Utf16LeBom;
        QByteArray body = bytes.mid(2);
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(body.constData()), body.size() / 2);
    } else if (auto utf8 = fromStrictUtf8(bytes)) {
        encoding_ = Encoding::Utf8;
        text = *utf8;
    } else {
        encoding_ = Encoding::Windows1252;
        text = fromWindows1252(bytes);
    }
    if (!text.contains(QLatin1String("\r\n")) && text.contains(QLatin1Char('\n')))
        lineBreak_ = QStringLiteral("\n");
    finalBreak_ = text.isEmpty() || text.endsWith(QLatin1Char('\n'));

    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList raw = normal.split(QLatin1Char('\n'));
    if (finalBreak_ && !raw.isEmpty()) raw.removeLast();

    int current = -1;
    for (const QString& r : raw) {
        Line line;
        line.text = r;
        QString t = trimBlanks(r);
        if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'))) {
            QString name = trimBlanks(t.mid(1, t.indexOf(QLatin1Char(']')) - 1));
            line.isHeader = true;
            int existing = -1;
            for (int i = 0; i < sectionNames_.size(); ++i)
                if (sameName(sectionNames_[i], name)) existing = i;
            if (existing < 0) {
                sectionNames_ << name;
                existing = sectionNames_.size() - 1;
            }
            current = existing;
            line.section = current;
        } else {
            line.section = current;
            int eq = t.indexOf(QLatin1Char('='));
            if (current >= 0 && eq > 0 && !t.startsWith(QLatin1Char(';'))) {
                line.isKey = true;
                line.key = trimBlanks(t.left(eq));
                line.value = unquote(trimBlanks(t.mid(eq + 1)));
            }
        }
        lines_.push_back(line);
    }
}

int IniFile::findSection(const QString& section) const {
    for (int i = 0; i < sectionNames_.size(); ++i)
        if (sameName(sectionNames_[i], section)) return i;
    return -1;
}

int IniFile::findKeyLine(int sectionIndex, const QString& key) const {
    if (sectionIndex < 0) return -1;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const Line& l = lines_[i];
        if (l.isKey && l.section == sectionIndex && sameName(l.key, key)) return i;
    }
    return -1;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const {
    reloadIfChanged();
    int line = findKeyLine(findSection(section), key);
    return line < 0 ? fallback : lines_[line].value;
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
    QString v = readString(section, key);
    if (v.isEmpty()) return fallback;
    return TryStrToInt(v).value_or(fallback);
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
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
    for (const Line& l : lines_) {
        if (!l.isKey || l.section != s) continue;
        bool seen = false;
        for (const auto& kv : out)
            if (sameName(kv.first, l.key)) seen = true;
        if (!seen) out.emplace_back(l.key, l.value);
    }
    return out;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& rawValue) {
    // Start from what is on disk now, so a write never undoes another's.
    load();
    // A line break inside a value would start a new line of the file (a new
    // key or section); values never span lines.
    QString value = rawValue;
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));

    int s = findSection(section);
    if (s < 0) {
        Line header;
        header.text = QLatin1Char('[') + section + QLatin1Char(']');
        header.isHeader = true;
        sectionNames_ << section;
        s = sectionNames_.size() - 1;
        header.section = s;
        lines_.push_back(header);
        Line kv;
        kv.text = key + QLatin1Char('=') + value;
        kv.section = s;
        kv.isKey = true;
        kv.key = key;
        kv.value = value;
        lines_.push_back(kv);
    } else {
        int existing = findKeyLine(s, key);
        if (existing >= 0) {
            Line& l = lines_[existing];
            l.text = l.key + QLatin1Char('=') + value;
            l.value = unquote(trimBlanks(value));
        } else {
            // After the last key (or the header) of the section's first block.
            int insertAt = -1;
            for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
                const Line& l = lines_[i];
                if (l.section == s && (l.isKey || l.isHeader)) insertAt = i + 1;
                if (l.isHeader && l.section != s && insertAt >= 0) break;
            }
            Line kv;
            kv.text = key + QLatin1Char('=') + value;
            kv.section = s;
            kv.isKey = true;
            kv.key = key;
            kv.value = unquote(trimBlanks(value));
            lines_.insert(lines_.begin() + insertAt, kv);
        }
    }
    save();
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
    if (s < 0) return;
    std::vector<Line> kept;
    for (const Line& l : lines_)
        if (l.section != s) kept.push_back(l);
    lines_ = kept;
    save();
}

void IniFile::deleteKey(const QString& section, const QString& key) {
    load();
    int line = findKeyLine(findSection(section), key);
    if (line < 0) return;
    lines_.erase(lines_.begin() + line);
    save();
}

void IniFile::save() {
    QString text;
    for (size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i].text;
        if (i + 1 < lines_.size() || finalBreak_) text += lineBreak_;
    }
    QByteArray bytes;
    switch (encoding_) {
        case Encoding::Utf8: bytes = text.toUtf8(); break;
        case Encoding::Utf8Bom: bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8(); break;
        case Encoding::Utf16LeBom:
            bytes = QByteArray("\xFF\xFE") +
                    QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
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

    auto fail = [&](const QString& reason) {
        // What is in memory may be ahead of the disk now; read the disk again.
        load();
        throw IniWriteError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(fileName_, reason));
    };
    QSaveFile out(fileName_);
    if (!out.open(QIODevice::WriteOnly)) fail(out.errorString());
    qint64 half = bytes.size() / 2;
    if (out.write(bytes.constData(), half) != half) fail(out.errorString());
    if (writeInterrupt()) {
        try {
            writeInterrupt()();
        } catch (...) {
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
    QFileInfo info(fileName_);
    loadedSize_ = info.size();
    loadedStamp_ = info.lastModified();
}

}  // namespace zefra
