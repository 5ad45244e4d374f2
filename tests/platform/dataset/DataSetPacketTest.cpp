/*
 * Saves datasets as XML data packets and loads them again, checking that values, field kinds and
 * the change log survive, and that bad input is refused without harm. Packets go through files
 * with SaveToFile and LoadFromFile, or through memory with XMLData and setXMLData. The change log
 * is a list of triples: a row, the row it replaces or 0, and a state, where 4 marks an inserted
 * row, 8 a modified one and 2 a deleted one. Loading applies the log, so the visible records can
 * be fewer than the rows written.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"
#include "support/ScopedTimeZone.h"
#include "support/TestSupport.h"

using namespace zefra;
using zefra::test::readFile;
using zefra::test::writeFile;

namespace {

// The commission rules and quotations as the Windows program saved them:
// every row still in the change log as inserted.
const char* kRegras =
    "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"ORDEM\" fieldtype=\"i4\"/><FIELD attrname=\"VALOR_DE\" fieldtype=\"r8\" "
    "SUBTYPE=\"Money\"/>"
    "<FIELD attrname=\"VALOR_ATE\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
    "<FIELD attrname=\"PERCENTUAL\" fieldtype=\"r8\" SUBTYPE=\"Money\"/></FIELDS>"
    "<PARAMS CHANGE_LOG=\"1 0 4 2 0 4 3 0 4\"/></METADATA><ROWDATA>"
    "<ROW RowState=\"4\" ORDEM=\"1\" VALOR_DE=\"0\" VALOR_ATE=\"10.5\" PERCENTUAL=\"3\"/>"
    "<ROW RowState=\"4\" ORDEM=\"2\" VALOR_DE=\"10.51\" VALOR_ATE=\"99999.9999\" "
    "PERCENTUAL=\"4.25\"/>"
    "<ROW RowState=\"4\" ORDEM=\"3\" VALOR_DE=\"0.1\"/>"
    "</ROWDATA></DATAPACKET>";

// Sizes matter here: the ten characters of "largo" are written as a width of 20 and must come back
// as 10.
void defineAllKinds(TClientDataSet& ds) {
    ds.FieldDefs().Add("texto", ftString, 30);
    ds.FieldDefs().Add("largo", ftWideString, 10);
    ds.FieldDefs().Add("inteiro", ftInteger);
    ds.FieldDefs().Add("grande", ftLargeint);
    ds.FieldDefs().Add("real", ftFloat);
    ds.FieldDefs().Add("valor", ftCurrency);
    ds.FieldDefs().Add("data", ftDate);
    ds.FieldDefs().Add("momento", ftDateTime);
    ds.FieldDefs().Add("hora", ftTime);
    ds.FieldDefs().Add("ativo", ftBoolean);
    ds.FieldDefs().Add("obs", ftMemo);
    ds.FieldDefs().Add("bytes", ftBlob);
}

// Each test gets its own temporary folder, removed with the fixture, so files of the same name in
// different tests do not meet.
class Packets : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) { return dir.filePath(name); }
};

}  // namespace

TEST_F(Packets, EveryKindRoundTrips) {
    TClientDataSet ds;
    defineAllKinds(ds);
    // Set before CreateDataSet, so the field is made as required; the flag must then travel
    // through the file.
    ds.FieldDefs()[0].Required = true;
    ds.CreateDataSet();
    // Line breaks, tabs, quotes and markup signs are the characters a plain XML attribute would
    // alter or break, so the memo mixes them with accents.
    const QString memo = QString::fromUtf8("linha 1\r\nlinha \"2\" <&>\tação");
    // The values sit at the edges of their kinds. 9007199254740993 is one more than a double can
    // hold exactly, so a route through floating point would return it changed. The empty "largo"
    // and the false "ativo" must not turn into nulls, and the blob holds a zero byte.
    ds.AppendRecord({QString::fromUtf8("Descrição €"), "", 2147483647, qint64(9007199254740993LL),
                     0.1, Currency::fromRaw(-12345), QDate(2024, 2, 29),
                     QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58, 123)), QTime(7, 8, 9), false,
                     memo, QByteArray("\x00\x01\xFF", 3)});
    ds.AppendRecord({"segundo"});  // everything else null
    ds.SaveToFile(path("t.xml"));
    QByteArray xml = readFile(path("t.xml"));
    EXPECT_TRUE(
        xml.startsWith("<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\">"));
    EXPECT_TRUE(xml.contains("attrname=\"valor\" fieldtype=\"r8\" SUBTYPE=\"Money\""));
    // The width counts two bytes for each of the ten wide characters.
    EXPECT_TRUE(xml.contains("attrname=\"largo\" fieldtype=\"string.uni\" WIDTH=\"20\""));
    EXPECT_TRUE(xml.contains("data=\"20240229\""));
    // Milliseconds follow the seconds without a separator: 58 seconds and 123 milliseconds give
    // 58123.
    EXPECT_TRUE(xml.contains("momento=\"19991231T23:59:58123\""));
    EXPECT_TRUE(xml.contains("valor=\"-1.2345\""));
    // Both records are new, so each has a triple with its row number, 0 for no original, and 4.
    EXPECT_TRUE(xml.contains("CHANGE_LOG=\"1 0 4 2 0 4\""));

    TClientDataSet back;
    back.LoadFromFile(path("t.xml"));
    ASSERT_EQ(back.FieldCount(), 12);
    EXPECT_TRUE(back.FieldByName("texto").Required());
    EXPECT_EQ(back.FieldByName("largo").DataType(), ftWideString);
    EXPECT_EQ(back.FieldByName("largo").Size(), 10);
    EXPECT_EQ(back.RecordCount(), 2);
    back.First();
    EXPECT_EQ(back.FieldByName("texto").AsString(), QString::fromUtf8("Descrição €"));
    // An empty text and a missing one are different in the file, and the second record below shows
    // the missing case.
    EXPECT_FALSE(back.FieldByName("largo").IsNull());
    EXPECT_EQ(back.FieldByName("inteiro").AsInteger(), 2147483647);
    EXPECT_EQ(back.FieldByName("grande").AsLargeInt(), 9007199254740993LL);
    // An exact comparison: the file has to carry enough digits to give back the very same double.
    EXPECT_EQ(back.FieldByName("real").AsFloat(), 0.1);
    EXPECT_EQ(back.FieldByName("valor").AsCurrency(), Currency::fromRaw(-12345));
    EXPECT_EQ(back.FieldByName("data").AsDate(), QDate(2024, 2, 29));
    EXPECT_EQ(back.FieldByName("momento").AsDateTime(),
              CalendarDateTime(QDate(1999, 12, 31), QTime(23, 59, 58, 123)));
    EXPECT_EQ(back.FieldByName("hora").AsString(), "07:08:09");
    EXPECT_FALSE(back.FieldByName("ativo").IsNull());
    EXPECT_FALSE(back.FieldByName("ativo").AsBoolean());
    EXPECT_EQ(back.FieldByName("obs").AsString(), memo);
    EXPECT_EQ(back.FieldByName("bytes").AsBytes(), QByteArray("\x00\x01\xFF", 3));
    back.Next();
    // Starts at 1 because field 0 is the only one the second record was given.
    for (int i = 1; i < back.FieldCount(); ++i) EXPECT_TRUE(back.Fields(i).IsNull()) << i;
    // The log is part of the packet: after loading, the records still count as inserted, not as
    // unchanged.
    EXPECT_EQ(back.ChangeCount(), 2);
    EXPECT_EQ(back.UpdateStatus(), usInserted);
}

TEST_F(Packets, EveryDayTheClockSkippedReadsStoresFiltersAndRoundTrips) {
    // On these days the local clock jumped over midnight, so a plain local QDateTime cannot hold
    // 00:00. The zone is set first because what follows depends on it, and it lasts for the whole
    // test.
    const test::ScopedTimeZone zone(test::kBrasilia);
    const QList<QDate> skipped = test::daysWithoutMidnight(QDate(1985, 1, 1), QDate(2019, 12, 31));
    // Guards against a machine without the zone's data, where the loop could run over nothing and
    // the test would pass unproven.
    ASSERT_TRUE(skipped.contains(QDate(2018, 11, 4)))
        << "the zone's daylight-saving days are missing";
    TClientDataSet ds;
    ds.FieldDefs().Add("id", ftInteger);
    ds.FieldDefs().Add("momento", ftDateTime);
    ds.FieldDefs().Add("dia", ftDate);
    ds.CreateDataSet();
    int id = 0;
    for (const QDate& day : skipped) {
        const QString text = day.toString(QStringLiteral("dd/MM/yyyy"));
        ds.Append();
        ds.FieldByName("id").setAsInteger(++id);
        ds.FieldByName("momento").setAsString(text);                        // as typed in a grid
        // Half past midnight did not exist on that day. The date field must keep the day itself,
        // not slide to a neighbour.
        ds.FieldByName("dia").setAsDateTime(QDateTime(day, QTime(0, 30)));  // local, in the gap
        ds.Post();
        // Adds the day to the failure messages of the checks below, within this turn of the loop.
        SCOPED_TRACE(text.toStdString());
        ASSERT_FALSE(ds.FieldByName("momento").IsNull());
        EXPECT_EQ(ds.FieldByName("momento").AsDateTime().date(), day);
        EXPECT_EQ(ds.FieldByName("dia").AsDate(), day);
        // As a number a date is the count of days since 30/12/1899, so a slip by one day would
        // show here.
        EXPECT_EQ(ds.FieldByName("dia").AsFloat(), double(QDate(1899, 12, 30).daysTo(day)));
        // A time of midnight is left out of the text, which makes it equal to what was typed.
        EXPECT_EQ(ds.FieldByName("momento").AsString(), text);
    }
    ds.SaveToFile(path("dst.xml"));
    // Midnight is written as zeros, not as the 01:00 a local clock would have shown.
    EXPECT_TRUE(readFile(path("dst.xml")).contains("momento=\"20181104T00:00:00000\""));

    TClientDataSet back;
    back.LoadFromFile(path("dst.xml"));
    ASSERT_EQ(back.RecordCount(), skipped.size());
    back.First();
    for (const QDate& day : skipped) {
        EXPECT_EQ(back.FieldByName("momento").AsDateTime(), CalendarDateTime(day));
        EXPECT_EQ(back.FieldByName("dia").AsDate(), day);
        back.Next();
    }
    // The two bounds close around 04/11/2018: the moment must be after the 3rd and the day no
    // later than the 4th. A moment shifted to the day before would drop out.
    back.setFilter(QStringLiteral("momento > '03/11/2018' and dia <= '04/11/2018'"));
    back.setFiltered(true);
    ASSERT_EQ(back.RecordCount(), 1);
    EXPECT_EQ(back.FieldByName("momento").AsString(), QStringLiteral("04/11/2018"));
    // The ISO form is accepted in a filter next to the day-first one, and replacing the filter
    // takes effect without switching it off.
    back.setFilter(QStringLiteral("momento = '2018-11-04T00:00:00'"));
    EXPECT_EQ(back.RecordCount(), 1);
}

TEST_F(Packets, MemosWrittenInBase64ReadBackAsText) {
    writeFile(
        path("memo.xml"),
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"id\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"obs\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>"
        "<FIELD attrname=\"largo\" fieldtype=\"bin.hex\" SUBTYPE=\"WideText\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        // UTF-8, Windows-1252 and UTF-16LE bytes of "memo ção"; then memos
        // written as plain text, one of them looking like Base64.
        "<ROW id=\"1\" obs=\"bWVtbyDDp8Ojbw==\" largo=\"bQBlAG0AbwAgAOcA4wBvAA==\"/>"
        "<ROW id=\"2\" obs=\"bWVtbyDn428=\" largo=\"\"/>"
        "<ROW id=\"3\" obs=\"texto simples, com vírgula\" largo=\"ABCD\"/>"
        "</ROWDATA></DATAPACKET>");
    // No fields are defined here, so names and kinds come from the file alone.
    TClientDataSet ds;
    ds.LoadFromFile(path("memo.xml"));
    ASSERT_EQ(ds.RecordCount(), 3);
    // No call to First is needed: loading leaves the cursor on the first record.
    EXPECT_EQ(ds.FieldByName("obs").AsString(), QStringLiteral("memo ção"));
    EXPECT_EQ(ds.FieldByName("largo").AsString(), QStringLiteral("memo ção"));
    ds.Next();
    // The same text from other bytes: in Windows-1252 ç and ã are single bytes that do not form
    // valid UTF-8, so the second reading applies.
    EXPECT_EQ(ds.FieldByName("obs").AsString(), QStringLiteral("memo ção"));
    EXPECT_EQ(ds.FieldByName("largo").AsString(), QString());
    ds.Next();
    EXPECT_EQ(ds.FieldByName("obs").AsString(), QStringLiteral("texto simples, com vírgula"));
    // Four Base64 characters give three bytes, which cannot be whole UTF-16 units, so the text is
    // kept as written.
    EXPECT_EQ(ds.FieldByName("largo").AsString(), QStringLiteral("ABCD"));  // decodes to no text

    // Saved, memos go in Base64 as the file's other writers put them, and come back.
    ds.SaveToFile(path("again.xml"));
    // The narrow memo is written from its UTF-8 bytes and the wide one from UTF-16, the same two
    // strings the source file had.
    EXPECT_TRUE(readFile(path("again.xml")).contains("obs=\"bWVtbyDDp8Ojbw==\""));
    EXPECT_TRUE(readFile(path("again.xml")).contains("largo=\"bQBlAG0AbwAgAOcA4wBvAA==\""));
    TClientDataSet back;
    back.LoadFromFile(path("again.xml"));
    // The last record holds the doubtful plain texts. Once saved in Base64, "ABCD" has no second
    // reading and must still come back as itself.
    back.Last();
    EXPECT_EQ(back.FieldByName("obs").AsString(), QStringLiteral("texto simples, com vírgula"));
    EXPECT_EQ(back.FieldByName("largo").AsString(), QStringLiteral("ABCD"));
}

TEST_F(Packets, FilesOfTheWindowsProgramLoad) {
    writeFile(path("regras_pelunor.xml"), kRegras);
    TClientDataSet regras;
    regras.FieldDefs().Add("ORDEM", ftInteger);
    regras.FieldDefs().Add("VALOR_DE", ftCurrency);
    regras.FieldDefs().Add("VALOR_ATE", ftCurrency);
    regras.FieldDefs().Add("PERCENTUAL", ftCurrency);
    regras.CreateDataSet();
    // The format is set before loading, because the point is that reading a file into existing
    // fields does not reset it.
    regras.FieldByName("PERCENTUAL").setDisplayFormat("#0.00");
    regras.LoadFromFile(path("regras_pelunor.xml"));
    ASSERT_EQ(regras.RecordCount(), 3);
    regras.setRecNo(2);
    // 99999.9999 uses all four decimals of a money field, so a rounding to cents would show.
    EXPECT_EQ(regras.FieldByName("VALOR_ATE").AsCurrency(), Currency::fromRaw(999999999));
    EXPECT_EQ(regras.FieldByName("PERCENTUAL").DisplayText(), "4,25");  // display settings stay
    regras.Last();
    // The third row has no such attribute, and a missing attribute means null, not zero.
    EXPECT_TRUE(regras.FieldByName("VALOR_ATE").IsNull());
    EXPECT_EQ(regras.ChangeCount(), 3);
    // Saved again, the log keeps the order of the changes.
    regras.First();
    // The deleted row was itself only logged as inserted, so it leaves no trace. The two rows left
    // and the new one are numbered again from 1, which gives the same log text as the original
    // file.
    regras.Delete();
    regras.Append();
    regras.FieldByName("ORDEM").setAsInteger(4);
    regras.Post();
    regras.SaveToFile(path("again.xml"));
    QByteArray xml = readFile(path("again.xml"));
    EXPECT_TRUE(xml.contains("CHANGE_LOG=\"1 0 4 2 0 4 3 0 4\"")) << xml.constData();
    TClientDataSet back;
    back.LoadFromFile(path("again.xml"));
    EXPECT_EQ(back.RecordCount(), 3);
    back.Last();
    EXPECT_EQ(back.FieldByName("ORDEM").AsInteger(), 4);
}

TEST_F(Packets, ModifiedAndDeletedRowsOfTheChangeLog) {
    // Row 2 is a base row later modified (row 4, naming only the changed
    // field); row 3 a deleted base row; row 5 an inserted one.
    writeFile(
        path("log.xml"),
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"arquivo\" fieldtype=\"string\" WIDTH=\"255\"/>"
        "<FIELD attrname=\"ativo\" fieldtype=\"string\" WIDTH=\"3\"/>"
        "<FIELD attrname=\"margem\" fieldtype=\"r8\" SUBTYPE=\"Money\"/></FIELDS>"
        "<PARAMS CHANGE_LOG=\"4 2 8 3 3 2 5 0 4\"/></METADATA><ROWDATA>"
        "<ROW arquivo=\"A.fr3\" ativo=\"S\"/>"
        "<ROW RowState=\"1\" arquivo=\"B.fr3\" ativo=\"S\" margem=\"1.5\"/>"
        "<ROW RowState=\"2\" arquivo=\"C.fr3\" ativo=\"S\"/>"
        "<ROW RowState=\"8\" ativo=\"N\" margem=\"\"/>"
        "<ROW RowState=\"4\" arquivo=\"D.fr3\" ativo=\"S\"/>"
        "</ROWDATA></DATAPACKET>");
    // The log reads "4 2 8", "3 3 2" and "5 0 4": row 4 replaces row 2, row 3 is deleted, row 5 is
    // new. Row 1 is in no triple and is a plain record.
    TClientDataSet ds;
    ds.LoadFromFile(path("log.xml"));
    QStringList rows;
    for (ds.First(); !ds.Eof(); ds.Next())
        rows << ds.FieldByName("arquivo").AsString() + "/" + ds.FieldByName("ativo").AsString() +
                    "/" + ds.FieldByName("margem").AsString();
    // Row 4 does not name the file, so B.fr3 is kept from row 2. It does name the margin with an
    // empty value, which clears the 1.5. The changed record stays in the place of its original.
    EXPECT_EQ(rows, QStringList({"A.fr3/S/", "B.fr3/N/", "D.fr3/S/"}));
    // The deletion counts as a change although no visible record stands for it.
    EXPECT_EQ(ds.ChangeCount(), 3);
    ds.setRecNo(2);
    EXPECT_EQ(ds.UpdateStatus(), usModified);
    // Written and read again, the same current rows and log come back.
    ds.SaveToFile(path("log2.xml"));
    TClientDataSet again;
    again.LoadFromFile(path("log2.xml"));
    QStringList rows2;
    for (again.First(); !again.Eof(); again.Next())
        rows2 << again.FieldByName("arquivo").AsString() + "/" +
                     again.FieldByName("ativo").AsString() + "/" +
                     again.FieldByName("margem").AsString();
    EXPECT_EQ(rows2, rows);
    // The visible rows alone would not show a lost deletion; the count of three does.
    EXPECT_EQ(again.ChangeCount(), 3);
    // Merged, the file has plain rows only.
    again.MergeChangeLog();
    EXPECT_EQ(again.ChangeCount(), 0);
    QByteArray merged = again.XMLData();
    // Merging makes the current state the base, so the states, the log and the deleted C.fr3 all
    // go.
    EXPECT_FALSE(merged.contains("RowState"));
    EXPECT_FALSE(merged.contains("CHANGE_LOG"));
    EXPECT_FALSE(merged.contains("C.fr3"));
}

TEST_F(Packets, OlderEncodingsLoad) {
    // No encoding declared, but Windows-1252 bytes: "Descrição".
    writeFile(
        path("ansi.xml"),
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"nome\" fieldtype=\"string\" WIDTH=\"20\"/></FIELDS><PARAMS/></METADATA>"
        "<ROWDATA><ROW nome=\"Descri\xE7\xE3o\"/></ROWDATA></DATAPACKET>");
    TClientDataSet ds;
    // XML without a declared encoding is taken as UTF-8, but the bytes E7 E3 are not valid there,
    // so loading must fall back to Windows-1252.
    ds.LoadFromFile(path("ansi.xml"));
    EXPECT_EQ(ds.FieldByName("nome").AsString(), QString::fromUtf8("Descrição"));
    // The packet has no change log, so its row is a base record and not an inserted one.
    EXPECT_EQ(ds.ChangeCount(), 0);
}

TEST_F(Packets, BadFilesGiveAMessageAndLoseNothing) {
    // The content to load and a part of the expected message. The cases go from no XML at all,
    // through broken or incomplete packets, to single values and fields that do not fit.
    struct Case {
        QByteArray content;
        const char* message;
    } cases[] = {
        {"", "não é um pacote de dados XML"},
        {"\x96\x19\xE0\xBD binário", "não é um pacote de dados XML"},
        {"<DATAPACKET><METADATA><FIELDS>", "não é um XML válido"},
        {"<outro/>", "falta o elemento DATAPACKET"},
        {"<DATAPACKET Version=\"2.0\"><ROWDATA/></DATAPACKET>", "não tem o elemento METADATA"},
        {"<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"x\" "
         "fieldtype=\"quantum\"/></FIELDS></METADATA></DATAPACKET>",
         "tipo desconhecido: 'quantum'"},
        {"<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"n\" "
         "fieldtype=\"i4\"/></FIELDS></METADATA>"
         "<ROWDATA><ROW n=\"doze\"/></ROWDATA></DATAPACKET>",
         "Valor inválido 'doze' no campo n"},
        {"<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"codigo\" "
         "fieldtype=\"date\"/></FIELDS></METADATA></DATAPACKET>",
         "O campo codigo do arquivo é do tipo Date, mas CDSLayout espera String"},
    };
    for (const auto& c : cases) {
        // A new dataset with one known record for each case, so that a load that failed halfway
        // would be seen in it.
        TClientDataSet ds;
        ds.setObjectName("CDSLayout");
        ds.FieldDefs().Add("codigo", ftString, 10);
        ds.CreateDataSet();
        ds.AppendRecord({"guardado"});
        writeFile(path("bad.xml"), c.content);
        try {
            ds.LoadFromFile(path("bad.xml"));
            // A failure that does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << c.content.constData();
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.message))) << e.text().toStdString();
            // Whatever the fault inside the file, the message also has to say which file it was.
            EXPECT_TRUE(e.text().contains("bad.xml"));
        }
        // The dataset stays open with its record, so a packet must be read and checked in full
        // before it replaces anything.
        ASSERT_TRUE(ds.Active());
        EXPECT_EQ(ds.RecordCount(), 1);
        EXPECT_EQ(ds.FieldByName("codigo").AsString(), "guardado");
    }
    TClientDataSet ds;
    EXPECT_THROW(ds.LoadFromFile(path("missing.xml")), EDatabaseError);
}

// Four plain rows of a code and an amount, with the change log given.
QByteArray fourRows(const char* changeLog, const char* amount = "2.5") {
    // The first piece is a QByteArray, so each + joins text; two bare literals could not be added.
    // The log goes in unchecked, faults included, and the amount is the one of row B.
    return QByteArray(
               "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">"
               "<METADATA><FIELDS><FIELD attrname=\"codigo\" fieldtype=\"string\" "
               "WIDTH=\"10\"/><FIELD attrname=\"valor\" fieldtype=\"r8\" "
               "SUBTYPE=\"Money\"/></FIELDS><PARAMS CHANGE_LOG=\"") +
           changeLog +
           "\"/></METADATA><ROWDATA><ROW codigo=\"A\" valor=\"1\"/><ROW codigo=\"B\" "
           "valor=\"" +
           amount +
           "\"/><ROW codigo=\"C\" valor=\"3\"/><ROW codigo=\"D\" valor=\"4\"/></ROWDATA>"
           "</DATAPACKET>";
}

// One line for each visible record, such as "B=2,5": the amount is the field's text, with a
// decimal comma. The cursor ends after the last record.
QStringList records(TClientDataSet& ds) {
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out << ds.FieldByName("codigo").AsString() + "=" + ds.FieldByName("valor").AsString();
    return out;
}

TEST_F(Packets, APacketIsReadForWhatItHoldsOrRefused) {
    // The log cases point outside the four rows, hold a word or break off in the middle of a
    // triple. Rows count from 1, so 0 is valid as "no original" but not as the row itself. The
    // last three amounts are numbers a money field cannot hold.
    struct Case {
        QByteArray packet;
        const char* message;
    } cases[] = {
        {fourRows("0 0 4"), "cita o registro 0, mas o pacote tem 4"},
        {fourRows("-1 0 4"), "cita o registro -1"},
        {fourRows("5 0 4"), "cita o registro 5, mas o pacote tem 4"},
        {fourRows("2 9 8"), "cita o registro 9"},
        {fourRows("2 x 8"), "tem 'x', que não é um número"},
        {fourRows("1 0 4 2 0"), "não é uma lista de trios"},
        {fourRows("", "4e25"), "Valor inválido '4e25' no campo valor"},
        {fourRows("", "-1e300"), "no campo valor"},
        {fourRows("", "inf"), "no campo valor"},
    };
    for (const Case& c : cases) {
        TClientDataSet ds;
        ds.FieldDefs().Add("codigo", ftString, 10);
        ds.FieldDefs().Add("valor", ftCurrency);
        ds.CreateDataSet();
        // Currency(9) is nine whole units, unlike fromRaw, so the record reads "guardado=9"
        // afterwards.
        ds.AppendRecord({"guardado", Currency(9)});
        try {
            ds.setXMLData(c.packet);
            ADD_FAILURE() << "loaded: " << c.message;
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.message))) << e.text().toStdString();
        }
        // Neither a broken log nor a bad amount in the second row may leave some of the packet's
        // rows behind.
        EXPECT_EQ(records(ds), QStringList({"guardado=9"})) << c.message;
    }
}

TEST_F(Packets, LoadSaveLoadGivesTheSameRecords) {
    // Row 2 named as the modification of row 4, which is no original: four
    // records, and four again after a save.
    TClientDataSet ds;
    ds.setXMLData(fourRows("2 4 40"));
    const QStringList loaded = records(ds);
    // Hiding row 4 as an original because row 2 refers to it would lose record D, so both stay.
    EXPECT_EQ(loaded, QStringList({"A=1", "B=2,5", "C=3", "D=4"}));
    TClientDataSet again;
    // The second packet is written by the dataset itself; if it repeated the faulty link, a record
    // could vanish on this load.
    again.setXMLData(ds.XMLData());
    EXPECT_EQ(records(again), loaded);

    // A modification written before its original, as another writer may.
    const QByteArray before =
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"codigo\" "
        "fieldtype=\"string\" WIDTH=\"10\"/></FIELDS><PARAMS CHANGE_LOG=\"1 2 8\"/></METADATA>"
        "<ROWDATA><ROW RowState=\"8\" codigo=\"novo\"/><ROW RowState=\"1\" codigo=\"antigo\"/>"
        "<ROW codigo=\"outro\"/></ROWDATA></DATAPACKET>";
    TClientDataSet modified;
    // The triple "1 2 8" makes row 1 the new form of row 2, which comes later. The rows can
    // therefore not be resolved in a single pass that expects originals first.
    modified.setXMLData(before);
    QStringList codes;
    for (modified.First(); !modified.Eof(); modified.Next())
        codes << modified.FieldByName("codigo").AsString();
    EXPECT_EQ(codes, QStringList({"novo", "outro"}));
    // "antigo" is hidden as the original, and the pair counts as one change.
    EXPECT_EQ(modified.ChangeCount(), 1);
    TClientDataSet twice;
    twice.setXMLData(modified.XMLData());
    QStringList codes2;
    for (twice.First(); !twice.Eof(); twice.Next())
        codes2 << twice.FieldByName("codigo").AsString();
    // The order written by the dataset may differ from the one it read, but the visible records
    // and the count must not.
    EXPECT_EQ(codes2, codes);
    EXPECT_EQ(twice.ChangeCount(), 1);
}

TEST_F(Packets, ASaveThatCouldNotBeReadBackIsRefused) {
    // Existing content stands in the target file, so a save that opened or emptied it before
    // checking the names would be noticed.
    writeFile(path("antes.xml"), "o que havia");
    // Field names become XML attribute names. A space, a quote, a "<", or a digit or hyphen at the
    // start is not allowed there; "RowState" is a valid name but is already used on each logged
    // row for its state.
    for (const char* name : {"a b", "1x", "a\"b", "RowState", "x<y", "-x"}) {
        TClientDataSet ds;
        ds.FieldDefs().Add(QString::fromUtf8(name), ftString, 10);
        ds.CreateDataSet();
        ds.AppendRecord({"v"});
        try {
            ds.SaveToFile(path("antes.xml"));
            ADD_FAILURE() << "saved a field named " << name;
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(name))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8("não pode ser gravado")));
        }
        // The check comes after the exception: being refused is not enough, the old file must also
        // be intact.
        EXPECT_EQ(readFile(path("antes.xml")), "o que havia") << name;
    }
    // Names of every kind a file may hold save and load.
    TClientDataSet ds;
    // An accented letter, an underscore at the start, dots and hyphens, a colon and a digit at the
    // end are allowed in XML names, so the refusal above must not go too far.
    for (const char* name : {"código", "_x", "a.b-c", "ns:campo", "ORDEM2"})
        ds.FieldDefs().Add(QString::fromUtf8(name), ftInteger);
    ds.CreateDataSet();
    ds.AppendRecord({1, 2, 3, 4, 5});
    TClientDataSet back;
    back.setXMLData(ds.XMLData());
    ASSERT_EQ(back.FieldCount(), 5);
    EXPECT_EQ(back.FieldByName(QString::fromUtf8("código")).AsInteger(), 1);
    // The colon stays part of the name, although no namespace with that prefix is declared in the
    // packet.
    EXPECT_EQ(back.FieldByName("ns:campo").AsInteger(), 4);
}

TEST_F(Packets, AutoIncrementGoesOnAfterTheHighestLoaded) {
    TClientDataSet ds;
    ds.FieldDefs().Add("id", ftAutoInc);
    ds.FieldDefs().Add("nome", ftString, 10);
    ds.CreateDataSet();
    // The null in the first place leaves the number to the dataset.
    for (const char* nome : {"a", "b", "c"}) ds.AppendRecord({FieldValue(), nome});
    ds.Last();
    ds.Edit();
    ds.FieldByName("id").setAsInteger(7);  // the highest is not the last appended
    ds.Post();
    ds.SaveToFile(path("auto.xml"));
    TClientDataSet loaded;
    loaded.LoadFromFile(path("auto.xml"));
    // The next number is taken from the loaded values, not from the three rows: the highest is 7,
    // so 8 follows, where a count would give 4 and could later meet the 7.
    loaded.AppendRecord({FieldValue(), "d"});
    EXPECT_EQ(loaded.FieldByName("id").AsInteger(), 8);
}

TEST_F(Packets, PersistentFieldsKeepTheirShapeAndGainTheFileExtras) {
    TClientDataSet ds;
    ds.FieldDefs().Add("arquivo", ftString, 255);
    ds.FieldDefs().Add("novo", ftInteger);
    ds.CreateDataSet();
    TField* arquivo = &ds.FieldByName("arquivo");
    // The packet disagrees with the defined field in case, kind and width, and brings one field
    // more. The names are matched without regard to case, and the defined shape wins.
    ds.setXMLData(
        "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"ARQUIVO\" fieldtype=\"string.uni\" "
        "WIDTH=\"60\"/>"
        "<FIELD attrname=\"extra\" fieldtype=\"i2\"/></FIELDS></METADATA>"
        "<ROWDATA><ROW ARQUIVO=\"a.fr3\" extra=\"7\"/></ROWDATA></DATAPACKET>");
    // The same object as before the load, so a pointer held elsewhere keeps working.
    EXPECT_EQ(&ds.FieldByName("arquivo"), arquivo);
    EXPECT_EQ(arquivo->Size(), 255);
    // "arquivo" and "novo" were defined and "extra" was added from the file. "novo" has no value
    // there and reads as null.
    EXPECT_EQ(ds.FieldCount(), 3);
    EXPECT_EQ(ds.FieldByName("arquivo").AsString(), "a.fr3");
    EXPECT_TRUE(ds.FieldByName("novo").IsNull());
    EXPECT_EQ(ds.FieldByName("extra").AsInteger(), 7);
    // Without the change log nothing marks the rows.
    TClientDataSet plain;
    // Switched off before the first record is added, so the append is not logged and the packet
    // has plain rows without a merge.
    plain.setLogChanges(false);
    plain.FieldDefs().Add("x", ftInteger);
    plain.CreateDataSet();
    plain.AppendRecord({1});
    EXPECT_EQ(plain.ChangeCount(), 0);
    EXPECT_FALSE(plain.XMLData().contains("RowState"));
}
