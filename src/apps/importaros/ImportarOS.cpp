/*
 * Brings a spreadsheet of service orders into a dataset in two steps that meet in the string grid:
 * fXlsToStringGrid copies the first sheet there as plain text, then pProcessarXLS turns the grid's
 * rows into typed lines. The second step reads nothing but the grid, so a load has to come first.
 * Fields are bound to fixed sheet columns, so a workbook with moved columns would fill the wrong
 * fields. A text that is no amount or no date does not stop the import: the amount becomes zero
 * and the date stays null.
 */
#include "apps/importaros/ImportarOS.h"

#include "apps/importaros/StringGrid.h"
#include "core/UFuncoes.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/ControlesDesligados.h"
#include "platform/regional/Regional.h"
#include "platform/sheet/XlsxReader.h"

namespace zefra {

namespace {

// Sheet columns by letter, as the lines take them.
enum Coluna { F = 5, G = 6, H = 7, J = 9, M = 12, N = 13, O = 14, P = 15, R = 17 };
// Serves both as the number of heading rows and, since grid rows count from 0, as the index of the
// first data row: index 5 is sheet row 6.
constexpr int kCabecalho = 5;  // rows 1 to 5 are headings

}  // namespace

void LimpaGrid(TStringGrid& grid) {
    grid.clearFrom(1);
}

bool fXlsToStringGrid(TStringGrid& grid, const QString& fileName) {
    LimpaGrid(grid);
    const SheetGrid sheet = XlsxReader::readFirstSheet(fileName);
    // Both sizes have to be set before a cell is written, because setCells ignores positions
    // outside the grid. A sheet without rows still leaves a grid of one row.
    grid.setRowCount(sheet.rowCount());
    grid.setColCount(sheet.columnCount());
    // The first row is the only one the clearing kept: every cell of it is set.
    for (int c = 0; c < grid.ColCount(); ++c) grid.setCells(c, 0, sheet.text(0, c));
    // The sheet's keys are (row, column) while setCells takes the column first, hence the swapped
    // pair.
    for (const auto& [at, cell] : sheet.cells()) grid.setCells(at.second, at.first, cell.text);
    return true;
}

void pCriarArq(TClientDataSet& CDSArq) {
    CDSArq.Close();
    TFieldDefs& d = CDSArq.FieldDefs();
    d.Clear();
    d.Add(QStringLiteral("arqCNPJ"), ftString, 20);
    d.Add(QStringLiteral("arqPEDIDO"), ftString, 20);
    d.Add(QStringLiteral("arqSERVCod"), ftString, 20);
    d.Add(QStringLiteral("arqSERVDescr"), ftString, 200);
    d.Add(QStringLiteral("arqQTD"), ftCurrency);
    d.Add(QStringLiteral("arqVALORunit"), ftCurrency);
    d.Add(QStringLiteral("arqVALORtotal"), ftCurrency);
    d.Add(QStringLiteral("arqOBS"), ftString, 512);
    d.Add(QStringLiteral("arqVENCTO"), ftDate);
    d.Add(QStringLiteral("Status"), ftString, 100);
    d.Add(QStringLiteral("nCodCli"), ftString, 20);
    d.Add(QStringLiteral("cCidPrestServ"), ftString, 200);
    d.Add(QStringLiteral("cliente"), ftString, 200);
    CDSArq.CreateDataSet();
    CDSArq.FieldByName(QStringLiteral("arqQTD")).setDisplayFormat(QStringLiteral("#,0"));
    CDSArq.FieldByName(QStringLiteral("arqVALORunit")).setDisplayFormat(QStringLiteral("#,0.00"));
    CDSArq.FieldByName(QStringLiteral("arqVALORtotal")).setDisplayFormat(QStringLiteral("#,0.00"));
}

void pProcessarXLS(const TStringGrid& grid, TClientDataSet& CDSArq) {
    pCriarArq(CDSArq);
    // Held to the end of the function, so it is released on the early return and on an exception
    // too.
    const ControlesDesligados semTela(CDSArq);
    // A sheet too short to hold the headings ends here with the new table empty.
    if (grid.RowCount() < kCabecalho) return;
    auto texto = [&](const char* field, int column, int row) {
        CDSArq.FieldByName(QString::fromUtf8(field)).setAsString(grid.Cells(column, row));
    };
    auto valor = [&](const char* field, int column, int row) {
        CDSArq.FieldByName(QString::fromUtf8(field))
            .setAsCurrency(fStrToCurr(grid.Cells(column, row)));
    };
    for (int i = kCabecalho; i < grid.RowCount(); ++i) {
        // A row without column F is passed over, not taken as the end, so lines below a gap are
        // still imported.
        if (Empty(grid.Cells(F, i))) continue;
        CDSArq.Append();
        texto("arqCNPJ", F, i);
        texto("arqPEDIDO", G, i);
        texto("arqSERVCod", H, i);
        texto("arqSERVDescr", J, i);
        valor("arqQTD", O, i);
        valor("arqVALORunit", P, i);
        valor("arqVALORtotal", M, i);
        texto("arqOBS", R, i);
        // fStrToDate doubles as the validity test: StrToDate only gets a text that was already
        // parsed and rewritten in the regional format, and otherwise the field is not touched.
        const QString vencimento = fStrToDate(grid.Cells(N, i));
        if (!vencimento.isEmpty())
            CDSArq.FieldByName(QStringLiteral("arqVENCTO")).setAsDate(StrToDate(vencimento));
        CDSArq.Post();
    }
}

Currency fStrToCurr(const QString& text) {
    return TryStrToCurr(text).value_or(Currency(0));
}

QString fStrToDate(const QString& text) {
    const auto date = TryStrToDate(text);
    return date ? DateToStr(*date) : QString();
}

}  // namespace zefra
