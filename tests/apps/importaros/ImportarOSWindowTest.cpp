// The service-order import's window on the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include "apps/UAppImportarOS.h"
#include "apps/importaros/StringGrid.h"
#include "platform/dataset/ClientDataSet.h"
#include "support/OpenpyxlWorkbook.h"
#include "support/RecordingUserInterface.h"

namespace zefra {
namespace {

// Drives the import window through its own widgets, found by object name, with a recorder in place
// of the dialogs. One window goes through three searches in turn: a path with no file, a workbook
// chosen in the dialog, and a text file posing as a workbook. The order matters, because the last
// step checks that the lines of the second are still there.
template <class T>
T* child(QWidget& form, const char* name) {
    T* w = form.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

TEST(ImportarOSWindow, ReadsTheWorkbookNamedInThePathField) {
    QTemporaryDir dir;
    ScopedRecordingUi dialogs;
    TFAppImportarOS form;
    // The global points to a local object, so it is set before DoCreate and cleared before the
    // form goes out of scope.
    FAppImportarOS = &form;
    form.DoCreate();
    form.show();
    auto* path = child<QLineEdit>(form, "eArquivo");
    auto* pesquisar = child<QPushButton>(form, "bPesquisar");
    path->setText(dir.filePath(QStringLiteral("nenhuma.xlsx")));
    pesquisar->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Arquivo " + dir.filePath(QStringLiteral("nenhuma.xlsx")) +
                          "\nnão foi encontrado"});

    const QString workbook = dir.filePath(QStringLiteral("os.xlsx"));
    ZEFRA_OPENPYXL_WORKBOOK(workbook,
                            QStringLiteral("ws['A1'] = 'Ordens'\n"
                                           "ws['F6'] = '12.345.678/0001-90'\n"
                                           "ws['O6'] = 2\nws['F7'] = '98.765.432/0001-10'"));
    dialogs.answerFiles({workbook});
    form.bOpenFileClick();
    // The field may hold the path with the platform's own separators, so it is normalised before
    // comparing.
    EXPECT_EQ(QDir::fromNativeSeparators(path->text()), workbook);
    pesquisar->click();
    // Five heading rows stay fixed. The grid has all seven rows of the sheet, but only rows 6 and
    // 7 carry a CNPJ, hence two lines.
    EXPECT_EQ(form.StringGrid1()->FixedRows(), 5);
    EXPECT_EQ(child<QTableView>(form, "StringGrid1")->model()->rowCount(), 7);
    EXPECT_EQ(child<QTableView>(form, "DBGrid1")->model()->rowCount(), 2);
    EXPECT_EQ(child<QTabWidget>(form, "PC")->currentWidget()->objectName(), "TabSheet2");

    // A file that is no workbook: the reader's message, the lines kept.
    const QString text = dir.filePath(QStringLiteral("texto.xlsx"));
    test::writeFile(text, "não é planilha");
    path->setText(text);
    // Drops the earlier messages, so the single one counted below belongs to this search.
    dialogs.clear();
    pesquisar->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains("não é uma pasta de trabalho do Excel"));
    EXPECT_EQ(form.CDSArq()->RecordCount(), 2);
    form.close();
    FAppImportarOS = nullptr;
}

}  // namespace
}  // namespace zefra
