// The day's tables, their completion and the C, P and V files built from
// them, without the ERP.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "apps/ims/IMSArquivo.h"
#include "apps/ims/IMSTabelas.h"
#include "apps/ims/IMSVendas.h"
#include "apps/ims/ImsTestSupport.h"
#include "platform/regional/Regional.h"
#include "support/FakeClock.h"
#include "support/TestSupport.h"

using namespace zefra;

namespace {

// Checks the day's tables on their own: rows go in through the pLinha methods, the pCompletar
// methods may then rewrite them, and montar() turns what the tables hold at that moment into files
// that linhas() reads back. Most checks on the files go by character position, as the records have
// fixed widths. The clock stands at 15/12/2026 while the files are for 01/12/2026, so the date of
// the run and the day exported cannot be confused. Lists built here take the place of the ERP's
// answers.
ListaNomeValor lista(std::initializer_list<std::pair<const char*, const char*>> items) {
    ListaNomeValor l;
    for (const auto& [n, v] : items) l.setValue(QString::fromLatin1(n), QString::fromUtf8(v));
    return l;
}

// Currency counts in ten-thousandths, so a tenth is 1000 raw units: q(15) is 15000 raw, or 1,5.
Currency q(int tenths) {
    return Currency::fromRaw(std::int64_t(tenths) * 1000);
}

class IMSTabelas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(saida.isValid());
        // A one-digit code shows the padding, as in V0007M12.D01 and the 600007 of the trailer.
        ctx.parametros.codIMS = QStringLiteral("7");
        ctx.parametros.flag = QStringLiteral("2");
        ctx.parametros.pasta = saida.path();
    }

    // The lines of the day's file of that letter, without their CR LF.
    QStringList linhas(char letra) {
        const QString name =
            fNomeArquivoIMS(QLatin1Char(letra), QStringLiteral("7"), QStringLiteral("01/12/2026"));
        const QByteArray bytes = test::readFile(QDir(saida.path()).filePath(name));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList out = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        // The last record ends in CR LF too, so the split leaves an empty piece at the end;
        // without it the size is the number of records.
        out.removeLast();
        return out;
    }
    void montar() { pMontaArquivosVendas(ctx, t, QStringLiteral("01/12/2026")); }

    FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(10, 0))};
    ScopedClock scopedClock{clock};
    QTemporaryDir saida;
    QStringList log;
    QString razao = QStringLiteral("Loja Centro Ltda").leftJustified(30);
    QString cnpj = QStringLiteral("22333444000105");
    // Built from razao and cnpj and logging into log, so it has to be declared after all three.
    TContextoIMS ctx{razao, cnpj, [this](const QString& l) { log << l; }};
    TTabelasIMS t;
};

}  // namespace

TEST_F(IMSTabelas, SalesQuantitiesAreWholeNumbersAndTheTotalIsOfTheHeldValues) {
    struct Case {
        std::vector<int> tenths;
        QStringList records;
        QString total;
    };
    // Halves go to the even number: 1,5 and 2,5 both give 2, and 3,5 gives 4. The total is rounded
    // once, from the unrounded sum: 0,4 and 0,4 are written as 0 each, yet their 0,8 makes a total
    // of 1. Adding up the written records would give 0 there.
    const std::vector<Case> cases = {
        {{4, 4}, {"00000000", "00000000"}, "0000000001"},
        {{15}, {"00000002"}, "0000000002"},
        {{25, 35}, {"00000002", "00000004"}, "0000000006"},
    };
    for (const Case& c : cases) {
        // The tables keep their rows after montar(), so without this each case would also count
        // the sales of the one before.
        t.esvaziar();
        for (int tenths : c.tenths)
            t.pLinhaVenda(QStringLiteral("10"), QStringLiteral("10"), QString(),
                          QStringLiteral("20"), q(tenths));
        montar();
        const QStringList v = linhas('V');
        // Header and trailer come on top of the sales. The assertion also protects the indexing
        // below.
        ASSERT_EQ(v.size(), c.records.size() + 2);
        for (int i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(v[i + 1].size(), 43);
            EXPECT_EQ(v[i + 1].mid(34, 8), c.records[i]);
        }
        // The trailer counts every record, itself and the header included: the case of 2,5 and 3,5
        // has 00000004 followed by the total 0000000006.
        EXPECT_EQ(v.last(), QStringLiteral("600007") +
                                QString::number(v.size()).rightJustified(8, QLatin1Char('0')) +
                                c.total + QStringLiteral("0000000000imsbrven6"));
    }
}

TEST_F(IMSTabelas, OneCustomerOneProductTwoSalesGiveThreeThreeAndFourRecords) {
    t.pLinhaCliente(lista({{"codigo_cliente_omie", "555"}, {"cnpj_cpf", "11.222.333/0001-81"}}),
                    QStringLiteral("555"));
    t.pLinhaCliente(lista({{"codigo_cliente_omie", "555"}, {"razao_social", "outro"}}),
                    QStringLiteral("555"));  // the same customer: one row
    // The raw price 12345600 is 1.234,56. The second call for product 77 brings 99, which must
    // neither add a row nor replace the price.
    t.pLinhaProduto(QStringLiteral("77"), QStringLiteral("P77"), QString(),
                    QStringLiteral("Produto"), Currency::fromRaw(12345600), QString(), QString());
    t.pLinhaProduto(QStringLiteral("77"), QStringLiteral("P77"), QString(),
                    QStringLiteral("Produto"), Currency(99), QString(), QString());
    // Sales are not merged like customers and products: the same pair sold twice stays two
    // records.
    t.pLinhaVenda(QStringLiteral("555"), QStringLiteral("555"), QStringLiteral("P77"),
                  QStringLiteral("77"), Currency(1));
    t.pLinhaVenda(QStringLiteral("555"), QStringLiteral("555"), QStringLiteral("P77"),
                  QStringLiteral("77"), Currency(2));
    montar();
    const QStringList c = linhas('C'), p = linhas('P'), v = linhas('V');
    ASSERT_EQ(c.size(), 3);
    ASSERT_EQ(p.size(), 3);
    ASSERT_EQ(v.size(), 4);
    EXPECT_EQ(c[2].mid(6, 8), QStringLiteral("00000003"));
    EXPECT_EQ(p[2].mid(6, 8), QStringLiteral("00000003"));
    EXPECT_EQ(v[3].mid(6, 8), QStringLiteral("00000004"));
    // One field of the wrong width would shift all those after it, so the full length is checked
    // as well.
    for (const QString& r : c) EXPECT_EQ(r.size(), 355);
    for (const QString& r : p) EXPECT_EQ(r.size(), 202);
    // The first price of the day, 1.234,56, in hundredths.
    EXPECT_EQ(p[1].mid(149, 9), QStringLiteral("000123456"));
    EXPECT_EQ(c[0].left(6), QStringLiteral("100007"));
    EXPECT_EQ(c[0].mid(6, 30), razao);
    EXPECT_EQ(c[0].mid(66, 8), QStringLiteral("15122026"));  // today
    EXPECT_EQ(
        log, QStringList({"01/12/2026 - Montando arquivos clientes/produtos/vendas",
                          "01/12/2026 - - Criando arquivo " + ctx.fCaminhoLog('C', "01/12/2026"),
                          "01/12/2026 - - Criando arquivo " + ctx.fCaminhoLog('P', "01/12/2026"),
                          "01/12/2026 - - Criando arquivo " + ctx.fCaminhoLog('V', "01/12/2026")}));
}

// An empty table gives no file at all, not one with just a header and a trailer; only the step
// itself is logged.
TEST_F(IMSTabelas, ADayWithoutRowsWritesNoFile) {
    montar();
    EXPECT_TRUE(QDir(saida.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(log, QStringList({"01/12/2026 - Montando arquivos clientes/produtos/vendas"}));
}

TEST_F(IMSTabelas, PersonsAreAnonymousWithTheirPostalCodeEvenWhenTwoShareIt) {
    for (const char* id : {"901", "902"})
        t.pLinhaCliente(lista({{"codigo_cliente_omie", id},
                               {"cnpj_cpf", "123.456.789-09"},
                               {"razao_social", "Pessoa"},
                               {"cep", "13.010-001"},
                               {"cidade", "CAMPINAS"},
                               {"estado", "SP"},
                               {"data_inc", "01/02/2025"}}),
                        QString::fromLatin1(id));
    t.pLinhaVenda(QStringLiteral("902"), QStringLiteral("902"), QString(), QStringLiteral("1"),
                  Currency(1));
    t.pCompletarClientes(ListaNomeValor(), QStringLiteral("2"));
    // Rows are told apart by the ERP's id, 901 and 902, so both stay although they end up with the
    // same cod_cliente.
    ASSERT_EQ(t.ArqC.RecordCount(), 2);
    for (t.ArqC.First(); !t.ArqC.Eof(); t.ArqC.Next()) {
        // The digits of 13.010-001 become the code. Document, name and registration date are
        // emptied, while the city stays.
        EXPECT_EQ(t.ArqC.FieldByName("cod_cliente").AsString(), QStringLiteral("13010001"));
        EXPECT_EQ(t.ArqC.FieldByName("cnpj").AsString(), QString());
        EXPECT_EQ(t.ArqC.FieldByName("flagdoc").AsString(), QStringLiteral("2"));
        EXPECT_EQ(t.ArqC.FieldByName("razao").AsString(), QString());
        EXPECT_TRUE(t.ArqC.FieldByName("datacad").IsNull());
        EXPECT_EQ(t.ArqC.FieldByName("cidade").AsString(), QStringLiteral("CAMPINAS"));
    }
    // The sale came in under 902 and has to follow its customer to the new code, or the V file
    // would name a customer the C file does not have.
    t.ArqV.First();
    EXPECT_EQ(t.ArqV.FieldByName("codigocliente").AsString(), QStringLiteral("13010001"));
}

TEST_F(IMSTabelas, AFailedProductLookupLeavesBlanksAndNoDate) {
    t.pLinhaProduto(QStringLiteral("77"), QStringLiteral("P77"), QStringLiteral("789"),
                    QStringLiteral("Produto"), Currency(5), QStringLiteral("8544.49.00"),
                    QStringLiteral("15/07/2026"));
    t.pLinhaVenda(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("P77"),
                  QStringLiteral("77"), Currency(1));
    // An empty list is what a failed lookup hands back. It overrides what the row came with: the
    // EAN 789, the classification and the valid date are all lost, and only the description
    // remains.
    t.pCompletarProdutos([](qint64 id) {
        EXPECT_EQ(id, 77);
        return ListaNomeValor();
    });
    montar();
    const QString p = linhas('P')[1];
    EXPECT_EQ(p.mid(17, 13), QString(13, QLatin1Char(' ')));  // EAN
    EXPECT_EQ(p.mid(31, 70).trimmed(), QStringLiteral("Produto"));
    EXPECT_EQ(p.mid(109, 40), QString(40, QLatin1Char(' ')));  // brand
    EXPECT_EQ(p.mid(178, 15), QString(15, QLatin1Char(' ')));  // classification
    // A date that is not known is written as zeros, not as blanks.
    EXPECT_EQ(p.mid(193, 8), QStringLiteral("00000000"));
    t.ArqV.First();
    // The sale loses its P77 as well, so both tables agree on the product's code.
    EXPECT_EQ(t.ArqV.FieldByName("codigoproduto").AsString(), QString());
}

// The id has 15 digits and the field 14, so nines are written in place of a cut id that could pass
// for another one. The log counts the header as record 1, which makes this sale record 2.
TEST_F(IMSTabelas, AnIdTooLongForItsFieldIsNinesAndLogged) {
    t.pLinhaVenda(QStringLiteral("1"), QStringLiteral("123456789012345"), QString(),
                  QStringLiteral("20"), Currency(1));
    montar();
    EXPECT_EQ(linhas('V')[1].mid(3, 14), QString(14, QLatin1Char('9')));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "01/12/2026 - - Valor maior que o campo no arquivo V0007M12.D01, registro 2: "
        "123456789012345 (gravado como 99999999999999)")))
        << log.join(QLatin1Char('\n')).toStdString();
}

// A customer without a date is accepted, as 555 is above, but 31 February is an error. It must be
// raised before a row is left in the table.
TEST_F(IMSTabelas, AnUnreadableRegistrationDateIsRefused) {
    EXPECT_THROW(t.pLinhaCliente(lista({{"codigo_cliente_omie", "1"}, {"data_inc", "31/02/2026"}}),
                                 QStringLiteral("1")),
                 EConvertError);
    EXPECT_EQ(t.ArqC.RecordCount(), 0);
}
