/*
 * Drives the window that reads a collector's file, matches it with products and posts stock
 * adjustments, while the work itself is done by coletor_. pInicio resets the window and loads the
 * saved layout; labLerArquivoClick gathers the inputs through pedido(), has them checked and
 * starts the reading; bAtualizarOmieClick posts the result. Both grids show datasets owned by
 * coletor_. Progress comes back through pMsgTela, which lets pending events run, so handlers can
 * be entered in the middle of a pass and some ask ocupado() first.
 */
#include "apps/UAppColetor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"
#include "core/UFuncoesGrid.h"
#include "platform/clock/Clock.h"
#include "platform/dataset/view/DataSetModel.h"
#include "platform/ui/UserInterface.h"
#include "ui_UAppColetor.h"

namespace zefra {

TFAppColetor* FAppColetor = nullptr;
// Path and section of the layout settings. pInicio sets both, so it must have run before
// Label10Click saves.
QString sPathINI;
QString sVarINI;

namespace {

const QColor kAzulCeu(0xA6, 0xCA, 0xF0);
const QColor kFaceBotao(0xF0, 0xF0, 0xF0);
const QColor kAmarelo(Qt::yellow);
const QColor kInfo(0xFF, 0xFF, 0xE1);
const QColor kPrata(0xC0, 0xC0, 0xC0);
// The columns of the count grid that the action narrows.
constexpr int kColunaEntrada = 5;
// Zero-based places in the column list that setupGrids gives dbGridpsq: dar_entrada is at 5 and
// dar_saida at 6. Inserting or moving a column there means changing these too.
constexpr int kColunaSaida = 6;
// Between two repaints of the progress panel a long loop runs on.
constexpr quint64 kIntervaloMs = 40;

// The file list's grid: each row's font colour comes from the window.
class ArquivoModel : public DataSetModel {
public:
    ArquivoModel(TClientDataSet* ds, const TFAppColetor* form, QObject* parent)
        : DataSetModel(ds, parent), form_(form) {}
    // Only the font colour is answered here; other roles go to the base model. The view's row
    // number is handed on as the record's row in the dataset.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::ForegroundRole && index.isValid())
            return form_->DBGridColetorDrawColumnCell(index.row());
        return DataSetModel::data(index, role);
    }

private:
    const TFAppColetor* form_;
};

DataSetColumn column(const char* field, const char* title, QColor background = QColor(),
                     int width = 0) {
    return DataSetColumn{QString::fromUtf8(field), QString::fromUtf8(title), width, background};
}

void colour(QLabel* label, const QColor& c) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, c);
    label->setPalette(p);
}

// A max of 0 means any number of digits; a max of 3 gives \d{0,3}, which accepts "12" and refuses
// "1234". Both patterns accept an empty field, so emptiness has to be checked elsewhere. The
// parent owns the validator.
QRegularExpressionValidator* digits(QObject* parent, int max = 0) {
    const QString re = max > 0 ? QStringLiteral("\\d{0,%1}").arg(max) : QStringLiteral("\\d*");
    return new QRegularExpressionValidator(QRegularExpression(re), parent);
}

}  // namespace

// DM must exist before the window is made, as it is dereferenced here. coletor_ is ready before
// the body runs, because setupGrids takes its datasets.
TFAppColetor::TFAppColetor(QWidget* parent)
    : TAppForm(parent),
      ui_(std::make_unique<Ui::TFAppColetor>()),
      coletor_(new coletor::TColetor(*DM, this)) {
    ui_->setupUi(this);
    coletor_->onProgresso = [this](const QString& t, int c, int n) { pMsgTela(t, c, n); };
    QPalette yellow = ui_->PanelMensagem->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    ui_->PanelMensagem->setPalette(yellow);
    ui_->eArquivo->setValidator(digits(this));
    for (QLineEdit* e : {ui_->eColCodigo, ui_->eColQuantidade, ui_->eColCusto})
        e->setValidator(digits(this));
    for (QLineEdit* e :
         {ui_->eQuebraCodIni, ui_->eQuebraCodFim, ui_->eQuebraQtdIni, ui_->eQuebraQtdFim})
        e->setValidator(digits(this, 3));
    setupGrids();
    setupLinks();
    connect(ui_->bOpenFile, &QToolButton::clicked, this,
            [this] { runHandler("bOpenFileClick", [this] { bOpenFileClick(); }); });
    connect(ui_->CheckQuebraColuna, &QCheckBox::clicked, this,
            [this] { CheckQuebraColunaClick(); });
    // Unlike a change of index in code, activated fires only on the user's choice, so the resets
    // in pInicio do not run these handlers. It also fires when the same item is chosen again,
    // which rebuilds the lists.
    connect(ui_->ComboAcao, &QComboBox::activated, this, [this] { ComboAcaoChange(); });
    connect(ui_->comboFiltro, &QComboBox::activated, this,
            [this] { runHandler("comboFiltroChange", [this] { comboFiltroChange(); }); });
    connect(ui_->bAtualizarOmie, &QPushButton::clicked, this,
            [this] { runHandler("bAtualizarOmieClick", [this] { bAtualizarOmieClick(); }); });
    // The date field has no signal connected for losing the focus in this class; eventFilter
    // watches for it.
    ui_->eDataAjuste->installEventFilter(this);
}

// Defined here because unique_ptr needs the complete Ui::TFAppColetor to delete it, and that type
// comes from the ui header included above.
TFAppColetor::~TFAppColetor() = default;

// The models and the navigation buttons keep the dataset pointers taken here, so coletor_ has to
// refill these same objects rather than replace them.
void TFAppColetor::setupGrids() {
    auto* arq = new ArquivoModel(coletor_->CDSArq(), this, this);
    arq->setReadOnly(true);
    arq->setColumns({column("IMP_CODIGO", "Cód Importado", kAzulCeu, 100),
                     column("IMP_QUANTIDADE", "Qtd Importada", kAzulCeu, 95),
                     column("CODIGO", "Código Omie", QColor(), 90),
                     column("CODIGO_OMIE", "Cód Interno Omie", QColor(), 90),
                     column("STATUS", "STATUS", QColor(), 200)});
    arq->attachView(ui_->DBGridColetor);
    auto* itens = new DataSetModel(coletor_->CDSItens(), this);
    itens->setReadOnly(true);
    itens->setColumns(
        {column("codigo", "Código", QColor(), 90), column("descricao", "Descrição", QColor(), 250),
         column("saldo_estoque", "Estoque atual", kAzulCeu, 90),
         column("qtd_coletada", "Qtd Coletada", kFaceBotao, 90),
         column("qtd_diferenca", "Diferença", kAmarelo, 75),
         column("dar_entrada", "(+) Entrada", QColor(), 70),
         column("dar_saida", "(-) Saída", QColor(), 70),
         column("saldo_apos_processar", "Estoque futuro", kAzulCeu, 100),
         column("ean", "EAN", QColor(), 100), column("status", "Status processamento", kInfo, 220),
         column("IMP_CODIGO", "Cód. Importado Coletor", QColor(), 90),
         column("codomie_ajuste", "Cód Ajuste Estoque Omie", kPrata, 90),
         column("codigo_omie", "Cód Interno Produto Omie", kPrata, 90)});
    itens->attachView(ui_->dbGridpsq);
    // The action narrows a column to 1 pixel, in effect hiding it.
    ui_->dbGridpsq->horizontalHeader()->setMinimumSectionSize(1);
    for (QTableView* grid : {ui_->DBGridColetor, ui_->dbGridpsq}) {
        grid->setWordWrap(false);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    }
    connect(ui_->DBGridColetor->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { DBGridColetorTitleClick(c); });
    connect(ui_->dbGridpsq->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { dbGridpsqTitleClick(c); });
    // Binds a button to one cursor move of one dataset. The Active test lets a click on a closed
    // dataset pass without effect.
    auto navigate = [this](QToolButton* b, TClientDataSet* ds, void (TClientDataSet::*move)()) {
        connect(b, &QToolButton::clicked, this, [ds, move] {
            if (ds->Active()) (ds->*move)();
        });
    };
    navigate(ui_->navArqFirst, coletor_->CDSArq(), &TClientDataSet::First);
    navigate(ui_->navArqPrior, coletor_->CDSArq(), &TClientDataSet::Prior);
    navigate(ui_->navArqNext, coletor_->CDSArq(), &TClientDataSet::Next);
    navigate(ui_->navArqLast, coletor_->CDSArq(), &TClientDataSet::Last);
    navigate(ui_->navItensFirst, coletor_->CDSItens(), &TClientDataSet::First);
    navigate(ui_->navItensPrior, coletor_->CDSItens(), &TClientDataSet::Prior);
    navigate(ui_->navItensNext, coletor_->CDSItens(), &TClientDataSet::Next);
    navigate(ui_->navItensLast, coletor_->CDSItens(), &TClientDataSet::Last);
}

// Makes plain labels act as links: each one listed gets the event filter, so a new link needs only
// an entry in this table.
void TFAppColetor::setupLinks() {
    links_ = {{ui_->Label9, &TFAppColetor::Label9Click},
              {ui_->Label10, &TFAppColetor::Label10Click},
              {ui_->labCarregarLocais, &TFAppColetor::labCarregarLocaisClick},
              {ui_->labLerArquivo, &TFAppColetor::labLerArquivoClick},
              {ui_->labResumo, &TFAppColetor::labResumoClick},
              {ui_->Label1, &TFAppColetor::Label1Click},
              {ui_->LabDadosCSV, &TFAppColetor::LabDadosCSVClick},
              {ui_->LabProdutosCSV, &TFAppColetor::LabProdutosCSVClick}};
    for (auto it = links_.cbegin(); it != links_.cend(); ++it) it.key()->installEventFilter(this);
}

bool TFAppColetor::eventFilter(QObject* watched, QEvent* event) {
    // A left-button release on a listed label is consumed here even when the label is disabled;
    // only an enabled one runs its handler.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto it = links_.constFind(watched);
        if (it != links_.constEnd()) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->isEnabled()) {
                const auto handler = it.value();
                runHandler("link", [this, handler] { (this->*handler)(); });
            }
            return true;
        }
    }
    // The event is still passed on below, so the field finishes losing the focus in its usual way.
    if (watched == ui_->eDataAjuste && event->type() == QEvent::FocusOut) eDataAjusteExit();
    return TAppForm::eventFilter(watched, event);
}

// Shows a single page of PCFiltro: 1 for the settings, 0 for the work page. Both are made visible
// first, so the page selected is a visible one and the page hidden last is not the current one.
void TFAppColetor::setTabs(bool config) {
    ui_->PCFiltro->setTabVisible(1, true);
    ui_->PCFiltro->setTabVisible(0, true);
    ui_->PCFiltro->setCurrentIndex(config ? 1 : 0);
    ui_->PCFiltro->setTabVisible(config ? 0 : 1, false);
}

void TFAppColetor::FormShow() {
    pInicio();
}

void TFAppColetor::FormClose(TCloseAction& action) {
    // Closing during a reading or a posting would drop what it is writing.
    action = coletor_->ocupado() ? TCloseAction::caNone : TCloseAction::caFree;
}

// Brings the window back to its starting state each time it is shown. In the code here this is
// also the one place that enables pConsulta again after a reading has disabled it.
void TFAppColetor::pInicio() {
    coletor_->bProcessou = false;
    for (QLabel* l : {ui_->labQtdColetor, ui_->labQtdLocalizado}) {
        l->setText(QStringLiteral("0"));
        colour(l, Qt::blue);
    }
    ui_->pConsulta->setEnabled(true);
    // Both settings names must be set before fLerLayoutColetor below uses them.
    sPathINI = pubPATH + QStringLiteral("PARAMETROS_COLETOR.ini");
    sVarINI = QStringLiteral("COLETOR_") + pubAPP_KEY;
    pMsgTela(QString());
    QCoreApplication::processEvents();
    ui_->eArquivo->clear();
    ui_->eDataAjuste->clear();

    layout_ = fLerLayoutColetor(sPathINI, sVarINI);
    ui_->eDelimiter->setText(layout_.delimitador);
    ui_->eColCodigo->setText(layout_.colProduto);
    ui_->eColQuantidade->setText(layout_.colQuantidade);
    ui_->eColCusto->setText(layout_.colCusto);
    // Column splitting starts switched off, with positions 1 to 10 for the code and 11 to 20 for
    // the quantity, whatever was saved before.
    ui_->CheckQuebraColuna->setChecked(false);
    ui_->eQuebraCodIni->setText(QStringLiteral("1"));
    ui_->eQuebraCodFim->setText(QStringLiteral("10"));
    ui_->eQuebraQtdIni->setText(QStringLiteral("11"));
    ui_->eQuebraQtdFim->setText(QStringLiteral("20"));
    ui_->gpQuebraColuna->setVisible(false);

    // A layout whose code and quantity columns clash opens on its settings.
    const bool config = Empty(ui_->eColCodigo->text()) || Empty(ui_->eColQuantidade->text()) ||
                        ui_->eColCodigo->text() == ui_->eColQuantidade->text();
    // Code column "1" with quantity column "1", or either one empty, opens the settings page; "1"
    // with "2" opens the work page.
    setTabs(config);

    coletor_->pCriarListas();
    // No action is selected at the start, so pedido() passes -1 until the user picks one.
    ui_->ComboAcao->setCurrentIndex(-1);
    ui_->cbLocais->clear();
    // Takes the item now shown as the filter in force, which comboFiltroChange falls back to while
    // a pass is running.
    filtroAtual_ = ui_->comboFiltro->currentIndex();
    if (!config) ui_->eArquivo->setFocus();
    QCoreApplication::processEvents();
}

// Saves the layout fields as typed. The change of page comes last, so an exception while saving
// leaves the settings open with their values.
void TFAppColetor::Label10Click() {
    TColetorLayout layout;
    layout.delimitador = ui_->eDelimiter->text();
    layout.colProduto = ui_->eColCodigo->text();
    layout.colQuantidade = ui_->eColQuantidade->text();
    layout.colCusto = ui_->eColCusto->text();
    TColetorQuebra quebra;
    quebra.fragmentar = ui_->CheckQuebraColuna->isChecked();
    quebra.codIni = ui_->eQuebraCodIni->text();
    quebra.codFim = ui_->eQuebraCodFim->text();
    quebra.qtdIni = ui_->eQuebraQtdIni->text();
    quebra.qtdFim = ui_->eQuebraQtdFim->text();
    pGravarLayoutColetor(sPathINI, sVarINI, layout, quebra);
    setTabs(false);
}

void TFAppColetor::Label9Click() {
    setTabs(true);
    // The group's visibility is brought in line with the box here, since no click on the box has
    // done so.
    CheckQuebraColunaClick();
}

void TFAppColetor::CheckQuebraColunaClick() {
    const bool on = ui_->CheckQuebraColuna->isChecked();
    ui_->gpQuebraColuna->setVisible(on);
    if (!on)
        for (QLineEdit* e :
             {ui_->eQuebraCodIni, ui_->eQuebraCodFim, ui_->eQuebraQtdIni, ui_->eQuebraQtdFim})
            e->clear();
}

void TFAppColetor::bOpenFileClick() {
    // Comes before the dialog, so the lists are made anew even when no file is chosen.
    ComboAcaoChange();
    FileDialogRequest dialog = coletor::fDialogoArquivo(
        QStringLiteral("Arquivos de texto|*.txt;*.TXT;*.csv;*.CSV|Todos|*.*"), QString());
    const QString name = OpenFile(dialog);
    // An empty name keeps the path already in the field.
    if (!name.isEmpty()) ui_->eArquivo->setText(name);
    // The stock locations are fetched when first needed. If none came back the box is still empty,
    // and the next call tries again.
    if (ui_->cbLocais->count() == 0) pLocaisEstoque();
}

void TFAppColetor::labCarregarLocaisClick() {
    if (ui_->cbLocais->count() == 0) pLocaisEstoque();
}

void TFAppColetor::pLocaisEstoque() {
    ui_->cbLocais->clear();
    for (const coletor::LocalEstoque& l : coletor_->pLocaisEstoque())
        ui_->cbLocais->addItem(coletor::fItemLocal(l));
    if (ui_->cbLocais->count() > 0) ui_->cbLocais->setCurrentIndex(0);
}

// Gathers the reading's inputs from the fields themselves, not from layout_, so layout changes
// that were not saved count as well. An unselected location is passed as empty text.
coletor::PedidoLeitura TFAppColetor::pedido() const {
    coletor::PedidoLeitura p;
    p.arquivo = ui_->eArquivo->text();
    p.data = ui_->eDataAjuste->text();
    p.acao = ui_->ComboAcao->currentIndex();
    p.itemLocal = ui_->cbLocais->currentIndex() >= 0 ? ui_->cbLocais->currentText() : QString();
    p.delimitador = ui_->eDelimiter->text();
    p.colCodigo = ui_->eColCodigo->text();
    p.colQuantidade = ui_->eColQuantidade->text();
    p.colCusto = ui_->eColCusto->text();
    p.semQuantidade = ui_->CheckNOTqtd->isChecked();
    return p;
}

void TFAppColetor::labLerArquivoClick() {
    // pMsgTela lets events run during a reading, so a second click can arrive before the first has
    // finished.
    if (coletor_->ocupado()) return;
    coletor_->bProcessou = false;
    // A refusal gives its message and, for the file or the date, moves the focus to that field;
    // the lists are left as they were.
    if (const auto recusa = coletor::fConferirLeitura(pedido())) {
        ShowMessage(recusa->mensagem);
        if (recusa->foco == coletor::CampoLeitura::Arquivo) ui_->eArquivo->setFocus();
        if (recusa->foco == coletor::CampoLeitura::Data) ui_->eDataAjuste->setFocus();
        return;
    }
    coletor_->pCriarListas();
    // Taking the focus away from the date field now, before the reading, lets its exit handler
    // rebuild the lists while they hold nothing yet.
    ui_->DBGridColetor->setFocus();
    // What was read rests on the file, date, action, location and layout shown.
    ui_->pConsulta->setEnabled(false);
    pMsgTela(QStringLiteral("Lendo arquivo"));
    LendoDados();
    mostrarContadores();
    pMsgTela(QString());
    QCoreApplication::processEvents();
}

void TFAppColetor::LendoDados() {
    coletor_->LendoDados(pedido());
}

// Compares the rows of the file with the products found: 120 against 118 turns both counters red,
// while equal numbers leave the second one blue.
void TFAppColetor::mostrarContadores() {
    const int arquivo = coletor_->CDSArq()->RecordCount();
    const int itens = coletor_->CDSItens()->RecordCount();
    ui_->labQtdColetor->setText(QString::number(arquivo));
    ui_->labQtdLocalizado->setText(QString::number(itens));
    colour(ui_->labQtdLocalizado, Qt::blue);
    if (arquivo != itens) {
        colour(ui_->labQtdColetor, Qt::red);
        colour(ui_->labQtdLocalizado, Qt::red);
    }
}

// Empty text folds the panel to one pixel. The counter appears only for a total above 1: text
// "Lendo" with 3 and 10 shows "Lendo ( 3 de 10 )".
void TFAppColetor::pMsgTela(const QString& text, int current, int total) {
    QLabel* panel = ui_->PanelMensagem;
    if (text.isEmpty()) {
        panel->setFixedHeight(1);
        panel->clear();
    } else {
        panel->setFixedHeight(35);
        panel->setText(
            total > 1 ? QStringLiteral("%1 ( %2 de %3 )").arg(text).arg(current).arg(total) : text);
    }
    // Every step lets the window repaint; a long loop does so a few times a second.
    const quint64 now = appClock().tickCount();
    // Single messages and the last step are shown at once; steps between wait for the interval.
    // With the last repaint at tick 1000, a step at 1030 is skipped and one at 1040 goes through.
    // Any handler may run inside processEvents, so a loop that reports progress must withstand
    // that.
    if (total <= 1 || current >= total || now - lastPump_ >= kIntervaloMs) {
        lastPump_ = now;
        QCoreApplication::processEvents();
    }
}

// Rows prepared for one action do not serve another, so the lists are rebuilt before the columns
// are adapted.
void TFAppColetor::ComboAcaoChange() {
    coletor_->pCriarListas();
    QTableView* grid = ui_->dbGridpsq;
    switch (ui_->ComboAcao->currentIndex()) {
        case coletor::acIgualar:
            grid->setColumnWidth(kColunaEntrada, 70);
            grid->setColumnWidth(kColunaSaida, 70);
            break;
        case coletor::acSomar:
            grid->setColumnWidth(kColunaEntrada, 70);
            // One pixel works only because setupGrids lowered the header's minimum section size.
            // With no action selected the widths stay as they are.
            grid->setColumnWidth(kColunaSaida, 1);
            break;
        case coletor::acSubtrair:
            grid->setColumnWidth(kColunaEntrada, 1);
            grid->setColumnWidth(kColunaSaida, 70);
            break;
        default:
            break;
    }
}

void TFAppColetor::eDataAjusteExit() {
    // Once a reading has disabled pConsulta, leaving the date field must not rebuild the lists, or
    // the rows just read would be lost.
    if (ui_->pConsulta->isEnabled()) ComboAcaoChange();
}

// Paints a row red while its CODIGO_OMIE is empty, that is, while no product is attached to it.
// The value is read by row number without moving the dataset's cursor. A missing field or a row
// outside the present range gives black, which covers a repaint while the lists are being rebuilt.
QColor TFAppColetor::DBGridColetorDrawColumnCell(int row) const {
    const TClientDataSet& arq = *coletor_->CDSArq();
    const TField* f = arq.FindField(QStringLiteral("CODIGO_OMIE"));
    if (!f || row < 0 || row >= arq.RecordCount()) return Qt::black;
    return f->asString(arq.valueAt(row, f->Index())).isEmpty() ? Qt::red : Qt::black;
}

void TFAppColetor::DBGridColetorTitleClick(int column) {
    DoubleClickTitleGrid(ui_->DBGridColetor, column);
}

void TFAppColetor::dbGridpsqTitleClick(int column) {
    DoubleClickTitleGrid(ui_->dbGridpsq, column);
}

void TFAppColetor::comboFiltroChange() {
    QComboBox* combo = ui_->comboFiltro;
    if (coletor_->ocupado()) {
        // The pass goes on over the rows it started with; the box shows the filter in force.
        QSignalBlocker block(combo);
        combo->setCurrentIndex(filtroAtual_);
        return;
    }
    const int item = combo->currentIndex();
    QString answer;
    // Items 5 and 6 ask for a text to filter by; the others pass an empty answer. These numbers
    // follow the order of the items in the box.
    if (item == 5)
        answer = InputBox(QStringLiteral("Código do produto"),
                          QStringLiteral("Informe o código do produto"), QString());
    else if (item == 6)
        answer = InputBox(QStringLiteral("Descrição do produto"),
                          QStringLiteral("Informe a descrição do produto"), QString());
    coletor_->pFiltrar(item, answer);
    // Set only after pFiltrar has returned, so a filter that throws is not remembered as the one
    // in force.
    filtroAtual_ = item;
}

void TFAppColetor::labResumoClick() {
    // The memo lives on the stack, so MostrarMemo must be done with it by the time it returns.
    QPlainTextEdit memo;
    memo.setPlainText(coletor_->fResumo().join(QLatin1Char('\n')));
    MostrarMemo(&memo);
}

// Shared by the three export links. If an export throws, the progress panel is folded and the same
// exception travels on to runHandler in eventFilter.
void TFAppColetor::exportar(const std::function<void()>& export_) {
    // A file that cannot be written is reported by the caller; the panel goes.
    try {
        export_();
    } catch (...) {
        pMsgTela(QString());
        throw;
    }
}

void TFAppColetor::Label1Click() {
    exportar([this] { coletor_->pExportarPlanilha(*coletor_->CDSArq()); });
}

void TFAppColetor::LabDadosCSVClick() {
    exportar([this] { coletor_->pExportarPlanilha(*coletor_->CDSItens()); });
}

void TFAppColetor::LabProdutosCSVClick() {
    exportar([this] { coletor_->ProdutosGerarCSV(); });
}

// Date, action and location are taken from the window again rather than from the reading, so they
// must still be the ones the rows were read with; disabling pConsulta after a reading serves that.
void TFAppColetor::bAtualizarOmieClick() {
    coletor_->bAtualizarOmie(
        ui_->eDataAjuste->text(), ui_->ComboAcao->currentIndex(),
        ui_->cbLocais->currentIndex() >= 0 ? ui_->cbLocais->currentText() : QString());
}

}  // namespace zefra
