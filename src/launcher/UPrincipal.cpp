/*
 * Runs the launcher window, where a chosen account becomes current and a chosen module opens. The
 * constructor fills the module list and wires clicks to handlers; FormShow, run when the program
 * shows the window, loads the accounts. An account click leads to CarregaAPP, which makes the
 * account current, reconnects the data and fills the labels, while a module click hands the
 * launcher to that module's open function. Desktop actions such as quitting or opening a page go
 * through hooks_, and sClipboard carries a grid cell's text from DBGrid2CellClick to the copy
 * menu.
 */
#include "launcher/UPrincipal.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>

#include "apps/UAppImportarOS.h"
#include "core/UDMGlobals.h"
#include "launcher/LauncherLogic.h"
#include "launcher/LauncherModules.h"
#include "launcher/RadioGroup.h"
#include "platform/clock/Clock.h"
#include "platform/os/Os.h"
#include "platform/regional/Regional.h"
#include "ui_UPrincipal.h"

namespace zefra {

QString sClipboard;
TFPrincipal* FPrincipal = nullptr;

LauncherHooks defaultLauncherHooks() {
    LauncherHooks hooks;
    // Queued, so the program ends once the message loop runs, as the start-up
    // check expects.
    hooks.terminate = [] {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    hooks.trimMemory = [] { trimWorkingSet(); };
    hooks.openAddress = [](const QString& address) { return shellOpen(address); };
    return hooks;
}

namespace {

// The account list is set in the desktop's fixed-pitch font, so the names line up.
QFont accountListFont() {
    // The system's fixed font can still resolve to a proportional one, so QFontInfo asks what was
    // really matched. In that case named families are tried in order, the generic one last.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFont();
        font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                          QStringLiteral("Noto Sans Mono"), QStringLiteral("Consolas"),
                          QStringLiteral("Courier New"), QStringLiteral("monospace")});
    }
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    return font;
}

}  // namespace

TFPrincipal::TFPrincipal(LauncherData& data, LauncherHooks hooks, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::TFPrincipal>()),
      data_(data),
      hooks_(std::move(hooks)) {
    ui_->setupUi(this);
    // Fixed single border, system menu and minimise button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(727, 465);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    ui_->ListAPP->setFont(accountListFont());
    // Items follow the order of launcherModules(), because rgModuloClick uses the item's index to
    // pick the module.
    for (const LauncherModule& module : launcherModules()) ui_->rgModulo->addItem(module.caption);
    // Regular weight under the bold caption, so the longest caption fits.
    QFont itemFont = ui_->rgModulo->font();
    itemFont.setBold(false);
    for (int i = 0; i < ui_->rgModulo->count(); ++i) ui_->rgModulo->button(i)->setFont(itemFont);
    ui_->labCNPJ->setStyleSheet(QStringLiteral("font-size: 13px;"));

    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    popupMenu_->addAction(ui_->Copiar1);
    connect(ui_->Copiar1, &QAction::triggered, this, [this] { Copiar1Click(); });

    connect(ui_->ListAPP, &RadioGroup::clicked, this,
            [this] { runHandler("ListAPPClick", [this] { ListAPPClick(); }); });
    connect(ui_->rgModulo, &RadioGroup::clicked, this, [this] { rgModuloClick(); });
    // A QLabel has no signal for a plain click, so eventFilter watches its mouse events.
    ui_->labTermos->installEventFilter(this);

    FormCreate();
}

// FormDestroy runs while ui_ and hooks_ still exist, since members are destroyed after this body.
TFPrincipal::~TFPrincipal() {
    runHandler("FormDestroy", [this] { FormDestroy(); });
}

RadioGroup* TFPrincipal::ListAPP() const {
    return ui_->ListAPP;
}
RadioGroup* TFPrincipal::rgModulo() const {
    return ui_->rgModulo;
}
QScrollArea* TFPrincipal::ScrollBox1() const {
    return ui_->ScrollBox1;
}
QFrame* TFPrincipal::pDados() const {
    return ui_->pDados;
}
QLabel* TFPrincipal::labCNPJ() const {
    return ui_->labCNPJ;
}
QLabel* TFPrincipal::labDB() const {
    return ui_->labDB;
}
QLabel* TFPrincipal::labTermos() const {
    return ui_->labTermos;
}

bool TFPrincipal::hasSelectedAccount() const {
    return ui_->ListAPP->itemIndex() >= 0;
}

void TFPrincipal::FormCreate() {}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. They stop here, so the accounts are not reloaded and the window is not moved back to
// the centre.
void TFPrincipal::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    centreOnDesktop();
    runHandler("FormShow", [this] { FormShow(); });
}

// Works on the frame, title bar included, and on the screen area that panels leave free. Without a
// screen the window stays where it is.
void TFPrincipal::centreOnDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

// Puts the window in its state without an account before the list is loaded. The order matters:
// CarregaListaAPP may select a lone account at once, which shows pDados again.
void TFPrincipal::FormShow() {
    setWindowTitle(QStringLiteral("Tavmor Tecnologia e Serviços"));
    ui_->pDados->hide();
    ui_->labDB->clear();
    ui_->labCNPJ->setToolTip(QString());
    if (!launcher::shortDateFormatValid(regional().shortDateFormat)) {
        ShowMessage(launcher::shortDateFormatMessage());
        // The list is still filled; the program ends when the message loop runs.
        if (hooks_.terminate) hooks_.terminate();
    }
    CarregaListaAPP();
}

void TFPrincipal::setListHeight(int height) {
    RadioGroup* list = ui_->ListAPP;
    list->resize(list->width(), height);
    // The scroll box scrolls the list once it grows past its own height.
    ui_->ScrollBoxContents->resize(list->x() + list->width() + 3, list->y() + height + 3);
}

void TFPrincipal::CarregaListaAPP() {
    ui_->labCNPJ->clear();
    RadioGroup* list = ui_->ListAPP;
    list->beginUpdate();
    try {
        list->clearItems();
        if (data_.accountsOpen())
            for (const AccountRow& row : data_.accounts())
                list->addItem(launcher::accountItem(row));
    } catch (...) {
        // The list keeps the rows added before the failure, so it is sized for them and the update
        // is ended; without endUpdate later items would get no layout.
        setListHeight(launcher::accountListHeight(list->count()));
        list->endUpdate();
        throw;
    }
    setListHeight(launcher::accountListHeight(list->count()));
    list->endUpdate();
    if (list->count() == 1)
        list->setItemIndex(0);  // fires the click: a single account is current at once
}

void TFPrincipal::ListAPPClick() {
    CarregaAPP();
}

void TFPrincipal::cbListaAPPChange() {
    CarregaAPP();
}

// Reads the selection itself, so a click and cbListaAPPChange have the same effect. The old hint
// is cleared first: if makeAccountCurrent throws, no hint of the former account remains.
void TFPrincipal::CarregaAPP() {
    const int index = ui_->ListAPP->itemIndex();
    if (index < 0) return;
    ui_->pDados->show();
    ui_->labCNPJ->setToolTip(QString());
    const QString item = ui_->ListAPP->item(index);
    const QString hint = launcher::makeAccountCurrent(
        item, data_.accounts(), [this](const AccountRow& row) { return data_.revealSecret(row); });
    ui_->labCNPJ->setToolTip(hint);
    ui_->labCNPJ->setText(pubAPP_CNPJ);
    // repaint() draws at once, so the new account is visible while reconnect() runs. The database
    // name is read after reconnecting.
    repaint();
    data_.reconnect();
    ui_->labDB->setText(data_.databaseName());
}

// Index -1 means that nothing is marked and opens nothing, so unmarking the list at the end cannot
// open a module.
void TFPrincipal::rgModuloClick() {
    const int index = ui_->rgModulo->itemIndex();
    const std::vector<LauncherModule>& modules = launcherModules();
    if (index >= 0 && index < int(modules.size()))
        runHandler("rgModuloClick", [&] { modules[std::size_t(index)].open(*this); });
    // No module stays marked, so the same one can be chosen again.
    ui_->rgModulo->setItemIndex(-1);
}

// The true makes a selected account compulsory: without one ChamaForms shows a message and creates
// no window.
void TFPrincipal::butXLSimportarClick() {
    runHandler("butXLSimportarClick", [this] { ChamaForms(FAppImportarOS, true); });
}

void TFPrincipal::TrimAppMemorySize() {
    try {
        if (hooks_.trimMemory) hooks_.trimMemory();
    } catch (...) {
        // Trimming is only a courtesy to the rest of the machine.
    }
}

// destroyed_ makes a second call do nothing, so a direct call followed by the destructor shows the
// reminder at most once.
void TFPrincipal::FormDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (launcher::backupReminderDue(appClock().now()))
        ShowMessage(launcher::backupReminderMessage(pubPATH));
    // The app windows are owned and freed by ChamaForms; child widgets go with
    // the launcher itself.
}

void TFPrincipal::labTermosClick() {
    const QString address = launcher::termsOfUseAddress();
    // The address comes from a settings file: only a web page is opened,
    // never a program or a local file.
    if (!launcher::termsOfUseAddressValid(address)) {
        ShowMessage(QStringLiteral("O endereço dos termos de uso não é uma página https válida: ") +
                    address);
        return;
    }
    // A missing hook and one that returns false end in the same message. The empty function is
    // tested first, as calling it would throw.
    if (!hooks_.openAddress || !hooks_.openAddress(address))
        ShowMessage(QStringLiteral("Não foi possível abrir a página ") + address);
}

void TFPrincipal::Copiar1Click() {
    QGuiApplication::clipboard()->setText(sClipboard);
}

// An absent value leaves sClipboard as it was, so copying then yields the last text that was
// given.
void TFPrincipal::DBGrid2CellClick(const std::optional<QString>& fieldText) {
    if (fieldText) sClipboard = *fieldText;
}

void TFPrincipal::DefaultFormClose(TCloseAction& action) {
    action = TCloseAction::caFree;
}

// A click counts when the left button is released inside the label, so dragging off it first
// cancels. Returning true stops the event here; others go on to the base class.
bool TFPrincipal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->labTermos && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            ui_->labTermos->rect().contains(mouse->position().toPoint())) {
            runHandler("labTermosClick", [this] { labTermosClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zefra
