/*
 * Leads the user through a stock movement by enabling one part of the window at a time.
 * pNOVOMovimento opens the options, choosing a type locks them and opens the item entry, Enter or
 * leaving the code field adds a line, and pProcessarMovimentos posts the lines and offers a new
 * movement. The lines live in TMovEstoque, which reports back through onStatus and onCache. Since
 * messages and focus changes can arrive during a search or a posting, pesquisando_ and ocupado()
 * keep a second one from starting.
 */
#include "apps/UAppMovEstoque.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "core/UDM.h"
#include "core/UFuncoes.h"
#include "core/UFuncoesGrid.h"
#include "platform/clock/Clock.h"
#include "platform/dataset/view/DataSetModel.h"
#include "platform/ui/UserInterface.h"
#include "ui_UAppMovEstoque.h"

namespace zefra {

TFAppMovEstoque* FAppMovEstoque = nullptr;

namespace {

// The movement grid: quantities centred.
class MovimentoModel : public DataSetModel {
public:
    using DataSetModel::DataSetModel;
    // Centring goes by position: column 0 is quantidade because it comes first in the setColumns
    // list of the constructor. Moving that column means changing the test here too.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole && index.column() == 0) return int(Qt::AlignCenter);
        return DataSetModel::data(index, role);
    }
};

}  // namespace

TFAppMovEstoque::TFAppMovEstoque(QWidget* parent)
    : TAppForm(parent),
      ui_(std::make_unique<Ui::TFAppMovEstoque>()),
      movimento_(new movestoque::TMovEstoque(this)) {
    ui_->setupUi(this);
    ui_->layoutExecutar->setStretchFactor(ui_->pStatus, 1);
    // Both callbacks are in place before FormShow starts the first movement, so its reports
    // already have somewhere to go.
    movimento_->onStatus = [this](const QString& text) { status(text); };
    movimento_->onCache = [this](int count, const QStringList& lines) {
        ui_->lCache->setText(QString::number(count) + QStringLiteral(" produtos no cache"));
        ui_->Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    };
    // Digits only, but an empty text passes too; pPesquisaProduto gets the raw text and can answer
    // QuantidadeInvalida.
    ui_->eQUANTIDADE->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    auto* model = new MovimentoModel(movimento_->CDSProd(), this);
    model->setReadOnly(true);
    model->setColumns({{QStringLiteral("quantidade"), QStringLiteral("Quantidade"), 80, {}},
                       {QStringLiteral("codigo"), QStringLiteral("Código"), 120, {}},
                       {QStringLiteral("ean"), QStringLiteral("EAN / GTin"), 130, {}},
                       {QStringLiteral("descricao"), QStringLiteral("Descrição"), 300, {}},
                       {QStringLiteral("LOG"), QStringLiteral("LOG"), 300, {}}});
    model->attachView(ui_->DBGrid);
    connect(ui_->DBGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { DoubleClickTitleGrid(ui_->DBGrid, c); });
    // Only the type box locks the options; the location is chosen beside it.
    connect(ui_->cbTipoMOV, &QComboBox::activated, this, [this] { cbTipoMOVChange(); });
    connect(ui_->bConcluir, &QPushButton::clicked, this,
            [this] { runHandler("bConcluirClick", [this] { bConcluirClick(); }); });
    connect(ui_->bNovoMovimento, &QPushButton::clicked, this,
            [this] { runHandler("bNovoMovimentoClick", [this] { bNovoMovimentoClick(); }); });
    // The field's own key and focus events are needed, which its signals do not tell apart well
    // enough: eventFilter looks at the key and at the reason for the focus change.
    ui_->eCODIGO->installEventFilter(this);
}

TFAppMovEstoque::~TFAppMovEstoque() = default;

void TFAppMovEstoque::status(const QString& text) {
    // The status has a strip of its own, so folding it never hides the buttons.
    DM->pMostraMsg(ui_->pStatus, text);
}

void TFAppMovEstoque::FormShow() {
    sizeToScreen();
    ui_->bNovoMovimento->setEnabled(false);
    pNOVOMovimento();
}

void TFAppMovEstoque::FormClose(TCloseAction& action) {
    // While the count is busy the window refuses to close, since the work still reports to its
    // controls.
    action = movimento_->ocupado() ? TCloseAction::caNone : TCloseAction::caFree;
}

bool TFAppMovEstoque::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->eCODIGO) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                runHandler("eCODIGOKeyPress", [this, key] { eCODIGOKeyPress(key); });
                // Enter stops here; passed on, it could also press the dialog's default button.
                // The FocusOut below is passed on, as the field needs it to finish losing the
                // focus.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // A message box or another window taking the focus is no leaving of the field.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
                runHandler("eCODIGOExit", [this] { eCODIGOExit(); });
        }
    }
    return TAppForm::eventFilter(watched, event);
}

// Puts every control back to the start of a movement. The options are enabled before the date
// takes the focus, because a disabled field cannot take it.
void TFAppMovEstoque::pNOVOMovimento() {
    ui_->pComandos->setEnabled(true);
    ui_->gbOpcoes->setEnabled(true);
    ui_->eDataPsq->setDate(appClock().now().date());
    ui_->eDataPsq->setFocus();
    // No type is chosen at the start. The box is connected through activated, which fires only for
    // the user's choice, so this reset does not open the item entry.
    ui_->cbTipoMOV->setCurrentIndex(-1);
    ui_->eQUANTIDADE->setText(QStringLiteral("1"));
    ui_->eCODIGO->clear();
    ui_->pDados->setEnabled(false);
    ui_->gbItens->setEnabled(false);
    ui_->bNovoMovimento->setVisible(false);
    ui_->bConcluir->setEnabled(true);
    movimento_->pNOVOMovimento();
    ui_->cbLocalEstoque->clear();
    // Without a location chosen the ERP books at the account's default one.
    ui_->cbLocalEstoque->addItem(QStringLiteral("(local padrão do Omie)"), qint64(0));
    // Each entry carries its location id as item data, and pProcessarMovimentos reads the id from
    // there, not from the text.
    for (const auto& [descricao, id] : movimento_->fLocais())
        ui_->cbLocalEstoque->addItem(descricao, id);
    ui_->cbLocalEstoque->setCurrentIndex(0);
}

void TFAppMovEstoque::bNovoMovimentoClick() {
    pNOVOMovimento();
}

void TFAppMovEstoque::cbTipoMOVChange() {
    // Both item groups are enabled before the focus moves to the code field inside the entry area.
    ui_->gbItens->setEnabled(true);
    ui_->pDados->setEnabled(true);
    ui_->gbOpcoes->setEnabled(false);
    ui_->eCODIGO->setFocus();
}

void TFAppMovEstoque::eCODIGOExit() {
    // A blank code or a busy count makes leaving the field harmless to the lines: no search
    // starts.
    if (!Empty(ui_->eCODIGO->text()) && !movimento_->ocupado()) pPesquisaProduto();
}

void TFAppMovEstoque::eCODIGOKeyPress(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    if (!Empty(ui_->eCODIGO->text()) && !movimento_->ocupado()) pPesquisaProduto();
    ui_->eCODIGO->setFocus();
    // After a failed search the code is still there and selected, so the next reading replaces it
    // instead of being appended.
    ui_->eCODIGO->selectAll();
}

void TFAppMovEstoque::pPesquisaProduto() {
    // The search's own messages and focus moves can fire eCODIGOExit again; that nested call ends
    // here, and one reading cannot add two lines.
    if (pesquisando_) return;
    pesquisando_ = true;
    // Clears the flag on every way out, an exception included; left set, it would block all later
    // searches.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{pesquisando_};
    const movestoque::Pesquisa r = movimento_->pPesquisaProduto(
        ui_->eCODIGO->text(), ui_->eQUANTIDADE->text(), ui_->ckProdutos->isChecked());
    // Only an added line resets the entry. With quantity 3 and an unknown code, both stay as typed
    // for correction.
    switch (r) {
        case movestoque::Pesquisa::Adicionada:
            ui_->eQUANTIDADE->setText(QStringLiteral("1"));
            ui_->eCODIGO->clear();
            ui_->eCODIGO->setFocus();
            break;
        case movestoque::Pesquisa::NaoEncontrado:
            ui_->eCODIGO->setFocus();
            break;
        case movestoque::Pesquisa::QuantidadeInvalida:
            ui_->eQUANTIDADE->setFocus();
            break;
    }
}

void TFAppMovEstoque::pProdutosCache() {
    movimento_->pProdutosCache();
}

void TFAppMovEstoque::bConcluirClick() {
    // A second press while it posts would post every line again.
    ui_->bConcluir->setEnabled(false);
    pProcessarMovimentos();
}

void TFAppMovEstoque::pProcessarMovimentos() {
    // The index is compared with the enum value, so the order of the box's items must match the
    // enum. Any other index counts as tmEntrada.
    const auto tipo = ui_->cbTipoMOV->currentIndex() == movestoque::tmSaida ? movestoque::tmSaida
                                                                            : movestoque::tmEntrada;
    movimento_->pProcessarMovimentos(tipo, ui_->eDataPsq->date(),
                                     ui_->cbLocalEstoque->currentData().toLongLong());
    // DESTROY is a command that folds the strip, not a text to show.
    status(QStringLiteral("DESTROY"));
    ui_->DBGrid->setFocus();
    ui_->bConcluir->setEnabled(false);
    ui_->gbItens->setEnabled(false);
    // Shown and enabled before it takes the focus, which a hidden or disabled button cannot hold.
    ui_->bNovoMovimento->setVisible(true);
    ui_->bNovoMovimento->setEnabled(true);
    ui_->bNovoMovimento->setFocus();
    // Comes last, so the window is already in its final state while the message waits.
    ShowMessage(QStringLiteral("Processamento Concluído"));
}

}  // namespace zefra
