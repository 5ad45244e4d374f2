#pragma once

#include <QString>

#include "platform/regional/Currency.h"

namespace zefra {

class TClientDataSet;
class TStringGrid;

// The service-order spreadsheet import: the first sheet of a workbook into a
// string grid, and the grid's rows from the sixth on into service-order lines.

// Every cell of the grid but those of its first row emptied; the size stays.
void LimpaGrid(TStringGrid& grid);
// Clears the grid (LimpaGrid), then loads the first worksheet of the workbook
// at `fileName` into it: as many rows and columns as the sheet's used area,
// every cell's value as text. Returns true once the workbook was read;
// raises ESheetError, naming the file, when it cannot be read (the grid then
// stays cleared).
bool fXlsToStringGrid(TStringGrid& grid, const QString& fileName);
// CDSArq made anew, then one line per grid row from the sixth (index 5)
// whose column F is not empty or blanks only: arqCNPJ F, arqPEDIDO G,
// arqSERVCod H, arqSERVDescr J, arqQTD O, arqVALORunit P, arqVALORtotal M
// (amounts through fStrToCurr), arqOBS R, arqVENCTO N (fStrToDate; null when
// not a date). Texts as they stand, cut to their fields' sizes. The current
// line is the last one.
void pProcessarXLS(const TStringGrid& grid, TClientDataSet& CDSArq);
// The service-order lines' table, made anew and empty.
void pCriarArq(TClientDataSet& CDSArq);

// A number in the regional form (blanks around, an optional sign, the
// decimal separator, an optional exponent; no thousands separators, no
// currency symbol) as currency; 0 for anything else, empty text included.
Currency fStrToCurr(const QString& text);
// A date in the regional short date format, written back in that format;
// empty for anything else (a date followed by a time included).
QString fStrToDate(const QString& text);

}  // namespace zefra
