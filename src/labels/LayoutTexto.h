#pragma once

#include <QByteArray>
#include <QString>

#include "labels/LayoutEtq.h"
#include "labels/LayoutNumero.h"

namespace zefra {

// The one text form of a label layout: the content of .etq files and of each
// version in the store's history. A line "[ETQLAYOUT1]", the layout keys, then
// an "[ITEM]" line and the item keys per item; every line ends with CR LF;
// numbers always with "."; Id and Versao are not part of it.

inline constexpr char kEtqTag[] = "[ETQLAYOUT1]";

QString LayoutParaTexto(const TLayoutEtq& layout);
// Overwrites the layout in every case; true when the text is a layout and the
// result is usable. Missing keys keep their starting values, unreadable ones
// get defaults, and every value is brought within the bounds of LayoutLimites.
bool TextoParaLayout(const QString& text, TLayoutEtq& layout);

QString BoolTxt(bool value);
// "\" -> "\\", CR -> "\r", LF -> "\n"; nothing else changes.
QString EscTxt(const QString& text);
// "\r" -> CR, "\n" -> LF, "\" + any other character -> that character; a
// final lone "\" is kept.
QString UnescTxt(const QString& text);
void AplicaChaveLayout(TLayoutEtq& layout, const QString& key, const QString& value);
void AplicaChaveItem(TItemEtq& item, const QString& key, const QString& value);

// An .etq file's bytes: UTF-8 with a byte-order mark.
QByteArray EtqArquivoDeTexto(const QString& text);
// Decodes an .etq file's bytes as UTF-8, without the byte-order mark.
QString EtqTextoDeArquivo(const QByteArray& bytes);

}  // namespace zefra
