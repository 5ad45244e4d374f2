#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <Qt>
#include <memory>
#include <optional>

#include "labels/EtqBanco.h"
#include "labels/LayoutEtq.h"
#include "labels/editor/CamposEditor.h"
#include "labels/editor/DesenhoCanvas.h"
#include "labels/editor/ImagemCache.h"
#include "labels/editor/PainelPropriedades.h"
#include "labels/editor/UndoEtq.h"
#include "platform/dataset/ClientDataSet.h"

class QPainter;

namespace zefra {

namespace report {
class DataSetSource;
class Report;
}  // namespace report

// The parts of the editor window a change touches; the window refreshes them.
enum ParteTela : unsigned {
    ptLista = 1u << 0,         // the layout list and its choice
    ptConfig = 1u << 1,        // name, size-and-paper boxes, printer list
    ptResumo = 1u << 2,        // the summary button and whether the panel is open
    ptHabilitacao = 1u << 3,   // what can be used, the empty-state text
    ptModificado = 1u << 4,    // the save button
    ptCanvas = 1u << 5,        // the canvas's size and picture
    ptPropriedades = 1u << 6,  // the whole properties panel
    ptGeometria = 1u << 7,     // only the four geometry boxes
    ptArvore = 1u << 8,        // the field palette
    ptRegistros = 1u << 9,     // the record browser
    ptFocoNome = 1u << 10,     // the name box takes the focus, its text selected
    ptTudo = (1u << 11) - 1,
};

// The header and the size-and-paper panel as the screen shows them: the
// texts of the edit boxes and the chosen printer (0 = the system's default).
struct TelaConfig {
    QString edNome, edLarg, edAlt, edCols, edMargEsq, edMargSup, edDistCol, edDistLin, edPapelL,
        edPapelA, edCalibX, edCalibY;
    int cbImpressora = 0;
    bool operator==(const TelaConfig&) const = default;
};

enum TModoArrasto { maNenhum = 0, maMover = 1, maRedimensionar = 2 };

// The layout editor without its window: the layouts of the store, the one
// being edited, the canvas's selection, drags, keys and undo, the field
// palette, the properties panel, the versions, .etq files, the test print and
// the calibration page. The window shows its state and hands it the user's
// actions; messages, file dialogs and the colour choice go through the dialogs
// seam, the preview through the report layer's preview opener.
//
// The caller's dataset is not owned: its views stay switched off while the
// editor lives and its cursor goes back to where it was when it goes.
class EditorEtiqueta : public QObject {
    Q_OBJECT

public:
    static constexpr int kZoomMin = 3, kZoomMax = 20, kZoomInicial = 7;
    static constexpr UndoEtq::Chave kChaveSetas = 1;  // arrow keys on the canvas

    explicit EditorEtiqueta(QObject* parent = nullptr);
    ~EditorEtiqueta() override;

    // Opens the store and loads the layouts, the chosen one (or the first)
    // shown. Throws EEtqBanco when the store cannot be opened.
    void Inicializa(TClientDataSet* dados, const QString& banco, const QString& biblioteca, int id);
    // The id of the layout shown, 0 when none.
    int IdSelecionado() const { return FTemLayout ? FLayout.Id : 0; }

    // --- Layouts (list, loading, saving, templates, duplicate, delete).
    void AtualizaListaLayouts(int id);
    void SelecionaNoCombo(int id);
    void CarregaSelecionado();
    void HabilitaEdicao(bool ligado);
    void LayoutParaTela();
    void AtualizaResumoConfig();
    void Modificou(bool ligado);
    // Whether the current layout may be left: asks to save a changed one.
    bool ConfirmaSaida();
    // The first failure, in check order; true when the layout may be saved.
    bool ValidaLayout(QString& erro) const;
    bool SalvarLayout();
    void btSalvarClick();
    QString NomeLivre(const QString& base) const;
    void cbLayoutChange(int indice);
    void NovoDeModelo(int indice);
    void btDuplicarClick();
    void btExcluirClick();
    void btConfigClick();
    void ExpandeConfig(bool aberto);
    // The user changed the header or the panel: `tela` is what it shows now.
    void DimAlterada(const TelaConfig& tela);

    // --- Canvas.
    QSize TamanhoDoCanvas() const;
    // The surface takes the label's size at the zoom (after loads, size and
    // zoom changes) and is drawn again.
    void AjustaCanvas();
    void setZoom(int zoom);
    void setGrade(bool ligada);
    void setEncaixe(bool ligado);
    void Seleciona(int indice);
    void MouseDown(QPoint p, bool botaoEsquerdo);
    // During a drag: moves or resizes the selection. Otherwise the cursor to
    // show over the point.
    std::optional<Qt::CursorShape> MouseMove(QPoint p);
    void MouseUp();
    // A key pressed while the canvas has the focus; true when taken.
    bool TeclaCanvas(int tecla, Qt::KeyboardModifiers modificadores);
    // Whether a palette node (its data) may be dropped, and the drop.
    bool PodeSoltar(int dadoNo) const;
    void Solta(int dadoNo, QPoint p);
    void tvCamposDblClick(int dadoNo);
    void AdicionaItem(const TItemEtq& item);
    void AdicionaCampoEm(int indice, Millimetres x, Millimetres y);
    void btAddTextoClick();
    void btAddBarrasClick();
    void btAddQRClick();
    void btAddImagemClick();
    void btAddLinhaClick();
    void btAddCaixaClick();
    void ExcluirItem();
    void DuplicarItem();
    void MoveItem(int de, int para);
    void btFrenteClick();
    void btTrasClick();
    void GuardaUndo(UndoEtq::Chave chave);
    void Desfazer();
    // Paints the canvas of the given size.
    void Pinta(QPainter& p, const QSize& area);

    // --- Palette and properties.
    void edBuscaChange(const QString& texto);
    void cbRegistroChange(int indice);
    void MostraPropriedades();
    void AtualizaGeomEdits();
    void AtualizaCores();
    void AtualizaCondUI();
    // The user changed a property control: `tela` is what the panel shows now.
    void PropAlterada(Controle controle, const PainelProps& tela);
    // 0 "Cor do texto..." / "Cor da linha...", 1 "Cor de fundo...", 2 "Sem fundo".
    void CorClick(int botao);
    void btArquivoClick();

    // --- Versions, files, test print and calibration.
    // The versions to offer; empty (after saying so) when there are none.
    TListaEtq btHistoricoClick();
    void HistoricoClick(int idHistorico);
    void btExportarClick();
    void btImportarClick();
    bool ConstroiDadosPreview();
    void TestarImpressao();
    void btCalibrarClick();

    // --- State the window shows.
    const TLayoutEtq& layout() const { return FLayout; }
    bool temLayout() const { return FTemLayout; }
    int sel() const { return FSel; }
    bool modificado() const { return FModificado; }
    const TListaEtq& listaLayouts() const { return FLista; }
    int indiceLista() const { return FIndiceLista; }
    const TelaConfig& config() const { return FConfig; }
    const QStringList& impressoras() const { return FImpressoras; }
    QString resumoConfig() const { return FResumo; }
    bool configAberto() const { return FConfigAberto; }
    bool edicaoHabilitada() const { return FHabilitado; }
    int zoom() const { return FZoom; }
    bool grade() const { return FGrade; }
    bool encaixe() const { return FEncaixe; }
    const PainelProps& painel() const { return FPainel; }
    const QStringList& fontes() const { return FFontes; }
    const QList<NoPaleta>& arvore() const { return FArvore; }
    QString busca() const { return FBusca; }
    const RegistrosPrevia& registros() const { return FRegistros; }
    const CamposEditor& campos() const { return FCampos; }
    CamposEditor& campos() { return FCampos; }
    const UndoEtq& undo() const { return FUndo; }
    TModoArrasto modoArrasto() const { return FModo; }
    ImagemCache& imagens() { return FImgCache; }
    TClientDataSet* dadosPrevia() const { return FPrevDS.get(); }
    TEtqBanco* banco() const { return FBanco.get(); }

signals:
    void mudou(unsigned partes);

private:
    void avisa(unsigned partes) { emit mudou(partes); }
    void PreencheImpressoras();
    // After a failed store write while creating, duplicating or importing:
    // the layout shown before comes back from the store.
    void recarregaAnterior(bool tinhaLayout, int id);
    bool selecaoValida() const { return FTemLayout && FSel >= 0 && FSel < FLayout.Itens.size(); }
    void guardaItem(const TItemEtq& item);  // stores the selection, marks it modified
    int cascata() const;                    // x of the next cascaded addition
    void adicionaNovo(TTipoItemEtq tipo, Millimetres x, Millimetres y, TItemEtq modelo);
    void IniciaArrasto(TModoArrasto modo, int handle, QPoint p);
    report::Report& relatorioPrevia();

    // Layouts.
    TClientDataSet* FDataSet = nullptr;
    std::unique_ptr<TEtqBanco> FBanco;
    TLayoutEtq FLayout;
    bool FTemLayout = false;
    int FSel = -1;
    bool FModificado = false;
    TBookmark FBookmark;
    bool FControlesOff = false;
    TListaEtq FLista;
    int FIndiceLista = -1;
    TelaConfig FConfig;
    QStringList FImpressoras;
    QString FResumo;
    bool FConfigAberto = false;
    bool FHabilitado = false;

    // Canvas.
    int FZoom = kZoomInicial;
    bool FGrade = true;
    bool FEncaixe = true;
    UndoEtq FUndo;
    TModoArrasto FModo = maNenhum;
    int FHandle = -1;
    int FIniX = 0, FIniY = 0;
    TItemEtq FOrig;
    bool FMoveuArrasto = false;

    // Palette and properties.
    CamposEditor FCampos;
    QStringList FFontes;
    QString FBusca;
    QList<NoPaleta> FArvore;
    RegistrosPrevia FRegistros;
    PainelProps FPainel;
    ImagemCache FImgCache;
    DesenhoCanvas FDesenho;

    // Test print.
    std::unique_ptr<TClientDataSet> FPrevDS;
    std::unique_ptr<report::DataSetSource> FPrevFrx;
    std::unique_ptr<report::Report> FPrevRep;
};

}  // namespace zefra
