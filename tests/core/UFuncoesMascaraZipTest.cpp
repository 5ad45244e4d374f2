/*
 * Exercises a shift-driven character mask and the packing of one file into a zip held in memory.
 * The mask tests compare outputs with each other instead of with fixed text, so they pin its rules
 * and not one particular table. The zip tests write a file to a temporary folder, decode the
 * Base64 they get back and open the archive again, once through QuaZip and once by reading header
 * bytes directly.
 */
#include <gtest/gtest.h>

#include <quazip.h>
#include <quazipfile.h>
#include <QBuffer>
#include <QCryptographicHash>
#include <QSet>
#include <QTemporaryDir>

#include "core/UFuncoes.h"
#include "support/TestSupport.h"

using namespace zefra;

TEST(Criptografa, ScramblesPrintableCharactersKeepingLength) {
    const QString code = QStringLiteral("PRD-00123 ação");
    EXPECT_EQ(Criptografa(code, 0), code);
    EXPECT_EQ(Criptografa(QStringLiteral("   "), 3), QStringLiteral("   "));
    EXPECT_EQ(Criptografa(QString(), 3), QString());

    const QString masked = Criptografa(code, 3);
    EXPECT_EQ(masked.size(), code.size());
    EXPECT_NE(masked, code);
    EXPECT_EQ(masked, Criptografa(code, 3));  // the same table for the whole run
    EXPECT_NE(masked, Criptografa(code, 4));
    // The blank and the accented letters stay; the rest stays printable.
    for (int i : {9, 11, 12}) EXPECT_EQ(masked.at(i), code.at(i)) << i;
    // Indexes 10 and 13 are the unaccented letters of the second word; together with the first
    // nine characters they are the ones inside the 33 to 126 range.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13})
        EXPECT_TRUE(masked.at(i).unicode() >= 33 && masked.at(i).unicode() <= 126) << i;

    // Every printable character maps to a different one: the table is a permutation.
    for (int shift : {1, -1, 47, 93, 200}) {
        // 33 to 126 inclusive is 94 characters, so the set reaches 94 only if no two inputs share
        // an output. The shifts include a negative one and 200, which is larger than the table
        // itself.
        QSet<QChar> seen;
        for (int c = 33; c <= 126; ++c) seen.insert(Criptografa(QString(QChar(c)), shift).at(0));
        EXPECT_EQ(seen.size(), 94) << shift;
    }
}

namespace {
// Gives back an empty array unless the archive opens, holds exactly one entry and that entry can
// be read. An empty entry would look the same as a failure, which is why callers pack non-empty
// content.
QByteArray unzipOnly(const QByteArray& zipBytes, QString& entryName) {
    // QBuffer needs a modifiable array that outlives it, so the copy is declared first and
    // destroyed last.
    QByteArray copy = zipBytes;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip) || zip.getEntriesCount() != 1 || !zip.goToFirstFile()) return {};
    entryName = zip.getCurrentFileName();
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly)) return {};
    return entry.readAll();
}
}  // namespace

TEST(CompactarPDF, ZipsOneFileInMemoryWithBase64AndMd5) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nota fiscal.pdf"));
    QByteArray pdf("%PDF-1.4\n");
    // 2000 lines of 30 bytes plus the 9-byte header make 60009 bytes, so the zip must stay under
    // 6000 to pass the size check below.
    for (int i = 0; i < 2000; ++i) pdf += "linha repetida para comprimir\n";
    test::writeFile(path, pdf);

    QString base64, md5;
    pCompactarPDFParaZIP_Base64_MD5(path, base64, md5);
    EXPECT_FALSE(base64.contains(QLatin1Char('\n')));
    // With this option a stray character makes the decode return nothing, so the next assertion
    // also rejects malformed Base64.
    const QByteArray zipped =
        QByteArray::fromBase64(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    ASSERT_FALSE(zipped.isEmpty());
    EXPECT_LT(zipped.size(), pdf.size() / 10);  // deflated
    // The digest covers the zip bytes, not the PDF and not the Base64 text.
    EXPECT_EQ(md5, QString::fromLatin1(
                       QCryptographicHash::hash(zipped, QCryptographicHash::Md5).toHex()));
    EXPECT_EQ(md5.size(), 32);
    EXPECT_EQ(md5, md5.toLower());

    QString entryName;
    EXPECT_EQ(unzipOnly(zipped, entryName), pdf);
    EXPECT_EQ(entryName, QStringLiteral("nota fiscal.pdf"));
}

TEST(CompactarPDF, AccentedEntryNamesCarryTheUtf8Flag) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ação.pdf"));
    test::writeFile(path, "%PDF-1.4\n");
    QString base64, md5;
    pCompactarPDFParaZIP_Base64_MD5(path, base64, md5);
    const QByteArray zipped = QByteArray::fromBase64(base64.toLatin1());

    // As other programs read it: the name's bytes and flag bit 11 (UTF-8) of
    // the local header and of the central directory entry.
    auto u16 = [&](qsizetype at) {
        // Zip fields are little-endian: bytes 00 08 give 0x0800. The quint8 casts keep bytes of
        // 0x80 and above from turning negative.
        return int(quint8(zipped[at])) | int(quint8(zipped[at + 1])) << 8;
    };
    const QByteArray utf8Name = QStringLiteral("ação.pdf").toUtf8();
    ASSERT_TRUE(zipped.startsWith("PK\x03\x04"));
    EXPECT_TRUE(u16(6) & 0x0800);
    // The name follows the 30 fixed bytes of the local header, with its length at offset 26; here
    // it is 10 bytes for 8 characters.
    EXPECT_EQ(zipped.mid(30, u16(26)), utf8Name);
    const qsizetype central = zipped.indexOf("PK\x01\x02");
    // A missing signature gives -1, so this must stop the test before the offsets below are read.
    ASSERT_GT(central, 0);
    EXPECT_TRUE(u16(central + 8) & 0x0800);
    EXPECT_EQ(zipped.mid(central + 46, u16(central + 28)), utf8Name);

    QString entryName;
    EXPECT_EQ(unzipOnly(zipped, entryName), QByteArray("%PDF-1.4\n"));
    EXPECT_EQ(entryName, QStringLiteral("ação.pdf"));
}

TEST(CompactarPDF, MissingFileRaisesAndLeavesOutputsAlone) {
    // Non-empty starting values reveal any write to the outputs, even one that merely clears them.
    QString base64 = QStringLiteral("antes"), md5 = QStringLiteral("antes");
    try {
        pCompactarPDFParaZIP_Base64_MD5(QStringLiteral("/nao/existe.pdf"), base64, md5);
        FAIL() << "no exception";
    } catch (const ECompactar& e) {
        EXPECT_TRUE(
            e.text().startsWith(QStringLiteral("Não foi possível ler o arquivo /nao/existe.pdf")))
            << e.what();
    }
    EXPECT_EQ(base64, QStringLiteral("antes"));
    EXPECT_EQ(md5, QStringLiteral("antes"));
}
