// Rules and quotations in their files, the PTAX address and the import of a
// reply fetched from it as the user's browser does.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "apps/pelunor/PelunorMoeda.h"
#include "apps/pelunor/PelunorTabelas.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesIni.h"
#include "erpsim/PtaxRoutes.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/report/PdfCheck.h"  // PrintTo(QString)
#include "support/RecordingUserInterface.h"
#include "support/TestSupport.h"

namespace zefra {
namespace {

// Points the global pubPATH at a temporary program folder, so that rules and quotations are read
// and written there, and puts the old path back afterwards. Each test starts with the JSON table
// defined and the dollar table loaded from that folder, which holds no quotations yet. Dialogs are
// recorded rather than shown, so the tests can compare their texts.
class PelunorMoedaTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedPath_ = pubPATH;
        pubPATH = folder.path();
        pDefinirJSON(json);
        pCarregarMoeda(moeda, fArquivoMoedaDolar());
    }
    void TearDown() override { pubPATH = savedPath_; }

    // The quotations as "dd/mm/yyyy=value" lines, in the table's order.
    static QStringList quotes(TClientDataSet& t) {
        // Walks the table with its own cursor and leaves it at the end; a test that reads a field
        // afterwards has to position the table again.
        QStringList out;
        for (t.First(); !t.Eof(); t.Next())
            out << t.FieldByName(QStringLiteral("DATA")).AsString() + QLatin1Char('=') +
                       t.FieldByName(QStringLiteral("VALOR")).AsString();
        return out;
    }
    // Loads the file into a separate table, so the result shows what is on disk and not what moeda
    // holds in memory.
    QStringList savedQuotes() {
        TClientDataSet t;
        pCarregarMoeda(t, fArquivoMoedaDolar());
        return quotes(t);
    }

    test::TestProgramFolder folder;
    ScopedRecordingUi dialogs;
    TClientDataSet json, moeda;

private:
    QString savedPath_;
};

// The address carries its dates month first, between encoded quotes (%27), and limits the reply to
// 100 quotations. The full text is compared because the service reads every part of it.
TEST_F(PelunorMoedaTest, TheAddressAsksForTheDaysBeforeTheStartToTheEnd) {
    EXPECT_EQ(fURLCotacaoPTAX(QStringLiteral("olinda.bcb.gov.br"), QDate(2025, 11, 1),
                              QDate(2026, 3, 31)),
              "https://olinda.bcb.gov.br/olinda/servico/PTAX/versao/v1/odata/"
              "CotacaoDolarPeriodo(dataInicial=@dataInicial,dataFinalCotacao=@dataFinalCotacao)?"
              "@dataInicial=%2711-01-2025%27&@dataFinalCotacao=%2703-31-2026%27&$top=100&$format="
              "json&$select=cotacaoCompra,cotacaoVenda,dataHoraCotacao");
    // The days are counted back from the start date only: 120 days before 01/03/2026 is 01/11/2025
    // (28 + 31 + 31 + 30), while the end date stays as given.
    EXPECT_EQ(fCriarURLCotacao(QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("120"),
                               QStringLiteral("h")),
              fURLCotacaoPTAX(QStringLiteral("h"), QDate(2025, 11, 1), QDate(2026, 3, 31)));
    // Start after end, and then an empty number of days, give no address. Each refusal leaves one
    // message, in the order of the calls; the accepted call above leaves none.
    EXPECT_FALSE(fCriarURLCotacao(QDate(2026, 4, 1), QDate(2026, 3, 31), QStringLiteral("1"),
                                  QStringLiteral("h")));
    EXPECT_FALSE(fCriarURLCotacao(QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral(""),
                                  QStringLiteral("h")));
    EXPECT_EQ(dialogs.messages(), (QStringList{"A data inicial não pode ser posterior à data final",
                                               "'' não é um número de dias válido"}));
    // The host is a setting; the central bank's by default.
    const QString ini = fArquivoRegrasIni();
    // Read before anything is written, so this is the value used when the setting is absent.
    EXPECT_EQ(fHostPTAX(ini), "olinda.bcb.gov.br");
    fGravarINI(ini, QStringLiteral("MOEDA"), QStringLiteral("HOST_PTAX"),
               QStringLiteral("127.0.0.1:8443"));
    EXPECT_EQ(fHostPTAX(ini), "127.0.0.1:8443");
}

// Follows the user's path: build the address, fetch it as the browser does, hand the body over as
// pasted text. The buy rates are imported first and the sell rates of the same reply after them.
TEST_F(PelunorMoedaTest, AReplyFetchedFromTheAddressImportsItsRates) {
    erpsim::ErpSimulator sim;
    erpsim::PtaxService ptax(sim);
    ptax.setQuote(QDate(2026, 3, 2), {"5.0236", "5.0242"});
    ptax.setQuote(QDate(2026, 3, 3), {"5.1", "5.2"});
    ptax.setQuote(QDate(2026, 4, 1), {"6", "6"});  // after the period
    const QString url = fURLCotacaoPTAX(sim.host(), QDate(2026, 3, 1), QDate(2026, 3, 31));
    int status = 0;
    const QByteArray body = erpsim::browserGet(url, &status);
    ASSERT_EQ(status, 200) << body.toStdString();
    EXPECT_TRUE(body.startsWith("{\"@odata.context\":"));

    ASSERT_TRUE(pImportarMoeda(QString::fromUtf8(body), json, moeda, mcDolarCompra));
    EXPECT_EQ(dialogs.messages(), QStringList{"Importação concluída"});
    EXPECT_EQ(quotes(moeda), (QStringList{"02/03/2026=5,0236", "03/03/2026=5,1"}));
    // The import writes the file itself; nothing in the test has saved the table up to here.
    EXPECT_EQ(savedQuotes(), quotes(moeda));

    // The same reply with the sell rate replaces the buy rates of the same days;
    // a day the reply does not hold keeps its value.
    moeda.AppendRecord({QDate(2026, 2, 27), Currency::fromDouble(4.9)});
    // Stores the extra day too, so that table and file agree before the second import. The row was
    // appended last but is expected first below, since the table lists its quotations by date.
    pGravarTabela(moeda, fArquivoMoedaDolar());
    ASSERT_TRUE(pImportarMoeda(QString::fromUtf8(body), json, moeda, mcDolarVenda));
    EXPECT_EQ(quotes(moeda),
              (QStringList{"27/02/2026=4,9", "02/03/2026=5,0242", "03/03/2026=5,2"}));
}

// Two limits of an import: the address asks for no more than 100 quotations, and a day holds a
// single quotation even when the reply has several for it.
TEST_F(PelunorMoedaTest, AtMostAHundredQuotationsAndTheLaterObjectForADay) {
    erpsim::ErpSimulator sim;
    erpsim::PtaxService ptax(sim);
    // 120 days before a 30-day period: about 107 working days.
    ptax.setWorkingDays(QDate(2025, 11, 1), QDate(2026, 3, 31));
    const QByteArray body =
        erpsim::browserGet(fURLCotacaoPTAX(sim.host(), QDate(2025, 11, 1), QDate(2026, 3, 31)));
    ASSERT_TRUE(pImportarMoeda(QString::fromUtf8(body), json, moeda, mcDolarVenda));
    // The period has more working days than the 100 the address asks for, so the reply is cut
    // there and the rest of the days are not imported.
    EXPECT_EQ(moeda.RecordCount(), 100);

    // Two objects for 04/05/2026, at 10:00 and at 13:00. With the sell rate chosen, the values are
    // 5.2 and then 5.4, and the second one stays.
    const QString twice = QStringLiteral(
        "{\"@odata.context\":\"x\",\"value\":["
        "{\"cotacaoCompra\":5.1,\"cotacaoVenda\":5.2,\"dataHoraCotacao\":\"2026-05-04 "
        "10:00:00.1\"},"
        "{\"cotacaoCompra\":5.3,\"cotacaoVenda\":5.4,\"dataHoraCotacao\":\"2026-05-04 13:00:00.1\"}"
        "]}");
    ASSERT_TRUE(pImportarMoeda(twice, json, moeda, mcDolarVenda));
    // Moves to the day under test; the field read on the next line belongs to the current record.
    ASSERT_TRUE(moeda.Locate(QStringLiteral("DATA"), FieldValue(QDate(2026, 5, 4))));
    EXPECT_EQ(moeda.FieldByName(QStringLiteral("VALOR")).AsString(), "5,4");
    // One more than before: the two objects made a single row, and the hundred quotations imported
    // earlier were kept.
    EXPECT_EQ(moeda.RecordCount(), 101);
}

// One good import fills the JSON table and the file first. Every refused paste after it must
// return false, show exactly one message and leave the file as it was.
TEST_F(PelunorMoedaTest, PastesThatImportNothingSayWhyAndKeepTheFile) {
    const QString reply = QStringLiteral(
        "{\"@odata.context\":\"x\",\"value\":[{\"cotacaoCompra\":5.1,\"cotacaoVenda\":5.2,"
        "\"dataHoraCotacao\":\"2026-03-02 13:00:00.1\"}]}");
    ASSERT_TRUE(pImportarMoeda(reply, json, moeda, mcDolarCompra));
    // The bytes of the good import, against which each case below is compared.
    const QByteArray stored = test::readFile(fArquivoMoedaDolar());
    dialogs.clear();
    struct Case {
        QString text;
        int currency;
        const char* message;
    };
    // The cases run in order over the same tables. They cover a text that is no JSON, a currency
    // that has no quotation to import, a rate that is no number and a date that does not exist;
    // the last two messages quote the offending value.
    const Case cases[] = {
        // Earlier rows stay, but a text that is no JSON imports nothing.
        {QStringLiteral("<html>Erro</html>"), mcDolarCompra, "Não existem dados para importar"},
        {reply, mcReal, "Moeda seleciona não pode ser utilizada para importação"},
        {QStringLiteral("{\"value\":[{\"cotacaoCompra\":\"cinco\",\"cotacaoVenda\":5.2,"
                        "\"dataHoraCotacao\":\"2026-03-09 13:00\"}]}"),
         mcDolarCompra, "'cinco' não é um valor de cotação válido."},
        {QStringLiteral("{\"value\":[{\"cotacaoCompra\":5,\"cotacaoVenda\":5.2,"
                        "\"dataHoraCotacao\":\"2026-13-45 13:00\"}]}"),
         mcDolarCompra, "'2026-13-45 13:00' não é uma data de cotação válida."},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        EXPECT_FALSE(pImportarMoeda(c.text, json, moeda, c.currency)) << c.message;
        EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(c.message)});
        // Compares bytes rather than rows, so a partial import that reached the disk would show up
        // here.
        EXPECT_EQ(test::readFile(fArquivoMoedaDolar()), stored) << c.message;
    }
}

// A table saved by another program, with inserted, modified and deleted rows
// in its change log.
TEST_F(PelunorMoedaTest, QuotationsWithAChangeLogLoadTheirCurrentRowsAndSaveBackTheSame) {
    // CHANGE_LOG holds groups of three: a row, the row it replaces (0 for none) and its state. So
    // 2 0 4 marks row 2 as inserted, 4 3 8 makes row 4 the new version of row 3, and 5 0 2 marks
    // row 5 as deleted. Of the five rows, 1, 2 and 4 are current.
    test::writeFile(fArquivoMoedaDolar(),
                    "<?xml version=\"1.0\" standalone=\"yes\"?>\n"
                    "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                    "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
                    "<FIELD attrname=\"VALOR\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
                    "</FIELDS><PARAMS CHANGE_LOG=\"2 0 4 4 3 8 5 0 2\"/></METADATA><ROWDATA>"
                    "<ROW DATA=\"20260301\" VALOR=\"5\"/>"
                    "<ROW RowState=\"4\" DATA=\"20260305\" VALOR=\"5.2\"/>"
                    "<ROW RowState=\"1\" DATA=\"20260302\" VALOR=\"5.1\"/>"
                    "<ROW RowState=\"8\" DATA=\"20260302\" VALOR=\"5.15\"/>"
                    "<ROW RowState=\"2\" DATA=\"20260303\" VALOR=\"5.3\"/>"
                    "</ROWDATA></DATAPACKET>\n");
    pCarregarMoeda(moeda, fArquivoMoedaDolar());
    // 02/03/2026 appears once, with the modified 5,15 and not the earlier 5,1; 03/03/2026 is gone.
    // The inserted 05/03/2026 comes second in the file but last here, in date order.
    const QStringList current = {"01/03/2026=5", "02/03/2026=5,15", "05/03/2026=5,2"};
    EXPECT_EQ(quotes(moeda), current);
    pGravarTabela(moeda, fArquivoMoedaDolar());  // "Gravar"
    EXPECT_EQ(savedQuotes(), current);
    // The copy with this suffix is made when the file being replaced cannot be read; a change log
    // does not make it unreadable.
    EXPECT_FALSE(QFileInfo::exists(fArquivoMoedaDolar() + QStringLiteral(".invalido")));
}

// Saving replaces the file, so content that cannot be loaded is first kept under the same name
// plus ".invalido". Both halves are checked: the old text in the copy and the new row in the file
// itself.
TEST_F(PelunorMoedaTest, SavingOverAnUnreadableFileKeepsItAside) {
    test::writeFile(fArquivoMoedaDolar(), "não é um pacote de dados");
    moeda.AppendRecord({QDate(2026, 3, 1), Currency::fromDouble(5)});
    pGravarTabela(moeda, fArquivoMoedaDolar());
    EXPECT_EQ(test::readFile(fArquivoMoedaDolar() + QStringLiteral(".invalido")),
              "não é um pacote de dados");
    EXPECT_EQ(savedQuotes(), QStringList{"01/03/2026=5"});
}

}  // namespace
}  // namespace zefra
