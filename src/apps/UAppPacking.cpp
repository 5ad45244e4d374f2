/*
 * Keeps the packing window and TPackingLogic in step through one record, logic_->tela. Edits are
 * copied from the controls into it as they happen, and mostrar copies the whole record back to the
 * controls. Buttons, links and scans go through executar, which runs one routine at a time and
 * redraws after it, while the routine calls back through hooks for status, focus, beep and the
 * label form. Two flags hold this together: mostrando_ keeps the redraw from being taken for user
 * input, and ocupado_ drops actions that arrive during a routine.
 */
#include "apps/UAppPacking.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesGrid.h"
#include "platform/dataset/view/DataSetModel.h"
#include "ui_UAppPacking.h"

namespace zefra {

TFAppPacking* FAppPacking = nullptr;
// Holds the functions that create the label form and clear its global. Until criar is set,
// abrirFormEtiqueta returns without opening anything.
TFormEtiquetaPacking pubFormEtiquetaPacking;

namespace {

const QColor kDestaque(0xFF, 0xF2, 0xCC);     // the quantity columns
const QColor kTintaVolume(0xDD, 0xEB, 0xF7);  // the volume number

// The item grid: each line's text in the colour of its state, green when
// complete, fuchsia while partly read, red before its first read.
class TItemGridModel : public DataSetModel {
public:
    using DataSetModel::DataSetModel;

    // Only the text colour is decided here; the other roles go to the base class. A closed dataset
    // or a missing field gives an empty value, which leaves the view's own colour.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::ForegroundRole) return DataSetModel::data(index, role);
        TClientDataSet* ds = dataSet();
        if (!ds || !ds->Active() || !index.isValid()) return {};
        const TField* lido = ds->FindField(QStringLiteral("quantidade_lido"));
        const TField* esperado = ds->FindField(QStringLiteral("qtd_esperada"));
        if (!lido || !esperado) return {};
        // A null quantity counts as 0, so a line never read compares like one with zero read.
        auto inteiro = [&](const TField* f) {
            const qint64* v = ds->valueAt(index.row(), f->Index()).integer();
            return v ? *v : 0;
        };
        const qint64 lidos = inteiro(lido);
        // Equality is tested first. With 3 expected, 3 read gives green, 2 gives fuchsia and 0
        // gives red; 4 read is not equal and is above zero, so it gives fuchsia too. A line
        // expecting 0 with 0 read is green.
        if (lidos == inteiro(esperado)) return QColor(0x00, 0x80, 0x00);
        if (lidos > 0) return QColor(0xFF, 0x00, 0xFF);
        return QColor(0xFF, 0x00, 0x00);
    }
};

DataSetColumn coluna(const char* campo, const char* titulo, int largura, QColor fundo = QColor()) {
    return DataSetColumn{QString::fromUtf8(campo), QString::fromUtf8(titulo), largura, fundo};
}

// An empty text passes as well, so the fields can be cleared. The parent owns the validator.
QValidator* soDigitos(QObject* parent) {
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), parent);
}

// Writes only a different text. setText moves the cursor to the end and drops the selection, which
// would disturb the user at each redraw.
void setText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}

}  // namespace

TFAppPacking::TFAppPacking(QWidget* parent)
    : TAppForm(parent),
      ui_(std::make_unique<Ui::TFAppPacking>()),
      logic_(std::make_unique<TPackingLogic>()) {
    ui_->setupUi(this);
    // Typed codes show as asterisks.
    for (QLineEdit* senha : {ui_->eOPERADOR, ui_->eSenhaADM})
        senha->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // eCODPRO is left out of this list, so a product code may hold letters.
    for (QLineEdit* numero :
         {ui_->eOPERADOR, ui_->eNumPedido, ui_->eVOL, ui_->eQTD, ui_->eSenhaADM})
        numero->setValidator(soDigitos(this));
    QPalette vermelho = ui_->labErroItem->palette();
    vermelho.setColor(QPalette::WindowText, Qt::red);
    ui_->labErroItem->setPalette(vermelho);
    // The items go in before ligarControles connects the boxes: filling an empty box selects its
    // first item, and once connected that would overwrite the choice held in tela. They must also
    // be there before mostrar, since an index set on an empty box is lost.
    for (QComboBox* box :
         {ui_->cbObrigaOperador, ui_->cbOpDigitaQtd, ui_->cbConfCEGA, ui_->cbMostrarKIT})
        box->addItems(fItensSimNao());

    itemModel_ = new TItemGridModel(&logic_->CDSItem, this);
    itemModel_->setReadOnly(true);
    // Columns are tied to fields by name. The expected quantity that TItemGridModel compares,
    // qtd_esperada, has no column of its own; the model finds it in the dataset.
    itemModel_->setColumns({coluna("codigo", "Código", 85), coluna("ean", "EAN", 110),
                            coluna("descricao", "Descrição", 240), coluna("unidade", "Unidade", 60),
                            coluna("caracteristica", "Característica", 180),
                            coluna("quantidade", "Quantidade", 85, kDestaque),
                            coluna("caract_volumes", "Volumes (Caract)", 125),
                            coluna("caract_embcom", "Embalagem com (Caract)", 175),
                            coluna("quantidade_lido", "Qtd Conferido", 100, kDestaque),
                            coluna("status", "Status", 150)});
    itemModel_->attachView(ui_->DBGrid);
    volumeModel_ = new DataSetModel(&logic_->CDSVolumes, this);
    volumeModel_->setReadOnly(true);
    volumeModel_->setColumns({coluna("volume", "Volume", 65, kTintaVolume),
                              coluna("quantidade", "Qtd", 55), coluna("codigo", "Código", 120),
                              coluna("descricao", "Descrição", 260)});
    volumeModel_->attachView(ui_->DBGrid1);
    for (QTableView* grid : {ui_->DBGrid, ui_->DBGrid1}) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->horizontalHeader()->setSectionsClickable(true);
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    }
    // Spare room is shared 4 to 1 between the first and the second pane of the splitter.
    ui_->splitGrades->setStretchFactor(0, 4);
    ui_->splitGrades->setStretchFactor(1, 1);

    // The hooks are set before any routine runs, as even FormCreate may report through them.
    logic_->hooks.status = [this](const QString& texto) { mostrarStatus(texto); };
    logic_->hooks.foco = [this](TCampoPacking c, bool selecionar) { focar(c, selecionar); };
    logic_->hooks.beep = [] { QApplication::beep(); };
    logic_->hooks.abrirEtiquetas = [this] { abrirFormEtiqueta(); };
    ligarControles();
    // The first redraw brings the controls to the starting values of tela.
    mostrar();
}

TFAppPacking::~TFAppPacking() {
    // The fields are child widgets deleted by the base class, after ui_ and logic_ are gone.
    // Removing the filter now keeps their last events away from code that uses both.
    for (QLineEdit* edit : {ui_->eVOL, ui_->eQTD, ui_->eCODPRO, ui_->eNumPedido})
        edit->removeEventFilter(this);
}

QTableView* TFAppPacking::DBGrid() const {
    return ui_->DBGrid;
}

QTableView* TFAppPacking::DBGrid1() const {
    return ui_->DBGrid1;
}

QLineEdit* TFAppPacking::eNumPedido() const {
    return ui_->eNumPedido;
}

QLineEdit* TFAppPacking::campo(TCampoPacking c) const {
    switch (c) {
        case TCampoPacking::eOPERADOR:
            return ui_->eOPERADOR;
        case TCampoPacking::eNumPedido:
            return ui_->eNumPedido;
        case TCampoPacking::eVOL:
            return ui_->eVOL;
        case TCampoPacking::eQTD:
            return ui_->eQTD;
        case TCampoPacking::eCODPRO:
            return ui_->eCODPRO;
        case TCampoPacking::Nenhum:
            // No field is meant: the null returned makes focar leave the focus where it is.
            break;
    }
    return nullptr;
}

void TFAppPacking::ligarControles() {
    TTelaPacking& t = logic_->tela;
    // destino refers straight into logic_->tela and is used at each later signal, so the logic
    // object must stay the same for as long as the window lives.
    auto texto = [this](QLineEdit* edit, QString& destino) {
        connect(edit, &QLineEdit::textChanged, this, [this, &destino](const QString& s) {
            if (!mostrando_) destino = s;
        });
    };
    texto(ui_->eOPERADOR, t.eOPERADOR);
    texto(ui_->eNumPedido, t.eNumPedido);
    texto(ui_->eVOL, t.eVOL);
    texto(ui_->eQTD, t.eQTD);
    texto(ui_->eCODPRO, t.eCODPRO);
    texto(ui_->eSenhaADM, t.eSenhaADM);
    auto escolha = [this](QComboBox* box, int& destino) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, &destino](int i) {
            // The redraw also changes indexes, for instance to -1 when it clears the stage box;
            // without this test that value would replace the one in tela.
            if (!mostrando_) destino = i;
        });
    };
    escolha(ui_->cbETAPAPedido, t.cbETAPAPedido);
    escolha(ui_->cbObrigaOperador, t.cbObrigaOperador);
    escolha(ui_->cbOpDigitaQtd, t.cbOpDigitaQtd);
    escolha(ui_->cbConfCEGA, t.cbConfCEGA);
    escolha(ui_->cbMostrarKIT, t.cbMostrarKIT);
    connect(ui_->ckEtiqueta, &QCheckBox::toggled, this, [this](bool on) {
        if (!mostrando_) logic_->tela.ckEtiqueta = on;
    });

    // A button or link runs one routine of the check.
    auto acao = [this](auto* origem, auto sinal, void (TPackingLogic::*rotina)()) {
        // The lambda takes no arguments, so the same helper serves clicked and linkActivated,
        // whose arguments Qt drops. The routine runs through executar and is ignored while another
        // is running.
        connect(origem, sinal, this,
                [this, rotina] { executar([this, rotina] { (logic_.get()->*rotina)(); }); });
    };
    acao(ui_->bPesquisar, &QPushButton::clicked, &TPackingLogic::bPesquisarClick);
    acao(ui_->bConcluir, &QPushButton::clicked, &TPackingLogic::bConcluirClick);
    acao(ui_->labConfigEtapa, &QLabel::linkActivated, &TPackingLogic::labConfigEtapaClick);
    acao(ui_->labGravarETAPAS, &QLabel::linkActivated, &TPackingLogic::labGravarETAPASClick);
    acao(ui_->Label15, &QLabel::linkActivated, &TPackingLogic::Label15Click);
    acao(ui_->ButEtiqOperador, &QPushButton::clicked, &TPackingLogic::ButEtiqOperadorClick);
    for (QTableView* grid : {ui_->DBGrid, ui_->DBGrid1})
        connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [grid](int section) { DoubleClickTitleGrid(grid, section); });
    // These three fields are watched for Enter, eNumPedido for the loss of focus; eventFilter
    // tells them apart by the watched object.
    for (QLineEdit* leitura : {ui_->eVOL, ui_->eQTD, ui_->eCODPRO})
        leitura->installEventFilter(this);
    ui_->eNumPedido->installEventFilter(this);
}

bool TFAppPacking::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (watched == ui_->eVOL || watched == ui_->eQTD || watched == ui_->eCODPRO)) {
            // One Enter stands for both key routines, down and then press. They share a single
            // executar, so no other action comes between them and the window is redrawn once at
            // the end.
            executar([this] {
                logic_->eCODPROKeyDown();
                logic_->eCODPROKeyPress();
            });
            return true;  // the scanner's Enter goes no further
        }
    } else if (event->type() == QEvent::FocusOut && watched == ui_->eNumPedido) {
        // The user left the field; a dialog opening over the window, or the
        // check moving the focus itself, is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!ocupado_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            executar([this] { logic_->eNumPedidoExit(); });
    }
    return TAppForm::eventFilter(watched, event);
}

// Runs one action at a time. One that comes while another works, from a dialog it opened or a
// focus it moved, is dropped and not queued.
void TFAppPacking::executar(const std::function<void()>& acao) {
    if (ocupado_) return;
    ocupado_ = true;
    runHandler("TFAppPacking", acao);
    // Released before the redraw, which therefore shows the result with the window ready for the
    // next action.
    ocupado_ = false;
    mostrar();
}

// Copies tela to the controls, and may be called at any time, also in the middle of a routine. A
// new control needs a line here as well as one in ligarControles, or the two sides drift apart.
void TFAppPacking::mostrar() {
    const TTelaPacking& t = logic_->tela;
    mostrando_ = true;
    // Only the tab of the current page is visible, so the user cannot change pages; the logic does
    // it through pagina.
    for (int i = 0; i < ui_->PC->count(); ++i) ui_->PC->setTabVisible(i, i == t.pagina);
    ui_->PC->setCurrentIndex(t.pagina);
    setText(ui_->eOPERADOR, t.eOPERADOR);
    setText(ui_->eNOMEOperador, t.eNOMEOperador);
    setText(ui_->eNumPedido, t.eNumPedido);
    setText(ui_->eVOL, t.eVOL);
    setText(ui_->eQTD, t.eQTD);
    setText(ui_->eCODPRO, t.eCODPRO);
    setText(ui_->eCodPedidoOmie, t.eCodPedidoOmie);
    setText(ui_->eSenhaADM, t.eSenhaADM);
    ui_->eQTD->setEnabled(t.eQTDHabilitado);
    ui_->eQTD->setToolTip(t.eQTDDica);
    ui_->pCONFERENCIA->setEnabled(t.pCONFERENCIAHabilitado);
    ui_->labErroItem->setText(t.labErroItem);
    ui_->labErroGeral->setText(t.labErroGeral);
    QPalette geral = ui_->labErroGeral->palette();
    geral.setColor(QPalette::WindowText, t.labErroGeralVerde ? QColor(0x00, 0x80, 0x00) : Qt::red);
    ui_->labErroGeral->setPalette(geral);
    ui_->bConcluir->setEnabled(t.bConcluirHabilitado);
    ui_->ckEtiqueta->setChecked(t.ckEtiqueta);

    QStringList itens;
    for (int i = 0; i < ui_->cbETAPAPedido->count(); ++i) itens << ui_->cbETAPAPedido->itemText(i);
    // The list is rebuilt only when it differs, which spares the box a needless clear at each
    // redraw. The index is set after this, because clearing resets it.
    if (itens != t.cbETAPAPedidoItens) {
        ui_->cbETAPAPedido->clear();
        ui_->cbETAPAPedido->addItems(t.cbETAPAPedidoItens);
    }
    ui_->cbETAPAPedido->setCurrentIndex(t.cbETAPAPedido);
    ui_->cbObrigaOperador->setCurrentIndex(t.cbObrigaOperador);
    ui_->cbOpDigitaQtd->setCurrentIndex(t.cbOpDigitaQtd);
    ui_->cbConfCEGA->setCurrentIndex(t.cbConfCEGA);
    ui_->cbMostrarKIT->setCurrentIndex(t.cbMostrarKIT);

    // The blind check hides what the order expects, never what was read.
    for (int c = 0; c < itemModel_->columnCount(); ++c) {
        // Columns are found by field name and the whole name must match, so quantidade_lido is not
        // caught by the test for quantidade.
        const QString nome = itemModel_->fieldNameAt(c);
        if (nome.compare(QLatin1String("quantidade"), Qt::CaseInsensitive) == 0 ||
            nome.compare(QLatin1String("qtd_esperada"), Qt::CaseInsensitive) == 0)
            ui_->DBGrid->setColumnHidden(c, t.ocultarQuantidades);
    }
    mostrando_ = false;
}

void TFAppPacking::mostrarStatus(const QString& texto) {
    // executar redraws only when its routine ends; this shows what has changed in tela so far
    // along with each status.
    mostrar();
    // DESTROY is the logic's command to fold the panel, not a message.
    const bool fechar = texto == QLatin1String("DESTROY");
    if (DM) {
        DM->pMostraMsg(ui_->pMSG, texto);
    } else {
        // Without the data module (a window opened on its own) the panel
        // still shows and folds.
        if (!fechar) ui_->pMSG->setText(texto);
        ui_->pMSG->setFixedHeight(fechar ? 1 : 40);
    }
    // Folded, the text it keeps stays out of the one line left.
    if (fechar) ui_->pMSG->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
}

void TFAppPacking::focar(TCampoPacking c, bool selecionar) {
    // The redraw comes first because the target may still be disabled on screen: eQTD follows
    // eQTDHabilitado, and a disabled field cannot take the focus.
    mostrar();
    QLineEdit* edit = campo(c);
    if (!edit) return;
    // When this takes the focus from eNumPedido, the reason alone would look like the user leaving
    // it; ocupado_, set during a routine, is what keeps eNumPedidoExit from running.
    edit->setFocus(Qt::OtherFocusReason);
    if (selecionar) edit->selectAll();
}

void TFAppPacking::abrirFormEtiqueta() {
    if (!pubFormEtiquetaPacking.criar) return;
    // Declared first so that it runs last: the form is freed before its
    // global is cleared, on every path.
    struct Limpa {
        ~Limpa() {
            if (pubFormEtiquetaPacking.limpar) pubFormEtiquetaPacking.limpar();
        }
    } limpa;
    // The form has this window as parent, yet it is deleted at the end of this function and does
    // not wait for the parent to go.
    std::unique_ptr<TAppForm> form(pubFormEtiquetaPacking.criar(this));
    if (!form) return;
    form->DoCreate();
    // An ordinary dialog inside the packing window, centred on the screen.
    form->applyLauncherStyle();
    form->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    form->setSizeGripEnabled(false);
    form->setVisible(false);
    // Only the width is set, to 675; the height is the form's own.
    form->resize(675, form->height());
    // Blocks until the form closes. When a routine opened it, ocupado_ stays true all that time,
    // so the packing window's actions are ignored.
    form->exec();
}

void TFAppPacking::FormCreate() {
    // Goes through executar like a click, so whatever the routine puts in tela reaches the
    // controls at once.
    executar([this] { logic_->FormCreate(); });
    raise();
}

void TFAppPacking::FormShow() {
    sizeToScreen();
    setWindowTitle(QStringLiteral("Picking ") + pubAPP_NOME);
    ui_->labAPP->setText(pubAPP_NOME);
    // The screen size, title and name are set first, so messages from the routine appear over a
    // finished window.
    executar([this] { logic_->FormShow(); });
}

void TFAppPacking::FormClose(TCloseAction& action) {
    // Needs the grid alive, so it comes before the close that frees the window.
    pSizeDBGrid(ui_->DBGrid, pubARQ_CONFIG, QStringLiteral("GRAVAR"));
    action = TCloseAction::caFree;
}

}  // namespace zefra
