#pragma once

// The fixed-width fields of the IMS files and the texts they are made from.

#include <QDate>
#include <QString>

#include "platform/regional/Currency.h"

namespace zefra {

// One field of `width` characters by type code: "I" zeros on the left, "S"
// blanks on the right, "D" the first eight digits with zeros on the left, "C"
// a number text without its "." and "," with zeros on the left (hundredths of
// a two-decimal text), "Q" the whole part of a number text with zeros on the
// left; any other code gives an empty text. A longer value is cut to the
// width, keeping its first characters, as text fields and codes need.
QString fFormatar(int width, const QString& code, const QString& value);
// The same field before it is cut: longer than `width` when the value does
// not fit.
QString fFormatarSemCorte(int width, const QString& code, const QString& value);

// A text of an invoice item made fit for the files: a few HTML entities
// replaced, accents removed, the symbols the files do not take dropped and
// apostrophes turned into blanks ("Pão &amp; Cia" gives "Pao  Cia").
QString fRetString(const QString& text);

// The amount in the Brazilian number form with exactly `decimals` decimals
// (0 to 4): thousands grouped with ".", decimal comma, a value halfway
// between two going to the even one (1.234,50; 2,5 at no decimals is 2).
QString fNumeroTexto(Currency value, int decimals);

// "dd/mm/yyyy", the one date form of the export (logs, requests, fields and
// file names), whatever the regional settings say.
QString fDataTexto(const QDate& date);
// The date of such a text; an invalid date when it is none.
QDate fDataDeTexto(const QString& text);

}  // namespace zefra
