/*
 * Drives the fields of a TClientDataSet through writes in one form and reads in another: text,
 * numbers, dates, money and raw bytes. The tests add field definitions, call CreateDataSet to open
 * the dataset, change a record after Append or Edit, and finish with Post or Cancel. Expected
 * texts use a decimal comma and day-first dates, so they depend on the regional settings in force;
 * one test swaps in en_US for a short scope. Failed conversions are expected as EConvertError,
 * wrong uses of a field or of a closed dataset as EDatabaseError.
 */
#include <gtest/gtest.h>

#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"

using namespace zefra;

namespace {

// One field of each kind, the way the label and commission tables declare them.
void defineAllKinds(TClientDataSet& ds) {
    ds.setObjectName("CDSTeste");
    // Five characters is deliberately short: the cut test writes eight and expects the first five
    // back.
    ds.FieldDefs().Add("texto", ftString, 5);
    ds.FieldDefs().Add("largo", ftWideString, 10);
    ds.FieldDefs().Add("pequeno", ftSmallint);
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
    ds.CreateDataSet();
}

}  // namespace

TEST(DataSetField, TextIsCutToItsSizeAndNullIsNotEmpty) {
    TClientDataSet ds;
    defineAllKinds(ds);
    ds.Append();
    // A freshly appended record starts with nulls, before anything is assigned.
    EXPECT_TRUE(ds.FieldByName("texto").IsNull());
    ds.FieldByName("texto").setAsString("abcdefgh");
    ds.FieldByName("largo").setAsString("");
    // A memo takes no size in its definition, so 5000 characters must come back uncut.
    ds.FieldByName("obs").setAsString(QString(5000, 'x'));
    ds.Post();
    EXPECT_EQ(ds.FieldByName("texto").AsString(), "abcde");
    EXPECT_FALSE(ds.FieldByName("largo").IsNull());
    EXPECT_EQ(ds.FieldByName("largo").AsString(), "");
    EXPECT_EQ(ds.FieldByName("obs").AsString().size(), 5000);
    EXPECT_TRUE(ds.FieldByName("inteiro").IsNull());
    // A null reads as 0 or as an empty text, so IsNull is the way to tell it from a stored 0.
    EXPECT_EQ(ds.FieldByName("inteiro").AsInteger(), 0);
    EXPECT_EQ(ds.FieldByName("inteiro").AsString(), "");
    // A string kind without a size holds 20 characters.
    TClientDataSet d2;
    // This dataset is never created: the default size must be in the definition as soon as it is
    // added.
    d2.FieldDefs().Add("s", ftString);
    EXPECT_EQ(d2.FieldDefs()[0].Size, 20);
}

TEST(DataSetField, MemosAndBlobsGiveBackTheirTextWithAccents) {
    TClientDataSet ds;
    defineAllKinds(ds);
    ds.Append();
    ds.FieldByName("obs").setAsString("memo ção");
    ds.FieldByName("bytes").setAsString("ação");
    ds.Post();
    EXPECT_EQ(ds.FieldByName("obs").AsString(), "memo ção");
    EXPECT_EQ(ds.FieldByName("bytes").AsString(), "ação");
    // Text goes into a blob as UTF-8, so the four characters take six bytes: ç and ã need two
    // each.
    EXPECT_EQ(ds.FieldByName("bytes").AsBytes(), QByteArray("a\xC3\xA7\xC3\xA3o"));
    // Bytes that are no UTF-8 give one character per byte, as binary data always did.
    ds.Edit();
    // The length is given because of the zero byte in the middle; without it the array would end
    // after the first byte. 0xFF cannot occur in UTF-8, so the reading falls back to Latin-1 and
    // yields three characters.
    ds.FieldByName("bytes").setValue(FieldValue(QByteArray("\xFF\x00\xE7", 3)));
    ds.Post();
    EXPECT_EQ(ds.FieldByName("bytes").AsString(), QString::fromLatin1("\xFF\x00\xE7", 3));
}

TEST(DataSetField, ConversionsFollowTheRegionalSettings) {
    TClientDataSet ds;
    defineAllKinds(ds);
    ds.Append();
    ds.FieldByName("real").setAsString("1234,5");
    // Currency counts ten-thousandths, so 12,3456 is held as the raw number 123456 with nothing
    // rounded away.
    ds.FieldByName("valor").setAsString("12,3456");
    ds.FieldByName("data").setAsString("15/01/2024");
    ds.FieldByName("momento").setAsString("15/01/2024 08:30:05");
    ds.FieldByName("inteiro").setAsString("-42");
    ds.FieldByName("ativo").setAsString("t");
    // A number put into a text field is stored as its digits, and AsInteger parses them back.
    ds.FieldByName("texto").setAsInteger(77);
    ds.FieldByName("hora").setAsString("08:15");
    ds.Post();
    EXPECT_EQ(ds.FieldByName("real").AsString(), "1234,5");
    EXPECT_DOUBLE_EQ(ds.FieldByName("real").AsFloat(), 1234.5);
    EXPECT_EQ(ds.FieldByName("real").AsInteger(), 1234);  // rounded, ties to even
    EXPECT_EQ(ds.FieldByName("valor").AsCurrency(), Currency::fromRaw(123456));
    EXPECT_EQ(ds.FieldByName("valor").AsString(), "12,3456");
    EXPECT_EQ(ds.FieldByName("data").AsDate(), QDate(2024, 1, 15));
    EXPECT_EQ(ds.FieldByName("data").AsString(), "15/01/2024");
    EXPECT_EQ(ds.FieldByName("momento").AsDateTime(),
              CalendarDateTime(QDate(2024, 1, 15), QTime(8, 30, 5)));
    EXPECT_EQ(ds.FieldByName("inteiro").AsFloat(), -42.0);
    EXPECT_TRUE(ds.FieldByName("ativo").AsBoolean());
    EXPECT_EQ(ds.FieldByName("ativo").AsString(), "True");
    EXPECT_EQ(ds.FieldByName("texto").AsString(), "77");
    EXPECT_EQ(ds.FieldByName("texto").AsInteger(), 77);
    EXPECT_EQ(ds.FieldByName("hora").AsString(), "08:15:00");

    // Texts read as numbers or dates through the regional settings: a bad one raises.
    ds.Edit();
    ds.FieldByName("texto").setAsString("abc");
    EXPECT_THROW(ds.FieldByName("texto").AsInteger(), EConvertError);
    // Unlike the number conversions, AsBoolean takes a text it does not know as false and does not
    // raise.
    EXPECT_FALSE(ds.FieldByName("texto").AsBoolean());
    ds.FieldByName("texto").setAsString("");
    // An empty text in a text field is a value, not a null, so it fails to convert where a null
    // number would read as 0.
    EXPECT_THROW(ds.FieldByName("texto").AsFloat(), EConvertError);
    try {
        ds.FieldByName("inteiro").setAsString("12a");
        FAIL();
    } catch (const EConvertError& e) {
        // The message has to name the field, so that a user can tell which entry was refused.
        EXPECT_TRUE(e.text().contains("inteiro")) << e.text().toStdString();
    }
    EXPECT_THROW(ds.FieldByName("data").setAsString("32/01/2024"), EConvertError);
    EXPECT_THROW(ds.FieldByName("ativo").setAsString("talvez"), EConvertError);
    // 40000 is over 32767, the highest 16-bit signed value; it must be refused, not wrapped to a
    // negative number.
    EXPECT_THROW(ds.FieldByName("pequeno").setAsInteger(40000), EConvertError);
    // An empty text clears a number or a date.
    ds.FieldByName("real").setAsString("");
    // A lone space counts as empty too, so a date blanked out in an edit box becomes null.
    ds.FieldByName("data").setAsString(" ");
    EXPECT_TRUE(ds.FieldByName("real").IsNull());
    EXPECT_TRUE(ds.FieldByName("data").IsNull());
    // Here the kind of the field is wrong for the request, not the text, hence the other exception
    // class.
    EXPECT_THROW(ds.FieldByName("ativo").AsInteger(), EDatabaseError);
    ds.Cancel();
}

TEST(DataSetField, DisplayTextUsesTheDisplayFormat) {
    TClientDataSet ds;
    ds.FieldDefs().Add("qtd", ftCurrency);
    ds.FieldDefs().Add("preco", ftCurrency);
    ds.FieldDefs().Add("bruto", ftCurrency);
    ds.FieldDefs().Add("n", ftInteger);
    ds.FieldDefs().Add("dia", ftDate);
    ds.FieldDefs().Add("flag", ftBoolean);
    ds.CreateDataSet();
    ds.FieldByName("qtd").setDisplayFormat("#,,0");
    ds.FieldByName("preco").setDisplayFormat("#,0.00");
    ds.FieldByName("n").setDisplayFormat("000");
    ds.FieldByName("dia").setDisplayFormat("dd/mm/yy");
    ds.FieldByName("flag").setDisplayFormat("Sim;Não");
    ds.AppendRecord({Currency::fromRaw(12345678), Currency::fromRaw(12345678),
                     Currency::fromRaw(-15000), 7, QDate(2024, 3, 9), true});
    // Raw 12345678 is 1234.5678. Without decimals it rounds up to 1235, and the dot is the
    // thousands separator.
    EXPECT_EQ(ds.FieldByName("qtd").DisplayText(), "1.235");
    EXPECT_EQ(ds.FieldByName("preco").DisplayText(), "1.234,57");
    EXPECT_EQ(ds.FieldByName("bruto").DisplayText(), "-R$ 1,50");  // money without a format
    {
        // The inner block bounds the US settings; the expectations after it, such as "-1,50", need
        // the earlier ones back.
        const ScopedRegional us(FormatSettings::fromLocale(QLocale("en_US")));
        EXPECT_EQ(ds.FieldByName("bruto").DisplayText(), "-$1.50");  // the locale's own pattern
    }
    // Text is the form for editing: no currency sign here, and below a four-digit year although
    // the display format asks for two.
    EXPECT_EQ(ds.FieldByName("bruto").Text(), "-1,50");
    EXPECT_EQ(ds.FieldByName("n").DisplayText(), "007");
    EXPECT_EQ(ds.FieldByName("dia").DisplayText(), "09/03/24");
    EXPECT_EQ(ds.FieldByName("dia").Text(), "09/03/2024");
    EXPECT_EQ(ds.FieldByName("flag").DisplayText(), QString::fromUtf8("Sim"));
    // What the grid shows can be typed back: grouping separators are accepted.
    ds.Edit();
    // Writing the shown text back costs the hidden decimals: 1234.5678 is shown as 1.234,57 and is
    // stored as 1234.57, raw 12345700.
    ds.FieldByName("preco").setText(ds.FieldByName("preco").Text());
    EXPECT_EQ(ds.FieldByName("preco").AsCurrency(), Currency::fromRaw(12345700));
    // A dot is accepted as a separator before a group of three digits; "1.5" would otherwise be
    // read as 15.
    EXPECT_THROW(ds.FieldByName("preco").setText("1.5"), EConvertError);  // not a grouping
    ds.Cancel();
}

TEST(DataSetField, LookupIsCaseInsensitiveAndFieldsSurviveRecreation) {
    TClientDataSet ds;
    ds.setObjectName("CDSProduto");
    ds.FieldDefs().Add("PROdescricao", ftString, 200);
    ds.FieldDefs().Add("QtdEtq", ftInteger);
    ds.CreateDataSet();
    // The reference is kept through Close and CreateDataSet on purpose, to show that code holding
    // a field is not left with a dangling one.
    TField& qtd = ds.FieldByName("QTDETQ");
    EXPECT_EQ(&qtd, ds.FindField("qtdetq"));
    EXPECT_EQ(ds.FindField("nada"), nullptr);
    try {
        ds.FieldByName("nada");
        FAIL();
    } catch (const EDatabaseError& e) {
        // The dataset's object name ends the message, which is why it is set at the start of the
        // test.
        EXPECT_EQ(e.text(), QString::fromUtf8("Campo 'nada' não encontrado em CDSProduto"));
    }
    qtd.setDisplayLabel("Etiquetas");
    qtd.setDisplayFormat("0");
    ds.AppendRecord({"caneta", 2});
    ds.Close();
    // The field object outlives Close, but there is no record to read from, so reading a value
    // raises.
    EXPECT_THROW(qtd.AsInteger(), EDatabaseError);
    ds.CreateDataSet();
    // Addresses are compared, not values: it must be the same object, with its label still set,
    // while the records are gone.
    EXPECT_EQ(&ds.FieldByName("QtdEtq"), &qtd);
    EXPECT_EQ(qtd.DisplayLabel(), "Etiquetas");
    EXPECT_EQ(ds.RecordCount(), 0);
    // A field added later is there after the next CreateDataSet.
    ds.Close();
    ds.FieldDefs().Add("status", ftString, 100);
    ds.CreateDataSet();
    EXPECT_EQ(ds.FieldCount(), 3);
    EXPECT_EQ(&ds.FieldByName("QtdEtq"), &qtd);
    // Index counts from zero in the order of the definitions, so the third field has 2.
    EXPECT_EQ(ds.FieldByName("status").Index(), 2);
}
