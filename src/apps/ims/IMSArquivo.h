#pragma once

// Naming and writing of the IMS files.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/error/EZefra.h"

namespace zefra {

// A file of the export that could not be created or written.
class EArquivoIMS : public EZefra {
public:
    using EZefra::EZefra;
};

// The name of a day's file: the type letter, the IMS code with zeros on the
// left to 4, "M", the month and ".D" with the day of the month of the date
// text dd/mm/yyyy ("B", "123", "31/03/2026" give "B0123M03.D31").
QString fNomeArquivoIMS(QChar letra, const QString& codigoIMS, const QString& dataTexto);

// Every line followed by a carriage return and a line feed, the last included.
QString fTextoLinhas(const QStringList& linhas);
// The text in Windows-1252; a character that code page lacks becomes "?", so
// every record keeps its length in bytes.
QByteArray fBytesIMS(const QString& texto);

// Creates or overwrites the file with the lines (fTextoLinhas, fBytesIMS).
// The bytes go to a temporary file beside it that then takes its name, so a
// failure leaves no half file and an older file of that name as it was.
// Throws EArquivoIMS with the file's path and the system's reason.
void pGravarArquivoIMS(const QString& caminho, const QStringList& linhas);

// Whether files can be made in the folder (it exists and a file can be
// created there); the folder is left as it was.
bool fPastaGravavel(const QString& pasta);

}  // namespace zefra
