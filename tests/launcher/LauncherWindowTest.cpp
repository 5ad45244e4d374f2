/*
 * Drives the launcher window as a user would and watches what it does to the program-wide
 * variables, the dialogs and the module windows. Most tests use fake account data and recorded
 * hooks, so ending the program, trimming memory or opening an address is merely noted; the last
 * fixture puts the window on the real data module. Module windows are modal, so a callback is
 * registered with whenModalShown before the click that opens one, and the checks after the click
 * see the state once that window is gone. The clock is a fake one, because closing the launcher
 * can bring up a reminder that depends on day and hour.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "LauncherTestSupport.h"
#include "apps/UAppColetor.h"
#include "apps/UAppIMS.h"
#include "apps/UAppImportarOS.h"
#include "apps/UAppMovEstoque.h"
#include "apps/UAppPacking.h"
#include "apps/UAppPelunor.h"
#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"
#include "erpsim/soap/SoapSimServer.h"
#include "labels/app/UAppEtiqNovo.h"
#include "launcher/LauncherLogic.h"
#include "launcher/RadioGroup.h"
#include "platform/clock/Clock.h"
#include "platform/regional/Regional.h"
#include "platform/soap/SoapPoster.h"
#include "support/FakeClock.h"
#include "support/RecordingUserInterface.h"
#include "support/ScopedErpEndpoint.h"
#include "support/TestSupport.h"

using namespace zefra;
using zefra::test::account;
using zefra::test::FakeLauncherData;
using zefra::test::RecordedHooks;
using zefra::test::whenModalShown;

namespace {

// Shown when a module or the import is asked for while no account is current; both fixtures
// compare against it.
const QString kSelecione = QStringLiteral("Selecione um aplicativo antes de prosseguir");

// Holds all that a launcher window depends on: a program folder, fake accounts, recorded hooks, a
// fixed clock and captured dialogs. Tests fill data before calling shown(), because the list is
// built when the window comes up.
class Launcher : public ::testing::Test {
protected:
    void SetUp() override {
        pubPATH = folder.path();
        // Derived from pubPATH, so it has to be set after it.
        pubARQ_CONFIG = pubPATH + QStringLiteral("CONFIG_APPS.ini");
        pubAPP_CODIGO = pubAPP_KEY = pubAPP_SECRET = pubAPP_CNPJ = pubAPP_NOME = pubLOGO =
            QString();
        // The apps' windows use the data module's shared datasets.
        dm = std::make_unique<TDM>();
        DM = dm.get();
    }
    void TearDown() override {
        // The global pointer is cleared before the object goes, so DM never points to a destroyed
        // module.
        DM = nullptr;
        dm.reset();
        pubPATH.clear();
    }

    // The launcher as the program shows it.
    std::unique_ptr<TFPrincipal> shown() {
        // The window works on the fixture's own data object, and the hooks write into the
        // fixture's counters. It must therefore not outlive the fixture; each test keeps it in a
        // local variable, which ends before TearDown.
        auto window = std::make_unique<TFPrincipal>(data, hooks.hooks());
        window->show();
        return window;
    }

    // Clicks the real radio button, so the test passes through the same signals as a user's click.
    // The index is the position in the Módulos group, from 0 for Etiqueta to 5 for Comissão
    // Pelunor.
    void clickModule(TFPrincipal& window, int index) { window.rgModulo()->button(index)->click(); }
    // A billing stage stored for the account, so that the packing window
    // opens on its work page instead of asking the ERP for the stages.
    void packingConfigured(const QString& key) {
        fGravarINI(pubARQ_CONFIG, key, QStringLiteral("PACK_NOVA_ETAPA_PEDIDO"),
                   QStringLiteral("50 CONFERIDO"));
    }

    zefra::test::TestProgramFolder folder;
    FakeLauncherData data;
    RecordedHooks hooks;
    // Neither the day nor the hour is due for the backup reminder, so closing a window adds no
    // unexpected message to dialogs.
    FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(10, 0))};  // a Tuesday
    // Takes the clock declared above, so the two must stay in this order: members are built from
    // top to bottom and destroyed in reverse.
    ScopedClock scopedClock{clock};
    ScopedRecordingUi dialogs;
    std::unique_ptr<TDM> dm;
};

}  // namespace

TEST_F(Launcher, FormMatchesTheDesign) {
    auto window = shown();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavmor Tecnologia e Serviços"));
    EXPECT_EQ(window->size(), QSize(727, 465));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->ScrollBox1()->geometry(), QRect(8, 10, 383, 332));
    EXPECT_EQ(window->ListAPP()->pos(), QPoint(3, 13));
    EXPECT_EQ(window->ListAPP()->width(), 353);
    // Accepts either the requested font or the one the system really chose, since the substitute
    // for a missing font can lack the flag on one side. The key is placed by counting characters,
    // so the padding lines up only in a fixed-width font.
    EXPECT_TRUE(window->ListAPP()->font().fixedPitch() ||
                QFontInfo(window->ListAPP()->font()).fixedPitch());
    EXPECT_EQ(window->rgModulo()->geometry(), QRect(397, 18, 317, 194));
    EXPECT_EQ(window->rgModulo()->title(), QStringLiteral("Módulos"));
    EXPECT_TRUE(window->rgModulo()->font().bold());
    EXPECT_EQ(window->rgModulo()->items(),
              QStringList({QStringLiteral("Etiqueta"),
                           QStringLiteral("Conferencia de Pedidos (Packing/Picking)"),
                           QStringLiteral("Conferência de Estoque (via coletor de dados)"),
                           QStringLiteral("Movimentar Estoque"), QStringLiteral("Arquivo IMS"),
                           QStringLiteral("Comissão Pelunor")}));
    // -1 means that nothing is selected; the group starts this way and returns to it after each
    // module.
    EXPECT_EQ(window->rgModulo()->itemIndex(), -1);
    EXPECT_EQ(window->pDados()->height(), 94);
    EXPECT_EQ(window->labTermos()->text(), QStringLiteral("Termos de uso"));
    // Every module caption fits its row.
    for (int i = 0; i < window->rgModulo()->count(); ++i) {
        QRadioButton* b = window->rgModulo()->button(i);
        // A button narrower than its size hint would cut the caption.
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    }
    // Checked with ASSERT, as the lines below dereference the menu and its first action.
    ASSERT_NE(window->PopupMenu1(), nullptr);
    ASSERT_EQ(window->PopupMenu1()->actions().size(), 1);
    EXPECT_EQ(window->PopupMenu1()->actions()[0]->text(), QStringLiteral("Copiar"));
}

TEST_F(Launcher, NoAccountsAnyModuleAsksForOne) {
    auto window = shown();
    EXPECT_EQ(window->ListAPP()->count(), 0);
    EXPECT_EQ(window->ListAPP()->height(), 35);
    EXPECT_FALSE(window->pDados()->isVisible());
    for (int i = 0; i < 6; ++i) {
        // Emptied for each module, so that exactly one message per click is proved.
        dialogs.clear();
        clickModule(*window, i);
        EXPECT_EQ(dialogs.messages(), QStringList({kSelecione})) << i;
        // The selection is taken back even after a refusal; a button left checked would not react
        // to a second click on it.
        EXPECT_EQ(window->rgModulo()->itemIndex(), -1);
    }
    dialogs.clear();
    window->butXLSimportarClick();
    EXPECT_EQ(dialogs.messages(), QStringList({kSelecione}));
    // No window was opened and no account chosen, so memory was not trimmed and the database not
    // reconnected.
    EXPECT_EQ(hooks.trims, 0);
    EXPECT_EQ(data.reconnects, 0);
}

TEST_F(Launcher, ClosedAccountDatasetListsNothing) {
    data.rows = {account(QStringLiteral("LOJA"), QStringLiteral("1"))};
    // A row exists, so the empty list can come only from the closed dataset and not from missing
    // data.
    data.open = false;
    auto window = shown();
    EXPECT_EQ(window->ListAPP()->count(), 0);
    EXPECT_TRUE(pubAPP_KEY.isEmpty());
}

TEST_F(Launcher, SingleAccountIsCurrentWithoutAClick) {
    data.rows = {account(QStringLiteral("LOJA CENTRO"), QStringLiteral("3812"),
                         QStringLiteral("11.222.333/0001-81"))};
    auto window = shown();
    EXPECT_EQ(window->ListAPP()->count(), 1);
    // With just one account there is nothing to choose: the window selects it by itself, and that
    // goes through the whole selection, including one reconnect.
    EXPECT_EQ(window->ListAPP()->itemIndex(), 0);
    EXPECT_EQ(window->ListAPP()->height(), 35);
    EXPECT_EQ(pubAPP_KEY, QStringLiteral("3812"));
    // The stored name is in capitals; the global receives it with initial capitals, and window
    // titles use that form.
    EXPECT_EQ(pubAPP_NOME, QStringLiteral("Loja Centro"));
    EXPECT_EQ(data.reconnects, 1);
    EXPECT_TRUE(window->pDados()->isVisible());
    EXPECT_EQ(window->labDB()->text(), QStringLiteral("/zefra/ZFdados.dat"));
    EXPECT_EQ(window->labCNPJ()->text(), QStringLiteral("11.222.333/0001-81"));
    // The tooltip is the hint returned by makeAccountCurrent. account() builds the address from
    // the lower-case name, which explains the blank in it.
    EXPECT_EQ(window->labCNPJ()->toolTip(), QStringLiteral("loja centro@exemplo.com.br"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Launcher, FourAccountsMakeTheList119HighAndAClickSelects) {
    for (int i = 1; i <= 4; ++i)
        data.rows.push_back(account(QStringLiteral("CONTA %1").arg(i), QStringLiteral("K%1").arg(i),
                                    QStringLiteral("0%1").arg(i)));
    auto window = shown();
    // 35 + 3 x 28 = 119. With more than one account nothing is preselected, so there is no current
    // key, no details panel and no reconnect yet.
    EXPECT_EQ(window->ListAPP()->height(), 119);
    EXPECT_EQ(window->ListAPP()->itemIndex(), -1);
    EXPECT_FALSE(window->pDados()->isVisible());
    EXPECT_EQ(data.reconnects, 0);
    EXPECT_TRUE(data.revealed.isEmpty()) << "no secret is deciphered before its account is used";
    // The name shows; the key rides past the visible part of the item.
    EXPECT_EQ(window->ListAPP()->item(2), launcher::accountItem(data.rows[2]));
    QRadioButton* third = window->ListAPP()->button(2);
    // The first 101 characters are the padded name and the first character of the key. If they are
    // already wider than the button, the key lies wholly outside the visible part.
    EXPECT_LT(third->width(), third->fontMetrics().horizontalAdvance(third->text().left(101)));

    QTest::mouseClick(third, Qt::LeftButton);
    EXPECT_EQ(pubAPP_KEY, QStringLiteral("K3"));
    EXPECT_EQ(pubAPP_SECRET, QStringLiteral("segredo-K3"));
    // One click reveals one secret, that of the chosen account.
    EXPECT_EQ(data.revealed, QStringList({"K3"}));
    EXPECT_EQ(window->labCNPJ()->text(), QStringLiteral("03"));
    EXPECT_TRUE(window->pDados()->isVisible());
    EXPECT_EQ(data.reconnects, 1);
    // Another account replaces it and reconnects again.
    window->ListAPP()->setItemIndex(0);
    EXPECT_EQ(pubAPP_KEY, QStringLiteral("K1"));
    EXPECT_EQ(data.reconnects, 2);
}

TEST_F(Launcher, ManyAccountsScroll) {
    for (int i = 1; i <= 15; ++i)
        data.rows.push_back(
            account(QStringLiteral("CONTA %1").arg(i), QStringLiteral("K%1").arg(i)));
    auto window = shown();
    // 35 + 28 x 14 = 427, more than the 332 of the scroll box around the list, so the scroll bar
    // must have a range.
    EXPECT_EQ(window->ListAPP()->height(), 35 + 28 * 14);
    EXPECT_GT(window->ScrollBox1()->verticalScrollBar()->maximum(), 0);
}

TEST_F(Launcher, ShortDateFormatWithoutFourDigitYearEndsTheProgram) {
    data.rows = {account(QStringLiteral("LOJA"), QStringLiteral("3812"))};
    const std::pair<const char*, bool> cases[] = {
        {"dd/MM/yyyy", true}, {"dd/MM/yy", false}, {"dd/MM/YYYY", false}};
    for (auto [format, valid] : cases) {
        // Starts from the Brazilian settings and changes the short date format alone, so a refusal
        // can have no other cause.
        FormatSettings settings = FormatSettings::brazilian();
        settings.shortDateFormat = QString::fromUtf8(format);
        // Has to be in force before the window is built, because the window checks the format as
        // it comes up. It ends with each pass of the loop.
        ScopedRegional regional(settings);
        dialogs.clear();
        hooks.terminations = 0;
        // Cleared in each pass, so the key found at the end was set by this window and not by the
        // one before.
        pubAPP_KEY.clear();
        auto window = shown();
        if (valid) {
            EXPECT_TRUE(dialogs.messages().isEmpty()) << format;
            EXPECT_EQ(hooks.terminations, 0) << format;
        } else {
            EXPECT_EQ(dialogs.messages(), QStringList({launcher::shortDateFormatMessage()}))
                << format;
            // The hook only counts, so here the window carries on after asking to end the program,
            // and the checks below can see the rest of its start.
            EXPECT_EQ(hooks.terminations, 1) << format;
        }
        // The list is filled and the single account made current either way.
        EXPECT_EQ(window->ListAPP()->count(), 1) << format;
        EXPECT_EQ(pubAPP_KEY, QStringLiteral("3812")) << format;
    }
}

TEST_F(Launcher, BackupReminderOnCloseMondayFrom16h) {
    const QDate monday(2026, 12, 14);
    const std::pair<QTime, bool> cases[] = {{QTime(15, 59), false}, {QTime(16, 0), true}};
    for (auto [time, reminded] : cases) {
        // The clock is moved before the window exists; the same Monday is tried one minute before
        // the limit and at the limit.
        clock.setNow(QDateTime(monday, time));
        dialogs.clear();
        // Shows the window and destroys it at once, so that dialogs holds what the launcher says
        // on its way out.
        shown().reset();
        if (reminded)
            EXPECT_EQ(dialogs.messages(), QStringList({launcher::backupReminderMessage(pubPATH)}));
        else
            EXPECT_TRUE(dialogs.messages().isEmpty()) << time.toString().toStdString();
    }
}

TEST_F(Launcher, PackingVariableHoldsTheWindowOnlyWhileItExists) {
    data.rows = {account(QStringLiteral("LOJA"), QStringLiteral("3812"))};
    packingConfigured(QStringLiteral("3812"));
    auto window = shown();
    // The second pass shows that the first left nothing behind: the button can be clicked again
    // and the variable receives the new window.
    for (int run = 1; run <= 2; ++run) {  // the same module twice in a row
        bool seen = false;
        // Must be registered before the click, because clickModule returns only when the modal
        // window has closed.
        whenModalShown([&](QWidget* modal) {
            seen = true;
            EXPECT_EQ(modal, FAppPacking);
            // Loja is the current account's name after its change to initial capitals.
            EXPECT_EQ(modal->windowTitle(), QStringLiteral("Picking Loja"));
            EXPECT_TRUE(modal->isModal());
        });
        clickModule(*window, 1);
        EXPECT_TRUE(seen) << run;
        EXPECT_EQ(FAppPacking, nullptr) << run;
        EXPECT_EQ(window->rgModulo()->itemIndex(), -1) << run;
        // Memory is trimmed once per opened window, so the total equals the number of runs.
        EXPECT_EQ(hooks.trims, run);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Launcher, EveryModuleOpensItsWindow) {
    // The stock movement asks the ERP for the stock locations when it opens.
    erpsim::SoapSimServer erp;
    // Sends the ERP calls of this test to the local simulator and supplies the CA file that its
    // HTTPS certificate needs.
    test::ScopedErpEndpoint endpoint(erp.server().baseAddress(), erpsim::ErpSimulator::caFile());
    // These must match what account() gives for the key 3812, whose secret is "segredo-" plus the
    // key; otherwise the simulator would be asked with other credentials.
    erp.soap().setCredentials(QStringLiteral("3812"), QStringLiteral("segredo-3812"));
    data.rows = {account(QStringLiteral("LOJA"), QStringLiteral("3812"))};
    packingConfigured(QStringLiteral("3812"));
    auto window = shown();
    struct Case {
        int index;
        QString caption;
        // A function and not a pointer value: the variable is null when the table is built, holds
        // the window while it is open and is null again afterwards, so it has to be read anew each
        // time.
        std::function<QWidget*()> variable;
    };
    const Case cases[] = {
        {0, QStringLiteral("Impressão de Etiquetas"), [] { return FAppEtiqNovo; }},
        {1, QStringLiteral("Picking Loja"), [] { return FAppPacking; }},
        {2, QStringLiteral("Coletor de Dados"), [] { return FAppColetor; }},
        {3, QStringLiteral("Movimento de Estoque"), [] { return FAppMovEstoque; }},
        {4, QStringLiteral("IMS"), [] { return FAppIMS; }},
        {5, QStringLiteral("Pelunor"), [] { return FAppPelunor; }},
    };
    for (const Case& c : cases) {
        // Caption and pointer are copied out of the callback, as the window no longer exists after
        // the click. Were no window to open, they would stay empty and null and the checks below
        // would fail.
        QString caption;
        QWidget* held = nullptr;
        whenModalShown([&](QWidget* modal) {
            caption = modal->windowTitle();
            held = c.variable();
            EXPECT_EQ(held, modal);
            // Sizeable, with system menu and minimise button, no maximise.
            EXPECT_TRUE(modal->windowFlags() & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(modal->windowFlags() & Qt::WindowMaximizeButtonHint);
        });
        clickModule(*window, c.index);
        EXPECT_EQ(caption, c.caption) << c.index;
        EXPECT_NE(held, nullptr) << c.index;
        EXPECT_EQ(c.variable(), nullptr) << c.index;
    }
    // One trim for each of the six modules.
    EXPECT_EQ(hooks.trims, 6);

    // The service-order import has its own opener.
    QString caption;
    whenModalShown([&](QWidget* modal) {
        EXPECT_EQ(modal, FAppImportarOS);
        caption = modal->windowTitle();
    });
    window->butXLSimportarClick();
    EXPECT_EQ(caption, QStringLiteral("Importar OS"));
    EXPECT_EQ(FAppImportarOS, nullptr);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    // The connection still leads to the simulator, which ends with this test, so it is closed
    // before later tests can pick it up.
    soap::closeSoapConnection();
}

TEST_F(Launcher, LabelModuleMarksTheLabelAppNew) {
    data.rows = {account(QStringLiteral("LOJA"), QStringLiteral("3812"))};
    auto window = shown();
    const QString file = launcher::labelParametersFile();
    // Without this, a file left in the folder would make the check in the callback meaningless.
    ASSERT_FALSE(QFileInfo::exists(file));
    whenModalShown([&](QWidget*) {
        // Written only once the window is gone.
        EXPECT_FALSE(QFileInfo::exists(file));
    });
    clickModule(*window, 0);
    EXPECT_EQ(fLerINI(file, QStringLiteral("GERAL"), QStringLiteral("APP")),
              QStringLiteral("NOVO"));

    // Replaces the mark, so the second run has to write it again and cannot pass on the value of
    // the first.
    fGravarINI(file, QStringLiteral("GERAL"), QStringLiteral("APP"), QStringLiteral("OUTRO"));
    // There is nothing to check this time, but the helper is still needed, since it closes the
    // modal window and lets the click return.
    whenModalShown([](QWidget*) {});
    clickModule(*window, 0);
    EXPECT_EQ(fLerINI(file, QStringLiteral("GERAL"), QStringLiteral("APP")),
              QStringLiteral("NOVO"));
}

TEST_F(Launcher, LabelModuleReportsAnUnwritableSettingsFile) {
    data.rows = {account(QStringLiteral("LOJA"), QStringLiteral("3812"))};
    auto window = shown();
    // A plain file where the labels folder should be.
    zefra::test::writeFile(folder.file(QStringLiteral("Etiquetas")), "x");
    whenModalShown([](QWidget*) {});
    clickModule(*window, 0);
    // The window's layout catalogue cannot be saved there either; it still
    // opens, and the launcher then says its own word.
    ASSERT_EQ(dialogs.messages().size(), 2) << dialogs.messages().join(" | ").toStdString();
    EXPECT_TRUE(dialogs.messages()[0].contains(QStringLiteral("_layouts.xml")));
    // The failed save comes after the window has closed, and it must not prevent the usual cleanup
    // of selection and variable.
    EXPECT_EQ(window->rgModulo()->itemIndex(), -1);
    EXPECT_EQ(FAppEtiqNovo, nullptr);
}

namespace {
// A window that checks, from its create and show handlers, that its variable
// already holds it.
class TFVariableProbe;
// Defined before the class body, because the handlers compare it with this; the forward
// declaration above makes that possible.
TFVariableProbe* FVariableProbe = nullptr;
// Stands for a module window. Its handlers record whether the variable already points to the
// object, which code in a create handler relies on when it uses the form's variable.
class TFVariableProbe : public TAppForm {
public:
    using TAppForm::TAppForm;
    // Static, because ChamaForms destroys the window before the test can look at it.
    static inline bool heldInCreate = false;
    static inline bool heldInShow = false;
    static inline bool throwInCreate = false;

protected:
    void FormCreate() override {
        heldInCreate = FVariableProbe == this;
        // A plain standard exception, not one derived from EZefra, so reporting must not depend on
        // the program's own root class. The record above is made before the throw.
        if (throwInCreate) throw std::runtime_error("Falha ao ler as configurações");
    }
    void FormShow() override { heldInShow = FVariableProbe == this; }
};
}  // namespace

TEST_F(Launcher, FormVariableIsSetBeforeTheCreateHandler) {
    data.rows = {account(QStringLiteral("LOJA"), QStringLiteral("3812"))};
    auto window = shown();
    whenModalShown([](QWidget*) {});
    // ChamaForms receives the variable itself and not a copy: it creates the form from the
    // variable's type, fills the variable before FormCreate and sets it to null at the end.
    window->ChamaForms(FVariableProbe, true);
    EXPECT_TRUE(TFVariableProbe::heldInCreate);
    EXPECT_TRUE(TFVariableProbe::heldInShow);
    EXPECT_EQ(FVariableProbe, nullptr);

    // A failing create handler is reported; the window still opens and the
    // variable is cleared after it.
    TFVariableProbe::throwInCreate = true;
    whenModalShown([](QWidget*) {});
    window->ChamaForms(FVariableProbe, true);
    // Reset at once, since a static flag would go on to affect any later use of the probe.
    TFVariableProbe::throwInCreate = false;
    // A single message in all, so the first, successful opening reported nothing.
    EXPECT_EQ(dialogs.messages(), QStringList({QStringLiteral("Falha ao ler as configurações")}));
    EXPECT_EQ(FVariableProbe, nullptr);
    // The opening whose create handler failed is trimmed like the other one.
    EXPECT_EQ(hooks.trims, 2);
}

TEST_F(Launcher, TermsOfUseOpensTheConfiguredHttpsPage) {
    auto window = shown();
    // Without an account the panel stays hidden, and a hidden label would not receive the mouse
    // click.
    window->pDados()->show();
    QTest::mouseClick(window->labTermos(), Qt::LeftButton);
    EXPECT_EQ(hooks.opened, QStringList({launcher::defaultTermsOfUseAddress()}));

    const QString config = folder.file(QStringLiteral("Config.INI"));
    fGravarINI(config, QStringLiteral("GERAL"), QStringLiteral("URL_TERMOS_USO"),
               QStringLiteral("https://exemplo.com.br/termos"));
    // The setting was changed while the window was open, so the address is read at each click and
    // not kept from the start.
    window->labTermosClick();
    EXPECT_EQ(hooks.opened.last(), QStringLiteral("https://exemplo.com.br/termos"));

    // Anything but a web page is refused with a message.
    fGravarINI(config, QStringLiteral("GERAL"), QStringLiteral("URL_TERMOS_USO"),
               QStringLiteral("/usr/bin/xterm"));
    // Emptied so that a refused address, if it were opened after all, would show up in the list.
    hooks.opened.clear();
    window->labTermosClick();
    EXPECT_TRUE(hooks.opened.isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().contains(QStringLiteral("/usr/bin/xterm")));

    // A browser that cannot be started is told too.
    fGravarINI(config, QStringLiteral("GERAL"), QStringLiteral("URL_TERMOS_USO"), QString());
    // Makes the hook return false, the way a failed start is reported. The setting was just
    // emptied, and an empty value falls back to the default address, the one named in the message.
    hooks.openSucceeds = false;
    dialogs.clear();
    window->labTermosClick();
    EXPECT_EQ(dialogs.messages(), QStringList({QStringLiteral("Não foi possível abrir a página ") +
                                               launcher::defaultTermsOfUseAddress()}));
}

TEST_F(Launcher, CopyPutsTheLastCellOnTheClipboard) {
    auto window = shown();
    // The variable is program-wide, so a cell copied by an earlier test is removed first.
    sClipboard.clear();
    window->DBGrid2CellClick(QStringLiteral("PV-1234"));
    window->DBGrid2CellClick(std::nullopt);  // a null field changes nothing
    // Triggers the action without opening the menu, which would wait for the user.
    window->PopupMenu1()->actions()[0]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("PV-1234"));
}

// The launcher over the real data module: accounts from "Aplicativos.ini",
// the local database on SQLite in the program folder.
class LauncherWithDataModule : public ::testing::Test {
protected:
    // Not done in SetUp, so that a test can first write the files the data module reads on
    // creation. DM is set before DataModuleCreate, and the window comes last because it takes the
    // module as its source of accounts.
    void start() {
        dm = std::make_unique<TDM>();
        DM = dm.get();
        dm->DataModuleCreate();
        window = std::make_unique<TFPrincipal>(*dm, hooks.hooks());
        window->show();
    }
    void TearDown() override {
        // The window refers to the data module, so it has to go first; after that the order is the
        // same as in the other fixture.
        window.reset();
        DM = nullptr;
        dm.reset();
        pubPATH.clear();
    }

    zefra::test::TestProgramFolder folder;
    ScopedRecordingUi dialogs;
    FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(10, 0))};
    // Keeps the day a Tuesday morning, so that destroying the window in TearDown brings no
    // reminder.
    ScopedClock scopedClock{clock};
    RecordedHooks hooks;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFPrincipal> window;
};

TEST_F(LauncherWithDataModule, FirstRunWithOneAccountShowsItsDatabase) {
    zefra::test::writeFile(folder.file(QStringLiteral("Aplicativos.ini")),
                           "[Loja]\r\nNOME=LOJA CENTRO\r\nAPP_KEY=3812\r\nAPP_SECRET=segredo\r\n"
                           "CNPJ=11.222.333/0001-81\r\n");
    start();
    // The test wrote just the accounts file, so Config.INI was created by the program during its
    // first start.
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Config.INI"))));
    EXPECT_EQ(pubAPP_KEY, QStringLiteral("3812"));
    // The secret was written in the clear, and the global must hold that same text once the
    // account is current.
    EXPECT_EQ(pubAPP_SECRET, QStringLiteral("segredo"));
    EXPECT_EQ(pubAPP_NOME, QStringLiteral("Loja Centro"));
    EXPECT_TRUE(window->pDados()->isVisible());
    EXPECT_EQ(window->labCNPJ()->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_FALSE(window->labDB()->text().isEmpty());
    // The label shows the path the data module itself reports, not one put together separately.
    EXPECT_EQ(window->labDB()->text(), dm->databaseName());
    EXPECT_TRUE(window->labDB()->text().endsWith(QStringLiteral("ZFdados.dat")));
    EXPECT_TRUE(dialogs.messages().isEmpty())
        << dialogs.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(LauncherWithDataModule, NoAccountsFileMeansNoAccounts) {
    start();
    EXPECT_EQ(window->ListAPP()->count(), 0);
    // Even with the real data module a missing accounts file is no error: the list is empty and a
    // module click just asks for an account.
    window->rgModulo()->button(3)->click();
    EXPECT_EQ(dialogs.messages(), QStringList({kSelecione}));
}
