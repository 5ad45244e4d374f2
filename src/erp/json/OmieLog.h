#pragma once

#include <QString>

namespace zefra {

// Appends one line "dd/mm/yyyy hh:nn:ss <text>" to the ERP call log, when
// pubOmieLog is set: to pubOmieLogArquivo (moved aside to the same name with
// the extension ".old" once it passes 5 MiB), or else to
// "omie_json_<yyyymmdd>.log" in the program folder. Never raises: a log that
// cannot be written is skipped.
void pGravaLogOmie(const QString& text);

// The file's size in bytes; -1 when it does not exist.
qint64 fTamanhoArquivo(const QString& fileName);

// The text with every occurrence of the secret replaced by "***" and, for a
// key longer than four characters, of the key by its first four characters
// and "***". Also the forms a JSON writer gives them (quotes, backslashes and
// control characters escaped), so a logged request body never shows them.
QString fOmieMascara(const QString& text, const QString& key, const QString& secret);

}  // namespace zefra
