/*
 * Appends timestamped lines to the ERP call log and masks credentials in texts meant for it.
 * pGravaLogOmie writes its text as given, so masking is a separate step: a caller passes the text
 * through fOmieMascara first. The log file is opened, appended to and closed on each call, and the
 * settings that steer it are globals read at that moment. Failures end the write silently.
 */
#include "erp/json/OmieLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "erp/json/OmieGlobais.h"
#include "platform/clock/Clock.h"
#include "platform/os/Os.h"
#include "platform/regional/Regional.h"

namespace zefra {

namespace {

// 5,242,880 bytes. The comparison is strict, so a file of exactly this size still takes another
// line.
constexpr qint64 kRotateAbove = 5LL * 1024 * 1024;

// The name with its extension replaced, as "omie.log" -> "omie.old".
QString withOldExtension(const QString& fileName) {
    // A dot counts as an extension only after the last separator of either style. In "C:/a.b/omie"
    // the dot is at 4 and the slash at 6, so the whole name is kept and becomes "C:/a.b/omie.old".
    // With neither present both are -1 and the name is also kept whole.
    const qsizetype slash =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? fileName.left(dot) : fileName;
    return stem + QStringLiteral(".old");
}

// How the JSON writer puts a text between quotes (without the quotes).
QString jsonEscaped(const QString& text) {
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '"':
                out += QLatin1String("\\\"");
                break;
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\b':
                out += QLatin1String("\\b");
                break;
            case '\f':
                out += QLatin1String("\\f");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            default:
                if (c.unicode() < 0x20)
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    out += c;
        }
    }
    return out;
}

// Replaces the value, and the value as the JSON writer escaped it by the
// replacement escaped alike.
void replaceBoth(QString& text, const QString& value, const QString& replacement) {
    // The plain form goes first, then the escaped one. A value holding a quote, such as a"b,
    // stands in a JSON body as a\"b, which the first pass cannot match. A value with nothing to
    // escape needs no second pass.
    text.replace(value, replacement);
    const QString escaped = jsonEscaped(value);
    if (escaped != value) text.replace(escaped, jsonEscaped(replacement));
}

}  // namespace

qint64 fTamanhoArquivo(const QString& fileName) {
    const QFileInfo info(fileName);
    // A folder also gives -1, so it never counts as large enough to be moved aside.
    return info.exists() && info.isFile() ? info.size() : -1;
}

QString fOmieMascara(const QString& text, const QString& key, const QString& secret) {
    QString result = text;
    // The secret goes first: if it contained the key, masking the key would break it up and it
    // would no longer be found. The empty check matters because replacing an empty text would
    // insert the mask between all characters.
    if (!secret.isEmpty()) replaceBoth(result, secret, QStringLiteral("***"));
    // "12345678" becomes "1234***". A key of four characters or fewer is left as it is.
    if (key.length() > 4) replaceBoth(result, key, key.left(4) + QStringLiteral("***"));
    return result;
}

void pGravaLogOmie(const QString& text) {
    if (!pubOmieLog) return;
    try {
        const QDateTime now = appClock().now();
        QString file = pubOmieLogArquivo;
        if (!file.isEmpty()) {
            if (fTamanhoArquivo(file) > kRotateAbove) {
                const QString old = withOldExtension(file);
                // QFile::rename does not overwrite an existing file, so the previous ".old" must
                // go first. One older generation is kept at most.
                QFile::remove(old);
                QFile::rename(file, old);
            }
        } else {
            // This name changes with the date, so the size limit is not applied to it.
            file = programFolder() + QStringLiteral("omie_json_") +
                   now.date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
        }
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Append)) return;
        // In this format "nn" is the minutes, since "mm" is taken by the month.
        const QString line = FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), now) +
                             QLatin1Char(' ') + text + QStringLiteral("\r\n");
        out.write(line.toUtf8());
    } catch (...) {
        // The log never disturbs the call it describes.
    }
}

}  // namespace zefra
