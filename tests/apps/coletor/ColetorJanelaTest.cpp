// The stock count window over the simulator, driven offscreen.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "apps/UAppColetor.h"
#include "apps/coletor/ColetorFixture.h"
#include "core/UFuncoesGrid.h"
#include "core/UFuncoesIni.h"
#include "support/WhenModalShown.h"

namespace zefra::test {
namespace {

// Drives the real count window through its own handlers while the simulator plays the ERP and
// recorded dialogs answer for the user. A test opens the form, fills the fields as a user would,
// calls the handlers, then checks labels, grids, the INI file and the calls posted. Answers to
// dialogs have to be queued before the handler that asks for them runs. The layout goes to an INI
// file in the program folder, so a second opening within one test sees what the first one saved.
class JanelaColetor : public ColetorTest {
protected:
    // The base runs first, so the records go to a simulator that is ready. The spreadsheet hook
    // becomes a no-op, which keeps an export from starting a program on the test machine.
    void SetUp() override {
        ColetorTest::SetUp();
        cadastro();
        pubAbrirPlanilha = [](const QString&) {};
    }
    // A test stopped by a fatal assertion leaves its form open. It is closed here before the base
    // TearDown, which drops the count object and sets DM to null.
    void TearDown() override {
        if (form) close();
        pubAbrirPlanilha = savedOpen_;
        ColetorTest::TearDown();
    }
    // The global form pointer is set before DoCreate, so creation code that goes through it finds
    // this form.
    void open() {
        form = std::make_unique<TFAppColetor>();
        FAppColetor = form.get();
        form->DoCreate();
        form->applyLauncherStyle();
        form->show();
    }
    // Closing has to ask for caFree, the action by which the form is given up. The global pointer
    // is cleared before the form is destroyed and so never dangles.
    void close() {
        form->close();
        EXPECT_EQ(form->closeAction(), TCloseAction::caFree);
        FAppColetor = nullptr;
        form.reset();
    }
    // Finds a widget by its object name. A missing one is recorded as a failure with that name,
    // but null is still returned, and callers use the result unchecked.
    template <class W>
    W* child(const char* name) {
        W* w = form->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Reads a layout key back from disk. The section name carries the account's key, so each
    // account has a layout of its own.
    QString ini(const char* key) {
        return fLerINI(pubPATH + "PARAMETROS_COLETOR.ini", "COLETOR_KEY-123",
                       QString::fromLatin1(key));
    }
    // The file, date, action and first location, as a user sets them.
    void preparar(const QString& arquivo, int acao) {
        // The file dialog opens inside bOpenFileClick, so its answer has to be waiting.
        dialogs.answerFiles({arquivo});
        form->bOpenFileClick();
        // The fake clock stands on this day, so the date passes the check against dates after
        // today.
        child<QLineEdit>("eDataAjuste")->setText("15/12/2026");
        // The action constant doubles as the row of the combo box. The change handler is then
        // called by hand, as it is what adapts the columns.
        child<QComboBox>("ComboAcao")->setCurrentIndex(acao);
        form->ComboAcaoChange();
    }

    std::unique_ptr<TFAppColetor> form;
    // Initialised when the fixture is constructed, before SetUp replaces the hook, so it holds the
    // real one.
    std::function<void(const QString&)> savedOpen_ = pubAbrirPlanilha;
};

TEST_F(JanelaColetor, OpensOnTheFileTabWithTheAccountsLayout) {
    // Only the code column is stored. The 4 read back below comes from the file, while the
    // quantity and cost columns show their defaults, 2 and 0.
    fGravarINI(pubPATH + "PARAMETROS_COLETOR.ini", "COLETOR_KEY-123", "COL_PRODUTO", "4");
    open();
    EXPECT_EQ(form->windowTitle(), "Coletor de Dados");
    EXPECT_EQ(sPathINI, pubPATH + "PARAMETROS_COLETOR.ini");
    EXPECT_EQ(sVarINI, "COLETOR_KEY-123");
    EXPECT_EQ(child<QLineEdit>("eColCodigo")->text(), "4");
    EXPECT_EQ(child<QLineEdit>("eColQuantidade")->text(), "2");
    EXPECT_EQ(child<QLineEdit>("eColCusto")->text(), "0");
    EXPECT_EQ(child<QLineEdit>("eDelimiter")->text(), ";");
    auto* tabs = child<QTabWidget>("PCFiltro");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_EQ(child<QLineEdit>("eQuebraCodFim")->text(), "10");
    EXPECT_EQ(child<QLineEdit>("eQuebraQtdIni")->text(), "11");
    EXPECT_FALSE(child<QCheckBox>("CheckQuebraColuna")->isChecked());
    EXPECT_EQ(child<QComboBox>("ComboAcao")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>("cbLocais")->count(), 0);
    EXPECT_EQ(child<QComboBox>("comboFiltro")->currentText(), "Nenhum");
    EXPECT_EQ(child<QLabel>("labQtdColetor")->text(), "0");
    EXPECT_EQ(child<QLabel>("labQtdLocalizado")->palette().color(QPalette::WindowText),
              QColor(Qt::blue));
    // A message panel with nothing to say is collapsed rather than hidden, hence a height of at
    // most 1.
    EXPECT_LE(child<QLabel>("PanelMensagem")->height(), 1);
    EXPECT_TRUE(child<QWidget>("pConsulta")->isEnabled());
    EXPECT_EQ(form->size(), QSize(1007, 599));
    // Progress on the yellow panel, counted when there is more than one step.
    form->pMsgTela("Carregando produtos do Omie", 2, 5);
    EXPECT_EQ(child<QLabel>("PanelMensagem")->text(), "Carregando produtos do Omie ( 2 de 5 )");
    EXPECT_EQ(child<QLabel>("PanelMensagem")->height(), 35);
    // One step in all, so the counter is left off the text.
    form->pMsgTela("Lendo arquivo", 0, 1);
    EXPECT_EQ(child<QLabel>("PanelMensagem")->text(), "Lendo arquivo");
    form->pMsgTela(QString());
    EXPECT_LE(child<QLabel>("PanelMensagem")->height(), 1);
    close();

    // Code and quantity in one column: the window opens on the settings.
    fGravarINI(pubPATH + "PARAMETROS_COLETOR.ini", "COLETOR_KEY-123", "COL_QUANTIDADE", "4");
    // Column 4 is still stored for the code from the first write, so both fields now name the same
    // column. The file tab stays out of reach until the layout makes sense.
    open();
    EXPECT_EQ(child<QTabWidget>("PCFiltro")->currentIndex(), 1);
    EXPECT_FALSE(child<QTabWidget>("PCFiltro")->isTabVisible(0));
}

TEST_F(JanelaColetor, TheLayoutIsSavedAsItStands) {
    open();
    // A click on the link opens the settings tab.
    QTest::mouseClick(child<QLabel>("Label9"), Qt::LeftButton);
    EXPECT_EQ(child<QTabWidget>("PCFiltro")->currentIndex(), 1);
    EXPECT_FALSE(child<QGroupBox>("gpQuebraColuna")->isVisibleTo(form.get()));
    EXPECT_TRUE(child<QLineEdit>("eQuebraCodIni")->text().isEmpty());  // unticked: emptied
    child<QCheckBox>("CheckQuebraColuna")->setChecked(true);
    // setChecked alone is not relied on; the click handler is called to show the split group.
    form->CheckQuebraColunaClick();
    EXPECT_TRUE(child<QGroupBox>("gpQuebraColuna")->isVisibleTo(form.get()));
    child<QLineEdit>("eDelimiter")->setText("|");
    child<QLineEdit>("eColCusto")->setText("3");
    child<QLineEdit>("eQuebraCodIni")->setText("1");
    child<QLineEdit>("eQuebraCodFim")->setText("13");
    // This click stores the fields under the account's section and goes back to the file tab, as
    // the checks below show.
    form->Label10Click();
    EXPECT_EQ(ini("DELIMITADOR"), "|");
    EXPECT_EQ(ini("COL_PRODUTO"), "1");
    EXPECT_EQ(ini("COL_QUANTIDADE"), "2");
    EXPECT_EQ(ini("COL_CUSTO"), "3");
    EXPECT_EQ(ini("FRAGMENTAR_COLUNA_CODIGO"), "SIM");
    EXPECT_EQ(ini("QUEBRA_COLUNA_COD_INI"), "1");
    EXPECT_EQ(ini("QUEBRA_COLUNA_COD_FIM"), "13");
    EXPECT_EQ(ini("QUEBRA_COLUNA_QTD_INI"), "");
    EXPECT_EQ(child<QTabWidget>("PCFiltro")->currentIndex(), 0);
    close();
    // The five split keys are saved only: the next opening starts afresh.
    open();
    EXPECT_EQ(child<QLineEdit>("eDelimiter")->text(), "|");
    EXPECT_EQ(child<QLineEdit>("eColCusto")->text(), "3");
    EXPECT_FALSE(child<QCheckBox>("CheckQuebraColuna")->isChecked());
    // 13 was stored above, yet the default 10 is shown.
    EXPECT_EQ(child<QLineEdit>("eQuebraCodFim")->text(), "10");
}

TEST_F(JanelaColetor, AReadingFromTheFileDialogToThePosting) {
    open();
    // BUC-04 has no position, so its cost can only come from the third column of the file. Without
    // this it would be held back for a zero cost and not be posted below.
    child<QLineEdit>("eColCusto")->setText("3");
    preparar(contagem(), coletor::acSomar);
    EXPECT_EQ(child<QLineEdit>("eArquivo")->text(), folder.file("coleta.txt"));
    EXPECT_EQ(dialogs.entries()[0].request.title, "Arquivo de dados do Coletor");
    auto* locais = child<QComboBox>("cbLocais");
    ASSERT_EQ(locais->count(), 3);
    EXPECT_EQ(locais->currentIndex(), 0);
    EXPECT_EQ(coletor::fIdLocal(locais->currentText()), 4152890);
    // [+] narrows the withdrawal column.
    auto* grid = child<QTableView>("dbGridpsq");
    // Columns 5 and 6 are the entry and the withdrawal. The unused one is shrunk to a single
    // pixel, so the column indexes stay the same for every action.
    EXPECT_EQ(grid->columnWidth(5), 70);
    EXPECT_EQ(grid->columnWidth(6), 1);
    // A cancelled dialog keeps the name; the locations are not asked again.
    form->bOpenFileClick();
    EXPECT_EQ(child<QLineEdit>("eArquivo")->text(), folder.file("coleta.txt"));
    EXPECT_EQ(sim.callsOf("ListarLocaisEstoque").size(), 1u);

    form->labLerArquivoClick();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastMessage().toStdString();
    // The search panel is locked once a reading has succeeded; after a refused one it stays
    // enabled.
    EXPECT_FALSE(child<QWidget>("pConsulta")->isEnabled());
    EXPECT_EQ(child<QLabel>("labQtdColetor")->text(), "6");
    // Two of the six rows find nothing: NAOEXISTE is unknown and VELHO is inactive, so the
    // register does not return it.
    EXPECT_EQ(child<QLabel>("labQtdLocalizado")->text(), "4");
    EXPECT_EQ(child<QLabel>("labQtdColetor")->palette().color(QPalette::WindowText),
              QColor(Qt::red));
    EXPECT_LE(child<QLabel>("PanelMensagem")->height(), 1);
    // The file rows no product matched are red.
    auto* fileGrid = child<QTableView>("DBGridColetor");
    EXPECT_EQ(fileGrid->model()->rowCount(), 6);
    EXPECT_EQ(
        fileGrid->model()->data(fileGrid->model()->index(0, 0), Qt::ForegroundRole).value<QColor>(),
        QColor(Qt::black));
    // Row 4 is NAOEXISTE, the first row without a product; row 0 above is PAR-01, which was found.
    EXPECT_EQ(
        fileGrid->model()->data(fileGrid->model()->index(4, 1), Qt::ForegroundRole).value<QColor>(),
        QColor(Qt::red));
    EXPECT_EQ(grid->model()->headerData(7, Qt::Horizontal).toString(), "Estoque futuro");
    EXPECT_EQ(grid->columnWidth(6), 1);  // still narrowed over the lists the reading filled
    EXPECT_EQ(grid->model()->index(1, 3).data().toString(), "1,5");  // counted 1.5, not 2

    // A title click sorts, a second one the other way.
    form->dbGridpsqTitleClick(0);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "ARR-03");
    form->dbGridpsqTitleClick(0);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "POR-02");

    // The filter of a code asks for it.
    dialogs.answerInput(QString("7891000000028"));
    child<QComboBox>("comboFiltro")->setCurrentIndex(5);
    form->comboFiltroChange();
    EXPECT_EQ(dialogs.entries().back().caption, QString::fromUtf8("Código do produto"));
    EXPECT_EQ(grid->model()->rowCount(), 1);
    child<QComboBox>("comboFiltro")->setCurrentIndex(0);
    form->comboFiltroChange();
    EXPECT_EQ(grid->model()->rowCount(), 4);

    // The summary in its window.
    QString shown;
    // Registered before the click, because the summary is modal and its text has to be taken while
    // it is on screen.
    whenModalShown([&](QWidget* w) {
        if (auto* memo = w->findChild<QPlainTextEdit*>()) shown = memo->toPlainText();
    });
    form->labResumoClick();
    EXPECT_TRUE(shown.contains("      6 Registros coletados")) << shown.toStdString();

    // Under [+] only the entries go.
    dialogs.clear();
    form->bAtualizarOmieClick();
    QStringList posted;
    for (const auto& c : ajustes()) posted << c.partValue("tipo") + c.partValue("id_prod");
    // PAR-01 was counted 7 against 4 and BUC-04 2 against 0, so both are entries. POR-02 would
    // need a withdrawal of 0.5, which this action does not post, and ARR-03 equals its balance.
    EXPECT_EQ(posted, (QStringList{"ENT1001", "ENT1004"}));
    EXPECT_EQ(dialogs.lastMessage(), QString::fromUtf8("Operação concluída"));
    // The stamp in the name is the fake clock's 15/12/2026 14:05:09.
    EXPECT_TRUE(QFile::exists(folder.file("_LOG_ajuste_estoque_coletor_15122026140509.csv")));

    // The spreadsheet of the file list.
    dialogs.answerFiles({folder.file("critica.xlsx")});
    form->Label1Click();
    EXPECT_TRUE(QFile::exists(folder.file("critica.xlsx")));
}

TEST_F(JanelaColetor, ChecksSendTheUserBackToTheField) {
    open();
    // Nothing is filled in yet, and the file name is the first field to be missed.
    form->labLerArquivoClick();
    EXPECT_EQ(dialogs.messages(), QStringList{"Informe o nome do arquivo"});
    EXPECT_TRUE(child<QWidget>("pConsulta")->isEnabled());
    // The fields are all valid here; it is the heading line that fails, as Qtd is no number.
    preparar(file({"Codigo;Qtd"}), coletor::acIgualar);
    dialogs.clear();
    form->labLerArquivoClick();
    EXPECT_TRUE(dialogs.lastMessage().startsWith("Linha 1 do arquivo:"));
    EXPECT_EQ(child<QLabel>("labQtdLocalizado")->text(), "0");
    // Only the product call is looked at, because choosing the file has already asked the ERP for
    // its locations.
    EXPECT_TRUE(sim.callsOf("ListarProdutos").empty());
}

}  // namespace
}  // namespace zefra::test
