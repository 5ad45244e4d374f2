#pragma once

// The semicolon-separated text files the stock count writes (the adjustment
// log and the product list): Windows-1252, lines ended by CR LF.

#include <QString>
#include <QStringList>

namespace zefra::coletor {

// A text as one field: in double quotes (quotes inside doubled) when it holds
// ";", a double quote or a line break, so it cannot shift the columns;
// otherwise as it stands.
QString fCampoCsv(const QString& text);

// Writes the lines, each followed by CR LF, in Windows-1252 (a character the
// code page lacks becomes "?"), replacing the file whole or not at all.
// Throws EZefra naming the file when it cannot be written.
void pGravarTextoAnsi(const QString& fileName, const QStringList& lines);

}  // namespace zefra::coletor
