// The settings page of the packing check: who opens it, what it saves, and
// the billing stages it lists.
#include <QRegularExpression>

#include "PackingTestEnv.h"
#include "core/UCriptografia.h"

using namespace zefra;
using namespace zefra::erpsim;
using zefra::test::PackingTeste;

namespace {

// Runs the settings page of the packing logic without a window. Each test stores keys with
// config() or configPadrao(), opens the logic with abrir() and calls the click handlers directly.
// It then compares the page state in logic.tela, the recorded dialogs, the simulator's requests
// and the stored keys with what is expected. Answers to password prompts have to be queued in
// env.dialogs before the click that asks for them, because the handler takes them during the call.
// Page 0 is the check and page 1 the settings, so logic.tela.pagina tells whether access was
// given.
class PackingConfig : public PackingTeste {
protected:
    // Reads the key from the configuration file and not from the logic, so an assertion sees what
    // was really stored. A key that was never written and one written with an empty value both
    // pass isEmpty() here; the saving test therefore looks at the raw text to tell them apart.
    QString lido(const char* key) const {
        return fLerINI(pubARQ_CONFIG, pubAPP_KEY, QString::fromUtf8(key));
    }
    // Filters the dialog log down to the input prompts, so that their number, caption and masking
    // can be checked apart from the message boxes.
    std::vector<RecordingUserInterface::Entry> entradas() const {
        std::vector<RecordingUserInterface::Entry> out;
        for (const auto& e : env.dialogs.entries())
            if (e.kind == RecordingUserInterface::Entry::Input) out.push_back(e);
        return out;
    }
};

// The positions matter as well as the texts: the saving test selects by index, where 2 is "50
// Conferido" and 3 is the refused "60 Faturado".
const QStringList kEtapas = {QStringLiteral("10 Pedido de Venda"),
                             QStringLiteral("20 Aguardando Separação"),
                             QStringLiteral("50 Conferido"), QStringLiteral("60 Faturado")};

}  // namespace

// With no stage stored, opening leads straight to page 1 without a password prompt being answered,
// and the stage list is fetched on the way.
TEST_F(PackingConfig, FirstRunOpensTheSettingsAndListsTheStages) {
    abrir();
    EXPECT_EQ(logic.tela.pagina, 1);
    EXPECT_EQ(
        mensagens(),
        QStringList{QStringLiteral(
            "### ATENÇÃO ###\nDefina a Etapa de faturamento antes de prosseguir \n\nClique "
            "no botão OK e aguarde 1 minuto enquanto busco as Etapas de Faturamento do Omie")});
    // Comparing the whole list of calls also proves that the stages were asked for once and that
    // nothing else was requested.
    EXPECT_EQ(chamadas(), QStringList{QStringLiteral("ListarEtapasFaturamento")});
    // Operation 11 only; the stage holding "<" is left out, 60 is listed.
    EXPECT_EQ(logic.tela.cbETAPAPedidoItens, kEtapas);
    EXPECT_EQ(logic.tela.cbETAPAPedido, -1);
    // The dataset rows stand in the same order as the box items, codes 10, 20, 50 and 60 against
    // kEtapas. With no stage stored, all four rows carry "N" in ETAPA_ATUAL.
    EXPECT_EQ(coluna(logic.CDSEtapas, "COD_ETAPA"),
              (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50"),
                           QStringLiteral("60")}));
    EXPECT_EQ(coluna(logic.CDSEtapas, "ETAPA_ATUAL"), QStringList(4, QStringLiteral("N")));
    EXPECT_TRUE(status.contains(QStringLiteral("Aguarde!  Lendo etapas de vendas Omie")));
    // contains() says nothing about order, so the last entry is checked as well: DESTROY has to
    // follow the waiting text.
    EXPECT_EQ(status.last(), QStringLiteral("DESTROY"));
    // Nothing chosen yet: every box empty.
    EXPECT_EQ(logic.tela.cbObrigaOperador, -1);
    EXPECT_EQ(logic.tela.cbMostrarKIT, -1);

    // Loaded once per window: "[...]" asks the ERP no more.
    env.sim.clearRequests();
    // The request log was cleared just before, so the zero below counts this click alone and not
    // the load done at opening.
    logic.Label15Click();
    EXPECT_EQ(env.sim.requestCount(), 0);
    EXPECT_EQ(logic.tela.cbETAPAPedidoItens, kEtapas);
}

// The stored text becomes the only item of the box, at index 0, which is why opening needs no
// request. The full list replaces it when Label15Click() loads it.
TEST_F(PackingConfig, AStoredStageShowsAloneUntilTheListIsAskedFor) {
    configPadrao();
    abrir();
    EXPECT_EQ(logic.tela.pagina, 0);
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(env.sim.requestCount(), 0);
    EXPECT_EQ(logic.tela.cbETAPAPedidoItens, QStringList{QStringLiteral("50 CONFERIDO")});
    EXPECT_EQ(logic.tela.cbETAPAPedido, 0);
    EXPECT_EQ(logic.tela.cbObrigaOperador, kItemNao);
    EXPECT_EQ(logic.tela.cbOpDigitaQtd, kItemSim);
    EXPECT_EQ(logic.tela.foco, TCampoPacking::eOPERADOR);

    // The ERP failing: the box stays empty and "[...]" can try again.
    env.sim.enqueue(
        faultReply(QStringLiteral("SOAP-ENV:Client-1"), QStringLiteral("ERROR: Indisponível")),
        QStringLiteral("ListarEtapasFaturamento"));
    // The failed load also removes the stored stage that the box was showing, and the dataset ends
    // with no rows. A failure must not count as the one load per window, or the second click below
    // would send nothing.
    logic.Label15Click();
    EXPECT_TRUE(logic.tela.cbETAPAPedidoItens.isEmpty());
    EXPECT_EQ(logic.CDSEtapas.RecordCount(), 0);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Omie: ERROR: Indisponível")});
    env.sim.useFixturesWithScript();
    logic.Label15Click();
    EXPECT_EQ(logic.tela.cbETAPAPedidoItens, kEtapas);
}

// The refused and accepted answers run through one opened logic, so each case has to start again
// from page 0 with a fresh dialog log.
TEST_F(PackingConfig, OnlyTheStoredPasswordOpensTheSettings) {
    configPadrao();  // "1234" stored in plain text by an earlier version
    abrir();
    struct Caso {
        // An empty QString is an answer that was given and is refused with a message; std::nullopt
        // is a cancelled prompt, which ends silently.
        std::optional<QString> resposta;
        int pagina;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {QStringLiteral("1234"), 1, {}},
        {QStringLiteral("4321"), 0, {QStringLiteral("Senha incorreta")}},
        {QString(), 0, {QStringLiteral("Senha incorreta")}},
        {std::nullopt, 0, {}},  // cancelled: nothing opens, nothing is said
        // A code made from today's date is no password.
        {QStringLiteral("15122026"), 0, {QStringLiteral("Senha incorreta")}},
    };
    for (const Caso& c : casos) {
        // A cancelled prompt has no text to print, so the trace gets a substitute name for it.
        SCOPED_TRACE(c.resposta.value_or(QStringLiteral("<cancelado>")).toStdString());
        // The first case ends on page 1. Without this return to page 0, the refused cases after it
        // would find page 1 still open and fail.
        logic.PCChange(0);
        env.dialogs.clear();
        env.dialogs.answerInput(c.resposta);
        logic.labConfigEtapaClick();
        EXPECT_EQ(logic.tela.pagina, c.pagina);
        EXPECT_EQ(mensagens(), c.mensagens);
        const auto e = entradas();
        // ASSERT rather than EXPECT, because the lines below index e[0] and must not run on an
        // empty vector.
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].caption, QStringLiteral("Senha"));
        EXPECT_EQ(e[0].text, QStringLiteral("Informe a senha de administrador"));
        EXPECT_EQ(e[0].buttons, 1u);  // masked
    }
}

// A stage is stored, so opening stays on page 0 and the missing password alone decides what the
// click does: it asks for a new password and then for its confirmation.
TEST_F(PackingConfig, WithoutAPasswordTheFirstAdministratorSetsOne) {
    config("PACK_NOVA_ETAPA_PEDIDO", QStringLiteral("50 CONFERIDO"));
    abrir();
    struct Caso {
        // The answers are given in order, the new password first and the confirmation second. A
        // case with a single answer ends at the first prompt.
        std::vector<std::optional<QString>> respostas;
        QString mensagem;
    };
    // "2468" against "2469" reaches the comparison and is refused with a message, while "2468"
    // followed by a cancelled confirmation ends with no message. Neither may store anything.
    const Caso casos[] = {
        {{std::nullopt}, QString()},
        {{QString()}, QStringLiteral("A senha de administrador não pode ficar vazia")},
        {{QStringLiteral("12ab")},
         QStringLiteral("A senha de administrador deve ter somente números")},
        {{QStringLiteral("2468"), QStringLiteral("2469")},
         QStringLiteral("As senhas não conferem")},
        {{QStringLiteral("2468"), std::nullopt}, QString()},
    };
    for (const Caso& c : casos) {
        env.dialogs.clear();
        for (const auto& r : c.respostas) env.dialogs.answerInput(r);
        logic.labConfigEtapaClick();
        EXPECT_EQ(logic.tela.pagina, 0);
        // An empty expected text stands for no message box at all, not for a box with empty text.
        EXPECT_EQ(mensagens(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        // A password stored by a refused case would also spoil the cases after it, since the next
        // click would ask for that password instead of setting a new one.
        EXPECT_TRUE(lido("PASS_ADM").isEmpty());
    }

    env.dialogs.clear();
    env.dialogs.answerInput(QStringLiteral("2468"));
    env.dialogs.answerInput(QStringLiteral("2468"));
    logic.labConfigEtapaClick();
    EXPECT_EQ(logic.tela.pagina, 1);
    const auto e = entradas();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[1].text, QStringLiteral("Confirme a nova senha de administrador"));
    // The AND gives 1 only when both values have that bit: 1 & 1 is 1, but 1 & 0 would be 0 and
    // fail.
    EXPECT_EQ(e[0].buttons & e[1].buttons, 1u);  // both masked
    // Stored enciphered, never in the clear; the next opening asks for it.
    EXPECT_TRUE(lido("PASS_ADM").startsWith(QStringLiteral("v2:")));
    // The search covers the whole file, so a plain copy under another key would be found too.
    EXPECT_FALSE(
        QString::fromUtf8(zefra::test::readFile(pubARQ_CONFIG)).contains(QStringLiteral("2468")));
    // The stored value has to be reversible, because the settings page is filled again with the
    // deciphered password when a window opens.
    EXPECT_EQ(fDescriptografar(lido("PASS_ADM")), QStringLiteral("2468"));
    // Going back to page 0 first makes the final page 1 a result of this answer. One queued answer
    // is enough now: with a password stored, there is no confirmation.
    logic.PCChange(0);
    env.dialogs.answerInput(QStringLiteral("2468"));
    logic.labConfigEtapaClick();
    EXPECT_EQ(logic.tela.pagina, 1);
}

// The value has the "v2:" mark but cannot be deciphered. It must count neither as plain text nor
// as a missing password; the latter would let whoever clicks first set a new one.
TEST_F(PackingConfig, AStoredPasswordThatCannotBeReadLetsNobodyIn) {
    config("PACK_NOVA_ETAPA_PEDIDO", QStringLiteral("50 CONFERIDO"));
    config("PASS_ADM", QStringLiteral("v2:AAAAesteValorNaoEhUmaCifraValida"));
    abrir();
    logic.labConfigEtapaClick();
    EXPECT_EQ(logic.tela.pagina, 0);
    EXPECT_TRUE(entradas().empty());
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(
        QStringLiteral("Não foi possível ler a senha de administrador gravada:\n")));
    // The message names the way out: once the key is deleted, the case of the previous test
    // applies and a new password can be set.
    EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("Apague a chave PASS_ADM")));
}

// The refused savings and the accepted one share a single window, so the stage list loaded at
// opening gives the indexes used in the cases their meaning.
TEST_F(PackingConfig, SavingChecksTheStageAndThePasswordThenWritesEveryKey) {
    abrir();  // first run: the stage list is loaded
    env.dialogs.clear();
    struct Caso {
        int etapa;
        QString senha;
        QString mensagem;
    };
    // Each case has one thing wrong: no stage, then index 3 ("60 Faturado"), then a permitted
    // stage with no password.
    const Caso casos[] = {
        {-1, QStringLiteral("1234"), QStringLiteral("Selecione a etapa")},
        {3, QStringLiteral("1234"), QStringLiteral("Etapa FATURADO não permitido")},
        {2, QString(), QStringLiteral("Informe a senha de administrador")},
    };
    for (const Caso& c : casos) {
        env.dialogs.clear();
        logic.tela.cbETAPAPedido = c.etapa;
        logic.tela.eSenhaADM = c.senha;
        logic.labGravarETAPASClick();
        EXPECT_EQ(mensagens(), QStringList{c.mensagem});
        EXPECT_EQ(logic.tela.pagina, 1);
        // The checks have to come before the first write. In the third case the stage itself is
        // acceptable, and still it may not reach the file when the password is missing.
        EXPECT_TRUE(lido("PACK_NOVA_ETAPA_PEDIDO").isEmpty());
        EXPECT_TRUE(lido("PASS_ADM").isEmpty());
    }

    env.dialogs.clear();
    logic.tela.cbETAPAPedido = 2;  // "50 Conferido"
    logic.tela.eSenhaADM = QStringLiteral("9876");
    logic.tela.cbObrigaOperador = kItemSim;
    logic.tela.cbOpDigitaQtd = kItemNao;
    logic.tela.cbConfCEGA = kItemSim;
    // -1 is a box with nothing chosen. Saving accepts it here, unlike for the stage, and writes
    // the key with an empty value.
    logic.tela.cbMostrarKIT = -1;
    logic.labGravarETAPASClick();
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(logic.tela.pagina, 0);
    // Upper case in ASCII only; an empty box writes an empty value; the
    // keys in the order a reader of the file expects.
    const QString texto = QString::fromUtf8(zefra::test::readFile(pubARQ_CONFIG));
    QStringList chaves;
    // (?m) lets ^ match at the start of each line, and the group takes the name in front of "=".
    // Reading the raw text shows the order of the keys and that the empty one was written, which
    // lido() cannot show.
    auto it = QRegularExpression(QStringLiteral("(?m)^([A-Z_]+)=")).globalMatch(texto);
    while (it.hasNext()) chaves << it.next().captured(1);
    EXPECT_EQ(chaves, (QStringList{QStringLiteral("APP_NOME"), QStringLiteral("PASS_ADM"),
                                   QStringLiteral("PACK_NOVA_ETAPA_PEDIDO"),
                                   QStringLiteral("PACK_OBRIGA_OPERADOR"),
                                   QStringLiteral("PACK_OPERADOR_DIGITA_QTD"),
                                   QStringLiteral("PACK_CONFERENCIA_CEGA"),
                                   QStringLiteral("PACK_MOSTRAR_PROD_MAE_KIT")}));
    EXPECT_EQ(lido("APP_NOME"), QStringLiteral("Loja Centro"));
    EXPECT_EQ(fDescriptografar(lido("PASS_ADM")), QStringLiteral("9876"));
    EXPECT_EQ(lido("PACK_NOVA_ETAPA_PEDIDO"), QStringLiteral("50 CONFERIDO"));
    EXPECT_EQ(lido("PACK_OBRIGA_OPERADOR"), QStringLiteral("SIM"));
    // "Não" becomes "NãO": N and O are changed, but ã lies outside ASCII and keeps its case. Code
    // that compares this value must not expect "NÃO".
    EXPECT_EQ(lido("PACK_OPERADOR_DIGITA_QTD"), QStringLiteral("NãO"));
    EXPECT_EQ(lido("PACK_CONFERENCIA_CEGA"), QStringLiteral("SIM"));
    EXPECT_TRUE(lido("PACK_MOSTRAR_PROD_MAE_KIT").isEmpty());

    // The next window finds the same choices, and the new password opens it.
    TPackingLogic outra;
    // A second logic object starts without the state of the first, so the choices below can come
    // only from what was saved. The empty key comes back as -1.
    outra.FormCreate();
    EXPECT_EQ(outra.tela.cbETAPAPedidoItens, QStringList{QStringLiteral("50 CONFERIDO")});
    EXPECT_EQ(outra.tela.cbETAPAPedido, 0);
    EXPECT_EQ(outra.tela.cbObrigaOperador, kItemSim);
    EXPECT_EQ(outra.tela.cbOpDigitaQtd, kItemNao);
    EXPECT_EQ(outra.tela.cbConfCEGA, kItemSim);
    EXPECT_EQ(outra.tela.cbMostrarKIT, -1);
    // The password is put into its field deciphered, so a later saving that changes something else
    // does not require typing it again.
    EXPECT_EQ(outra.tela.eSenhaADM, QStringLiteral("9876"));
    env.dialogs.answerInput(QStringLiteral("9876"));
    outra.labConfigEtapaClick();
    EXPECT_EQ(outra.tela.pagina, 1);
}

// Opening copies the plain "1234" into eSenhaADM, and saving writes that field back enciphered.
// The password stays the same and the user has nothing to type.
TEST_F(PackingConfig, PlainPasswordIsEncipheredAtTheNextSaving) {
    configPadrao();
    abrir();
    EXPECT_EQ(logic.tela.eSenhaADM, QStringLiteral("1234"));
    logic.labGravarETAPASClick();
    EXPECT_TRUE(lido("PASS_ADM").startsWith(QStringLiteral("v2:")));
    EXPECT_EQ(fDescriptografar(lido("PASS_ADM")), QStringLiteral("1234"));
}

// The values are spelled in mixed case on purpose. "sim" and "Sim" are recognised, but in "nÃo"
// the capital Ã differs from ã outside ASCII, so that box stays at -1.
TEST_F(PackingConfig, TheSettingsSteerTheSearch) {
    configPadrao();
    config("PACK_OBRIGA_OPERADOR", QStringLiteral("sim"));
    config("PACK_OPERADOR_DIGITA_QTD", QStringLiteral("nÃo"));  // no ASCII match: none chosen
    config("PACK_CONFERENCIA_CEGA", QStringLiteral("Sim"));
    abrir();
    EXPECT_EQ(logic.tela.cbOpDigitaQtd, -1);
    pesquisar(QStringLiteral("3001"));
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("É obrigatório informar o código do operador")});
    EXPECT_EQ(logic.tela.foco, TCampoPacking::eOPERADOR);
    // The operator is checked before the order is fetched, so the refusal costs no request.
    EXPECT_EQ(env.sim.requestCount(), 0);

    // Not required: an empty operator is accepted with no check at all.
    config("PACK_OBRIGA_OPERADOR", QStringLiteral("NãO"));
    // Storing a key does not change a logic that is already open; FormCreate() runs again to read
    // it.
    logic.FormCreate();
    env.dialogs.clear();
    // Three spaces count as an empty operator, so blanks alone do not trigger the operator check.
    logic.tela.eOPERADOR = QStringLiteral("   ");
    pesquisar(QStringLiteral("3001"));
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(logic.CDSItem.RecordCount(), 7);
    EXPECT_TRUE(logic.tela.ocultarQuantidades);
    // No permission to type quantities was chosen and no operator was given, so the field stays
    // closed and its hint says why. Hiding the ordered quantities is a separate matter, set by
    // PACK_CONFERENCIA_CEGA.
    EXPECT_FALSE(logic.tela.eQTDHabilitado);
    EXPECT_EQ(logic.tela.eQTDDica,
              QStringLiteral("Operador NÃO possui permissão para digitar quantidade"));
    EXPECT_TRUE(logic.fValidaOPERADOR());  // empty while not required
}
