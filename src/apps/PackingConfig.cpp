// The settings of the packing check, one section per account in
// pubARQ_CONFIG: operator required, quantity typing, blind check, kit parent
// lines and the billing stage a concluded order moves to. Only the
// administrator opens the settings page.
#include "apps/AppSettings.h"
#include "apps/PackingLogic.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"
#include "erp/json/OmieAcesso.h"
#include "erp/json/conta/OmieContaAtual.h"
#include "erp/json/queries/OmieValores.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

namespace {

// Caption shared by each password prompt in this file.
const QString kCaptionSenha = QStringLiteral("Senha");

// A box with nothing chosen (-1) or an index past the list gives an empty string instead of an
// out-of-range read. With the list of fItensSimNao, item 0 gives "SIM".
QString fItemMaiusculo(const QStringList& itens, int item) {
    return item >= 0 && item < itens.size() ? fMaiusculaASCII(itens.at(item)) : QString();
}

// Text passes when stripping its non-digits changes nothing: "123" stays "123", while "12a"
// becomes "12" and fails. Empty text would equal itself, so it is ruled out first.
bool fSoDigitos(const QString& texto) {
    return !texto.isEmpty() && OnlyDigit(texto) == texto;
}

}  // namespace

// FormCreate calls this last, after it has chosen page 0, so the page change made here for an
// account without a stage is the one that stands.
void TPackingLogic::carregarConfiguracoes() {
    const TPackingConfig config = fLerConfigPacking(pubARQ_CONFIG, pubAPP_KEY);
    senhaAdm_ = config.senhaAdm;
    senhaAdmErro_ = config.senhaAdmErro;
    tela.eSenhaADM = config.senhaAdm;
    const QStringList simNao = fItensSimNao();
    tela.cbObrigaOperador = RetComboIndex(simNao, config.obrigaOperador);
    tela.cbOpDigitaQtd = RetComboIndex(simNao, config.operadorDigitaQtd);
    tela.cbConfCEGA = RetComboIndex(simNao, config.conferenciaCega);
    tela.cbMostrarKIT = RetComboIndex(simNao, config.mostrarProdMaeKit);
    // The box starts with the stored stage as its single entry, so a configured account needs no
    // call to the ERP here. LoadJSONEtapasFat replaces the entry with the full list.
    tela.cbETAPAPedidoItens = {config.etapa};
    if (!config.etapa.isEmpty()) {
        tela.cbETAPAPedido = 0;
        return;
    }
    // Index -1 makes labGravarETAPASClick refuse to save until a stage is picked. The message
    // comes before Label15Click because the stage fetch runs only after the user has confirmed.
    tela.cbETAPAPedido = -1;
    PCChange(1);
    ShowMessage(
        QStringLiteral("### ATENÇÃO ###\nDefina a Etapa de faturamento antes de prosseguir "
                       "\n\nClique no botão OK e aguarde 1 minuto enquanto busco as Etapas "
                       "de Faturamento do Omie"));
    Label15Click();
}

void TPackingLogic::labConfigEtapaClick() {
    if (!senhaAdmErro_.isEmpty()) {
        // An unreadable password is no missing one: it must not let anyone in.
        ShowMessage(QStringLiteral("Não foi possível ler a senha de administrador gravada:\n") +
                    senhaAdmErro_ +
                    QStringLiteral("\n\nApague a chave PASS_ADM da seção desta conta em "
                                   "CONFIG_APPS.ini para definir uma nova senha."));
        return;
    }
    // With no password stored, the settings page opens only if definirSenhaAdm has written one; a
    // cancelled or failed definition leaves the user on the current page.
    if (senhaAdm_.isEmpty()) {
        if (definirSenhaAdm()) PCChange(1);
        return;
    }
    const std::optional<QString> resposta = ui().input(
        kCaptionSenha, QStringLiteral("Informe a senha de administrador"), QString(), true);
    // Cancelling ends quietly. An empty answer is still an answer and goes on to the comparison.
    if (!resposta) return;
    if (*resposta == senhaAdm_)
        PCChange(1);
    else
        ShowMessage(QStringLiteral("Senha incorreta"));
}

// Returns true only once the new password has been written. Each earlier exit leaves senhaAdm_ and
// the screen's copy as they were.
bool TPackingLogic::definirSenhaAdm() {
    const std::optional<QString> nova = ui().input(
        kCaptionSenha,
        QStringLiteral("Nenhuma senha de administrador definida.\nInforme a nova senha (somente "
                       "números)"),
        QString(), true);
    if (!nova) return false;
    if (!fSoDigitos(*nova)) {
        ShowMessage(nova->isEmpty()
                        ? QStringLiteral("A senha de administrador não pode ficar vazia")
                        : QStringLiteral("A senha de administrador deve ter somente números"));
        return false;
    }
    const std::optional<QString> confirmacao = ui().input(
        kCaptionSenha, QStringLiteral("Confirme a nova senha de administrador"), QString(), true);
    if (!confirmacao) return false;
    if (*confirmacao != *nova) {
        ShowMessage(QStringLiteral("As senhas não conferem"));
        return false;
    }
    // The file is written before the copies in memory change. If the write throws, senhaAdm_ stays
    // empty and the next click on the settings label asks for a new password again.
    try {
        pGravarSenhaAdmPacking(pubARQ_CONFIG, pubAPP_KEY, *nova);
    } catch (const EZefra& e) {
        ShowMessage(QStringLiteral("Não foi possível gravar a senha de administrador:\n\n") +
                    e.text());
        return false;
    }
    // Both copies are needed: labConfigEtapaClick compares against senhaAdm_, while
    // labGravarETAPASClick saves the screen's field and refuses when it is empty.
    senhaAdm_ = *nova;
    tela.eSenhaADM = *nova;
    return true;
}

void TPackingLogic::labGravarETAPASClick() {
    // The index can be -1 after a stage load that found nothing or before a choice was made, so it
    // is checked before etapaSelecionada is used.
    if (tela.cbETAPAPedido < 0 || tela.cbETAPAPedido >= tela.cbETAPAPedidoItens.size()) {
        ShowMessage(QStringLiteral("Selecione a etapa"));
        return;
    }
    // Entries start with the two-character stage code, so "60 Faturado" is refused by its first
    // two characters whatever its description says.
    if (tela.etapaSelecionada().left(2) == QLatin1String("60")) {
        ShowMessage(QStringLiteral("Etapa FATURADO não permitido"));
        return;
    }
    if (tela.eSenhaADM.isEmpty()) {
        ShowMessage(QStringLiteral("Informe a senha de administrador"));
        return;
    }
    const QStringList simNao = fItensSimNao();
    TPackingConfig config;
    config.senhaAdm = tela.eSenhaADM;
    // The whole entry is passed on, code and description, in upper case. carregarConfiguracoes
    // shows the stored text again as the single entry of the box.
    config.etapa = fMaiusculaASCII(tela.etapaSelecionada());
    config.obrigaOperador = fItemMaiusculo(simNao, tela.cbObrigaOperador);
    config.operadorDigitaQtd = fItemMaiusculo(simNao, tela.cbOpDigitaQtd);
    config.conferenciaCega = fItemMaiusculo(simNao, tela.cbConfCEGA);
    config.mostrarProdMaeKit = fItemMaiusculo(simNao, tela.cbMostrarKIT);
    try {
        pGravarConfigPacking(pubARQ_CONFIG, pubAPP_KEY, pubAPP_NOME, config);
    } catch (const EZefra& e) {
        ShowMessage(QStringLiteral("Não foi possível gravar as configurações:\n\n") + e.text());
        return;
    }
    // Adopted only after a successful write, so the next labConfigEtapaClick compares against the
    // password now in the file and no longer stops at an earlier read error.
    senhaAdm_ = tela.eSenhaADM;
    senhaAdmErro_.clear();
    PCChange(0);
}

// CDSEtapas doubles as a cache: once it has rows, later calls leave it and the box untouched. It
// is created here on first use, as the constructor only defines its fields.
void TPackingLogic::LoadJSONEtapasFat() {
    if (!CDSEtapas.Active()) CDSEtapas.CreateDataSet();
    if (CDSEtapas.RecordCount() > 0) return;
    tela.cbETAPAPedidoItens.clear();
    tela.cbETAPAPedido = -1;
    const std::unique_ptr<TClientDataSet> etapas = fGetEtapasFaturamentoJSON(QStringLiteral("11"));
    // Without a result the box stays empty and unselected, and CDSEtapas has no rows, so the next
    // call asks the ERP again.
    if (!etapas || !etapas->Active()) return;
    for (etapas->First(); !etapas->Eof(); etapas->Next()) {
        const QString descricao = fCDSValor(etapas.get(), QStringLiteral("DES_ETAPA"));
        // Skipping before both appends keeps the box and CDSEtapas listing the same stages in the
        // same order.
        if (descricao.contains(QLatin1Char('<'))) continue;
        const QString codigo = fCDSValor(etapas.get(), QStringLiteral("COD_ETAPA")).left(2);
        // The box shows at most 23 characters: the code, a space and 20 of the description.
        // CDSEtapas receives the description without that cut.
        tela.cbETAPAPedidoItens << codigo + QLatin1Char(' ') + descricao.left(20);
        CDSEtapas.AppendRecord(
            {FieldValue(codigo), FieldValue(descricao),
             FieldValue(fCDSValor(etapas.get(), QStringLiteral("ETAPA_ATUAL")))});
    }
    CDSEtapas.First();
}

void TPackingLogic::Label15Click() {
    status(QStringLiteral("Aguarde!  Lendo etapas de vendas Omie"));
    LoadJSONEtapasFat();
    status(QStringLiteral("DESTROY"));
}

}  // namespace zefra
