/*
 * Turns the finished record lines of an export file into bytes and puts them on disk.
 * pGravarArquivoIMS joins the lines, encodes them and writes them through QSaveFile, raising
 * EArquivoIMS if opening, writing or committing fails. The folder test, by contrast, reports a
 * problem only by returning false.
 */
#include "apps/ims/IMSArquivo.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <optional>

#include "apps/ims/IMSCampos.h"
#include "platform/ini/TextCodec.h"

namespace zefra {

QString fNomeArquivoIMS(QChar letra, const QString& codigoIMS, const QString& dataTexto) {
    // Month and day are cut from the date text by position, so it has to be dd/mm/yyyy: 'C', "7"
    // and "15/08/2025" give "C0007M08.D15".
    return QString(letra) + fFormatar(4, QStringLiteral("I"), codigoIMS) + QLatin1Char('M') +
           dataTexto.mid(3, 2) + QStringLiteral(".D") + dataTexto.left(2);
}

QString fTextoLinhas(const QStringList& linhas) {
    QString out;
    for (const QString& linha : linhas) out += linha + QStringLiteral("\r\n");
    return out;
}

QByteArray fBytesIMS(const QString& texto) {
    QByteArray out;
    out.reserve(texto.size());
    for (QChar c : texto) {
        // The ASCII range has the same codes in Windows-1252 and needs no conversion.
        if (c.unicode() < 0x80) {
            out += static_cast<char>(c.unicode());
            continue;
        }
        // Converted one by one, so a character without a code costs only itself a "?" and not the
        // whole text.
        const std::optional<QByteArray> b = toWindows1252(QString(c));
        out += b ? *b : QByteArray("?");
    }
    return out;
}

void pGravarArquivoIMS(const QString& caminho, const QStringList& linhas) {
    QSaveFile file(caminho);
    const QString nome = QDir::toNativeSeparators(caminho);
    if (!file.open(QIODevice::WriteOnly))
        throw EArquivoIMS(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                              .arg(nome, file.errorString()));
    const QByteArray bytes = fBytesIMS(fTextoLinhas(linhas));
    // The commit is tried only after a complete write; without it QSaveFile discards its temporary
    // file when it is destroyed.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EArquivoIMS(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                              .arg(nome, file.errorString()));
}

bool fPastaGravavel(const QString& pasta) {
    if (pasta.trimmed().isEmpty() || !QFileInfo(pasta).isDir()) return false;
    // Creating a real file tests the right to write itself. The X's become a unique name, so no
    // existing file is touched, and QTemporaryFile removes its file on destruction.
    QTemporaryFile probe(QDir(pasta).filePath(QStringLiteral("ims_XXXXXX.tmp")));
    return probe.open();
}

}  // namespace zefra
