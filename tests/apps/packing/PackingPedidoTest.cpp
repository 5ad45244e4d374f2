// The search of the packing check: the order's lines from the ERP, their
// characteristics and the reads each needs.
#include "PackingTestEnv.h"

using namespace zefra;
using namespace zefra::erpsim;
using zefra::test::PackingTeste;

namespace {

// Checks the search that loads an order into the packing screen, against a simulated ERP. The
// fixture configures and opens the logic, then clears the recorded requests, status texts and
// focus changes, so that request 0 is the first call of the test itself. Each fixture test enters
// an order number and compares the CDSItem lines, the dialogs, the screen fields or the ERP calls.
// Orders such as 3001 are answered from the simulator's fixtures; tests of odd replies call
// useFixturesWithScript and queue their own. The last test checks the rounding and status rules
// directly, without a fixture.
class PackingPedido : public PackingTeste {
protected:
    void SetUp() override {
        configPadrao();
        abrir();
        env.sim.clearRequests();
        status.clear();
        focos.clear();
    }
    // Each line as "code quantity/expected reads/volumes/package status", sorted.
    QStringList linhas() {
        QStringList out;
        TClientDataSet& i = logic.CDSItem;
        // Gives for example "PRD00004 10/2/1/6 Aguardando leitura": 10 units, 2 reads, 1 volume, 6
        // to a package.
        for (i.First(); !i.Eof(); i.Next())
            out << QStringLiteral("%1 %2/%3/%4/%5 %6")
                       .arg(fCDSValor(&i, "codigo"), fCDSValor(&i, "quantidade"),
                            fCDSValor(&i, "qtd_esperada"), fCDSValor(&i, "caract_volumes"),
                            fCDSValor(&i, "caract_embcom"), fCDSValor(&i, "status"));
        // The loop moves the dataset's current row, which the logic shares, so it is put back on
        // the first line.
        i.First();
        // Makes the comparison independent of the list's order.
        out.sort();
        return out;
    }
};

const QString kAguardando = QStringLiteral("Aguardando leitura");

}  // namespace

TEST_F(PackingPedido, LinesGetTheirCharacteristicsAndTheReadsTheyNeed) {
    pesquisar(QStringLiteral("3001"));
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
    // Kit parent hidden; 2.5 rounds to 3 and 2.4999 to 2; 10 units packed 6
    // to a box need 2 reads; 2 units in 3 volumes need 6 (a package of 0
    // counts as 1); a line with no product id is looked up by its code.
    EXPECT_EQ(linhas(), (QStringList{
                            QStringLiteral("PRD00001 1/1/1/1 ") + kAguardando,
                            QStringLiteral("PRD00001 2/2/1/1 ") + kAguardando,
                            QStringLiteral("PRD00002 3/3/1/1 ") + kAguardando,
                            QStringLiteral("PRD00003 0/0/1/1 OK"),
                            QStringLiteral("PRD00004 10/2/1/6 ") + kAguardando,
                            QStringLiteral("PRD00005 2/6/3/1 ") + kAguardando,
                            QStringLiteral("PRD00006 2/4/2/1 ") + kAguardando,
                        }));
    // Locate moves the current row, and the reads below take their values from it.
    ASSERT_TRUE(
        logic.CDSItem.Locate(QStringLiteral("codigo"), FieldValue(QStringLiteral("PRD00005"))));
    // The text keeps the package of 0 as it was received, while the line itself counts with 1.
    EXPECT_EQ(fCDSValor(&logic.CDSItem, "caracteristica"),
              QStringLiteral("VOLUMES: 3 - EMBALAGEM COM: 0"));
    EXPECT_EQ(fCDSValor(&logic.CDSItem, "codigo_produto"), QStringLiteral("2485874"));
    ASSERT_TRUE(
        logic.CDSItem.Locate(QStringLiteral("codigo"), FieldValue(QStringLiteral("PRD00006"))));
    // With no id to ask by, this line is the one queried as {"codigo":"PRD00006"} below.
    EXPECT_EQ(fCDSValor(&logic.CDSItem, "codigo_produto"), QStringLiteral("0"));
    EXPECT_EQ(fCDSValor(&logic.CDSItem, "unidade"), QStringLiteral("RL"));

    // The order by number without its zeros, then one product query per
    // distinct product: the repeated one is asked once.
    EXPECT_EQ(chamadas(), (QStringList{QStringLiteral("ConsultarPedido")} +
                           QStringList(6, QStringLiteral("ListarProdutos"))));
    EXPECT_EQ(param(0, "numero_pedido"), QStringLiteral("3001"));
    // The queries are gathered and counted, so their order among themselves is left open.
    QStringList porCodigo;
    for (int r = 1; r <= 6; ++r) porCodigo << param(r, "produtosPorCodigo");
    EXPECT_EQ(porCodigo.count(QStringLiteral(R"([{"codigo_produto":2485870}])")), 1);
    EXPECT_EQ(porCodigo.count(QStringLiteral(R"([{"codigo":"PRD00006"}])")), 1);
    // param gives an empty string for a member that was not sent, so this means the filter is
    // absent.
    EXPECT_EQ(param(1, "inativo"), QString());  // every product, active or not

    // The ERP's own id of the order, not the number 3001 that was typed.
    EXPECT_EQ(logic.tela.eCodPedidoOmie, QStringLiteral("2490001"));
    EXPECT_TRUE(logic.tela.pCONFERENCIAHabilitado);
    // Nothing has been read yet, so the check cannot be concluded, while the quantity is open
    // because the account allows typing it.
    EXPECT_FALSE(logic.tela.bConcluirHabilitado);
    EXPECT_EQ(logic.tela.eQTD, QStringLiteral("1"));
    EXPECT_TRUE(logic.tela.eQTDHabilitado);
    EXPECT_EQ(logic.tela.foco, TCampoPacking::eCODPRO);
    // The volume list must be open, though empty, once an order is loaded.
    EXPECT_TRUE(logic.CDSVolumes.Active());
    EXPECT_EQ(logic.CDSVolumes.RecordCount(), 0);
    // first() and last() need a list that is not empty.
    ASSERT_GE(status.size(), 5);
    EXPECT_EQ(status.first(), QStringLiteral("Aguarde!  Pesquisando"));
    EXPECT_TRUE(status.contains(QStringLiteral("Aguarde!  Consultando pedido no Omie")));
    // The total is 7, as many as the listed lines, although only six product queries are made.
    EXPECT_TRUE(
        status.contains(QStringLiteral("Aguarde!  Lendo informações de produtos (1 de 7)")));
    EXPECT_EQ(status.last(), QStringLiteral("DESTROY"));
}

TEST_F(PackingPedido, KitParentLinesOnlyWhenAskedAndUnsetCountsAsNao) {
    // An empty setting must behave as NãO, so only SIM adds the kit parent: 7 + 1 = 8 lines.
    const std::pair<QString, int> casos[] = {
        {QStringLiteral("SIM"), 8}, {QStringLiteral("NãO"), 7}, {QString(), 7}};
    for (const auto& [escolha, linhasEsperadas] : casos) {
        SCOPED_TRACE(escolha.toStdString());
        config("PACK_MOSTRAR_PROD_MAE_KIT", escolha);
        // The form is already open from SetUp, so it is created again to take up the changed
        // setting.
        logic.FormCreate();
        pesquisar(QStringLiteral("3001"));
        EXPECT_EQ(logic.CDSItem.RecordCount(), linhasEsperadas);
        // KIT01 must be found exactly when eight lines are expected, which shows that the extra
        // line is the kit parent.
        EXPECT_EQ(
            logic.CDSItem.Locate(QStringLiteral("codigo"), FieldValue(QStringLiteral("KIT01"))),
            linhasEsperadas == 8);
    }
}

TEST_F(PackingPedido, OrdersThatCannotBeCheckedLeaveTheListsEmpty) {
    struct Caso {
        QString numero;
        QString mensagem;
    };
    // Three ways to be refused: a note already stamped, a cancelled order, and a number the ERP
    // does not know, whose own error text is then appended.
    const Caso casos[] = {
        {QStringLiteral("3002"),
         QStringLiteral("Packing já foi realizado\n<PACKING> 02/12/2026 10:15 - Etapa 50")},
        {QStringLiteral("3003"), QStringLiteral("Pedido cancelado")},
        {QStringLiteral("4"),
         QStringLiteral("Nenhum registro localizado\nERROR: Não existem registros para os "
                        "parâmetros informados!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero.toStdString());
        env.dialogs.clear();
        // Limits the ListarProdutos check below to this search, so a refused order must stop
        // before its products are read.
        env.sim.clearRequests();
        pesquisar(c.numero);
        EXPECT_EQ(mensagens(), QStringList{c.mensagem});
        EXPECT_EQ(logic.CDSItem.RecordCount(), 0);
        EXPECT_FALSE(chamadas().contains(QStringLiteral("ListarProdutos")));
        // The window stays usable: the scan panel is on, the next search runs.
        EXPECT_TRUE(logic.tela.pCONFERENCIAHabilitado);
        // No order id may remain on the screen for an order that was not loaded.
        EXPECT_TRUE(logic.tela.eCodPedidoOmie.isEmpty());
    }
    env.dialogs.clear();
    // The same logic object loads a good order after three refusals, with the zeros in front
    // dropped.
    pesquisar(QStringLiteral("0003001"));
    EXPECT_EQ(logic.CDSItem.RecordCount(), 7);
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(PackingPedido, ZerosInFrontAreDroppedAndOnlyDigitsAreSearched) {
    pesquisar(QStringLiteral("007"));
    // param uses at(), which throws when there is no such request. Only the number sent matters
    // here, not whether order 7 exists.
    ASSERT_FALSE(chamadas().isEmpty());
    EXPECT_EQ(param(0, "numero_pedido"), QStringLiteral("7"));

    env.sim.clearRequests();
    env.dialogs.clear();
    // Calls the loader directly instead of going through the search button.
    logic.tela.eNumPedido = QStringLiteral("12a");
    logic.LoadJSONPedidoVenda();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Digite somente números")});
    // Blanks count as no number. The dialogs were not cleared in between, hence last() below.
    logic.tela.eNumPedido = QStringLiteral("  ");
    logic.LoadJSONPedidoVenda();
    EXPECT_EQ(mensagens().last(), QStringLiteral("Informe o número do pedido"));
    // Covers both refusals, since the requests were cleared before the first of them.
    EXPECT_EQ(env.sim.requestCount(), 0);
}

TEST_F(PackingPedido, AStampInTheNoteRefusesTheOrderWhereverItStands) {
    env.sim.useFixturesWithScript();
    // In these raw strings \r\n stays as backslash sequences, which become line breaks only when
    // the JSON is parsed. The second stamp is split by a semicolon and must still be recognised.
    const char* notas[] = {
        R"(Separar\r\nconferido <PACKING> 01/12/2026 08:00 - Etapa 20\r\nfim)",
        R"(<PACK;ING> 01/12/2026 08:00)",
    };
    for (const char* nota : notas) {
        SCOPED_TRACE(nota);
        env.dialogs.clear();
        // The order has no lines and is otherwise ordinary, so only its note can cause the
        // refusal.
        env.sim.enqueue(
            jsonReply(QByteArray(R"({"pedido_venda_produto":{"cabecalho":{"codigo_pedido":1},)"
                                 R"("det":[],"observacoes":{"obs_venda":")") +
                      nota + QByteArray(R"("}}})")),
            QStringLiteral("ConsultarPedido"));
        pesquisar(QStringLiteral("3001"));
        ASSERT_EQ(mensagens().size(), 1);
        // The message starts at the stamp, without "Separar" and "conferido" before it, and shows
        // <PACK;ING> as <PACKING>. Only the start is compared because the first note goes on with
        // its stage.
        EXPECT_TRUE(mensagens()[0].startsWith(
            QStringLiteral("Packing já foi realizado\n<PACKING> 01/12/2026 08:00")))
            << mensagens()[0].toStdString();
    }
}

TEST_F(PackingPedido, RepliesMissingMembersAndALostConnection) {
    env.sim.useFixturesWithScript();
    // No lines: an empty list, no product query, no message.
    env.sim.enqueue(
        jsonReply(QByteArray(R"({"pedido_venda_produto":{"cabecalho":{"codigo_pedido":77}}})")),
        QStringLiteral("ConsultarPedido"));
    pesquisar(QStringLiteral("77"));
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(logic.CDSItem.RecordCount(), 0);
    // The id comes from codigo_pedido even though the reply has no lines.
    EXPECT_EQ(logic.tela.eCodPedidoOmie, QStringLiteral("77"));

    // No order object at all.
    env.sim.enqueue(jsonReply(QByteArray("{}")), QStringLiteral("ConsultarPedido"));
    pesquisar(QStringLiteral("77"));
    // The searches before this left no message, so the list holds just this one.
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Nenhum registro localizado")});

    // No reply: the client says why, the check that nothing was found.
    env.dialogs.clear();
    // Queued three times so that repeated attempts get no reply either; otherwise the fixtures
    // could answer for order 3001.
    env.sim.enqueue(std::vector<SimReply>(3, emptyReply(503)), QStringLiteral("ConsultarPedido"));
    pesquisar(QStringLiteral("3001"));
    ASSERT_EQ(mensagens().size(), 2) << mensagens().join('|').toStdString();
    EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("Resposta inesperada da Omie")))
        << mensagens()[0].toStdString();
    EXPECT_EQ(mensagens()[1], QStringLiteral("Nenhum registro localizado"));
    EXPECT_EQ(logic.CDSItem.RecordCount(), 0);
}

TEST_F(PackingPedido, AProductTheErpCannotReadCountsOneVolumeAndOnePackage) {
    env.sim.useFixturesWithScript();
    // One fault is queued, so just one of the six product queries fails and the others are
    // answered from the fixtures.
    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Client-1020"),
                               QStringLiteral("ERROR: Acesso negado ao cadastro de produtos")),
                    QStringLiteral("ListarProdutos"));
    pesquisar(QStringLiteral("3001"));
    // One summary only: the client's own error dialog must not appear beside it, unlike in the
    // lost connection above.
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens()[0],
              QStringLiteral("Não foi possível ler 1 produto(s) na Omie.\nPara esses itens foi "
                             "considerado VOLUMES = 1 e EMBALAGEM = 1.\n\nOmie: ERROR: Acesso "
                             "negado ao cadastro de produtos"));
    // The first line in the list's order got nothing; the others their own.
    logic.CDSItem.First();
    EXPECT_EQ(fCDSValor(&logic.CDSItem, "caract_volumes"), QStringLiteral("1"));
    EXPECT_EQ(fCDSValor(&logic.CDSItem, "caract_embcom"), QStringLiteral("1"));
    EXPECT_EQ(logic.CDSItem.RecordCount(), 7);
    // The flag is global, so a changed value would carry over into later calls and tests.
    EXPECT_TRUE(pubOmieMostraErros);  // switched back on
}

TEST(PackingRegras, ReadsRoundingAndCharacteristics) {
    // Reads are quantity x volumes / package, rounded up: 10 x 1 / 6 = 1.67 gives 2.
    EXPECT_EQ(fLeiturasEsperadas(10, 1, 6), 2);
    EXPECT_EQ(fLeiturasEsperadas(2, 3, 1), 6);
    // Volumes of 0 and a package of -1 both count as 1, so 5 x 1 / 1 = 5 and there is no division
    // by zero.
    EXPECT_EQ(fLeiturasEsperadas(5, 0, -1), 5);
    // A quantity of zero needs no reads, whatever the volumes and package.
    EXPECT_EQ(fLeiturasEsperadas(0, 3, 2), 0);
    EXPECT_EQ(fLeiturasEsperadas(7, 2, 4), 4);  // 14 / 4 rounded up
    // Halves go up: 2.5 gives 3, where rounding to even would give 2. 2.49995 also gives 3, as it
    // does when first rounded to four decimals (2.5000), while 2.4999 stays at 2. A comma is taken
    // as the decimal mark and an empty text as 0.
    const std::pair<const char*, int> quantidades[] = {
        {"2.5", 3}, {"2.4999", 2}, {"3.5", 4}, {"0", 0}, {"", 0}, {"2.49995", 3}, {"1,5", 2}};
    for (const auto& [texto, inteiro] : quantidades)
        EXPECT_EQ(fQuantidadeInteira(QString::fromUtf8(texto)), inteiro) << texto;
    EXPECT_EQ(fValorCaracteristica(QStringLiteral(" 3 ")), 3);
    // Text that is not a whole number falls back to 1 and is not cut down to 3.
    EXPECT_EQ(fValorCaracteristica(QStringLiteral("3,5")), 1);
    EXPECT_EQ(fValorCaracteristica(QStringLiteral("três")), 1);
    // The arguments are reads made and reads expected. With none expected the line is OK at once,
    // as PRD00003 with quantity 0 is in order 3001.
    EXPECT_EQ(fStatusLinha(0, 0), QStringLiteral("OK"));
    EXPECT_EQ(fStatusLinha(0, 2), QStringLiteral("Aguardando leitura"));
    // Reads have begun but do not match the expected count, which sets this line apart from one
    // still waiting for its first read.
    EXPECT_EQ(fStatusLinha(1, 2), QStringLiteral("Quantidade divergente"));
}
