// The completion of a check: stage change, note stamp, label hand-over, and
// every ERP write sent once.
#include "PackingTestEnv.h"

using namespace zefra;
using namespace zefra::erpsim;
using zefra::test::kPedido3001;
using zefra::test::PackingTeste;

namespace {

// Checks what concluding a packed order sends to the ERP and tells the operator. The sequence
// under test is a confirmation, the stage change, the reading of the order's note and the writing
// of the note with a stamp added; each test breaks it at a different step. The fixture brings
// order 3001 to a complete check and then empties the records of requests, dialogs and status, so
// the tests see just the conclusion.
const QString kCarimbo = QStringLiteral("<PACKING> 15/12/2026 10:30 - Etapa 50");

// Starts every test from a finished check; tests that need an ERP failure queue the reply
// themselves before concluding.
class PackingConclusao : public PackingTeste {
protected:
    void SetUp() override {
        configPadrao();
        abrir();
        pesquisar(QStringLiteral("3001"));
        // These five scans cover the whole order. The assertion after them stops the test here if
        // the fixture order and the quantities no longer agree.
        ler(QStringLiteral("7891234500001"), QStringLiteral("3"));
        ler(QStringLiteral("7891234500002"), QStringLiteral("3"));
        ler(QStringLiteral("PRD00004"), QStringLiteral("2"));
        ler(QStringLiteral("PRD00005"), QStringLiteral("6"), QStringLiteral("2"));
        ler(QStringLiteral("PRD00006"), QStringLiteral("4"));
        ASSERT_EQ(logic.tela.labErroGeral, QStringLiteral("Conferência OK"));
        // Set after the scans, with 59 seconds on purpose: the stamp must read 10:30, cut to the
        // minute and not rounded to 10:31.
        env.clock.setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 59)));
        env.sim.clearRequests();
        env.dialogs.clear();
        status.clear();
    }
    // The ERP calls with their parameters, as received.
    QStringList enviados() const {
        QStringList out;
        for (const RecordedRequest& r : env.sim.requests())
            out << r.call + QLatin1Char(' ') + QString::fromUtf8(r.param->toJson());
        return out;
    }
};

}  // namespace

TEST_F(PackingConclusao, MovesTheOrderStampsItsNoteAndOpensTheLabels) {
    logic.tela.ckEtiqueta = true;
    logic.bConcluirClick();
    ASSERT_FALSE(env.dialogs.entries().empty());
    // The first dialog is the question; its wording and buttons are checked because a yes is what
    // lets the writes start.
    const auto& pergunta = env.dialogs.entries().front();
    EXPECT_EQ(pergunta.text, QStringLiteral("Confirma conclusão desta conferência?"));
    EXPECT_EQ(pergunta.caption, QStringLiteral("Confirmação"));
    EXPECT_EQ(pergunta.msgKind, MsgKind::Confirmation);
    EXPECT_EQ(pergunta.buttons, MsgYes | MsgNo);

    // The note ended in blank lines: one line break, then the stamp.
    const QString nota = QStringLiteral("Separar com cuidado\r\n") + kCarimbo;
    // Inside the raw strings \r\n is the JSON escape as sent, while nota above holds the real
    // characters. The stage goes first and the note is read just before it is rewritten.
    EXPECT_EQ(enviados(),
              (QStringList{
                  QStringLiteral(R"(TrocarEtapaPedido {"codigo_pedido":2490001,"etapa":"50"})"),
                  QStringLiteral(R"(ConsultarPedido {"codigo_pedido":2490001})"),
                  QStringLiteral(R"(AlterarPedFaturado {"codigo_pedido":2490001,"observacoes":)"
                                 R"({"obs_venda":"Separar com cuidado\r\n)") +
                      kCarimbo + QStringLiteral(R"("}})"),
              }));
    EXPECT_EQ(pedidos.observacao(kPedido3001), nota);
    EXPECT_EQ(pedidos.etapa(kPedido3001), QStringLiteral("50"));
    EXPECT_EQ(mensagens().last(),
              QStringLiteral("Packing finalizado\n\nObservação do pedido atualizada"));
    // "DESTROY" comes last and closes the progress display.
    EXPECT_EQ(status, (QStringList{QStringLiteral("Atualizando etapa do Pedido ..."),
                                   QStringLiteral("Atualizando observação do Pedido ..."),
                                   QStringLiteral("DESTROY")}));
    EXPECT_EQ(etiquetas, 1);
    // Nothing is reset: the label form and the operator still see the check.
    EXPECT_EQ(logic.CDSVolumes.RecordCount(), 5);
    EXPECT_EQ(logic.tela.eNumPedido, QStringLiteral("3001"));
    EXPECT_TRUE(logic.tela.bConcluirHabilitado);

    // Concluded again: the stage once more, the stamp found, no write.
    env.sim.clearRequests();
    env.dialogs.clear();
    logic.tela.ckEtiqueta = false;
    logic.bConcluirClick();
    EXPECT_EQ(chamadas(), (QStringList{QStringLiteral("TrocarEtapaPedido"),
                                       QStringLiteral("ConsultarPedido")}));
    EXPECT_EQ(mensagens().last(),
              QStringLiteral("Packing finalizado\n\nObservação já contém <PACKING>"));
    EXPECT_EQ(pedidos.observacao(kPedido3001), nota);
    // Still 1 from the first conclusion, as the label box was unticked for this one.
    EXPECT_EQ(etiquetas, 1);

    // A new search of the order is refused: it was packed.
    env.dialogs.clear();
    // The search itself looks for the stamp and shows it to the operator, which is why the stamp
    // has to stay recognisable in the note.
    pesquisar(QStringLiteral("3001"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Packing já foi realizado\n") + kCarimbo});
}

TEST_F(PackingConclusao, NothingHappensUnlessTheCheckIsCompleteAndConfirmed) {
    // Answers the confirmation with No; neither requests nor labels may follow.
    env.dialogs.answerMessage(MsgResult::No);
    logic.tela.ckEtiqueta = true;
    logic.bConcluirClick();
    EXPECT_EQ(env.sim.requestCount(), 0);
    EXPECT_EQ(etiquetas, 0);
    EXPECT_EQ(mensagens().size(), 1);  // the question only

    // A fresh object has no order and no scanned items, so it must stop at the completeness check
    // without contacting the ERP.
    TPackingLogic nova;
    nova.bConcluirClick();  // before any search
    EXPECT_EQ(mensagens().last(), QStringLiteral("Confira todos os itens antes de prosseguir"));
    EXPECT_EQ(env.sim.requestCount(), 0);
}

TEST_F(PackingConclusao, ARefusedStageChangeLeavesTheNoteAndStillOpensTheLabels) {
    // Queued replies answer the call they name; the calls without one still get the normal fixture
    // answers.
    env.sim.useFixturesWithScript();
    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Client-102"),
                               QStringLiteral("ERROR: Etapa 50 não permitida para este pedido")),
                    QStringLiteral("TrocarEtapaPedido"));
    logic.tela.ckEtiqueta = true;
    logic.bConcluirClick();
    // A refused stage ends the ERP work: the note is neither read nor written. The labels open all
    // the same, since they do not depend on the stage.
    EXPECT_EQ(chamadas(), QStringList{QStringLiteral("TrocarEtapaPedido")});
    EXPECT_EQ(mensagens().last(), QStringLiteral("ERROR: Etapa 50 não permitida para este pedido"));
    EXPECT_FALSE(mensagens().join('|').contains(QStringLiteral("Packing finalizado")));
    EXPECT_EQ(status.last(), QStringLiteral("DESTROY"));
    EXPECT_EQ(etiquetas, 1);

    // A status reply that says nothing is no success either.
    env.dialogs.clear();
    // The reply arrives without error but carries no status, and success must be stated, not
    // assumed.
    env.sim.enqueue(jsonReply(QByteArray(R"({"codigo_pedido":2490001})")),
                    QStringLiteral("TrocarEtapaPedido"));
    logic.bConcluirClick();
    EXPECT_EQ(mensagens().last(),
              QStringLiteral("A Omie não confirmou a mudança de etapa do pedido."));
    // The original text, trailing blanks included, shows that neither attempt touched the note.
    EXPECT_EQ(pedidos.observacao(kPedido3001), QStringLiteral("Separar com cuidado\r\n\r\n  "));
}

// Writing replaces the whole note, so without the current text a write would erase what others put
// there. The stage has already moved by then, so the packing still counts as finished.
TEST_F(PackingConclusao, ANoteThatCannotBeReadIsNeverReplaced) {
    env.sim.useFixturesWithScript();
    struct Caso {
        SimReply resposta;
        QString erro;
    };
    // One case is an ERP fault, the other a well-formed reply that lacks the order; both must lead
    // to the same calls and differ only in the error text.
    const Caso casos[] = {
        {faultReply(QStringLiteral("SOAP-ENV:Client-500"), QStringLiteral("ERROR: Falha interna")),
         QStringLiteral("ERROR: Falha interna")},
        // A reply without the order is no empty note.
        {jsonReply(QByteArray(R"({"codigo_status":"0"})")),
         QStringLiteral("Resposta da Omie sem os dados do pedido")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro.toStdString());
        env.sim.clearRequests();
        env.dialogs.clear();
        env.sim.enqueue(c.resposta, QStringLiteral("ConsultarPedido"));
        logic.bConcluirClick();
        EXPECT_EQ(chamadas(), (QStringList{QStringLiteral("TrocarEtapaPedido"),
                                           QStringLiteral("ConsultarPedido")}));
        const QStringList m = mensagens();
        // At least three messages: the question, the reading error and the closing text. The error
        // is taken as the last but one.
        ASSERT_GE(m.size(), 3);
        EXPECT_EQ(m[m.size() - 2],
                  QStringLiteral("Não foi possível ler a observação do pedido:\n") + c.erro);
        EXPECT_EQ(m.last(), QStringLiteral("Packing finalizado\n\nEtapa alterada com sucesso!"));
    }
    EXPECT_EQ(pedidos.observacao(kPedido3001), QStringLiteral("Separar com cuidado\r\n\r\n  "));
}

// The first half is a refusal that a retry cannot cure, so the write is sent once. The error
// appears in a dialog of its own and again in the closing text.
TEST_F(PackingConclusao, ANoteThatCannotBeWrittenIsSaidTwice) {
    env.sim.useFixturesWithScript();
    env.sim.enqueue(faultReply(QStringLiteral("SOAP-ENV:Client-103"),
                               QStringLiteral("ERROR: Pedido faturado não pode ser alterado")),
                    QStringLiteral("AlterarPedFaturado"));
    logic.bConcluirClick();
    EXPECT_EQ(chamadas().count(QStringLiteral("AlterarPedFaturado")), 1);
    const QStringList m = mensagens();
    ASSERT_GE(m.size(), 3);
    EXPECT_EQ(m[m.size() - 2],
              QStringLiteral("Não foi possível gravar a observação:\nERROR: Pedido "
                             "faturado não pode ser alterado"));
    EXPECT_EQ(m.last(), QStringLiteral("Packing finalizado\n\nERROR: Pedido faturado não pode ser "
                                       "alterado"));

    // The ERP that takes the note only at the top level: sent once more so.
    env.sim.clearRequests();
    env.dialogs.clear();
    // This fault names the observacoes tag, so it is about the shape of the request and not the
    // order; that is what permits a second attempt.
    env.sim.enqueue(
        faultReply(QStringLiteral("SOAP-ENV:Client-8"),
                   QStringLiteral("ERROR: Estrutura inválida para a tag [observacoes]")),
        QStringLiteral("AlterarPedFaturado"));
    logic.bConcluirClick();
    EXPECT_EQ(chamadas().count(QStringLiteral("AlterarPedFaturado")), 2);
    // Index 3 is the fourth request: stage, order query, nested write, then the write with
    // obs_venda at the top level. It carries the same stamped text.
    EXPECT_EQ(param(3, "obs_venda"), QStringLiteral("Separar com cuidado\r\n") + kCarimbo);
    EXPECT_EQ(mensagens().last(),
              QStringLiteral("Packing finalizado\n\nObservação do pedido atualizada"));
}

// When the connection drops, the ERP may already have carried out the write, so sending it again
// could apply it twice. The loss is reported instead.
TEST_F(PackingConclusao, WritesWhoseReplyIsLostAreNotRepeated) {
    env.sim.useFixturesWithScript();
    // Lost at the stage change, the sequence stops there; it is not known whether the order moved,
    // so the note is left alone.
    env.sim.enqueue(resetConnection(), QStringLiteral("TrocarEtapaPedido"));
    logic.bConcluirClick();
    EXPECT_EQ(chamadas(), QStringList{QStringLiteral("TrocarEtapaPedido")});
    EXPECT_EQ(mensagens().last(), QStringLiteral("Falha de comunicacao com a Omie"));

    env.sim.clearRequests();
    // Here the stage change succeeds and only the note's reply is lost, so the closing text still
    // says finished and adds the communication failure.
    env.sim.enqueue(resetConnection(), QStringLiteral("AlterarPedFaturado"));
    logic.bConcluirClick();
    EXPECT_EQ(chamadas(),
              (QStringList{QStringLiteral("TrocarEtapaPedido"), QStringLiteral("ConsultarPedido"),
                           QStringLiteral("AlterarPedFaturado")}));
    EXPECT_EQ(mensagens().last(),
              QStringLiteral("Packing finalizado\n\nFalha de comunicacao com a Omie"));
}

TEST_F(PackingConclusao, TheStageCodeAndAnOrderIdThatIsNoNumber) {
    // The stage code comes from the start of the chosen item's text, upper-cased: "5a aguardando"
    // gives 5A, and the stamp uses the same code.
    logic.tela.cbETAPAPedidoItens = {QStringLiteral("5a aguardando")};
    logic.tela.cbETAPAPedido = 0;
    EXPECT_EQ(logic.fCodigoEtapa(), QStringLiteral("5A"));
    EXPECT_EQ(logic.fTextoPacking(), QStringLiteral("<PACKING> 15/12/2026 10:30 - Etapa 5A"));

    // An id that is not wholly numeric is refused before any request; "24x" must not be cut down
    // to 24, which would be another order.
    logic.tela.eCodPedidoOmie = QStringLiteral("24x");
    logic.bConcluirClick();
    EXPECT_EQ(mensagens().last(), QStringLiteral("Código do pedido inválido: 24x"));
    EXPECT_EQ(env.sim.requestCount(), 0);
}

TEST(PackingRegras, TheStampGoesOnALineOfItsOwn) {
    const QString c = QStringLiteral("<PACKING> x");
    EXPECT_EQ(fObservacaoComCarimbo(QString(), c), c);
    // A note of blanks alone counts as empty, so the stamp does not start with a line break.
    EXPECT_EQ(fObservacaoComCarimbo(QStringLiteral(" \r\n \t"), c), c);
    EXPECT_EQ(fObservacaoComCarimbo(QStringLiteral("Linha\r\n\r\n  "), c),
              QStringLiteral("Linha\r\n") + c);
    // Only the end of the note is trimmed: leading spaces and inner line breaks are the user's
    // text and stay.
    EXPECT_EQ(fObservacaoComCarimbo(QStringLiteral("  a\r\nb"), c),
              QStringLiteral("  a\r\nb\r\n") + c);
}
