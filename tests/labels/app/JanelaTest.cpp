// The label window itself, offscreen: its form, the wait window with the
// Escape key, the grids, and the hand-over from the packing check.
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "apps/UAppPacking.h"
#include "labels/app/EtiquetaTeste.h"
#include "labels/app/UAppEtiqNovo.h"
#include "labels/app/UAppEtiqNovoEspera.h"
#include "platform/sheet/XlsxWriter.h"

using namespace zefra;
using namespace zefra::test;

namespace {

// Fixture for tests that run the real window. abre() and packingCom() build the two forms on
// demand and publish them in the program's global pointers, through which the window finds the
// data module and the packing check. Tests then act on child widgets by object name and judge the
// result by widget state, by the datasets in dm and by the requests recorded in erp.
class Janela : public ::testing::Test {
protected:
    void SetUp() override {
        pubPATH = erp.env.folder.path();
        // The name is joined without a separator, so the folder path is expected to end in one.
        pubARQ_CONFIG = pubPATH + "CONFIG_APPS.ini";
        pubAPP_NOME = QStringLiteral("Loja Centro");
        DM = &dm;
        pubAbrirPlanilha = nullptr;
    }
    void TearDown() override {
        // The window goes first, while the packing check, the data module and the paths it may
        // still use are in place. The globals are then cleared so that the next test does not meet
        // a pointer to a destroyed form.
        janela.reset();
        FAppEtiqNovo = nullptr;
        FAppPacking = nullptr;
        packing.reset();
        DM = nullptr;
        pubPATH.clear();
        pubARQ_CONFIG.clear();
    }
    // Opens the window as its openers do: variable first, then creation and showing.
    TFAppEtiqNovo& abre() {
        // The global is set before DoCreate, so code that runs during creation can already reach
        // the window through it.
        janela = std::make_unique<TFAppEtiqNovo>();
        FAppEtiqNovo = janela.get();
        janela->DoCreate();
        janela->applyLauncherStyle();
        janela->show();
        return *janela;
    }
    // A packing check of order 1287 whose volume list holds these volume numbers.
    void packingCom(std::initializer_list<int> volumes) {
        // A second call destroys the previous packing check on assignment. A window opened on it
        // should be gone by then, as the loop over cases below takes care of.
        packing = std::make_unique<TFAppPacking>();
        FAppPacking = packing.get();
        packing->DoCreate();
        // Only what the label window does counts below.
        erp.env.sim.clearRequests();
        erp.env.dialogs.clear();
        packing->eNumPedido()->setText("1287");
        // The rows differ in the volume number alone, so a number given twice makes two records of
        // the same volume.
        for (int v : volumes)
            packing->CDSVolumes()->AppendRecord({"2485870", "PRD00001", v, 1, "Cabo"});
    }
    template <class T>
    T* w(const char* nome) {
        // A wrong name is reported here, before the caller uses the pointer. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        T* p = janela->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(p, nullptr) << nome;
        return p;
    }
    QString texto(const char* nome) { return w<QLineEdit>(nome)->text(); }
    int chamadas(const char* call) const {
        int n = 0;
        // Each comparison adds 0 or 1. The count starts at the last clearRequests(), which
        // packingCom() calls after creating its form.
        for (const erpsim::RecordedRequest& r : erp.requests()) n += r.call == QLatin1String(call);
        return n;
    }

    // Members are destroyed from the bottom up: window, packing check, data module, then the
    // simulated service. Keep this order, since each one relies on those above it.
    ConsultasTeste erp;
    TDM dm;
    std::unique_ptr<TFAppPacking> packing;
    std::unique_ptr<TFAppEtiqNovo> janela;
};

}  // namespace

// Goes from the state right after opening to a search for an order, then sorts the result and
// tries the keyboard on the same two rows, so the later parts depend on the earlier ones.
TEST_F(Janela, OpensWithItsPanelsPagesAndGrid) {
    TFAppEtiqNovo& j = abre();
    EXPECT_EQ(j.windowTitle(), "Impressão de Etiquetas");
    EXPECT_EQ(w<QWidget>("pMenu")->width(), 206);  // 192 px of the 8-point Windows font
    EXPECT_EQ(w<QWidget>("pLayout")->height(), 162);
    EXPECT_EQ(w<QLabel>("labAPP")->text(), "Loja Centro");
    QTabWidget* pc = w<QTabWidget>("PC");
    ASSERT_EQ(pc->count(), 9);
    EXPECT_EQ(pc->tabText(6), "Itens - Imagens");
    EXPECT_TRUE(pc->isTabVisible(0));
    EXPECT_FALSE(pc->isTabVisible(1));
    EXPECT_EQ(w<QComboBox>("cbPesquisar")->currentText(), "Produto - Código");
    QTableView* grade = w<QTableView>("DBGrid1");
    EXPECT_EQ(grade->model()->columnCount(), 41);
    EXPECT_EQ(grade->model()->headerData(0, Qt::Horizontal).toString(), "Qtd Etiquetas");
    EXPECT_EQ(grade->model()->headerData(1, Qt::Horizontal).toString(), "Qt Estoque");
    EXPECT_EQ(grade->model()->headerData(40, Qt::Horizontal).toString(), "Numero FCI");
    EXPECT_FALSE(w<QWidget>("ePROfiltro")->isVisibleTo(&j));

    // The user's choice of kind reaches the logic; so does a search.
    QComboBox* tipo = w<QComboBox>("cbPesquisar");
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. The
    // test therefore emits it by hand, or the window would not hear of the new kind.
    tipo->setCurrentIndex(0);
    emit tipo->activated(0);
    EXPECT_EQ(w<QLabel>("labCampoPSQ")->text(), "Número Pedido venda");
    EXPECT_EQ(grade->model()->headerData(1, Qt::Horizontal).toString(), "Qt itens");
    w<QLineEdit>("ePesquisa")->setText("1287");
    w<QPushButton>("butPesquisa")->click();
    EXPECT_EQ(grade->model()->rowCount(), 2);
    EXPECT_TRUE(grade->isColumnHidden(8));  // no price table
    EXPECT_EQ(grade->columnWidth(1), 70);
    EXPECT_EQ(texto("entTRANSPORTADORA"), "Transportes Rápido Sul Ltda");
    EXPECT_EQ(texto("entTIPOFRETE"), "CIF (REMETENTE)");
    EXPECT_TRUE(w<QWidget>("ePROfiltro")->isVisibleTo(&j));
    // The search has returned, so its wait window must be gone again.
    EXPECT_EQ(j.ambiente().F(), nullptr);

    // Clicking a title sorts by that column, a second click the other way.
    grade->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(dm.CDSProduto->IndexFieldNames(), "PROcodigo");
    grade->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(dm.CDSProduto->IndexName(), "PROCODIGO_INV");
    EXPECT_EQ(dm.CDSProduto->FieldByName("PROcodigo").AsString(), "PRD00002");

    // No row is deleted or added from the keyboard: those keys never reach the grid.
    for (const auto& [tecla, engolida] :
         {std::pair{Qt::Key_Delete, true}, {Qt::Key_Insert, true}, {Qt::Key_Up, false}}) {
        // The filter is called directly and its return value is the answer: true means swallowed,
        // false means the grid gets the key. The call goes through QObject, where eventFilter is
        // public, and still reaches the window's override.
        QKeyEvent evento(QEvent::KeyPress, tecla, Qt::NoModifier);
        evento.setAccepted(false);
        const bool filtrada = static_cast<QObject&>(j).eventFilter(grade, &evento);
        EXPECT_EQ(filtrada, engolida) << tecla;
    }
    EXPECT_EQ(dm.CDSProduto->RecordCount(), 2);
    EXPECT_TRUE(erp.env.dialogs.messages().isEmpty());
}

// A search pumps messages while it waits, so further clicks can arrive in the middle of it. They
// must start neither a second search nor a price table request.
TEST_F(Janela, WhileASearchRunsTheWindowTakesNoOtherCommand) {
    TFAppEtiqNovo& j = abre();
    QComboBox* tipo = w<QComboBox>("cbPesquisar");
    tipo->setCurrentIndex(0);
    emit tipo->activated(0);
    w<QLineEdit>("ePesquisa")->setText("1287");
    // Inside the search's message pumping, before and after the wait window is up.
    bool vista = false;
    // With interval 0 the timer fires as soon as events are processed. The test runs no event loop
    // itself, so the ticks come from inside the search started by the click below.
    QTimer cliques;
    cliques.setInterval(0);
    QObject::connect(&cliques, &QTimer::timeout, &j, [&] {
        // While F() is null the ticks go on clicking, which covers the time before the wait
        // window. The first tick that finds it checks it, stops the timer and still clicks once
        // more, which covers the time after.
        if (QWidget* f = j.ambiente().F()) {
            vista = true;
            EXPECT_TRUE(f->isModal());
            EXPECT_EQ(f->size(), QSize(600, 200));
            cliques.stop();
        }
        w<QPushButton>("butPesquisa")->click();
        w<QPushButton>("labbuscatabela")->click();
    });
    cliques.start();
    w<QPushButton>("butPesquisa")->click();
    cliques.stop();
    // Without this check the two counts below would also pass if no tick had ever seen the wait
    // window.
    EXPECT_TRUE(vista);
    // The one request belongs to the outer click.
    EXPECT_EQ(chamadas("ConsultarPedido"), 1);
    EXPECT_EQ(chamadas("ListarTabelasPreco"), 0);
}

// Drives the wait window by hand, without a search, through the order a search needs: open, show a
// message, ask for Escape, clear it, close.
TEST_F(Janela, EscapeIsCaughtWhileTheWaitWindowIsUp) {
    TFAppEtiqNovo& j = abre();
    TAmbienteJanelaEtq& amb = j.ambiente();
    amb.abreEspera();
    ASSERT_NE(amb.F(), nullptr);
    amb.mensagemEspera(j.logica().fRetMsg("Consultando cadastro de produtos", 2, 5));
    EXPECT_EQ(amb.MSG()->text(), "Consultando cadastro de produtos\n\nAguarde ... \npágina 2 de 5");
    EXPECT_TRUE(amb.MSG()->font().bold());
    EXPECT_EQ(amb.MSG()->font().pointSize(), 11);
    EXPECT_FALSE(amb.escPressionado());
    // The key goes to the wait window itself. It is remembered as a flag, which limpaEsc() resets
    // so that an old Escape does not count for the next wait.
    QTest::keyClick(amb.F(), Qt::Key_Escape);
    EXPECT_TRUE(amb.escPressionado());
    EXPECT_TRUE(amb.F()->isVisible());  // Escape closes nothing
    amb.limpaEsc();
    EXPECT_FALSE(amb.escPressionado());
    amb.fechaEspera();
    EXPECT_EQ(amb.F(), nullptr);
}

TEST_F(Janela, OpenedByThePackingCheckItSearchesItsOrderAndTakesItsVolumes) {
    // The packing check must exist before the window opens, because the window takes the order
    // number from it while opening. That is why one request is recorded although the test clicks
    // nothing.
    packingCom({1, 2, 3});
    TFAppEtiqNovo& j = abre();
    EXPECT_EQ(chamadas("ConsultarPedido"), 1);
    EXPECT_EQ(erp.param("numero_pedido").first(), "1287");
    // Volumes 1, 2 and 3 are three different numbers, hence 3, which replaces the order's own
    // count.
    EXPECT_EQ(texto("entVOLUMES"), "3");
    EXPECT_EQ(coluna(*dm.CDSProduto, "QtdEtq"), (QStringList{"10", "5"}));
    EXPECT_TRUE(w<QWidget>("pMenu")->isHidden());
    EXPECT_FALSE(w<QTabWidget>("PC")->isTabVisible(1));
    EXPECT_EQ(w<QLineEdit>("ePesquisa")->text(), "1287");
    EXPECT_EQ(w<QComboBox>("cbPesquisar")->currentIndex(), 0);
    EXPECT_TRUE(erp.env.dialogs.messages().isEmpty());
    EXPECT_EQ(j.ambiente().F(), nullptr);
}

// The volume count has three sources: the different numbers in the packing list, the order itself
// when the list is open but empty, and 1 when the list is closed.
TEST_F(Janela, ThePackingCheckCountsDistinctVolumesAndAnEmptyListKeepsTheOrders) {
    struct Caso {
        std::vector<int> volumes;
        bool fechada;
        const char* esperado;
    };
    const Caso casos[] = {
        {{1, 1, 2}, false, "2"},  // two products in volume 1
        {{}, false, "2"},         // the order's own count stays
        {{}, true, "1"},
    };
    for (const Caso& k : casos) {
        packingCom({});
        for (int v : k.volumes)
            packing->CDSVolumes()->AppendRecord({"2485870", "PRD00001", v, 1, "Cabo"});
        // A closed dataset is a case of its own, not the same as an empty one: here the result is
        // 1 and not the order's 2.
        if (k.fechada) packing->CDSVolumes()->Close();
        abre();
        EXPECT_EQ(texto("entVOLUMES"), QString::fromLatin1(k.esperado)) << k.esperado;
        // The window is taken down before the next round replaces the packing check it was opened
        // on.
        janela.reset();
        FAppEtiqNovo = nullptr;
    }
}

TEST_F(Janela, TheLayoutTabsListsAndThePrintButton) {
    // Folder and files come before abre(), since the window scans the folder while it is created.
    QDir().mkpath(TEtiqNovoLogica::pPathEtiqueta());
    for (const char* n : {"A.fr3", "B_INATIVO.fr3"})
        writeFile(TEtiqNovoLogica::pPathEtiqueta() + QString::fromLatin1(n), "<TfrxReport/>");
    abre();
    // No layout is chosen yet, so the print button ends in a message.
    w<QPushButton>("Image1")->click();
    EXPECT_EQ(erp.env.dialogs.messages(), QStringList{"Selecione um layout de etiqueta"});

    w<QPushButton>("bConfigLayout")->click();
    auto* pc = w<QTabWidget>("PC");
    EXPECT_EQ(pc->currentIndex(), 4);
    EXPECT_EQ(pc->tabText(4), "Layouts disponíveis");
    auto* ativos = w<QListWidget>("ckLayoutATIVO");
    auto* inativos = w<QListWidget>("ckLayoutINATIVO");
    ASSERT_EQ(ativos->count(), 1);
    ASSERT_EQ(inativos->count(), 1);
    EXPECT_EQ(inativos->item(0)->text(), "B_INATIVO.fr3");
    // Marks the whole list of used layouts, here A.fr3 alone, for the move that follows.
    w<QPushButton>("labLayoutsAtivos")->click();
    EXPECT_EQ(ativos->item(0)->checkState(), Qt::Checked);
    w<QPushButton>("bLayoutDesativar")->click();
    // The scan of the window's creation renamed B_INATIVO.fr3: B.fr3 is new and used.
    ASSERT_EQ(inativos->count(), 1);
    EXPECT_EQ(inativos->item(0)->text(), "A.fr3");
    ASSERT_EQ(ativos->count(), 1);
    EXPECT_EQ(ativos->item(0)->text(), "B.fr3");
    EXPECT_EQ(pc->currentIndex(), 0);
    // The combo offers used layouts, so A.fr3 has left it and B.fr3 remains.
    EXPECT_EQ(w<QComboBox>("cbLayout")->count(), 1);
    EXPECT_FALSE(w<QPushButton>("LabCarregaExcel")->isVisible());  // no access code set
    EXPECT_FALSE(w<QTableView>("DBGridLayout")->isVisible());

    // The spreadsheet grid shows what the logic puts in it.
    const QString planilha = erp.env.folder.file("p.xlsx");
    {
        // The inner block ends the writer's life before the file is read back.
        XlsxWriter x(planilha);
        x.writeText(0, 0, "Código");
        x.writeText(2, 1, "Caneta");
        x.save();
    }
    janela->logica().fXlsToStringGrid("StringGridExcel", planilha);
    auto* grade = w<QTableWidget>("StringGridExcel");
    // The grid spans from the first cell to the last one written. Row 2 and column 1, counted from
    // 0, give 3 rows and 2 columns, with the gaps left between.
    EXPECT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(grade->columnCount(), 2);
    EXPECT_EQ(grade->item(2, 1)->text(), "Caneta");
}
