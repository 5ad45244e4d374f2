// The IMS window offscreen: its choices, their checks, the run it starts and
// what it shows of it.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "apps/IMSGlobals.h"
#include "apps/UAppIMS.h"
#include "apps/ims/ImsTestSupport.h"
#include "support/RecordingUserInterface.h"

namespace zefra::test {
namespace {

// Drives the real form against the simulator that ImsSimTest sets up: the fixture creates the form
// and publishes it in FAppIMS, then preencher() and gerar() act as the user would. The click on
// bPesquisar comes back once the run is over, so a test can read the log, the grids and the folder
// right after it. What has to be seen during a run is looked at from a timer instead. The folder
// choice and the messages go through dialogs, which answers and records them without a real box.
class IMSJanela : public ImsSimTest {
protected:
    void SetUp() override {
        ImsSimTest::SetUp();
        form = std::make_unique<TFAppIMS>();
        FAppIMS = form.get();
        form->DoCreate();
        form->show();
    }
    // Undoes SetUp backwards: FAppIMS is cleared before the form is destroyed, so the global never
    // points at a dead form.
    void TearDown() override {
        form->close();
        FAppIMS = nullptr;
        form.reset();
        ImsSimTest::TearDown();
    }

    // Finds a child by its object name. A wrong name fails the expectation but still returns null,
    // so a caller that uses the result at once would crash.
    template <class W>
    W* w(const char* name) {
        W* widget = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Types the example day's choices; the folder is picked in its dialog.
    void preencher() {
        w<QLineEdit>("eCodIMS")->setText(QStringLiteral("88"));
        w<QLineEdit>("eFlag")->setText(QStringLiteral("3"));
        w<QDateEdit>("eDataIni")->setDate(QDate(2026, 7, 15));
        w<QDateEdit>("eDataFim")->setDate(QDate(2026, 7, 15));
        // The answer has to be there before the click, because the dialog asks for it while the
        // click is being handled.
        dialogs.answerFolder(saida.path());
        QTest::mouseClick(w<QPushButton>("butPasta"), Qt::LeftButton);
    }
    void gerar() { QTest::mouseClick(w<QPushButton>("bPesquisar"), Qt::LeftButton); }

    ScopedRecordingUi dialogs;
    std::unique_ptr<TFAppIMS> form;
};

TEST_F(IMSJanela, ARunShowsItsLogAndTheDaysTables) {
    EXPECT_EQ(w<QDateEdit>("eDataIni")->date(), QDate(2026, 7, 20));  // today
    preencher();
    // The field may show backslashes on Windows, while saida.path() uses forward slashes.
    EXPECT_EQ(QDir::fromNativeSeparators(w<QLineEdit>("ePasta")->text()), saida.path());
    gerar();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastMessage().toStdString();
    const QStringList shown = w<QPlainTextEdit>("mLog")->toPlainText().split(QLatin1Char('\n'));
    // The spacer entries count too: six of the twenty lines hold a single blank.
    ASSERT_EQ(shown.size(), 20);
    EXPECT_EQ(shown.first(), QStringLiteral("20/07/2026 - Lendo dados da empresa"));
    EXPECT_EQ(shown.last(), QStringLiteral("15/07/2026 - Fim"));
    EXPECT_EQ(arquivos().size(), 5);
    EXPECT_EQ(arquivo(QStringLiteral("C0088M07.D15")), golden(QStringLiteral("C0088M07.D15")));
    // The module keeps the company for the next run.
    EXPECT_EQ(sEmpCNPJ, QStringLiteral("98765432000110"));

    // "Log Grid": the last day's tables, read-only, 100 pixels a column.
    auto* pc = w<QTabWidget>("PC");
    EXPECT_EQ(pc->tabText(1), QStringLiteral("Log Grid"));
    // The same day leaves 3 rows in ArqC and 5 in ArqV in the export tests.
    const std::vector<std::pair<const char*, int>> grids = {
        {"DBGrid1", 3}, {"DBGrid2", 3}, {"DBGrid3", 5}};
    for (const auto& [name, rows] : grids) {
        QTableView* grid = w<QTableView>(name);
        EXPECT_EQ(grid->model()->rowCount(), rows) << name;
        EXPECT_EQ(grid->horizontalHeader()->sectionSize(0), 100) << name;
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The triggers only stop the view from opening an editor; the missing flag shows that the
        // model does not offer the cell for editing either.
        EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable);
    }
    EXPECT_EQ(w<QTableView>("DBGrid1")->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("cod_cliente"));
    EXPECT_TRUE(w<QPushButton>("bPesquisar")->isEnabled());
}

TEST_F(IMSJanela, WrongChoicesAreToldBeforeAnyRequest) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        // Empty for the folder case, whose message is checked only by its beginning.
        const char* message;
        const char* focus;
    };
    const std::vector<Case> cases = {
        {"days in the wrong order",
         [this] { w<QDateEdit>("eDataIni")->setDate(QDate(2026, 7, 16)); },
         "Data inicial deve ser menor ou igual a data final", "eDataIni"},
        {"no IMS code", [this] { w<QLineEdit>("eCodIMS")->clear(); }, "Informe o código IMS",
         "eCodIMS"},
        {"no flag", [this] { w<QLineEdit>("eFlag")->clear(); }, "Informe a FLAG correspondente",
         "eFlag"},
        {"a folder that is gone",
         [this] { w<QLineEdit>("ePasta")->setText(saida.path() + QStringLiteral("/nao-existe")); },
         "", "butPasta"},
    };
    for (const Case& c : cases) {
        // Filling everything in again undoes the previous case, so exactly one choice is wrong
        // each time.
        preencher();
        c.spoil();
        dialogs.clear();
        gerar();
        ASSERT_EQ(dialogs.messages().size(), 1) << c.what;
        if (*c.message)
            EXPECT_EQ(dialogs.lastMessage(), QString::fromUtf8(c.message)) << c.what;
        else
            EXPECT_TRUE(dialogs.lastMessage().startsWith(
                QStringLiteral("Não é possível gravar arquivos na pasta")))
                << dialogs.lastMessage().toStdString();
        // The form remembers its focus child even while the offscreen window is not the active
        // one.
        EXPECT_EQ(form->focusWidget(), w<QWidget>(c.focus)) << c.what;
    }
    EXPECT_TRUE(sim.calls().empty());
    EXPECT_TRUE(arquivos().isEmpty());
    // The same day as first and last is one day.
    EXPECT_FALSE(TExportacaoIMS::fValidar(parametros).has_value());
    // Blanks alone count as no code, and the refusal names the field concerned.
    parametros.codIMS = QStringLiteral("   ");
    EXPECT_EQ(TExportacaoIMS::fValidar(parametros)->campo, TExportacaoIMS::TCampoIMS::CodIMS);
}

TEST_F(IMSJanela, WhileARunGoesOnTheWindowStaysAndRunsNothingElse) {
    preencher();
    // Looks in as soon as the export itself is at work (its log lets the
    // window's events run).
    bool checked = false;
    QTimer probe;
    // An interval of zero fires whenever events are let through, which is the only chance to look
    // in while gerar() is still busy.
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, form.get(), [&] {
        if (checked || !form->exportacao().emExecucao()) return;
        // Set before the checks, since they may let events run and bring the timer back in here.
        checked = true;
        EXPECT_TRUE(form->emExecucao());
        EXPECT_FALSE(w<QPushButton>("bPesquisar")->isEnabled());
        // Called directly because the disabled button would swallow a click; this tests the
        // handler's own refusal.
        form->bPesquisarClick();
        form->close();
        EXPECT_TRUE(form->isVisible());
    });
    probe.start();
    gerar();
    // Without this, a probe that never met a running export would let the test pass with nothing
    // checked.
    EXPECT_TRUE(checked);
    EXPECT_EQ(sim.callsOf(QStringLiteral("ListarEmpresas")).size(), 1u);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->closeAction(), TCloseAction::caFree);
}

TEST_F(IMSJanela, AFileThatCannotBeWrittenIsShownAndEndsTheRun) {
    preencher();
    // A folder with the product file's name blocks that file. The export throws, and the window
    // has to turn that into one message.
    ASSERT_TRUE(QDir(saida.path()).mkdir(QStringLiteral("P0088M07.D15")));
    gerar();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(
        dialogs.lastMessage().startsWith(QStringLiteral("Não foi possível criar o arquivo")))
        << dialogs.lastMessage().toStdString();
    EXPECT_TRUE(w<QPlainTextEdit>("mLog")->toPlainText().endsWith(
        QStringLiteral("20/07/2026 - Geração interrompida")));
    EXPECT_TRUE(w<QPushButton>("bPesquisar")->isEnabled());
}

}  // namespace
}  // namespace zefra::test
