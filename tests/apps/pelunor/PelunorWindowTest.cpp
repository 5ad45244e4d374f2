// The commission report's window, driven on the offscreen platform: the links
// reach their logic, one action at a time.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QValidator>

#include "apps/UAppPelunor.h"
#include "apps/pelunor/PelunorMoeda.h"
#include "apps/pelunor/PelunorSimFixture.h"
#include "core/UFuncoesIni.h"
#include "erpsim/PtaxRoutes.h"
#include "platform/report/PdfCheck.h"
#include "support/FakeClock.h"
#include "support/PreviewToPdf.h"

namespace zefra {
namespace {

// Finds a widget of the window by its object name. The search also goes by type, so T must fit the
// widget's class; a miss fails the test with the name that was looked for.
template <class T>
T* child(QWidget& form, const char* name) {
    T* w = form.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Puts the real window on top of the simulator fixture. The window works on its own tables,
// reached through form, so rows put in the fixture's regras or moeda do not show up in it.
class PelunorWindow : public test::PelunorSimTest {
protected:
    void SetUp() override {
        // The base comes first because it points pubPATH at the temporary folder and creates the
        // program's state the window is built on.
        PelunorSimTest::SetUp();
        form = std::make_unique<TFAppPelunor>();
        FAppPelunor = form.get();
        form->DoCreate();
        form->show();
    }
    void TearDown() override {
        // Teardown runs in the reverse order: the window is gone before the base puts the old
        // pubPATH back.
        form->close();
        FAppPelunor = nullptr;
        form.reset();
        PelunorSimTest::TearDown();
    }
    // Fills in product, March 2026 and two rules, but no project; tests that need one select it
    // themselves. The rules are appended, so a second call in the same test would double them.
    void fill() {
        child<QLineEdit>(*form, "eCodPro")->setText(QStringLiteral("PRD-1"));
        child<QDateEdit>(*form, "eDataINI")->setDate(QDate(2026, 3, 1));
        child<QDateEdit>(*form, "eDataFIM")->setDate(QDate(2026, 3, 31));
        form->CDSRegra()->AppendRecord({1, Currency(10), Currency(20), Currency(2)});
        form->CDSRegra()->AppendRecord({2, Currency(20), Currency(30), Currency(3)});
    }

    // The window's default dates hang on this day. The clock is declared before the scope that
    // refers to it and before the window, so it outlives both.
    FakeClock clock{QDateTime(QDate(2026, 4, 2), QTime(9, 0))};
    ScopedClock scopedClock{clock};
    std::unique_ptr<TFAppPelunor> form;
};

TEST_F(PelunorWindow, ProjectsThenAProcessingFillThePageProcessamento) {
    records.apply(sim);
    auto* projeto = child<QComboBox>(*form, "eProjeto");
    form->labLerProjetosClick();
    // Only the active project, its name filled to 100 characters; none selected.
    ASSERT_EQ(projeto->count(), 1);
    EXPECT_EQ(projeto->itemText(0), test::projectItem(QStringLiteral("Obra Centro"), 4001));
    EXPECT_EQ(projeto->currentIndex(), -1);
    EXPECT_EQ(form->F()->isVisible(), false);
    form->labLerProjetosClick();  // a second use lists them again
    EXPECT_EQ(projeto->count(), 2);
    projeto->setCurrentIndex(0);
    fill();

    // While the run shows its waiting window, nothing else starts and the
    // window stays open.
    QStringList shown;
    // The hook runs inside labCarregarClick each time a waiting text is shown, so these calls
    // re-enter the window in the middle of a run. All three must return without effect, and the
    // window must stay busy and visible.
    form->onAguarde = [&](const QString& text) {
        shown << text;
        form->labCarregarClick();
        form->labImprimirClick();
        form->close();
        EXPECT_TRUE(form->ocupado());
        EXPECT_TRUE(form->F()->isVisible());
        EXPECT_EQ(form->F()->size(), QSize(600, 300));
        EXPECT_EQ(form->MSG()->text(), text);
    };
    form->labCarregarClick();
    // The hook is taken off once the run is over, so that later waits do not set off the nested
    // clicks again.
    form->onAguarde = nullptr;
    EXPECT_FALSE(form->ocupado());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->F()->isVisible());
    EXPECT_EQ(shown.first(), "Aguarde, processando ... ");
    EXPECT_TRUE(shown.contains("Aguarde, lendo faturamento\n1/1"));
    EXPECT_TRUE(shown.contains("Atualizando financeiro\n\nPedido 1001"));
    EXPECT_EQ(dialogs.messages(), QStringList{"Processamento concluído"});
    // A single order listing shows that the nested clicks on the processing never started a second
    // run.
    EXPECT_EQ(sim.callsOf(QStringLiteral("ListarPedidos")).size(), 1u);

    EXPECT_EQ(child<QTabWidget>(*form, "PC")->currentWidget()->objectName(), "TabProcessamento");
    EXPECT_EQ(child<QPlainTextEdit>(*form, "Memo1")->toPlainText(),
              "Pedido 1001 - Lançamento alterado com sucesso!\n"
              "Pedido 1002 - Lançamento alterado com sucesso!");
    EXPECT_EQ(child<QLineEdit>(*form, "eTotComissao")->text(), "30,00");
    EXPECT_EQ(child<QLineEdit>(*form, "eTotGerente")->text(), "45,00");
    EXPECT_EQ(child<QTableView>(*form, "DBGrid3")->model()->rowCount(), 2);
    EXPECT_EQ(child<QTableView>(*form, "DBGrid4")->model()->rowCount(), 3);
    EXPECT_EQ(child<QTableView>(*form, "DBGrid4")->model()->index(0, 2).data().toString(),
              "1000,00");

    // Title clicks order the detail by the column, then the other way.
    form->DBGrid4TitleClick(2);  // Valor pedido
    // The field is read from the current record, so this also checks that sorting moves to the
    // first row: 500 ascending, then 1000 when the same title is clicked again.
    EXPECT_EQ(form->CDSDetalhe()->FieldByName("VALOR_PEDIDO").AsString(), "500");
    form->DBGrid4TitleClick(2);
    EXPECT_EQ(form->CDSDetalhe()->FieldByName("VALOR_PEDIDO").AsString(), "1000");

    QTemporaryDir dir;
    // While this object lives, previews are written as PDF files to dir, which is declared first
    // so that it outlasts them.
    test::ScopedPreviewToPdf previews(dir.path());
    form->DBGrid4TitleClick(0);  // by seller, so each prints on a page of its own
    form->labImprimirClick();
    form->Label15Click();
    // One entry per print: the two sellers give two pages in each, and the second one, from
    // Label15Click, is the one showing the manager's value.
    ASSERT_EQ(previews.pages, (QList<int>{2, 2}));
    EXPECT_TRUE(test::pdfText(previews.pdfs[1]).contains("Vlr Gerente"));
}

TEST_F(PelunorWindow, TheQuotationsAddressGoesToTheClipboardAndItsReplyIsImported) {
    erpsim::PtaxService ptax(server());
    ptax.setQuote(QDate(2026, 3, 2), {"5.0236", "5.0242"});
    // The address is built from this setting, so it has to name the loopback server before
    // labCriarURLClick is called.
    fGravarINI(fArquivoRegrasIni(), QStringLiteral("MOEDA"), QStringLiteral("HOST_PTAX"), host());
    fill();
    auto* memo = child<QPlainTextEdit>(*form, "mMoeda");
    form->labCriarURLClick();
    const QString url = QGuiApplication::clipboard()->text();
    // The range starts 120 days, the default of eDias, before the first date: 28 days of February,
    // 31 of January, 31 of December and 30 of November lead from 1 March 2026 back to 1 November
    // 2025.
    EXPECT_EQ(url, fURLCotacaoPTAX(host(), QDate(2025, 11, 1), QDate(2026, 3, 31)));
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Clique no botão OK para copiar a URL criada\n\n" + url});
    // Creating the address fetches nothing; the reply gets into the memo only when it is pasted
    // there.
    EXPECT_TRUE(memo->toPlainText().isEmpty());

    // The user opens it in a browser and pastes the page back.
    memo->setPlainText(QString::fromUtf8(erpsim::browserGet(url)));
    // The choice of currency decides which value of the pair is imported: here the first, 5.0236,
    // and not 5.0242.
    child<QComboBox>(*form, "eMoeda")->setCurrentIndex(mcDolarCompra);
    dialogs.clear();
    form->labImportarClick();
    EXPECT_EQ(dialogs.messages(), QStringList{"Importação concluída"});
    ASSERT_EQ(form->CDSMoeda()->RecordCount(), 1);
    EXPECT_EQ(form->CDSMoeda()->FieldByName("VALOR").AsString(), "5,0236");
    EXPECT_EQ(form->CDSJSON()->RecordCount(), 4);

    // A quotation typed in the grid reaches its file through "Gravar".
    form->CDSMoeda()->AppendRecord({QDate(2026, 3, 3), Currency(5)});
    dialogs.clear();
    form->labGravarMoedaClick();
    EXPECT_EQ(dialogs.messages(), QStringList{"Salvo com sucesso"});
    // A new table read from the file must hold both rows, the imported one and the typed one.
    TClientDataSet saved;
    pCarregarMoeda(saved, fArquivoMoedaDolar());
    EXPECT_EQ(saved.RecordCount(), 2);
    // Printing before any processing says so.
    dialogs.clear();
    // Quotations alone are not enough to print; this test has run no processing.
    form->labImprimirClick();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Não há dados para imprimir. Processe as informações primeiro."});
}

TEST_F(PelunorWindow, AProjectPageWithoutAnswerIsReported) {
    records.apply(sim);
    // The first project page already fails, so no project reaches the list and the fault's text is
    // passed on to the user.
    sim.failCall(QStringLiteral("ListarProjetos"), 1, erpsim::SoapFaultMode::SoapFault,
                 QStringLiteral("ERROR: Projetos indisponíveis"));
    form->labLerProjetosClick();
    EXPECT_EQ(child<QComboBox>(*form, "eProjeto")->count(), 0);
    EXPECT_EQ(
        dialogs.messages(),
        QStringList{"Não foi possível ler todos os projetos:\n\nERROR: Projetos indisponíveis"});
    // Without a project selected the processing does not start.
    fill();
    dialogs.clear();
    // Product, dates and rules are filled in, which leaves the project as the missing input that
    // the message must name.
    form->labCarregarClick();
    EXPECT_EQ(dialogs.messages(), QStringList{"Informe o projeto"});
}

TEST_F(PelunorWindow, RuleTitlesOrderByOrdemAndTheWindowOpensAfresh) {
    // The rules are appended as 2, 1, so the title click has something to reorder.
    form->CDSRegra()->AppendRecord({2, Currency(20), Currency(30), Currency(3)});
    form->CDSRegra()->AppendRecord({1, Currency(10), Currency(20), Currency(2)});
    form->DBGrid1TitleClick();
    form->CDSRegra()->First();
    EXPECT_EQ(form->CDSRegra()->FieldByName("ORDEM").AsInteger(), 1);
    EXPECT_EQ(child<QLineEdit>(*form, "eDias")->text(), "120");
    EXPECT_EQ(child<QLineEdit>(*form, "eComGerente")->text(), "3,00");
    // The default first date is 30 days before the fixed clock's 2 April 2026, which gives 3
    // March.
    EXPECT_EQ(child<QDateEdit>(*form, "eDataINI")->date(), QDate(2026, 3, 3));
    // The validator must answer Invalid and not Intermediate, since a line edit refuses typed
    // input only when it is Invalid. validate takes both arguments by reference, hence the
    // variables.
    QString typed = QStringLiteral("1a");
    int at = 0;
    EXPECT_EQ(child<QLineEdit>(*form, "eDias")->validator()->validate(typed, at),
              QValidator::Invalid);
}

}  // namespace
}  // namespace zefra
