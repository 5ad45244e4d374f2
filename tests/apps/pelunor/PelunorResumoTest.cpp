// The summary that ends a processing and the two printed reports over it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "apps/pelunor/PelunorComissao.h"
#include "apps/pelunor/PelunorRelatorio.h"
#include "apps/pelunor/PelunorResumo.h"
#include "apps/pelunor/PelunorTabelas.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/report/PdfCheck.h"
#include "support/PreviewToPdf.h"

namespace zefra {
namespace {

// Tests the summary without the simulator: pay() writes the payment lines a processing would
// leave, resumo() turns them into the seller totals and the detail lines, and the tests read those
// tables or print them.
class PelunorResumo : public ::testing::Test {
protected:
    void SetUp() override {
        pCriarReceber(receber);
        pCriarResultado(resultado);
        pCriarDetalhe(detalhe);
    }
    // Appends one payment with the commission fComissao gives for it. AppendRecord fills by
    // position, so the values must follow the field order of pCriarReceber. The receivable's code
    // uses the record count and so differs on each line.
    void pay(const char* pedido, const char* vendedor, const QDate& dia, double pago, double titulo,
             double percentual, double valorUnitario = 20) {
        const Currency p = Currency::fromDouble(pago);
        const Currency pct = Currency::fromDouble(percentual);
        receber.AppendRecord({QStringLiteral("9%1").arg(receber.RecordCount()), pedido, vendedor,
                              QStringLiteral("Cliente de %1").arg(vendedor), dia, p,
                              Currency::fromDouble(titulo), fComissao(p, pct), pct,
                              Currency::fromDouble(valorUnitario)});
    }
    // The period is fixed to March 2026. The manager's percentage goes in as text, as it is typed,
    // so a test can pass one that is no number.
    TPelunorTotais resumo(const QString& gerente = QStringLiteral("3,00")) {
        return pRESUMO(receber, resultado, detalhe, QDate(2026, 3, 1), QDate(2026, 3, 31), gerente);
    }
    static QStringList rows(TClientDataSet& t, const QStringList& fields) {
        QStringList out;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList values;
            for (const QString& f : fields) values << t.FieldByName(f).AsString();
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    TClientDataSet receber, resultado, detalhe;
};

// Seven payments, five of them counted: one falls after the period and one paid nothing. The long
// order number is cut to ten characters in the detail lines.
TEST_F(PelunorResumo, SellersTotalsAndOneDetailLinePerCountedPayment) {
    pay("12345678901234", "Ana", QDate(2026, 3, 1), 400, 1000, 3);
    pay("1002", "Bruno", QDate(2026, 3, 10), 0.5, 1, 3);
    pay("12345678901234", "Ana", QDate(2026, 3, 31), 600, 1000, 3);
    pay("1002", "Bruno", QDate(2026, 3, 11), 0.5, 1, 3);
    pay("1003", "Ana", QDate(2026, 4, 1), 100, 100, 3);  // after the period
    pay("1004", "Ana", QDate(2026, 3, 15), 0, 100, 3);   // nothing paid
    pay("1005", "ANA", QDate(2026, 3, 20), 10, 10, 0);   // the same seller, other case
    const TPelunorTotais t = resumo();
    // Checked before rows() moves the cursors: the summary leaves both tables on their first
    // record.
    EXPECT_EQ(detalhe.RecNo(), 1);
    EXPECT_EQ(resultado.RecNo(), 1);
    // The manager's commission rounded per payment: 12 + 0,02 + 18 + 0,02 + 0,30.
    EXPECT_EQ(fValorTexto(t.comissao), "30,04");
    // The difference of 0,30 is the payment at 0 %, on which the seller earns nothing and the
    // manager still earns 3 % of 10.
    EXPECT_EQ(fValorTexto(t.gerente), "30,34");
    // "Ana" and "ANA" add up in one row, which shows the spelling of the last payment. The detail
    // lines keep the spelling of their own payment.
    EXPECT_EQ(rows(resultado, {"VENDEDOR", "COMISSAO", "VENDIDO"}),
              (QStringList{"ANA|30|1010", "Bruno|0,04|1"}));
    // TOTAL_GERENTE is the seller's paid total at the manager's rate, rounded once.
    EXPECT_EQ(
        rows(detalhe, {"PEDIDO", "VENDEDOR", "VALOR_PEDIDO", "PERCENTUAL", "COMISSAO",
                       "COMISSAO_TOTAL", "comissao_gerente", "TOTAL_GERENTE", "OBS"}),
        (QStringList{"1234567890|Ana|1000|3|12|30|12|30,3|3%  Comissao: 12,00  VU.Prod: 20,00 ",
                     "1002|Bruno|1|3|0,02|0,04|0,02|0,03|3%  Comissao: 0,02  VU.Prod: 20,00 ",
                     "1234567890|Ana|1000|3|18|30|18|30,3|3%  Comissao: 18,00  VU.Prod: 20,00 ",
                     "1002|Bruno|1|3|0,02|0,04|0,02|0,03|3%  Comissao: 0,02  VU.Prod: 20,00 ",
                     "1005|ANA|10|0|0|30|0,3|30,3|0%  Comissao: 0,00  VU.Prod: 20,00 "}));
    // A manager's percentage that cannot be read gives the manager nothing.
    pCriarResultado(resultado);
    // The result tables are created anew so that the second summary does not add to the first; the
    // payments in receber stay.
    pCriarDetalhe(detalhe);
    EXPECT_EQ(resumo(QStringLiteral("três")).gerente, Currency(0));
    EXPECT_EQ(detalhe.FieldByName(QStringLiteral("TOTAL_GERENTE")).AsCurrency(), Currency(0));
}

// The percentage drops its trailing zeros while the amounts always have two decimals, and the note
// ends in a space.
TEST(PelunorComissaoTexto, NumbersAsTheNoteWritesThem) {
    EXPECT_EQ(fObsComissao(Currency::fromDouble(2.5), Currency::fromDouble(31.25),
                           Currency::fromDouble(12.5)),
              "2,5%  Comissao: 31,25  VU.Prod: 12,50 ");
    struct Case {
        double value;
        const char* text;
    };
    // Halves go to the even cent: 1234,565 becomes 1.234,56 but 1234,575 becomes 1.234,58, and
    // 0,005 becomes 0,00. The negative value follows the same rule.
    for (const Case& c :
         {Case{1234.565, "1.234,56"}, Case{1234.575, "1.234,58"}, Case{0.005, "0,00"},
          Case{-2.345, "-2,34"}, Case{1000000, "1.000.000,00"}})
        EXPECT_EQ(fValorTexto(Currency::fromDouble(c.value)), QString::fromUtf8(c.text)) << c.value;
}

// Pages follow the order of the payments, so Ana, Bruno and Ana again make three pages; her two
// payments are not gathered on one.
TEST_F(PelunorResumo, EachSellerPrintsOnPagesOfItsOwn) {
    pay("1001", "Ana Lima", QDate(2026, 3, 5), 400, 1000, 3);
    pay("1002", "Bruno Costa", QDate(2026, 3, 6), 1234.5, 1234.5, 2);
    pay("1001", "Ana Lima", QDate(2026, 3, 7), 600, 1000, 3);
    resumo();
    QTemporaryDir dir;
    // Catches the previews and keeps each as a PDF, in the order of the two calls: the seller's
    // report first, the manager's second.
    test::ScopedPreviewToPdf previews(dir.path());
    pImprimirComissao(detalhe, false);
    pImprimirComissao(detalhe, true);
    ASSERT_EQ(previews.pdfs.size(), 2);
    EXPECT_EQ(previews.pages, (QList<int>{3, 3}));

    // The extracted text has a form feed between pages, so each element of the list is one page.
    const QStringList seller = test::pdfText(previews.pdfs[0]).split(QLatin1Char('\f'));
    const char* names[] = {"Ana Lima", "Bruno Costa", "Ana Lima"};
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(seller[p].contains(QString::fromUtf8(names[p]))) << p;
        EXPECT_TRUE(seller[p].contains("01/03/2026 a 31/03/2026")) << p;
        EXPECT_TRUE(seller[p].contains("Pedido")) << p;
        EXPECT_TRUE(seller[p].contains("Vlr comissão")) << p;
        EXPECT_FALSE(seller[p].contains("Vlr Gerente")) << p;
    }
    EXPECT_TRUE(seller[1].contains("1.234,50"));  // the receivable, grouped
    EXPECT_TRUE(seller[1].contains("24,69"));     // 2 % of it
    EXPECT_TRUE(seller[0].contains("30,00"));     // Ana's commission in her heading
    const QStringList manager = test::pdfText(previews.pdfs[1]).split(QLatin1Char('\f'));
    EXPECT_TRUE(manager[0].contains("Vlr Gerente"));
    // 3 % of 1.234,50 is 37,035, which rounds to the even cent, 37,04.
    EXPECT_TRUE(manager[1].contains("37,04"));  // 3 % of 1.234,50 for the manager
    // Reads the metadata of the seller's PDF with the external tool pdfinfo, which has to be
    // installed where the tests run.
    const QString meta =
        test::runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), previews.pdfs[0]});
    EXPECT_TRUE(meta.contains("Brevan Report"));
    EXPECT_TRUE(meta.contains("FastReport"));
}

}  // namespace
}  // namespace zefra
