// The packing window over its check, offscreen: what it shows, the scanner's
// keys, the grids, and the label form it opens on completion.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QValidator>

#include "PackingTestEnv.h"
#include "apps/UAppPacking.h"
#include "core/UDM.h"

using namespace zefra;
using namespace zefra::erpsim;
using zefra::test::PackingTeste;

namespace {

// What the label form found of the packing window while it ran.
struct Visto {
    // Counts the showings. At 0 the form never ran, and the other fields hold nothing but their
    // defaults.
    int vezes = 0;
    bool janelaAberta = false;
    QString numeroPedido;
    // Stays without a value when there is no packing window, and also when that window gives no
    // count.
    std::optional<int> volumes;
    bool filhaDoPacking = false;
    bool modal = false;
    bool dialogo = false;
    int largura = 0;
    // Tells whether FEtiquetaSubstituta already pointed at this form while it was being shown, as
    // code that reaches the form through the global needs.
    bool globalDefinida = false;
};
// Kept outside the form because the form is destroyed before the test gets control back. SetUp()
// resets it, since a global outlives a single test.
Visto visto;
int liberados = 0;

// Stands in for the label printing form: on showing it reads what the real
// one reads of the packing window, then closes.
class TFEtiquetaSubstituta : public TAppForm {
public:
    using TAppForm::TAppForm;
    // After the click returns there is no object left to ask, so the destructor's count is the
    // proof that the form was released.
    ~TFEtiquetaSubstituta() override { ++liberados; }

protected:
    void FormShow() override;
};
// Handed to pInstalarFormEtiquetaPacking() and written by the code that opens the form. The tests
// expect it to be set during the showing and null again afterwards.
TFEtiquetaSubstituta* FEtiquetaSubstituta = nullptr;

void TFEtiquetaSubstituta::FormShow() {
    ++visto.vezes;
    // FAppPacking is null when no packing window is open, so it is tested before each use.
    visto.janelaAberta = FAppPacking && FAppPacking->isVisible();
    if (FAppPacking) {
        visto.numeroPedido = FAppPacking->eNumPedido()->text();
        visto.volumes = FAppPacking->fQtdVolumesEtiqueta();
    }
    visto.filhaDoPacking = parentWidget() == FAppPacking;
    visto.modal = isModal();
    // windowFlags() mixes the window type with hint bits such as the title bar buttons. The mask
    // keeps the type bits, without which the comparison with Qt::Dialog would fail.
    visto.dialogo = (windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
    visto.largura = width();
    visto.globalDefinida = FEtiquetaSubstituta == this;
    // The zero timer fires once the event loop runs again, after the showing is finished. Without
    // it nobody would close the modal form, and the click that opened it would never return.
    QTimer::singleShot(0, this, &QDialog::reject);
}

class PackingJanela : public PackingTeste {
protected:
    void SetUp() override {
        visto = Visto();
        liberados = 0;
        salvo = pubFormEtiquetaPacking;
        pInstalarFormEtiquetaPacking(FEtiquetaSubstituta);
        configPadrao();
        // Comes after configPadrao(), so that this value is the one that remains when the window
        // reads its settings.
        config("PACK_CONFERENCIA_CEGA", QStringLiteral("SIM"));
    }
    void TearDown() override {
        // A test that stopped before abrirJanela() has no window to close.
        if (form) {
            form->close();
            form.reset();
        }
        // FAppPacking does not own the window; once form is reset it would point at a destroyed
        // object, so it is cleared here.
        FAppPacking = nullptr;
        pubFormEtiquetaPacking = salvo;
    }
    // Opens the window as the launcher does: variable first, then the
    // create handler, then shown.
    TFAppPacking& abrirJanela() {
        form = std::make_unique<TFAppPacking>();
        FAppPacking = form.get();
        form->DoCreate();
        form->applyLauncherStyle();
        form->show();
        form->activateWindow();
        // Widgets report hasFocus() only inside the active window, so the tests wait for the
        // activation before they look at focus or send keys.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }
    template <class W>
    W* w(const char* nome) {
        // Type and object name must both match. A widget that is not found is reported with its
        // name, since the line of this shared helper would not tell which one was meant.
        W* widget = form->findChild<W*>(QString::fromUtf8(nome));
        EXPECT_NE(widget, nullptr) << nome;
        return widget;
    }
    void digitar(const char* campo, const QString& texto) {
        // Focus moves only inside the active window (a modal run may have
        // taken the activation away).
        if (!form->isActiveWindow()) {
            form->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        }
        QLineEdit* edit = w<QLineEdit>(campo);
        // Taking the focus also makes the field that had it lose it, so the handler for leaving
        // that field runs just as when a user tabs on.
        edit->setFocus(Qt::TabFocusReason);
        // With the old content selected, the first key replaces it; otherwise a second quantity
        // "4" would be added to the "2" already there.
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }
    // A scan: the code typed into its field and ended with Enter.
    void escanear(const QString& codigo) {
        digitar("eCODPRO", codigo);
        // The key event is handled before this call returns, so a test may check labels, colours
        // and focus on the next line.
        QTest::keyClick(w<QLineEdit>("eCODPRO"), Qt::Key_Return);
    }
    // Every read the order still needs, through the check.
    void conferirTudo() {
        // The reads go straight to the logic inside executar() instead of through typed keys. The
        // tests look at the widgets afterwards, so the window has to show the new state once
        // executar() is done.
        form->executar([this] {
            TPackingLogic& l = form->logic();
            // Each quantity is the full need of its product. A product that is already complete is
            // refused and stays complete, so this can also run after a few reads were made by
            // hand.
            const std::pair<const char*, const char*> leituras[] = {{"7891234500001", "3"},
                                                                    {"7891234500002", "3"},
                                                                    {"PRD00004", "2"},
                                                                    {"PRD00005", "6"},
                                                                    {"PRD00006", "4"}};
            int volume = 0;
            for (const auto& [codigo, qtd] : leituras) {
                // The increment comes first, so the five reads go to volumes 2, 3, 1, 2 and 3:
                // five rows in the volume list but three packages.
                l.tela.eVOL = QString::number(++volume % 3 + 1);
                l.tela.eCODPRO = QString::fromUtf8(codigo);
                l.tela.eQTD = QString::fromUtf8(qtd);
                l.eCODPROKeyDown();
            }
        });
    }
    QColor cor(int linha) const {
        return form->DBGrid()->model()->index(linha, 0).data(Qt::ForegroundRole).value<QColor>();
    }
    // The item grid's row of a product code.
    int linhaDe(const QString& codigo) const {
        // Column 0 shows the product code. -1 means that no row has it, and callers look a row up
        // again after a read instead of keeping its number.
        QAbstractItemModel* m = form->DBGrid()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == codigo) return r;
        return -1;
    }

    // Owns the window; FAppPacking is a plain pointer to the same object.
    std::unique_ptr<TFAppPacking> form;
    TFormEtiquetaPacking salvo;
};

}  // namespace

// One long run in which each part needs the state left by the one before: the empty window, the
// order found, a product read in two steps, sorting, the complete check and the closing.
TEST_F(PackingJanela, ShowsTheCheckAndFollowsTheScanner) {
    TFAppPacking& f = abrirJanela();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Picking Loja Centro"));
    EXPECT_EQ(w<QLabel>("labAPP")->text(), QStringLiteral("Loja Centro"));
    QTabWidget* pc = w<QTabWidget>("PC");
    EXPECT_EQ(pc->currentIndex(), 0);
    EXPECT_TRUE(pc->isTabVisible(0));
    EXPECT_FALSE(pc->isTabVisible(1));
    EXPECT_FALSE(pc->isTabVisible(2));
    EXPECT_FALSE(w<QGroupBox>("pCONFERENCIA")->isEnabled());
    EXPECT_EQ(w<QLineEdit>("eOPERADOR")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(w<QLineEdit>("eOPERADOR")->hasFocus());
    // The message strip counts as closed when its height is at most one pixel. The same test is
    // repeated after the search, to show that it does not stay open.
    EXPECT_LE(w<QLabel>("pMSG")->height(), 1);
    EXPECT_EQ(w<QPushButton>("bConcluir")->text(), QStringLiteral("Concluir Picking"));
    EXPECT_EQ(w<QCheckBox>("ckEtiqueta")->text(), QStringLiteral("Gerar etiquetas ao concluir"));
    EXPECT_EQ(w<QComboBox>("cbETAPAPedido")->currentText(), QStringLiteral("50 CONFERIDO"));
    QAbstractItemModel* volumes = f.DBGrid1()->model();
    ASSERT_EQ(volumes->columnCount(), 4);
    QStringList titulos;
    for (int c = 0; c < 4; ++c) titulos << volumes->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Volume"), QStringLiteral("Qtd"),
                                    QStringLiteral("Código"), QStringLiteral("Descrição")}));
    // validate() takes both arguments by non-const reference, so they have to be variables.
    // Invalid, as opposed to Intermediate, means that the letter cannot even be typed into the
    // field.
    QString texto = QStringLiteral("12a");
    int pos = 0;
    EXPECT_EQ(f.eNumPedido()->validator()->validate(texto, pos), QValidator::Invalid);

    digitar("eNumPedido", QStringLiteral("3001"));
    w<QPushButton>("bPesquisar")->click();
    QAbstractItemModel* itens = f.DBGrid()->model();
    ASSERT_EQ(itens->rowCount(), 7);
    EXPECT_TRUE(w<QGroupBox>("pCONFERENCIA")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("bConcluir")->isEnabled());
    EXPECT_TRUE(w<QLineEdit>("eCODPRO")->hasFocus());
    EXPECT_LE(w<QLabel>("pMSG")->height(), 1);
    // Blind check: the ordered quantity hidden, the reads shown.
    EXPECT_EQ(itens->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Quantidade"));
    EXPECT_TRUE(f.DBGrid()->isColumnHidden(5));
    EXPECT_EQ(itens->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Qtd Conferido"));
    EXPECT_FALSE(f.DBGrid()->isColumnHidden(8));
    // Hiding is done by the view. The model still serves column 5, so its background can be read
    // although the column is not visible.
    EXPECT_EQ(itens->index(0, 5).data(Qt::BackgroundRole).value<QColor>(),
              QColor(0xFF, 0xF2, 0xCC));

    // Red before a read, fuchsia part read, green complete.
    const int luminaria = linhaDe(QStringLiteral("PRD00005"));
    ASSERT_GE(luminaria, 0);
    EXPECT_EQ(cor(luminaria), QColor(0xFF, 0x00, 0x00));
    digitar("eQTD", QStringLiteral("2"));
    // The leading "]C1" is removed, and the field keeps the bare code, selected and focused, so
    // the next scan overwrites it without a click.
    escanear(QStringLiteral("]C1PRD00005"));
    EXPECT_EQ(w<QLineEdit>("eCODPRO")->text(), QStringLiteral("PRD00005"));
    EXPECT_EQ(w<QLineEdit>("eCODPRO")->selectedText(), QStringLiteral("PRD00005"));
    EXPECT_TRUE(w<QLineEdit>("eCODPRO")->hasFocus());
    EXPECT_EQ(w<QLabel>("labErroGeral")->text(),
              QStringLiteral("Existem itens pendentes de conferência"));
    EXPECT_EQ(w<QLabel>("labErroGeral")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(cor(linhaDe(QStringLiteral("PRD00005"))), QColor(0xFF, 0x00, 0xFF));
    digitar("eQTD", QStringLiteral("4"));
    escanear(QStringLiteral("PRD00005"));
    EXPECT_EQ(cor(linhaDe(QStringLiteral("PRD00005"))), QColor(0x00, 0x80, 0x00));
    // Both reads are of the same product and volume, so they share one row with the quantity 2 + 4
    // = 6.
    EXPECT_EQ(volumes->rowCount(), 1);
    EXPECT_EQ(volumes->index(0, 1).data().toString(), QStringLiteral("6"));

    // A refusal is said in the read label, with no message box.
    escanear(QStringLiteral("NAO-EXISTE"));
    EXPECT_EQ(w<QLabel>("labErroItem")->text(), QStringLiteral("Item não encontrado"));
    EXPECT_TRUE(mensagens().isEmpty());

    // A click on a title sorts by that column, a second one the other way.
    f.DBGrid()->horizontalHeader()->sectionClicked(2);
    // The first order is set through a field name and the reverse one through a named index, so
    // the two checks ask different properties.
    EXPECT_EQ(f.CDSItem()->IndexFieldNames(), QStringLiteral("descricao"));
    f.DBGrid()->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(f.CDSItem()->IndexName(), QStringLiteral("DESCRICAO_INV"));

    // PRD00005 is already at 6 of 6, so its read in conferirTudo() is refused; the other four
    // complete the check.
    conferirTudo();
    EXPECT_EQ(w<QLabel>("labErroGeral")->text(), QStringLiteral("Conferência OK"));
    EXPECT_EQ(w<QLabel>("labErroGeral")->palette().color(QPalette::WindowText),
              QColor(0x00, 0x80, 0x00));
    EXPECT_TRUE(w<QPushButton>("bConcluir")->isEnabled());

    // Closing keeps the item grid's column widths.
    f.DBGrid()->setColumnWidth(2, 333);
    f.close();
    EXPECT_EQ(fLerINI(pubARQ_CONFIG, QStringLiteral("PICKING_COLUNAS"), QStringLiteral("2")),
              QStringLiteral("333"));
}

TEST_F(PackingJanela, TheLabelFormOpensInsideThePackingWindowWithTheCheckedOrder) {
    TFAppPacking& f = abrirJanela();
    digitar("eNumPedido", QStringLiteral("3001"));
    w<QPushButton>("bPesquisar")->click();
    conferirTudo();
    w<QCheckBox>("ckEtiqueta")->setChecked(true);
    // click() comes back after the modal form has closed, so visto is complete and the form
    // destroyed by the next line.
    w<QPushButton>("bConcluir")->click();
    EXPECT_EQ(visto.vezes, 1);
    EXPECT_TRUE(visto.janelaAberta);
    EXPECT_EQ(visto.numeroPedido, QStringLiteral("3001"));
    EXPECT_EQ(visto.volumes, std::optional<int>(3));  // five rows, three packages
    EXPECT_TRUE(visto.filhaDoPacking);
    EXPECT_TRUE(visto.modal);
    EXPECT_TRUE(visto.dialogo);
    EXPECT_EQ(visto.largura, 675);
    EXPECT_TRUE(visto.globalDefinida);
    EXPECT_EQ(liberados, 1);
    EXPECT_EQ(FEtiquetaSubstituta, nullptr);
    EXPECT_EQ(mensagens().last(),
              QStringLiteral("Packing finalizado\n\nObservação do pedido atualizada"));

    // The stage change refused: the labels open all the same.
    env.sim.useFixturesWithScript();
    // The fault is tied to TrocarEtapaPedido, so the other calls made while concluding are still
    // answered normally.
    env.sim.enqueue(
        faultReply(QStringLiteral("SOAP-ENV:Client-102"), QStringLiteral("ERROR: Etapa inválida")),
        QStringLiteral("TrocarEtapaPedido"));
    w<QPushButton>("bConcluir")->click();
    EXPECT_EQ(mensagens().last(), QStringLiteral("ERROR: Etapa inválida"));
    // One showing and one release more than before: the refused stage change is reported, but it
    // does not stop the labels.
    EXPECT_EQ(visto.vezes, 2);
    EXPECT_EQ(liberados, 2);

    // Another number typed and left: the label form would get it, so the
    // check no longer concludes.
    digitar("eNumPedido", QStringLiteral("1287"));
    // digitar() ends without Enter, so the order field is left only when the focus moves on. That
    // move runs the exit handler, which empties the item list and the overall state.
    w<QLineEdit>("eCODPRO")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(w<QLabel>("labErroGeral")->text().isEmpty());
    EXPECT_EQ(f.CDSItem()->RecordCount(), 0);
    w<QPushButton>("bConcluir")->click();
    EXPECT_EQ(mensagens().last(), QStringLiteral("Confira todos os itens antes de prosseguir"));
    // Still 2, so the refused conclusion opened no label form although the box for labels is still
    // checked.
    EXPECT_EQ(visto.vezes, 2);
}

// The links are triggered by emitting linkActivated directly, and the results are read from the
// widgets, so the test covers the wiring between window and logic as well as the logic.
TEST_F(PackingJanela, SettingsPageThroughTheLinks) {
    TFAppPacking& f = abrirJanela();
    QTabWidget* pc = w<QTabWidget>("PC");
    // Queued first, because the link asks for the password before it returns.
    env.dialogs.answerInput(QStringLiteral("1234"));
    w<QLabel>("labConfigEtapa")->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(pc->currentIndex(), 1);
    EXPECT_TRUE(pc->isTabVisible(1));
    EXPECT_FALSE(pc->isTabVisible(0));
    EXPECT_EQ(w<QComboBox>("cbObrigaOperador")->currentText(), QStringLiteral("Não"));
    EXPECT_EQ(w<QComboBox>("cbConfCEGA")->currentText(), QStringLiteral("Sim"));
    EXPECT_EQ(w<QLabel>("Label15")->toolTip(), QStringLiteral("Carregar etapas do Omie"));

    w<QLabel>("Label15")->linkActivated(QStringLiteral("#"));
    QComboBox* etapa = w<QComboBox>("cbETAPAPedido");
    EXPECT_EQ(etapa->count(), 4);
    // Loading replaces the single stored stage with the four from the ERP and leaves none chosen.
    // Saving refuses -1, so a stage has to be picked again.
    EXPECT_EQ(etapa->currentIndex(), -1);
    etapa->setCurrentIndex(1);
    w<QComboBox>("cbMostrarKIT")->setCurrentIndex(0);
    digitar("eSenhaADM", QStringLiteral("5555"));
    w<QLabel>("labGravarETAPAS")->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(pc->currentIndex(), 0);
    // Index 1 is "20 Aguardando Separação". Only its ASCII letters are raised, so ç and ã stay
    // small in the stored text.
    EXPECT_EQ(fLerINI(pubARQ_CONFIG, pubAPP_KEY, QStringLiteral("PACK_NOVA_ETAPA_PEDIDO")),
              QStringLiteral("20 AGUARDANDO SEPARAçãO"));
    EXPECT_EQ(fLerINI(pubARQ_CONFIG, pubAPP_KEY, QStringLiteral("PACK_MOSTRAR_PROD_MAE_KIT")),
              QStringLiteral("SIM"));
    // The password typed into the widget has to arrive in the logic's own state, not just in the
    // field on screen.
    EXPECT_EQ(f.logic().tela.eSenhaADM, QStringLiteral("5555"));
}

TEST_F(PackingJanela, WithoutADataModuleTheWindowOpensAndSaysWhatItCannotRead) {
    // The test depends on there being no data module, so it stops here if one is present.
    ASSERT_EQ(DM, nullptr);
    abrirJanela();
    EXPECT_LE(w<QLabel>("pMSG")->height(), 1);
    // A filled operator is what leads to the local register. Left empty, and not required by the
    // settings, it would be accepted without that lookup.
    digitar("eOPERADOR", QStringLiteral("11122233344"));
    digitar("eNumPedido", QStringLiteral("3001"));
    w<QPushButton>("bPesquisar")->click();
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("Falha ao consultar o cadastro de operadores\n\n"
                                         "O banco de dados local não está disponível.")});
    // The search ends at the failed operator check, before the ERP is asked for the order.
    EXPECT_EQ(env.sim.requestCount(), 0);
    EXPECT_LE(w<QLabel>("pMSG")->height(), 1);
}
