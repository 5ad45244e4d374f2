/*
 * Drives the order calls of the client against a simulated ERP: listing the billing stages,
 * changing an order's stage, and reading and updating its sales note. A test queues scripted
 * replies in env.sim or lets the simulator answer from its own data, makes the call, then checks
 * both the recorded requests and the result. The rule behind many of the checks is that a read may
 * be repeated after a lost reply, while a write may not, because the ERP could already have
 * carried it out. Recorded requests pile up until clearRequests(), so a test clears them before it
 * counts again.
 */
#include <gtest/gtest.h>

#include "ConsultasTeste.h"

using namespace zefra;
using namespace zefra::erpsim;

namespace {

class ChamadasPedido : public ::testing::Test, public test::ConsultasTeste {
protected:
    // Time-outs short enough that a slow reply arrives after the client gave up.
    void shortTimeouts() {
        // The late replies are delayed by 600, so the 150 ms limit is the one that has to expire.
        // Raised above that delay, the reply would arrive in time and the tests for late answers
        // would see a success instead of a lost reply.
        setOmieTimeouts({std::chrono::milliseconds(2000), std::chrono::milliseconds(2000),
                         std::chrono::milliseconds(150)});
    }
};

// This is the fault that makes the note update go out a second time in its flat form. The tests
// pair it with the fault code SOAP-ENV:Client-100.
const QString kEstrutura = QStringLiteral(
    "ERROR: Estrutura inválida para a tag [observacoes] no método AlterarPedFaturado");

}  // namespace

// --- Billing stages

TEST_F(ChamadasPedido, BillingStagesOfOneOperation) {
    // The code is passed with blanks around it and still finds operation 11, so it is trimmed
    // first. The request checked below carries no operation code: the whole list is fetched and
    // the selection is made on the client.
    auto ds = fGetEtapasFaturamentoJSON(QStringLiteral(" 11 "));
    EXPECT_EQ(sent(), QStringList{QStringLiteral(
                          R"(ListarEtapasFaturamento {"pagina":1,"registros_por_pagina":200,)"
                          R"("ordenar_por":"CCODOPERACAO"})")});
    EXPECT_EQ(requests()[0].path, "/api/v1/produtos/etapafat/");
    EXPECT_EQ(requests()[0].appKey, kKey);
    // Just the first three fields are compared, because the ERP's own fields, such as cCodigo and
    // cDescOperacao, are also in the dataset.
    EXPECT_EQ(test::campos(*ds).mid(0, 3),
              (QStringList{QStringLiteral("COD_ETAPA"), QStringLiteral("DES_ETAPA"),
                           QStringLiteral("ETAPA_ATUAL")}));
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("COD_ETAPA")),
              (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("40"),
                           QStringLiteral("50"), QStringLiteral("60")}));
    // A blank own description shows the default one; both are cut to 20.
    EXPECT_EQ(
        test::coluna(*ds, QStringLiteral("DES_ETAPA")),
        (QStringList{QStringLiteral("Pedido de Venda"), QStringLiteral("Aguardando Separação"),
                     QStringLiteral("<Inativa> Em trânsit"), QStringLiteral("Conferido"),
                     QStringLiteral("Faturado")}));
    // The call names no order, so no stage can be marked as the current one and all five rows hold
    // N.
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("ETAPA_ATUAL")),
              QStringList(5, QStringLiteral("N")));
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("cDescOperacao")),
              QStringList(5, QStringLiteral("Venda de Produto")));
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("cCodigo")).last(), QStringLiteral("60"));

    // An empty code means no selection: the five stages of operation 11 come back together with
    // the two of operation 12.
    ds = fGetEtapasFaturamentoJSON(QString(), kKey, kSecret);
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("cCodOperacao")),
              (QStringList{QStringLiteral("11"), QStringLiteral("11"), QStringLiteral("11"),
                           QStringLiteral("11"), QStringLiteral("11"), QStringLiteral("12"),
                           QStringLiteral("12")}));
    // The code has to match as a whole. "1" is the beginning of both 11 and 12 and still selects
    // nothing.
    EXPECT_EQ(fGetEtapasFaturamentoJSON(QStringLiteral("1"))->RecordCount(), 0);
}

TEST_F(ChamadasPedido, BillingStagesCodeCaseAndFaults) {
    // A queued reply serves one request, which is why the same body is queued again for the second
    // call below.
    env.sim.enqueue(
        jsonReply(
            QByteArray(R"({"pagina":1,"total_de_paginas":1,"cadastros":[{"cCodOperacao":"VA",)"
                       R"("x":null,"grupo":{},"etapas":[{"cCodigo":"20X","cDescricao":"  "}]}]})")),
        QStringLiteral("ListarEtapasFaturamento"));
    // The operation code is compared with regard to case: "va" does not select the operation "VA".
    auto ds = fGetEtapasFaturamentoJSON(QStringLiteral("va"));
    EXPECT_EQ(ds->RecordCount(), 0);

    env.sim.enqueue(
        jsonReply(
            QByteArray(R"({"pagina":1,"total_de_paginas":1,"cadastros":[{"cCodOperacao":"VA",)"
                       R"("x":null,"grupo":{},"etapas":[{"cCodigo":"20X","cDescricao":"  "}]}]})")),
        QStringLiteral("ListarEtapasFaturamento"));
    ds = fGetEtapasFaturamentoJSON(QStringLiteral("VA"));
    // The stage code is cut to two characters, so "20X" becomes "20".
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("COD_ETAPA")), QStringList{QStringLiteral("20")});
    // The own description is blank and the reply has no default one to fall back on, so the field
    // stays empty.
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("DES_ETAPA")), QStringList{QString()});
    // A null member still gets a column, with an empty value, whereas a nested object gets none.
    EXPECT_EQ(test::coluna(*ds, QStringLiteral("x")), QStringList{QString()});
    EXPECT_EQ(ds->FindField(QStringLiteral("grupo")), nullptr);

    // The "no records" fault counts as an empty list, not as an error: the dataset keeps its three
    // fixed fields and no message is shown.
    env.sim.enqueue(noRecordsFault(1), QStringLiteral("ListarEtapasFaturamento"));
    ds = fGetEtapasFaturamentoJSON(QStringLiteral("11"));
    EXPECT_EQ(test::campos(*ds),
              (QStringList{QStringLiteral("COD_ETAPA"), QStringLiteral("DES_ETAPA"),
                           QStringLiteral("ETAPA_ATUAL")}));
    EXPECT_TRUE(env.dialogs.messages().isEmpty());

    // Any other fault in this list is shown to the user, and the caller still gets a dataset it
    // can use, with no rows.
    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Client-1"), QStringLiteral("quebrou")),
                    QStringLiteral("ListarEtapasFaturamento"));
    ds = fGetEtapasFaturamentoJSON(QStringLiteral("11"));
    EXPECT_EQ(env.dialogs.messages(), QStringList{QStringLiteral("Omie: quebrou")});
    EXPECT_EQ(ds->RecordCount(), 0);
}

// --- Stage change

TEST_F(ChamadasPedido, StageChangeSendsTheStageUpperCaseAndCut) {
    // The stage is trimmed and put in upper case before it is sent: "ab  " goes out as "AB".
    ListaNomeValor r = fTrocarEtapaPedidoJSON(4711, QStringLiteral("ab  "));
    EXPECT_EQ(
        sent(),
        QStringList{QStringLiteral(R"(TrocarEtapaPedido {"codigo_pedido":4711,"etapa":"AB"})")});
    EXPECT_EQ(requests()[0].path, "/api/v1/produtos/pedido/");
    // The body is compared as plain text, so the order of the members and the lack of blanks count
    // too.
    EXPECT_EQ(requests()[0].body.toStdString(),
              R"({"call":"TrocarEtapaPedido","app_key":"KEY-LOJA-01","app_secret":"segredo-loja",)"
              R"("param":[{"codigo_pedido":4711,"etapa":"AB"}]})");
    // No such order on the ERP: its fault.
    EXPECT_EQ(r.value(QStringLiteral("sucesso")), QStringLiteral("N"));
    // The fault text goes into "erro" unchanged and its code into "faultcode". No dialog opens for
    // it, unlike in the stage list, so the caller has to look at the result.
    EXPECT_EQ(r.value(QStringLiteral("erro")),
              QStringLiteral("ERROR: Pedido não cadastrado para o Código [4711] !"));
    EXPECT_EQ(r.value(QStringLiteral("faultcode")), QStringLiteral("SOAP-ENV:Client-103"));
    EXPECT_TRUE(env.dialogs.messages().isEmpty());

    // Drops the first call from the record, so that the checks below concern the second one alone.
    env.sim.clearRequests();
    // Trimming has to come before the cut to two characters: " 60x" gives "60", while cutting
    // first would leave " 6".
    r = fTrocarEtapaPedidoJSON(2486023, QStringLiteral(" 60x"), kKey, kSecret);
    EXPECT_EQ(param("etapa"), QStringList{QStringLiteral("60")});
    // Here "sucesso" stands before the fields of the reply, and an empty field such as
    // codigo_pedido_integracao is kept as an item.
    EXPECT_EQ(
        r.lines(),
        (QStringList{QStringLiteral("sucesso=S"), QStringLiteral("codigo_pedido=2486023"),
                     QStringLiteral("codigo_pedido_integracao="), QStringLiteral("codigo_status=0"),
                     QStringLiteral("descricao_status=Etapa alterada com sucesso!")}));
}

TEST_F(ChamadasPedido, StageChangeDecidedByTheStatusCode) {
    // A stage change succeeds only on an explicit zero, with blanks around it or written "00". A
    // missing or blank status code is a failure, the opposite of the note update further down. The
    // error text is the reply's own "erro" if there is one, otherwise descricao_status.
    struct Case {
        const char* reply;
        const char* sucesso;
        const char* erro;  // nullptr: no "erro" item
    } cases[] = {
        {R"({"codigo_status":" 0 ","descricao_status":"ok"})", "S", nullptr},
        {R"({"codigo_status":"00"})", "S", nullptr},
        {R"({"codigo_status":"3","descricao_status":"Etapa bloqueada"})", "N", "Etapa bloqueada"},
        {R"({"descricao_status":"Pedido em análise"})", "N", "Pedido em análise"},
        {R"({"codigo_status":"","erro":"texto da Omie","descricao_status":"x"})", "N",
         "texto da Omie"},
        {R"({})", "N", ""},
    };
    for (const Case& c : cases) {
        env.sim.enqueue(jsonReply(QByteArray(c.reply)), QStringLiteral("TrocarEtapaPedido"));
        const ListaNomeValor r = fTrocarEtapaPedidoJSON(2486023, QStringLiteral("50"));
        EXPECT_EQ(r.value(QStringLiteral("sucesso")), QString::fromUtf8(c.sucesso)) << c.reply;
        // Presence is checked apart from the text, because the reply {} must give an "erro" item
        // that exists but is empty, which is not the same as having none.
        EXPECT_EQ(r.contains(QStringLiteral("erro")), c.erro != nullptr) << c.reply;
        if (c.erro) {
            EXPECT_EQ(r.value(QStringLiteral("erro")), QString::fromUtf8(c.erro)) << c.reply;
        }
    }
}

TEST_F(ChamadasPedido, StageChangeIsNeverSentTwice) {
    // Nothing to send.
    for (auto [id, etapa] :
         {std::pair<qint64, const char*>{0, "50"}, {-1, "50"}, {2486023, "   "}}) {
        // An order code of zero or below, or a stage that is blank after trimming, is refused
        // before any request is made.
        const ListaNomeValor r = fTrocarEtapaPedidoJSON(id, QString::fromUtf8(etapa));
        EXPECT_EQ(r.lines(),
                  (QStringList{QStringLiteral("sucesso=N"),
                               QStringLiteral("erro=Informe o codigo do pedido e a etapa")}));
    }
    EXPECT_EQ(env.sim.requestCount(), 0);

    pubOmieMostraErros = false;
    // Three ways to lose the answer: the connection is reset, a 503 comes without a body, or a
    // success reply breaks off halfway. In the last one the ERP did accept the change, and the
    // client still has to report a failure rather than ask again.
    const std::vector<SimReply> failures = {
        resetConnection(),
        emptyReply(503),
        cutReply(jsonReply(QByteArray(R"({"codigo_status":"0"})"))),
    };
    for (const SimReply& failure : failures) {
        // A reset on a connection that was already open is the case in which an HTTP layer may
        // resend a request by itself. Without this read first, the count of one below would not
        // cover it.
        fGetProjetoJSON(2486400, kKey, kSecret);  // a kept connection, as between calls
        // Takes the read just made out of the count, so that one request means one stage change.
        env.sim.clearRequests();
        env.sim.enqueue(failure, QStringLiteral("TrocarEtapaPedido"));
        const ListaNomeValor r = fTrocarEtapaPedidoJSON(2486023, QStringLiteral("50"));
        EXPECT_EQ(env.sim.requestCount(), 1);
        EXPECT_EQ(r.value(QStringLiteral("sucesso")), QStringLiteral("N"));
        EXPECT_EQ(r.value(QStringLiteral("erro")),
                  QStringLiteral("Falha de comunicacao com a Omie"));
        // The global last error holds the same text as the "erro" item of the result.
        EXPECT_EQ(pubOmieUltimoErro, QStringLiteral("Falha de comunicacao com a Omie"));
    }
    // No waiting time was spent either, as there would be before a repeated read.
    EXPECT_TRUE(env.slept() == 0);

    // A rate-limit fault is no licence to send the change again either.
    env.sim.clearRequests();
    env.sim.enqueue(redundantFault(5), QStringLiteral("TrocarEtapaPedido"));
    const ListaNomeValor r = fTrocarEtapaPedidoJSON(2486023, QStringLiteral("50"));
    EXPECT_EQ(env.sim.requestCount(), 1);
    // The fault reaches the caller with its own code instead of being turned into a communication
    // failure, so the two can be told apart.
    EXPECT_EQ(r.value(QStringLiteral("faultcode")), QStringLiteral("SOAP-ENV:Client-6"));
}

TEST_F(ChamadasPedido, AStageChangeAnsweredTooLateIsNotRepeated) {
    shortTimeouts();
    // The ERP's answer is a success, but it comes after the client has stopped waiting.
    // "sucesso=N" with the communication error therefore means that the outcome is unknown, not
    // that the stage is unchanged.
    env.sim.enqueue(slow(jsonReply(QByteArray(R"({"codigo_status":"0"})")), 600),
                    QStringLiteral("TrocarEtapaPedido"));
    const ListaNomeValor r = fTrocarEtapaPedidoJSON(2486023, QStringLiteral("50"));
    EXPECT_EQ(env.sim.requestCount(), 1);
    EXPECT_EQ(r.value(QStringLiteral("sucesso")), QStringLiteral("N"));
    EXPECT_EQ(r.value(QStringLiteral("erro")), QStringLiteral("Falha de comunicacao com a Omie"));
    // The message the client shows for the lost reply.
    ASSERT_EQ(env.dialogs.messages().size(), 1);
    // The dialog has its own accented text, longer than the fixed one in "erro". Only its
    // beginning is compared, as the part after the colon depends on the failure.
    EXPECT_TRUE(
        env.dialogs.messages()[0].startsWith(QStringLiteral("Erro de comunicação com a Omie: ")));
}

// --- Note read

TEST_F(ChamadasPedido, NoteIsReadWithItsLineBreaks) {
    // Starts with an old text to show that a successful read clears it.
    QString erro = QStringLiteral("antigo");
    EXPECT_EQ(fGetObsVendaPedidoJSON(2487001, erro),
              QStringLiteral("Separar pela manhã\r\nCliente retira"));
    EXPECT_TRUE(erro.isEmpty());
    EXPECT_EQ(sent(), QStringList{QStringLiteral(R"(ConsultarPedido {"codigo_pedido":2487001})")});

    EXPECT_EQ(fGetObsVendaPedidoJSON(2486023, kKey, kSecret, erro),
              QStringLiteral("Cliente retira no balcão"));

    // An order without obs_venda, or with a plain string where the observacoes object belongs,
    // simply has no note. The returned string is empty both here and after a failure, so a caller
    // must look at erro to tell them apart.
    env.sim.enqueue(jsonReply(QByteArray(R"({"pedido_venda_produto":{"observacoes":{}}})")),
                    QStringLiteral("ConsultarPedido"));
    EXPECT_EQ(fGetObsVendaPedidoJSON(2486023, erro), QString());
    EXPECT_TRUE(erro.isEmpty());
    env.sim.enqueue(jsonReply(QByteArray(R"({"pedido_venda_produto":{"observacoes":""}})")),
                    QStringLiteral("ConsultarPedido"));
    EXPECT_EQ(fGetObsVendaPedidoJSON(2486023, erro), QString());
    EXPECT_TRUE(erro.isEmpty());
}

TEST_F(ChamadasPedido, ANoteReplyWithoutTheOrderIsAFailedRead) {
    // Taken as an empty note, the stamp alone would replace the real one.
    for (const char* body : {"{}", R"({"pedido_venda_produto":"x"})"}) {
        env.sim.enqueue(jsonReply(QByteArray(body)), QStringLiteral("ConsultarPedido"));
        // Declared anew in each round, so that the message of the first reply cannot make the
        // second one pass.
        QString erro;
        EXPECT_EQ(fGetObsVendaPedidoJSON(2486023, erro), QString()) << body;
        EXPECT_EQ(erro, QStringLiteral("Resposta da Omie sem os dados do pedido")) << body;
    }
}

TEST_F(ChamadasPedido, NoteReadFailures) {
    QString erro;
    // An invalid order code is refused without a request, as the count below shows.
    EXPECT_EQ(fGetObsVendaPedidoJSON(0, erro), QString());
    EXPECT_EQ(erro, QStringLiteral("Codigo do pedido invalido"));
    EXPECT_EQ(env.sim.requestCount(), 0);

    EXPECT_EQ(fGetObsVendaPedidoJSON(999, erro), QString());
    EXPECT_EQ(erro, QStringLiteral("ERROR: Não existem registros para os parâmetros informados!"));

    pubOmieMostraErros = false;
    env.sim.clearRequests();
    // One failure for each of the three attempts: the read gives up and fills erro only after the
    // last one.
    env.sim.enqueue(std::vector<SimReply>(3, emptyReply(503)), QStringLiteral("ConsultarPedido"));
    EXPECT_EQ(fGetObsVendaPedidoJSON(2486023, erro), QString());
    EXPECT_EQ(erro, QStringLiteral("Falha de comunicacao com a Omie"));
    EXPECT_EQ(env.sim.requestCount(), 3);  // a read may be repeated
}

// --- Note update

TEST_F(ChamadasPedido, NoteUpdateSendsTheNoteInsideObservacoes) {
    // Holds what JSON has to escape, namely a line break, quotes and a backslash, together with
    // accented letters.
    const QString nota = QStringLiteral("Linha 1\r\nConferido por \"Ana\" \\ balcão");
    const ListaNomeValor r = fAlterarObsPedFaturadoJSON(2486023, nota);
    // Has to stop the test if it fails, because the lines below index the first request.
    ASSERT_EQ(env.sim.requestCount(), 1);
    EXPECT_EQ(requests()[0].call, QStringLiteral("AlterarPedFaturado"));
    EXPECT_EQ(requests()[0].path, "/api/v1/produtos/pedido/");
    EXPECT_EQ(params(), QStringList{QStringLiteral(
                            R"({"codigo_pedido":2486023,"observacoes":{"obs_venda":"Linha 1\r\n)"
                            R"(Conferido por \"Ana\" \\ balcão"}})")});
    // The check above covers the escaped text on the wire. This one reads it back and must arrive
    // at the very note that was passed in.
    EXPECT_EQ(requests()[0].param->member(u"observacoes")->member(u"obs_venda")->text(), nota);
    EXPECT_EQ(r.value(QStringLiteral("sucesso")), QStringLiteral("S"));
    EXPECT_EQ(r.value(QStringLiteral("descricao_status")),
              QStringLiteral("Pedido alterado com sucesso!"));
    EXPECT_FALSE(r.contains(QStringLiteral("erro")));
}

TEST_F(ChamadasPedido, NoteUpdateDecidedByTheStatusCode) {
    // For the note update a missing or blank status code is a success, where the stage change
    // takes it as a failure. Only a code that is filled in and not zero, such as 7 here, gives N,
    // with descricao_status as the error text.
    struct Case {
        const char* reply;
        const char* sucesso;
        const char* erro;
    } cases[] = {
        {R"({"codigo_pedido":2486023})", "S", nullptr},
        {R"({"codigo_status":"  "})", "S", nullptr},
        {R"({"codigo_status":"0","descricao_status":"ok"})", "S", nullptr},
        {R"({"codigo_status":"7","descricao_status":"Pedido não faturado"})", "N",
         "Pedido não faturado"},
    };
    for (const Case& c : cases) {
        env.sim.enqueue(jsonReply(QByteArray(c.reply)), QStringLiteral("AlterarPedFaturado"));
        const ListaNomeValor r =
            fAlterarObsPedFaturadoJSON(2486023, QStringLiteral("x"), kKey, kSecret);
        EXPECT_EQ(r.value(QStringLiteral("sucesso")), QString::fromUtf8(c.sucesso)) << c.reply;
        EXPECT_EQ(r.contains(QStringLiteral("erro")), c.erro != nullptr) << c.reply;
        if (c.erro) {
            EXPECT_EQ(r.value(QStringLiteral("erro")), QString::fromUtf8(c.erro));
        }
        // "sucesso" comes after the fields of the reply and is followed only by "erro", if there
        // is one. With three items and no error it is at index 2; with four items and an error it
        // is also at index 2.
        EXPECT_EQ(r.indexOfName(QStringLiteral("sucesso")), r.count() - (c.erro ? 2 : 1));
    }
}

TEST_F(ChamadasPedido, NoteUpdateIsSentOnceMoreOnlyForTheStructureFault) {
    // Only the first request is scripted to fail; the second is answered by the simulator itself
    // and succeeds.
    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Client-100"), kEstrutura),
                    QStringLiteral("AlterarPedFaturado"));
    ListaNomeValor r = fAlterarObsPedFaturadoJSON(2486023, QStringLiteral("Nota"));
    // The first attempt nests the note in observacoes, the second puts obs_venda directly beside
    // the order code. The result below comes from the second reply alone, with no trace of the
    // first fault.
    EXPECT_EQ(params(),
              (QStringList{
                  QStringLiteral(R"({"codigo_pedido":2486023,"observacoes":{"obs_venda":"Nota"}})"),
                  QStringLiteral(R"({"codigo_pedido":2486023,"obs_venda":"Nota"})")}));
    EXPECT_EQ(r.value(QStringLiteral("sucesso")), QStringLiteral("S"));
    EXPECT_FALSE(r.contains(QStringLiteral("erro")));

    // The structure fault twice: two requests, the second fault kept.
    env.sim.clearRequests();
    // The second fault speaks of the structure as well, and still no third request follows: there
    // is no other form left to try.
    env.sim.enqueue(
        {faultReply(QStringLiteral("SOAP-ENV:Client-100"), kEstrutura),
         faultReply(QStringLiteral("SOAP-ENV:Client-101"), QStringLiteral("estrutura de novo"))},
        QStringLiteral("AlterarPedFaturado"));
    r = fAlterarObsPedFaturadoJSON(2486023, QStringLiteral("Nota"));
    EXPECT_EQ(env.sim.requestCount(), 2);
    EXPECT_EQ(r.lines(),
              (QStringList{QStringLiteral("sucesso=N"), QStringLiteral("erro=estrutura de novo"),
                           QStringLiteral("faultcode=SOAP-ENV:Client-101")}));

    // Any other fault is returned at once.
    env.sim.clearRequests();
    // The simulator has no order 4711, so it answers with a fault that has nothing to do with the
    // structure, and the flat form is not tried.
    r = fAlterarObsPedFaturadoJSON(4711, QStringLiteral("Nota"));
    EXPECT_EQ(env.sim.requestCount(), 1);
    EXPECT_EQ(r.value(QStringLiteral("faultcode")), QStringLiteral("SOAP-ENV:Client-103"));
    EXPECT_EQ(r.value(QStringLiteral("sucesso")), QStringLiteral("N"));
    EXPECT_TRUE(env.dialogs.messages().isEmpty());
}

TEST_F(ChamadasPedido, NoteUpdateIsNeverRepeatedOnItsOwn) {
    ListaNomeValor r = fAlterarObsPedFaturadoJSON(0, QStringLiteral("Nota"));
    EXPECT_EQ(r.lines(), (QStringList{QStringLiteral("sucesso=N"),
                                      QStringLiteral("erro=Codigo do pedido invalido")}));
    EXPECT_EQ(env.sim.requestCount(), 0);

    pubOmieMostraErros = false;
    QString erro;
    fGetObsVendaPedidoJSON(2486023, erro);  // a kept connection, as in the packing check
    env.sim.clearRequests();
    env.sim.enqueue(resetConnection(), QStringLiteral("AlterarPedFaturado"));
    r = fAlterarObsPedFaturadoJSON(2486023, QStringLiteral("Nota"));
    EXPECT_EQ(env.sim.requestCount(), 1);
    EXPECT_EQ(r.value(QStringLiteral("erro")), QStringLiteral("Falha de comunicacao com a Omie"));

    // After the structure fault, a lost second reply is not sent a third time.
    env.sim.clearRequests();
    // The second request is allowed by the structure fault, which means that nothing was written.
    // The empty 500 says no such thing about the second one, so the sending ends there.
    env.sim.enqueue(
        {faultReply(QStringLiteral("SOAP-ENV:Client-100"), kEstrutura), emptyReply(500)},
        QStringLiteral("AlterarPedFaturado"));
    r = fAlterarObsPedFaturadoJSON(2486023, QStringLiteral("Nota"));
    EXPECT_EQ(env.sim.requestCount(), 2);
    EXPECT_EQ(r.value(QStringLiteral("sucesso")), QStringLiteral("N"));
    EXPECT_EQ(r.value(QStringLiteral("erro")), QStringLiteral("Falha de comunicacao com a Omie"));

    // The ERP wrote the note but its reply came too late: not written twice.
    env.sim.clearRequests();
    // Set only now, as the shorter limits stay in force for the rest of the test.
    shortTimeouts();
    env.sim.enqueue(slow(jsonReply(QByteArray(R"({"codigo_status":"0"})")), 600),
                    QStringLiteral("AlterarPedFaturado"));
    r = fAlterarObsPedFaturadoJSON(2486023, QStringLiteral("Nota"));
    EXPECT_EQ(env.sim.requestCount(), 1);
    // As with the stage change, N does not prove that the note is unwritten: the lost reply
    // carried status 0.
    EXPECT_EQ(r.value(QStringLiteral("sucesso")), QStringLiteral("N"));
    EXPECT_EQ(r.value(QStringLiteral("erro")), QStringLiteral("Falha de comunicacao com a Omie"));
}

TEST_F(ChamadasPedido, NoServerAtAll) {
    // Nothing listens on port 1 of the loopback: every connection is refused.
    test::ScopedErpEndpoint nowhere(QStringLiteral("https://127.0.0.1:1"), ErpSimulator::caFile());
    pubOmieMostraErros = false;

    ListaNomeValor r = fTrocarEtapaPedidoJSON(2486023, QStringLiteral("50"));
    EXPECT_EQ(r.lines(), (QStringList{QStringLiteral("sucesso=N"),
                                      QStringLiteral("erro=Falha de comunicacao com a Omie")}));
    EXPECT_EQ(env.slept(), 0u);  // a write is not tried again

    r = fAlterarObsPedFaturadoJSON(2486023, QStringLiteral("Nota"));
    EXPECT_EQ(r.value(QStringLiteral("erro")), QStringLiteral("Falha de comunicacao com a Omie"));

    QString erro;
    EXPECT_EQ(fGetObsVendaPedidoJSON(2486023, erro), QString());
    EXPECT_EQ(erro, QStringLiteral("Falha de comunicacao com a Omie"));
    // The waits are added up over the whole test, so 2000 + 4000 = 6000 also shows that the two
    // writes before added nothing. The check has to stand before the reads below, which may wait
    // as well.
    EXPECT_EQ(env.slept(), 6000u);  // a read is: after 2 and 4 seconds

    EXPECT_TRUE(fGetPedidoJSON(0, QStringLiteral("0123")).isEmpty());
    // Even without any connection the caller gets a dataset with its three fixed fields, so it can
    // go through the rows without a special case.
    auto etapas = fGetEtapasFaturamentoJSON(QStringLiteral("11"));
    EXPECT_EQ(etapas->RecordCount(), 0);
    EXPECT_EQ(test::campos(*etapas),
              (QStringList{QStringLiteral("COD_ETAPA"), QStringLiteral("DES_ETAPA"),
                           QStringLiteral("ETAPA_ATUAL")}));
    // After a failed list the global holds the longer accented message, not the short text that
    // the writes leave there.
    EXPECT_TRUE(pubOmieUltimoErro.startsWith(QStringLiteral("Erro de comunicação com a Omie: ")));
    // Shows that the calls really went to the other address and not to the simulator.
    EXPECT_EQ(env.sim.requestCount(), 0);
}
