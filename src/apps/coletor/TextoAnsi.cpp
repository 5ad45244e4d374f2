/*
 * Builds quoted CSV fields and writes finished lines as a Windows-1252 file. Callers quote each
 * field first, since the writer adds only line ends.
 */
#include "apps/coletor/TextoAnsi.h"

#include <QSaveFile>

#include "platform/error/EZefra.h"
#include "platform/ini/TextCodec.h"

namespace zefra::coletor {

// A field such as `Tubo 1/2"` becomes `"Tubo 1/2"""`.
QString fCampoCsv(const QString& text) {
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void pGravarTextoAnsi(const QString& fileName, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        // Converting one character at a time limits a "?" to the character that failed.
        for (QChar c : line) {
            const std::optional<QByteArray> b = toWindows1252(QString(c));
            bytes += b ? *b : QByteArray("?");
        }
        bytes += "\r\n";
    }
    // QSaveFile writes to a temporary file, and only `commit` replaces the target.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EZefra(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                         .arg(fileName, file.errorString()));
}

}  // namespace zefra::coletor
