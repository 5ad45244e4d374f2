#pragma once

#include <QString>

namespace zefra {

// Cleaning of texts from the ERP, NF-e files and users into plain text that
// label printers, fixed-width files and file names accept. Character by
// character, case-sensitive.

// Accented letters to plain ones (same case); with `removeSymbols`, the symbols
// printers choke on go too and an apostrophe becomes a blank.
QString TrocaCaracterEspecial(const QString& text, bool removeSymbols);
// Whether the text holds an accented letter or, with `checkSymbols`, a symbol
// (the underscore and the en dash are allowed).
bool fTemCaracterEspecial(const QString& text, bool checkSymbols);
// A second accent table (with ê, î, û and ë; º, ° and ª become a full stop).
QString RetiraAcento(const QString& text);
// The full cleaning of an ERP text: accents, HTML entities, a few HTML tags,
// symbols, and "|" as a line break (carriage return). The input is already a
// UTF-16 text; no byte decoding happens here.
QString fDecodeUTF8(const QString& text);

}  // namespace zefra
