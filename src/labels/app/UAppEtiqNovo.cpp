/*
 * Builds the label printing window and passes what the user does on to the logic object, which
 * holds the rules. The constructor creates the widgets, then the logic, then the grids, and
 * connects the signals last, since each step uses the one before. Clicks, list choices, filter
 * typing and grid titles all go through executa(), which drops them while the logic is busy. The
 * grids show datasets of the shared data module DM, which must exist before the window. On show,
 * an open packing window is handed to the logic as host.
 */
#include "labels/app/UAppEtiqNovo.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QTableView>

#include "apps/UAppPacking.h"
#include "core/UDM.h"
#include "core/UFuncoesGrid.h"
#include "labels/app/EtiqNovoLogica.h"
#include "labels/app/UAppEtiqNovoControles.h"
#include "labels/app/UAppEtiqNovoEspera.h"
#include "labels/editor/window/UEditorEtiqueta.h"
#include "platform/dataset/view/DataSetModel.h"
#include "ui_UAppEtiqNovo.h"

namespace zefra {

TFAppEtiqNovo* FAppEtiqNovo = nullptr;

namespace {

// Field names are plain Latin-1, while titles carry accents and are read as UTF-8. The width comes
// last here but before the colour in DataSetColumn, so the arguments are not in the same order.
DataSetColumn coluna(const char* campo, const char* titulo, QColor fundo = QColor(),
                     int largura = 0) {
    return DataSetColumn{QString::fromLatin1(campo), QString::fromUtf8(titulo), largura, fundo};
}

}  // namespace

// The controls object gets just the window pointer at this point, because the widgets do not exist
// until setupUi runs in the body.
TFAppEtiqNovo::TFAppEtiqNovo(QWidget* parent)
    : TAppForm(parent),
      ui_(std::make_unique<Ui::TFAppEtiqNovo>()),
      controles_(std::make_unique<TControlesJanelaEtq>(this)),
      ambiente_(std::make_unique<TAmbienteJanelaEtq>()) {
    ui_->setupUi(this);
    // The logic receives references to the controls and the environment. Both are declared before
    // logica_ in the class and so are destroyed after it, which keeps the references valid to the
    // end.
    logica_ = std::make_unique<TEtiqNovoLogica>(*DM, *controles_, *ambiente_);
    // The logic opens the label editor through this hook, so it has to be set before a user can
    // click the editor button.
    logica_->abreEditor = &EtqAbrirEditor;
    montaGrades();
    liga();
}

// Defined here and not in the header, where the types held by the unique_ptr members are merely
// declared; deleting them needs their full definitions.
TFAppEtiqNovo::~TFAppEtiqNovo() = default;

void TFAppEtiqNovo::montaGrades() {
    const QColor destaque(0xFF, 0xFF, 0xC0);
    const QColor sombra(0xE8, 0xE8, 0xE8);
    const QColor cinza(0x80, 0x80, 0x80);
    const QColor agua(0x00, 0xFF, 0xFF);
    // The position of a column matters: the text colours below address columns by index, counted
    // from 0. Inserting or moving one means adjusting those numbers too.
    DM->DSProduto->setColumns({
        coluna("QtdEtq", "Qtd Etiquetas", destaque, 96),
        coluna("PROquantidade", "Quantidade"),
        coluna("PROcodigo", "Código", QColor(), 110),
        coluna("PROean", "EAN", QColor(), 120),
        coluna("PROAux1", "Volume Livre", QColor(), 90),
        coluna("PROdescricao", "Descrição", QColor(), 280),
        coluna("PROunidade", "UM", QColor(), 40),
        coluna("PROvalor_unitario", "V.Unit Cadastro"),
        coluna("PROvalortab2", "V.Unit.Tabela"),
        coluna("AUXpreco_de", "V.Unit (De)"),
        coluna("PROdescricao_familia", "Família", QColor(), 160),
        coluna("PROmarca", "Marca"),
        coluna("PROdescr_detalhada", "Descrição detalhada", QColor(), 240),
        coluna("PROcodigo_nf", "Cód Produto na NF"),
        coluna("PROpeso_liq", "Peso Líquido"),
        coluna("PROpeso_bruto", "Peso Bruto"),
        coluna("PROauxLOTE", "Lote", sombra),
        coluna("PROauxVALIDADE", "Validade", sombra),
        coluna("PROauxFABRICACAO", "Fabricação", sombra),
        coluna("PROauxCONTEUDO", "Conteúdo", sombra),
        coluna("PROnumeroOP", "OP numero"),
        coluna("PROdtinclusaoOP", "OP Data Inc"),
        coluna("PROhrinclusaoOP", "OP Hora Inc"),
        coluna("PROdtconclusaoOP", "OP Data Concl"),
        coluna("PROhrconclusaoOP", "OP Hora Concl"),
        coluna("PROcaracCOR", "Caract. Cor"),
        coluna("PROcaractTAM", "Caract. Tamanho"),
        coluna("PROcaractVOLUMES", "Caract. Volumes"),
        coluna("PROcaracteristicas", "Caracteristicas"),
        coluna("PROcaract1", "Caract 1"),
        coluna("PROcaract2", "Caract 2"),
        coluna("PROcaract3", "Caract 3"),
        coluna("PROobs_internas", "Obs Interna Produto"),
        coluna("PROobs_pedgeral", "Obs Interna Pedido"),
        coluna("PROobs_peditem", "Obs Interna Item Pedido"),
        coluna("PROvolume_de", "Volume de"),
        coluna("PROvolume_ate", "Volume até"),
        coluna("AUXserie", "Número de Série", agua),
        coluna("PRONumPedCompra", "Numero Ped Compra"),
        coluna("PROItePedCompra", "Item Ped Compra"),
        coluna("PRONumFCI", "Numero FCI"),
    });
    // Column 0 is QtdEtq, the number of labels to print for the item.
    DM->DSProduto->setColumnText(0, Qt::blue, true);
    // Columns 20 to 24 are the five production order fields, from PROnumeroOP to PROhrconclusaoOP,
    // shown in grey.
    for (int c = 20; c <= 24; ++c) DM->DSProduto->setColumnText(c, cinza, false);
    DM->DSProduto->attachView(ui_->DBGrid1);

    DM->DSTabela->setColumns({coluna("TABcodigo_omie", "Código Omie"),
                              coluna("TABcodigo", "Código"), coluna("TABnome", "Nome")});
    DM->DSTabItens->setColumns({coluna("ITEcodigo_omie", "Código Omie"),
                                coluna("ITEcodigo", "Código"), coluna("ITEvalor", "Valor")});
    DM->DSImagens->setColumns({coluna("codigo", "Código Produto"), coluna("Seq", "Seq"),
                               coluna("arquivo_local", "Arquivo"), coluna("url", "URL"),
                               coluna("codigo_produto", "Cód Int Omie")});
    DM->DSParcelas->setColumns({coluna("numero", "Parcela"), coluna("vencimento", "Vencimento"),
                                coluna("valor", "Valor")});
    // These four grids just display loaded data. The item model is left out of the list, because
    // its label counts and texts are typed in the grid.
    for (DataSetModel* m : {DM->DSTabela, DM->DSTabItens, DM->DSImagens, DM->DSParcelas})
        m->setReadOnly(true);
    DM->DSTabela->attachView(ui_->DBGridTab);
    DM->DSTabItens->attachView(ui_->DBGrid2);
    DM->DSImagens->attachView(ui_->DBGrid4);
    DM->DSParcelas->attachView(ui_->DBGridParcelas);
    // The layout list is made read-only as well, but gets no column list here.
    DM->DSLayout->setReadOnly(true);
    DM->DSLayout->attachView(ui_->DBGridLayout);
    // In these grids a click selects the whole row, and no cell editor opens.
    for (QTableView* v : {ui_->DBGridTab, ui_->DBGrid2, ui_->DBGridParcelas}) {
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // The key filter and the title click go to these four grids; the instalment and layout grids
    // have neither. The grid pointer is captured by value, since the loop variable is gone by the
    // time a title is clicked.
    for (QTableView* v : {ui_->DBGrid1, ui_->DBGridTab, ui_->DBGrid2, ui_->DBGrid4}) {
        v->installEventFilter(this);
        connect(v->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, v](int column) {
            executa("DBGrid1TitleClick", [v, column] { DoubleClickTitleGrid(v, column); });
        });
    }
}

void TFAppEtiqNovo::liga() {
    // The lambdas below keep using this object after liga() has returned. That works because
    // logica_ owns it and is not replaced once the constructor has set it.
    TEtiqNovoLogica& l = *logica_;
    // Ties a button to a method of the logic. The name travels along so that runHandler knows
    // which handler it is running, and the logic is fetched at click time.
    auto clique = [this](QAbstractButton* b, const char* nome, void (TEtiqNovoLogica::*h)()) {
        connect(b, &QAbstractButton::clicked, this,
                [this, nome, h] { executa(nome, [this, h] { (logica_.get()->*h)(); }); });
    };
    clique(ui_->labConfig, "labConfigClick", &TEtiqNovoLogica::labConfigClick);
    clique(ui_->labConfigGRAVA, "labConfigGRAVAClick", &TEtiqNovoLogica::labConfigGRAVAClick);
    clique(ui_->labDadosEmpresa, "labDadosEmpresaClick", &TEtiqNovoLogica::labDadosEmpresaClick);
    clique(ui_->Label37, "Label37Click", &TEtiqNovoLogica::Label37Click);
    // Three back buttons share one handler. The casts give the list a single element type, which
    // the loop needs to deduce it.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(ui_->bVoltarLayouts),
                               static_cast<QAbstractButton*>(ui_->bVoltarConfigLayout),
                               static_cast<QAbstractButton*>(ui_->bVoltarAjuda)})
        clique(b, "bVoltarLayoutsClick", &TEtiqNovoLogica::bVoltarLayoutsClick);
    clique(ui_->butPesquisa, "butPesquisaClick", &TEtiqNovoLogica::butPesquisaClick);
    clique(ui_->labbuscatabela, "labbuscatabelaClick", &TEtiqNovoLogica::labbuscatabelaClick);
    clique(ui_->labbuscalocal, "labbuscalocalClick", &TEtiqNovoLogica::labbuscalocalClick);
    clique(ui_->labbuscafamilia, "labbuscafamiliaClick", &TEtiqNovoLogica::labbuscafamiliaClick);
    clique(ui_->labPROmarcar, "labPROmarcarClick", &TEtiqNovoLogica::labPROmarcarClick);
    clique(ui_->labPROdesmarcar, "labPROdesmarcarClick", &TEtiqNovoLogica::labPROdesmarcarClick);
    clique(ui_->labPROrepetir, "labPROrepetirClick", &TEtiqNovoLogica::labPROrepetirClick);
    clique(ui_->labPROrepetelote, "labPROrepeteloteClick", &TEtiqNovoLogica::labPROrepeteloteClick);
    clique(ui_->labFiltroSelect, "labFiltroSelectClick", &TEtiqNovoLogica::labFiltroSelectClick);
    clique(ui_->labSalvaExcel, "labSalvaExcelClick", &TEtiqNovoLogica::labSalvaExcelClick);
    clique(ui_->labLoadFile, "labLoadFileClick", &TEtiqNovoLogica::labLoadFileClick);
    clique(ui_->Image1, "Image1Click", &TEtiqNovoLogica::Image1Click);
    clique(ui_->bEditorLayout, "bEditorLayoutClick", &TEtiqNovoLogica::bEditorLayoutClick);
    clique(ui_->bConfigLayout, "bConfigLayoutClick", &TEtiqNovoLogica::bConfigLayoutClick);
    clique(ui_->bLayoutAtivar, "bLayoutAtivarClick", &TEtiqNovoLogica::bLayoutAtivarClick);
    clique(ui_->bLayoutDesativar, "bLayoutDesativarClick", &TEtiqNovoLogica::bLayoutDesativarClick);
    clique(ui_->labLayoutsAtivos, "labLayoutsAtivosClick", &TEtiqNovoLogica::labLayoutsAtivosClick);
    clique(ui_->labLayoutsAtivosDesm, "labLayoutsAtivosDesmClick",
           &TEtiqNovoLogica::labLayoutsAtivosDesmClick);
    clique(ui_->labLayoutsInativos, "labLayoutsInativosClick",
           &TEtiqNovoLogica::labLayoutsInativosClick);
    clique(ui_->labLayoutsInativosDesm, "labLayoutsInativosDesmClick",
           &TEtiqNovoLogica::labLayoutsInativosDesmClick);
    clique(ui_->LabCarregaExcel, "LabCarregaExcelClick", &TEtiqNovoLogica::LabCarregaExcelClick);
    clique(ui_->bOpenFile, "bOpenFileClick", &TEtiqNovoLogica::bOpenFileClick);
    clique(ui_->labAtualizaProdutos, "labAtualizaProdutosClick",
           &TEtiqNovoLogica::labAtualizaProdutosClick);

    // Combo handlers answer the user's choice only, as the logic sets them freely.
    connect(ui_->cbPesquisar, &QComboBox::activated, this,
            [this, &l] { executa("cbPesquisarChange", [&l] { l.cbPesquisarChange(); }); });
    connect(ui_->cbTabela, &QComboBox::activated, this,
            [this, &l] { executa("cbTabelaChange", [&l] { l.cbTabelaChange(); }); });
    connect(ui_->cbfamilia, &QComboBox::activated, this,
            [this, &l] { executa("cbfamiliaChange", [&l] { l.cbfamiliaChange(); }); });
    // textEdited fires for typing but not for setText, so the logic can fill or clear the filter
    // box without starting this handler.
    connect(ui_->ePROfiltro, &QLineEdit::textEdited, this,
            [this, &l] { executa("ePROfiltroChange", [&l] { l.ePROfiltroChange(); }); });
}

// A command that arrives while the logic is busy is dropped, not queued, so the user has to repeat
// it. New signals should be routed through here too, or they could run in the middle of a search.
void TFAppEtiqNovo::executa(const char* nome, const std::function<void()>& handler) {
    // While a search runs the window takes no other command.
    if (logica_->ocupado()) return;
    runHandler(nome, handler);
}

void TFAppEtiqNovo::FormCreate() {
    logica_->FormCreate();
}

void TFAppEtiqNovo::FormShow() {
    sizeToScreen();
    // Stays empty when no packing window is open, which tells the logic that it has no host.
    std::optional<TAnfitriaoEtq> anfitriao;
    if (FAppPacking) {
        // The logic may ask for the volume count later, when the packing window could be gone. The
        // QPointer then turns null and the answer is an empty optional instead of a dangling
        // access. The order number, by contrast, is read once, right now.
        QPointer<TFAppPacking> packing = FAppPacking;
        anfitriao = TAnfitriaoEtq{
            packing->eNumPedido()->text(),
            [packing] { return packing ? packing->fQtdVolumesEtiqueta() : std::optional<int>(); }};
    }
    logica_->FormShow(anfitriao);
}

void TFAppEtiqNovo::FormClose(TCloseAction& action) {
    // Closing only ends the modal run; the opener frees the window.
    action = TCloseAction::caHide;
}

// Returning true swallows the key before the grid sees it. The filter sits on the grids
// themselves, so a cell editor with the focus gets its keys first, and Delete still erases text
// inside it.
bool TFAppEtiqNovo::eventFilter(QObject* watched, QEvent* event) {
    auto* grid = qobject_cast<QTableView*>(watched);
    if (grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // No row is deleted or added from the keyboard.
        if (key->key() == Qt::Key_Delete) return true;
        auto* model = qobject_cast<DataSetModel*>(grid->model());
        // A result of 0 means that the key must not reach the grid. When the grid's model is not a
        // DataSetModel, the check runs with a null dataset.
        if (NaoInsereDBGrid(grid, model ? model->dataSet() : nullptr, key->key()) == 0) return true;
    }
    // All other keys and events take the normal path of the base form.
    return TAppForm::eventFilter(watched, event);
}

}  // namespace zefra
