/*
 * Prints a client dataset through a report band and compares the texts that come out. The dataset
 * is wrapped in a DataSetSource, which the report and its band refer to by pointer, and
 * PrepareReport then walks the rows and fills one view for each. The source and the dataset
 * therefore have to outlive the report.
 */
#include <gtest/gtest.h>

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetSource.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPrepare.h"

using namespace zefra;
using namespace zefra::report;

TEST(DataSetSource, BandIteratesTheClientDatasetInItsOrder) {
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("PROdescricao"), ftString, 200);
    cds.FieldDefs().Add(QStringLiteral("PROquantidade"), ftCurrency);
    cds.CreateDataSet();
    cds.AppendRecord({QStringLiteral("Broca"), Currency(3)});
    // The raw value counts ten-thousandths: 15000 / 10000 = 1.5, printed as "1,50".
    cds.AppendRecord({QStringLiteral("Alicate"), Currency::fromRaw(15000)});
    // The null quantity prints as nothing, while the literal " x " before it stays.
    cds.AppendRecord({QStringLiteral("Chave"), FieldValue()});
    // The index decides the order of the rows: Alicate comes first although Broca was appended
    // first.
    cds.setIndexFieldNames(QStringLiteral("PROdescricao"));

    DataSetSource source(cds, QStringLiteral("frxDBPRINT"));
    Report report;
    report.addDataSource(&source);
    ReportPage& page = report.addPage();
    MasterDataBand& band = report.addBand(page);
    band.dataSource = &source;
    band.rect = QRectF(0, 0, 300, 20);
    TextView text;
    // The field name is written in another case than in the dataset, and is found all the same.
    text.parts = {TextPart::value(QStringLiteral("frxDBPRINT"), QStringLiteral("prodescricao")),
                  TextPart::text(QStringLiteral(" x ")),
                  TextPart::value(QStringLiteral("frxDBPRINT"), QStringLiteral("PROquantidade"))};
    text.format = DisplayFormat::numeric(QStringLiteral("%2.2n"));
    band.add(text);

    const PreparedReport prepared = PrepareReport(report);
    ASSERT_EQ(prepared.pages.size(), 1u);
    QStringList texts;
    for (const PreparedView& v : prepared.pages[0].views) texts.append(v.content);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Alicate x 1,50"), QStringLiteral("Broca x 3,00"),
                                  QStringLiteral("Chave x ")}));
    EXPECT_TRUE(source.hasField(QStringLiteral("PROQUANTIDADE")));
    EXPECT_THROW(source.value(QStringLiteral("PROnada")), EReportError);

    TClientDataSet closed;
    // A dataset that was never opened counts as having no rows and does not throw.
    EXPECT_EQ(DataSetSource(closed, QStringLiteral("x")).rowCount(), 0);
}
