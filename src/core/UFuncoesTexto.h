#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace zefra {

// Text helpers every module uses. Positions are 1-based; a blank is code 32.

// Position of the first `c` in `text`; 0 when absent.
int PosChar(QChar c, const QString& text);
// True when empty or every character is below code 33 (tabs and line breaks count as blank).
bool TextoSoBrancos(const QString& text);
// True when empty or made only of blanks (code 32); a tab is content.
bool Empty(const QString& text);
// Trims everything outside "!".."~" from both ends (accented letters at the ends
// go too) and returns at most 255 characters counted from the first kept one.
QString Alltrim(const QString& text);
// Trimmed of codes up to 32, then right-aligned with blanks to `width`.
QString AlinhaD(const QString& text, int width);
// `fill` repeated (width - length) times in front of `text`; `widthText` is
// read as an integer and raises EConvertError when it is not one.
QString FormataStringD(const QString& text, const QString& widthText, const QString& fill);
QString Replicate(const QString& text, int count);
// Zeros in front up to `width` ("00-5" for -5 at width 4); a longer form whole.
QString StrZero(qint64 number, int width);
// `value` untouched when Alltrim(value) is not Empty; otherwise `fallback`.
QString FDefault(const QString& value, const QString& fallback);
QString OnlyDigit(const QString& text);
// Case-sensitive position of `part` in `text`; 0 when absent, 1 when `part` is empty.
int Instr(const QString& text, const QString& part);
bool FContem(const QString& text, const QString& part);
// "ORDEM DE COMPRA" -> "Ordem De Compra"; only ASCII letters change case.
QString fInitCap(const QString& text);
// Removes the prefixes and separators bar-code readers put into a read code.
QString RemoverSimbologia(const QString& text);

// Pieces of `text` between separators; trailing blanks or a trailing separator
// add no empty last piece.
QStringList fStringToTStringList(const QString& text, QChar separator);
int fContarOcorrencias(const QString& text, QChar c);

}  // namespace zefra
