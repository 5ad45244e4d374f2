#pragma once

// Reading back what the report engine wrote: text with pdftotext, page sizes
// with pdfinfo, barcodes by rendering with pdftoppm and decoding with zbarimg.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

// Readable failure messages for texts (other test headers may give it too).
#ifndef ZEFRA_TEST_PRINTTO_QSTRING
#define ZEFRA_TEST_PRINTTO_QSTRING
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
#endif

namespace zefra::test {

inline QString runTool(const QString& program, const QStringList& args, int* exitCode = nullptr) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    if (exitCode) *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the PDF, pages in order, in reading order; blanks of the layout
// collapsed to one.
inline QString pdfText(const QString& pdf) {
    QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return text;
}

// Page sizes in millimetres.
inline QList<QSizeF> pdfPageSizes(const QString& pdf) {
    const QString info =
        runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                            QStringLiteral("-l"), QStringLiteral("100000"), pdf});
    QList<QSizeF> sizes;
    static const QRegularExpression re(
        QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    auto it = re.globalMatch(info);
    while (it.hasNext()) {
        const auto m = it.next();
        sizes.append(
            QSizeF(m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72));
    }
    return sizes;
}

// Every symbol zbarimg finds on each page, as "TYPE:data" ("EAN-13:789...").
inline QList<QStringList> pdfBarcodesPerPage(const QString& pdf, int dpi = 400) {
    QTemporaryDir dir;
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf,
             dir.filePath(QStringLiteral("p"))});
    QList<QStringList> pages;
    QStringList files =
        QDir(dir.path()).entryList({QStringLiteral("p*.png")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        const QString out = runTool(QStringLiteral("zbarimg"),
                                    {QStringLiteral("-q"), QStringLiteral("-Sisbn10.disable"),
                                     QStringLiteral("-Sisbn13.disable"), dir.filePath(f)});
        QStringList codes = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        codes.sort();
        pages.append(codes);
    }
    return pages;
}

inline QStringList pdfBarcodes(const QString& pdf, int dpi = 400) {
    QStringList all;
    for (const QStringList& page : pdfBarcodesPerPage(pdf, dpi)) all += page;
    all.sort();
    return all;
}

}  // namespace zefra::test
