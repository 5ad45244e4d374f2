// The layout editor's layouts: opening, the list of stored layouts, loading,
// the header and the size-and-paper panel, validation and saving, templates,
// duplicating and deleting.
#include "labels/editor/EditorEtiqueta.h"

#include <QFontDatabase>

#include "labels/editor/MensagensEditor.h"
#include "labels/editor/ModelosEtq.h"
#include "platform/report/DataSetSource.h"
#include "platform/report/ReportModel.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

namespace {

// Entry 0 of the printer list. It stands for an empty printer name in the layout, so its text is
// never stored there.
const QString kImpressoraPadrao = QStringLiteral("(impressora padrão do sistema)");

// Writes to valor only if the text parses and passes the lower limit, so a refused entry leaves
// the old value. With minimo 0, "0" passes when inclusivo is true and is refused otherwise.
bool mmAceito(const QString& texto, Millimetres& valor, double minimo, bool inclusivo) {
    Millimetres mm;
    if (!TryParseMM(texto, mm)) return false;
    if (inclusivo ? mm.mm() < minimo : mm.mm() <= minimo) return false;
    valor = mm;
    return true;
}

}  // namespace

// Leaves the editor disabled and without a layout. FBanco is created only in Inicializa, so
// whatever reads or saves layouts needs that call first.
EditorEtiqueta::EditorEtiqueta(QObject* parent) : QObject(parent), FDesenho(FCampos, FImgCache) {
    FFontes = QFontDatabase::families();
    PreencheImpressoras();
    HabilitaEdicao(false);
    FPainel = MontaPainel(nullptr, FCampos, FFontes);
}

EditorEtiqueta::~EditorEtiqueta() {
    // The report goes first and its dataset last, so that nothing in the report is left pointing
    // at freed data.
    if (FPrevRep) FPrevRep->clear();
    FPrevFrx.reset();
    FPrevDS.reset();
    // Undoes what Inicializa did to the caller's dataset. The cursor returns to its record while
    // the controls are still off, so attached controls do not follow the jump, and the catch keeps
    // exceptions from leaving the destructor.
    if (FControlesOff && FDataSet) {
        try {
            if (!FBookmark.isEmpty() && FDataSet->BookmarkValid(FBookmark))
                FDataSet->GotoBookmark(FBookmark);
        } catch (const std::exception&) {
            // the record is gone: the dataset stays where it is
        }
        FDataSet->EnableControls();
        FControlesOff = false;
    }
}

void EditorEtiqueta::PreencheImpressoras() {
    FImpressoras = QStringList{kImpressoraPadrao};
    FImpressoras += report::InstalledPrinters();
    FConfig.cbImpressora = 0;
}

// The dataset must be set in FCampos before the fields, tree and records are built from it, and
// the list must be filled before CarregaSelecionado can use its index. A closed dataset is left
// alone: its controls stay on and no bookmark is taken.
void EditorEtiqueta::Inicializa(TClientDataSet* dados, const QString& banco,
                                const QString& biblioteca, int id) {
    FDataSet = dados;
    FBanco = std::make_unique<TEtqBanco>(banco, biblioteca);
    if (FDataSet && FDataSet->Active()) {
        FDataSet->DisableControls();
        FControlesOff = true;
        if (!FDataSet->IsEmpty()) FBookmark = FDataSet->GetBookmark();
    }
    FCampos.setDados(FDataSet);
    FCampos.MontaCampos();
    FArvore = FCampos.PreencheArvore(FBusca);
    FRegistros = FCampos.PreencheRegistros();
    avisa(ptArvore | ptRegistros);
    AtualizaListaLayouts(id);
    CarregaSelecionado();
}

void EditorEtiqueta::AtualizaListaLayouts(int id) {
    FLista.clear();
    FBanco->ListaLayouts(FLista);
    SelecionaNoCombo(id);
}

void EditorEtiqueta::SelecionaNoCombo(int id) {
    FIndiceLista = -1;
    for (int i = 0; i < FLista.size(); ++i)
        if (FLista[i].id == id) FIndiceLista = i;
    // An id that is not in the list, such as 0 after a deletion, selects the first layout; an
    // empty list leaves -1.
    if (FIndiceLista < 0 && !FLista.isEmpty()) FIndiceLista = 0;
    avisa(ptLista);
}

// Replaces the layout in memory without asking about changes, so callers that must protect them
// run ConfirmaSaida first. Selection, undo steps and the modified mark belong to the old layout
// and are cleared whether or not the new one loads.
void EditorEtiqueta::CarregaSelecionado() {
    FTemLayout = false;
    FSel = -1;
    FUndo.Limpa();
    Modificou(false);
    if (FIndiceLista >= 0 && FIndiceLista < FLista.size())
        FTemLayout = FBanco->CarregaLayout(FLista[FIndiceLista].id, FLayout);
    // Comes after the load because it rebuilds the summary, which reads FTemLayout and FLayout.
    HabilitaEdicao(FTemLayout);
    if (FTemLayout) {
        LayoutParaTela();
    } else {
        FLayout = TLayoutEtq{};
        AtualizaResumoConfig();
    }
    AjustaCanvas();  // 10 x 10 pixels without a layout
    MostraPropriedades();
}

void EditorEtiqueta::HabilitaEdicao(bool ligado) {
    FHabilitado = ligado;
    // The size panel cannot stay open without editing; closing it before the summary is rebuilt
    // keeps the two in step.
    if (!ligado) FConfigAberto = false;
    AtualizaResumoConfig();
    avisa(ptHabilitacao);
}

void EditorEtiqueta::LayoutParaTela() {
    FConfig.edNome = FLayout.Nome;
    FConfig.edLarg = MMTexto(FLayout.Larg);
    FConfig.edAlt = MMTexto(FLayout.Alt);
    FConfig.edCols = QString::number(FLayout.Colunas);
    FConfig.edMargEsq = MMTexto(FLayout.MargEsq);
    FConfig.edMargSup = MMTexto(FLayout.MargSup);
    FConfig.edDistCol = MMTexto(FLayout.DistCol);
    FConfig.edDistLin = MMTexto(FLayout.DistLin);
    FConfig.edPapelL = MMTexto(FLayout.PapelLarg);
    FConfig.edPapelA = MMTexto(FLayout.PapelAlt);
    FConfig.edCalibX = MMTexto(FLayout.CalibX);
    FConfig.edCalibY = MMTexto(FLayout.CalibY);
    FConfig.cbImpressora = 0;
    if (!FLayout.Impressora.isEmpty()) {
        // -1 marks a name not yet found. The search starts at 1 because entry 0 is the system's
        // default printer, not a name to match.
        FConfig.cbImpressora = -1;
        for (int i = 1; i < FImpressoras.size(); ++i)
            if (FImpressoras[i].compare(FLayout.Impressora, Qt::CaseInsensitive) == 0) {
                FConfig.cbImpressora = i;
                break;
            }
        if (FConfig.cbImpressora < 0) {
            // Listed although not installed, so that a save keeps the name.
            FImpressoras.append(FLayout.Impressora);
            FConfig.cbImpressora = int(FImpressoras.size()) - 1;
        }
    }
    avisa(ptConfig);
    AtualizaResumoConfig();
}

void EditorEtiqueta::AtualizaResumoConfig() {
    if (!FTemLayout) {
        FResumo = QStringLiteral("Tamanho e papel");
    } else {
        FResumo = QStringLiteral("Tamanho: ") + MMTexto(FLayout.Larg) + QStringLiteral(" x ") +
                  MMTexto(FLayout.Alt) + QStringLiteral(" mm");
        if (FLayout.Colunas > 1)
            FResumo += QStringLiteral(", ") + QString::number(FLayout.Colunas) +
                       QStringLiteral(" etiquetas lado a lado");
        if (!FLayout.Impressora.isEmpty()) FResumo += QStringLiteral(", ") + FLayout.Impressora;
        FResumo += FConfigAberto
                       ? QStringLiteral("    (clique para recolher)")
                       : QStringLiteral("    (clique para alterar tamanho, papel e impressora)");
    }
    avisa(ptResumo);
}

void EditorEtiqueta::btConfigClick() {
    ExpandeConfig(!FConfigAberto);
}

void EditorEtiqueta::ExpandeConfig(bool aberto) {
    // Without a layout the panel stays closed even when asked to open.
    FConfigAberto = aberto && FTemLayout;
    AtualizaResumoConfig();
}

// Takes over the whole panel at each change. A field that cannot be accepted keeps its last good
// value in FLayout while FConfig holds the text as typed, so the user can go on typing.
void EditorEtiqueta::DimAlterada(const TelaConfig& tela) {
    if (!FTemLayout) return;
    FConfig = tela;
    FLayout.Nome = tela.edNome.trimmed();
    // Any size above 0 is taken here, so the 4 on the way to 40 already shows on the canvas; the 5
    // mm minimum is checked by ValidaLayout when saving.
    mmAceito(tela.edLarg, FLayout.Larg, 0, false);
    mmAceito(tela.edAlt, FLayout.Alt, 0, false);
    bool ok = false;
    const int cols = tela.edCols.trimmed().toInt(&ok, 10);
    // Outside 1 to 10 the former number stays: typing 12 leaves it unchanged.
    if (ok && cols >= 1 && cols <= 10) FLayout.Colunas = cols;
    mmAceito(tela.edMargEsq, FLayout.MargEsq, 0, true);
    mmAceito(tela.edMargSup, FLayout.MargSup, 0, true);
    mmAceito(tela.edDistCol, FLayout.DistCol, 0, true);
    mmAceito(tela.edDistLin, FLayout.DistLin, 0, true);
    mmAceito(tela.edPapelL, FLayout.PapelLarg, 0, true);
    mmAceito(tela.edPapelA, FLayout.PapelAlt, 0, true);
    Millimetres calib;
    // Calibration may be negative, up to 30 mm either way, so it does not go through mmAceito with
    // its lower limit.
    if (TryParseMM(tela.edCalibX, calib) && std::abs(calib.mm()) <= 30) FLayout.CalibX = calib;
    if (TryParseMM(tela.edCalibY, calib) && std::abs(calib.mm()) <= 30) FLayout.CalibY = calib;
    // Entry 0 or an index outside the list stores an empty name, which LayoutParaTela shows as
    // entry 0 again.
    FLayout.Impressora = tela.cbImpressora >= 1 && tela.cbImpressora < FImpressoras.size()
                             ? FImpressoras[tela.cbImpressora]
                             : QString();
    Modificou(true);
    AtualizaResumoConfig();
    AjustaCanvas();
}

void EditorEtiqueta::Modificou(bool ligado) {
    FModificado = ligado;
    avisa(ptModificado);
}

// Reports only the first problem found. The name lookup comes last, so the database is asked only
// once the other checks pass.
bool EditorEtiqueta::ValidaLayout(QString& erro) const {
    erro.clear();
    if (FLayout.Nome.trimmed().isEmpty())
        erro = QStringLiteral("Informe o nome do layout.");
    else if (FLayout.Larg.mm() < 5 || FLayout.Alt.mm() < 5)
        erro = QStringLiteral("Largura e altura da etiqueta devem ser de pelo menos 5 mm.");
    else if (FLayout.Colunas < 1 || FLayout.Colunas > 10)
        erro = QStringLiteral("O número de colunas deve estar entre 1 e 10.");
    else if (FBanco->NomeExiste(FLayout.Nome, FLayout.Id))
        erro = QStringLiteral("Já existe um layout com o nome \"%1\". Escolha outro nome.")
                   .arg(FLayout.Nome);
    return erro.isEmpty();
}

bool EditorEtiqueta::SalvarLayout() {
    if (!FTemLayout) return false;
    QString motivo;
    if (!ValidaLayout(motivo)) {
        Avisa(motivo);
        return false;
    }
    try {
        FBanco->SalvaLayout(FLayout);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Falha ao salvar o layout:\n") + TextoDoErro(e));
        return false;
    }
    Modificou(false);
    // The list is read again because the name may have changed, and the saved layout is selected
    // in it by id. On failure none of this runs and the layout stays marked as modified.
    AtualizaListaLayouts(FLayout.Id);
    return true;
}

void EditorEtiqueta::btSalvarClick() {
    if (SalvarLayout()) Informa(QStringLiteral("Layout salvo."));
}

// True means the current layout may be replaced. After Yes that depends on the save, so a refused
// or failed one keeps the user on the layout; Cancel keeps them there too.
bool EditorEtiqueta::ConfirmaSaida() {
    if (!FTemLayout || !FModificado) return true;
    const MsgResult r = MessageDlg(QStringLiteral("O layout \"%1\" foi alterado.\nDeseja salvar as "
                                                  "alterações?")
                                       .arg(FLayout.Nome),
                                   MsgKind::Confirmation, MsgYes | MsgNo | MsgCancel);
    if (r == MsgResult::Yes) return SalvarLayout();
    return r == MsgResult::No;
}

// Tries the plain name and then numbers from 2: with "Novo layout" and "Novo layout 2" taken, the
// result is "Novo layout 3". Each try asks the database.
QString EditorEtiqueta::NomeLivre(const QString& base) const {
    if (!FBanco->NomeExiste(base, 0)) return base;
    for (int n = 2;; ++n) {
        const QString nome = base + QLatin1Char(' ') + QString::number(n);
        if (!FBanco->NomeExiste(nome, 0)) return nome;
    }
}

void EditorEtiqueta::cbLayoutChange(int indice) {
    if (indice < 0 || indice >= FLista.size()) return;
    // The id is kept because a save inside ConfirmaSaida rebuilds the list, after which indice may
    // point to another layout.
    const int escolhido = FLista[indice].id;
    if (FTemLayout && escolhido == FLayout.Id) return;
    FIndiceLista = indice;
    if (ConfirmaSaida()) {
        // Saving lists the layouts anew: the choice is made again after it.
        SelecionaNoCombo(escolhido);
        CarregaSelecionado();
    } else {
        // The user stays on the current layout, so the combo box goes back to it.
        SelecionaNoCombo(FLayout.Id);
    }
}

// Recovery after a failed creation or copy: FLayout has already been overwritten, so the former
// layout is loaded from the database again.
void EditorEtiqueta::recarregaAnterior(bool tinhaLayout, int id) {
    AtualizaListaLayouts(id);
    // SelecionaNoCombo falls back to the first layout; if none was open before, the index is
    // cleared so that none is loaded. The list is announced again below because of this late
    // change.
    if (!tinhaLayout) FIndiceLista = -1;
    CarregaSelecionado();
    avisa(ptLista);
}

void EditorEtiqueta::NovoDeModelo(int indice) {
    if (indice < 0 || indice >= MODELOS().size()) return;
    if (!ConfirmaSaida()) return;
    const bool tinha = FTemLayout;
    // Read after ConfirmaSaida and before FLayout is replaced, as the failure path needs the id to
    // return to.
    const int anterior = FLayout.Id;
    const TModeloEtq& modelo = MODELOS()[indice];
    FLayout = TLayoutEtq{};
    FLayout.Nome = NomeLivre(QStringLiteral("Novo layout"));
    FLayout.Larg = Millimetres(modelo.L);
    FLayout.Alt = Millimetres(modelo.A);
    FLayout.Colunas = modelo.Cols;
    FLayout.DistCol = Millimetres(modelo.Dist);
    FTemLayout = true;
    // The template builder can ask whether a field exists in the current data while it fills the
    // layout.
    MontaModelo(FLayout, modelo, [this](const QString& nome) { return FCampos.CampoExiste(nome); });
    try {
        // A new layout is stored at once; its id is then read from FLayout to select it in the
        // list and load it.
        FBanco->SalvaLayout(FLayout);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Falha ao criar o layout:\n") + TextoDoErro(e));
        recarregaAnterior(tinha, anterior);
        return;
    }
    AtualizaListaLayouts(FLayout.Id);
    CarregaSelecionado();
    avisa(ptFocoNome);
}

void EditorEtiqueta::btDuplicarClick() {
    if (!FTemLayout || !ConfirmaSaida()) return;
    const int anterior = FLayout.Id;
    TLayoutEtq copia = FLayout;
    // Id 0 marks the copy as not yet stored, as in the name check of NomeLivre; keeping the old id
    // would tie the copy to the original.
    copia.Id = 0;
    copia.Nome = NomeLivre(FLayout.Nome + QStringLiteral(" (cópia)"));
    FLayout = copia;
    try {
        FBanco->SalvaLayout(FLayout);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Falha ao duplicar o layout:\n") + TextoDoErro(e));
        recarregaAnterior(true, anterior);
        return;
    }
    AtualizaListaLayouts(FLayout.Id);
    CarregaSelecionado();
}

void EditorEtiqueta::btExcluirClick() {
    if (!FTemLayout) return;
    if (MessageDlg(QStringLiteral("Excluir definitivamente o layout \"%1\"?").arg(FLayout.Nome),
                   MsgKind::Confirmation, MsgYes | MsgNo) != MsgResult::Yes)
        return;
    // The editor's state changes only after the deletion succeeds, so an error leaves the layout
    // open with its changes.
    try {
        FBanco->ExcluiLayout(FLayout.Id);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Falha ao excluir o layout:\n") + TextoDoErro(e));
        return;
    }
    Modificou(false);
    FTemLayout = false;
    // No layout is asked for by id, so the first one left is opened, or the editor is emptied if
    // there is none.
    AtualizaListaLayouts(0);
    CarregaSelecionado();
}

}  // namespace zefra
