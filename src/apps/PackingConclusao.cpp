// The completion of a check: the order moves to the chosen billing stage, its
// sales note gets the packing stamp (so the order cannot be packed twice) and
// the label form may open for its volumes. Every write reaches the ERP once
// per confirmed completion.
#include "apps/PackingLogic.h"
#include "core/UFuncoes.h"
#include "erp/json/conta/OmieContaAtual.h"
#include "erp/json/queries/OmieValores.h"
#include "platform/clock/Clock.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

namespace {

const QString kCarimbo = QStringLiteral("<PACKING>");

}  // namespace

QString TPackingLogic::fCodigoEtapa() const {
    return fMaiusculaASCII(tela.etapaSelecionada()).left(2);
}

QString TPackingLogic::fTextoPacking() const {
    return kCarimbo + QLatin1Char(' ') +
           FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), appClock().now()) +
           QStringLiteral(" - Etapa ") + fCodigoEtapa();
}

void TPackingLogic::bConcluirClick() {
    if (tela.labErroGeral != QStringLiteral("Conferência OK")) {
        ShowMessage(QStringLiteral("Confira todos os itens antes de prosseguir"));
        return;
    }
    if (AppMessageBox(QStringLiteral("Confirma conclusão desta conferência?"),
                      QStringLiteral("Confirmação"), MsgKind::Confirmation,
                      MsgYes | MsgNo) != MsgResult::Yes)
        return;
    pAlterarEtapaPedido();
    if (tela.ckEtiqueta) pPrintEtiqueta();
}

void TPackingLogic::pAlterarEtapaPedido() {
    const QString etapa = fCodigoEtapa();
    const std::optional<qint64> pedido = fInteiroDecimal(tela.eCodPedidoOmie);
    if (!pedido) {
        ShowMessage(QStringLiteral("Código do pedido inválido: ") + tela.eCodPedidoOmie);
        return;
    }

    status(QStringLiteral("Atualizando etapa do Pedido ..."));
    QString resultado;
    {
        const ListaNomeValor troca = fTrocarEtapaPedidoJSON(*pedido, etapa);
        if (troca.value(QStringLiteral("sucesso")) != QLatin1String("S")) {
            status(QStringLiteral("DESTROY"));
            // A reply with no status and no text still says the stage stayed.
            ShowMessage(
                FDefault(troca.value(QStringLiteral("erro")),
                         QStringLiteral("A Omie não confirmou a mudança de etapa do pedido.")));
            return;
        }
        resultado = troca.value(QStringLiteral("descricao_status"));
    }

    status(QStringLiteral("Atualizando observação do Pedido ..."));
    QString erro;
    const QString observacao = fGetObsVendaPedidoJSON(*pedido, erro);
    if (!erro.isEmpty()) {
        // Without the note as it stands, writing the stamp would replace it.
        ShowMessage(QStringLiteral("Não foi possível ler a observação do pedido:\n") + erro);
    } else if (observacao.contains(kCarimbo)) {
        resultado = QStringLiteral("Observação já contém <PACKING>");
    } else {
        const ListaNomeValor gravacao =
            fAlterarObsPedFaturadoJSON(*pedido, fObservacaoComCarimbo(observacao, fTextoPacking()));
        if (gravacao.value(QStringLiteral("sucesso")) == QLatin1String("S")) {
            resultado = QStringLiteral("Observação do pedido atualizada");
        } else {
            resultado = gravacao.value(QStringLiteral("erro"));
            ShowMessage(QStringLiteral("Não foi possível gravar a observação:\n") + resultado);
        }
    }
    status(QStringLiteral("DESTROY"));
    ShowMessage(QStringLiteral("Packing finalizado\n\n") + resultado);
}

void TPackingLogic::pPrintEtiqueta() {
    if (!CDSItem.Active()) return;
    if (hooks.abrirEtiquetas) hooks.abrirEtiquetas();
}

}  // namespace zefra
