// The work tables on the database servers the test script starts on
// loopback: a whole count, read, posted and listed, on MariaDB and on
// Firebird. One test per server, since the tables have fixed names.
#include "apps/coletor/ColetorFixture.h"
#include "core/UCriptografia.h"

namespace zefra::test {
namespace {

class Servidores : public ColetorTest {
protected:
    void SetUp() override {
        ColetorTest::SetUp();
        cadastro();
    }
    // Reads, posts and lists; the server must give back what SQLite gives.
    void contagemCompleta() {
        dm.PConnectDB();
        ASSERT_TRUE(dm.ZConnect->Connected()) << dialogs.lastMessage().toStdString();
        dialogs.clear();
        const coletor::PedidoLeitura p = comCusto(contagem());
        ler(p);
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastMessage().toStdString();
        ASSERT_EQ(coletor->CDSItens()->RecordCount(), 4);
        EXPECT_EQ(n(item("POR-02"), "saldo_estoque"), "2");
        EXPECT_EQ(n(item("POR-02"), "qtd_coletada"), "1.5");
        EXPECT_EQ(n(item("PAR-01"), "custo_medio"), "10.456");
        EXPECT_EQ(n(item("BUC-04"), "custo_medio"), "12.5");
        EXPECT_EQ(s(item("BUC-04"), "descricao"), "Bucha 8mm");
        EXPECT_EQ(s(*coletor->CDSArq(), "CODIGO_OMIE"), "1001");

        postar(p);
        EXPECT_EQ(ajustes().size(), 3u);

        dialogs.answerFiles({folder.file("produtos.csv")});
        ASSERT_TRUE(coletor->ProdutosGerarCSV());
        EXPECT_EQ(readFile(folder.file("produtos.csv")),
                  "Codigo;EAN;Descricao;\r\n"
                  "ARR-03;;Arruela Lisa;\r\n"
                  "BUC-04;7891000000042;Bucha 8mm;\r\n"
                  "PAR-01;7891000000011;Parafuso 1/4;\r\n"
                  "POR-02;7891000000028;\"Porca; sextavada M8\";\r\n");

        // A second reading drops and creates the tables again over the first.
        clock.advance(1000);
        ler(p);
        EXPECT_EQ(coletor->CDSItens()->RecordCount(), 4);
        EXPECT_EQ(n(item("PAR-01"), "qtd_diferenca"), "0");
    }
    void config(const QString& text) { writeFile(folder.file("Config.INI"), text.toUtf8()); }
};

TEST_F(Servidores, MariaDb) {
    const auto s = mariaDbServer();
    ZEFRA_REQUIRE_SERVER(s, "MariaDB");
    config(QStringLiteral(
               "[DB]\r\nTIPO_DB=MYSQL\r\n[MYSQL]\r\nHOSTNAME=%1\r\nDATABASE=%2\r\nPORT=%3\r\n"
               "USER=%4\r\nPASSWORD=%5\r\n")
               .arg(s->host, s->database, QString::number(s->port), s->user,
                    fCriptografar(s->password)));
    contagemCompleta();
}

TEST_F(Servidores, Firebird) {
    const auto s = firebirdServer();
    ZEFRA_REQUIRE_SERVER(s, "Firebird");
    config(QStringLiteral("[DB]\r\nTIPO_DB=FIREBIRD\r\n[FIREBIRD]\r\nHOSTNAME=%1\r\nDATABASE=%2\r\n"
                          "PORTA=%3\r\nPASSWORD=%4\r\nBANCO_PADRAO=%5\r\n")
               .arg(s->host, s->database, QString::number(s->port), fCriptografar(s->password),
                    folder.file("padrao.gdb")));
    contagemCompleta();
}

}  // namespace
}  // namespace zefra::test
