// Report layout files come from the labels folder, copied from anywhere: the
// reader may refuse one with its message, and the report it makes may stop at
// preparation with a message, but neither may crash or fail any other way.
#include <cstdint>

#include "platform/regional/Regional.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFile.h"
#include "platform/report/ReportPrepare.h"

using namespace zefra;
using namespace zefra::report;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setRegional(FormatSettings::brazilian());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Two sources of one user name, as the label window publishes them.
    ReportTable linhas(QStringLiteral("frxDBPRINT"),
                       {QStringLiteral("PROdescricao"), QStringLiteral("PROean"),
                        QStringLiteral("PRODUTO_imagem")});
    linhas.addRow({QStringLiteral("Parafuso"), QStringLiteral("7891234567895"), QString()});
    linhas.addRow({QStringLiteral("Porca"), QStringLiteral("789"), QStringLiteral("/nao/ha.png")});
    ReportTable pares(QStringLiteral("frxDBPRINT"), {QStringLiteral("ESQean")});
    pares.addRow({QStringLiteral("1")});
    Report report;
    try {
        LoadReportXml(
            report, bytes, QStringLiteral("fuzz.fr3"),
            {{QStringLiteral("frxPRINT"), &linhas}, {QStringLiteral("frxPRINTEspecial"), &pares}});
        // A page of many tiny bands could ask for millions of pages: the
        // preparation is tried only on reports of a sane size.
        std::size_t views = 0;
        for (const ReportPage& p : report.pages)
            for (const MasterDataBand& b : p.bands) views += b.objects.size();
        if (report.pages.size() <= 8 && views <= 200) {
            const PreparedReport prepared = PrepareReport(report);
            volatile std::size_t pages = prepared.pages.size();
            (void)pages;
        }
    } catch (const EReportError&) {
    }
    return 0;
}
