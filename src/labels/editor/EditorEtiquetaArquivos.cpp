// The layout editor's commands beyond the screen: earlier versions, .etq
// files, the test print and the calibration page.
#include "labels/EtqCalibracao.h"
#include "labels/EtqRelatorio.h"
#include "labels/editor/ArquivoEtq.h"
#include "labels/editor/DadosPrevia.h"
#include "labels/editor/EditorEtiqueta.h"
#include "labels/editor/MensagensEditor.h"
#include "platform/report/DataSetSource.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPrepare.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

namespace {

// Runs the editor commands that reach beyond the canvas: bringing back an earlier version, writing
// and reading .etq files, and previewing the label or a calibration page. A restore replaces the
// layout in memory and leaves it marked as modified, while an import first writes a new row to the
// store and then loads it through the list. Both previews fill the one report object held in
// FPrevRep. The label preview also needs FPrevDS and FPrevFrx, which ConstroiDadosPreview rebuilds
// before the report is generated.
FileDialogRequest pedidoEtq() {
    FileDialogRequest pedido;
    pedido.filter = FiltroArquivoEtq();
    pedido.defaultExt = QStringLiteral("etq");
    return pedido;
}

// Prepares a report and opens its preview; false with the reason when the
// report cannot be prepared.
bool mostraPrevia(const report::Report& relatorio, QString& motivo) {
    // Only the preparation sits inside the try, so an exception from OpenPreview goes on to the
    // caller. motivo is written only on failure.
    std::shared_ptr<const report::PreparedReport> preparado;
    try {
        preparado =
            std::make_shared<const report::PreparedReport>(report::PrepareReport(relatorio));
    } catch (const std::exception& e) {
        motivo = TextoDoErro(e);
        return false;
    }
    report::OpenPreview(preparado);
    return true;
}

}  // namespace

// Versions are looked up by layout id, so a layout with id 0 returns an empty list without the
// message.
TListaEtq EditorEtiqueta::btHistoricoClick() {
    TListaEtq versoes;
    if (!FTemLayout || FLayout.Id == 0) return versoes;
    FBanco->ListaHistorico(FLayout.Id, versoes);
    if (versoes.isEmpty())
        Informa(
            QStringLiteral("Este layout ainda não tem versões anteriores.\nElas são guardadas "
                           "automaticamente cada vez que você salva uma alteração."));
    return versoes;
}

// The restore happens in memory only; the store keeps its current row until the user saves.
void EditorEtiqueta::HistoricoClick(int idHistorico) {
    if (!FTemLayout) return;
    if (MessageDlg(QStringLiteral("Restaurar esta versão? O layout na tela será substituído por "
                                  "ela.\nPara confirmar de forma definitiva, clique em Salvar "
                                  "depois."),
                   MsgKind::Confirmation, MsgYes | MsgNo) != MsgResult::Yes)
        return;
    TLayoutEtq versao;
    bool lida = false;
    // A false return and an exception end in the same message. The version is read into a local,
    // so a failed read leaves FLayout, the undo steps and the selection as they were.
    try {
        lida = FBanco->CarregaHistorico(idHistorico, versao);
    } catch (const std::exception&) {
        lida = false;
    }
    if (!lida) {
        MostraErro(QStringLiteral("Não foi possível ler essa versão."));
        return;
    }
    // The whole layout shown goes into the undo step, so that undoing the
    // restore gives back its size and paper as well as its items.
    FUndo.GuardaLayout(FLayout);
    // The restored contents take over the identity of the layout on screen. With id 7 at version
    // 12 shown, the result is still id 7, version 12 and the current name, so a later save
    // concerns that row and not the historic one.
    versao.Id = FLayout.Id;
    versao.Versao = FLayout.Versao;
    versao.Nome = FLayout.Nome;
    FLayout = versao;
    // The old index refers to the replaced item list, so it is dropped before MostraPropriedades
    // reads the selection.
    FSel = -1;
    Modificou(true);
    LayoutParaTela();
    AjustaCanvas();
    MostraPropriedades();
}

// Exports FLayout as it stands in memory, unsaved changes included, and does not alter the
// modified mark.
void EditorEtiqueta::btExportarClick() {
    if (!FTemLayout) return;
    FileDialogRequest pedido = pedidoEtq();
    pedido.fileName = NomeArquivoEtq(FLayout.Nome);
    const QString caminho = SaveFile(pedido);
    if (caminho.isEmpty()) return;
    const QString falha = GravaArquivoEtq(caminho, FLayout);
    if (!falha.isEmpty()) {
        MostraErro(QStringLiteral("Não foi possível gravar o arquivo:\n") + falha);
        return;
    }
    Informa(
        QStringLiteral("Layout exportado. Imagens fixas não vão dentro do arquivo: no outro "
                       "computador elas precisam estar na mesma pasta."));
}

void EditorEtiqueta::btImportarClick() {
    const QString caminho = OpenFile(pedidoEtq());
    // The file is chosen first, so cancelling the dialog raises no question about saving.
    // ConfirmaSaida has to come before the import, which takes the place of the layout being
    // edited.
    if (caminho.isEmpty() || !ConfirmaSaida()) return;
    LeituraEtq lido = LeArquivoEtq(caminho);
    if (lido.resultado == LeituraEtq::Ilegivel) {
        MostraErro(QStringLiteral("Não foi possível ler o arquivo:\n") + lido.erro);
        return;
    }
    if (lido.resultado != LeituraEtq::Lido) {
        MostraErro(QStringLiteral("Este arquivo não é um layout de etiqueta válido."));
        return;
    }
    TLayoutEtq& novo = lido.layout;
    // Missing fields do not stop the import; they are collected here and listed in the closing
    // message.
    const QStringList faltam =
        CamposFaltantes(novo, [this](const QString& nome) { return FCampos.CampoExiste(nome); });
    // Zero marks the layout as not yet stored, so an id carried in the file cannot point the save
    // at an existing row.
    novo.Id = 0;
    novo.Versao = 0;
    // A name of blanks only trims to empty and becomes "Layout importado"; NomeLivre then derives
    // the name to store from it.
    const QString nome = novo.Nome.trimmed();
    novo.Nome = NomeLivre(nome.isEmpty() ? QStringLiteral("Layout importado") : nome);
    const bool tinha = FTemLayout;
    const int anterior = FLayout.Id;
    try {
        FBanco->SalvaLayout(novo);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Falha ao gravar o layout importado:\n") + TextoDoErro(e));
        recarregaAnterior(tinha, anterior);
        return;
    }
    // novo.Id was set to 0 above and is read again here, so this relies on SalvaLayout filling in
    // the new id. The list must select that id before CarregaSelecionado loads the selected
    // layout.
    AtualizaListaLayouts(novo.Id);
    CarregaSelecionado();
    const QString linha = QStringLiteral("Layout importado como \"%1\".").arg(novo.Nome);
    if (faltam.isEmpty())
        Informa(linha);
    else
        Avisa(linha +
              QStringLiteral("\n\nAtenção: estes campos não existem neste sistema e sairão em "
                             "branco:\n") +
              faltam.join(QStringLiteral(", ")));
}

// Returns false before touching the previous preview when there is no dataset or it has no fields.
// Otherwise it tears down in order of dependence: the report is cleared, then the source is
// released, and only then is the dataset that source was built on replaced.
bool EditorEtiqueta::ConstroiDadosPreview() {
    if (!FDataSet || FDataSet->FieldCount() == 0) return false;
    if (FPrevRep) FPrevRep->clear();
    FPrevFrx.reset();
    FPrevDS = std::make_unique<TClientDataSet>();
    FPrevDS->setObjectName(QStringLiteral("PrevEtq"));
    // The zefra:: prefix is needed: inside this method the plain name finds the member function,
    // which takes no arguments.
    if (!zefra::ConstroiDadosPreview(FDataSet, FCampos.RegIdx(), *FPrevDS)) return false;
    FPrevFrx = std::make_unique<report::DataSetSource>(*FPrevDS, QStringLiteral("frxDBPRINT"));
    return true;
}

// Creates the report on first use and returns the same object afterwards, so callers must generate
// its contents anew before showing it.
report::Report& EditorEtiqueta::relatorioPrevia() {
    if (!FPrevRep) FPrevRep = std::make_unique<report::Report>();
    return *FPrevRep;
}

void EditorEtiqueta::TestarImpressao() {
    if (!FTemLayout) return;
    if (!ConstroiDadosPreview()) {
        Avisa(QStringLiteral("Não há fonte de dados para montar a prévia."));
        return;
    }
    report::Report& relatorio = relatorioPrevia();
    QString motivo;
    bool montou = false;
    try {
        // The report and the data source are passed as plain pointers and stay owned by the
        // editor.
        montou = EtqGeraRelatorio(&relatorio, FPrevFrx.get(), FLayout, motivo);
    } catch (const std::exception& e) {
        motivo = TextoDoErro(e);
    }
    relatorio.name = FLayout.Nome;
    // mostraPrevia runs only if the report was built. motivo therefore holds the reason of
    // whichever step failed: generation, an exception from it, or preparation.
    if (!montou || !mostraPrevia(relatorio, motivo))
        MostraErro(QStringLiteral("Não foi possível montar a prévia:\n") + motivo);
}

// Unlike the test print, this needs no preview data, so it works without a dataset.
void EditorEtiqueta::btCalibrarClick() {
    if (!FTemLayout) return;
    report::Report& relatorio = relatorioPrevia();
    QString motivo;
    bool montou = false;
    try {
        montou = EtqGeraCalibracao(&relatorio, FLayout, motivo);
    } catch (const std::exception& e) {
        motivo = TextoDoErro(e);
    }
    // A page that could not be built is reported before the instructions, so the user is not told
    // to expect a page that will not open.
    if (!montou) {
        MostraErro(QStringLiteral("Não foi possível montar a página de teste:\n") + motivo);
        return;
    }
    relatorio.name = QStringLiteral("Teste de calibração - ") + FLayout.Nome;
    Informa(QStringLiteral(
        "Será aberta uma página de teste com a moldura do tamanho da etiqueta.\n1) Imprima na "
        "impressora do layout;\n2) Compare a moldura com a etiqueta real e meça o desvio em "
        "milímetros;\n3) Informe em \"Ajuste fino\": X (+ move para a direita) e Y (+ move para "
        "baixo).\nDepois salve o layout."));
    if (!mostraPrevia(relatorio, motivo))
        MostraErro(QStringLiteral("Não foi possível montar a página de teste:\n") + motivo);
}

}  // namespace zefra
