/*
 * Reads a whole file into memory, packs it as the single entry of a zip built in a memory buffer,
 * and derives both results from the finished zip bytes. The two outputs are assigned only at the
 * end, so a throw leaves the caller's strings as they were.
 */
#include "core/UFuncoesZip.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace zefra {

void pCompactarPDFParaZIP_Base64_MD5(const QString& filePath, QString& base64, QString& md5) {
    QFile source(filePath);
    if (!source.open(QIODevice::ReadOnly))
        throw ECompactar(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                             .arg(filePath, source.errorString()));
    const QByteArray content = source.readAll();
    // readAll reports no failure itself: a read that breaks off just returns fewer bytes, so the
    // error state has to be asked.
    if (source.error() != QFileDevice::NoError)
        throw ECompactar(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                             .arg(filePath, source.errorString()));

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        QuaZip zip(&buffer);
        // Names in UTF-8 with the flag that says so: without it other
        // programs read an accented name in their own code page.
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            throw ECompactar(QStringLiteral("Não foi possível compactar o arquivo %1 (erro %2)")
                                 .arg(filePath)
                                 .arg(zip.getZipError()));
        QuaZipFile entry(&zip);
        const QuaZipNewInfo info(QFileInfo(filePath).fileName(), filePath);
        bool ok = entry.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED);
        // A short write counts as failure; both closes still run afterwards.
        ok = ok && entry.write(content) == content.size();
        entry.close();
        ok = ok && entry.getZipError() == ZIP_OK;
        // Closing writes the zip's central directory into the buffer, so it must come before
        // buffer.data() is taken.
        zip.close();
        if (!ok || zip.getZipError() != ZIP_OK)
            throw ECompactar(QStringLiteral("Não foi possível compactar o arquivo %1 (erro %2)")
                                 .arg(filePath)
                                 .arg(zip.getZipError()));
    }
    const QByteArray zipped = buffer.data();
    base64 = QString::fromLatin1(zipped.toBase64());
    // Hash of the raw zip bytes, not of the source file or the Base64 text.
    md5 = QString::fromLatin1(QCryptographicHash::hash(zipped, QCryptographicHash::Md5).toHex());
}

}  // namespace zefra
