/*
 * Connects the commission window's widgets to the functions that load, import, process and print.
 * The form owns the client datasets and the grids show them through models, so these tables are
 * how one step hands its data to the next. Link and title clicks pass through acao, while the
 * navigator buttons reach their table directly through runHandler. FormShow resets the inputs and
 * loads rules and quotations; labCarregarClick then runs the processing over the tables, and
 * imprimir refuses to print until the detail table has rows.
 */
#include "apps/UAppPelunor.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "apps/AppSettings.h"
#include "apps/pelunor/PelunorMoeda.h"
#include "apps/pelunor/PelunorProcessamento.h"
#include "apps/pelunor/PelunorProjetos.h"
#include "apps/pelunor/PelunorRelatorio.h"
#include "apps/pelunor/PelunorTabelas.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesGrid.h"
#include "platform/clock/Clock.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/view/DataSetModel.h"
#include "platform/ui/UserInterface.h"
#include "ui_UAppPelunor.h"

namespace zefra {

TFAppPelunor* FAppPelunor = nullptr;

namespace {

// The owner deletes the table as its Qt parent, so the raw pointers kept by the form must not be
// deleted by hand.
TClientDataSet* tabela(QObject* owner, const char* name) {
    auto* t = new TClientDataSet(owner);
    t->setObjectName(QString::fromUtf8(name));
    return t;
}

// An empty column list skips setColumns and leaves the model with its own default columns. The
// model belongs to owner, so callers may ignore the returned pointer.
DataSetModel* grade(TClientDataSet* t, QTableView* view, std::vector<DataSetColumn> columns,
                    bool readOnly, QObject* owner) {
    auto* model = new DataSetModel(t, owner);
    if (!columns.empty()) model->setColumns(std::move(columns));
    model->setReadOnly(readOnly);
    model->attachView(view);
    return model;
}

DataSetColumn coluna(const char* field, const char* title, int width) {
    return {QString::fromUtf8(field), QString::fromUtf8(title), width, QColor()};
}

// A navigator of first, last, insert, delete and save over a table.
void navegador(TClientDataSet* t, QToolButton* primeiro, QToolButton* ultimo, QToolButton* inserir,
               QToolButton* excluir, QToolButton* gravar) {
    auto emEdicao = [t] { return t->State() == dsEdit || t->State() == dsInsert; };
    // The table is the context object of these connections, so Qt drops them when it is destroyed
    // and no lambda runs with a dangling t.
    QObject::connect(primeiro, &QToolButton::clicked, t,
                     [t] { runHandler("First", [t] { t->First(); }); });
    QObject::connect(ultimo, &QToolButton::clicked, t,
                     [t] { runHandler("Last", [t] { t->Last(); }); });
    QObject::connect(inserir, &QToolButton::clicked, t,
                     [t] { runHandler("Insert", [t] { t->Insert(); }); });
    // The empty check comes first, so with no rows the user is not asked to confirm a deletion.
    QObject::connect(excluir, &QToolButton::clicked, t, [t] {
        runHandler("Delete", [t] {
            if (!t->IsEmpty() && Confirm(QStringLiteral("Excluir registro?"))) t->Delete();
        });
    });
    // Post runs only with a record open for edit or insert; otherwise the click does nothing. It
    // stores the record in the table, while the quotations file is written by labGravarMoedaClick.
    QObject::connect(gravar, &QToolButton::clicked, t, [t, emEdicao] {
        runHandler("Post", [t, emEdicao] {
            if (emEdicao()) t->Post();
        });
    });
}

}  // namespace

// The tables are created in the initializer list because the body binds them to grids and
// navigators. The widgets exist only after setupUi, so it has to stay ahead of everything else in
// the body.
TFAppPelunor::TFAppPelunor(QWidget* parent)
    : TAppForm(parent),
      ui_(std::make_unique<Ui::TFAppPelunor>()),
      cdsRegra_(tabela(this, "CDSRegra")),
      cdsMoeda_(tabela(this, "CDSMoeda")),
      cdsJSON_(tabela(this, "CDSJSON")),
      cdsVendedor_(tabela(this, "CDSVendedor")),
      cdsPedido_(tabela(this, "CDSPedido")),
      cdsReceber_(tabela(this, "CDSReceber")),
      cdsResultado_(tabela(this, "CDSResultado")),
      cdsDetalhe_(tabela(this, "CDSDetalhe")) {
    ui_->setupUi(this);
    // Digits or nothing: the pattern also accepts an empty field, so code reading eDias must cope
    // with empty text.
    ui_->eDias->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    pDefinirJSON(*cdsJSON_);
    // Rules and quotations get editable grids, as the user maintains them here; the remaining
    // grids are read-only.
    grade(cdsRegra_, ui_->DBGrid1,
          {coluna("ORDEM", "ORDEM", 43), coluna("VALOR_DE", "Valor unitário - de", 105),
           coluna("VALOR_ATE", "Valor unitário - até", 105),
           coluna("PERCENTUAL", "Percentual comissão", 110)},
          false, this);
    grade(cdsMoeda_, ui_->DBGridMoeda, {coluna("DATA", "Data", 70), coluna("VALOR", "Valor", 71)},
          false, this);
    grade(cdsResultado_, ui_->DBGrid3,
          {coluna("VENDEDOR", "Vendedor", 150), coluna("COMISSAO", "Comissão", 80)}, true, this);
    grade(cdsDetalhe_, ui_->DBGrid4,
          {coluna("VENDEDOR", "Vendedor", 100), coluna("PEDIDO", "Pedido", 0),
           coluna("VALOR_PEDIDO", "Valor pedido", 82), coluna("PERCENTUAL", "%Com", 45),
           coluna("COMISSAO", "Comissão", 80), coluna("CLIENTE", "Cliente", 260),
           coluna("OBS", "Observações", 300)},
          true, this);
    // These three grids pass no columns, so grade leaves the model's default ones in place.
    grade(cdsJSON_, ui_->DBGridJSON, {}, true, this);
    grade(cdsPedido_, ui_->DBGridPedido, {}, true, this);
    grade(cdsReceber_, ui_->DBGridReceber, {}, true, this);
    navegador(cdsRegra_, ui_->navRegraPrimeiro, ui_->navRegraUltimo, ui_->navRegraInserir,
              ui_->navRegraExcluir, ui_->navRegraGravar);
    navegador(cdsMoeda_, ui_->navMoedaPrimeiro, ui_->navMoedaUltimo, ui_->navMoedaInserir,
              ui_->navMoedaExcluir, ui_->navMoedaGravar);
    // The search is recursive and so reaches the grids on all tab pages, including those FormShow
    // hides.
    for (QTableView* view : findChildren<QTableView*>())
        view->verticalHeader()->setDefaultSectionSize(22);
    wire();
}

// Defined here because the header only forward-declares Ui::TFAppPelunor, and unique_ptr needs the
// complete type to delete it.
TFAppPelunor::~TFAppPelunor() = default;

void TFAppPelunor::wire() {
    // Adapts linkActivated, which carries the link's target, to handlers without parameters; the
    // target is ignored.
    auto link = [this](QLabel* label, void (TFAppPelunor::*handler)()) {
        connect(label, &QLabel::linkActivated, this, [this, handler] { (this->*handler)(); });
    };
    link(ui_->labCarregar, &TFAppPelunor::labCarregarClick);
    link(ui_->labLerProjetos, &TFAppPelunor::labLerProjetosClick);
    link(ui_->labGravarMoeda, &TFAppPelunor::labGravarMoedaClick);
    link(ui_->labCriarURL, &TFAppPelunor::labCriarURLClick);
    link(ui_->labImportar, &TFAppPelunor::labImportarClick);
    link(ui_->labImprimir, &TFAppPelunor::labImprimirClick);
    link(ui_->Label15, &TFAppPelunor::Label15Click);
    // The first two grids drop the clicked section because their handlers sort by a fixed field.
    // DBGrid3 and DBGrid4 pass it on, as their handlers need to know the column.
    connect(ui_->DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { DBGrid1TitleClick(); });
    connect(ui_->DBGridMoeda->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { DBGridMoedaTitleClick(); });
    connect(ui_->DBGrid3->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { DBGrid3TitleClick(c); });
    connect(ui_->DBGrid4->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { DBGrid4TitleClick(c); });
}

// The flag is needed because aguarde processes pending events in the middle of an action, which
// can deliver another click; that click is dropped, not queued. Hiding the waiting window here
// covers actions that end without doing it themselves. The flag is cleared last and by plain code,
// so this relies on runHandler returning normally.
void TFAppPelunor::acao(const char* name, const std::function<void()>& action) {
    if (ocupado_) return;
    ocupado_ = true;
    runHandler(name, action);
    fecharAguarde();
    ocupado_ = false;
}

// Builds the waiting window on the first call and reuses it afterwards, changing only the text. It
// must run on the GUI thread, within an action started by acao, because it processes events before
// returning.
void TFAppPelunor::aguarde(const QString& texto) {
    if (!F_) {
        // A window of its own, over the report, centred on the desktop.
        F_ = new QWidget(this, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        F_->setObjectName(QStringLiteral("F"));
        F_->setFixedSize(600, 300);
        auto* layout = new QVBoxLayout(F_);
        layout->setContentsMargins(0, 0, 0, 0);
        Borda_ = new QFrame(F_);
        Borda_->setObjectName(QStringLiteral("Borda"));
        // The #Borda selector keeps the yellow background on the frame itself instead of passing
        // it on to the label inside.
        Borda_->setStyleSheet(QStringLiteral("QFrame#Borda { background-color: yellow; }"));
        layout->addWidget(Borda_);
        auto* inside = new QVBoxLayout(Borda_);
        MSG_ = new QLabel(Borda_);
        MSG_->setObjectName(QStringLiteral("MSG"));
        MSG_->setWordWrap(true);
        MSG_->setAlignment(Qt::AlignCenter);
        MSG_->setAttribute(Qt::WA_TranslucentBackground);
        QFont font = MSG_->font();
        font.setBold(true);
        font.setPointSize(11);
        MSG_->setFont(font);
        inside->addWidget(MSG_);
        // Without a primary screen the window keeps its default position. Otherwise its rectangle
        // is centred on the area free of taskbars: for 1920x1040 at the origin the centre is (959,
        // 519), which puts the 600x300 window at (660, 370).
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), F_->size());
            frame.moveCenter(screen->availableGeometry().center());
            F_->move(frame.topLeft());
        }
    }
    MSG_->setText(texto);
    F_->show();
    F_->raise();
    if (onAguarde) onAguarde(texto);
    // The action occupies the GUI thread, so without this call the new text would not be painted
    // until the action ended.
    QCoreApplication::processEvents();
}

// Hides the window without destroying it, so F_ stays set and the next aguarde shows the same one.
// Calling it before any aguarde does nothing.
void TFAppPelunor::fecharAguarde() {
    if (F_) F_->hide();
}

void TFAppPelunor::FormShow() {
    ui_->PC->setCurrentWidget(ui_->TabMoeda);
    ui_->PC->setTabVisible(ui_->PC->indexOf(ui_->TabJSON), false);
    ui_->PC->setTabVisible(ui_->PC->indexOf(ui_->TabPedidos), false);
    ui_->Memo1->clear();
    ui_->mMoeda->clear();
    ui_->eProjeto->clear();
    ui_->ckUpdate->setChecked(true);
    // The default period ends today and starts 30 days earlier: on 31 March it runs from 1 March
    // to 31 March.
    const QDate today = appClock().now().date();
    ui_->eDataINI->setDate(today.addDays(-30));
    ui_->eDataFIM->setDate(today);
    // A file that cannot be read is reported and leaves its table empty;
    // the other one still loads.
    runHandler("pCarregarRegras", [this] { pCarregarRegras(*cdsRegra_, fArquivoRegrasPelunor()); });
    runHandler("pCarregarMoeda", [this] { pCarregarMoeda(*cdsMoeda_, fArquivoMoedaDolar()); });
    ui_->eMoeda->setCurrentIndex(0);
    ui_->eMoeda->setCurrentIndex(fMoedaComissaoIndex(fArquivoRegrasIni()));
}

void TFAppPelunor::FormClose(TCloseAction& action) {
    // Closing under a running action would free what it works on.
    action = ocupado_ ? TCloseAction::caNone : TCloseAction::caFree;
}

// Copies the inputs into a plain structure and gives the processing a set of callbacks for the
// screen, so that it reports progress, log lines and totals without knowing the widgets.
void TFAppPelunor::labCarregarClick() {
    acao("labCarregarClick", [this] {
        TPelunorEntrada e;
        e.codPro = ui_->eCodPro->text();
        e.dias = ui_->eDias->text();
        e.dataIni = ui_->eDataINI->date();
        e.dataFim = ui_->eDataFIM->date();
        // With nothing selected, as FormShow and pLerProjetos leave the combo, the project is
        // passed as an empty string.
        e.projeto = ui_->eProjeto->currentIndex() >= 0 ? ui_->eProjeto->currentText() : QString();
        e.moeda = ui_->eMoeda->currentIndex();
        e.comGerente = ui_->eComGerente->text();
        e.atualizar = ui_->ckUpdate->isChecked();
        TPelunorTela tela;
        tela.aguarde = [this](const QString& t) { aguarde(t); };
        tela.fecharAguarde = [this] { fecharAguarde(); };
        tela.mostrarProcessamento = [this] { ui_->PC->setCurrentWidget(ui_->TabProcessamento); };
        tela.limparRegistro = [this] { ui_->Memo1->clear(); };
        tela.registrar = [this](const QString& l) { ui_->Memo1->appendPlainText(l); };
        tela.totais = [this](const QString& c, const QString& g) {
            ui_->eTotComissao->setText(c);
            ui_->eTotGerente->setText(g);
        };
        // The seven tables have the same type, so the compiler would not notice two of them
        // swapped; their order must match the structure's members.
        TPelunorProcessamento processamento({*cdsRegra_, *cdsMoeda_, *cdsVendedor_, *cdsPedido_,
                                             *cdsReceber_, *cdsResultado_, *cdsDetalhe_},
                                            tela);
        processamento.labCarregarClick(e);
    });
}

void TFAppPelunor::labLerProjetosClick() {
    acao("labLerProjetosClick", [this] { pLerProjetos(); });
}

// Projects that could be read are added even when others failed; the failures are listed in one
// message at the end.
void TFAppPelunor::pLerProjetos() {
    QStringList falhas;
    const QStringList itens = fLerProjetos([this](const QString& t) { aguarde(t); }, falhas);
    ui_->eProjeto->addItems(itens);
    // Hidden before the message, since the waiting window stays on top and could cover it.
    fecharAguarde();
    // Qt selects the first item when items are added to an empty combo; this undoes that, so no
    // project is chosen until the user picks one.
    ui_->eProjeto->setCurrentIndex(-1);
    if (!falhas.isEmpty())
        ShowMessage(QStringLiteral("Não foi possível ler todos os projetos:\n\n") +
                    falhas.join(QLatin1Char('\n')));
}

void TFAppPelunor::labGravarMoedaClick() {
    acao("labGravarMoedaClick", [this] {
        // A row still being edited is posted first, otherwise its changes would not be part of the
        // table when it is saved.
        if (cdsMoeda_->State() == dsEdit || cdsMoeda_->State() == dsInsert) cdsMoeda_->Post();
        pGravarTabela(*cdsMoeda_, fArquivoMoedaDolar());
        ShowMessage(QStringLiteral("Salvo com sucesso"));
    });
}

void TFAppPelunor::labCriarURLClick() {
    acao("labCriarURLClick", [this] {
        ui_->mMoeda->clear();
        const auto url = fCriarURLCotacao(ui_->eDataINI->date(), ui_->eDataFIM->date(),
                                          ui_->eDias->text(), fHostPTAX(fArquivoRegrasIni()));
        // With no URL the action ends here, leaving the memo empty and the clipboard untouched.
        if (!url) return;
        ui_->mMoeda->setPlainText(*url);
        ui_->mMoeda->selectAll();
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(*url);
        ShowMessage(QStringLiteral("Clique no botão OK para copiar a URL criada\n\n") + *url);
        // Emptied because pImportarMoeda reads its input from this same memo, and the URL must not
        // be taken for the reply.
        ui_->mMoeda->clear();
    });
}

void TFAppPelunor::labImportarClick() {
    acao("labImportarClick", [this] { pImportarMoeda(); });
}

void TFAppPelunor::pImportarMoeda() {
    // The zefra:: qualifier is required: inside the class the plain name finds this method, which
    // hides the free function.
    zefra::pImportarMoeda(ui_->mMoeda->toPlainText(), *cdsJSON_, *cdsMoeda_,
                          ui_->eMoeda->currentIndex());
}

// Serves both print links, with gerente telling pImprimirComissao which report to produce. Active
// is tested before IsEmpty because the table may not have been opened yet.
void TFAppPelunor::imprimir(bool gerente) {
    if (!cdsDetalhe_->Active() || cdsDetalhe_->IsEmpty()) {
        ShowMessage(
            QStringLiteral("Não há dados para imprimir. Processe as informações primeiro."));
        return;
    }
    pImprimirComissao(*cdsDetalhe_, gerente);
}

void TFAppPelunor::labImprimirClick() {
    acao("labImprimirClick", [this] { imprimir(false); });
}

void TFAppPelunor::Label15Click() {
    acao("Label15Click", [this] { imprimir(true); });
}

void TFAppPelunor::DBGrid1TitleClick() {
    // Sorts by ORDEM whichever title was clicked.
    acao("DBGrid1TitleClick", [this] { cdsRegra_->setIndexFieldNames(QStringLiteral("ORDEM")); });
}

void TFAppPelunor::DBGridMoedaTitleClick() {
    acao("DBGridMoedaTitleClick",
         [this] { cdsMoeda_->setIndexFieldNames(QStringLiteral("DATA")); });
}

void TFAppPelunor::DBGrid3TitleClick(int column) {
    acao("DBGrid3TitleClick", [this, column] {
        // Before processing, the summary table may be closed, and a title click is then ignored.
        if (cdsResultado_->Active()) DoubleClickTitleGrid(ui_->DBGrid3, column);
    });
}

void TFAppPelunor::DBGrid4TitleClick(int column) {
    acao("DBGrid4TitleClick", [this, column] {
        if (cdsDetalhe_->Active()) DoubleClickTitleGrid(ui_->DBGrid4, column);
    });
}

}  // namespace zefra
