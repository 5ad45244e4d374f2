/*
 * Opens the program's application windows one at a time and checks what each shows: titles, sizes,
 * inputs filled from INI files, datasets and grids. Each test gets a fixture that creates the data
 * module on its own program folder, pins the clock and records dialogs instead of showing them. A
 * test first writes the settings or files its window should pick up, then passes its checks to
 * openWindow, which creates, shows, inspects and closes the form. The order matters, because a
 * setting written after the form is created would come too late to be seen in it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QValidator>
#include <functional>
#include <memory>

#include "apps/IMSGlobals.h"
#include "apps/importaros/StringGrid.h"
#include "apps/UAppColetor.h"
#include "apps/UAppIMS.h"
#include "apps/UAppImportarOS.h"
#include "apps/UAppMovEstoque.h"
#include "apps/UAppPacking.h"
#include "apps/UAppPelunor.h"
#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"
#include "platform/clock/Clock.h"
#include "platform/dataset/ClientDataSet.h"
#include "support/FakeClock.h"
#include "support/RecordingUserInterface.h"
#include "support/TestSupport.h"

using namespace zefra;

namespace {

// Members are destroyed in reverse order of declaration, so the data module goes before the
// program folder it works in, and scopedClock lets go of the clock before the clock itself is
// destroyed.
class AppWindows : public ::testing::Test {
protected:
    // DM is set before DataModuleCreate runs, so code that reaches the data module through the
    // global finds it. The path check is an ASSERT because the tests write files under pubPATH,
    // which must be the test's folder and no other.
    void SetUp() override {
        dm = std::make_unique<TDM>();
        DM = dm.get();
        dm->DataModuleCreate();  // the test's program folder, on SQLite
        ASSERT_EQ(pubPATH, folder.path());
        pubAPP_KEY = QStringLiteral("3812");
        pubAPP_NOME = QStringLiteral("Loja Centro");
    }
    // These globals outlive a test, so they are reset here to keep one test's values out of the
    // next. DM is cleared before the object it points to is destroyed.
    void TearDown() override {
        DM = nullptr;
        dm.reset();
        pubPATH.clear();
        pubARQ_CONFIG.clear();
        pubAPP_KEY.clear();
        pubAPP_NOME.clear();
    }

    // Opens the window as the launcher does (variable first, then the create
    // handler), lets `inspect` look at it while shown, and closes it.
    template <class T>
    void openWindow(T*& variable, const std::function<void(T&)>& inspect) {
        // The form is owned here, so it is still valid after close() when the close action and
        // visibility are read, and it is deleted when the function returns.
        auto form = std::make_unique<T>();
        variable = form.get();
        form->DoCreate();
        form->applyLauncherStyle();
        form->show();
        // An ASSERT that fails inside inspect leaves only that callback, so the form is still
        // closed and the global still cleared.
        inspect(*form);
        form->close();
        EXPECT_EQ(form->closeAction(), TCloseAction::caFree);
        EXPECT_FALSE(form->isVisible());
        variable = nullptr;
    }

    // The full screen area, not the part free of task bars. Some windows are expected to be 30
    // narrower and 50 lower than this, so 800 by 600 gives 770 by 550.
    static QSize screen() { return QGuiApplication::primaryScreen()->geometry().size(); }

    zefra::test::TestProgramFolder folder;
    ScopedRecordingUi dialogs;
    std::unique_ptr<TDM> dm;
    // Date inputs that start from the current day are checked against this fixed date.
    FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(10, 0))};
    ScopedClock scopedClock{clock};
};

// Finds a widget at any depth by its object name. ASSERT_NE cannot be used in a function that
// returns a value, so a missing widget is recorded as a failure with its name and null is
// returned.
template <class W>
W* child(QWidget& form, const char* name) {
    W* w = form.findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

}  // namespace

TEST_F(AppWindows, PackingReadsItsSettingsAndFillsTheScreen) {
    // The setting goes into the section named after pubAPP_KEY, and must be there before the
    // window opens.
    fGravarINI(pubARQ_CONFIG, pubAPP_KEY, QStringLiteral("PACK_NOVA_ETAPA_PEDIDO"),
               QStringLiteral("50 SEPARAR"));
    openWindow<TFAppPacking>(FAppPacking, [&](TFAppPacking& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Picking Loja Centro"));
        EXPECT_EQ(form.size(), QSize(screen().width() - 30, screen().height() - 50));
        EXPECT_EQ(form.logic().tela.etapaSelecionada(), QStringLiteral("50 SEPARAR"));
        EXPECT_EQ(child<QLabel>(form, "labAPP")->text(), QStringLiteral("Loja Centro"));
        EXPECT_LE(child<QLabel>(form, "pMSG")->height(), 1);
        QLineEdit* pedido = form.eNumPedido();
        EXPECT_TRUE(pedido->text().isEmpty());
        QString text = QStringLiteral("12a");
        int pos = 0;
        // Invalid, unlike Intermediate, means the letter cannot even be typed. Leading zeros are
        // accepted, as "0012" shows. validate takes references it may change, hence the named text
        // and pos.
        EXPECT_EQ(pedido->validator()->validate(text, pos), QValidator::Invalid);
        text = QStringLiteral("0012");
        EXPECT_EQ(pedido->validator()->validate(text, pos), QValidator::Acceptable);

        // What the label window reads of the check: an open, empty volume list.
        TClientDataSet* volumes = form.CDSVolumes();
        EXPECT_TRUE(volumes->Active());
        EXPECT_EQ(volumes->RecordCount(), 0);
        EXPECT_EQ(volumes->FieldByName(QStringLiteral("descricao")).Size(), 500);
        EXPECT_EQ(volumes->FieldByName(QStringLiteral("volume")).DataType(), ftInteger);
        // The item list got its two extra fields and the grid its titles.
        TClientDataSet* items = form.CDSItem();
        EXPECT_EQ(items->FieldByName(QStringLiteral("qtd_esperada")).DisplayLabel(),
                  QStringLiteral("Qtd Esperada"));
        EXPECT_EQ(items->FieldByName(QStringLiteral("status")).Size(), 100);
        auto* model = form.DBGrid()->model();
        ASSERT_EQ(model->columnCount(), 10);
        EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
        EXPECT_EQ(model->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Qtd Conferido"));
        // The width is changed while the window is open because closing is what saves it. It is
        // read back below under the column's index, "2".
        form.DBGrid()->setColumnWidth(2, 321);
    });
    // Closing saved the item grid's column widths.
    EXPECT_EQ(fLerINI(pubARQ_CONFIG, QStringLiteral("PICKING_COLUNAS"), QStringLiteral("2")),
              QStringLiteral("321"));
}

TEST_F(AppWindows, CollectorShowsTheAccountsLayout) {
    // The section name is COLETOR_ plus the account key 3812. Only the product column is written,
    // so the quantity column 2 and the ";" expected below are what the window shows with no
    // setting.
    fGravarINI(pubPATH + QStringLiteral("PARAMETROS_COLETOR.ini"), QStringLiteral("COLETOR_3812"),
               QStringLiteral("COL_PRODUTO"), QStringLiteral("4"));
    openWindow<TFAppColetor>(FAppColetor, [&](TFAppColetor& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Coletor de Dados"));
        EXPECT_EQ(sPathINI, pubPATH + QStringLiteral("PARAMETROS_COLETOR.ini"));
        EXPECT_EQ(sVarINI, QStringLiteral("COLETOR_3812"));
        EXPECT_EQ(child<QLineEdit>(form, "eColCodigo")->text(), QStringLiteral("4"));
        EXPECT_EQ(child<QLineEdit>(form, "eColQuantidade")->text(), QStringLiteral("2"));
        EXPECT_EQ(child<QLineEdit>(form, "eDelimiter")->text(), QStringLiteral(";"));
    });
}

TEST_F(AppWindows, StockMovementFillsTheScreen) {
    openWindow<TFAppMovEstoque>(FAppMovEstoque, [&](TFAppMovEstoque& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Movimento de Estoque"));
        EXPECT_EQ(form.size(), QSize(screen().width() - 30, screen().height() - 50));
    });
}

TEST_F(AppWindows, IMSStartsEveryOpeningAfresh) {
    const QString pasta = folder.file(QStringLiteral("ims"));
    QDir().mkpath(pasta);
    fGravarINI(pubARQ_CONFIG, QStringLiteral("IMS"), QStringLiteral("PASTA_ARQUIVOS"), pasta);
    // Left over as if from an earlier opening, so the check below proves that creating the window
    // overwrites it.
    sEmpRazao = QStringLiteral("EMPRESA ANTERIOR");
    openWindow<TFAppIMS>(FAppIMS, [&](TFAppIMS& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("IMS"));
        // The company fields are reset to blanks at full width, 30 for the name and 14 for the
        // CNPJ, not to empty strings.
        EXPECT_EQ(sEmpRazao, QString(30, QLatin1Char(' ')));
        EXPECT_EQ(sEmpCNPJ, QString(14, QLatin1Char(' ')));
        EXPECT_EQ(child<QDateEdit>(form, "eDataIni")->date(), QDate(2026, 12, 15));
        EXPECT_EQ(child<QDateEdit>(form, "eDataFim")->date(), QDate(2026, 12, 15));
        EXPECT_EQ(child<QTabWidget>(form, "PC")->currentIndex(), 0);
        // The folder was saved without a final slash and the window adds one. Separators are
        // normalised so that the comparison also holds on Windows.
        EXPECT_EQ(QDir::fromNativeSeparators(child<QLineEdit>(form, "ePasta")->text()),
                  pasta + QLatin1Char('/'));
        EXPECT_EQ(child<QLineEdit>(form, "eCodIMS")->maxLength(), 4);
        EXPECT_EQ(child<QLineEdit>(form, "eFlag")->maxLength(), 1);
        child<QLineEdit>(form, "eCodIMS")->setText(QStringLiteral("123"));
        child<QPlainTextEdit>(form, "mLog")->setPlainText(QStringLiteral("linha"));
        // Shown again: inputs and log are cleared.
        form.hide();
        // The same form is shown again without a second DoCreate, so the clearing has to happen on
        // showing.
        form.show();
        EXPECT_TRUE(child<QLineEdit>(form, "eCodIMS")->text().isEmpty());
        EXPECT_TRUE(child<QPlainTextEdit>(form, "mLog")->toPlainText().isEmpty());
    });
}

TEST_F(AppWindows, CommissionReportOpensOnTheQuotationPage) {
    fGravarINI(pubPATH + QStringLiteral("regras_pelunor.ini"), QStringLiteral("MOEDA"),
               QStringLiteral("MOEDA_COMISSAO"), QStringLiteral("DOLAR_VENDA"));
    openWindow<TFAppPelunor>(FAppPelunor, [&](TFAppPelunor& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Pelunor"));
        auto* pc = child<QTabWidget>(form, "PC");
        EXPECT_EQ(pc->currentIndex(), 0);
        EXPECT_TRUE(pc->isTabVisible(1));
        EXPECT_FALSE(pc->isTabVisible(2));
        EXPECT_FALSE(pc->isTabVisible(3));
        EXPECT_TRUE(child<QCheckBox>(form, "ckUpdate")->isChecked());
        // The period starts one month before the clock's date and ends on it: 15 November to 15
        // December.
        EXPECT_EQ(child<QDateEdit>(form, "eDataINI")->date(), QDate(2026, 11, 15));
        EXPECT_EQ(child<QDateEdit>(form, "eDataFIM")->date(), QDate(2026, 12, 15));
        // DOLAR_VENDA, written above, selects the entry at index 2.
        EXPECT_EQ(child<QComboBox>(form, "eMoeda")->currentIndex(), 2);
        EXPECT_TRUE(form.CDSRegra()->Active());
        EXPECT_TRUE(form.CDSMoeda()->Active());
        // This test writes no regras_pelunor.xml, and the window opens without a message about it.
        EXPECT_TRUE(dialogs.messages().isEmpty());
    });
}

TEST_F(AppWindows, CommissionReportTellsOfAnUnreadableRulesFile) {
    // The file exists but cannot be parsed. The window must still open, with one message, no rules
    // and the currency dataset active.
    zefra::test::writeFile(pubPATH + QStringLiteral("regras_pelunor.xml"), "isto não é XML");
    openWindow<TFAppPelunor>(FAppPelunor, [&](TFAppPelunor& form) {
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.lastMessage().startsWith(
            QStringLiteral("Não foi possível ler as regras de comissão.")));
        EXPECT_EQ(form.CDSRegra()->RecordCount(), 0);
        EXPECT_TRUE(form.CDSMoeda()->Active());
    });
}

TEST_F(AppWindows, ServiceOrderImportOpensOnTheLoadedData) {
    openWindow<TFAppImportarOS>(FAppImportarOS, [&](TFAppImportarOS& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Importar OS"));
        // The page is identified by object name, so the check does not depend on the order of the
        // tabs.
        EXPECT_EQ(child<QTabWidget>(form, "PC")->currentWidget()->objectName(),
                  QStringLiteral("TabSheet2"));
        auto* view = child<QTableView>(form, "StringGrid1");
        // With no file chosen, the grid is a single cell and has no fixed row.
        EXPECT_EQ(view->model()->rowCount(), 1);
        EXPECT_EQ(view->model()->columnCount(), 1);
        EXPECT_EQ(form.StringGrid1()->FixedRows(), 0);
        EXPECT_TRUE(child<QLineEdit>(form, "eArquivo")->text().isEmpty());
        EXPECT_EQ(child<QTableView>(form, "DBGrid1")->model()->columnCount(), 11);
    });
}
