/*
 * Checks how the commission rules and the dollar quotations come up from their files when the file
 * is missing, was saved by the same kind of table, or cannot be used. Each test loads from its own
 * program folder by full path, so none sees another's files. Where a load fails, the error goes to
 * the caller and the table is still left open and empty with its own columns.
 */
#include <gtest/gtest.h>

#include "apps/pelunor/PelunorTabelas.h"
#include "platform/dataset/ClientDataSet.h"
#include "support/TestSupport.h"

using namespace zefra;

TEST(PelunorTabelas, MissingFilesGiveEmptyTables) {
    zefra::test::TestProgramFolder folder;
    TClientDataSet regras, moeda;
    pCarregarRegras(regras, folder.file(QStringLiteral("regras_pelunor.xml")));
    pCarregarMoeda(moeda, folder.file(QStringLiteral("moeda_dolar.xml")));
    EXPECT_TRUE(regras.Active());
    EXPECT_EQ(regras.RecordCount(), 0);
    EXPECT_EQ(regras.FieldCount(), 4);
    EXPECT_EQ(regras.FieldByName(QStringLiteral("PERCENTUAL")).DataType(), ftCurrency);
    EXPECT_TRUE(moeda.Active());
    EXPECT_EQ(moeda.FieldByName(QStringLiteral("DATA")).DataType(), ftDate);
}

TEST(PelunorTabelas, QuotationsLoadInDateOrderAndRulesInFileOrder) {
    zefra::test::TestProgramFolder folder;
    const QString regrasFile = folder.file(QStringLiteral("regras_pelunor.xml"));
    const QString moedaFile = folder.file(QStringLiteral("moeda_dolar.xml"));
    {
        // These tables end with the inner block, so the checks after it see only what went through
        // the files, not rows still in memory.
        TClientDataSet regras, moeda;
        pCarregarRegras(regras, regrasFile);
        // Rule 2 is appended before rule 1, so finding ORDEM 2 first after the reload proves that
        // loading does not sort the rules.
        regras.AppendRecord({FieldValue(2), FieldValue(Currency::fromDouble(10)),
                             FieldValue(Currency::fromDouble(20)),
                             FieldValue(Currency::fromDouble(3))});
        regras.AppendRecord({FieldValue(1), FieldValue(Currency::fromDouble(0)),
                             FieldValue(Currency::fromDouble(9.99)),
                             FieldValue(Currency::fromDouble(2))});
        regras.SaveToFile(regrasFile);
        pCarregarMoeda(moeda, moedaFile);
        // 2 December goes in before 1 December; the reload must put 1 December first.
        moeda.AppendRecord(
            {FieldValue(QDate(2026, 12, 2)), FieldValue(Currency::fromDouble(5.4321))});
        moeda.AppendRecord({FieldValue(QDate(2026, 12, 1)), FieldValue(Currency::fromDouble(5.1))});
        moeda.SaveToFile(moedaFile);
    }
    TClientDataSet regras, moeda;
    pCarregarRegras(regras, regrasFile);
    ASSERT_EQ(regras.RecordCount(), 2);
    regras.First();
    EXPECT_EQ(regras.FieldByName(QStringLiteral("ORDEM")).AsInteger(), 2);
    EXPECT_EQ(regras.FieldByName(QStringLiteral("VALOR_ATE")).DisplayFormat(),
              QStringLiteral("#0.00"));
    pCarregarMoeda(moeda, moedaFile);
    ASSERT_EQ(moeda.RecordCount(), 2);
    moeda.First();
    EXPECT_EQ(moeda.FieldByName(QStringLiteral("DATA")).AsDate(), QDate(2026, 12, 1));
}

TEST(PelunorTabelas, UnreadableFileIsReportedAndKept) {
    zefra::test::TestProgramFolder folder;
    const QString file = folder.file(QStringLiteral("moeda_dolar.xml"));
    // The packet breaks off inside ROWDATA, so it starts like a real file but cannot be parsed to
    // its end.
    const QByteArray broken = "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><ROWDATA>";
    zefra::test::writeFile(file, broken);
    TClientDataSet moeda;
    try {
        pCarregarMoeda(moeda, file);
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(
            e.text().startsWith(QStringLiteral("Não foi possível ler as cotações do dólar.")));
        EXPECT_TRUE(e.text().contains(file));
    }
    EXPECT_TRUE(moeda.Active());
    EXPECT_EQ(moeda.RecordCount(), 0);
    // A failed load must leave the file byte for byte as it was, so the user's data can still be
    // recovered.
    EXPECT_EQ(zefra::test::readFile(file), broken);

    // A packet whose date is a text does not fit the table.
    TClientDataSet outra;
    // This packet is well formed, so the load can fail only on the type of DATA, not on the XML.
    outra.FieldDefs().Add(QStringLiteral("DATA"), ftString, 10);
    outra.CreateDataSet();
    outra.AppendRecord({FieldValue(QStringLiteral("ontem"))});
    outra.SaveToFile(file);
    // The table from the failed load is used again and must keep its date column instead of taking
    // over the file's text column.
    EXPECT_THROW(pCarregarMoeda(moeda, file), EDatabaseError);
    EXPECT_EQ(moeda.RecordCount(), 0);
    EXPECT_EQ(moeda.FieldByName(QStringLiteral("DATA")).DataType(), ftDate);
}
