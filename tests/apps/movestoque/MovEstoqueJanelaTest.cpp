// The stock movement window over the simulator, driven offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "apps/UAppMovEstoque.h"
#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "erp/SoapTransporte.h"
#include "erp/soap/SoapSimFixture.h"
#include "support/FakeClock.h"
#include "support/RecordingUserInterface.h"
#include "support/TestSupport.h"

namespace zefra::test {
namespace {

// Drives the real stock movement form against the simulated ERP and checks both what the user sees
// and what is posted. SetUp registers one product, then creates and shows the form; the tests fill
// widgets found by object name and call the form's handlers directly. Product cache, location list
// and SOAP transport are globals shared by the whole process, so they are reset around each test.
class JanelaMovimento : public SoapSimTest {
protected:
    void SetUp() override {
        // The data module and its global pointer are in place before the form is built, and
        // TearDown clears the pointer last.
        dm.DataModuleCreate();
        DM = &dm;
        SoapSimTest::SetUp();
        // Both lists outlive a window. Left over from an earlier test, they would answer without a
        // request and upset the call counts.
        movestoque::CDSProdutosCache.reset();
        movestoque::CDSLocaisEstoque.reset();
        sim.setRecords("/api/v1/geral/produtos/", "produtos.xml",
                       "<r><produto_servico_cadastro><codigo_produto>501</codigo_produto><codigo>"
                       "MART-01</codigo><descricao>Martelo</descricao><ean>7890000000501</ean>"
                       "<valor_unitario>20</valor_unitario></produto_servico_cadastro></r>");
        form = std::make_unique<TFAppMovEstoque>();
        FAppMovEstoque = form.get();
        form->DoCreate();
        form->show();
        // Drops whatever was said during start-up, so a test can compare the whole list of
        // messages with its own.
        dialogs.clear();
    }
    void TearDown() override {
        form->close();
        FAppMovEstoque = nullptr;
        form.reset();
        movestoque::CDSProdutosCache.reset();
        movestoque::CDSLocaisEstoque.reset();
        // The shared variable keeps the last transport used; it is released while the simulator
        // fixture is still up.
        objHTTPRIO.reset();
        SoapSimTest::TearDown();
        DM = nullptr;
    }
    // Looks up by widget class and object name, so a widget renamed in the form, or given another
    // class, is reported here by name.
    template <class W>
    W* child(const char* name) {
        W* w = form->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    TestProgramFolder folder;
    ScopedRecordingUi dialogs;
    FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(10, 0))};
    ScopedClock scopedClock{clock};
    TDM dm;
    // Declared last, so even without TearDown it would be destroyed before the data module, the
    // clock and the dialog recorder.
    std::unique_ptr<TFAppMovEstoque> form;
};

TEST_F(JanelaMovimento, AMovementFromTypeToPosting) {
    // Shown: only the options are usable; the locations are offered.
    EXPECT_EQ(form->windowTitle(), "Movimento de Estoque");
    EXPECT_EQ(child<QDateEdit>("eDataPsq")->date(), QDate(2026, 12, 15));
    EXPECT_TRUE(child<QGroupBox>("gbOpcoes")->isEnabled());
    EXPECT_FALSE(child<QGroupBox>("gbItens")->isEnabled());
    EXPECT_FALSE(child<QWidget>("pDados")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("bNovoMovimento")->isVisible());
    EXPECT_EQ(child<QComboBox>("cbTipoMOV")->currentIndex(), -1);
    EXPECT_EQ(child<QLineEdit>("eQUANTIDADE")->text(), "1");
    EXPECT_EQ(child<QLabel>("lCache")->text(), "Nenhum produto no cache");
    // Four entries for the simulator's three locations: index 0 comes before the first real one,
    // so index 1 is "Estoque Principal" and index 2 the second location.
    auto* locais = child<QComboBox>("cbLocalEstoque");
    ASSERT_EQ(locais->count(), 4);
    EXPECT_EQ(locais->itemText(1), "Estoque Principal");
    EXPECT_LE(child<QWidget>("pStatus")->height(), 1);
    EXPECT_TRUE(child<QPushButton>("bConcluir")->isVisibleTo(form.get()));

    // Choosing the location does not lock the options; choosing the type does.
    locais->setCurrentIndex(2);
    EXPECT_TRUE(child<QGroupBox>("gbOpcoes")->isEnabled());
    // One day before the clock's date, so the posting below shows whether the picked date or
    // today's was sent.
    child<QDateEdit>("eDataPsq")->setDate(QDate(2026, 12, 14));
    child<QComboBox>("cbTipoMOV")->setCurrentIndex(1);
    // Called by hand, so the test does not depend on which combo box signal the form listens to.
    form->cbTipoMOVChange();
    EXPECT_FALSE(child<QGroupBox>("gbOpcoes")->isEnabled());
    EXPECT_TRUE(child<QGroupBox>("gbItens")->isEnabled());

    // Quantity 5 typed before the scan: the line gets 5, the field shows 1 again.
    child<QLineEdit>("eQUANTIDADE")->setText("5");
    child<QLineEdit>("eCODIGO")->setText("7890000000501");
    form->eCODIGOKeyPress(Qt::Key_Return);
    EXPECT_EQ(form->movimento().CDSProd()->RecordCount(), 1);
    EXPECT_EQ(form->movimento().CDSProd()->FieldByName("quantidade").AsInteger(), 5);
    EXPECT_EQ(child<QLineEdit>("eQUANTIDADE")->text(), "1");
    EXPECT_TRUE(child<QLineEdit>("eCODIGO")->text().isEmpty());
    // Not found: the code stays for the user to mend.
    child<QLineEdit>("eCODIGO")->setText("NADA");
    form->eCODIGOKeyPress(Qt::Key_Enter);
    EXPECT_EQ(dialogs.lastMessage(), QString::fromUtf8("Produto não encontrado"));
    EXPECT_EQ(child<QLineEdit>("eCODIGO")->text(), "NADA");
    child<QLineEdit>("eCODIGO")->clear();

    form->bConcluirClick();
    EXPECT_EQ(dialogs.lastMessage(), QString::fromUtf8("Processamento Concluído"));
    const auto calls = sim.callsOf("IncluirAjusteEstoque");
    ASSERT_EQ(calls.size(), 1u);
    // Type index 1 is a withdrawal, posted as SAI; location index 2 gives 4152891, and the date is
    // the picked 14/12, not the clock's 15/12.
    EXPECT_EQ(calls[0].partValue("tipo"), "SAI");
    EXPECT_EQ(calls[0].partValue("data"), "14/12/2026");
    EXPECT_EQ(calls[0].partValue("codigo_local_estoque"), "4152891");
    EXPECT_EQ(calls[0].partValue("quan"), "5");
    // After posting, the list is closed to further lines and cannot be posted twice; the new
    // movement button is the way on.
    EXPECT_FALSE(child<QPushButton>("bConcluir")->isEnabled());
    EXPECT_FALSE(child<QGroupBox>("gbItens")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("bNovoMovimento")->isVisible());
    EXPECT_TRUE(child<QPushButton>("bNovoMovimento")->isEnabled());
    EXPECT_EQ(form->movimento().CDSProd()->FieldByName("LOG").AsString(),
              QString::fromUtf8("Ajuste de estoque incluído com sucesso!"));

    // A new movement empties the list and opens the options again.
    form->bNovoMovimentoClick();
    EXPECT_EQ(form->movimento().CDSProd()->RecordCount(), 0);
    EXPECT_TRUE(child<QGroupBox>("gbOpcoes")->isEnabled());
    // The date goes back to the clock's day instead of keeping the one picked for the last
    // movement.
    EXPECT_EQ(child<QDateEdit>("eDataPsq")->date(), QDate(2026, 12, 15));
    EXPECT_EQ(sim.callsOf("ListarLocaisEstoque").size(), 1u);  // once per run
}

// An empty list is no error: the closing message is the only dialog, and no adjustment reaches the
// ERP.
TEST_F(JanelaMovimento, ConcluirWithNoLinesOnlySaysItIsDone) {
    child<QComboBox>("cbTipoMOV")->setCurrentIndex(0);
    form->cbTipoMOVChange();
    form->bConcluirClick();
    EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8("Processamento Concluído")});
    EXPECT_TRUE(sim.callsOf("IncluirAjusteEstoque").empty());
}

TEST_F(JanelaMovimento, TickingTheCacheFillsTheMemo) {
    child<QComboBox>("cbTipoMOV")->setCurrentIndex(0);
    form->cbTipoMOVChange();
    child<QCheckBox>("ckProdutos")->setChecked(true);
    child<QLineEdit>("eCODIGO")->setText("mart-01");
    // The ticked box makes this search build the cache first, then look the code up there;
    // "mart-01" matches MART-01 because case is ignored.
    form->pPesquisaProduto();
    EXPECT_EQ(child<QLabel>("lCache")->text(), "1 produtos no cache");
    // The memo shows code and cost, the cost being seventy percent of the unit price: 20 x 0.7 =
    // 14.
    EXPECT_EQ(child<QPlainTextEdit>("Memo1")->toPlainText(), "MART-01 - 14");
    EXPECT_EQ(form->movimento().CDSProd()->RecordCount(), 1);
}

}  // namespace
}  // namespace zefra::test
