/*
 * Turns the form's choices into one export run and shows its log and three tables as it goes. A
 * click gathers the controls into a TParametrosIMS, which fValidar either refuses, naming the
 * field to focus, or lets through to the export. Log lines come back through pLog, which pumps the
 * event loop, so clicks and close requests can arrive in the middle of a run. rodando_ is the
 * state that makes bPesquisarClick and FormClose turn them away.
 */
#include "apps/UAppIMS.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QRegularExpressionValidator>

#include "apps/AppSettings.h"
#include "apps/IMSGlobals.h"
#include "platform/clock/Clock.h"
#include "platform/dataset/view/DataSetModel.h"
#include "platform/ui/UserInterface.h"
#include "ui_UAppIMS.h"

namespace zefra {

TFAppIMS* FAppIMS = nullptr;

namespace {

// Binds one export table to a view, read-only on both sides: the model is set so and the view
// opens no editor. The model is a child of owner, so nobody deletes it by hand.
DataSetModel* grade(TClientDataSet& table, QTableView* view, QObject* owner) {
    auto* model = new DataSetModel(&table, owner);
    model->setReadOnly(true);
    model->attachView(view);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setDefaultSectionSize(100);
    return model;
}

}  // namespace

TFAppIMS::TFAppIMS(QWidget* parent)
    : TAppForm(parent),
      ui_(std::make_unique<Ui::TFAppIMS>()),
      exportacao_(sEmpRazao, sEmpCNPJ, [this](const QString& linha) { pLog(linha); }) {
    ui_->setupUi(this);
    // Accepts zero to four digits. An empty or short code can therefore still be in the field at
    // the click, and fValidar is what judges it.
    ui_->eCodIMS->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), this));
    ui_->eFlag->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d?")), this));
    TTabelasIMS& t = exportacao_.tabelas();
    DArqC = grade(t.ArqC, ui_->DBGrid1, this);
    DArqP = grade(t.ArqP, ui_->DBGrid2, this);
    DArqV = grade(t.ArqV, ui_->DBGrid3, this);
    connect(ui_->bPesquisar, &QPushButton::clicked, this, [this] { bPesquisarClick(); });
    connect(ui_->butPasta, &QPushButton::clicked, this,
            [this] { runHandler("butPastaClick", [this] { butPastaClick(); }); });
    connect(ui_->ePasta, &QLineEdit::textChanged, this, [this] { ePastaChange(); });
}

TFAppIMS::~TFAppIMS() = default;

void TFAppIMS::FormShow() {
    ui_->PC->setCurrentWidget(ui_->TabSheet1);
    sEmpRazao = QString(30, QLatin1Char(' '));
    sEmpCNPJ = QString(14, QLatin1Char(' '));
    ui_->eCodIMS->clear();
    ui_->eFlag->clear();
    // The clock is read once, so both ends of the period are the same day even when the window
    // opens at midnight.
    const QDate today = appClock().now().date();
    ui_->eDataIni->setDate(today);
    ui_->eDataFim->setDate(today);
    ui_->mLog->clear();
    // A folder that does not exist leaves the choice as it was.
    const QString pasta = fPastaPadraoIMS();
    // A changed text fires ePastaChange, which handles pending events before FormShow goes on.
    if (QDir(pasta).exists()) ui_->ePasta->setText(QDir::toNativeSeparators(pasta));
    ui_->eCodIMS->setFocus();
}

void TFAppIMS::FormClose(TCloseAction& action) {
    // The run has the window's tables and log in hand: it keeps the window.
    action = rodando_ ? TCloseAction::caNone : TCloseAction::caFree;
}

TParametrosIMS TFAppIMS::parametros() const {
    TParametrosIMS p;
    p.codIMS = ui_->eCodIMS->text();
    p.flag = ui_->eFlag->text();
    p.dataIni = ui_->eDataIni->date();
    p.dataFim = ui_->eDataFim->date();
    // The field shows the platform's separators while the export gets forward slashes: on Windows
    // C:\ims\out is passed as C:/ims/out.
    p.pasta = QDir::fromNativeSeparators(ui_->ePasta->text());
    return p;
}

void TFAppIMS::bPesquisarClick() {
    if (rodando_) return;
    // A copy taken before any event is pumped, so edits made during the run do not reach it.
    const TParametrosIMS p = parametros();
    if (const auto recusa = TExportacaoIMS::fValidar(p)) {
        ShowMessage(recusa->mensagem);
        switch (recusa->campo) {
            case TExportacaoIMS::TCampoIMS::DataIni:
                ui_->eDataIni->setFocus();
                break;
            case TExportacaoIMS::TCampoIMS::CodIMS:
                ui_->eCodIMS->setFocus();
                break;
            case TExportacaoIMS::TCampoIMS::Flag:
                ui_->eFlag->setFocus();
                break;
            case TExportacaoIMS::TCampoIMS::Pasta:
                ui_->butPasta->setFocus();
                break;
        }
        return;
    }
    // From here on a click or a close waits for the end: the window's events
    // run while the export works.
    rodando_ = true;
    ui_->bPesquisar->setEnabled(false);
    ui_->ePasta->repaint();
    QCoreApplication::processEvents();
    ui_->mLog->clear();
    // Only the export runs inside runHandler, so the two lines after it give the button and the
    // flag back once it returns.
    runHandler("bPesquisarClick", [&] { exportacao_.bPesquisar(p); });
    ui_->bPesquisar->setEnabled(true);
    rodando_ = false;
}

void TFAppIMS::ePastaChange() {
    ui_->ePasta->repaint();
    QCoreApplication::processEvents();
}

void TFAppIMS::butPastaClick() {
    const QString pasta =
        ui().selectFolder(QStringLiteral("Salvar arquivos na pasta"), ui_->ePasta->text());
    if (!pasta.isEmpty()) ui_->ePasta->setText(QDir::toNativeSeparators(pasta));
}

void TFAppIMS::pLog(const QString& linha) {
    ui_->mLog->appendPlainText(linha);
    // The log repaints while the run goes on.
    QCoreApplication::processEvents();
}

}  // namespace zefra
