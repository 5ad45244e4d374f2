// The posting of a stock count: one adjustment per product that may be
// posted, the outcome in its row, and the log.
#include "apps/coletor/ColetorFixture.h"
#include "platform/ini/TextCodec.h"
#include "support/ScopedSoapTimeoutCap.h"

namespace zefra::test {
namespace {

class Ajuste : public ColetorTest {
protected:
    // This override replaces the base SetUp, so the base version has to be called here, before
    // cadastro.
    void SetUp() override {
        ColetorTest::SetUp();
        cadastro();
    }
    // Returns the log's lines after checking that it ends in CR LF and has no blank line. The
    // split leaves an empty piece after the last break, which is dropped, so a log of four rows
    // gives five lines with its header.
    QStringList logLines(const QString& name) {
        const QByteArray bytes = readFile(name);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_FALSE(bytes.contains("\r\n\r\n"));
        QStringList lines = fromWindows1252(bytes).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }
};

// Fifteen column names, each followed by ";", the last one included. The log's rows are expected
// to end in ";" too.
const char* const kCabecalhoLog =
    "codigo_omie;codigo;descricao;ean;saldo_estoque;qtd_coletada;qtd_diferenca;dar_entrada;"
    "dar_saida;saldo_apos_processar;status;codomie_ajuste;IMP_CODIGO;AJU_ACAO;AJU_QTD;";

TEST_F(Ajuste, UnderIgualarEveryBalanceEndsAtItsCount) {
    const coletor::PedidoLeitura p = comCusto(contagem());
    ler(p);
    const QString log = postar(p);

    const auto calls = ajustes();
    ASSERT_EQ(calls.size(), 3u);  // ARR-03 was counted at its balance
    // The list is compared in sequence, so the order of the elements in the request is checked as
    // well as their names.
    EXPECT_EQ(calls[0].partElements, (QStringList{"codigo_local_estoque", "id_prod", "data", "tipo",
                                                  "quan", "valor", "obs", "origem", "empresa"}));
    // obs is left out of the joined values because its long text is checked on its own below.
    auto values = [](const erpsim::SoapCall& c) {
        QStringList v;
        for (const char* e : {"codigo_local_estoque", "id_prod", "data", "tipo", "quan", "valor",
                              "origem", "empresa"})
            v << c.partValue(e);
        return v.join('|');
    };
    // Counted 7 against a balance of 4 gives an entry of 3.
    EXPECT_EQ(values(calls[0]), "4152890|1001|15/12/2026|ENT|3|10.46|AJU|0");
    // Counted 1.5 against a balance of 2 gives an exit of 0.5. The quantity stays positive and the
    // type carries the direction.
    EXPECT_EQ(values(calls[1]), "4152890|1002|15/12/2026|SAI|0.5|3.5|AJU|0");
    EXPECT_EQ(values(calls[2]), "4152890|1004|15/12/2026|ENT|2|12.5|AJU|0");  // the file's cost
    EXPECT_EQ(calls[0].partValue("obs"),
              QString::fromUtf8("AJUSTE VIA COLETOR ([=] Atribuir o lançamento como SALDO ATUAL) "
                                "Qtd Contada: 7 - Saldo anterior: 4"));
    // The note writes quantities with a decimal comma, while the quan element of the same request
    // uses a point.
    EXPECT_EQ(calls[1].partValue("obs"),
              QString::fromUtf8("AJUSTE VIA COLETOR ([=] Atribuir o lançamento como SALDO ATUAL) "
                                "Qtd Contada: 1,5 - Saldo anterior: 2"));
    for (const auto& c : calls)
        EXPECT_EQ(c.keyNamespace, "http://" + host() + "/api/v1/estoque/resumo/");
    expectWellFormed();

    // Each posted row holds the adjustment the ERP created.
    const auto booked = sim.bookings();
    // The simulator's own bookings are the reference: the id stored in a row must be the one the
    // ERP gave, which the test cannot know in advance.
    ASSERT_EQ(booked.size(), 3u);
    TClientDataSet& par = item("PAR-01");
    EXPECT_EQ(s(par, "codomie_ajuste"), QString::number(booked[0].idAjuste));
    EXPECT_EQ(s(par, "AJU_ACAO"), "ENT");
    EXPECT_EQ(n(par, "AJU_QTD"), "3");
    EXPECT_EQ(s(par, "status"), QString::fromUtf8("Ajuste de estoque incluído com sucesso!"));
    TClientDataSet& por = item("POR-02");
    EXPECT_EQ(s(por, "AJU_ACAO"), "SAI");
    EXPECT_EQ(n(por, "AJU_QTD"), "0.5");
    TClientDataSet& arr = item("ARR-03");
    EXPECT_EQ(s(arr, "codomie_ajuste"), "");
    // A product that needed no adjustment keeps a null quantity, which is distinct from an
    // adjustment of 0.
    EXPECT_EQ(n(arr, "AJU_QTD"), "null");

    // The log: every row, ANSI, CR LF, the costs left out, a ";" quoted.
    EXPECT_EQ(log, folder.file("_LOG_ajuste_estoque_coletor_15122026140509.csv"));
    const QStringList lines = logLines(log);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], kCabecalhoLog);
    // After the product data come balance 4, counted 7, difference 3, entry 3, exit 0 and balance
    // after posting 7.
    EXPECT_EQ(lines[1], "1001;PAR-01;Parafuso 1/4;7891000000011;4;7;3;3;0;7;" +
                            QString::fromUtf8("Ajuste de estoque incluído com sucesso!;") +
                            QString::number(booked[0].idAjuste) + ";PAR-01;ENT;3;");
    // The description contains ";" and so is quoted. The difference is signed, -0,5, while the
    // exit column holds 0,5.
    EXPECT_TRUE(lines[2].startsWith(
        "1002;POR-02;\"Porca; sextavada M8\";7891000000028;2;1,5;-0,5;0;0,5;1,5;"))
        << lines[2].toStdString();
    // The row without a difference is logged too, with status, adjustment id, action and quantity
    // empty.
    EXPECT_EQ(lines[3], "1003;ARR-03;Arruela Lisa;;6;6;0;0;0;6;;;ARR-03;;;");
    // 0xED is "í" in Windows-1252. The literal is split because a "d" directly after \xED would be
    // read as another hex digit.
    EXPECT_TRUE(
        readFile(log).contains("inclu\xED"
                               "do"));

    // A new reading finds every balance at its count: nothing to post.
    clock.advance(1000);
    ler(comCusto(contagem()));
    TClientDataSet& itens = *coletor->CDSItens();
    for (itens.First(); !itens.Eof(); itens.Next())
        EXPECT_EQ(n(itens, "qtd_diferenca"), "0") << s(itens, "codigo").toStdString();
    EXPECT_EQ(n(item("BUC-04"), "saldo_estoque"), "2");
    const QString second = postar(p);
    // The calls were not cleared, so 3 is still the total of the first posting.
    EXPECT_EQ(ajustes().size(), 3u);
    // The log's name carries the time to the second, so the clock was moved on to give this
    // posting a name of its own.
    EXPECT_EQ(second, folder.file("_LOG_ajuste_estoque_coletor_15122026140510.csv"));

    // A second press posts nothing and writes another log.
    clock.advance(1000);
    const QString third = postar(p);
    EXPECT_EQ(ajustes().size(), 3u);
    EXPECT_NE(third, second);
    EXPECT_EQ(logLines(third).size(), 5);
}

TEST_F(Ajuste, UnderSomarAndSubtrairOnlyTheirWayIsPostedAndTheBalanceEndsAtTheFuture) {
    const QString f = file({"PAR-01;7", "ARR-03;2"});  // 7 of 4 and 2 of 6
    // The cases run in order on the same simulated stock. Adding raises PAR-01 from 4 to 7 and
    // leaves ARR-03 at 6. Subtracting then finds PAR-01 already at its count and lowers ARR-03
    // from 6 to 2.
    const struct {
        int acao;
        const char* tipo;
        const char* id;
        const char* par;  // the balances a new reading finds
        const char* arr;
    } cases[] = {
        {coletor::acSomar, "ENT", "1001", "7", "6"},
        {coletor::acSubtrair, "SAI", "1003", "7", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipo);
        ler(pedido(f, c.acao));
        // The announced balances are copied before posting, because the reading further down loads
        // the rows again.
        const QString futurePar = n(item("PAR-01"), "saldo_apos_processar");
        const QString futureArr = n(item("ARR-03"), "saldo_apos_processar");
        // Without this, the second case would also count the first case's adjustment.
        sim.clearCalls();
        postar(pedido(f, c.acao));
        const auto calls = ajustes();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].partValue("tipo"), c.tipo);
        EXPECT_EQ(calls[0].partValue("id_prod"), c.id);
        EXPECT_TRUE(calls[0].partValue("obs").startsWith("AJUSTE VIA COLETOR (" +
                                                         coletor::fTextosAcao()[c.acao] + ")"));
        // Only a new reading shows the balance the ERP now holds, which must match the one
        // announced.
        ler(pedido(f, c.acao));
        EXPECT_EQ(n(item("PAR-01"), "saldo_estoque"), c.par);
        EXPECT_EQ(n(item("ARR-03"), "saldo_estoque"), c.arr);
        EXPECT_EQ(futurePar, c.par);
        EXPECT_EQ(futureArr, c.arr);
    }
}

TEST_F(Ajuste, OnlyAnAnswerOfStatusZeroCountsAsPosted) {
    const QString longText(150, QLatin1Char('x'));
    // The rate-limit text is recognised with exact case only: "Too Many Requests" becomes the
    // fixed message, while the lower-case form is passed on as it came. A status holds at most 100
    // characters, so the fault of 150 is cut.
    const struct {
        const char* what;
        erpsim::SoapFaultMode mode;
        QString text;
        QString status;
    } cases[] = {
        {"refused", erpsim::SoapFaultMode::Refused, "ERROR: Produto bloqueado para ajuste!",
         "ERROR: Produto bloqueado para ajuste!"},
        {"HTTP 429", erpsim::SoapFaultMode::TooManyRequests, {}, coletor::kExcessoConexoes},
        {"rate-limit fault", erpsim::SoapFaultMode::SoapFault, "Too Many Requests: aguarde",
         coletor::kExcessoConexoes},
        {"same words, other case", erpsim::SoapFaultMode::SoapFault, "too many requests: aguarde",
         "too many requests: aguarde"},
        {"long fault", erpsim::SoapFaultMode::SoapFault, longText, longText.left(100)},
    };
    const QString f = file({"PAR-01;7"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No case books anything, so PAR-01 stays at 4 and the same count of 7 needs an adjustment
        // again after each new reading.
        ler(pedido(f));
        sim.clearCalls();
        sim.failCall("IncluirAjusteEstoque", 1, c.mode, c.text);
        postar(pedido(f));
        TClientDataSet& par = item("PAR-01");
        EXPECT_EQ(s(par, "status"), c.status);
        EXPECT_EQ(s(par, "codomie_ajuste"), "");
        EXPECT_EQ(s(par, "AJU_ACAO"), "");
        EXPECT_EQ(n(par, "AJU_QTD"), "null");
        const QStringList resumo = coletor->fResumo();
        // The last two lines of the summary count the outcome, and a refused row counts as not
        // processed.
        EXPECT_EQ(resumo.mid(resumo.size() - 2),
                  (QStringList{"      0 Registros processados com sucesso",
                               QString::fromUtf8("      1 Registros não processados")}));
        // The row is not tried again by a second press.
        postar(pedido(f));
        EXPECT_EQ(ajustes().size(), 1u);
    }
    EXPECT_TRUE(sim.bookings().empty());
}

TEST_F(Ajuste, AnAdjustmentGoesOnceEvenWhenItsAnswerIsLost) {
    // In both cases the ERP books the adjustment before the answer is lost. The first therefore
    // moves PAR-01 from 4 to 7, and the second has to count 9, since 7 would leave nothing to
    // post.
    const struct {
        erpsim::SoapFaultMode mode;
        const char* status;
        const char* line;  // each a count apart from the balance the one before left
    } cases[] = {
        {erpsim::SoapFaultMode::Reset, "A conexão com o servidor da Omie foi interrompida",
         "PAR-01;7"},
        {erpsim::SoapFaultMode::Timeout, "Tempo esgotado aguardando a resposta da Omie",
         "PAR-01;9"},
    };
    // Clearing the calls does not clear the bookings, so the expected total grows by one with each
    // case.
    std::size_t booked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const QString f = file({c.line});
        ler(pedido(f));
        sim.clearCalls();
        sim.failCall("IncluirAjusteEstoque", 1, c.mode);
        {
            // Shortens the wait for the case that times out and records the time-outs asked for.
            // The block ends the cap before the next reading.
            ScopedSoapTimeoutCap cap(500);
            postar(pedido(f));
            // The count keeps the transport's default time-outs.
            ASSERT_EQ(cap.asked.size(), 1u);
            EXPECT_EQ(cap.asked[0].receive, 0);
        }
        // The ERP booked it, the row says what went wrong, and nothing sent it again.
        EXPECT_EQ(sim.bookings().size(), ++booked);
        EXPECT_EQ(ajustes().size(), 1u);
        EXPECT_TRUE(s(item("PAR-01"), "status").startsWith(QString::fromUtf8(c.status)))
            << s(item("PAR-01"), "status").toStdString();
        // The id is known only from the answer, so the row stays without one although the ERP made
        // the booking.
        EXPECT_EQ(s(item("PAR-01"), "codomie_ajuste"), "");
    }
}

TEST_F(Ajuste, TheFilterChoosesWhatIsPostedAndLogged) {
    // Before any reading: nothing to post, a log of the header only.
    const QString empty = postar(pedido(""));
    EXPECT_TRUE(ajustes().empty());
    EXPECT_EQ(logLines(empty), QStringList{kCabecalhoLog});

    // The filter is applied after this reading, as it works on the rows the reading loads.
    ler(comCusto(contagem()));
    coletor->pFiltrar(2, QString());  // only the rows that need an entry
    clock.advance(1000);
    const QString log = postar(comCusto(contagem()));
    QStringList posted;
    for (const auto& c : ajustes()) posted << c.partValue("id_prod");
    // PAR-01 and BUC-04 need an entry. POR-02 needs an exit and ARR-03 has no difference, so both
    // are filtered out and neither posted nor logged.
    EXPECT_EQ(posted, (QStringList{"1001", "1004"}));
    const QStringList lines = logLines(log);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("1001;"));
    EXPECT_TRUE(lines[2].startsWith("1004;"));
    EXPECT_TRUE(progress.contains("Processando item PAR-01"));
}

TEST_F(Ajuste, WhileAPassRunsTheButtonTheFilterAndAReadingDoNothing) {
    const coletor::PedidoLeitura p = comCusto(contagem());
    ler(p);
    int nested = 0;
    // The progress callback runs in the middle of the pass, so calling back into the collector
    // from here stands for a user who clicks while a posting is under way.
    onProgress = [&](const QString& t, int, int) {
        // Readings report progress too, so only the texts of the posting pass are let through.
        if (!t.startsWith("Processando item")) return;
        ++nested;
        coletor->bAtualizarOmie(p.data, p.acao, p.itemLocal);
        coletor->pFiltrar(3, QString());
        EXPECT_FALSE(coletor->LendoDados(p));
        EXPECT_EQ(coletor->AjustaDadosDoEstoque(p.data, p.acao, p.itemLocal), QString());
    };
    postar(p);
    // One report for each product posted. ARR-03 has no difference and reports nothing.
    EXPECT_EQ(nested, 3);
    EXPECT_EQ(ajustes().size(), 3u);
    // The filter asked for during the pass was dropped, not put off until its end, and all four
    // rows are still visible.
    EXPECT_FALSE(coletor->CDSItens()->Filtered());
    EXPECT_EQ(coletor->CDSItens()->RecordCount(), 4);
}

TEST_F(Ajuste, TheDateAndTheQuestionComeFirst) {
    ler(pedido(file({"PAR-01;7"})));
    // A date that does not exist ends the call before the question, so its message is the only
    // one.
    coletor->bAtualizarOmie(QStringLiteral("99/99/9999"), 0, pedido("").itemLocal);
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Informe a data correta para leitura e ajuste do estoque"});
    dialogs.clear();
    // The answer has to be queued before the call, because the question is asked and answered
    // inside it.
    dialogs.answerMessage(MsgResult::No);
    coletor->bAtualizarOmie(QStringLiteral("15/12/2026"), 0, pedido("").itemLocal);
    ASSERT_EQ(dialogs.entries().size(), 1u);
    EXPECT_EQ(dialogs.entries()[0].text, "Tem certeza que deseja prosseguir?");
    EXPECT_EQ(dialogs.entries()[0].caption, QString::fromUtf8("Confirmação"));
    EXPECT_TRUE(ajustes().empty());
    EXPECT_FALSE(coletor->bProcessou);
}

TEST_F(Ajuste, ALogThatCannotBeWrittenLeavesTheRowsAsTheERPAnswered) {
    ler(pedido(file({"PAR-01;7"})));
    // A folder where the log should go makes the file impossible to write.
    QDir().mkpath(coletor::TColetor::fNomeLog(clock.now()));
    // The clock stands still between creating the folder and this call, so the log gets exactly
    // the folder's name.
    coletor->bAtualizarOmie(QStringLiteral("15/12/2026"), 0, pedido("").itemLocal);
    const QStringList m = dialogs.messages();
    // An ASSERT, since the messages are read by index below. The closing message still comes after
    // the failure.
    ASSERT_EQ(m.size(), 3);  // the question, the failure, the end
    EXPECT_TRUE(m[1].startsWith(QString::fromUtf8("Não foi possível gravar o arquivo ")))
        << m[1].toStdString();
    EXPECT_EQ(m[2], QString::fromUtf8("Operação concluída"));
    // The adjustment was posted before the log failed, so the row must keep its id.
    EXPECT_FALSE(s(item("PAR-01"), "codomie_ajuste").isEmpty());
}

}  // namespace
}  // namespace zefra::test
